/*
 * Plays the tower menu as a player does, by tapping points and pressing buttons, and checks the
 * pictures, texts, gold and tower that result. The first press on a button chooses it, which for a
 * build also puts a preview tower on the point; a second press on the same button carries the
 * choice out. Any other press moves or drops the choice, and a dropped preview must return to the
 * spawner's pool, which the tests confirm through its idle count. For main towers, a recording
 * tower notes which calls the mode buttons make.
 */
#include "towers/TowerOption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "towers/MainTower.h"
#include "towers/MainTowerFunction.h"
#include "towers/MainTowerPoint.h"
#include "towers/MenuFixture.h"

namespace towertest {
namespace {

// A main tower with two modes that writes down what the menu asks of it.
class RecordingTower : public engine::ComponentT<RecordingTower, T::MainTower> {
public:
    CK_CLASS_NAME(RecordingTower);
    // Kept in order of arrival, so one comparison at the end proves both which presses reached the
    // tower and their sequence.
    std::vector<std::string> calls;
    // The mode in force. Only OnMakeAction changes it; selecting a mode leaves it alone.
    int mode = 0;

    void ShowOption(T::TowerOption& t) override {
        // The base class goes first, and the loop then fills the first two slots on top of
        // whatever it has set up.
        MainTower::ShowOption(t);
        for (int i = 0; i < 2; ++i) {
            T::MainTowerFunction* f = t.mainTowerFunction[static_cast<size_t>(i)].Get();
            // This is the picture a button goes back to when its choice is dropped, so it must be
            // set apart from the icon on show.
            f->OriginImage = "mode" + std::to_string(i);
            f->Activate();
            if (i == mode) {
                f->OriginImage = "active" + std::to_string(i);
                // Activate has already run with the plain picture, so the new one is put on the
                // icon explicitly.
                f->SetIcon(f->OriginImage);
                f->isSelected = true;
            }
        }
    }
    void OnSelectOption(int id) override { calls.push_back("select " + std::to_string(id)); }
    void OnMakeAction(int id) override {
        calls.push_back("make " + std::to_string(id));
        mode = id;
    }
};

class TowerOptionTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        // Distinct values for each kind, so a button wired to the wrong template shows: prices run
        // 100, 110, 120, 130. The icon pair holds the normal picture first and the one for too
        // little gold second.
        for (int k = 0; k < 4; ++k) {
            T::BaseTower* t = Template(k, 0, 0);
            t->icon = {"kind" + std::to_string(k), "kind" + std::to_string(k) + "_poor"};
            t->cost = 100 + 10 * k;
        }
        SetGold(1000);
    }
    // A live tower of that identity standing on the point, as a finished build leaves it.
    T::BaseTower* Place(T::TowerPointController* point, int id, int level, int branch) {
        // Taken straight from the spawner, so no gold is paid and no build time passes.
        T::BaseTower* t = T::TowerSpawner::Instance()->GetTower(id, level, branch);
        t->go().SetPosition(point->go().Position());
        t->canAttack = true;
        t->Init();
        point->tower = t;
        return t;
    }
    T::TowerButton* B(Action a) const { return menu->ButtonFor(a); }
};

TEST_F(TowerOptionTest, AnEmptyPointOffersTheFourKindsWithTheirPicturesAndPrices) {
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    // The camera stays in SELECT while the menu is open and returns to FREE once a build is
    // confirmed.
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::SELECT);
    EXPECT_EQ(BoardTitle(), "Select a tower to build");
    for (int k = 0; k < 4; ++k) {
        // The cast works because the four build actions have the values 0 to 3, in the order of
        // the kinds.
        const T::TowerButton* b = B(static_cast<Action>(k));
        EXPECT_TRUE(Shown(b)) << k;
        EXPECT_EQ(IconOf(b), "kind" + std::to_string(k));
        EXPECT_EQ(b->cost->text, std::to_string(100 + 10 * k));
        EXPECT_TRUE(b->costBoard->activeSelf());
    }
    for (Action a : {Action::SELL, Action::UPGRADE, Action::UPGRADE_1, Action::UPGRADE_2})
        EXPECT_FALSE(Shown(B(a)));
}

