#include "app/core/ReferencePlayer.h"

#include <fmt/format.h>
#include <algorithm>

#include <cmath>
#include <cstdio>

#include "battle/DamageLedger.h"
#include "data/GameData.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// How far the player reckons a tower sees when it judges a build point: about an archer's reach.
constexpr double kJudgedReach = 2.8;
// A tapped object is kept this far inside the screen, so the ring of the menu around it fits.
constexpr float kMarginX = 380, kMarginY = 330, kEdgeMargin = 120;
constexpr double kThinkEvery = 0.5;  // seconds between looks at the field
// Enemies this close to a gate are about to cost health; this much health there is a threat alone.
constexpr double kThreatDistance = 3.5;
constexpr double kThreatHealth = 400;
constexpr double kPackReach = 1.2;  // about what a meteor or the freeze covers
constexpr int kFirstBossId = 21;    // the two bosses, as the encyclopedia shows them

std::string Fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// The dump is read defensively: a section or key that is missing (or of another type) reads
// as absent, never as an error, so the player keeps working while the dump grows.
const Json& At(const Json& j, std::string_view key) {
    static const Json kNone;
    if (!j.is_object()) return kNone;
    auto it = j.find(key);
    return it == j.end() ? kNone : *it;
}

template <class T>
T Val(const Json& j, std::string_view key, T fallback) {
    const Json& v = At(j, key);
    if (v.is_null()) return fallback;
    try {
        return v.get<T>();
    } catch (const Json::exception&) {
        return fallback;
    }
}
std::string Val(const Json& j, std::string_view key, const char* fallback) {
    return Val<std::string>(j, key, fallback);
}

// Entry i of a list of counts (0 when there is none).
int Count(const Json& list, size_t i) {
    if (!list.is_array() || i >= list.size() || !list[i].is_number()) return 0;
    return list[i].get<int>();
}

const Json* Button(const Json& view, const std::string& name) {
    const Json& menu = At(view, "menu");
    if (!menu.is_object() || !Val(menu, "open", false)) return nullptr;
    for (const Json& b : At(menu, "buttons"))
        if (Val(b, "name", "") == name) return &b;
    return nullptr;
}

const Json* TowerOn(const Json& view, const std::string& point) {
    const Json& towers = At(view, "towers");
    if (!towers.is_array()) return nullptr;
    for (const Json& t : towers)
        if (Val(t, "point", "") == point) return &t;
    return nullptr;
}

int Gold(const Json& view) {
    return Val(At(view, "mission"), "gold", 0);
}

// Road length within `reach` of (x, y), over every line of the map.
double RoadSeen(float x, float y, double reach) {
    const Data::GameData& g = Data::GameData::Instance();
    double seen = 0;
    for (int i = 0; i < g.NumberOfLine; ++i) {
        auto line = g.GetLinePoint(i);
        if (!line) continue;
        for (size_t k = 1; k < line->size(); ++k) {
            const engine::Vec3 a = (*line)[k - 1], b = (*line)[k];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const int steps = std::max(1, static_cast<int>(len / 0.05));
            for (int s = 0; s < steps; ++s) {
                const double t = (s + 0.5) / steps;
                const double px = a.x + (b.x - a.x) * t, py = a.y + (b.y - a.y) * t;
                if (std::hypot(px - x, py - y) <= reach) seen += len / steps;
            }
        }
    }
    return seen;
}

}  // namespace

std::vector<std::array<int, 2>> ReferencePlayer::Plan(const BuildOrder& order, int points) {
    std::vector<std::array<int, 2>> plan;
    const int n = std::max(0, std::min(points, order.points));
    const int top = std::clamp(order.topLevel, 0, 4);
    auto wide = [&](int from) {
        for (int level = 0; level <= top; ++level)
            for (int p = from; p < n; ++p)
                plan.push_back({p, level});
    };
    switch (order.shape) {
        case BuildOrder::Shape::Wide:
            wide(0);
            break;
        case BuildOrder::Shape::Interleaved:
            // Along the diagonals: the newest point is built before the older ones climb.
            for (int d = 0; d <= n - 1 + top; ++d)
                for (int p = std::min(d, n - 1); p >= 0; --p)
                    if (d - p <= top) plan.push_back({p, d - p});
            break;
        case BuildOrder::Shape::FewEarly: {
            const int few = std::min(3, n);
            for (int p = 0; p < few; ++p)
                for (int level = 0; level <= top; ++level)
                    plan.push_back({p, level});
            wide(few);
            break;
        }
    }
    if (order.mainTower >= 0) {
        const size_t at = std::min(plan.size(), static_cast<size_t>(std::max(0, order.mainTowerAfter)));
        plan.insert(plan.begin() + static_cast<std::ptrdiff_t>(at), {-1, 0});
    }
    return plan;
}

