#include "app/core/BalanceReport.h"

#include <fmt/format.h>

#include <chrono>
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
const char* const kKindNames[8] = {"archer",  "liquid",  "lightning", "artillery",
                                   "phoenix", "alchemy", "thunder",   "autobot"};

struct Row {
    std::string order;
    std::vector<MissionResult> runs;  // one per seed
};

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
        if (sum <= 0) continue;
        if (!s.empty()) s += ", ";
        s += fmt::format("{} {:.0f}", kKindNames[k], sum / static_cast<double>(runs.size()));
    }
    return s.empty() ? "—" : s;
}

std::string Shares(const std::vector<MissionResult>& runs) {
    std::array<double, 9> d{};
    for (const MissionResult& r : runs) {
        for (size_t k = 0; k < 8; ++k)
            d[k] += r.damage[k];
        d[8] += r.unnamedDamage;
    }
    double total = 0;
    for (double v : d)
        total += v;
    if (total <= 0) return "—";
    std::string s;
    for (size_t k = 0; k < 9; ++k) {
        if (d[k] <= 0) continue;
        if (!s.empty()) s += ", ";
        s += fmt::format("{} {:.0f} %", k < 8 ? kKindNames[k] : "unnamed", 100 * d[k] / total);
    }
    return s;
}

double MeanSeconds(const std::vector<MissionResult>& runs) {
    double s = 0;
    for (const MissionResult& r : runs)
        s += r.seconds;
    return runs.empty() ? 0 : s / static_cast<double>(runs.size());
}

std::string Minutes(double seconds) {
    return fmt::format("{}:{:02d}", static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60);
}

}  // namespace

MissionResult PlayMission(int mission, const BuildOrder& order, uint64_t seed) {
    HeadlessSession session(seed, mission);
    if (!session.Booted()) return {};
    ReferencePlayer player(
        {[&](const std::string& s) { return session.Run(s); }, [&] { return session.Look(); }}, order);
    return player.Play();
}

int WriteBalanceReport(const std::string& path, int seeds, std::optional<int> mission, std::ostream& log) {
    const auto started = std::chrono::steady_clock::now();
    engine::Log::SetQuiet(true);
    std::ostringstream page;
    page << "# Balance as the reference player finds it\n\n"
         << "Written by `cloudkeep --balance-report docs/balance.md` (seeds 1–" << seeds
         << "): the reference player (`src/app/core/ReferencePlayer.*`) plays every mission through the\n"
         << "automation commands, seeing only what a player sees, once per build order and seed. Results\n"
         << "list one entry per seed: stars of a win, or the wave a defeat came in. Health is what was\n"
         << "left at the end. Gold is the mean spent per kind; damage shares are over all seeds; time is\n"
         << "the mean game time from the first wave to the end.\n\n";

    const std::vector<BuildOrder> orders = BuildOrders::Report();
    std::vector<std::vector<Row>> all(kMissions);
    for (int m = 1; m <= kMissions; ++m) {
        if (mission && *mission != m) continue;
        page << "## Mission " << m << "\n\n";
        std::vector<MissionResult> idle;
        for (int s = 1; s <= seeds; ++s)
            idle.push_back(PlayMission(m, BuildOrders::Idle(), static_cast<uint64_t>(s)));
        page << "An idle player (starts the first wave, builds nothing) loses at wave "
             << Join(idle,
                     [](const MissionResult& r) {
                         return r.won ? std::string("never (won)") : std::to_string(r.lostAtWave);
                     })
             << " of " << (idle.empty() ? 0 : idle[0].waves) << ".\n\n";
        page << "| build order | result | health left | gold spent (mean) | damage share | time | early "
                "calls |\n"
             << "|---|---|---|---|---|---|---|\n";
        std::vector<BuildOrder> rowsOrders = orders;
        if (m == 1) {
            for (auto [n, top] : {std::pair{2, 0}, {3, 0}, {3, 1}, {4, 0}})
                rowsOrders.push_back(BuildOrders::Archers(n, top));
        }
        for (const BuildOrder& o : rowsOrders) {
            Row row{o.name, {}};
            for (int s = 1; s <= seeds; ++s)
                row.runs.push_back(PlayMission(m, o, static_cast<uint64_t>(s)));
            log << fmt::format("mission {} {}: {}", m, o.name, Join(row.runs, Outcome));
            for (const MissionResult& r : row.runs) {
                log << " [";
                for (int h : r.healthAtWave)
                    log << h << " ";
                log << "→ " << r.health << "]";
            }
            log << "\n";
            log.flush();
            int calls = 0;
            for (const MissionResult& r : row.runs)
                calls += r.earlyCalls;
            page << "| " << o.name << " | " << Join(row.runs, Outcome) << " | "
                 << Join(row.runs, [](const MissionResult& r) { return std::to_string(r.health); }) << " / "
                 << (row.runs.empty() ? 0 : row.runs[0].totalHealth) << " | " << Spent(row.runs) << " | "
                 << Shares(row.runs) << " | " << Minutes(MeanSeconds(row.runs)) << " | " << calls << " |\n";
            all[static_cast<size_t>(m - 1)].push_back(std::move(row));
        }
        page << "\n";
    }

    // Over the ten missions, the mixed orders' damage by source.
    std::vector<MissionResult> mixed;
    for (const auto& rows : all)
        for (const Row& row : rows)
            if (row.order.rfind("mixed", 0) == 0 || row.order.rfind("burst", 0) == 0)
                mixed.insert(mixed.end(), row.runs.begin(), row.runs.end());
    if (!mixed.empty()) page << "## Damage over all missions (mixed orders)\n\n" << Shares(mixed) << "\n\n";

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
