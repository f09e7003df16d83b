/*
 * Keeps builders by path and builds a template on first request. TryGet returns the built object
 * while its reference still resolves; otherwise it finds a builder, runs it and records the
 * result. The registry is shared by the whole program: ForgetBuilt drops only the built
 * references, while Clear drops the builders as well.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, Templates::Builder, std::less<>> exact;
    std::vector<std::pair<std::string, Templates::Builder>> prefixes;
    std::map<std::string, ObjectRef, std::less<>> built;
};

Registry& Reg() {
    static Registry r;
    return r;
}

const Templates::Builder* FindBuilder(std::string_view path) {
    Registry& r = Reg();
    if (auto it = r.exact.find(path); it != r.exact.end()) return &it->second;
    // Prefixes are tried in registration order, not by length: "a/" registered before "a/b/" also
    // takes "a/b/c".
    for (const auto& [prefix, builder] : r.prefixes) {
        if (path.starts_with(prefix)) return &builder;
    }
    return nullptr;
}

}  // namespace

void Templates::Register(std::string path, Builder builder) {
    // Registering a path again replaces its builder, but an object already built for it is still
    // returned until it is gone or ForgetBuilt runs.
    Reg().exact[std::move(path)] = std::move(builder);
}

void Templates::RegisterPrefix(std::string prefix, Builder builder) {
    Reg().prefixes.emplace_back(std::move(prefix), std::move(builder));
}

bool Templates::Has(std::string_view path) {
    return FindBuilder(path) != nullptr;
}

GameObject* Templates::TryGet(std::string_view path) {
    Registry& r = Reg();
    if (auto it = r.built.find(path); it != r.built.end()) {
        if (GameObject* o = it->second.Get()) return o;
    }
    const Builder* b = FindBuilder(path);
    if (!b) return nullptr;
    GameObject* root = (*b)(path);
    // A failed build is not recorded, so the next request runs the builder again.
    if (!root) return nullptr;
    r.built[std::string(path)] = root->Ref();
    return root;
}

GameObject* Templates::Get(std::string_view path) {
    GameObject* o = TryGet(path);
    if (!o) Log::Errorf("no template at \"{}\"", path);
    return o;
}

std::vector<std::string> Templates::RegisteredPaths() {
    std::vector<std::string> out;
    // Lists exact paths only, in sorted order; a prefix names no single path.
    for (const auto& [path, b] : Reg().exact)
        out.push_back(path);
    return out;
}

void Templates::ForgetBuilt() {
    Reg().built.clear();
}

void Templates::Clear() {
    Reg().exact.clear();
    Reg().prefixes.clear();
    Reg().built.clear();
}

GameObject* InstantiatePath(std::string_view path, GameObject* parent) {
    GameObject* t = Templates::Get(path);
    return t ? World::Get().Instantiate(t, parent) : nullptr;
}

}  // namespace engine
