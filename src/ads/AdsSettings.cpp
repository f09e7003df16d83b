/*
 * Fills an AdsSettings by handing the settings reader a table that pairs each key name with the
 * member receiving its text.
 */
#include "ads/AdsSettings.h"

#include "engine/SettingsFile.h"

AdsSettings AdsSettings::Read() {
    AdsSettings s;
    engine::ReadTextSettings("Settings/ads.json", "the ads keys are empty",
                             {{"gameID", &s.gameID},
                              {"zone1", &s.zone1},
                              {"SDKKey", &s.SDKKey},
                              {"PlacementOfferWall", &s.PlacementOfferWall}});
    return s;
}
