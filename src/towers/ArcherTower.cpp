#include "towers/ArcherTower.h"

#include "engine/GameObject.h"
#include "engine/Scheduler.h"

namespace Unit::Tower {

void ArcherTower::Attack() {
    const Unit::Enemy::EnemyController* target = currentTarget.Get();
    if (!target) return;
    // Level with the tower counts as below.
    const bool down = target->go().Position().y <= go().Position().y;
    engine::Routines().Run(Volley(engine::Ref<ArcherTower>(this), down), engine::Segment::Update, {}, &go());
}

engine::Routine ArcherTower::Volley(engine::Ref<ArcherTower> tower, bool down) {
    for (size_t i = 0;; ++i) {
        if (i > 0) co_await engine::WaitSeconds{kFigureInterval};
        ArcherTower* self = tower.Get();
        // A tower sold or pooled in the middle of a volley keeps its remaining figures still.
        if (!self || !self->go().activeInHierarchy() || i >= self->myArcher.size()) co_return;
        if (Archer* archer = self->myArcher[i].Get()) archer->Shoot(down);
    }
}

void ArcherTower::RemapReferences(engine::RefRemapper& remap) {
    BaseTower::RemapReferences(remap);
    remap(myArcher);
}

void ArcherTower::ReadRow(const Data::CSVTable& table, size_t row) {
    BaseTower::ReadRow(table, row);
    slowScale = Data::CSVReader::Scaled(table, row, "slow_percent", 100);
    slowTime = Data::CSVReader::Scaled(table, row, "stun_time", 1000);
}

}  // namespace Unit::Tower