ReferencePlayer::ReferencePlayer(Hands hands, BuildOrder order)
    : hands_(std::move(hands)), order_(std::move(order)) {}

bool ReferencePlayer::Act(const std::string& script) {
    if (hands_.trace)
        hands_.trace(fmt::format("[{} gold {}] {}", Val(view_, "tick", 0LL), Gold(view_), script));
    const bool ok = hands_.act(script);
    view_ = hands_.look();
    return ok;
}

void ReferencePlayer::ReadField() {
    auto collect = [](const char* stem) {
        std::vector<Point> list;
        for (int i = 0;; ++i) {
            std::string name = stem + std::to_string(i);
            const engine::GameObject* o = engine::World::Get().FindByName(name);
            if (!o) break;
            const engine::Vec3 p = o->Position();
            list.push_back({name, p.x, p.y, RoadSeen(p.x, p.y, kJudgedReach)});
        }
        std::stable_sort(list.begin(), list.end(),
                         [](const Point& a, const Point& b) { return a.seen > b.seen; });
        return list;
    };
    points_ = collect("TowerPoint");
    mainPoints_ = collect("MainTowerPoint");
    gates_.clear();
    const Data::GameData& g = Data::GameData::Instance();
    for (int i = 0; i < g.NumberOfLine; ++i)
        if (auto line = g.GetLinePoint(i); line && !line->empty())
            gates_.push_back({line->back().x, line->back().y});
}

bool ReferencePlayer::Show(const std::string& objectName) {
    const engine::GameObject* o = engine::World::Get().FindByName(objectName);
    if (!o) return false;
    const engine::Vec3 p = o->Position();
    return ShowPoint(p.x, p.y, kMarginX);
}

bool ReferencePlayer::ShowPoint(float x, float y, float margin) {
    for (int attempt = 0; attempt < 6; ++attempt) {
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return false;
        const engine::Vec2 p = cam->WorldToScreenPoint({x, y, 0});
        const float w = static_cast<float>(engine::Screen::width),
                    h = static_cast<float>(engine::Screen::height);
        // Ideally well inside; near the map's edge the camera stops first, and a point nearer the
        // screen's edge still takes a tap once panning has done what it can.
        const float mx = attempt < 3 ? margin : kEdgeMargin;
        const float my = attempt < 3 ? std::min(margin, kMarginY) : kEdgeMargin;
        if (p.x >= mx && p.x <= w - mx && p.y >= my && p.y <= h - my) return true;
        if (attempt >= 3) return false;
        // Drag the field so the point comes towards the middle, a hand's sweep at a time.
        const float cx = w / 2, cy = h / 2;
        const float dx = std::clamp(cx - p.x, -600.0f, 600.0f), dy = std::clamp(cy - p.y, -300.0f, 300.0f);
        std::string s = "press " + Fmt(cx - dx / 2) + " " + Fmt(cy - dy / 2) + "\n";
        for (int i = 1; i <= 4; ++i)
            s += "move " + Fmt(cx - dx / 2 + dx * i / 4) + " " + Fmt(cy - dy / 2 + dy * i / 4) + "\n";
        s += "release\nticks 1\n";
        Act(s);
    }
    return false;
}

void ReferencePlayer::CloseMenu() {
    const Json& menu = At(view_, "menu");
    if (!menu.is_object() || !Val(menu, "open", false)) return;
    // A tap on the description board closes the menu without an action.
    if (!Act("tap-name ActionDescription\nticks 2\n") ||
        (At(view_, "menu").is_object() && Val(At(view_, "menu"), "open", false))) {
        Act("tap 1024 1100\nticks 2\n");
    }
}

