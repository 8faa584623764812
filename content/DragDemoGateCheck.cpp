/*
 * Boils the trigger check's stream of events down to one log line and one change of alpha for each
 * passage through a gate, with `inside_` as the memory of where the item is.
 */
#include "content/DragDemoGateCheck.h"

#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"

namespace content {

namespace {
constexpr float kDimmed = 0.5f;
}

void DragDemoGateCheck::Start() {
    check.InitWithGO(gameObject());
    for (auto& gate : check.targetTriggers)
        if (engine::GameObject* g = gate.Get()) MyUGUI::FadeImmediate(g, kDimmed);
    check.InTriggerEvent.AddListener(engine::Action<engine::Vector3, engine::GameObject*>::Owned(
        this, [this](engine::Vector3, engine::GameObject* gate) { Entered(gate); }));
    check.OutTriggerEvent.AddListener(engine::Action<>::Owned(this, [this] { Left(); }));
}

void DragDemoGateCheck::Update() { check.Check(); }

void DragDemoGateCheck::Entered(engine::GameObject* gate) {
    // Repeated events for the same gate stop here, before Left could log a false exit.
    if (!gate || inside_.Get() == gate) return;
    Left();  // straight from one gate into another
    inside_ = gate;
    engine::Log::Info("DragDemo: " + gameObject()->name + " entered " + gate->name);
    MyUGUI::FadeImmediate(gate, 1);
}

// Does nothing when no gate is held, so Entered can call it without asking first.
void DragDemoGateCheck::Left() {
    engine::GameObject* gate = inside_.Get();
    inside_ = nullptr;
    if (!gate) return;
    engine::Log::Info("DragDemo: " + gameObject()->name + " left " + gate->name);
    MyUGUI::FadeImmediate(gate, kDimmed);
}

}  // namespace content
