/*
 * Builds the shop popup on a bare canvas and checks what its slots sell, who handles the close
 * button, and whether its buttons fit the screen. The flag given to BuildShopPopup tells the
 * battle's shop from the one used elsewhere, and it decides both the close button's behaviour and
 * whether the item list is reloaded. The fixture supplies a canvas for the first two tests; the
 * layout test resets the world and makes its own.
 */
#include "content/ShopBuilder.h"

#include <gtest/gtest.h>

#include "effects/BaseItem.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Constant.h"
#include "screens/gameplay/shop/ItemShopPopupController.h"
#include "screens/gameplay/shop/ItemSlot.h"
#include "screens/gameplay/shop/ShopPopupController.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

class ShopBuilderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = world().CreateObject("PopupCanvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject* canvas = nullptr;
};

TEST_F(ShopBuilderTest, EverySlotSellsItsItemFromTheItemTemplates) {
    // Registered before the shop is built, with a known price, so that the 10 read from the slot
    // below can be traced to this template.
    engine::Templates::Register(Constant::PrefabPath::Item(1), [](std::string_view path) {
        engine::GameObject* t = engine::World::Get().CreateTemplateObject(path);
        auto* item = t->AddComponent<Unit::Item::BaseItem>();
        item->id = 1;
        item->price = 10;
        return t;
    });
    ShopPopupController* shop = BuildShopPopup(canvas, true);
    ASSERT_TRUE(shop->itemShop);
    ASSERT_EQ(shop->itemShop->items.size(), 2u);
    // Slots are indexed by item id here: position 1 holds the item whose id is 1.
    const auto* freeze = shop->itemShop->items[1].Get();
    ASSERT_TRUE(freeze->myItem);
    EXPECT_EQ(freeze->myItem->price, 10);
    EXPECT_EQ(freeze->go().name, "ItemSlot1");
    EXPECT_FALSE(freeze->itemSprite.empty());
}

TEST_F(ShopBuilderTest, InTheBattleTheCloseButtonClosesTheShopAndElsewhereTheSceneBindsIt) {
    for (bool battle : {true, false}) {
        ShopPopupController* shop = BuildShopPopup(canvas, battle);
        shop->Show();
        ShopCloseButton(*shop)->GetComponent<engine::ui::Button>()->Click();
        // In the battle the click alone hides the shop. Elsewhere it stays open, because the scene
        // has yet to bind the button.
        EXPECT_EQ(shop->IsShow(), !battle) << battle;
        EXPECT_EQ(shop->reloadItemList, battle);
        // The shop from the second round is still open at this point.
        shop->Hide();
    }
}

TEST_F(ShopBuilderTest, TheOpenShopFitsEveryScreenWithFingerSizedButtons) {
    struct Shape {
        const char* what;
        int w, h;
    };
    const Shape shapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"21:9", 2560, 1080}};
    const char* buttons[] = {"panel/ButtonClose", "panel/ButtonItems", "panel/itemShop/ItemSlot0/ButtonBuy",
                             "panel/itemShop/ItemSlot0/ButtonInfo", "panel/itemShop/ItemSlot1/ButtonBuy"};
    for (const Shape& s : shapes) {
        // The fixture's canvas belongs to the world dropped here, so each shape gets a new one.
        engine::World::Reset();
        engine::Screen::width = s.w;
        engine::Screen::height = s.h;
        engine::GameObject* c = world().CreateObject("PopupCanvas");
        c->AddComponent<engine::ui::Canvas>();
        ShopPopupController* shop = BuildShopPopup(c, false);
        shop->Show();
        // Lets a second of frames pass after Show, so the rects are measured on a shop that has
        // had time to open.
        TickSeconds(1);
        const engine::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
        const float perUnit = engine::ui::Canvas::ScaleFactor();
        for (const char* b : buttons) {
            engine::GameObject* o = shop->go().Find(b);
            ASSERT_NE(o, nullptr) << b;
            const engine::Rect r = o->GetComponent<engine::ui::RectTransform>()->GetScreenRect();
            // Testing the smaller side covers width and height at once: 200 by 100 units fails,
            // 110 by 110 passes.
            EXPECT_GE(std::min(r.w, r.h) / perUnit, 110) << s.what << " " << b;
            EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.w, r.y + r.h}))
                << s.what << " " << b;
        }
    }
    // This fixture has no TearDown of its own, so the usual screen size is put back here.
    engine::Screen::width = 2048;
    engine::Screen::height = 1152;
}

}  // namespace
}  // namespace content
