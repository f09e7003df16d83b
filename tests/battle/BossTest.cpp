#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "battle/Boss1.h"
#include "battle/Boss2.h"
#include "battle/EnemySpawner.h"
#include "content/EffectTemplates.h"
#include "data/GameData.h"
#include "engine/Audio.h"
#include "towers/TowerField.h"

namespace Unit::Enemy {
namespace {

class BossTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
        // One line far to the left, so a standing boss stays where a test puts it.
        Data::GameData::Instance().InsertLinePoint(0, {{-20, 0, 0}, {-30, 0, 0}});
        Data::GameData::Instance().NumberOfLine = 1;
    }
    template <typename Boss>
    Boss* Spawn(int id, engine::Vec2 at) {
        auto* boss = dynamic_cast<Boss*>(EnemySpawner::Instance()->GetEnemy(id));
        boss->totalHealthPoint = 5000;
        boss->originSpeed = 0;  // stands
        boss->Init();
        boss->go().SetPosition({at.x, at.y, 0});
        return boss;
    }
    static int Heard(std::string_view clip) {
        int n = 0;
        for (std::string_view h : engine::Audio::Silent()->History())
            n += h == clip;
        return n;
    }
};

TEST_F(BossTest, TheHealerHealsEveryLivingEnemyByWholePointsFiveSecondsAfterItsSpawn) {
    struct Case {
        float total, left, healed;  // full health, health before the heal, after
    };
    const Case cases[] = {
        {250, 100, 125}, {55, 20, 25}, {100, 95, 100}, {100, 40, 0}};  // the last dies first
    std::vector<EnemyController*> field;
    for (const Case& c : cases)
        field.push_back(Enemy({5, 5}, ENEMY_TYPE::NORMAL, c.total));
    Tick();  // their first frame fills them up
    for (size_t i = 0; i < field.size(); ++i)
        field[i]->TakeDamage(cases[i].total - cases[i].left);
    auto* boss = Spawn<Boss1>(21, {0, 0});
    boss->healAmount = 0.1f;
    boss->timeActiveSkill = 100;  // the first heal still comes at 5 s
    Tick();
    boss->TakeDamage(1000);
    TickSeconds(4.9);
    EXPECT_FLOAT_EQ(field[0]->currentHealthPoint, 100) << "not before 5 s";
    engine::Audio::Silent()->ClearHistory();
    field[3]->TakeDamage(1000);  // dying while the boss heals: not healed
    TickSeconds(0.2);
    EXPECT_FALSE(boss->isMoving) << "standing while it casts";
    TickSeconds(1.2);  // the heal comes in the middle of the cast
    for (size_t i = 0; i < field.size(); ++i)
        EXPECT_FLOAT_EQ(field[i]->currentHealthPoint, cases[i].healed) << i;
    EXPECT_FLOAT_EQ(boss->currentHealthPoint, 4500) << "itself too";
    EXPECT_TRUE(boss->isMoving) << "walks on after the cast";
    EXPECT_EQ(Heard("boss_heal"), 1) << "heard with its glow";
}

TEST_F(BossTest, TheWebThrowerFacesItsVictimByTheDirectionTable) {
    struct Case {
        double degrees;
        const char* trigger;
    };
    const Case cases[] = {{90, "attack_up"},    {-150, "attack_left"}, {120, "attack_up"},
                          {121, "attack_left"}, {60, "attack_right"},  {0, "attack_right"},
                          {-60, "attack_down"}, {-120, "attack_left"}, {180, "attack_left"}};
    for (const Case& c : cases)
        EXPECT_STREQ(Boss2::AttackTrigger(c.degrees), c.trigger) << c.degrees;
}

TEST_F(BossTest, TheWebGoesToTheLatestTowerInReachThatIsNotWebbedAndSkipsGoneOnes) {
    engine::Audio::Silent()->ClearHistory();
    auto* boss = Spawn<Boss2>(22, {0, 0});
    boss->cooldown = 1;
    boss->duration = 0.5f;
    BaseTower* a = Tower({1, 0}, 1);
    a->go().tag = "tower";
    Tick(2);
    EXPECT_TRUE(a->isDisable) << "alone in reach";
    EXPECT_EQ(boss->animator->CurrentState(), "attack_right");
    EXPECT_FALSE(boss->isMoving) << "standing while it throws";
    boss->duration = 5;
    BaseTower* b = Tower({0, 1}, 1);
    b->go().tag = "tower";
    TickSeconds(1.05);  // A's web is gone, the cooldown over: both are free
    EXPECT_TRUE(b->isDisable) << "the last to enter first";
    EXPECT_FALSE(a->isDisable);
    EXPECT_EQ(boss->animator->CurrentState(), "attack_up") << "B stands straight above";
    TickSeconds(1.05);
    EXPECT_TRUE(a->isDisable) << "B is webbed: the other one";
    EXPECT_EQ(Heard("status_web"), 3) << "each web heard where it lands";
    // Only webbed towers left: it throws nothing and walks on.
    TickSeconds(1.05);
    EXPECT_TRUE(boss->CanAttack());
    EXPECT_TRUE(boss->isMoving);
    // A tower pooled inside the reach leaves the list at the next selection, unwebbed.
    Towers().PushTower(a);
    boss->SelectTarget();
    EXPECT_EQ(boss->TowersInReach(), 1u);
    EXPECT_FALSE(a->isDisable);
}

}  // namespace
}  // namespace Unit::Enemy
