#pragma once

class ChangeSceneEffect;

namespace content {

// The cloud curtain: a full-screen overlay canvas above everything, with two cloud banks and a
// veil, kept for the whole run. Starts open.
ChangeSceneEffect* MakeCurtain();

}  // namespace content
