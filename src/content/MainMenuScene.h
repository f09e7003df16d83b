#pragma once

namespace content {

// The main menu "MainMenu": the title art with the flashing logo, the start button, the credits,
// the rating and social-page buttons.
void RegisterMainMenuScene();

}  // namespace content
