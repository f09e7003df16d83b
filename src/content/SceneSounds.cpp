#include "content/SceneSounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/AudioController.h"
#include "audio/BGMController.h"
#include "audio/BattleSounds.h"
#include "audio/BulletSound.h"
#include "audio/EnemySoundManager.h"
#include "audio/TowerPointSounds.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/SoundBank.h"
#include "engine/World.h"

namespace content {
namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

AudioSource* Source(GameObject* parent, std::string_view clip, int index = 0) {
    GameObject* o =
        engine::World::Get().CreateObject(std::string(clip) + "_" + std::to_string(index), parent);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = std::string(clip);
    s->group = engine::MixerGroup::SoundEffects;
    return s;
}

// Voices of one sound: as many as may overlap before more requests are dropped.
std::vector<Ref<AudioSource>> Voices(GameObject* parent, std::string_view clip, int count) {
    std::vector<Ref<AudioSource>> voices;
    voices.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        voices.emplace_back(Source(parent, clip, i));
    return voices;
}

}  // namespace

AudioController* MakeAudioController() {
    GameObject* o = engine::World::Get().CreateObject("AudioController");
    engine::World::Get().DontDestroyOnLoad(o);
    return o->AddComponent<AudioController>();
}

BGMController* MakeSceneMusic(std::string_view clip) {
    GameObject* o = engine::World::Get().CreateObject("BGM");
    auto* source = o->AddComponent<AudioSource>();
    source->clip = std::string(clip);
    source->group = engine::MixerGroup::Music;
    source->loop = true;
    return o->AddComponent<BGMController>();
}

std::string_view BattleMusic(int mapId) {
    return mapId % 2 == 0 ? "bgm_battle_1" : "bgm_battle_2";
}

void MakeBattleSoundPlayers() {
    engine::World& w = engine::World::Get();
    // Deaths come in bursts when a blast sweeps a crowd; the boss dies alone.
    GameObject* enemies = w.CreateObject("EnemySoundManager");
    auto* deaths = enemies->AddComponent<EnemySoundManager>();
    deaths->smallDead = Voices(enemies, "enemy_death_small", 3);
    deaths->normalDead = Voices(enemies, "enemy_death_normal", 3);
    deaths->largeDead = Voices(enemies, "enemy_death_large", 2);
    deaths->bossDead = Voices(enemies, "enemy_death_boss", 1);

    GameObject* points = w.CreateObject("TowerPointSounds");
    auto* builds = points->AddComponent<TowerPointSounds>();
    builds->startBuild = Source(points, "build_start");
    builds->finishBuild = Source(points, "build_finish");

    GameObject* bullets = w.CreateObject("BulletSound");
    auto* shots = bullets->AddComponent<BulletSound>();
    shots->arrow = Voices(bullets, "shot_arrow", 4);
    shots->bomb = Voices(bullets, "shot_bomb", 3);
    shots->stun = Voices(bullets, "shot_stun", 3);
    shots->mage = Voices(bullets, "shot_mage", 3);

    // Kills pay in bursts; the other moments come one at a time.
    GameObject* moments = w.CreateObject("BattleSounds");
    auto* battle = moments->AddComponent<BattleSounds>();
    battle->arrive = Voices(moments, "enemy_arrive", 2);
    battle->waveStart = Voices(moments, "wave_start", 1);
    battle->gold = Voices(moments, "gold_pickup", 3);
    battle->gems = Voices(moments, "gem_drop", 2);
    battle->sell = Voices(moments, "tower_sell", 1);
    battle->upgrade = Voices(moments, "tower_upgrade", 1);

    // Every effect is made now, with the scene, so no battle frame synthesises one on first use
    // (the bank keeps them for the run: only the first battle pays, a few dozen milliseconds).
    engine::SoundBank& bank = engine::Audio::Bank();
    for (const std::string& name : bank.Names()) {
        if (name.rfind("bgm_", 0) != 0) bank.Get(name);
    }
}

}  // namespace content
