#!/usr/bin/env python3
"""Draws the main menu and world map art into assets/Sprites/mainmenu and worldmap."""
from screens_kit import icons, mainmenu, worldmap

if __name__ == "__main__":
    mainmenu.all_art()
    worldmap.all_art()
    icons.all_icons()
