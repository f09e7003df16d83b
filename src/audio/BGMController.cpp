#include "audio/BGMController.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/RefRemapper.h"
#include "engine/SoundBank.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "foundation/ApplicationEvent.h"

void BGMController::Awake() {
    source_ = go().GetComponent<engine::AudioSource>();
    // A music loop takes a fifth of a second to synthesise: it is made beside the game from the
    // moment the scene loads and is ready when it starts half a second later.
    if (engine::AudioSource* s = source_.Get(); s && engine::Audio::Backend().NeedsSamples())
        engine::Audio::Bank().Prepare(s->clip);
}

void BGMController::Start() {
    if (!source_.Get()) source_ = go().GetComponent<engine::AudioSource>();
    Invoke("Play", kStartDelay);
    ApplicationEvent::BackgroundMusic::Stop.AddListener([this] { Stop(); }, this);
}

void BGMController::Play() {
    if (engine::AudioSource* s = source_.Get()) {
        s->loop = true;
        s->Play();
    }
}

void BGMController::Stop() {
    isStop = true;
}

void BGMController::PlayAgain() {
    if (!isStop) return;
    isStop = false;
    delayTime = kFadeSeconds;
    if (engine::AudioSource* s = source_.Get()) {
        s->Stop();
        s->SetVolume(volume);
    }
    CancelInvoke("Play");
    Invoke("Play", kStartDelay);
}

void BGMController::Update() {
    if (!isStop) return;
    engine::AudioSource* s = source_.Get();
    if (delayTime <= 0) return;
    delayTime -= engine::Time::unscaledDeltaTime;
    if (delayTime >= 0) {
        if (s) s->SetVolume(delayTime);
    } else {
        delayTime = 0;
        // The last step would leave the loop murmuring at a sixtieth of its level for the rest
        // of the scene: finish the fade at silence.
        if (s) s->SetVolume(0);
    }
}

BGMController* BGMController::Current() {
    std::vector<BGMController*> found;
    engine::World::Get().FindObjectsOfType(found);
    return found.empty() ? nullptr : found.front();
}

void BGMController::RemapReferences(engine::RefRemapper& remap) {
    remap(source_);
}