bool ReferencePlayer::BuildAt(const std::string& pointName, int buttonIndex, bool main, int costSlot,
                              int& costOut, bool& locked) {
    locked = false;
    const int key = (main ? 1000 : 0) + buttonIndex * 100;
    if (auto known = prices_.find(key); known != prices_.end() && Gold(view_) < known->second) return false;
    CloseMenu();
    if (!Show(pointName)) return false;
    Act("tap-name " + pointName + "\nwait 0.25\n");
    const Json& menu = At(view_, "menu");
    if (!menu.is_object() || !Val(menu, "open", false) || Val(menu, "point", Json()) != pointName ||
        Val(menu, "main", false) != main) {
        CloseMenu();
        return false;
    }
    const std::string button = "buildTower" + std::to_string(buttonIndex);
    const Json* b = Button(view_, button);
    if (!b || Val(*b, "lock", false)) {
        locked = b != nullptr;
        CloseMenu();
        return false;
    }
    costOut = Val(*b, "cost", 0);
    prices_[key] = costOut;
    if (Val(*b, "notEnough", false) || Gold(view_) < costOut) {
        CloseMenu();
        return false;
    }
    const int before = Gold(view_);
    Act("tap-name " + button + "\nticks 1\ntap-name " + button + "\nticks 2\n");
    CloseMenu();
    if (Gold(view_) >= before) return false;
    result_.spent[static_cast<size_t>(costSlot)] += before - Gold(view_);
    return true;
}

bool ReferencePlayer::UpgradeAt(size_t slot, int level) {
    const Point& point = points_[slot];
    const Json* t = TowerOn(view_, point.name);
    if (!t || !Val(*t, "live", false)) return false;  // still building
    if (Val(*t, "level", 0) >= level) return true;
    const int kind = slotKind_[slot];
    const int key = kind * 100 + level * 10 + (level == 3 ? order_.forks[static_cast<size_t>(kind)] : 0);
    if (auto known = prices_.find(key); known != prices_.end() && Gold(view_) < known->second) return false;
    CloseMenu();
    if (!Show(point.name)) return false;
    Act("tap-name " + point.name + "\nwait 0.25\n");
    const Json& menu = At(view_, "menu");
    if (!menu.is_object() || !Val(menu, "open", false) || Val(menu, "point", Json()) != point.name) {
        CloseMenu();
        return false;
    }
    std::string button = "upgrade";
    if (!Button(view_, button))
        button = order_.forks[static_cast<size_t>(kind)] == 1 ? "upgrade2" : "upgrade1";
    const Json* b = Button(view_, button);
    if (!b || Val(*b, "lock", false)) {
        slotClosed_[slot] = true;  // the line stops here in this mission
        CloseMenu();
        return true;
    }
    prices_[key] = Val(*b, "cost", 0);
    if (Val(*b, "notEnough", false) || Gold(view_) < Val(*b, "cost", 0)) {
        CloseMenu();
        return false;
    }
    const int before = Gold(view_);
    Act("tap-name " + button + "\nticks 1\ntap-name " + button + "\nticks 2\n");
    CloseMenu();
    if (Gold(view_) >= before) return false;
    result_.spent[static_cast<size_t>(kind)] += before - Gold(view_);
    return false;  // done once the new level stands
}

bool ReferencePlayer::TryStep(const std::array<int, 2>& step) {
    int cost = 0;
    bool locked = false;
    if (step[0] < 0) {
        if (mainPoints_.empty() || order_.mainTower < 0) return true;
        const Point& p = mainPoints_.front();
        if (TowerOn(view_, p.name)) return true;
        if (!BuildAt(p.name, order_.mainTower + 1, true, 4 + order_.mainTower, cost, locked)) return locked;
        mainBuilt_ = true;
        modeWave_ = -2;
        Act("wait 2.6\n");  // the tower rises before its menu has modes
        MaybeChangeMode();
        return true;
    }
    const size_t slot = static_cast<size_t>(step[0]);
    if (slot >= points_.size()) return true;
    if (slotClosed_[slot]) return true;
    if (step[1] == 0) {
        const Point& p = points_[slot];
        if (TowerOn(view_, p.name)) return true;
        int kind = slotKind_[slot];
        if (BuildAt(p.name, kind + 1, false, kind, cost, locked)) return true;
        if (locked && kind != 0) {
            // That kind is not open yet: the point gets the all-rounder instead.
            slotKind_[slot] = 0;
            return BuildAt(p.name, 1, false, 0, cost, locked);
        }
        if (locked) slotClosed_[slot] = true;
        return locked;
    }
    return UpgradeAt(slot, step[1]);
}

