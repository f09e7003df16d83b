/*
 * Runs UnitParameterManager against a full set of small tables and checks the values it writes
 * into tower, item and enemy templates. Items, regular towers and enemies are read when the
 * manager starts, or by calling ReadRegularTables; main towers are read separately by
 * ReadMainTowerData, which picks the row from GameData's MapId. Upgrades then scale values already
 * in the templates, so they need a read before them. SetUp builds templates, writes tables and
 * links the two through the manager's lists, where the order of templates must match the order of
 * rows.
 */
#include "data/UnitParameterManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/GameData.h"
#include "data/ReadError.h"
#include "effects/FrozenItem.h"
#include "effects/MeteorItem.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"
#include "towers/AlchemyTower.h"
#include "towers/ArcherTower.h"
#include "towers/AutobotTower.h"
#include "towers/LightingTower.h"
#include "towers/LiquidTower.h"
#include "towers/RaTower.h"
#include "towers/SlowTower.h"
#include "towers/ThunderTower.h"

namespace Data {
namespace {

using namespace Unit::Tower;
using Unit::Enemy::EnemyController;
using ENEMY_TYPE = EnemyController::ENEMY_TYPE;

// Each item kind fills the columns it uses and leaves the others empty: row 0 has no freeze_time,
// row 1 no meteor values. The quoted description contains a comma, which must not split the field.
const char* kItems =
    "id,name,description,price,num_of_meteor,damage,radius,freeze_time\n"
    "0,Meteor Shower,\"Rains fire, then more\",30,6,120,15,\n"
    "1,Deep Freeze,Stops them cold,25,,,,3000\n";
// The columns shared by the regular towers; each table adds those its own kind needs, such as aoe
// for tower_3.
const char* kTowerHeader = "id,level,branch,name,description,range,reload,damage,price,sell_price,attack_air";
const char* kEnemies =
    "id,name,health,speed,value,life,description,gem_drop,percent_drop\n"
    "0,Scrapling,40,60,5,1,Fodder,1,10\n"
    "1,Gustbat,30,100,6,1,Flies,2,20\n";
// Main tower tables have no sell_price, and their reload columns differ by kind, so those are
// added in SetUp.
const char* kMainHeader = "id,level,branch,name,description,range,price,attack_air";

// Public members, because the failure cases below change the fixture from plain lambdas.
class UnitParameterManagerTest : public testing_support::EngineTest {
public:
    cktest::TempOverlay overlay;
    UnitParameterManager* manager = nullptr;
    engine::Ref<ArcherTower> archer0, archer1;
    engine::Ref<LiquidTower> liquid;
    engine::Ref<LightingTower> lightning;
    engine::Ref<SlowTower> artillery;
    engine::Ref<RaTower> ra;
    engine::Ref<AlchemyTower> alchemy;
    engine::Ref<ThunderTower> thunder;
    engine::Ref<AutobotTower> autobot;
    engine::Ref<EnemyController> enemy0, enemy1;
    engine::Ref<Unit::Item::MeteorItem> meteor;
    engine::Ref<Unit::Item::FrozenItem> frozen;

    // Creates a template with one component of type T. A tower also gets a child object with a
    // circle collider as its range, because reading a row sets that collider's radius. The branch
    // is dropped at compile time for other kinds, so T needs no range member there.
    template <typename T>
    T* MakeTemplate(const char* name) {
        engine::GameObject* root = world().CreateTemplateObject(name);
        T* t = root->AddComponent<T>();
        if constexpr (std::is_base_of_v<BaseTower, T>) {
            t->range = engine::AddCircleCollider(world().CreateTemplateObject("Range", root), 1.0f);
        }
        return t;
    }

