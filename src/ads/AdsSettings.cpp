#include "ads/AdsSettings.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {
constexpr std::string_view kFile = "Settings/ads.json";
}

AdsSettings AdsSettings::Read() {
    AdsSettings s;
    auto text = engine::Resources::ReadFile(kFile);
    if (!text) {
        engine::Log::Errorf("{} is missing: the ads keys are empty", kFile);
        return s;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Errorf("{} is not a JSON object: the ads keys are empty", kFile);
        return s;
    }
    auto take = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string()) {
            out = it->get<std::string>();
        } else {
            engine::Log::Errorf("{} has no text \"{}\"", kFile, key);
        }
    };
    take("gameID", s.gameID);
    take("zone1", s.zone1);
    take("SDKKey", s.SDKKey);
    take("PlacementOfferWall", s.PlacementOfferWall);
    return s;
}
