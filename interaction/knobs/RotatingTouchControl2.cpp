/*
 * Turns a held circular drag into counted steps. Start hides the touch area and hooks its press;
 * Play shows the area, a press sets startCheck, and the update then turns the pivot until the
 * button is up or Finish clears the flag. Steps are measured from the angle of the last counted
 * step, not of the last frame, so slow turning adds up. RotateOneTime is also reflected, and a
 * direct call passes by the angle and time checks.
 */
#include "interaction/knobs/RotatingTouchControl2.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/PointerWorld.h"
#include "interaction/knobs/TurnItem.h"
#include "ui/relays/PointerDown.h"

namespace {
constexpr float kCheckInterval = 0.1f;
constexpr float kStepAngle = 30.0f;
constexpr float kSoundInterval = 0.1f;
constexpr float kStep = 0.1f;
constexpr float kArrowFade = 0.5f;
}  // namespace

void RotatingTouchControl2::Start() {
    isFinish = false;
    if (engine::Transform* area = touchArea.Get()) {
        // The relay is added when the area has none, so the scene need not supply it.
        auto* relay = area->gameObject()->GetOrAddComponent<PointerDown>();
        relay->trigger.AddListener(engine::Action<>::Method(this, &RotatingTouchControl2::OnTouchAreaPressed));
        MyUGUI::DisplayTran(area, false);
    } else {
        engine::Log::Info("RotatingTouchControl2: touchArea is null (" + gameObject()->name + ")");
    }
    // First reference angle: without it the first step would be measured from zero and not from
    // the pivot's starting pose.
    if (engine::Transform* turner = touchRotate.Get()) lastTouchAngle = turner->localEulerAngles();
}

void RotatingTouchControl2::OnTouchAreaPressed() {
    startCheck = true;
    if (engine::Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 0, kArrowFade);
}

void RotatingTouchControl2::Play() {
    if (engine::Transform* area = touchArea.Get()) MyUGUI::DisplayTran(area, true);
}

void RotatingTouchControl2::Update() {
    if (!startCheck) return;
    // Only the press is hooked to an event, so the release is found by polling the button here.
    if (!engine::Input::GetMouseButton(0)) {
        startCheck = false;
        if (engine::Transform* arrow = guideArrow.Get()) MyUGUI::Fade(arrow, 1, kArrowFade);
        return;
    }
    engine::Transform* turner = touchRotate.Get();
    if (!turner) return;
    const engine::Vector3 forward = CoordinateConversion::Screen2World(knobs::PointerScreen()) - turner->position();
    if (!knobs::Turnable(forward)) return;
    // Runs ahead of the step check, so the pivot follows the pointer each frame while the steps
    // stay limited.
    turner->SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::back()));
    const float now = engine::Time::time();
    const engine::Vector3 angles = turner->localEulerAngles();
    // With the reference at 100, an angle of 130 is not enough, while 131 counts and becomes the
    // new reference. If the angle is far enough but the time is not, the reference stays and the
    // step can count in a later frame.
    if (now - lastCheckTime > kCheckInterval && std::fabs(angles.z - lastTouchAngle.z) > kStepAngle) {
        RotateOneTime();
        lastTouchAngle = angles;
        lastCheckTime = now;
    }
}

void RotatingTouchControl2::RotateOneTime() {
    engine::Log::Info("RotateOneTime");
    if (engine::ParticleSystem* p = particle.Get()) {
        p->gameObject()->SetActive(true);
        p->Play();
    }
    const float now = engine::Time::time();
    // The update already spaces its steps by the same interval, so this limit matters for direct
    // calls.
    if (now - lastSoundTime > kSoundInterval) {
        MyPlaySound::Play("搅拌", 0);
        lastSoundTime = now;
    }
    knobs::TurnItem(rotateItem.Get(), ItemRotateAngle);
    completion += kStep / durationTime;
    ValueChangeEvent.Invoke(completion);
    if (completion >= 1 && !isFinish) {
        // Set ahead of the message, so a turn made by a receiver cannot finish the control again.
        isFinish = true;
        finMsg.SendMessage();
        Finish();
    }
}

void RotatingTouchControl2::Finish() {
    // Clearing the flag also keeps the release branch of Update from running, so a finish during a
    // press does not fade the guide arrow back in.
    startCheck = false;
    if (engine::Transform* area = touchArea.Get()) MyUGUI::DisplayTran(area, false);
}

void RotatingTouchControl2::Reflect(engine::TypeBuilder<RotatingTouchControl2>& t) {
    t.Method("Play", &RotatingTouchControl2::Play)
        .Method("Finish", &RotatingTouchControl2::Finish)
        .Method("RotateOneTime", &RotatingTouchControl2::RotateOneTime);
}
