#pragma once
#include <string>
#include <vector>

#include "data/TowerInfo.h"

// The unit templates the tables feed: every tower of the four regular lines, the four main
// towers, the enemies and the battle items. Later pieces add their looks and parts to the same
// builders.
namespace content {

constexpr int kRegularTowerKinds = 4;
constexpr int kMainTowers = 4;
constexpr int kEnemyKinds = 23;
constexpr int kItemKinds = 2;

// Registers a builder for each template path. Safe to call more than once.
void RegisterUnitTemplates();

// The identities of regular kind `kind`, in the row order of its table: (k,0,0), (k,1,0),
// (k,2,0), (k,3,0), (k,4,0), (k,3,1), (k,4,1).
std::vector<Data::TowerInfo> TowerLine(int kind);
// Main tower `i` lives at (i, 5, 1).
Data::TowerInfo MainTowerIdentity(int i);
// The upgrade targets of an identity along its line (none at the tops).
std::vector<Data::TowerInfo> NextLevels(const Data::TowerInfo& tower);

}  // namespace content
