#pragma once
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The battle items' templates "Items/item_N", the meteor they rain ("Bullets/bullet_15") with its
// blast, and the battle's item pool wiring.
namespace content {

namespace ItemId {
constexpr int kMeteorShower = 0;
constexpr int kFreeze = 1;
}  // namespace ItemId

constexpr float kFreezeRadius = 1.5f;     // world units: the freeze's area
constexpr float kFreezeSlowScale = 0.7f;  // enemies keep 30 % of their speed

// The item of that id (its table row fills the numbers later).
engine::GameObject* BuildItemTemplate(std::string_view path, int id);
// The meteor and its blast. Safe to call more than once.
void RegisterItemTemplates();
// The item bar reloads whenever the battle says the items may have changed, while `owner` lives.
void ListenForItemChanges(engine::Component& owner);

}  // namespace content
