// Drop target of the dressed figure for one slot: the children of `content` (its own node when
// unset) are the pieces, each named like the item that shows it. A choice arrives as an object whose
// GameObjectInfo names the piece: by the message "ChangeDisplay" with the object, or through the
// TriggerActivation on the manager's object (with `animTime` above 0 `animEvent` is raised first and
// the switch runs `animTime` seconds later). The switch raises `changeDisplayEvent`, shows the named
// child (active, group alpha 1) and makes every other child transparent (they stay active); the shown
// child gets the change effect at most once per 0.25 s. The `Association` chain then switches the
// same way without the effect; a chain that comes back to a manager already switched stops there.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/drag/DragEvents.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}
class DIYParticle;

class ChangeDisplayManager : public DragItemAnimLauncher {
    ENGINE_COMPONENT(ChangeDisplayManager, DragItemAnimLauncher)
public:
    ChangeDisplayManager() = default;
    ChangeDisplayManager(const ChangeDisplayManager&) = default;

    static constexpr float kParticleInterval = 0.25f;
    static constexpr const char* kParticleKey = "ChangeDisplayManager_Particle";

    engine::Ref<engine::Transform> content;
    engine::Ref<ChangeDisplayManager> Association;
    engine::Event<> changeDisplayEvent;
    engine::Ref<DIYParticle> dIYParticlePrefab;
    engine::Ref<engine::ParticleSystem> particlePrefab;
    std::string soundName = "换装";
    GameObjectEvent animEvent;
    float animTime = -1;  // above 0: a trigger entry switches after this many seconds

    // Switches to the piece the object's GameObjectInfo names, with the change effect.
    void ChangeDisplay(engine::GameObject* go);
    // The trigger's listener.
    void TriggerEnter(engine::Vector3 position, engine::GameObject* go);
    // The name of the first child of `content` that shows (active, no group or group alpha above
    // 0.3); "" when none does.
    std::string GetActiveName();
    // The change effect at the node, at most once per 0.25 s.
    void Particle(engine::Transform* node);

    static void Reflect(engine::TypeBuilder<ChangeDisplayManager>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    // Shows the named child of `content` and makes the others transparent; false without content.
    void Show(const std::string& name, bool showParticle);
    // Switches this manager and then, once each, the managers of its chain.
    void SwitchChain(const std::string* name);
};
