#include "interaction/guides/BlackUnmaskCtrl2.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kWide = 10;
constexpr float kTime = 1;
}  // namespace

void BlackUnmaskCtrl2::Start() { MyUGUI::FadeWithRay(this, 0, 0); }

void BlackUnmaskCtrl2::Show() {
    MyUGUI::FadeImmediate(gameObject(), 1);  // a plain fade: pointer blocking stays as it is
    for (const auto& h : unmaskImageArrat) {
        engine::Transform* hole = h.Get();
        if (!hole) continue;
        engine::Tweens::Kill(hole, false);
        hole->SetLocalScale({kWide, kWide, kWide});
        engine::Tweens::Scale(hole, 1.0f, kTime);
    }
}

void BlackUnmaskCtrl2::Hide() {
    for (const auto& h : unmaskImageArrat) {
        engine::Transform* hole = h.Get();
        if (!hole) continue;
        engine::Tweens::Kill(hole, false);
        engine::Tweens::Scale(hole, kWide, kTime);
    }
    MySuperInvoke::Run(kTime, engine::Action<>::Owned(this, [this] { MyUGUI::FadeWithRay(this, 0, 0); }));
}

void BlackUnmaskCtrl2::Reflect(engine::TypeBuilder<BlackUnmaskCtrl2>& t) {
    t.Method("Show", &BlackUnmaskCtrl2::Show).Method("Hide", &BlackUnmaskCtrl2::Hide).Method("Finish", &BlackUnmaskCtrl2::Finish);
}