void ReferencePlayer::MaybeCallEarly() {
    const Json& battle = At(view_, "battle");
    if (!battle.is_object() || !Val(battle, "readyToStartWave", false)) return;
    if (Val(At(view_, "mission"), "wave", -1) < 0) return;  // the first wave is the player's own start
    if (!order_.earlyCalls) return;
    // Safe: the last wave leaked nothing and at most a straggler or two is left on the field.
    const int health = Val(At(view_, "mission"), "health", 0);
    if (health < healthAtWaveStart_ || Val(At(view_, "mission"), "enemiesActive", 0) > 2) return;
    // The preview beside the button: a boss, or a kind not met yet in this mission, is worth
    // the whole countdown to get ready for.
    if (const Json& next = At(battle, "nextWave"); next.is_array()) {
        for (const Json& k : next) {
            const int id = Val(k, "id", -1);
            if (id == kFirstBossId || id == kFirstBossId + 1) return;
            if (id >= 0 && id < 64 && !(seenKinds_ >> id & 1)) return;
        }
    }
    const int bonus = Val(battle, "earlyGoldBonus", 0);
    const int before = Gold(view_);
    CloseMenu();
    Act("tap-name buttonStartWave\nticks 1\n");
    if (Gold(view_) > before || bonus == 0) ++result_.earlyCalls;
    healthAtWaveStart_ = Val(At(view_, "mission"), "health", 0);
}

int ReferencePlayer::WantedMode(int mainTower) const {
    if (order_.mainTowerMode >= 0) return order_.mainTowerMode;
    // What the player sees coming: the field and the preview beside the start button.
    bool boss = false;
    int coming = 0;
    for (const Json& e : At(view_, "enemies"))
        if (const int id = Val(e, "id", -1); id == kFirstBossId || id == kFirstBossId + 1) boss = true;
    if (const Json& next = At(At(view_, "battle"), "nextWave"); next.is_array()) {
        for (const Json& k : next) {
            const int id = Val(k, "id", -1);
            if (id == kFirstBossId || id == kFirstBossId + 1) boss = true;
            coming += Val(k, "count", 0);
        }
    }
    switch (mainTower) {
        case 1:  // alchemy: the venom hurts and slows; frost holds a boss still for the others
            return boss ? 1 : 0;
        case 3:  // autobot: sentinels hunt a boss down, octobots gather a crowd, mines the rest
            return boss ? 3 : coming >= 12 ? 1 : 0;
        default:
            return -1;  // phoenix and thunder: the skill goes off by itself
    }
}

void ReferencePlayer::MaybeChangeMode() {
    if (!mainBuilt_ || mainPoints_.empty()) return;
    const int wave = Val(At(view_, "mission"), "wave", -1);
    if (wave == modeWave_) return;
    const Point& p = mainPoints_.front();
    const Json* t = TowerOn(view_, p.name);
    if (!t || !Val(*t, "live", false)) return;  // still rising
    modeWave_ = wave;
    const int want = WantedMode(order_.mainTower);
    if (want < 0) return;
    if (Val(*t, "mode", -1) != want) {
        CloseMenu();
        if (!Show(p.name)) return;
        Act("tap-name " + p.name + "\nwait 0.25\n");
        const std::string mode = "mainTowerFunction" + std::to_string(want);
        if (Button(view_, mode)) Act("tap-name " + mode + "\nticks 1\ntap-name " + mode + "\nticks 2\n");
        CloseMenu();
    }
    if (want == 3 && !flagPlanted_) flagPlanted_ = result_.flagPlanted = PlantFlag(p);
}

bool ReferencePlayer::PlantFlag(const Point& tower) {
    // The sentinels wait on the road where the tower's reach ends towards the keep: the last
    // stretch of any line within reach, so what slips past the others meets them.
    const Data::GameData& g = Data::GameData::Instance();
    const double reach = 2.6;
    float bx = 0, by = 0;
    double bestLeft = 1e9;
    for (int i = 0; i < g.NumberOfLine; ++i) {
        auto line = g.GetLinePoint(i);
        if (!line || line->size() < 2) continue;
        double left = 0;  // road still to walk from this node to the gate
        for (size_t k = line->size() - 1; k-- > 0;) {
            const engine::Vec3 a = (*line)[k], b = (*line)[k + 1];
            left += std::hypot(b.x - a.x, b.y - a.y);
            if (std::hypot(a.x - tower.x, a.y - tower.y) <= reach && left < bestLeft) {
                bestLeft = left;
                bx = a.x;
                by = a.y;
            }
        }
    }
    if (bestLeft > 1e8) return false;
    CloseMenu();
    if (!Show(tower.name)) return false;
    Act("tap-name " + tower.name + "\nwait 0.25\n");
    if (!Button(view_, "mainTowerFunction4")) {
        CloseMenu();
        return false;
    }
    Act("tap-name mainTowerFunction4\nticks 2\n");
    if (!ShowPoint(bx, by, kEdgeMargin)) return false;
    Act("tap-world " + fmt::format("{:.2f} {:.2f}", bx, by) + "\nticks 2\n");
    // Planted where it was meant to go, as the tower's flag in the dump shows.
    const Json* t = TowerOn(view_, tower.name);
    if (!t) return false;
    const Json& flag = At(*t, "flag");
    return Val(flag, "shown", false) && std::hypot(Val(flag, "x", 1e9) - bx, Val(flag, "y", 1e9) - by) < 0.1;
}

