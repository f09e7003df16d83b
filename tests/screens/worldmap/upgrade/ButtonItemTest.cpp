/*
 * Checks one button of the upgrade screen: the picture, tint and price it shows for each state,
 * and the message it sends when tapped. Init() gives the button its id, level, cost and state. A
 * tap then queues an ItemUpgradeMessage on the shared bus, which hands it to the listener on a
 * later update, here a static handler that keeps the last message.
 */
#include "screens/worldmap/upgrade/ButtonItem.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ItemUpgradeMessage.h"
#include "foundation/MessagingSystem.h"
#include "screens/ScreensFixture.h"

namespace WorldMap {
namespace {

class ButtonItemTest : public screens_test::ScreensTest {
protected:
    ButtonItem* item = nullptr;

    void SetUp() override {
        ScreensTest::SetUp();
        engine::GameObject* canvas = Canvas();
        engine::GameObject* b = ButtonObject(canvas, "ButtonItem1_2", {300, -100});
        b->GetComponent<engine::ui::Image>()->sprite = "lock";
        item = b->AddComponent<ButtonItem>();
        item->spriteLock = "lock";
        item->spriteUnlock = "open";
        item->spriteDone = "done";
        item->textCost = Widget(b, "cost")->AddComponent<engine::ui::Text>();
        // Lets the button start up, so the grey tint can be checked before any Init call.
        Tick();
    }
    engine::ui::Image& Image() const { return *item->go().GetComponent<engine::ui::Image>(); }

    // What the handler below last received.
    static inline std::optional<std::tuple<int, int, engine::Vec3>> received;
    static bool Receive(const BaseMessage& m) {
        // The cast is not checked at run time. It holds because the handler is attached for
        // ItemUpgradeMessage alone.
        const auto& u = static_cast<const ItemUpgradeMessage&>(m);
        received = std::make_tuple(u.id, u.level, u.position);
        return true;
    }
};

TEST_F(ButtonItemTest, StartsGreyAndShowsEachStateByItsPicture) {
    EXPECT_EQ(Image().color, ButtonItem::kLockTint);
    struct Case {
        ButtonItemState state;
        const char* sprite;
        engine::Color color;
        bool priceShown;
    };
    // The rows run in order on one button, so the lock row must undo what the done row left:
    // picture, tint and hidden price.
    const Case cases[] = {
        {ButtonItemState::Unlock, "open", engine::Color::White(), true},
        {ButtonItemState::Done, "done", engine::Color::White(), false},
        {ButtonItemState::Lock, "lock", ButtonItem::kLockTint, true},  // back after a reset
        {ButtonItemState::Unlock, "open", engine::Color::White(), true},
    };
    for (const Case& c : cases) {
        item->Init(1, 2, 45, c.state);
        EXPECT_EQ(item->State(), c.state);
        EXPECT_EQ(Image().sprite, c.sprite);
        EXPECT_EQ(Image().color, c.color);
        EXPECT_EQ(item->textCost->go().activeSelf(), c.priceShown) << c.sprite;
        // The cost is written even where the label is hidden, as in the done row.
        EXPECT_EQ(item->textCost->text, "45");
    }
}

TEST_F(ButtonItemTest, ATapReachesTheScreenThroughTheBusOnItsNextUpdate) {
    MessagingSystem* bus = MessagingSystem::Instance();
    ASSERT_TRUE(
        bus->AttachListener<ItemUpgradeMessage>(MessageHandlerDelegate::Bind<&ButtonItemTest::Receive>()));
    received.reset();
    item->Init(1, 2, 45, ButtonItemState::Unlock);

    // Tap lets frames pass, so the message has already arrived here; the direct OnClick further
    // down does not.
    Tap(item->go());

    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(std::get<0>(*received), 1);
    EXPECT_EQ(std::get<1>(*received), 2);
    // The message carries the button's place on the screen with z at 0, not the canvas offset of
    // (300, -100) given in the setup.
    const engine::Vec2 at = item->go().GetComponent<engine::ui::RectTransform>()->GetScreenPosition();
    EXPECT_EQ(std::get<2>(*received), (engine::Vec3{at.x, at.y, 0}));

    // Queued, not delivered at once.
    received.reset();
    item->OnClick();
    EXPECT_FALSE(received.has_value());
    // Exactly one message waits, so the tap above left nothing behind in the queue.
    EXPECT_EQ(bus->QueuedCount(), 1u);
    Tick();
    EXPECT_TRUE(received.has_value());
}

}  // namespace
}  // namespace WorldMap
