#pragma once
#include "content/ContentReport.h"

namespace content {

// Registers the "tower menu" check.
void RegisterTowerMenuChecks();

// What the tower menu and the build points show: every picture they name exists, the build
// points' animation controllers have the states the points play, and every tower template has
// both of its button pictures.
void CheckTowerMenu(ContentReport& report);

}  // namespace content
