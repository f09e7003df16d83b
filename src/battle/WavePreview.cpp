/*
 * Condenses a wave's schedule into a small fixed array of groups, one per enemy id. Each read
 * starts from size zero, so old groups past size_ are stale and must not be read.
 */
#include "battle/WavePreview.h"

#include "battle/EnemyController.h"
#include "data/GameData.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "foundation/Constant.h"

namespace Gameplay {

void WavePreview::Read() {
    ReadWave(Data::GameData::Instance().CurrentWave + 1);
}

void WavePreview::ReadWave(int wave) {
    size_ = 0;
    wave_ = wave;
    const auto* entries = Data::GameData::Instance().GetListEnemyStartInfoByWave(wave);
    if (!entries) return;
    for (const Data::EnemyStartInfo& e : *entries) {
        size_t i = 0;
        // Linear search by id; i ends at size_ when the id is new. Ids 3, 5, 3 give group 3 with
        // count 2 and group 5 with count 1.
        while (i < size_ && groups_[i].id != e.id)
            ++i;
        if (i == size_) {
            // Skips only this entry: later entries of the eight kinds already held still add to
            // their counts.
            if (size_ == kMaxKinds) continue;  // more kinds than the HUD can show: the first ones
            Group g;
            g.id = e.id;
            if (engine::GameObject* tpl = engine::Templates::TryGet(Constant::PrefabPath::Enemy(e.id))) {
                if (const auto* enemy = tpl->GetComponent<Unit::Enemy::EnemyController>()) {
                    g.flying = enemy->MY_TYPE == Unit::Enemy::EnemyController::ENEMY_TYPE::FLY;
                    g.boss = enemy->enemySize == Unit::Enemy::EnemyController::EnemySize::Boss;
                }
            }
            groups_[size_++] = g;
        }
        groups_[i].count += 1;
    }
}

}  // namespace Gameplay
