#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

// Templates by resource path ("Towers/tower_0_0_0"): built once by a registered builder the first
// time they are asked for, and kept for the whole run outside every scene. Tables and upgrades
// write into them; Instantiate copies them.
class Templates {
public:
    // The builder makes the template's root with World::CreateTemplateObject and returns it.
    using Builder = std::function<GameObject*(std::string_view path)>;

    static void Register(std::string path, Builder builder);
    // Registers a builder for every path that starts with `prefix` ("Enemies/enemy_").
    static void RegisterPrefix(std::string prefix, Builder builder);
    static bool Has(std::string_view path);
    // The template, built on first use; null (with an error line) when nothing is registered.
    static GameObject* Get(std::string_view path);
    // Like Get, without the error line.
    static GameObject* TryGet(std::string_view path);
    static std::vector<std::string> RegisteredPaths();
    // Forgets built templates (the builders stay); used with World::Reset.
    static void ForgetBuilt();
    static void Clear();
};

// Instantiate the template at `path`; null with an error when it does not exist.
GameObject* InstantiatePath(std::string_view path, GameObject* parent = nullptr);

}  // namespace engine
