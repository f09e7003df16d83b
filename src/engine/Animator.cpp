#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

// Loop wraps and state changes taken in one step at most; a state far shorter than a tick would
// otherwise spin.
constexpr int kMaxTurnsPerStep = 64;

}  // namespace

// The active animators of the current world, stepped in creation order. Owned by the world
// through its Animation phase hook, so it ends with the world.
class AnimatorRegistry {
public:
    static AnimatorRegistry& Get() {
        if (!current_) {
            auto registry = std::make_shared<AnimatorRegistry>();
            current_ = registry.get();
            World::Get().AddPhaseHook(TickPhase::Animation, [registry] { registry->Step(); });
        }
        return *current_;
    }

    AnimatorRegistry() { entries_.reserve(256); }
    ~AnimatorRegistry() {
        for (Animator* a : entries_) {
            if (a) a->registry_ = nullptr;
        }
        if (current_ == this) current_ = nullptr;
    }
    AnimatorRegistry(const AnimatorRegistry&) = delete;
    AnimatorRegistry& operator=(const AnimatorRegistry&) = delete;

    void Add(Animator* a) {
        if (a->registry_) return;
        a->registry_ = this;
        a->registryIndex_ = entries_.size();
        entries_.push_back(a);
        dirty_ = true;
    }
    void Remove(Animator* a) {
        if (a->registry_ != this) return;
        entries_[a->registryIndex_] = nullptr;
        a->registry_ = nullptr;
        dirty_ = true;
    }

    void Step() {
        if (dirty_) {
            std::erase(entries_, nullptr);
            // Creation ids are unique, so the order is total; std::sort needs no buffer.
            std::sort(entries_.begin(), entries_.end(),
                      [](const Animator* x, const Animator* y) { return x->CreationId() < y->CreationId(); });
            for (size_t i = 0; i < entries_.size(); ++i)
                entries_[i]->registryIndex_ = i;
            dirty_ = false;
        }
        // Animators enabled by events wait for the next step; disabled ones leave a hole.
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Animator* a = entries_[i];
            if (!a) continue;
            a->Step(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime
                                                                      : Time::deltaTime);
        }
    }

private:
    static inline AnimatorRegistry* current_ = nullptr;
    std::vector<Animator*> entries_;
    bool dirty_ = false;
};

Animator::Animator(const Animator& other)
    : ComponentT<Animator>(other),
      controller(other.controller),
      speed(other.speed),
      updateMode(other.updateMode),
      data_(other.data_),
      loaded_(other.loaded_),
      loadTried_(other.loadTried_) {}

Animator::~Animator() {
    if (registry_) registry_->Remove(this);
}

namespace {
// Room for the longest frame name a controller shows, so no frame change allocates in play.
void RoomForFrames(SpriteRenderer& renderer, const AnimationController& data) {
    size_t longest = 0;
    for (int i = 0; i < data.StateCount(); ++i) {
        for (const std::string& f : data.StateAt(i).frames)
            longest = std::max(longest, f.size());
    }
    renderer.sprite.reserve(longest);
}
}  // namespace

bool Animator::Resolve() {
    if (!loadTried_ || loaded_ != controller) {
        loadTried_ = true;
        loaded_ = controller;
        data_ = controller.empty() ? nullptr : AnimationController::Load(controller);
        if (controller.empty()) Log::Errorf("{}: Animator has no controller", gameObject()->name);
    }
    return data_ != nullptr;
}

void Animator::Awake() {
    renderer_ = go().GetComponent<SpriteRenderer>();
}

void Animator::OnEnable() {
    AnimatorRegistry::Get().Add(this);
    state_ = -1;
    if (Resolve()) {
        if (renderer_) RoomForFrames(*renderer_, *data_);
        Enter(data_->DefaultState(), 0);
    }
}

void Animator::OnDisable() {
    if (registry_) registry_->Remove(this);
}

