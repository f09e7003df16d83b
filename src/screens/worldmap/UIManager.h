#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "screens/UIManagerSingleton.h"
#include "screens/worldmap/EncyclopediaController.h"
#include "screens/worldmap/SettingController.h"
#include "widgets/BasePopup.h"

class ComingSoonPopup;

namespace WorldMap {

// The world map's popups: settings, encyclopedia, shop and upgrade screen, and the back key.
// The shop and the upgrade screen are reached through the popup base, so the map works the same
// whichever popup class fills them (and does nothing while they are absent).
class UIManager : public engine::ComponentT<UIManager>, public UIManagerSingleton<UIManager> {
public:
    CK_CLASS_NAME(UIManager);

    engine::Ref<SettingController> setting;
    engine::Ref<EncyclopediaController> encyclopedia;
    engine::Ref<BasePopup> shop;
    engine::Ref<BasePopup> upgrade;
    engine::Ref<ComingSoonPopup> comingSoon;  // the back key dismisses it before anything else

    void OnClickSettingButton();
    void ShowEncyclopedia();
    void HideEncycopedia();
    void ShowShop();
    void HideShop();
    void ShowUpgrade();
    void HideUpgrade();

    // The back key, on the frame it comes: the first open popup in the order coming soon,
    // settings, encyclopedia, shop, upgrade screen closes; with none open the map leaves for
    // the main menu.
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace WorldMap
