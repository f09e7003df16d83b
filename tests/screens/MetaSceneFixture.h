#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "ScreensFixture.h"
#include "content/CurtainBuilder.h"
#include "content/InterfaceSounds.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/ui/WidgetFinder.h"
#include "foundation/ApplicationEvent.h"
#include "foundation/Config.h"
#include "foundation/Constant.h"
#include "progress/UserData.h"
#include "screens/ChangeSceneEffect.h"
#include "support/TempDataFolder.h"

namespace screens_test {

// The main menu or the world map built by its real scene builder, over a fresh player record, with
// the curtain and the interface sounds the boot step makes; links opened are recorded instead.
class MetaSceneTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        Data::UserData::ResetInstance();
        Config::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        if (auto* silent = engine::Audio::Silent()) silent->ClearHistory();
        opened.clear();
        engine::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        content::MakeCurtain();
        content::MakeUISoundManager();
        // Scenes the meta screens lead to, empty here.
        for (const char* s : {"Gameplay", "MainMenu", "WorldMap"}) {
            if (!world().HasScene(s)) world().RegisterScene(s, [] {});
        }
    }
    void TearDown() override {
        engine::Device::SetUrlOpener(nullptr);
        Data::UserData::ResetInstance();
        Config::ResetInstance();
        ApplicationEvent::ClearAllListeners();
        ScreensTest::TearDown();
    }

    // Loads the scene and waits for the curtain to part (it takes the taps while it moves).
    void Open(std::string_view scene) {
        world().LoadScene(scene);
        TickSeconds(1.0);
    }
    engine::GameObject* Find(std::string_view name) {
        auto w = engine::ui::FindWidgetByName(name);
        return w ? w->object : nullptr;
    }
    // Taps the centre of a named widget as a player would (press, release: two ticks).
    void TapName(std::string_view name) {
        auto w = engine::ui::FindWidgetByName(name);
        ASSERT_TRUE(w.has_value()) << name;
        TapAt(w->screenCenter);
    }
    void TapAt(engine::Vec2 p) {
        engine::Input::PointerDown(p);
        Tick();
        engine::Input::PointerUp(p);
        Tick();
    }
    void Back() {
        engine::Input::BackKey();
        Tick();
    }
    int Played(std::string_view clip) const {
        int n = 0;
        if (auto* silent = engine::Audio::Silent()) {
            for (std::string_view h : silent->History())
                n += h == clip;
        }
        return n;
    }
    bool Closing() const { return ChangeSceneEffect::Instance()->isCLosing; }

    cktest::TempDataFolder data;
    std::vector<std::string> opened;
};

}  // namespace screens_test