    void SetUp() override {
        EngineTest::SetUp();
        GameData::ResetInstance();
        archer0 = MakeTemplate<ArcherTower>("tower_0_0_0");
        archer1 = MakeTemplate<ArcherTower>("tower_0_1_0");
        liquid = MakeTemplate<LiquidTower>("tower_1_0_0");
        lightning = MakeTemplate<LightingTower>("tower_2_0_0");
        artillery = MakeTemplate<SlowTower>("tower_3_0_0");
        ra = MakeTemplate<RaTower>("tower_0_5_1");
        alchemy = MakeTemplate<AlchemyTower>("tower_1_5_1");
        thunder = MakeTemplate<ThunderTower>("tower_2_5_1");
        autobot = MakeTemplate<AutobotTower>("tower_3_5_1");
        enemy0 = MakeTemplate<EnemyController>("enemy_0");
        enemy1 = MakeTemplate<EnemyController>("enemy_1");
        // A marker: while this name is still there, the enemy table hasn't been read.
        enemy0->myName = "configured";
        meteor = MakeTemplate<Unit::Item::MeteorItem>("item_0");
        frozen = MakeTemplate<Unit::Item::FrozenItem>("item_1");

        overlay.Write("P/item.csv", kItems);
        overlay.Write("P/tower_0.csv", std::string(kTowerHeader) +
                                           ",slow_percent,stun_time\n"
                                           "0,0,0,Archer Post,Shoots,250,1200,10,70,50,0,30,1500\n"
                                           "0,1,0,Archer Keep,Shoots more,300,1000,16,110,80,1,40,2000\n");
        overlay.Write("P/tower_1.csv", std::string(kTowerHeader) +
                                           ",slow_percent,stun_time\n"
                                           "1,0,0,Oil Vat,Sticky,250,1500,4,90,60,0,50,2500\n");
        overlay.Write("P/tower_2.csv",
                      std::string(kTowerHeader) + "\n2,0,0,Spark Rod,Zaps,220,900,12,100,70,1\n");
        overlay.Write("P/tower_3.csv",
                      std::string(kTowerHeader) + ",aoe\n3,0,0,Mortar,Booms,320,2500,30,120,90,0,15\n");
        overlay.Write("P/enemy.csv", kEnemies);
        std::string raRows = std::string(kMainHeader) + ",time_burn,damage,dam_per_sec,cooldown,reload\n";
        std::string alchemyRows =
            std::string(kMainHeader) +
            ",damage,slow_percent,slow_time,freeze_time,max_target,reload_slow,reload_freeze,"
            "break_percent\n";
        std::string thunderRows = std::string(kMainHeader) + ",damage,reload,aoe_damage,cooldown\n";
        std::string botRows =
            std::string(kMainHeader) +
            ",mine_damage,octo_damage,trap_dps,sentinel_damage,reload_mine,reload_pull,reload_trap,"
            "reload_sen,max_pull_enemy,trap_duration,max_sentinel\n";
        // Four rows stand for missions 0 to 3. Range and price change with the row, 300 + 10r and
        // 1000 + r, so a test can tell which row was used.
        for (int r = 0; r < 4; ++r) {
            // Name and attack_air differ between row 0 and the rest, to show that these two come
            // from row 0 whatever the mission.
            std::string name = r == 0 ? "Phoenix Roost" : "late name";
            std::string common = ",5,1," + name + ",desc," + std::to_string(300 + 10 * r) + "," +
                                 std::to_string(1000 + r) + "," + (r == 0 ? "1" : "0");
            raRows += "0" + common + ",4000,40,8,12,1500\n";
            alchemyRows += "1" + common + ",20,35,2000,1500,3,1200,2400,25\n";
            thunderRows += "2" + common + ",55,1800,300,20\n";
            botRows += "3" + common + ",80,10,15,25,3000,4000,5000,6000,4,7,2\n";
        }
        overlay.Write("P/main_0.csv", raRows);
        overlay.Write("P/main_1.csv", alchemyRows);
        overlay.Write("P/main_2.csv", thunderRows);
        overlay.Write("P/main_3.csv", botRows);

        // The lists are filled after the component is added, which works because the regular
        // tables aren't read before the first tick.
        manager = world().CreateObject("UnitParameterManager")->AddComponent<UnitParameterManager>();
        manager->AllItem = {"P/item", {meteor, frozen}};
        // The position in this list is the group number that the Increase methods take: 0 for the
        // archers up to 3 for artillery.
        manager->AllTowers = {{"P/tower_0", {archer0, archer1}},
                              {"P/tower_1", {liquid}},
                              {"P/tower_2", {lightning}},
                              {"P/tower_3", {artillery}}};
        manager->mainTower = {
            {"P/main_0", {ra}}, {"P/main_1", {alchemy}}, {"P/main_2", {thunder}}, {"P/main_3", {autobot}}};
        manager->AllEnemy = {{"P/enemy", {enemy0, enemy1}}};
    }
    void TearDown() override {
        GameData::ResetInstance();
        EngineTest::TearDown();
    }
};

TEST_F(UnitParameterManagerTest, RegularTablesWriteConvertedValuesIntoTheTemplatesWhenItStarts) {
    // Still empty, so the name found after the tick can't have been set while the templates were
    // made.
    EXPECT_EQ(archer0->myName, "");
    Tick();  // the manager's start

    EXPECT_EQ(archer0->id, 0);
    EXPECT_EQ(archer1->level, 1);
    EXPECT_EQ(archer0->myName, "Archer Post");
    // Table values are whole numbers in smaller units: range is divided by 100 (250 gives 2.5) and
    // reload by 1000, from milliseconds to seconds (1200 gives 1.2).
    EXPECT_FLOAT_EQ(archer0->rangeRadius, 2.5f);
    EXPECT_FLOAT_EQ(archer0->reloadTime, 1.2f);
    EXPECT_FLOAT_EQ(archer0->damage, 10);
    EXPECT_EQ(archer0->cost, 70);
    EXPECT_EQ(archer0->sellCost, 50);
    // attack_air is 0 for the first archer, so it targets NORMAL alone; a 1 adds FLY, as for the
    // second.
    EXPECT_EQ(archer0->TYPE_FILTER, std::vector<ENEMY_TYPE>{ENEMY_TYPE::NORMAL});
    EXPECT_EQ(archer1->TYPE_FILTER, (std::vector<ENEMY_TYPE>{ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY}));
    EXPECT_FLOAT_EQ(archer0->slowScale, 0.3f);
    EXPECT_FLOAT_EQ(archer0->slowTime, 1.5f);
    // Init ran on the template: ready, and the trigger follows the range.
    EXPECT_TRUE(archer0->IsReady());
    // The collider was made with radius 1, so 2.5 must have come from the table.
    EXPECT_FLOAT_EQ(archer0->range->radius, 2.5f);
    EXPECT_FLOAT_EQ(liquid->slowScale, 0.5f);
    // The same stun_time column fills timeSlow here and slowTime in the archer.
    EXPECT_FLOAT_EQ(liquid->timeSlow, 2.5f);
    EXPECT_EQ(lightning->myName, "Spark Rod");
    // Area columns are divided by 10, not by 100 like range: aoe 15 gives 1.5, and so does the
    // meteor's radius of 15.
    EXPECT_FLOAT_EQ(artillery->damageRadius, 1.5f);

    EXPECT_EQ(meteor->myName, "Meteor Shower");
    EXPECT_EQ(meteor->description, "Rains fire, then more");
    EXPECT_EQ(meteor->price, 30);
    EXPECT_EQ(meteor->numOfMeteor, 6);
    EXPECT_FLOAT_EQ(meteor->damage, 120);
    EXPECT_FLOAT_EQ(meteor->radius, 1.5f);
    EXPECT_EQ(frozen->id, 1);
    EXPECT_FLOAT_EQ(frozen->duration, 3.0f);

    EXPECT_EQ(enemy0->myName, "Scrapling");
    EXPECT_FLOAT_EQ(enemy0->totalHealthPoint, 40);
    // Enemy speed is divided by 40: 60 gives 1.5 and 100 gives 2.5.
    EXPECT_FLOAT_EQ(enemy0->originSpeed, 1.5f);
    EXPECT_FLOAT_EQ(enemy1->originSpeed, 2.5f);
    EXPECT_EQ(enemy1->goldBonus, 6);
    EXPECT_EQ(enemy1->life, 1);
    EXPECT_EQ(enemy1->gemDrop, 2);
    EXPECT_EQ(enemy1->dropRate, 20);
}

TEST_F(UnitParameterManagerTest, TheFirstManagerSurvivesSceneLoadsAndLaterCopiesRemoveThemselves) {
    Tick();
    // The new scene brings its own manager, as happens when a scene containing one is loaded
    // again.
    world().RegisterScene(
        "Next", [] { engine::World::Get().CreateObject("Copy")->AddComponent<UnitParameterManager>(); });
    world().LoadSceneAsync("Next");  // loads at the end of a tick, as in play
    // The load comes at the end of the first tick; the second gives the copy time to remove
    // itself.
    Tick(2);
    std::vector<UnitParameterManager*> all;
    world().FindObjectsOfType(all);
    EXPECT_EQ(all, std::vector<UnitParameterManager*>{manager});
    EXPECT_EQ(UnitParameterManager::Instance(), manager);
}

TEST_F(UnitParameterManagerTest, AFailureLogsTheMessageAndStopsTheLaterTables) {
    struct Case {
        const char* what;
        // Spoils one thing in a fixture that is otherwise complete and valid.
        std::function<void(UnitParameterManagerTest&)> arrange;
    };
    // The cases cover the item table and three of the tower tables. The last one puts the
    // artillery template in group 1, whose table lacks the aoe column that its damageRadius is
    // read from.
    const Case cases[] = {
        {"item row 1 lacks freeze_time",
         [](UnitParameterManagerTest& t) {
             // The header drops freeze_time. Row 0 still has all that the meteor needs, so the
             // failure comes with the second template.
             t.overlay.Write("P/item.csv",
                             "id,name,description,price,num_of_meteor,damage,radius\n"
                             "0,M,d,30,6,120,15\n1,F,d,25,,,\n");
         }},
        {"missing item table", [](UnitParameterManagerTest& t) { t.overlay.Remove("P/item.csv"); }},
        {"fewer rows than templates",
         [](UnitParameterManagerTest& t) {
             // One data row for two archer templates: the second has no row to read.
             t.overlay.Write("P/tower_0.csv",
                             std::string(kTowerHeader) +
                                 ",slow_percent,stun_time\n0,0,0,A,d,250,1200,10,70,50,0,30,1500\n");
         }},
        {"text in an integer column",
         [](UnitParameterManagerTest& t) {
             t.overlay.Write("P/tower_3.csv", std::string(kTowerHeader) +
                                                  ",aoe\n3,0,0,Mortar,Booms,far,2500,30,120,90,0,15\n");
         }},
        {"decimal in an integer column",
         [](UnitParameterManagerTest& t) {
             t.overlay.Write("P/tower_3.csv", std::string(kTowerHeader) +
                                                  ",aoe\n3,0,0,Mortar,Booms,320,2500,30,120,90,0,1.5\n");
         }},
        {"bare number in a text column",
         [](UnitParameterManagerTest& t) {
             t.overlay.Write("P/tower_2.csv",
                             std::string(kTowerHeader) + "\n2,0,0,7,Zaps,220,900,12,100,70,1\n");
         }},
        {"a template of the wrong kind",
         [](UnitParameterManagerTest& t) { t.manager->AllTowers[1].tower = {t.artillery}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case, to get new templates and to write back good versions of the
        // tables that the case before changed or removed.
        SetUp();
        c.arrange(*this);
        engine::LogCapture log;
        // Called directly, without a tick, so that the exception reaches the test.
        EXPECT_THROW(manager->ReadRegularTables(), ReadError);
        // A single line with the same text for each case; it doesn't name the table.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "File .csv không tồn tại hoặc dữ liệu không đúng định dạng!");
        EXPECT_EQ(enemy0->myName, "configured");  // the enemy table, read last, was not reached
        TearDown();
    }
}

TEST_F(UnitParameterManagerTest, MainTowersTakeTheMissionRowAndIdentityFromRowZero) {
    // Mission 3 uses the last row: price 1003 and range 330, which becomes 3.3.
    GameData::Instance().MapId = 3;
    manager->ReadMainTowerData();
    EXPECT_EQ(ra->cost, 1003);
    EXPECT_FLOAT_EQ(ra->rangeRadius, 3.3f);
    // Row 3 says "late name" and 0 for attack_air; the name and the FLY filter below can come from
    // row 0 alone.
    EXPECT_EQ(ra->myName, "Phoenix Roost");
    EXPECT_EQ(ra->level, 5);
    EXPECT_EQ(ra->branch, 1);
    EXPECT_EQ(ra->TYPE_FILTER, (std::vector<ENEMY_TYPE>{ENEMY_TYPE::NORMAL, ENEMY_TYPE::FLY}));
    // Durations in milliseconds become seconds, so 4000 gives 4, while cooldown is already in
    // seconds and stays 12.
    EXPECT_FLOAT_EQ(ra->timeBurn, 4.0f);
    EXPECT_FLOAT_EQ(ra->dps, 8);
    EXPECT_FLOAT_EQ(ra->skillCooldown, 12);
    EXPECT_FLOAT_EQ(ra->reloadTime, 1.5f);
    EXPECT_FLOAT_EQ(ra->range->radius, 3.3f);
    EXPECT_FLOAT_EQ(alchemy->slowScale, 0.35f);
    // Slot 0 belongs to the slow and slot 1 to the freeze, in duration as in reload_time.
    EXPECT_EQ(alchemy->duration, (std::array<float, 2>{2.0f, 1.5f}));
    EXPECT_EQ(alchemy->reload_time, (std::array<float, 2>{1.2f, 2.4f}));
    EXPECT_EQ(alchemy->maxTarget, 3);
    EXPECT_EQ(alchemy->shatterRate, 25);
    EXPECT_FLOAT_EQ(thunder->skillDamage, 300);
    EXPECT_FLOAT_EQ(thunder->reloadTime, 1.8f);
    // The order is mine, octo, trap, sentinel; in reload_time the second slot comes from
    // reload_pull.
    EXPECT_EQ(autobot->damages, (std::array<float, 4>{80, 10, 15, 25}));
    EXPECT_EQ(autobot->reload_time, (std::array<float, 4>{3, 4, 5, 6}));
    EXPECT_EQ(autobot->maxNumOfEnemiesPulled, 4);
    // trap_duration is taken as it stands, unlike the reload columns, which are divided by 1000.
    EXPECT_FLOAT_EQ(autobot->spikeTrapDuration, 7);
    EXPECT_FLOAT_EQ(autobot->maxNumOfSentinel, 2);

    // Mission 0 reads the same table at its own row.
    GameData::Instance().MapId = 0;
    // A second read overwrites the values of the first, so the templates can be set up again for
    // another mission.
    manager->ReadMainTowerData();
    EXPECT_EQ(ra->cost, 1000);
}

TEST_F(UnitParameterManagerTest, AMissionBeyondTheLastRowFailsWithoutItsOwnLogLine) {
    // The tables hold rows 0 to 3, so 4 is the first mission without one.
    GameData::Instance().MapId = 4;
    engine::LogCapture log;
    try {
        manager->ReadMainTowerData();
        ADD_FAILURE() << "no failure";
    } catch (const ReadError& e) {
        // The first main tower table already fails, and the error carries its path and the row
        // that was asked for.
        EXPECT_EQ(e.path, "P/main_0");
        EXPECT_EQ(e.row, 4);
    }
    // ReadRegularTables logs its failures itself; this method just throws and leaves the logging
    // to its caller.
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(UnitParameterManagerTest, UpgradesScaleEveryTemplateOfTheGroupAndCompound) {
    Tick();
    manager->IncreaseAttackSpeed(0, 10);
    // Ten percent more attack speed multiplies the reload time by 0.9; it isn't divided by 1.1.
    EXPECT_FLOAT_EQ(archer0->reloadTime, 1.2f * 0.9f);
    EXPECT_FLOAT_EQ(archer1->reloadTime, 0.9f);
    manager->IncreaseAttackSpeed(0, 10);
    // The second upgrade works on 0.9 and not on the original 1.0, giving 0.81 where a plain sum
    // would give 0.8.
    EXPECT_FLOAT_EQ(archer1->reloadTime, 0.81f);

    manager->IncreaseRange(1, 20);
    EXPECT_FLOAT_EQ(liquid->rangeRadius, 3.0f);
    // The collider has to grow with rangeRadius, or the tower would keep noticing enemies at its
    // old range.
    EXPECT_FLOAT_EQ(liquid->range->radius, 3.0f);

    manager->IncreaseDamage(0, 10);
    manager->IncreaseDamage(0, 10);
    // 10 × 1.1 × 1.1 = 12.1.
    EXPECT_FLOAT_EQ(archer0->damage, 12.1f);
    manager->IncreaseStunTime(1, 20);
    EXPECT_FLOAT_EQ(liquid->timeSlow, 3.0f);
    manager->IncreaseAOE(3, 50);
    // 1.5 × 1.5 = 2.25.
    EXPECT_FLOAT_EQ(artillery->damageRadius, 2.25f);

    // The archers do read a stun_time column, but they don't take the upgrade; having the value
    // isn't enough.
    EXPECT_THROW(manager->IncreaseStunTime(0, 10), std::invalid_argument);
    EXPECT_THROW(manager->IncreaseAOE(1, 10), std::invalid_argument);
    // Groups run from 0 to 3. A group that doesn't exist is out_of_range, as opposed to
    // invalid_argument for an upgrade that the group's kind doesn't have.
    EXPECT_THROW(manager->IncreaseDamage(4, 10), std::out_of_range);
}

}  // namespace
}  // namespace Data
