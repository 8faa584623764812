// Announces in the log that its scene runs: "<scene name> scene active" at its start.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace content {

class SceneAnnouncer : public engine::Behaviour {
    ENGINE_COMPONENT(SceneAnnouncer, engine::Behaviour)
protected:
    void Start() override { engine::Log::Info(engine::SceneManager::GetActiveScene().name + " scene active"); }
};

}  // namespace content
