/*
 * Answers a press on a node with sound, a scale bounce and particles, and can block the button for
 * a while. Start only schedules Init, which connects BtnClick to the node's press event; BtnClick
 * then does all the work, with `lastClickTime` deciding which presses count. Work that ends later
 * finds the component by its id, since the component may be gone by then.
 */
#include "ui/buttons/MyButtonClickAnim.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/buttons/MyButtonClickAnim_AD.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

namespace {
constexpr float kBounceScale = 1.3f;
constexpr float kBounceOut = 0.2f;
constexpr float kBounceBack = 0.1f;
}  // namespace

void ButtonClickAnimBase::Start() {
    if (guardedInit_) {
        MySuperInvoke::Run(kInitDelay, engine::Action<>::Method(this, &ButtonClickAnimBase::Init));
        return;
    }
    // Straight on the delayed-invocation package; the call is skipped once the component is gone.
    const engine::ObjectId self = Id();
    engine::DelayedCalls::Run(kInitDelay, [self] {
        if (auto* s = static_cast<ButtonClickAnimBase*>(engine::ObjectRegistry::Resolve(self))) s->Init();
    });
}

void ButtonClickAnimBase::Init() {
    // Init may be called again by name: the listener is never added twice.
    const auto listener = engine::Action<>::Method(this, &ButtonClickAnimBase::BtnClick);
    engine::Event<>& press = GetComponent<engine::Button>() ? GetComponent<engine::Button>()->onClick
                                                            : gameObject()->GetOrAddComponent<PointerDown>()->trigger;
    press.RemoveListener(listener);
    press.AddListener(listener);
}

void ButtonClickAnimBase::BtnClick() {
    if (disableTime > 0) {
        if (engine::Button* button = GetComponent<engine::Button>()) {
            button->SetInteractable(false);
            // The action is bound to the button rather than to this component, because the button
            // is what it touches when the time is up.
            MySuperInvoke::Run(disableTime,
                               engine::Action<>::Owned(button, [button] { button->SetInteractable(true); }));
        }
    }
    const float now = engine::Time::time();
    // After a press accepted at 10.0, one at 10.3 is refused and leaves `lastClickTime` alone, so
    // one at 10.5 is accepted.
    if (now - lastClickTime < kThrottle) return;
    lastClickTime = now;
    MyPlaySound::Play(clickSoundName, 0);

    if (useScale) {
        // The target comes from the rest scale, not the current one, so a press during a bounce
        // still aims at 1.3 times rest instead of growing further.
        const engine::Vector3 rest = RestScale();
        engine::Transform* node = transform();
        // Stops whichever half is running, since `bounce_` is pointed at the return tween once the
        // outward one ends.
        bounce_.Kill();
        const engine::ObjectId self = Id();
        bounce_ = engine::Tweens::Scale(node, rest * kBounceScale, kBounceOut).OnComplete([self, node, rest] {
            // The node is alive (the tween's target); the component may have been removed from it.
            engine::Tween back = engine::Tweens::Scale(node, rest, kBounceBack);
            if (auto* s = static_cast<ButtonClickAnimBase*>(engine::ObjectRegistry::Resolve(self))) s->bounce_ = back;
        });
    }

    if (particleName.empty()) return;
    if (particleName == "SmallSuccess")
        ParticleManager::SmallSuccess(transform());
    else
        ParticleManager::Instance()->Show(transform()->position(), particleName, nullptr, false);
}

// Taken at wake, before the delayed Init can hook any press, so no bounce has altered the scale
// yet.
void MyButtonClickAnim_AD::Awake() { defScale = transform()->localScale(); }
