/*
 * Drives the two battle items, the meteor shower (slot 0) and the freeze (slot 1), mostly through
 * scripted taps and presses. A tap on a slot selects the item, a press on the field starts placing
 * it, and the release drops it and uses one from the stock. The tests read the outcome from the
 * state dump and, where that is too coarse, from the live objects and the item pool. The world,
 * user data and pools are shared singletons, so a ScriptedGame has to be set up before they are
 * touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "battle/EnemyController.h"
#include "content/EffectTemplates.h"
#include "content/ItemTemplates.h"
#include "effects/BaseExplosion.h"
#include "effects/FrozenItem.h"
#include "effects/ItemSpawner.h"
#include "effects/Meteor.h"
#include "effects/MeteorItem.h"
#include "effects/SlowStatus.h"
#include "effects/StatusRules.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "foundation/Constant.h"
#include "progress/UserData.h"
#include "progress/UserDataStore.h"
#include "screens/gameplay/ItemButton.h"
#include "support/ScriptedGame.h"

namespace {

// Mission 4 is the first with both items open; a new player holds two of each.
constexpr int kItemMission = 4;
// Ends with a newline so the first slot tap can be appended directly; the second wait gives the
// bar time to open before that tap.
const char* const kOpenBar = "wait 1.5\ntap-name buttonMoreItem\nwait 0.3\n";

// Pooled objects that are switched off do not show up here, so an empty result means none is on
// the field.
template <typename T>
std::vector<T*> Live() {
    std::vector<T*> out;
    engine::World::Get().FindObjectsOfType(out);
    return out;
}

// Gives null when the button is not in the world or the object carries no ItemButton.
Gameplay::ItemButton* Slot(int i) {
    engine::GameObject* o = engine::World::Get().FindByName("itemBtn" + std::to_string(i));
    return o ? o->GetComponent<Gameplay::ItemButton>() : nullptr;
}

// Takes a fresh dump on each call; a result kept in a variable does not follow later commands.
nlohmann::json ItemUse(cktest::ScriptedGame& game) {
    return game.Dump()["battle"]["itemUse"];
}

TEST(ItemScriptTest, AShowerOfFourSendsFourMeteorsATenthApartEachBlastingWithTheItemsNumbers) {
    cktest::ScriptedGame game(11, kItemMission);
    ASSERT_TRUE(game.Booted());
    // The warm-up has made the pool's instance already: that is the one that will fall.
    auto& idle = Unit::Item::ItemSpawner::Instance()->poolItem[0];
    ASSERT_EQ(idle.size(), 1u);
    auto* shower = dynamic_cast<Unit::Item::MeteorItem*>(idle[0].Get());
    ASSERT_NE(shower, nullptr);
    // Fixes the count on the very instance that will be dropped; its damage and radius stay as
    // they were, to be compared with the blasts below.
    shower->numOfMeteor = 4;
    ASSERT_TRUE(game.Do(std::string(kOpenBar) + "tap-name moreItem/itemBtn0\n"));
    ASSERT_TRUE(game.Do("press 1024 576\nrelease\n"));
    // Read right after the release, while the item is still live, because its position is the
    // centre the meteors must aim at, within one unit on each axis.
    const nlohmann::json drop = ItemUse(game)["live"];
    ASSERT_EQ(drop.size(), 1u);
    const float x = drop[0]["x"], y = drop[0]["y"];

    std::vector<Unit::Bullet::Meteor*> seen;
    std::vector<uint64_t> startTick;
    std::vector<const Unit::Explosion::BaseExplosion*> blasts;
    // Steps one tick at a time so that start ticks are exact. Objects are told apart by pointer,
    // which works as long as no meteor or blast is reused within these 120 ticks, or two seconds.
    for (int t = 0; t < 120; ++t) {
        for (Unit::Bullet::Meteor* m : Live<Unit::Bullet::Meteor>()) {
            if (std::find(seen.begin(), seen.end(), m) != seen.end()) continue;
            seen.push_back(m);
            startTick.push_back(static_cast<uint64_t>(t));
            EXPECT_LE(std::abs(m->des.x - x), 1.0f);
            EXPECT_LE(std::abs(m->des.y - y), 1.0f);
        }
        for (const Unit::Explosion::BaseExplosion* b : Live<Unit::Explosion::BaseExplosion>()) {
            // Other explosions may be live too, so only the meteor's own kind is counted.
            if (b->id != content::ExplosionId::kMeteorBlast) continue;
            if (std::find(blasts.begin(), blasts.end(), b) != blasts.end()) continue;
            blasts.push_back(b);
            EXPECT_EQ(b->Damage(), shower->damage);
            EXPECT_FLOAT_EQ(b->circleCollider->radius, shower->radius);
        }
        ASSERT_TRUE(game.Do("ticks 1\n"));
    }
    ASSERT_EQ(seen.size(), 4u);
    // With a first start at tick t, the others are due at t+6, t+12 and t+18.
    for (size_t i = 1; i < startTick.size(); ++i)
        EXPECT_EQ(startTick[i] - startTick[i - 1], 6u) << i;  // 0.1 s at 60 ticks a second
    EXPECT_EQ(blasts.size(), 4u);
    EXPECT_TRUE(ItemUse(game)["live"].empty());  // back in the pool a tenth after the last
}

TEST(ItemScriptTest, ADropOnAnEmptySpotUsesOneAndTheSavedStockOutlivesTheBattle) {
    cktest::ScriptedGame game(12, kItemMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do(std::string(kOpenBar) + "tap-name moreItem/itemBtn1\n"));
    nlohmann::json use = ItemUse(game);
    EXPECT_EQ(use["selected"], 1);
    EXPECT_EQ(game.Dump()["camera"], "TARGET");
    // The finger stays down, so the item is still being placed and nothing is used until the
    // release.
    ASSERT_TRUE(game.Do("press 300 300\nmove 340 320\n"));
    EXPECT_EQ(ItemUse(game)["placing"], true);
    ASSERT_TRUE(game.Do("release\n"));
    use = ItemUse(game);
    EXPECT_TRUE(use["selected"].is_null());
    EXPECT_EQ(game.Dump()["camera"], "FREE");
    EXPECT_EQ(game.Dump()["player"]["items"][1], 1);
    EXPECT_EQ(Slot(1)->quantity->text, "1");
    ASSERT_TRUE(game.Do("scene WorldMap\nwait 1\n"));
    // A separate UserData filled from the store, not the shared instance, so the 1 left of 2 must
    // really have been saved.
    Data::UserData stored;
    Data::UserDataStore::ReadItemData(stored);
    EXPECT_EQ(stored.UserItemData.quantityOfItem[1], 1);
}

TEST(ItemScriptTest, ATouchOnOtherInterfaceFreesTheCameraAndKeepsTheChoice) {
    cktest::ScriptedGame game(13, kItemMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do(std::string(kOpenBar) + "tap-name moreItem/itemBtn0\n"));
    // A touch on another panel ends the targeting without dropping anything: no item goes live,
    // and the stock is still 2 at the end.
    ASSERT_TRUE(game.Do("tap-name panelStats\n"));
    const nlohmann::json use = ItemUse(game);
    EXPECT_EQ(use["selected"], 0);
    EXPECT_EQ(use["placing"], false);
    EXPECT_TRUE(use["live"].empty());
    EXPECT_EQ(game.Dump()["camera"], "FREE");
    EXPECT_EQ(Slot(0)->myImage->sprite, "UI/items/button_meteor_selected");
    EXPECT_FALSE(engine::World::Get().FindByName("cover"));
    // A second tap on the button lets the choice go.
    ASSERT_TRUE(game.Do("tap-name moreItem/itemBtn0\n"));
    EXPECT_TRUE(ItemUse(game)["selected"].is_null());
    EXPECT_EQ(Slot(0)->myImage->sprite, "UI/items/button_meteor_normal");
    EXPECT_EQ(game.Dump()["player"]["items"][0], 2);
}

TEST(ItemScriptTest, LockedAndEmptySlotsIgnoreTapsAndAnEmptyStockOpensTheShop) {
    struct Case {
        int mission;
        int slot;
        bool locked;
    };
    // Mission 1 has both slots locked, mission 3 opens only the freeze, and slot 4 stays locked
    // even in mission 4.
    const Case cases[] = {{1, 0, true}, {1, 1, true}, {3, 0, true}, {3, 1, false}, {4, 4, true}};
    for (const Case& c : cases) {
        cktest::ScriptedGame game(14, c.mission);
        ASSERT_TRUE(game.Booted());
        ASSERT_TRUE(
            game.Do(std::string(kOpenBar) + "tap-name moreItem/itemBtn" + std::to_string(c.slot) + "\n"));
        Gameplay::ItemButton* b = Slot(c.slot);
        EXPECT_EQ(b->IsLocked(), c.locked) << c.mission << "/" << c.slot;
        EXPECT_EQ(b->IsSelect(), !c.locked) << c.mission << "/" << c.slot;
        EXPECT_EQ(b->textBox->activeSelf(), !c.locked);
        if (c.locked) {
            EXPECT_EQ(b->myImage->sprite, "UI/items/button_locked");
        }
    }
    cktest::ScriptedGame game(15, kItemMission);
    // Emptied in memory before the bar is opened, so the tap meets a stock of 0 and leads to the
    // shop, which stops game time.
    Data::UserData::Instance().UserItemData.quantityOfItem[0] = 0;
    ASSERT_TRUE(game.Do(std::string(kOpenBar) + "tap-name moreItem/itemBtn0\n"));
    EXPECT_TRUE(ItemUse(game)["selected"].is_null());
    nlohmann::json d = game.Dump();
    EXPECT_NE(std::find(d["popups"].begin(), d["popups"].end(), "shop"), d["popups"].end());
    EXPECT_EQ(d["timeScale"], 0);
    // Bought in the shop and closed: the bar shows the new stock at once.
    ASSERT_TRUE(game.Do("tap-name shop/ItemSlot0/ButtonBuy\ntap-name shop/ButtonClose\nwait 0.5\n"));
    EXPECT_EQ(Slot(0)->quantity->text, "1");
    ASSERT_TRUE(game.Do("tap-name moreItem/itemBtn0\n"));
    EXPECT_EQ(ItemUse(game)["selected"], 0);
}

TEST(ItemScriptTest, TheFreezeSlowsOnlyOnceItGoesOffAndMeetsStrongerAndEqualSlowsByTheRule) {
    cktest::ScriptedGame game(16, kItemMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 1.5\ntap-name buttonStartWave\nwait 4\n"));
    std::vector<Unit::Enemy::EnemyController*> enemies = Live<Unit::Enemy::EnemyController>();
    ASSERT_GE(enemies.size(), 3u);
    Unit::Enemy::EnemyController& plain = *enemies[0];
    Unit::Enemy::EnemyController& equal = *enemies[1];
    Unit::Enemy::EnemyController& strong = *enemies[2];
    namespace S = Unit::Status;
    // Slows are applied from the shared templates, so the enemies start out slowed without any
    // tower or drop.
    auto templ = [](int id) {
        return engine::Templates::Get(Constant::PrefabPath::Status(id))->GetComponent<S::SlowStatus>();
    };
    // Duration in seconds comes before strength: 0.4 s at 0.5 for one enemy, 5 s at 0.7 for the
    // other. The stronger speed is noted only after its slow is in place.
    S::StatusRules::ApplySlow(equal, *templ(content::StatusId::kSlow), 0.4f, 0.5f);
    S::StatusRules::ApplySlow(strong, *templ(content::StatusId::kOilSlow), 5.0f, 0.7f);
    const float strongSpeed = strong.speed;

    // Taken straight from the pool, bypassing the button, so Init and ActiveItem can be checked as
    // separate steps and no stock is used.
    auto* freeze = dynamic_cast<Unit::Item::FrozenItem*>(Unit::Item::ItemSpawner::Instance()->GetItem(1));
    ASSERT_NE(freeze, nullptr);
    freeze->Init();
    EXPECT_FALSE(freeze->area->enabled());  // under the finger it slows nobody
    freeze->ActiveItem();
    EXPECT_TRUE(freeze->area->enabled());
    // The trigger is called by hand, so the result does not depend on where the enemies happen to
    // be walking.
    for (Unit::Enemy::EnemyController* e : {&plain, &equal, &strong})
        freeze->OnTriggerEnter2D(&e->go());
    EXPECT_FLOAT_EQ(plain.speed, plain.originSpeed * (1 - content::kFreezeSlowScale));
    EXPECT_EQ(strong.speed, strongSpeed);  // the oil's stronger slow stays
    // The equal slow restarted its own 0.4 s: still slowed after 0.3 s, free after 0.5 s more.
    ASSERT_TRUE(game.Do("wait 0.3\n"));
    EXPECT_LT(equal.speed, equal.originSpeed);
    ASSERT_TRUE(game.Do("wait 0.5\n"));
    EXPECT_EQ(equal.speed, equal.originSpeed);
    // The area closes when the blast ends; the frost lingers, then the item goes back.
    EXPECT_FALSE(freeze->area->enabled());
    ASSERT_TRUE(game.Do("wait 3\n"));
    EXPECT_FALSE(freeze->go().activeSelf());
}

TEST(ItemScriptTest, ARestartTakesEveryItemOffTheFieldOnce) {
    cktest::ScriptedGame game(17, kItemMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do(std::string(kOpenBar) +
                        "tap-name moreItem/itemBtn0\npress 1024 576\nrelease\n"
                        "tap-name moreItem/itemBtn1\npress 600 500\nrelease\nwait 0.2\n"));
    // Both drops must still be live when the restart comes, hence the short wait of 0.2 s.
    EXPECT_EQ(ItemUse(game)["live"].size(), 2u);
    auto* pool = Unit::Item::ItemSpawner::Instance();
    const size_t idleMeteor = pool->IdleCount(0), idleFreeze = pool->IdleCount(1);
    ASSERT_TRUE(
        game.Do("tap-name buttonPause\ntap-name option/ButtonRestart\ntap-name restartPopup/ButtonAccept\n"
                "wait 2.5\n"));
    EXPECT_TRUE(ItemUse(game)["live"].empty());
    // Exactly one more than before: an item handed back twice would show as two more, and one left
    // behind as no change.
    EXPECT_EQ(pool->IdleCount(0), idleMeteor + 1);
    EXPECT_EQ(pool->IdleCount(1), idleFreeze + 1);
    EXPECT_TRUE(Live<Unit::Bullet::Meteor>().empty());
    EXPECT_EQ(game.Dump()["player"]["items"][0], 1);  // what was used stays used
}

}  // namespace
