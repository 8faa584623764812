/*
 * Bodies of the test panels, which work independently except for the last two. SendTest broadcasts
 * a GameEvent on the bus, and ReceiveTest logs it if it is registered at that time. The sprite
 * panel passes its operations through Show, and the touch panel moves its button each frame while
 * the pointer is down.
 */
#include "foundation/scene/TestPanels.h"

#include <algorithm>

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/ui/CoordinateConversion.h"

// ---------------------------------------------------------------- Test

void Test::Start() {
    // Owned ties the empty listener to this component; a missing button only costs a warning.
    if (engine::Button* b = btn.Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [] {}));
    else engine::Log::Warning("Test: btn is not set on " + gameObject()->name);
}

// Clear comes here with a null sprite, which is handed to the image like the others.
void Test::Show(std::shared_ptr<engine::Sprite> s) {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Warning("Test: no image on " + gameObject()->name);
        return;
    }
    image->SetSprite(std::move(s));
}

// ---------------------------------------------------------------- TestTouchBtn

void TestTouchBtn::Start() {
    if (engine::Transform* b = displayBtn.Get()) lastLocalPos = b->localPosition();
}

void TestTouchBtn::Update() {
    if (!engine::Input::GetMouseButton(0)) return;
    engine::Transform* button = displayBtn.Get();
    engine::Transform* a = topLeft.Get();
    engine::Transform* b = bottomRight.Get();
    if (!button || !a || !b) {
        // The flag is not reset, so the warning appears once per component even if the references
        // go missing again.
        if (!reportedMissing_) engine::Log::Warning("TestTouchBtn: displayBtn, topLeft or bottomRight is not set");
        reportedMissing_ = true;
        return;
    }
    // The first touch takes precedence; the mouse position is used only when there is no touch.
    const engine::Vector3 pointer = engine::Input::touchCount() > 0
                                        ? engine::Vector3{engine::Input::GetTouch(0).position.x,
                                                          engine::Input::GetTouch(0).position.y, 0}
                                        : engine::Input::mousePosition();
    // Placed in world space first, then read back as a local position, because the limits are
    // local. The comparison relies on the button and both corners sharing one parent space.
    button->SetPosition(CoordinateConversion::Screen2World(pointer));
    const engine::Vector3 p = button->localPosition(), lo = a->localPosition(), hi = b->localPosition();
    // min and max sort the corners, since std::clamp needs its low bound no greater than its high
    // one: corners at x 50 and -50 hold a pointer at 80 to 50.
    button->SetLocalPosition({std::clamp(p.x, std::min(lo.x, hi.x), std::max(lo.x, hi.x)),
                              std::clamp(p.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y)), 0});
}

// ---------------------------------------------------------------- SendTest, ReceiveTest

void SendTest::Start() {
    engine::Log::Info(" Send message");
    engine::EventBus::Broadcast(GameEvent{kMessage});
}

namespace {
// Built in one place so that adding and removing name the same object and method.
engine::Action<const GameEvent&> Listener(ReceiveTest* r) {
    return engine::Action<const GameEvent&>::Method(r, &ReceiveTest::OnGameEvent);
}
}  // namespace

void ReceiveTest::OnGameEvent(const GameEvent& e) { engine::Log::Info(" Receive message: " + e.name); }

void ReceiveTest::OnEnable() { engine::EventBus::AddListener<GameEvent>(Listener(this)); }

// Pairs with OnEnable, so a disabled receiver is off the bus and enabling it again registers it
// once more.
void ReceiveTest::OnDisable() { engine::EventBus::RemoveListener<GameEvent>(Listener(this)); }