TEST_F(TowerOptionTest, AnotherFirstPressMovesTheChoiceAndTheSecondPressBuildsIt) {
    Template(0, 0, 0)->myName = "Archer Post";
    Template(1, 0, 0)->myName = "Spray Tower";
    T::TowerPointController* point = MakePoint();
    TapPoint(point);

    Press(Action::BUILD1);
    EXPECT_TRUE(B(Action::BUILD1)->isConfirm);
    EXPECT_EQ(IconOf(B(Action::BUILD1)), "menu/confirm");
    // One press is enough to put a tower on the point. It is a preview that can still be swapped
    // or dropped.
    T::BaseTower* archer = point->tower.Get();
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->id, 0);
    EXPECT_EQ(BoardTitle(), "Build <color=green><b>Archer Post</b></color>");

    Press(Action::BUILD2);
    EXPECT_FALSE(B(Action::BUILD1)->isConfirm);
    EXPECT_EQ(IconOf(B(Action::BUILD1)), "kind0");
    // Moving the choice switches the old preview off and returns it to the pool, where it counts
    // as one idle tower of kind 0.
    EXPECT_FALSE(archer->go().activeSelf());
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
    ASSERT_NE(point->tower.Get(), nullptr);
    EXPECT_EQ(point->tower->id, 1);
    EXPECT_EQ(BoardTitle(), "Build <color=green><b>Spray Tower</b></color>");
    EXPECT_EQ(menu->CurrentButton(), B(Action::BUILD2));

    Press(Action::BUILD2);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(camera->cameraState, CameraController::CAMERA_STATE::FREE);
    // The menu closes at once, but the tower can attack only after the build time; the extra 0.1 s
    // clears the last frame.
    TickSeconds(kTimeBuild + 0.1);
    ASSERT_NE(point->tower.Get(), nullptr);
    EXPECT_EQ(point->tower->id, 1);
    EXPECT_TRUE(point->tower->canAttack);
}

TEST_F(TowerOptionTest, ALockedKindShowsAPadlockAndNeverBuilds) {
    // The entry is id, level and branch, so it locks kind 2, the one behind BUILD3.
    Data::GameData::Instance().listLock.push_back({2, 0, 0});
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    T::TowerButton* locked = B(Action::BUILD3);
    EXPECT_TRUE(locked->isLock);
    EXPECT_EQ(IconOf(locked), "menu/lock");
    EXPECT_FALSE(locked->costBoard->activeSelf());
    EXPECT_FALSE(B(Action::BUILD1)->isLock);

    // Two presses, because the second is the one that would build an unlocked kind. Here neither
    // sets the confirm state.
    for (int press = 0; press < 2; ++press) {
        Press(locked);
        EXPECT_EQ(BoardTitle(), "This tower is being locked.");
        EXPECT_FALSE(locked->isConfirm);
    }
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_FALSE(point->IsBuild());
    EXPECT_TRUE(menu->IsShown());
}

TEST_F(TowerOptionTest, AChoiceThatBecomesUnaffordableTurnsGreyAndOnlyTellsSo) {
    T::TowerPointController* point = MakePoint();
    // Kind 0 costs 100, so 150 is enough and the later 50 is not.
    SetGold(150);
    TapPoint(point);
    T::TowerButton* archer = B(Action::BUILD1);
    Press(archer);
    ASSERT_TRUE(archer->isConfirm);

    SetGold(50);
    // The tick gives the button a frame in which to notice the new amount before its look is
    // checked.
    Tick();
    EXPECT_TRUE(archer->NotEnough());
    EXPECT_EQ(IconOf(archer), "kind0_poor");
    EXPECT_EQ(archer->cost->color, archer->poorCostColor);
    Press(archer);
    EXPECT_EQ(BoardTitle(), "Not enough gold!");
    EXPECT_FALSE(point->IsBuild());
    EXPECT_TRUE(menu->IsShown());
    EXPECT_EQ(Gold(), 50);

    // Back in funds the button shows it is still chosen, and the next press builds.
    SetGold(150);
    // The choice outlived the shortage: the button shows the confirm picture again without a new
    // first press, and the next press pays 150 - 100 = 50.
    Tick();
    EXPECT_FALSE(archer->NotEnough());
    EXPECT_EQ(IconOf(archer), "menu/confirm");
    Press(archer);
    EXPECT_TRUE(point->IsBuild());
    EXPECT_EQ(Gold(), 50);
}

