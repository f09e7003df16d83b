#pragma once

namespace Data {

// What the mission reset shows on the battle's head-up display. The display belongs to the
// screens layer, above this one: its manager registers itself with GameData::SetHud while it
// exists and clears the registration when it goes. With none registered the reset shows nothing.
class MissionHud {
public:
    virtual ~MissionHud() = default;
    virtual void SetHealthStatus(int current, int total) = 0;
    virtual void SetTextWaveStatus(int wave) = 0;
    virtual void SetCrystal(int gold) = 0;
};

}  // namespace Data
