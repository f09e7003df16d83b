#include "foundation/Constant.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

constexpr std::string_view kLinkSettings = "Settings/links.json";

struct LinkSettings {
    std::string facebookId;
    std::string facebookPage;
    std::string packageId;
    std::string publisher;
};

LinkSettings ReadLinkSettings() {
    LinkSettings s;
    auto text = engine::Resources::ReadFile(kLinkSettings);
    if (!text) {
        engine::Log::Errorf("{} is missing: the outside links are empty", kLinkSettings);
        return s;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Log::Errorf("{} is not a JSON object: the outside links are empty", kLinkSettings);
        return s;
    }
    auto take = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string()) {
            out = it->get<std::string>();
        } else {
            engine::Log::Errorf("{} has no text \"{}\"", kLinkSettings, key);
        }
    };
    take("facebookId", s.facebookId);
    take("facebookPage", s.facebookPage);
    take("packageId", s.packageId);
    take("publisher", s.publisher);
    return s;
}

LinkSettings& Links() {
    static LinkSettings links = ReadLinkSettings();
    return links;
}

}  // namespace

std::string Constant::FilePath::Map(int mapId) {
    return fmt::format("{}{}", map, mapId);
}

std::string Constant::PrefabPath::Enemy(int id) {
    return fmt::format("Enemies/enemy_{}", id);
}
std::string Constant::PrefabPath::Tower(int id, int level, int branch) {
    return fmt::format("Towers/tower_{}_{}_{}", id, level, branch);
}
std::string Constant::PrefabPath::Explosion(int id) {
    return fmt::format("Explosions/explosion_{}", id);
}
std::string Constant::PrefabPath::Bullet(int id) {
    return fmt::format("Bullets/bullet_{}", id);
}
std::string Constant::PrefabPath::Status(int id) {
    return fmt::format("Status/status_{}", id);
}
std::string Constant::PrefabPath::Map(int id) {
    return fmt::format("Maps/map_{}", id);
}
std::string Constant::PrefabPath::Item(int id) {
    return fmt::format("Items/item_{}", id);
}

const std::string& Constant::Link::FacebookId() {
    return Links().facebookId;
}
const std::string& Constant::Link::FacebookPage() {
    return Links().facebookPage;
}
std::string Constant::Link::Rate() {
    return "market://details?id=" + Links().packageId;
}
std::string Constant::Link::MoreGame() {
    return "market://search?q=" + Links().publisher;
}
void Constant::Link::Reload() {
    Links() = ReadLinkSettings();
}
