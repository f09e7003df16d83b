#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

// The game's folders are layers: a file may include its own layer and the layers below it, never
// one above. Where a lower layer needs a higher one, it names an interface of its own that the
// higher layer implements, or raises an event the higher one hears.
namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* folder;  // under src/
    int rank;            // higher ranks may include lower ones; equal ranks are strangers
    // Only these layers (besides itself) may include it; empty when every higher layer may.
    std::vector<std::string> onlyFor;
};

// Top to bottom: app, content, screens, towers, effects, battle, progress/audio/ads,
// data/widgets, foundation, engine. engine/sdl is the platform: only app uses it.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"app", 10, {}},
        {"content", 9, {}},
        {"screens", 8, {}},
        {"towers", 7, {}},
        {"effects", 6, {}},
        {"battle", 5, {}},
        {"progress", 4, {}},
        {"audio", 4, {}},
        {"ads", 4, {}},
        {"data", 3, {}},
        {"widgets", 3, {}},
        {"foundation", 2, {}},
        {"engine/sdl", 1, {"app"}},
        {"engine", 0, {}},
    };
    return layers;
}

// The layer of a path under src/ ("battle/EnemyController.h"): the longest folder that matches.
const Layer* LayerOf(const std::string& path) {
    for (const Layer& l : Layers()) {  // engine/sdl is listed before engine
        const std::string prefix = std::string(l.folder) + "/";
        if (path.rfind(prefix, 0) == 0) return &l;
    }
    return nullptr;
}

struct Include {
    std::string file;  // relative to src/
    int line;
    std::string target;
};

// Every quoted and SDL include of every source under src/.
std::vector<Include> ReadIncludes(const fs::path& src) {
    static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex sdl(R"(^\s*#\s*include\s*<(SDL[^>]*)>)");
    std::vector<Include> all;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int n = 0;
        while (std::getline(in, text)) {
            ++n;
            std::smatch m;
            if (std::regex_search(text, m, quoted) || std::regex_search(text, m, sdl))
                all.push_back({fs::relative(entry.path(), src).generic_string(), n, m[1].str()});
        }
    }
    std::sort(all.begin(), all.end(), [](const Include& a, const Include& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return all;
}

// Why this include breaks the layers, or nothing when it keeps them.
std::optional<std::string> Problem(const Include& inc) {
    const Layer* from = LayerOf(inc.file);
    if (!from) return "the file is in no layer";
    if (inc.target.rfind("SDL", 0) == 0) {
        const std::string f = from->folder;
        if (f == "engine/sdl" || f == "app") return std::nullopt;
        return "only engine/sdl and app include SDL";
    }
    const Layer* to = LayerOf(inc.target);
    if (!to) return "the header is in no layer";
    if (to == from) return std::nullopt;
    if (!to->onlyFor.empty() &&
        std::find(to->onlyFor.begin(), to->onlyFor.end(), from->folder) == to->onlyFor.end())
        return std::string(to->folder) + " is only for " + to->onlyFor.front();
    if (to->rank >= from->rank)
        return std::string(to->folder) + (to->rank == from->rank ? " is beside " : " is above ") +
               from->folder;
    return std::nullopt;
}

fs::path SourceRoot() {
    return fs::path(CK_TEST_DATA_DIR).parent_path().parent_path() / "src";
}

TEST(LayerIncludes, NoFileIncludesALayerAboveItsOwn) {
    const std::vector<Include> includes = ReadIncludes(SourceRoot());
    ASSERT_GT(includes.size(), 100u) << "no sources found under " << SourceRoot();
    int upward = 0;
    for (const Include& inc : includes) {
        if (auto why = Problem(inc)) {
            ++upward;
            ADD_FAILURE() << "src/" << inc.file << ":" << inc.line << ": includes " << inc.target << " ("
                          << *why << ")";
        }
    }
    EXPECT_EQ(upward, 0);
}

// The rule itself, on made-up includes.
TEST(LayerIncludes, TheRuleTellsDownFromUpAndBeside) {
    struct Case {
        const char* file;
        const char* target;
        bool keeps;
    };
    const Case cases[] = {
        {"towers/ArcherTower.cpp", "effects/Arrow.h", true},
        {"towers/ArcherTower.cpp", "towers/BaseTower.h", true},
        {"screens/gameplay/UIManager.cpp", "widgets/BasePopup.h", true},
        {"app/main.cpp", "engine/sdl/SdlAudio.h", true},
        {"engine/sdl/SdlAudio.cpp", "engine/Audio.h", true},
        {"app/SdlPlatform.cpp", "SDL.h", true},
        {"data/TowerData.h", "towers/BaseTower.h", false},
        {"battle/EnemyController.cpp", "screens/gameplay/UIManager.h", false},
        {"widgets/BasePopup.cpp", "battle/CameraController.h", false},
        {"audio/UISoundManager.h", "progress/UserData.h", false},  // beside, not below
        {"engine/World.cpp", "foundation/Config.h", false},
        {"content/Content.cpp", "engine/sdl/SdlAudio.h", false},
        {"engine/sdl/SdlAudio.cpp", "foundation/Config.h", false},
        {"battle/Director.cpp", "SDL.h", false},
        {"misc/Thing.cpp", "engine/World.h", false},
        {"battle/Director.cpp", "Thing.h", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " -> " + c.target);
        EXPECT_EQ(!Problem({c.file, 1, c.target}).has_value(), c.keeps);
    }
}

}  // namespace
