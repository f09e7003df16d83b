/*
 * Shows that a unit kind defined outside the game's own code works with UnitParameterManager.
 * Lantern reads its columns in ReadRow and answers upgrades in TakeUpgrade; the manager pairs
 * templates with table rows by position and calls both. The tests put Lantern templates into a
 * tower group, read a small table and then upgrade the group.
 */
#include "data/TableUnit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/ReadError.h"
#include "data/UnitParameterManager.h"
#include "engine/Log.h"
#include "support/EngineFixture.h"
#include "support/TempOverlay.h"

namespace Data {
namespace {

// A kind the tables have never heard of: it reads its own columns and takes one upgrade, and the
// manager needs nothing more than its template in a list.
class Lantern : public engine::ComponentT<Lantern, TableUnit> {
public:
    CK_CLASS_NAME(Lantern);
    int32_t glow = 0;
    float reach = 0;
    void ReadRow(const CSVTable& table, size_t row) override {
        glow = CSVReader::Int(table, row, "glow");
        // Scaled divides the whole number in the table by its last argument, so 25 becomes 2.5.
        reach = CSVReader::Scaled(table, row, "reach", 10);
    }
    bool TakeUpgrade(UnitUpgrade what, int percent) override {
        // False tells the manager that this kind lacks the upgrade, which it reports as
        // std::invalid_argument.
        if (what != UnitUpgrade::Range) return false;
        // Scales the current value and not the one from the table, so repeated upgrades compound.
        reach *= static_cast<float>(100 + percent) / 100.0f;
        return true;
    }
};

class TableUnitTest : public testing_support::EngineTest {
protected:
    cktest::TempOverlay overlay;
    Lantern* Make(const char* name) { return world().CreateTemplateObject(name)->AddComponent<Lantern>(); }
};

TEST_F(TableUnitTest, EachTemplateReadsItsOwnRowAndTakesOnlyTheUpgradesItHas) {
    overlay.Write("P/lantern.csv", "glow,reach\n3,25\n7,40\n");
    Lantern* dim = Make("dim");
    Lantern* bright = Make("bright");
    auto* manager = world().CreateObject("UnitParameterManager")->AddComponent<UnitParameterManager>();
    // The item list gets a table that exists but no templates, so no item is filled from it.
    manager->AllItem = {"P/lantern", {}};
    manager->AllTowers = {{"P/lantern", {dim, bright}}};
    manager->ReadRegularTables();
    EXPECT_EQ(dim->glow, 3);
    EXPECT_FLOAT_EQ(dim->reach, 2.5f);
    EXPECT_EQ(bright->glow, 7);

    manager->IncreaseRange(0, 20);
    // The second row gave a reach of 40 / 10 = 4, and 20 percent more makes 4.8.
    EXPECT_FLOAT_EQ(bright->reach, 4.8f);
    EXPECT_THROW(manager->IncreaseDamage(0, 10), std::invalid_argument);
}

TEST_F(TableUnitTest, AColumnTheKindNeedsAndTheTableLacksIsAReadError) {
    // The header has no reach column, which ReadRow asks for after glow.
    overlay.Write("P/lantern.csv", "glow\n3\n");
    Lantern* dim = Make("dim");
    auto* manager = world().CreateObject("UnitParameterManager")->AddComponent<UnitParameterManager>();
    manager->AllItem = {"P/lantern", {}};
    manager->AllTowers = {{"P/lantern", {dim}}};
    engine::LogCapture log;
    EXPECT_THROW(manager->ReadRegularTables(), ReadError);
}

}  // namespace
}  // namespace Data
