// Drop target of the dressed figure for one slot: the children of `content` (its own node when
// unset) are the pieces, each named like the item that shows it. A choice arrives as an object whose
// GameObjectInfo names the piece: by the message "ChangeDisplay" with the object, or through the
// TriggerActivation on the manager's object (with `animTime` above 0 `animEvent` is raised first and
// the switch runs `animTime` seconds later). The switch raises `changeDisplayEvent`, shows the named
// child (active, group alpha 1) and makes every other child transparent (they stay active); the shown
// child gets the change effect at most once per 0.25 s. The `Association` chain then switches the
// same way without the effect; a chain that comes back to a manager already switched stops there.
// A drag item dropped on it (AnimPlay) goes home at once and switches the same way. The switch by
// name with deactivation (ChangeDisplayWithName) hides the other children and, given "", shows
// `defSelected`.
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
    engine::Ref<engine::Transform> defSelected;  // shown when ChangeDisplayWithName gets ""

    // A dropped drag item: ends the hint, sends the item home at once and switches to its piece.
    void AnimPlay(engine::GameObject* targetGO) override;
    // Switches to the piece the object's GameObjectInfo names, with the change effect.
    void ChangeDisplay(engine::GameObject* go);
    void ChangeDisplay(engine::GameObject* go, bool showParticle);
    // Switches to the children named `goName` (no GameObjectInfo needed).
    void ChangeDisplay(const std::string& goName, bool showParticle);
    // As the switch by name, but the other children are deactivated; "" shows `defSelected`.
    void ChangeDisplayWithName(const std::string& goName, bool showParticle);
    // The object of the child GetActiveName names; nullptr when none shows.
    engine::GameObject* GetActiveGO();
    void ShowTest() {}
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
    // Shows the named children of `content` and makes the others transparent (or, with `deactivate`,
    // hidden).
    void Show(const std::string& name, bool showParticle, bool deactivate);
    // Switches this manager and then, once each, the managers of its chain (they without the effect).
    // A null name raises the change events only.
    void SwitchChain(const std::string* name, bool showParticle, bool deactivate);
};
