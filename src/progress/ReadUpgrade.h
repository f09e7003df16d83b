#pragma once
#include <string_view>

#include "engine/Component.h"

namespace Data {
class UserData;
}

// Applies the player's bought upgrade levels to the tower templates when it starts. The templates
// and the manager's flag last for the whole run, so this happens once per run however often a
// ReadUpgrade starts; it must start after the tower tables have filled the templates.
class ReadUpgrade : public engine::ComponentT<ReadUpgrade> {
public:
    CK_CLASS_NAME(ReadUpgrade);

    // Tracks 0-3 are the regular tower kinds; track 4 is stored but never applied.
    static constexpr int kAppliedTracks = 4;

    void Start() override;

    // Applies the stored levels of tracks 0-3 unless they have been applied this run.
    static void ApplyStoredLevels();
    // A stored level beyond its track's rows in the upgrade table becomes the track's last level,
    // with a log line.
    static void ClampStoredLevels(Data::UserData& user);
    // Applies levels [fromLevel, toLevel) of a track from the upgrade table.
    static void ApplyLevels(int track, int fromLevel, int toLevel);
    // Raises one parameter of every template of a tower kind by a percentage; an unknown
    // parameter or a track other than 0-3 changes nothing. A failure is logged, not thrown.
    static void ApplyLevel(int towerId, std::string_view param, int percent);
};
