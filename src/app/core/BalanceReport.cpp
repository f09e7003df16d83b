/*
 * Plays missions with the reference player and writes the results as a Markdown page.
 * WriteBalanceReport runs every build order with every seed through PlayMission and gathers the
 * results per mission, then Summary, Worth and the per-mission tables turn them into text. Rows
 * are sorted into mixed, comparison and archers by the wording of the order's name alone, so
 * renaming an order can move it to another table. Runs sit in seed order in each row, which lets
 * rows be compared index by index.
 */
#include "app/core/BalanceReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/core/BuildOrders.h"
#include "app/core/HeadlessSession.h"
#include "engine/Log.h"

namespace app {
namespace {

constexpr int kMissions = 10;
// The order must match the indexes of MissionResult's spent and damage. Worth also counts on the
// last four, 4 to 7, being the main towers.
const char* const kKindNames[8] = {"archer",  "liquid",  "lightning", "artillery",
                                   "phoenix", "alchemy", "thunder",   "autobot"};

// The first eight follow kKindNames; the last three match the slots Shares fills by hand at 8, 9
// and 10.
const char* const kSourceNames[11] = {"archer",  "liquid",  "lightning", "artillery", "phoenix", "alchemy",
                                      "thunder", "autobot", "meteors",   "freeze",    "unnamed"};

struct Row {
    std::string order;
    std::vector<MissionResult> runs;  // one per seed
};

// Puts one cell text per run side by side in seed order, so two seeds passed through Outcome may
// read "3★ lost w7". No runs give an empty string.
std::string Join(const std::vector<MissionResult>& runs, auto&& cell) {
    std::string s;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i) s += " ";
        s += cell(runs[i]);
    }
    return s;
}

std::string Outcome(const MissionResult& r) {
    if (!r.played) return "—";
    return r.won ? fmt::format("{}★", r.stars) : fmt::format("lost w{}", r.lostAtWave);
}

// Mean gold per kind over the runs, the kinds that got any.
std::string Spent(const std::vector<MissionResult>& runs) {
    std::string s;
    for (size_t k = 0; k < 8; ++k) {
        double sum = 0;
        for (const MissionResult& r : runs)
            sum += r.spent[k];
        // Skipping empty kinds also protects the division: a positive sum means there is at least
        // one run. The mean is over all runs, so 100 gold in one seed and none in another shows as
        // 50.
        if (sum <= 0) continue;
        if (!s.empty()) s += ", ";
        s += fmt::format("{} {:.0f}", kKindNames[k], sum / static_cast<double>(runs.size()));
    }
    return s.empty() ? "—" : s;
}

// Adds the damage of all runs before taking shares, so a run with more damage weighs more. With
// 300 from archers and 100 from meteors the text is "archer 75 %, meteors 25 %". Each share is
// rounded alone, so a line need not add up to 100.
std::string Shares(const std::vector<MissionResult>& runs) {
    std::array<double, 11> d{};
    for (const MissionResult& r : runs) {
        for (size_t k = 0; k < 8; ++k)
            d[k] += r.damage[k];
        d[8] += r.itemDamage[0];
        d[9] += r.itemDamage[1];
        d[10] += r.unnamedDamage;
    }
    double total = 0;
    for (double v : d)
        total += v;
    // No damage at all would otherwise divide by zero.
    if (total <= 0) return "—";
    std::string s;
    for (size_t k = 0; k < d.size(); ++k) {
        if (d[k] <= 0) continue;
        if (!s.empty()) s += ", ";
        s += fmt::format("{} {:.0f} %", kSourceNames[k], 100 * d[k] / total);
    }
    return s;
}

double MeanSeconds(const std::vector<MissionResult>& runs) {
    double s = 0;
    for (const MissionResult& r : runs)
        s += r.seconds;
    return runs.empty() ? 0 : s / static_cast<double>(runs.size());
}

