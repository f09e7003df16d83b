#pragma once
#include <cstdint>

namespace Data {

// One scheduled enemy of a wave.
struct EnemyStartInfo {
    int32_t time = 0;  // milliseconds after the wave starts
    int32_t id = 0;    // enemy kind
    int32_t gate = 0;  // from the mission file; the line is chosen at random, so nothing reads it

    EnemyStartInfo() = default;
    EnemyStartInfo(int time, int id, int gate) : time(time), id(id), gate(gate) {}
    bool operator==(const EnemyStartInfo&) const = default;
};

}  // namespace Data
