// The demo's target animation: the target swells and settles over 1 s while the default launcher
// freezes the item for that second; the start and the end are written to the log.
#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class DragDemoTargetAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(DragDemoTargetAnim, DragItemAnimLauncher)
public:
    DragDemoTargetAnim() = default;
    DragDemoTargetAnim(const DragDemoTargetAnim&) = default;

    void AnimPlay(engine::GameObject* targetGO) override {
        const std::string name = gameObject()->name;
        engine::Log::Info("DragDemo: " + name + " animation");
        engine::Tweens::Kill(transform(), true);
        engine::Tweens::PunchScale(transform(), {0.3f, 0.3f, 0.3f}, 1.0f, 4, 1);
        MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this, name] {
                               engine::Log::Info("DragDemo: " + name + " animation done");
                               finEvent.Invoke();
                           }));
        DragItemAnimLauncher::AnimPlay(targetGO);
    }
};
