#pragma once
#include <string>

// The ads networks' keys and placement names, from assets/Settings/ads.json. A missing file or
// key is logged and leaves that value empty.
struct AdsSettings {
    std::string gameID;              // the ads network's application key
    std::string zone1;               // the rewarded-video placement
    std::string SDKKey;              // the offerwall network's key
    std::string PlacementOfferWall;  // the offerwall placement

    static AdsSettings Read();
};
