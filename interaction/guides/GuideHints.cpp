#include "interaction/guides/GuideHints.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

namespace guides {

namespace {
constexpr float kSpring = 0.2f;
constexpr float kSecondSpring = 0.5f;
}  // namespace

bool PointerHeld() { return engine::Input::GetMouseButton(0); }

void SpringTwice(const engine::Behaviour* owner, engine::Transform* node) {
    if (!node) return;
    MyUGUI::Spring(node, kSpring);
    engine::Ref<engine::Transform> ref(node);
    MySuperInvoke::Run(kSecondSpring, engine::Action<>::Owned(owner, [ref] {
                           if (engine::Transform* n = ref.Get(); n && !PointerHeld()) MyUGUI::Spring(n, kSpring);
                       }));
}

bool RateAllows(const engine::Component* owner) { return LimitExec::Instance()->IsUsable(kRateKey, kRate, owner); }

void LogMissing() { engine::Log::Error("Dragitem is null"); }

}  // namespace guides
