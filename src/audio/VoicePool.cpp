/*
 * Finds an idle source in a list and starts it, skipping empty references and busy sources.
 */
#include "audio/VoicePool.h"

namespace {
bool TryPlay(const engine::Ref<engine::AudioSource>& ref) {
    engine::AudioSource* s = ref.Get();
    if (!s || s->isPlaying()) return false;
    s->Play();
    return true;
}
}  // namespace

bool VoicePool::PlayFirstFree(Sources sources) {
    for (const auto& s : sources) {
        if (TryPlay(s)) return true;
    }
    return false;
}

bool VoicePool::PlayRandom(Sources sources, std::minstd_rand& random) {
    // Without this, size() - 1 would wrap round for an empty list.
    if (sources.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, sources.size() - 1);
    // Repeated picks can miss a free source: with one free in four, a sound plays about 68% of the
    // time.
    for (size_t attempt = 0; attempt < sources.size(); ++attempt) {
        if (TryPlay(sources[pick(random)])) return true;
    }
    return false;
}
