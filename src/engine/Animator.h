#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/AnimationController.h"
#include "engine/Component.h"

namespace engine {

class SpriteRenderer;
class AnimatorRegistry;

enum class AnimatorUpdateMode {
    Normal,        // game time: stands still while the time scale is 0
    UnscaledTime,  // real time: the curtain, popups and the end board animate while frozen
};

// Plays the states of a controller (assets/Animations/<controller>.json) and shows their frames on
// the SpriteRenderer of its object. Events call named operations on the components of this
// object (GameObject::SendMessage); each fires once when playback passes its time, also when one
// tick jumps over several or across a loop. Animators step in the world's Animation phase, in the
// order they were made. Each activation starts again from the default state, so a reused object
// never keeps an old pose. Without a readable controller it stays idle (the error is logged).
class Animator : public ComponentT<Animator> {
public:
    CK_CLASS_NAME(Animator);

    Animator() = default;
    explicit Animator(std::string controllerName) : controller(std::move(controllerName)) {}
    Animator(const Animator& other);
    ~Animator() override;

    std::string controller;  // name under assets/Animations, without ".json"
    float speed = 1;         // playback rate; 0 holds the current frame
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Starts a state from a point of its length (0: the start), also when it is already playing;
    // its first frame shows at once, its events fire from the next step on. Unknown names are
    // logged. On an inactive object the next activation's reset to the default state wins.
    void Play(std::string_view state, float normalizedTime = 0);
    // Plays the state the trigger leads to from the current one, from its start (also when that
    // state is already playing). A trigger that leads nowhere from here is ignored; one the
    // controller never names is logged. Triggers act at once; nothing stays pending.
    void SetTrigger(std::string_view trigger);
    // Switches to another controller and starts its default state.
    void SetController(std::string_view name);

    bool HasController() const { return data_ != nullptr; }
    const AnimationController* Controller() const { return data_.get(); }
    // The playing state's name; empty when idle.
    std::string_view CurrentState() const;
    bool IsInState(std::string_view state) const { return state_ >= 0 && CurrentState() == state; }
    float StateTime() const { return static_cast<float>(time_); }
    // Progress through the playing state in [0, 1] (of the current loop for looping states).
    float NormalizedTime() const;
    // A state that does not loop and has no next state has reached its end.
    bool IsFinished() const { return finished_; }
    int CurrentFrame() const { return frame_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorRegistry;
    void Step(float delta);
    bool Resolve();  // loads the controller named by `controller` when it changed
    void Enter(int state, double time);
    void ShowFrame();
    bool StillHere() const;

    std::shared_ptr<const AnimationController> data_;
    std::string loaded_;  // the controller name data_ was loaded for
    bool loadTried_ = false;
    SpriteRenderer* renderer_ = nullptr;
    int state_ = -1;
    double time_ = 0;
    bool fresh_ = true;  // events at the current time have not fired yet
    bool finished_ = false;
    int frame_ = -1;
    uint32_t plays_ = 0;  // counts Play and trigger switches, to notice them from inside events
    AnimatorRegistry* registry_ = nullptr;
    size_t registryIndex_ = 0;
};

}  // namespace engine