TEST_F(TowerOptionTest, AnOccupiedPointOffersTheUpgradesItsLineHasAndTheSale) {
    struct Row {
        Data::TowerInfo standing;
        std::vector<Action> shown;
    };
    // One row for each shape of the line: a single next step from level 0, the fork after level 2,
    // and level 4, which has no upgrade left.
    const Row rows[] = {
        {{0, 0, 0}, {Action::SELL, Action::UPGRADE}},
        {{0, 2, 0}, {Action::SELL, Action::UPGRADE_1, Action::UPGRADE_2}},
        {{0, 4, 0}, {Action::SELL}},
    };
    for (const Row& row : rows) {
        // Each row sets the fixture up and tears it down by hand, so no tower or menu state passes
        // from one row to the next.
        SetUp();
        for (const Data::TowerInfo& t : content::TowerLine(0)) {
            T::BaseTower* templ = Template(t.id, t.level, t.branch);
            // The price spells out the identity: level 1 costs 10, level 3 costs 30 on branch 0
            // and 31 on branch 1. A button that looks at the wrong template gives the wrong
            // number.
            templ->cost = 10 * t.level + t.branch;
            templ->icon = {"up" + std::to_string(t.level) + std::to_string(t.branch), "poor"};
        }
        T::TowerPointController* point = MakePoint();
        Place(point, row.standing.id, row.standing.level, row.standing.branch);
        TapPoint(point);
        for (Action a : {Action::BUILD1, Action::BUILD2, Action::BUILD3, Action::BUILD4, Action::SELL,
                         Action::UPGRADE, Action::UPGRADE_1, Action::UPGRADE_2}) {
            const bool expected = std::find(row.shown.begin(), row.shown.end(), a) != row.shown.end();
            EXPECT_EQ(Shown(B(a)), expected)
                << "level " << row.standing.level << " action " << static_cast<int>(a);
        }
        if (Shown(B(Action::UPGRADE))) {
            EXPECT_EQ(IconOf(B(Action::UPGRADE)), "menu/upgrade");  // its own picture
            EXPECT_EQ(B(Action::UPGRADE)->Cost(), 10);
        }
        if (Shown(B(Action::UPGRADE_1))) {
            // At the fork each button borrows the picture of the tower it leads to, since one
            // shared picture could not tell the branches apart.
            EXPECT_EQ(IconOf(B(Action::UPGRADE_1)), "up30");
            EXPECT_EQ(B(Action::UPGRADE_1)->Cost(), 30);
            EXPECT_EQ(IconOf(B(Action::UPGRADE_2)), "up31");
            EXPECT_EQ(B(Action::UPGRADE_2)->Cost(), 31);
        }
        TearDown();
    }
}

TEST_F(TowerOptionTest, TheBoardSaysWhatASaleAndAnUpgradeWouldDo) {
    T::TowerPointController* point = MakePoint();
    T::BaseTower* t = Place(point, 0, 0, 0);
    t->myName = "Archer Post";
    // Set on the standing tower and not on its template, so the 35 on the board must come from the
    // live object.
    t->sellCost = 35;
    Template(0, 1, 0)->myName = "Archer Lodge";
    TapPoint(point);
    EXPECT_EQ(BoardTitle(), "<color=green><b>Archer Post</b></color>");

    Press(Action::SELL);
    EXPECT_EQ(BoardTitle(),
              "Sell <color=green><b>Archer Post</b></color> for <color=yellow><b>35</b></color> gold");
    EXPECT_EQ(menu->actDes->BodyText(), "");
    // Both values change while the menu is open, so the board has to read them at the press: 11
    // from the template of the next level, 7 from the standing tower.
    t->damage = 7;
    Template(0, 1, 0)->damage = 11;
    Press(Action::UPGRADE);
    EXPECT_EQ(BoardTitle(), "Upgrade to <color=green><b>Archer Lodge</b></color>");
    EXPECT_EQ(menu->actDes->damage->text, "11");
    EXPECT_EQ(menu->actDes->currentDamage->text, "now 7") << "the standing tower's value beside it";
    // Pressing another button takes the confirm state away from the sale, so a later press on SELL
    // would only choose it again.
    EXPECT_FALSE(B(Action::SELL)->isConfirm);
}

TEST_F(TowerOptionTest, TheBoardStandsOnTheSideAwayFromTheMenu) {
    struct Row {
        float menuX;
        int width;
        float boardX;
    };
    // The offset is 550 scaled by width / 2048: about 290 on 1080, and 687.5 on 2560. It is added
    // while the menu is left of the middle and subtracted from the middle on, so 539 and 540 on a
    // width of 1080 fall on different sides.
    const Row rows[] = {
        {100, 1080, 100 + 550.0f * 1080 / 2048},  // just over 290 px to the right
        {539, 1080, 539 + 550.0f * 1080 / 2048},
        {540, 1080, 540 - 550.0f * 1080 / 2048},  // at the half: to the left
        {1500, 2048, 950},
        {300, 2560, 300 + 687.5f},
    };
    for (const Row& row : rows) {
        const engine::Vec2 at = T::TowerOption::BoardScreenPosition({row.menuX, 400}, row.width);
        EXPECT_FLOAT_EQ(at.x, row.boardX) << row.menuX << " on " << row.width;
        EXPECT_FLOAT_EQ(at.y, 400);
    }

    // A point left of the centre puts the board on the right. The plain offset of 550 checked
    // below is what the formula gives for a width of 2048.
    T::TowerPointController* point = MakePoint(false, {-3, 0});
    TapPoint(point);
    const engine::Vec2 menuAt = menu->myRectTransform->GetScreenPosition();
    const engine::Vec2 boardAt = menu->actDes->myRectTransform->GetScreenPosition();
    EXPECT_NEAR(boardAt.x, menuAt.x + 550, 0.5f);
    EXPECT_NEAR(boardAt.y, menuAt.y, 0.5f);
}

