#include "interaction/knobs/OvenKnobCtrl.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/PointerWorld.h"
#include "ui/anims/UIFadeAnim.h"

namespace {
constexpr float kFade = 0.5f;
constexpr float kAngleStep = 0.1f;  // degrees
constexpr float kSoundInterval = 0.1f;

float WorldZ(engine::Transform* node) { return node ? node->eulerAngles().z : 0; }
}  // namespace

void OvenKnobCtrl::Start() {
    if (engine::Transform* pack = biaoShiPack.Get()) MyUGUI::FadeImmediate(pack, 0);
}

void OvenKnobCtrl::Play() {
    isPlaying = true;
    if (engine::Transform* pack = biaoShiPack.Get()) MyUGUI::Fade(pack, 1, kFade);
}

void OvenKnobCtrl::Update() {
    if (!isPlaying) return;
    engine::Transform* knob = rotateSlot.Get();
    if (!knob) return;
    if (engine::Input::GetMouseButtonUp(0)) KeyUp();
    if (!isPlaying) return;
    if (engine::Input::GetMouseButton(0)) LookAt(knob, CoordinateConversion::Screen2World(knobs::PointerScreen()));
    const float z = knob->localEulerAngles().z;
    if (std::fabs(z - lastAngleZ) <= kAngleStep) return;
    lastAngleZ = z;
    if (LimitExec::Instance()->IsUsable("", kSoundInterval, this)) MyPlaySound::Play("旋钮", 0);
    engine::Transform* indicator = biaoShi.Get();
    auto* blink = indicator ? indicator->gameObject()->GetComponent<UIFadeAnim>() : nullptr;
    if (Check()) {
        if (blink) blink->Play();
    } else if (blink) {
        blink->Stop();
        MyUGUI::FadeImmediate(indicator, 1);
    }
}

void OvenKnobCtrl::KeyUp() {
    if (Check()) {
        Finish();
        engine::Log::Info("Finish");
    } else {
        engine::Log::Info("UnFinish");
    }
}

bool OvenKnobCtrl::Check() {
    const float z = WorldZ(rotateSlot.Get());
    const float start = WorldZ(startPos.Get());
    const float end = WorldZ(endPos.Get());
    engine::Log::Info("rotateSlot:" + std::to_string(z));
    engine::Log::Info("startPos:" + std::to_string(start));
    engine::Log::Info("endPos:" + std::to_string(end));
    if (!rotateSlot || !startPos || !endPos) return false;
    if (end > start) return z >= end || z <= start;  // the window runs across 0/360
    return z >= end && z <= start;
}

void OvenKnobCtrl::Finish() {
    isPlaying = false;
    if (engine::Transform* pack = biaoShiPack.Get()) MyUGUI::Fade(pack, 0, kFade);
    finEvent.Invoke();
}

void OvenKnobCtrl::LookAt(engine::Transform* node, engine::Vector3 targetPosition) {
    if (!node) return;
    engine::Vector3 to = targetPosition - node->position();
    to.z = 0;
    if (!knobs::Turnable(to)) return;
    node->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), to));
}

void OvenKnobCtrl::Back0(float time) {
    engine::Transform* knob = rotateSlot.Get();
    if (!knob) return;
    MyUGUI::RotateAdd(knob, {0, 0, 360 - knob->eulerAngles().z}, time);
}

void OvenKnobCtrl::Reflect(engine::TypeBuilder<OvenKnobCtrl>& t) {
    t.Method("Play", &OvenKnobCtrl::Play)
        .Method("Finish", &OvenKnobCtrl::Finish)
        .Method("KeyUp", &OvenKnobCtrl::KeyUp)
        .Method("Back0", &OvenKnobCtrl::Back0)
        .Method("Back0Test", &OvenKnobCtrl::Back0Test);
}
