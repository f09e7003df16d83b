#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "content/EffectTemplates.h"
#include "content/SceneSounds.h"
#include "effects/BulletSpawner.h"
#include "effects/OilBullet.h"
#include "effects/PullBot.h"
#include "effects/Rocket.h"
#include "effects/SpikeTrap.h"
#include "engine/Audio.h"
#include "engine/SoundBank.h"
#include "towers/AlchemyTower.h"
#include "towers/AutobotTower.h"
#include "towers/ThunderTower.h"
#include "towers/TowerField.h"

namespace Unit::Tower {
namespace {

namespace B = Unit::Bullet;

// Each kind is heard once for its moment, from its own source or from a channel, never both:
// the battle's channel players are in the field, so a channel raised would be heard too.
class KindSoundTest : public cktest::TowerField {
protected:
    void SetUp() override {
        TowerField::SetUp();
        content::RegisterEffectTemplates();
        content::MakeBattleSoundPlayers();
        Tick();
        engine::Audio::Silent()->ClearHistory();
    }
    static int Heard(std::string_view clip) {
        int n = 0;
        for (std::string_view h : engine::Audio::Silent()->History())
            n += h == clip;
        return n;
    }
    template <typename Kind>
    Kind* Main(int k) {
        auto* tower = dynamic_cast<Kind*>(Towers().GetTower(k, 5, 1));
        EXPECT_NE(tower, nullptr);
        tower->rangeRadius = 3;
        tower->reloadTime = 60;
        MakeLive(*tower);
        return tower;
    }
    template <typename Kind>
    static Kind* Shot(int id) {
        auto* b = dynamic_cast<Kind*>(B::BulletSpawner::Instance()->GetBullet(id));
        EXPECT_NE(b, nullptr) << id;
        b->go().SetPosition({0, 1, 0});
        return b;
    }
    // Everything back in its pool and the enemies gone, for the next case.
    void ClearField(BaseTower* tower, EnemyController* enemy) {
        B::BulletSpawner::Instance()->PushAllBullets();
        if (tower) Towers().PushTower(tower);
        if (enemy) enemy->go().SetActive(false);
        Tick();
        engine::Audio::Silent()->ClearHistory();
    }
};

TEST_F(KindSoundTest, EveryAutobotLaunchIsHeardOnceWithItsBotsOwnClip) {
    struct Case {
        int mode;
        const char* clip;
    };
    for (const Case c :
         {Case{0, "bot_mine"}, Case{1, "bot_octobot"}, Case{2, "bot_driller"}, Case{3, "bot_sentinel"}}) {
        EnemyController* enemy = Enemy({2.5f, 0});
        auto* bot = Main<AutobotTower>(3);
        bot->maxNumOfSentinel = 2;
        bot->OnMakeAction(c.mode);
        Tick();
        ASSERT_EQ(bot->currentTarget.Get(), enemy) << c.clip;
        engine::Audio::Silent()->ClearHistory();
        bot->Attack();
        bot->OnAttack();
        EXPECT_EQ(Heard(c.clip), 1) << c.clip;
        EXPECT_EQ(Heard("shot_bomb") + Heard("shot_stun") + Heard("explosion_bomb"), 0) << c.clip;
        ClearField(bot, enemy);
    }
}

TEST_F(KindSoundTest, ASpikeTrapIsHeardOnceWhenItSpringsNotAtEachStrikeOrStep) {
    auto* trap = Shot<B::SpikeTrap>(content::BulletId::kSpikeTrap);
    trap->go().SetPosition({0, 0, 0});
    trap->damage = 40;
    trap->duration = 2;
    trap->Init();
    TickSeconds(0.6);
    EXPECT_EQ(Heard("spike_trap"), 0) << "planted and armed, still silent";
    Enemy({0, 0}, ENEMY_TYPE::NORMAL, 1000);
    Tick(2);
    Enemy({0.1f, 0}, ENEMY_TYPE::NORMAL, 1000);
    TickSeconds(1);
    ASSERT_TRUE(trap->IsSprung());
    EXPECT_EQ(Heard("spike_trap"), 1);
}

// The other launches and skills: each heard once, and the slowing shot's channel only where it is
// that sound (once per bottle of an alchemy volley).
TEST_F(KindSoundTest, EachLaunchAndSkillIsHeardOnceFromItsSourceOrItsChannel) {
    struct Case {
        const char* what;
        std::function<BaseTower*(EnemyController&)> launch;
        const char* clip;
        int stunChannel;  // "shot_stun" plays
    };
    // An alchemy volley in that mode at the case's enemy and `more` others: a bottle each.
    auto volley = [this](int mode, int more) {
        for (int i = 0; i < more; ++i)
            Enemy({-0.5f + static_cast<float>(i), 0});
        auto* a = Main<AlchemyTower>(1);
        a->maxTarget = 3;
        a->OnMakeAction(mode);
        TickSeconds(2);  // the earlier cases' slowing voices have ended
        engine::Audio::Silent()->ClearHistory();
        a->OnAttack();
        return a;
    };
    const Case cases[] = {
        {"rocket",
         [](EnemyController& e) {
             auto* r = Shot<B::Rocket>(content::BulletId::kRocket);
             r->target = engine::Ref<EnemyController>(&e);
             r->highPoint = {0, 4, 0};
             r->Init();
             return nullptr;
         },
         "shot_rocket", 0},
        {"oil jar",
         [](EnemyController& e) {
             auto* jar = Shot<B::OilBullet>(content::BulletId::kOil);
             jar->target = engine::Ref<EnemyController>(&e);
             jar->Init();
             return nullptr;
         },
         "shot_stun", 1},
        {"artillery pull bot",
         [](EnemyController& e) {
             Shot<B::PullBot>(content::BulletId::kGrappleBot)->Init2(e.go().Position());
             return nullptr;
         },
         "bot_octobot", 0},
        {"alchemy slow volley", [&](EnemyController&) { return volley(0, 2); }, "shot_stun", 3},
        {"alchemy frozen volley", [&](EnemyController&) { return volley(1, 1); }, "shot_stun", 2},
        {"thunder discharge",
         [this](EnemyController&) {
             auto* t = Main<ThunderTower>(2);
             t->OnMakeAction(5);  // held back until called
             Tick();
             engine::Audio::Silent()->ClearHistory();
             t->UseSkill();
             return t;
         },
         "thunder_discharge", 0},
    };
    for (const Case& c : cases) {
        EnemyController* enemy = Enemy({1.5f, 0});
        BaseTower* tower = c.launch(*enemy);
        // A volley's bottles are each a slowing shot; everything else is one sound.
        EXPECT_EQ(Heard(c.clip), std::string_view(c.clip) == "shot_stun" ? c.stunChannel : 1) << c.what;
        EXPECT_EQ(Heard("shot_stun"), c.stunChannel) << c.what;
        EXPECT_EQ(Heard("shot_bomb"), 0) << c.what;
        EXPECT_NE(engine::Audio::Bank().Get(c.clip), nullptr) << c.what << ": the clip synthesises";
        ClearField(tower, enemy);
        std::vector<EnemyController*> rest;
        engine::World::Get().FindObjectsOfType(rest);
        for (EnemyController* e : rest)
            e->go().SetActive(false);
        Tick();
    }
}

}  // namespace
}  // namespace Unit::Tower