bool ReferencePlayer::PopupOpen(const std::string& name) const {
    const Json& popups = At(view_, "popups");
    if (!popups.is_array()) return false;
    for (const Json& p : popups)
        if (p.is_string() && p.get<std::string>() == name) return true;
    return false;
}

void ReferencePlayer::MaybeUseItem() {
    // A threat: several enemies closing on a gate, or one with a lot of health left there.
    const Json& enemies = At(view_, "enemies");
    if (!enemies.is_array() || gates_.empty()) return;
    // The enemies near a gate; the item goes where they stand thickest, not at their average,
    // which may lie off the road between two approaches.
    std::array<std::array<double, 2>, 64> pack{};
    size_t near = 0;
    double health = 0;
    for (const Json& e : enemies) {
        if (Val(e, "state", "") == "Die" || Val(e, "health", 0.0) <= 0) continue;
        const double x = Val(e, "x", 0.0), y = Val(e, "y", 0.0);
        double closest = 1e9;
        for (const auto& g : gates_)
            closest = std::min(closest, std::hypot(x - g[0], y - g[1]));
        if (closest > kThreatDistance) continue;
        if (near < pack.size()) pack[near++] = {x, y};
        health += Val(e, "health", 0.0);
    }
    size_t densest = 0;
    int mostNeighbours = -1;
    for (size_t a = 0; a < near; ++a) {
        int n = 0;
        for (size_t b = 0; b < near; ++b)
            n += std::hypot(pack[a][0] - pack[b][0], pack[a][1] - pack[b][1]) <= kPackReach;
        if (n > mostNeighbours) {
            mostNeighbours = n;
            densest = a;
        }
    }
    if (near == 0 || (near < 3 && health < kThreatHealth)) return;
    const int wave = Val(At(view_, "mission"), "wave", -1);
    const Json stocks = At(At(view_, "player"), "items");  // a copy: every action looks again
    // The freeze first (it holds everything near the gate), the meteors when the freeze is spent
    // or already used this wave.
    for (int item : {1, 0}) {
        const size_t i = static_cast<size_t>(item);
        if (!order_.itemKinds[i] || itemUnusable_[i] || itemWave_[i] == wave) continue;
        if (Count(stocks, i) <= 0) continue;
        const float x = static_cast<float>(pack[densest][0]), y = static_cast<float>(pack[densest][1]);
        CloseMenu();
        if (!ShowPoint(x, y, kEdgeMargin)) return;
        const engine::Camera* cam = engine::Camera::main();
        if (!cam) return;
        const engine::Vec2 p = cam->WorldToScreenPoint({x, y, 0});
        const int before = Count(stocks, i);
        // The item bar's bag opens the slots; a slot chosen, a touch on the field drops the item.
        bool ok = true;
        if (!PopupOpen("moreItem")) ok = Act("tap-name buttonMoreItem\nwait 0.3\n");
        ok = ok && Act("tap-name moreItem/itemBtn" + std::to_string(item) + "\nticks 1\npress " + Fmt(p.x) +
                       " " + Fmt(p.y) + "\nticks 1\nrelease\nticks 2\n");
        if (PopupOpen("moreItem")) Act("tap-name buttonMoreItem\nwait 0.3\n");
        const Json& after = At(At(view_, "player"), "items");
        if (!ok || Count(after, i) >= before) {
            itemUnusable_[i] = true;  // padlocked here, or no item bar: not tried again
            continue;
        }
        itemWave_[i] = wave;
        ++result_.itemsUsed;
        return;
    }
}

