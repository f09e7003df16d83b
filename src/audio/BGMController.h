#pragma once
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// A scene's background music: its own looping source starts half a second after the scene does
// and fades out over one real second once the music is told to stop (also while the game is
// paused).
class BGMController : public engine::ComponentT<BGMController> {
public:
    CK_CLASS_NAME(BGMController);

    static constexpr float kStartDelay = 0.5f;   // game seconds
    static constexpr float kFadeSeconds = 1.0f;  // real seconds

    bool isStop = false;
    float volume = 1.0f;
    float delayTime = kFadeSeconds;  // what is left of the fade

    void Play();
    void Stop();
    // A replay or a next mission in the same scene: music that has faded starts again as it did
    // when the scene began; music still playing goes on.
    void PlayAgain();

    // The music of the loaded scene, or null.
    static BGMController* Current();
    engine::AudioSource* Source() const { return source_.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(engine::RefRemapper& remap) override;

    CK_METHODS(BGMController, engine::Component, CK_METHOD(BGMController, Play))

private:
    engine::Ref<engine::AudioSource> source_;
};
