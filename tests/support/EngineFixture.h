#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace testing_support {

// A fresh world per test, ticked by hand.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Templates::ForgetBuilt();
    }
    engine::World& world() { return engine::World::Get(); }
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine::World::Get().Tick();
    }
    // Ticks for this many seconds of real time (whole ticks, rounded).
    void TickSeconds(double seconds) { Tick(static_cast<int>(seconds * 60.0 + 0.5)); }
};

}  // namespace testing_support
