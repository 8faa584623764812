// Listener wiring on parameterless events. Listeners wired in scene data are never touched.
#pragma once

#include "engine/core/Event.h"

struct MethodExtensionForVextaEvent {
    // Removes every run-time listener, then adds the action: it becomes the only run-time listener.
    static void ChangeListener(engine::Event<>& e, engine::Action<> action) {
        e.RemoveAllListeners();
        e.AddListener(std::move(action));
    }
    // Adds the action unless it is already there (it is removed first), so it is never added twice.
    static void AddListener1Time(engine::Event<>& e, engine::Action<> action) {
        e.RemoveListener(action);
        e.AddListener(std::move(action));
    }
};
