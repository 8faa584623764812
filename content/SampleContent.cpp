#include "content/SampleContent.h"

#include "engine/core/Engine.h"

namespace content {

namespace {
// Announces the start scene in the log.
class StartAnnouncer : public engine::Behaviour {
    ENGINE_COMPONENT(StartAnnouncer, engine::Behaviour)
protected:
    void Start() override { engine::Log::Info("Start scene running"); }
};
}  // namespace

void RegisterSampleContent() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("Start", [] { engine::GameObject::Create("StartScreen")->AddComponent<StartAnnouncer>(); });
}

}  // namespace content
