#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "support/OneRoadMap.h"
#include "support/ScriptedGame.h"
#include "support/TempOverlay.h"

// Each fork of each regular kind, built and upgraded through the tower menu as a player does it,
// then watched in the dump while a wave meets it alone on the field, so that what the dump shows
// is that tower's own doing.
namespace {

using nlohmann::json;

constexpr int kMission = 4;  // as players count; its file is map_3
constexpr int kBogTroll = 6;
constexpr int kSpiderQueen = 22;
constexpr double kStep = 0.25;  // seconds between two looks at the field

// Mission 4 with a purse for every fork, no lock, and one wave: `count` enemies of `kind` on the
// first gate, `gapMs` apart. The tests lay one road past the watched point (OneRoadMap), so
// what they see does not depend on the shipped roads' shapes.
std::string OneWaveMission(int kind, int count, int gapMs) {
    std::ifstream in(std::string(CK_SOURCE_ASSETS_DIR) + "/Parameters/map_3.csv");
    std::string header;
    std::getline(in, header);
    std::string text = header + "\n0,0,0," + std::to_string(kind) + ",0,9000,20,4000,24000,18,10,,\n";
    for (int i = 1; i < count; ++i)
        text += "0," + std::to_string(i) + "," + std::to_string(i * gapMs) + "," + std::to_string(kind) +
                ",0,,,,,,,,\n";
    return text;
}

// Two presses of a menu button on a point, then the build time.
std::string Press(const std::string& point, const std::string& button) {
    return "tap-name " + point + "\nwait 0.5\ntap-name " + button + "\ntap-name " + button + "\nwait 6\n";
}

// Build, two upgrades, the fork, its top.
std::string BuildToTop(const std::string& point, int kindButton, const std::string& fork) {
    const std::string build = "buildTower" + std::to_string(kindButton);
    return Press(point, build) + Press(point, "upgrade") + Press(point, "upgrade") + Press(point, fork) +
           Press(point, "upgrade");
}

// What the field looked like, a look every kStep seconds from the wave's start.
struct Watch {
    std::vector<json> looks;
    std::map<int, double> fullHealth;  // per enemy kind, the most seen: a fresh one
    std::map<int, double> fullSpeed;

    bool Alive(const json& e) const { return e["health"].get<double>() > 0; }
    bool Hurt(const json& e) const { return e["health"].get<double>() < fullHealth.at(e["id"].get<int>()); }
    bool Slower(const json& e) const { return e["speed"].get<double>() < fullSpeed.at(e["id"].get<int>()); }
    static bool Carries(const json& e, int statusId) {
        for (const json& s : e["statuses"])
            if (s["id"] == statusId && s["left"].get<double>() > 0) return true;
        return false;
    }
    int CountHurt(const json& look) const {
        int n = 0;
        for (const json& e : look["enemies"])
            n += Hurt(e) ? 1 : 0;
        return n;
    }
    // Enemies within an explosion's radius.
    static int Inside(const json& look, const json& x) {
        int n = 0;
        for (const json& e : look["enemies"]) {
            const double dx = e["x"].get<double>() - x["x"].get<double>();
            const double dy = e["y"].get<double>() - x["y"].get<double>();
            n += std::hypot(dx, dy) <= x["radius"].get<double>() ? 1 : 0;
        }
        return n;
    }
    double FieldHealth(size_t i) const {
        double sum = 0;
        for (const json& e : looks[i]["enemies"])
            sum += e["health"].get<double>();
        return sum;
    }
    // A short account of the field for a failure's message.
    std::string Story() const {
        std::string s;
        for (size_t i = 0; i < looks.size(); i += 8) {
            s += std::to_string(looks[i]["tick"].get<int>()) + ":";
            for (const json& e : looks[i]["enemies"])
                s += " " + std::to_string(static_cast<int>(e["health"].get<double>())) + "@" +
                     std::to_string(e["speed"].get<double>()).substr(0, 4) +
                     (e["statuses"].empty() ? "" : "*");
            s += " |x" + std::to_string(looks[i]["explosions"].size()) + "\n";
        }
        return s;
    }
};

// Starts the wave and looks at the field for `seconds`.
Watch StartAndWatch(cktest::ScriptedGame& game, double seconds) {
    Watch w;
    if (!game.Do("tap-name buttonStartWave\n")) return w;
    for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
        if (!game.Do("wait " + std::to_string(kStep) + "\n")) break;
        w.looks.push_back(game.Dump());
    }
    for (const json& look : w.looks) {
        for (const json& e : look["enemies"]) {
            const int id = e["id"].get<int>();
            w.fullHealth[id] = std::max(w.fullHealth[id], e["health"].get<double>());
            w.fullSpeed[id] = std::max(w.fullSpeed[id], e["speed"].get<double>());
        }
    }
    return w;
}

// ---- what each fork is seen doing ----------------------------------------------------------

