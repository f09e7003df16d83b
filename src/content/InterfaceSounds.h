#pragma once

class UISoundManager;

namespace content {

// The interface sound player with one source per interface sound, kept for the whole run.
UISoundManager* MakeUISoundManager();

}  // namespace content