void Animator::SetController(std::string_view name) {
    controller.assign(name);
    state_ = -1;
    if (gameObject() && Resolve()) Enter(data_->DefaultState(), 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!Resolve()) return;
    int index = data_->FindState(state);
    if (index < 0) {
        Log::Errorf("{}: animation controller {} has no state \"{}\"", go().name, data_->Name(), state);
        return;
    }
    const float length = data_->StateAt(index).length;
    Enter(index, std::clamp(normalizedTime, 0.0f, 1.0f) * length);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!Resolve()) return;
    int target = data_->TriggerTarget(state_, trigger);
    if (target >= 0) {
        Enter(target, 0);
    } else if (!data_->KnowsTrigger(trigger)) {
        Log::Errorf("{}: animation controller {} has no trigger \"{}\"", go().name, data_->Name(), trigger);
    }
}

std::string_view Animator::CurrentState() const {
    return data_ && state_ >= 0 ? std::string_view(data_->StateAt(state_).name) : std::string_view{};
}

float Animator::NormalizedTime() const {
    if (!data_ || state_ < 0) return 0;
    const float length = data_->StateAt(state_).length;
    return length > 0 ? std::clamp(static_cast<float>(time_) / length, 0.0f, 1.0f) : 1.0f;
}

void Animator::Enter(int state, double time) {
    state_ = state;
    time_ = time;
    fresh_ = true;
    finished_ = false;
    frame_ = -1;
    ++plays_;
    ShowFrame();
}

void Animator::ShowFrame() {
    if (state_ < 0) return;
    const AnimationController::State& s = data_->StateAt(state_);
    if (s.frames.empty()) return;
    const int count = static_cast<int>(s.frames.size());
    int frame = static_cast<int>(std::floor(time_ / s.length * count));
    frame = std::clamp(frame, 0, count - 1);
    if (frame == frame_) return;
    // A renderer added after the animator is found at its first frame change.
    if (!renderer_) {
        renderer_ = go().GetComponent<SpriteRenderer>();
        if (!renderer_) return;
        RoomForFrames(*renderer_, *data_);
    }
    frame_ = frame;
    renderer_->sprite = s.frames[static_cast<size_t>(frame)];
}

bool Animator::StillHere() const {
    return registry_ != nullptr && !go().IsDestroyed();
}

void Animator::Step(float delta) {
    if (!data_ || state_ < 0 || finished_) return;
    // Nothing fires while time stands still, not even the events at a fresh state's start.
    double advance = static_cast<double>(delta) * speed;
    if (!(advance > 0)) return;
    const uint32_t plays = plays_;
    for (int turn = 0;; ++turn) {
        const AnimationController::State& s = data_->StateAt(state_);
        const double length = s.length;
        const double t0 = time_, t1 = time_ + advance;
        const double end = std::min(t1, length);
        for (const AnimationController::Event& e : s.events) {
            if (e.time > end) break;
            if (fresh_ ? e.time < t0 : e.time <= t0) continue;
            go().SendMessage(e.call);
            // The handler may have played another state, or deactivated or destroyed the object.
            if (!StillHere()) return;
            if (plays_ != plays) return;
        }
        fresh_ = false;
        if (t1 < length) {
            time_ = t1;
            break;
        }
        advance = t1 - length;
        if (turn >= kMaxTurnsPerStep) {
            // Far behind: skip ahead without the events in between.
            time_ = s.loop ? std::fmod(advance, length) : length;
            finished_ = !s.loop && s.nextIndex < 0;
            break;
        }
        if (s.loop) {
            time_ = 0;
            fresh_ = true;
        } else if (s.nextIndex >= 0) {
            state_ = s.nextIndex;
            time_ = 0;
            fresh_ = true;
            frame_ = -1;
        } else {
            time_ = length;
            finished_ = true;
            break;
        }
    }
    ShowFrame();
}

}  // namespace engine
