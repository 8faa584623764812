// The scene's spawner of particle bursts. It keeps lists of resource paths of effect templates (scene
// data), makes a copy of a template at a world position under its canvas, starts it and lets the
// copy remove itself after 10 s of game time; it also starts and stops particle systems placed in
// the scene. Paths are loaded as templates each time they are used.
//
// Spawned copies go under `parentTran` when given, else under the canvas, else at the scene root
// (a manager made by Instance() has no canvas). Success bursts from an empty list, or from a path
// that loads nothing, log one info line and spawn nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "foundation/Singleton.h"

namespace engine {
class ParticleSystem;
}

class ParticleManager : public Singleton<ParticleManager> {
    ENGINE_COMPONENT(ParticleManager, Singleton<ParticleManager>)
public:
    ParticleManager() = default;
    ParticleManager(const ParticleManager&) = default;

    static constexpr float kEffectLifetime = 10.0f;

    std::vector<engine::Ref<engine::GameObject>> particleArray;  // editing aid: see CopyName
    std::vector<std::string> particlePathArray;
    std::vector<engine::Ref<engine::GameObject>> SmallSuccessArray;
    std::vector<std::string> SmallSuccessPathArray;
    std::vector<engine::Ref<engine::GameObject>> SuccessArray;
    std::vector<std::string> SuccessPathArray;
    std::vector<engine::Ref<engine::GameObject>> BigSuccessArray;
    std::vector<std::string> BigSuccessPathArray;
    engine::Ref<engine::Canvas> canvas;  // when empty at creation: the nearest canvas above

    // ---- bursts (each returns the copy made, or nullptr) ----
    static engine::GameObject* SmallSuccess(engine::Vector3 position);
    static engine::GameObject* SmallSuccess(engine::GameObject* obj);
    static engine::GameObject* SmallSuccess(engine::Transform* tran);
    // The burst at the node; withSound plays the small-success sound; then the node's group alpha
    // fades over 0.5 s to 1 (withDisplay) or 0.
    static engine::GameObject* SmallSuccess(engine::Transform* tran, bool withSound, bool withDisplay);
    static engine::GameObject* Success(engine::Vector3 position);
    static engine::GameObject* Success(engine::Transform* tran);
    static engine::GameObject* Success(engine::GameObject* obj);
    static engine::GameObject* Success();  // at the manager's own position
    static engine::GameObject* BigSuccess();
    // Switches a placed particle system's object on and starts it ("缺失粒子" for none); with a
    // duration it is stopped that many game seconds later.
    static void Play(engine::ParticleSystem* liZi);
    static void Play(engine::ParticleSystem* liZi, float durationTime);

    // ---- on the instance ----
    // The first path whose template is named `name` (case ignored), else the first whose name
    // contains it, else for "SmallSuccess" the first containing "star"; paths that load nothing are
    // skipped. No match: "don't have particle :" + the name as passed.
    engine::GameObject* Show(engine::Vector3 position, const std::string& name, engine::Transform* parentTran = nullptr,
                             bool standardization = false);
    // The template at the index of particlePathArray, copied with the 10 s timer but neither
    // switched on nor started. An index outside the list logs the error "OutOfRange".
    engine::GameObject* Show(engine::Vector3 position, int index = 0, engine::Transform* parentTran = nullptr);
    // The copy under the parent at the position; with standardization its local scale becomes 1; the
    // 10 s timer; switched on; its particle system (added when missing) started.
    engine::GameObject* ShowParticleWithPrefab(engine::Vector3 position, engine::GameObject* prefab,
                                               engine::Transform* parentTran = nullptr, bool standardization = false);
    engine::GameObject* GetPrefab(const std::string& path) const;
    void Test() { Show(engine::Vector3{0, 0, 0}, 0); }
    // For each template list and its path list: a path list shorter than its template list is
    // replaced by the templates' names; the template list is emptied in every case.
    void CopyName();

    static void Reflect(engine::TypeBuilder<ParticleManager>& t);

protected:
    void Awake() override;

private:
    engine::Transform* DefaultParent(engine::Transform* parentTran) const;
    static engine::GameObject* Burst(const std::vector<std::string> ParticleManager::*list, const char* kind,
                                     engine::Vector3 position);
};
