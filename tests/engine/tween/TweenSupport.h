// Shared fixture of the tween tests: a fresh engine whose frames are not clamped (so a 0.5 s step
// is a 0.5 s step) and a node to tween.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"

namespace engine {

inline EngineSettings UnclampedFrames() {
    EngineSettings s;
    s.maximumDeltaTime = 10;
    return s;
}

class TweenFixture : public ::testing::Test {
protected:
    TestEngine t{UnclampedFrames()};
    GameObject* node = GameObject::Create("node");
    Transform* tr = node->transform();
    std::string events;  // callbacks append their names, to check order and counts

    std::function<void()> Note(std::string what) {
        return [this, what] { events += what + ";"; };
    }
};

}  // namespace engine