TEST_F(TowerOptionTest, APressOnTheBoardClosesTheMenuAndResetsThePoint) {
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    Press(Action::BUILD1);
    ASSERT_NE(point->tower.Get(), nullptr);
    auto boardCentre = engine::ui::WidgetScreenCenter(menu->actDes->go());
    ASSERT_TRUE(boardCentre.has_value());
    // The board does not count as part of the menu: a tap on its centre closes both and drops the
    // preview.
    Tap(*boardCentre);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
}

TEST_F(TowerOptionTest, APopupHoldingTheScreenKeepsTheMenuOpen) {
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    // The state is set by hand in place of a real popup. The menu must leave the tap that follows
    // to whatever holds the screen.
    camera->SetState(CameraController::CAMERA_STATE::UI);
    Tap({1900, 100});
    EXPECT_TRUE(menu->IsShown());
}

TEST_F(TowerOptionTest, TwoFingersCloseTheMenuWithTheChoice) {
    T::TowerPointController* point = MakePoint();
    TapPoint(point);
    Press(Action::BUILD1);
    ASSERT_NE(point->tower.Get(), nullptr);
    const engine::Vec2 centre = menu->myRectTransform->GetScreenPosition();
    // Both touches begin before the tick, so one frame sees two fingers. The first rests on the
    // middle of the menu, which shows that the second finger is what closes it.
    engine::Input::TouchEvent(0, engine::TouchPhase::Began, centre);
    engine::Input::TouchEvent(1, engine::TouchPhase::Began, centre + engine::Vec2(400, 0));
    Tick();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(BoardShown());
    EXPECT_EQ(point->tower.Get(), nullptr);
    EXPECT_EQ(T::TowerSpawner::Instance()->IdleCount(0, 0, 0), 1u);
}

TEST_F(TowerOptionTest, TheMenuOpensWhileTheGameIsPaused) {
    T::TowerPointController* point = MakePoint();
    // No game time passes from here on, so the body can reach full scale only if opening does not
    // wait for scaled time.
    engine::Time::timeScale = 0;
    TapPoint(point);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_FLOAT_EQ(menu->body->localScale.x, 1);
}

TEST_F(TowerOptionTest, AModeTakesTwoPressesAndTheModeInForceOnlyDescribesItself) {
    T::TowerPointController* point = MakePoint(true);
    engine::GameObject* obj = world().CreateObject("Recording");
    auto* tower = obj->AddComponent<RecordingTower>();
    tower->canAttack = true;
    point->tower = tower;
    TapPoint(point);
    ASSERT_TRUE(menu->IsShown());
    T::MainTowerFunction* inForce = menu->mainTowerFunction[0].Get();
    T::MainTowerFunction* other = menu->mainTowerFunction[1].Get();
    EXPECT_TRUE(inForce->isSelected);
    EXPECT_EQ(inForce->icon->sprite, "active0");
    // The recording tower fills two slots, and the third must stay hidden.
    EXPECT_FALSE(menu->mainTowerFunction[2]->go().activeSelf());

    // The optional is dereferenced at once, so the button must be on screen when this is called.
    auto press = [&](T::MainTowerFunction* f) { Tap(*engine::ui::WidgetScreenCenter(f->go())); };
    press(other);
    EXPECT_TRUE(other->isConfirm);
    EXPECT_EQ(other->icon->sprite, "menu/confirm_main");
    // Each press on the mode in force reports "select 0" and neither reports a make. The first
    // also takes the confirm state off the other button.
    press(inForce);
    press(inForce);
    EXPECT_FALSE(other->isConfirm);
    EXPECT_EQ(other->icon->sprite, "mode1");
    // That button lost its confirm state, so it needs two presses again: the first adds "select
    // 1", the second "make 1".
    press(other);
    press(other);
    EXPECT_EQ(tower->calls,
              (std::vector<std::string>{"select 1", "select 0", "select 0", "select 1", "make 1"}));
}

}  // namespace
}  // namespace towertest
