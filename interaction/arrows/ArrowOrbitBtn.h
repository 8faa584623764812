// An arrow chain traced in one stroke: a press on the first arrow (which blinks while the chain is
// reset) arms the chain, entering each armed arrow lights every arrow up to it ("箭头音效") and arms the
// next, and a release before the end resets the chain. When the last arrow lights the chain
// finishes: `finishMessage`, `finishEvent` (whose run-time listeners are then removed, so each hears
// one finish), a 0.5 s fade-out, then the chain's object is destroyed or, without
// `destoryWhenFinish`, re-armed. A finish refused by the 1 s "Finish" limit is tried again each
// frame until it is allowed.
//
// The press and release are polled each frame (Update), after the pointer events of the frame, so a
// press on the first arrow arms arrow 1 and lights nothing; the first arrow's enter relay stays off
// while the chain is reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "foundation/messages/MyMessage.h"

class ArrowOrbitBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ArrowOrbitBtn, engine::Behaviour)
public:
    ArrowOrbitBtn() = default;
    ArrowOrbitBtn(const ArrowOrbitBtn&) = default;

    engine::Ref<engine::Transform> btnParent;
    std::vector<engine::Ref<engine::Transform>> btns;  // in tracing order; btnParent's children when empty
    MyMessage finishMessage;
    engine::Event<> finishEvent;
    std::string soundName = "箭头音效";
    bool destoryWhenFinish = true;
    bool autoHide = true;
    int currentIndex = -1;  // the armed arrow; -1 reset, the arrow count when finished
    bool isFlicker = false;

    // A chain from the resource template "ArrowOrbitBtn" (a row) or "ArrowOrbitRoundBtn" (a ring),
    // under the parent at the world position; nullptr (logged) without the template.
    static ArrowOrbitBtn* Create(engine::Vector3 position, engine::Transform* parent);
    static ArrowOrbitBtn* CreateRound(engine::Vector3 position, engine::Transform* parent);

    void Init();
    // Shows the chain above the other canvases (own canvas, order 85), re-armed first when it is kept
    // (a finish fade still running ends without its completion).
    void Play();
    // Reset: every arrow dark, unarmed and catching the pointer again; the first blinks.
    void Cancel();
    void Restart() { ActiveNext(); }
    void ActiveNext();
    // An armed arrow entered (or the first one pressed).
    void DisplaySelf();
    void SetEnable(int index, bool value);
    void Finish();
    void FlickerStart() { isFlicker = true; }
    void FlickerEnd() { isFlicker = false; }

    static void Reflect(engine::TypeBuilder<ArrowOrbitBtn>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    static ArrowOrbitBtn* CreateFrom(const char* templateName, engine::Vector3 position, engine::Transform* parent);
    int Count() const { return static_cast<int>(btns.size()); }
    bool finishPending_ = false;
    engine::Tween finishFade_;
};
