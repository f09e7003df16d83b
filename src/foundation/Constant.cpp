/*
 * Builds the numbered resource paths and serves the outside links from a settings file. The links
 * live in one static object that Links() fills on first use; the accessors read it, and Reload
 * overwrites it in place.
 */
#include "foundation/Constant.h"

#include <fmt/format.h>

#include "engine/SettingsFile.h"

namespace {

constexpr std::string_view kLinkSettings = "Settings/links.json";

struct LinkSettings {
    std::string facebookId;
    std::string facebookPage;
    std::string packageId;
    std::string publisher;
};

// Pairs each key with the address of the field it fills; the fields start as empty strings.
LinkSettings ReadLinkSettings() {
    LinkSettings s;
    engine::ReadTextSettings(kLinkSettings, "the outside links are empty",
                             {{"facebookId", &s.facebookId},
                              {"facebookPage", &s.facebookPage},
                              {"packageId", &s.packageId},
                              {"publisher", &s.publisher}});
    return s;
}

// Returns a mutable reference so that Reload can assign through it.
LinkSettings& Links() {
    static LinkSettings links = ReadLinkSettings();
    return links;
}

}  // namespace

std::string Constant::FilePath::Map(int mapId) {
    // Mission index 0 gives "Parameters/map_0".
    return fmt::format("{}{}", map, mapId);
}

std::string Constant::PrefabPath::Enemy(int id) {
    return fmt::format("Enemies/enemy_{}", id);
}
// The order of the numbers is part of the name: id 2, level 3, branch 1 gives
// "Towers/tower_2_3_1".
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

// The reference leads into the shared settings, so a caller that keeps it sees the text change at
// the next Reload.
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
// Replaces the whole struct with a freshly read one that started from empty fields, so old values
// are not carried over.
void Constant::Link::Reload() {
    Links() = ReadLinkSettings();
}
