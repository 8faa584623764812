// A dirty spot of the wiping game, a drag-target animation of the tool, cleaned by rubbing: the tool
// is parked in `slot`, each event of the touch pad adds 0.1 / durationTime to `value`, the dirt fades
// to 1 - value, and at 1 the spot is clean once (the tool resumes, finEvent).
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class ParticleSystem;
}
class UIMovePath;
class MyTouchPad;
class ViewItemDisplay;

class MaBuCaAnim2 : public DragItemAnimLauncher {
    ENGINE_COMPONENT(MaBuCaAnim2, DragItemAnimLauncher)
public:
    MaBuCaAnim2() = default;
    MaBuCaAnim2(const MaBuCaAnim2&) = default;

    static constexpr float kParkTime = 0.2f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<UIMovePath> movePath;
    engine::Ref<engine::Transform> display;
    engine::Ref<engine::ParticleSystem> liZi;
    std::string soundName = "shua";
    float durationTime = 3;
    engine::Ref<MyTouchPad> touchPad;
    float value = 0;
    engine::Ref<ViewItemDisplay> guideView;
    engine::Ref<engine::Transform> target;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play();
    void ValueAdd();
    void Finish();

    static void Reflect(engine::TypeBuilder<MaBuCaAnim2>& t);

protected:
    void Start() override;
};

namespace mabu {
// The parking shared by both spots: hints ended, the tool frozen and passing hits through, drawn on
// top, made a child of the slot and moved to its origin in 0.2 s.
void ParkTool(DragItemAnimLauncher* spot, engine::GameObject* tool, engine::Transform* slot);
// The effect's object switched on and played.
void EffectOn(engine::ParticleSystem* liZi);
// The effect stopped now, its object switched off 2 s later.
void EffectOff(engine::Behaviour* owner, engine::Ref<engine::ParticleSystem> liZi);
// The tool blocks hits again and goes on (its next spot, or home and its finish).
void ResumeTool(engine::GameObject* tool);
}  // namespace mabu