MissionResult ReferencePlayer::Play(double maxSeconds) {
    result_ = {};
    Gameplay::DamageLedger::Clear();
    view_ = hands_.look();
    if (Val(view_, "scene", "") != "Gameplay") return result_;
    Act("wait 1.5\n");  // the curtain opens on the field
    ReadField();
    slotKind_.assign(points_.size(), 0);
    slotClosed_.assign(points_.size(), false);
    for (size_t i = 0; i < points_.size(); ++i)
        slotKind_[i] = order_.kinds.empty() ? 0 : order_.kinds[i % order_.kinds.size()];
    plan_ = order_.idle ? decltype(plan_){} : Plan(order_, static_cast<int>(points_.size()));
    next_ = 0;
    mainPending_ = false;
    mainBuilt_ = false;
    flagPlanted_ = false;
    modeWave_ = -2;
    itemWave_ = {-2, -2};
    seenKinds_ = 0;
    itemUnusable_ = {false, false};
    lastWave_ = -1;
    healthAtWaveStart_ = 0;
    result_.played = true;
    result_.startGold = Gold(view_);
    result_.totalHealth = Val(At(view_, "mission"), "totalHealth", 0);
    result_.waves = Val(At(view_, "mission"), "totalWave", 0);

    // The plan in order, each step waiting for its gold; the main tower, once its turn has come,
    // is saved for while the defence holds.
    auto spend = [&] {
        for (;;) {
            if (mainPending_) {
                if (TryStep({-1, 0})) {
                    mainPending_ = false;
                    continue;
                }
                // Saving for it, unless the keep is losing health this wave: then the towers come first.
                if (Val(At(view_, "mission"), "health", 0) >= healthAtWaveStart_) break;
            }
            if (next_ >= plan_.size()) break;
            if (plan_[next_][0] < 0) {
                mainPending_ = true;
                ++next_;
                continue;
            }
            if (!TryStep(plan_[next_])) break;
            ++next_;
        }
    };
    spend();
    CloseMenu();
    Act("tap-name buttonStartWave\nticks 1\n");
    const long long startTick = Val(view_, "tick", 0LL);
    const long long lastTick = startTick + static_cast<long long>(maxSeconds * 60);
    while (!Val(At(view_, "mission"), "gameOver", false) && Val(view_, "tick", 0LL) < lastTick) {
        Act("wait " + std::to_string(kThinkEvery) + "\n");
        spend();
        if (const Json& enemies = At(view_, "enemies"); enemies.is_array())
            for (const Json& e : enemies)
                if (const int id = Val(e, "id", -1); id >= 0 && id < 64) seenKinds_ |= uint64_t{1} << id;
        const int wave = Val(At(view_, "mission"), "wave", -1);
        if (wave != lastWave_) {
            lastWave_ = wave;
            result_.healthAtWave.push_back(Val(At(view_, "mission"), "health", 0));
            healthAtWaveStart_ = Val(At(view_, "mission"), "health", 0);
        }
        if (mainBuilt_ && !mainPoints_.empty())
            if (const Json* t = TowerOn(view_, mainPoints_.front().name))
                if (const int mode = Val(*t, "mode", -1); mode >= 0 && mode < 8)
                    result_.mainModesSeen |= 1 << mode;
        MaybeChangeMode();
        MaybeCallEarly();
        if (order_.items) MaybeUseItem();
    }
    CloseMenu();
    const Json& m = At(view_, "mission");
    const Json& b = At(view_, "battle");
    result_.seconds = static_cast<double>(Val(view_, "tick", 0LL) - startTick) / 60.0;
    result_.health = Val(m, "health", 0);
    result_.won = b.is_object() && Val(b, "outcome", Json()) == "victory";
    result_.stars = result_.won ? Val(b, "stars", 0) : 0;
    if (!result_.won) result_.lostAtWave = Val(m, "wave", -1) + 1;
    int spentAll = 0;
    for (int s : result_.spent)
        spentAll += s;
    result_.income = Gold(view_) + spentAll - result_.startGold;
    const auto& totals = Gameplay::DamageLedger::Get();
    using G = Gameplay::DamageLedger::Group;
    for (size_t k = 0; k < 4; ++k) {
        result_.damage[k] = totals[static_cast<size_t>(G::Tower)][k];
        result_.damage[4 + k] = totals[static_cast<size_t>(G::MainTower)][k];
    }
    result_.itemDamage = {totals[static_cast<size_t>(G::Item)][0], totals[static_cast<size_t>(G::Item)][1]};
    result_.unnamedDamage = Gameplay::DamageLedger::Total() - result_.itemDamage[0] - result_.itemDamage[1];
    for (double d : result_.damage)
        result_.unnamedDamage -= d;
    return result_;
}

}  // namespace app