// Cuts fractions of a second instead of rounding: 125.9 becomes 2:05.
std::string Minutes(double seconds) {
    return fmt::format("{}:{:02d}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

}  // namespace

// Plays one run in a session of its own. A session that does not boot returns a default
// MissionResult, so the report goes on with the next run.
MissionResult PlayMission(int mission, const BuildOrder& order, uint64_t seed) {
    HeadlessSession session(seed, mission);
    if (!session.Booted()) return {};
    // These callbacks hold the session by reference. It is declared before the player and so
    // outlives it; keep that order.
    ReferencePlayer::Hands hands{[&](const std::string& s) { return session.Run(s); },
                                 [&] { return session.Look(); }, nullptr};
    // CK_PLAYER_TRACE=1 shows every script the player runs, for finding where a plan stalls.
    if (std::getenv("CK_PLAYER_TRACE"))
        hands.trace = [](const std::string& s) { std::fputs(s.c_str(), stderr); };
    ReferencePlayer player(std::move(hands), order);
    return player.Play();
}

namespace {

// The comparison rows (a main tower bought first, items left out) measure one thing each and
// are not counted among the mixed orders.
bool IsComparison(const std::string& name) {
    auto ends = [&](std::string_view tail) {
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // name shorter than the tail.
        return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    return ends(" first") || ends(", no main tower") || ends(", no items") || ends(", meteors only") ||
           ends(", freeze only");
}
// The ending wins over the beginning: a name like "mixed, no items" starts as a mixed order but
// counts as a comparison.
bool IsMixed(const std::string& name) {
    return (name.rfind("mixed", 0) == 0 || name.rfind("burst", 0) == 0) && !IsComparison(name);
}

// Score of a run for comparisons: any win beats any defeat, then stars, then health; a defeat
// counts by its wave and the health it began with.
int Score(const MissionResult& r) {
    if (r.won) return 10000 + 100 * r.stars + r.health;
    return 100 * r.lostAtWave + (r.healthAtWave.empty() ? 0 : r.healthAtWave.back());
}
bool IsArchers(const std::string& name) {
    return name.rfind("archers", 0) == 0;
}

struct MissionRows {
    int mission = 0;
    std::vector<MissionResult> idle;
    std::vector<Row> rows;
};

// One line of the summary: what the typical mixed order does, the best and worst, archers alone.
void Summary(std::ostream& page, const MissionRows& m) {
    std::vector<int> health;
    int won = 0, runs = 0, best = -1, worst = 1000, threeStars = 0;
    int archersWon = 0, archersRuns = 0;
    double seconds = 0;
    for (const Row& row : m.rows) {
        for (const MissionResult& r : row.runs) {
            // Comparison rows that are not archers fall through both tests and leave the summary
            // untouched.
            if (IsMixed(row.order)) {
                ++runs;
                won += r.won;
                threeStars += r.stars == 3;
                // A defeat is stored as -1, which sorts below any win and which h turns into
                // "lost".
                health.push_back(r.won ? r.health : -1);
                best = std::max(best, r.won ? r.health : -1);
                worst = std::min(worst, r.won ? r.health : -1);
                seconds += r.seconds;
            } else if (IsArchers(row.order)) {
                ++archersRuns;
                archersWon += r.won;
            }
        }
    }
    std::sort(health.begin(), health.end());
    auto h = [](int v) { return v < 0 ? std::string("lost") : std::to_string(v); };
    std::string idle = Join(m.idle, [](const MissionResult& r) {
        return r.won ? std::string("won") : std::to_string(r.lostAtWave);
    });
    // The median is the element at half the size, the upper middle for an even count: of lost, 5,
    // 12 and 18 it picks index 2, which is 12. The time is the mean over mixed runs only, and 0
    // when there are none.
    page << "| " << m.mission << " | " << idle << " / " << (m.idle.empty() ? 0 : m.idle[0].waves) << " | "
         << won << " / " << runs << " | " << (health.empty() ? "—" : h(health[health.size() / 2])) << " | "
         << (best < -1 ? "—" : h(best)) << " | " << (worst > 999 ? "—" : h(worst)) << " | " << threeStars
         << " | " << archersWon << " / " << archersRuns << " | " << Minutes(runs ? seconds / runs : 0)
         << " |\n";
}

// One line of the worth table: for each comparison row, the health it kept against the plain plan
// over the seeds ("lost" for a defeat) and how many seeds it did better.
void Worth(std::ostream& page, const MissionRows& m) {
    // Points into m.rows and also serves below to recognise the plain row by address. Without a
    // plain row the mission gets no line, as there is nothing to compare with.
    const Row* plain = nullptr;
    for (const Row& row : m.rows)
        if (row.order == BuildOrders::MixedWideNoMainTower().name) plain = &row;
    if (!plain) return;
    auto health = [](const MissionResult& r) {
        return r.won ? std::to_string(r.health) : std::string("lost");
    };
    page << "| " << m.mission << " | " << Join(plain->runs, health);
    for (const Row& row : m.rows) {
        if (!IsComparison(row.order) || &row == plain) continue;
        // Run i of both rows was played with the same seed, so each pair differs only in its build
        // order. A tie does not count as better.
        int better = 0;
        for (size_t i = 0; i < row.runs.size() && i < plain->runs.size(); ++i)
            better += Score(row.runs[i]) > Score(plain->runs[i]);
        const bool open = std::any_of(row.runs.begin(), row.runs.end(), [](const MissionResult& r) {
            int spentMain = 0;
            for (size_t k = 4; k < 8; ++k)
                spentMain += r.spent[k];
            return spentMain > 0 || r.itemsUsed > 0;
        });
        // The size test keeps size() - 6 from wrapping; " first" has six characters.
        const bool mainRow =
            row.order.size() > 6 && row.order.compare(row.order.size() - 6, 6, " first") == 0;
        // When no seed spent gold on a main tower or used an item, the row says nothing about the
        // tower it is named after, so it gets a dash. The cell is still written to keep the
        // columns in line.
        if (mainRow && !open) {
            page << " | —";
            continue;
        }
        page << " | " << Join(row.runs, health) << " (" << better << ")";
    }
    page << " |\n";
}

}  // namespace

// Without `mission` all missions are played; a number outside 1 to kMissions plays none and leaves
// a page without results. Returns 0 when the page was written, 1 when the file could not be opened
// or the write failed.
int WriteBalanceReport(const std::string& path, int seeds, std::optional<int> mission, std::ostream& log) {
    const auto started = std::chrono::steady_clock::now();
    engine::Log::SetQuiet(true);
    const std::vector<BuildOrder> orders = BuildOrders::Report();
    std::vector<MissionRows> all;
    for (int m = 1; m <= kMissions; ++m) {
        if (mission && *mission != m) continue;
        MissionRows mr;
        mr.mission = m;
        // Seeds count from 1 and are the same for every order. With `seeds` below 1 the rows stay
        // empty, which the table code allows for.
        for (int s = 1; s <= seeds; ++s)
            mr.idle.push_back(PlayMission(m, BuildOrders::Idle(), static_cast<uint64_t>(s)));
        std::vector<BuildOrder> rowsOrders = orders;
        // The archers orders built here are added to mission 1 only, after the common ones, so the
        // rows before them stay in the same order as in other missions.
        if (m == 1) {
            for (auto [n, top] : {std::pair{2, 0}, {3, 0}, {3, 1}, {4, 0}})
                rowsOrders.push_back(BuildOrders::Archers(n, top));
        }
        for (const BuildOrder& o : rowsOrders) {
            Row row{o.name, {}};
            for (int s = 1; s <= seeds; ++s)
                row.runs.push_back(PlayMission(m, o, static_cast<uint64_t>(s)));
            // Progress for whoever watches a long run, flushed after each order. Health at each
            // wave leads to the final health: 20, 18 and 15 at the waves and 12 at the end print
            // as "[20 18 15 → 12]".
            log << fmt::format("mission {} {}: {}", m, o.name, Join(row.runs, Outcome));
            for (const MissionResult& r : row.runs) {
                log << " [";
                for (int h : r.healthAtWave)
                    log << h << " ";
                log << "→ " << r.health << "]";
            }
            log << "\n";
            log.flush();
            mr.rows.push_back(std::move(row));
        }
        all.push_back(std::move(mr));
    }

    // The page is built in memory, so an existing report stays untouched until every mission has
    // been played.
    std::ostringstream page;
    page
        << "# Balance as the reference player finds it\n\n"
        << "Written by `cloudkeep --balance-report docs/balance.md --seeds " << seeds
        << "`: the reference player (`src/app/core/ReferencePlayer.*`) plays every\n"
        << "mission through the automation commands, seeing only what a player sees, once per build order\n"
        << "(`src/app/core/BuildOrders.*`) and seed " << (seeds > 1 ? fmt::format("(1–{})", seeds) : "(1)")
        << ". `docs/content.md` §7 says what these numbers should look like;\n"
        << "`tests/app/BalanceTest.cpp` holds the game to it with one seed each.\n\n"
        << "## Summary\n\n"
        << "Mixed orders are every order whose name starts with \"mixed\" or \"burst\", except the "
           "comparison\n"
        << "rows below (no main tower, a main tower first, items left out). Health is what was left\n"
        << "at the end (\"lost\" for a defeat); the idle player starts the first wave and builds nothing.\n\n"
        << "| mission | idle player loses in wave | mixed orders won | median health | best | worst | 3★ "
           "runs "
           "| archers alone won | mean time |\n"
        << "|---|---|---|---|---|---|---|---|---|\n";
    for (const MissionRows& m : all)
        Summary(page, m);
    page << "\n";

    std::vector<MissionResult> mixed;
    for (const MissionRows& m : all)
        for (const Row& row : m.rows)
            if (IsMixed(row.order)) mixed.insert(mixed.end(), row.runs.begin(), row.runs.end());
    if (!mixed.empty()) {
        page << "Damage over all missions, mixed orders: " << Shares(mixed)
             << ". \"unnamed\" is damage whose hit\n"
             << "code does not name its source to the damage ledger.\n\n";
    }

    // The header below is taken from all.front(), which needs at least one mission.
    if (!all.empty()) {
        page << "## What each main tower and item is worth\n\n"
             << "The wide mixed plan without a main tower against the same plan with one bought first out "
                "of the\n"
             << "starting gold (so that gold is not spent on regular towers), and against the plan "
                "without one\n"
             << "item or both. Health left per seed; in brackets, the seeds that did better than the plain "
                "plan\n"
             << "(a win beats a defeat, then stars, then health). \"—\": no main point open.\n\n"
             << "| mission | no main tower";
        const std::string plainName = BuildOrders::MixedWideNoMainTower().name;
        // The column title is what follows the last comma and space, so a name ending in ", no
        // items" gives "no items". Worth must skip the same rows in the same order, or its cells
        // end up under the wrong titles.
        for (const Row& row : all.front().rows)
            if (IsComparison(row.order) && row.order != plainName)
                page << " | " << row.order.substr(row.order.rfind(", ") + 2);
        page << " |\n|---|---";
        for (const Row& row : all.front().rows)
            if (IsComparison(row.order) && row.order != plainName) page << "|---";
        page << "|\n";
        for (const MissionRows& m : all)
            Worth(page, m);
        page << "\n";
    }

    page << "## Each mission\n\n"
         << "Results list one entry per seed: the stars of a win, or the wave a defeat came in. Gold is the "
            "mean\n"
         << "spent per kind and main tower; damage shares are over all seeds; time is the mean game time "
            "from\n"
         << "the first wave to the end; early calls and items are totals over the seeds.\n\n";
    for (const MissionRows& m : all) {
        page << "### Mission " << m.mission << "\n\n"
             << "| build order | result | health left | gold spent (mean) | damage share | time | early "
                "calls | items "
                "|\n"
             << "|---|---|---|---|---|---|---|---|\n";
        // Calls and items are summed over the seeds, while gold and time are means. The total
        // after the slash in the health cell comes from the first seed's run.
        for (const Row& row : m.rows) {
            int calls = 0, items = 0;
            for (const MissionResult& r : row.runs) {
                calls += r.earlyCalls;
                items += r.itemsUsed;
            }
            page << "| " << row.order << " | " << Join(row.runs, Outcome) << " | "
                 << Join(row.runs, [](const MissionResult& r) { return std::to_string(r.health); }) << " / "
                 << (row.runs.empty() ? 0 : row.runs[0].totalHealth) << " | " << Spent(row.runs) << " | "
                 << Shares(row.runs) << " | " << Minutes(MeanSeconds(row.runs)) << " | " << calls << " | "
                 << items << " |\n";
        }
        page << "\n";
    }

    // Real time on a steady clock, which changes to the system time cannot disturb; the other
    // times in the page are game time.
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    page << fmt::format("The report took {:.0f} s of real time to play.\n", took);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        log << "cannot write " << path << "\n";
        return 1;
    }
    out << page.str();
    return out.good() ? 0 : 1;
}

}  // namespace app
