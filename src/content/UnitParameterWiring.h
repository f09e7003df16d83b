#pragma once

namespace Data {
class UnitParameterManager;
}

namespace content {

// Table resources of the unit tables, by group.
const char* TowerTablePath(int kind);   // "Parameters/tower_archer", ...
const char* MainTowerTablePath(int i);  // "Parameters/main_tower_phoenix", ...
const char* EnemyTablePath();           // "Parameters/enemy"
const char* ItemTablePath();            // "Parameters/item"

// Points the manager's groups at their tables and at the templates in table-row order (the
// templates are built here if they were not yet). Call before the manager first runs.
void ConfigureUnitParameterManager(Data::UnitParameterManager& manager);

}  // namespace content