// Frost arrows: an enemy walks slower than its kind with the slow on it.
bool SlowedByArrows(const Watch& w) {
    for (const json& look : w.looks)
        for (const json& e : look["enemies"])
            if (w.Alive(e) && w.Carries(e, 0) && w.Slower(e)) return true;
    return false;
}

// Plain arrows from many figures: several enemies hurt, nobody ever carries a status.
bool HurtWithPlainArrows(const Watch& w) {
    int most = 0;
    for (const json& look : w.looks) {
        most = std::max(most, w.CountHurt(look));
        for (const json& e : look["enemies"])
            if (!e["statuses"].empty()) return false;
    }
    return most >= 3;
}

// The spray: three enemies or more slowed at once.
bool SeveralSprayedAtOnce(const Watch& w) {
    for (const json& look : w.looks) {
        int slowed = 0;
        for (const json& e : look["enemies"])
            slowed += w.Alive(e) && w.Carries(e, 0) && w.Slower(e) ? 1 : 0;
        if (slowed >= 3) return true;
    }
    return false;
}

// The oil jar: a puddle on the road, two enemies or more slowed by the oil in it, nobody hurt.
bool SlowedInOil(const Watch& w) {
    bool seen = false;
    for (const json& look : w.looks) {
        if (w.CountHurt(look) > 0) return false;
        bool puddle = false;
        for (const json& x : look["explosions"])
            puddle = puddle || x["id"] == 3;
        int oiled = 0;
        for (const json& e : look["enemies"])
            oiled += w.Carries(e, 4) && w.Slower(e) ? 1 : 0;
        seen = seen || (puddle && oiled >= 2);
    }
    return seen;
}

// The chain: three enemies or more newly hurt within two looks (half a second holds one strike's
// jumps wherever it falls between looks; the coil reloads in over a second, so never two strikes).
bool ChainReachesSeveral(const Watch& w) {
    for (size_t i = 2; i < w.looks.size(); ++i)
        if (w.CountHurt(w.looks[i]) - w.CountHurt(w.looks[i - 2]) >= 3) return true;
    return false;
}

// The beam: the field loses the same amount at every look for a second and a half (damage per
// second of game time), where strikes and volleys lose in bursts.
bool BurnsSteadily(const Watch& w) {
    int run = 0;
    double amount = 0;
    for (size_t i = 1; i < w.looks.size(); ++i) {
        const double lost = w.FieldHealth(i - 1) - w.FieldHealth(i);
        if (lost > 0 && run > 0 && std::abs(lost - amount) <= 2) {
            ++run;
        } else {
            run = lost > 0 ? 1 : 0;
            amount = lost;
        }
        if (run >= 6) return true;
    }
    return false;
}

// Rockets: a blast over two enemies or more, and as many newly hurt in that look.
bool SplashOnACluster(const Watch& w) {
    for (size_t i = 1; i < w.looks.size(); ++i) {
        for (const json& x : w.looks[i]["explosions"]) {
            if (x["id"] == 1 && Watch::Inside(w.looks[i], x) >= 2 &&
                w.CountHurt(w.looks[i]) - w.CountHurt(w.looks[i - 1]) >= 2)
                return true;
        }
    }
    return false;
}

// The pulling bot: the bot out, two enemies or more held still by its arms (no status on them),
// then its blast over two enemies or more.
bool PulledAndBlown(const Watch& w) {
    bool bot = false, held = false, blast = false;
    for (const json& look : w.looks) {
        for (const json& b : look["bots"])
            bot = bot || b["kind"] == "pullBot";
        int still = 0;
        for (const json& e : look["enemies"])
            still += w.Alive(e) && e["speed"].get<double>() == 0 && e["statuses"].empty() ? 1 : 0;
        held = held || still >= 2;
        for (const json& x : look["explosions"])
            blast = blast || (x["id"] == 4 && Watch::Inside(look, x) >= 2);
    }
    return bot && held && blast;
}

struct Fork {
    const char* name;
    int kindButton;  // buildTower1 … buildTower4: archer, liquid, lightning, artillery
    const char* fork;
    int id;
    int branch;
    std::function<bool(const Watch&)> seen;
    const char* what;
};

const Fork kForks[] = {
    {"FrostArchers", 1, "upgrade1", 0, 0, SlowedByArrows, "frost arrows slow their targets"},
    {"Volley", 1, "upgrade2", 0, 1, HurtWithPlainArrows, "plain arrows hurt several, slow nobody"},
    {"AcidSpray", 2, "upgrade1", 1, 0, SeveralSprayedAtOnce, "the spray slows several at once"},
    {"Oil", 2, "upgrade2", 1, 1, SlowedInOil, "oil puddles slow the walkers in them, hurting nobody"},
    {"Chain", 3, "upgrade1", 2, 0, ChainReachesSeveral, "one strike reaches several enemies"},
    {"Beam", 3, "upgrade2", 2, 1, BurnsSteadily, "the beam burns a little at every moment"},
    {"Rockets", 4, "upgrade1", 3, 0, SplashOnACluster, "a rocket's blast hurts a cluster"},
    {"PullingBot", 4, "upgrade2", 3, 1, PulledAndBlown, "the bot holds enemies, then blows up among them"},
};

