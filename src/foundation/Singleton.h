#pragma once

// Base of the plain shared objects (GameData, UserData, Config, ...): made with T's parameterless
// constructor on first use and kept for the whole run.
//
//   class GameData : public Singleton<GameData> { ... };
//   GameData::Instance().Gold();
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) instance_ = new T();
        return *instance_;
    }
    // Starts over with a fresh instance. The game never calls it; tests and tools do, to run from
    // a clean state.
    static void ResetInstance() {
        delete instance_;
        instance_ = nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Never freed by the game: other singletons may reach it while the process ends.
    static inline T* instance_ = nullptr;
};
