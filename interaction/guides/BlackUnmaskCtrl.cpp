#include "interaction/guides/BlackUnmaskCtrl.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kWide = 10;
constexpr float kTime = 1;
}  // namespace

void BlackUnmaskCtrl::Awake() {
    MyUGUI::FadeWithRay(this, 0, 0);
    if (engine::Transform* hand = handTran.Get()) hand->gameObject()->SetActive(false);
}

void BlackUnmaskCtrl::Show(engine::Vector3 position) {
    if (engine::Transform* hole = unmaskImage.Get()) hole->SetPosition(position);
    Show();
}

void BlackUnmaskCtrl::Show() {
    MyUGUI::FadeWithRay(this, 1, 0);
    if (engine::Transform* hole = unmaskImage.Get()) {
        engine::Tweens::Kill(hole, false);
        hole->SetLocalScale({kWide, kWide, kWide});
        engine::Tweens::Scale(hole, 1.0f, kTime);
    }
    UpdateBlockPos();
}

void BlackUnmaskCtrl::UpdateBlockPos() {
    engine::Transform* hole = unmaskImage.Get();
    if (!hole) return;
    if (engine::Transform* block = blockImg.Get()) block->SetPosition(hole->position());
    if (engine::Transform* hand = handTran.Get(); hand && withHand) {
        MyUGUI::FadeImmediate(hand, 1);
        hand->gameObject()->SetActive(true);
        hand->SetPosition(hole->position());
    }
}

void BlackUnmaskCtrl::ShowImmediate(engine::Vector3 position) {
    if (engine::Transform* hole = unmaskImage.Get()) hole->SetPosition(position);
    ShowImmediate();
}

void BlackUnmaskCtrl::ShowImmediate() {
    MyUGUI::FadeWithRay(this, 1, 0);
    if (engine::Transform* hole = unmaskImage.Get()) {
        engine::Tweens::Kill(hole, false);
        hole->SetLocalScale({1, 1, 1});
    }
    UpdateBlockPos();
}

void BlackUnmaskCtrl::Hide() {
    if (engine::Transform* hole = unmaskImage.Get()) {
        engine::Tweens::Kill(hole, false);
        engine::Tweens::Scale(hole, kWide, kTime);
    }
    if (engine::Transform* hand = handTran.Get()) MyUGUI::FadeWithRay(hand, 0, kTime);
    MySuperInvoke::Run(kTime, engine::Action<>::Owned(this, [this] { MyUGUI::FadeWithRay(this, 0, 0); }));
}

void BlackUnmaskCtrl::HideImmediate() {
    if (engine::Transform* hand = handTran.Get()) MyUGUI::FadeWithRay(hand, 0, 0);
    MyUGUI::FadeWithRay(this, 0, 0);
}

void BlackUnmaskCtrl::Reflect(engine::TypeBuilder<BlackUnmaskCtrl>& t) {
    t.Method("Show", static_cast<void (BlackUnmaskCtrl::*)()>(&BlackUnmaskCtrl::Show))
        .Method("ShowImmediate", static_cast<void (BlackUnmaskCtrl::*)()>(&BlackUnmaskCtrl::ShowImmediate))
        .Method("Hide", &BlackUnmaskCtrl::Hide)
        .Method("HideImmediate", &BlackUnmaskCtrl::HideImmediate)
        .Method("UpdateBlockPos", &BlackUnmaskCtrl::UpdateBlockPos)
        .Method("Finish", &BlackUnmaskCtrl::Finish);
}
