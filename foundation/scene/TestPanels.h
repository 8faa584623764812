// Small test panels of the sample content and the tests (never placed in the game's own scenes):
// sprite switching, a line test, a dragged button held inside a rectangle, and an event sent and
// received through the event bus.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/scene/GameEvent.h"

// Shows one of two sprites in the image of its own object.
class Test : public engine::Behaviour {
    ENGINE_COMPONENT(Test, engine::Behaviour)
public:
    Test() = default;
    Test(const Test&) = default;

    std::shared_ptr<engine::Sprite> sprite;
    std::shared_ptr<engine::Sprite> sprite2;
    std::vector<std::shared_ptr<engine::Sprite>> testSpriteArray;  // read by nothing
    engine::Ref<engine::Button> btn;

    void Play1() { Show(sprite); }
    void Play2() { Show(sprite2); }
    void Clear() { Show(nullptr); }

    static void Reflect(engine::TypeBuilder<Test>& t) {
        t.Method("Play1", &Test::Play1).Method("Play2", &Test::Play2).Method("Clear", &Test::Clear);
    }

protected:
    // The button gets a listener that does nothing (the panel checks that clicks arrive).
    void Start() override;

private:
    void Show(std::shared_ptr<engine::Sprite> s);
};

// A line test whose only working operation is Finish.
class TestLine : public engine::Behaviour {
    ENGINE_COMPONENT(TestLine, engine::Behaviour)
public:
    TestLine() = default;
    TestLine(const TestLine&) = default;

    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Image> image;
    engine::Event<> finEvent;

    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<TestLine>& t) {
        t.Method("Finish", &TestLine::Finish).Method("Play", &TestLine::Play);
    }
};

// While the pointer is held, `displayBtn` sits at the pointer's world point, clamped in local x and
// y between the local positions of `topLeft` and `bottomRight` (whichever way round they lie),
// local z 0.
class TestTouchBtn : public engine::Behaviour {
    ENGINE_COMPONENT(TestTouchBtn, engine::Behaviour)
public:
    TestTouchBtn() = default;
    TestTouchBtn(const TestTouchBtn&) = default;

    engine::Ref<engine::Transform> displayBtn;
    engine::Ref<engine::Transform> topLeft;
    engine::Ref<engine::Transform> bottomRight;
    engine::Vector3 lastLocalPos;
    float value = 0;  // read by nothing
    engine::Event<> finEvent;

    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<TestTouchBtn>& t) {
        t.Method("Finish", &TestTouchBtn::Finish).Method("Play", &TestTouchBtn::Play);
    }

protected:
    void Start() override;
    void Update() override;

private:
    bool reportedMissing_ = false;
};

// Logs " Send message" at its start and broadcasts the game event "Test message！".
class SendTest : public engine::Behaviour {
    ENGINE_COMPONENT(SendTest, engine::Behaviour)
public:
    SendTest() = default;
    SendTest(const SendTest&) = default;

    static constexpr const char* kMessage = "Test message！";

protected:
    void Start() override;
};

// While enabled, logs " Receive message: " followed by the name of each game event.
class ReceiveTest : public engine::Behaviour {
    ENGINE_COMPONENT(ReceiveTest, engine::Behaviour)
public:
    ReceiveTest() = default;
    ReceiveTest(const ReceiveTest&) = default;

    void OnGameEvent(const GameEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