void PrintTo(const Fork& f, std::ostream* os) {
    *os << f.name;
}

class TowerForksScript : public testing::TestWithParam<Fork> {};

TEST_P(TowerForksScript, BuiltThroughTheMenuItDoesItsOwnThingInTheDump) {
    const Fork& f = GetParam();
    cktest::TempOverlay overlay;
    // A tight pack of trolls: tough enough to live through a strike, close enough for splash.
    overlay.Write("Parameters/map_3.csv", OneWaveMission(kBogTroll, 8, 150));
    overlay.Write("Maps/map_3.json", cktest::OneRoadMap(3, "TowerPoint8"));
    cktest::ScriptedGame game(5, kMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n" + BuildToTop("TowerPoint8", f.kindButton, f.fork)));
    const json towers = game.Dump()["towers"];
    ASSERT_EQ(towers.size(), 1u) << towers.dump();
    EXPECT_EQ(towers[0]["id"], f.id);
    EXPECT_EQ(towers[0]["level"], 4);
    EXPECT_EQ(towers[0]["branch"], f.branch);
    const Watch w = StartAndWatch(game, 40);
    EXPECT_TRUE(f.seen(w)) << f.what << "\n" << w.Story();
}

INSTANTIATE_TEST_SUITE_P(EachFork, TowerForksScript, testing::ValuesIn(kForks),
                         [](const testing::TestParamInfo<Fork>& info) {
                             return std::string(info.param.name);
                         });

// The alchemy tower in its frozen mode: a frozen enemy stands where the ice caught it.
TEST(BossAndFreezeScript, AFrozenEnemyStandsStill) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_3.csv", OneWaveMission(kBogTroll, 8, 400));
    overlay.Write("Maps/map_3.json", cktest::OneRoadMap(3, "MainTowerPoint1"));
    cktest::ScriptedGame game(5, kMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n" + Press("MainTowerPoint1", "buildTower2") +
                        Press("MainTowerPoint1", "mainTowerFunction1")));
    const Watch w = StartAndWatch(game, 20);
    bool standing = false;
    for (size_t i = 1; i < w.looks.size() && !standing; ++i) {
        for (const json& before : w.looks[i - 1]["enemies"]) {
            if (!Watch::Carries(before, 1) || before["statuses"][0]["left"].get<double>() < 2 * kStep)
                continue;
            for (const json& after : w.looks[i]["enemies"]) {
                standing = standing || (Watch::Carries(after, 1) && after["speed"].get<double>() == 0 &&
                                        after["x"] == before["x"] && after["y"] == before["y"]);
            }
        }
    }
    EXPECT_TRUE(standing) << w.Story();
}

// The spider queen webs the lone tower near her road: while the web holds, the tower is silent
// (her health stands), and it strikes her again soon after the web is gone.
TEST(BossAndFreezeScript, AWebbedTowerIsSilentUntilTheWebGoes) {
    cktest::TempOverlay overlay;
    overlay.Write("Parameters/map_3.csv", OneWaveMission(kSpiderQueen, 1, 0));
    overlay.Write("Maps/map_3.json", cktest::OneRoadMap(3, "TowerPoint4"));
    cktest::ScriptedGame game(5, kMission);
    ASSERT_TRUE(game.Booted());
    ASSERT_TRUE(game.Do("wait 2\n" + Press("TowerPoint4", "buildTower3")));
    const Watch w = StartAndWatch(game, 45);
    auto webbed = [&](size_t i) {
        return !w.looks[i]["towers"].empty() && w.looks[i]["towers"][0]["webbed"] == true;
    };
    auto queen = [&](size_t i) {
        return w.looks[i]["enemies"].empty() ? -1.0 : w.looks[i]["enemies"][0]["health"].get<double>();
    };
    int webs = 0, struckAfter = 0;
    for (size_t i = 1; i < w.looks.size(); ++i) {
        if (!webbed(i)) continue;
        if (!webbed(i - 1)) ++webs;
        if (webbed(i - 1)) {
            EXPECT_EQ(queen(i), queen(i - 1)) << "a webbed tower struck, look " << i;
        }
        if (i + 1 < w.looks.size() && !webbed(i + 1)) {
            // The web is gone: the tower strikes within two of its reloads.
            for (size_t j = i + 1; j < std::min(w.looks.size(), i + 13); ++j) {
                if (queen(j) < queen(i)) {
                    ++struckAfter;
                    break;
                }
            }
        }
    }
    EXPECT_GE(webs, 2) << "the web comes back after its cooldown\n" << w.Story();
    EXPECT_GE(struckAfter, 1) << w.Story();
}

}  // namespace
