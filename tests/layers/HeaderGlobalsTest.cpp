#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// No header declares an inline variable whose value can change (`static inline int count = 0;`,
// `inline Foo current;`): such a value is state nobody owns, which every test would have to put
// back by hand. State belongs to an object (the world, a component, the run state); a header may
// declare constants. The few kept are listed below with the reason.
namespace {

namespace fs = std::filesystem;

struct Kept {
    const char* file;  // under src/
    const char* name;
    const char* why;
};

const std::vector<Kept>& KeptGlobals() {
    static const std::vector<Kept> kept = {
        {"foundation/Singleton.h", "instance_",
         "the one slot of each run-long shared object (player record, switches, tables), which by "
         "design outlives scenes and worlds; ResetInstance is its explicit start-over"},
    };
    return kept;
}

struct Found {
    std::string file;  // relative to src/
    int line;
    std::string name;
};

// The text with comments blanked (line breaks kept, so offsets still give line numbers).
std::string WithoutComments(const std::string& text) {
    std::string out = text;
    for (size_t i = 0; i + 1 < out.size(); ++i) {
        if (out[i] == '/' && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n')
                out[i++] = ' ';
        } else if (out[i] == '/' && out[i + 1] == '*') {
            for (; i + 1 < out.size() && !(out[i] == '*' && out[i + 1] == '/'); ++i)
                if (out[i] != '\n') out[i] = ' ';
            if (i + 1 < out.size()) out[i] = out[i + 1] = ' ';
        }
    }
    return out;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// The name of the changeable variable declared by the declaration that follows an `inline`
// keyword, or nothing when it declares a function, a constant or a namespace.
std::optional<std::string> MutableVariable(std::string_view rest) {
    auto word = [&rest]() {
        size_t b = 0;
        while (b < rest.size() && std::isspace(static_cast<unsigned char>(rest[b])))
            ++b;
        size_t e = b;
        while (e < rest.size() && IsWordChar(rest[e]))
            ++e;
        return std::pair{b, e};
    };
    for (;;) {
        auto [b, e] = word();
        const std::string_view w = rest.substr(b, e - b);
        if (w == "const" || w == "constexpr" || w == "namespace") return std::nullopt;
        if (w != "static" && w != "thread_local") break;
        rest.remove_prefix(e);
    }
    // Up to the first `=`, `{` or `;` outside template arguments: a `(` before it is a function's.
    int angle = 0, paren = 0;
    size_t lastWordEnd = 0, lastWordBegin = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '<') ++angle;
        if (c == '>' && angle > 0) --angle;
        if (c == '(') {
            if (angle == 0) return std::nullopt;
            ++paren;
        }
        if (c == ')' && paren > 0) --paren;
        if (angle > 0 || paren > 0) continue;
        if (c == '=' || c == '{' || c == ';' || c == '[') {
            if (lastWordEnd == 0) return std::nullopt;
            return std::string(rest.substr(lastWordBegin, lastWordEnd - lastWordBegin));
        }
        if (IsWordChar(c) && (i == 0 || !IsWordChar(rest[i - 1]))) {
            lastWordBegin = i;
            lastWordEnd = i;
            while (lastWordEnd < rest.size() && IsWordChar(rest[lastWordEnd]))
                ++lastWordEnd;
            i = lastWordEnd - 1;
        }
    }
    return std::nullopt;
}

// Every changeable inline variable declared in `text`.
std::vector<Found> FindIn(const std::string& file, const std::string& text) {
    const std::string code = WithoutComments(text);
    std::vector<Found> found;
    for (size_t at = code.find("inline"); at != std::string::npos; at = code.find("inline", at + 1)) {
        const size_t end = at + 6;
        if ((at > 0 && IsWordChar(code[at - 1])) || (end < code.size() && IsWordChar(code[end]))) continue;
        if (auto name = MutableVariable(std::string_view(code).substr(end))) {
            const int line = 1 + static_cast<int>(std::count(
                                     code.begin(), code.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
            found.push_back({file, line, *name});
        }
    }
    return found;
}

std::vector<Found> FindUnder(const fs::path& src) {
    std::vector<Found> all;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        for (Found& f : FindIn(fs::relative(entry.path(), src).generic_string(), text.str()))
            all.push_back(std::move(f));
    }
    std::sort(all.begin(), all.end(), [](const Found& a, const Found& b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    return all;
}

bool IsKept(const Found& f) {
    const auto& kept = KeptGlobals();
    return std::any_of(kept.begin(), kept.end(),
                       [&f](const Kept& k) { return f.file == k.file && f.name == k.name; });
}

fs::path SourceRoot() {
    return fs::path(CK_TEST_DATA_DIR).parent_path().parent_path() / "src";
}

TEST(HeaderGlobals, NoHeaderDeclaresAChangeableInlineVariable) {
    ASSERT_TRUE(fs::exists(SourceRoot() / "engine")) << "no sources found under " << SourceRoot();
    const std::vector<Found> found = FindUnder(SourceRoot());
    for (const Found& f : found) {
        if (!IsKept(f))
            ADD_FAILURE() << "src/" << f.file << ":" << f.line << ": " << f.name
                          << " is a changeable inline variable (make it const, or give it to an object)";
    }
    // An entry kept for a variable that is gone is dropped from the list.
    for (const Kept& k : KeptGlobals()) {
        EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                [&k](const Found& f) { return f.file == k.file && f.name == k.name; }))
            << k.file << " no longer declares " << k.name;
    }
}

// The rule itself, on made-up declarations.
TEST(HeaderGlobals, TheRuleTellsVariablesFromConstantsAndFunctions) {
    struct Case {
        const char* text;
        const char* variable;  // null when nothing is flagged
    };
    const Case cases[] = {
        {"struct T { static inline int count = 0; };", "count"},
        {"struct T { inline static float scale{1}; };", "scale"},
        {"struct T {\n  static inline\n  std::function<void()> onDone;\n};", "onDone"},
        {"struct T { static inline std::vector<int> ids[4]; };", "ids"},
        {"inline Foo current;", "current"},
        {"template <class T> struct S { static inline T* instance_ = nullptr; };", "instance_"},
        {"struct T { static inline constexpr int kMax = 3; };", nullptr},
        {"struct T { static inline const char* const kName = \"a\"; };", nullptr},
        {"inline constexpr float kTick = 1.0f / 60;", nullptr},
        {"struct T { static constexpr char tag = 0; };", nullptr},
        {"inline float Clamp01(float v) { return v; }", nullptr},
        {"struct T { static inline std::vector<int>& Get() { static std::vector<int> v; return v; } };",
         nullptr},
        {"[[noreturn]] inline void Fail(const std::string& what);", nullptr},
        {"inline namespace v1 { int f(); }", nullptr},
        {"// static inline int commented = 0;\nint plain();", nullptr},
        {"/* static inline int\n commented = 0; */", nullptr},
        {"struct T { static int& speed; };", nullptr},
        {"bool Inline_thing = true; int inlined = 0;", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<Found> found = FindIn("x.h", c.text);
        if (c.variable) {
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0].name, c.variable);
        } else {
            EXPECT_TRUE(found.empty());
        }
    }
}

}  // namespace
