#pragma once
#include <array>
#include <string>

#include "engine/Handle.h"
#include "progress/MissionState.h"
#include "widgets/BaseButton.h"

namespace engine::ui {
class Image;
}

namespace WorldMap {

// One mission on the map, drawn from its stored state: locked (a padlock, no stars, no taps),
// open (the 0-star row) or won (its stars and the won mark, or its boss marker on a boss mission).
class ButtonMissionController : public engine::ComponentT<ButtonMissionController, BaseButton> {
public:
    CK_CLASS_NAME(ButtonMissionController);

    std::array<std::string, 4> spriteStar;  // for 0, 1, 2 and 3 stars
    engine::Ref<engine::ui::Image> star;
    engine::Ref<engine::ui::Image> victory;
    engine::ObjectRef boss;     // may be absent: the mission's last wave brings a boss
    engine::ObjectRef padlock;  // shown while the mission is locked, so the lock reads by shape
    int missionId = 0;          // 0-19

    static constexpr int kLastPlayable = 9;

    void Init(Data::MissionState state);
    void OnClick() override;

    void RemapReferences(engine::RefRemapper& remap) override;
};

}  // namespace WorldMap
