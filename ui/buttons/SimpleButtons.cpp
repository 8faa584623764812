// The small press components: BtnClickEffect, ButtonWithEvent, CloseBtn, TransparentAreaClick,
// HideWhenTouch and ShowWhenUnTouch.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/buttons/BtnClickEffect.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/buttons/CloseBtn.h"
#include "ui/buttons/HideWhenTouch.h"
#include "ui/buttons/PrimaryPointer.h"
#include "ui/buttons/ShowWhenUnTouch.h"
#include "ui/buttons/TransparentAreaClick.h"

namespace {
constexpr float kSpring = 0.2f;
}  // namespace

// Adds no button when there is none; Click then has to be called from elsewhere.
void BtnClickEffect::Start() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &BtnClickEffect::Click));
}

void BtnClickEffect::Click() {
    // The fallback is stored, so a target that was never set, or is gone, is replaced by this node
    // for later presses too.
    if (!target) target = transform();
    MyUGUI::Spring(target.Get(), kSpring);
}

void ButtonWithEvent::Start() {
    // Unlike BtnClickEffect and CloseBtn, this one adds the button when it is missing.
    gameObject()->GetOrAddComponent<engine::Button>()->onClick.AddListener(
        engine::Action<>::Method(this, &ButtonWithEvent::Click));
}

void CloseBtn::Reflect(engine::TypeBuilder<CloseBtn>& t) {
    t.Method("Click", &CloseBtn::Click).Method("Finish", &CloseBtn::Finish).Method("Play", &CloseBtn::Play);
}

void CloseBtn::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &CloseBtn::Click));
}

void CloseBtn::Click() {
    engine::GameObject* target = targetGO.Get();
    if (!target) {
        engine::Log::Warning("targetGO is null");
        return;
    }
    // The target is told by message name, so this code needs to know nothing of its type.
    MyMessage::SendMessageOneTime(target, "Hide", "", engine::Value());
}

void TransparentAreaClick::Start() {
    // Kept in the public field even when empty; the check below then leaves before the threshold
    // is set.
    image = GetComponent<engine::Image>();
    engine::Image* own = image.Get();
    if (!own) {
        engine::Log::Warning("TransparentAreaClick: no image on " + gameObject()->name);
        return;
    }
    own->SetAlphaHitTestMinimumThreshold(kAlphaThreshold);
}

void HideWhenTouch::Start() { gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false); }

void HideWhenTouch::Update() {
    // The group is looked up in each frame, so the component does nothing if the group has been
    // removed since Start.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetAlpha(buttons::PrimaryPointerHeld() ? 0.0f : 1.0f);
}

void ShowWhenUnTouch::Reflect(engine::TypeBuilder<ShowWhenUnTouch>& t) {
    t.Method("Play", &ShowWhenUnTouch::Play)
        .Method("Stop", &ShowWhenUnTouch::Stop)
        .Method("Finish", &ShowWhenUnTouch::Finish);
}

void ShowWhenUnTouch::Stop() {
    // Disarming is what makes the deactivation last: an armed Update sets the active state in
    // every frame and would show the target again once the pointer is up.
    isActive = false;
    if (engine::GameObject* target = targetGO.Get()) target->SetActive(false);
}

void ShowWhenUnTouch::Update() {
    // While disarmed the target is left as it is, so other code may switch it freely.
    if (!isActive) return;
    if (engine::GameObject* target = targetGO.Get()) target->SetActive(!buttons::PrimaryPointerHeld());
}
