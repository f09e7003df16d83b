#pragma once
#include <string>

// The game's own wiring: which scenes and templates exist, and what lives for the whole run.
namespace content {

// Registers every scene builder and template builder. Safe to call more than once.
void RegisterAll();
// Makes the objects that live for the whole run (before the first scene).
void Boot();
// The scene a player starts in.
std::string FirstScene();
// Sets the running mission as the world map would before a battle opens (0-based map id).
void PrepareMission(int mapId);

}  // namespace content
