#pragma once
#include <array>
#include <cstddef>

namespace Gameplay {

// What the next wave brings: each enemy kind once, in the order it first appears in the wave's
// schedule, with how many of it come. Fixed storage, so the HUD can ask every frame.
class WavePreview {
public:
    static constexpr size_t kMaxKinds = 8;
    struct Group {
        int id = 0;
        int count = 0;
        bool flying = false;
        bool boss = false;
    };

    // Fills in the wave after the running (or the coming first) one; none after the last wave.
    void Read();
    // Fills in the given wave (0-based) of the running mission.
    void ReadWave(int wave);

    size_t Size() const { return size_; }
    const Group& operator[](size_t i) const { return groups_[i]; }
    int Wave() const { return wave_; }

private:
    std::array<Group, kMaxKinds> groups_{};
    size_t size_ = 0;
    int wave_ = -1;
};

}  // namespace Gameplay
