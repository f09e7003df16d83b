#pragma once

namespace Unit::Bullet {

class SentinelBot;

// The tower that keeps count of its live sentinels: a sentinel leaving the field tells it.
class ISentinelOwner {
public:
    virtual ~ISentinelOwner() = default;
    virtual void RemoveBot(const SentinelBot* bot) = 0;
};

}  // namespace Unit::Bullet
