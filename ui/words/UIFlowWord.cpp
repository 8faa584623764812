#include "ui/words/UIFlowWord.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"

void UIFlowWord::OnEnable() {
    if (started_) return;
    started_ = true;
    if (AutoPlay) Play();
}

void UIFlowWord::Play() {
    const engine::Vector3 rise{0, 500 * CoordinateConversion::UIDistance2World(), 0};
    engine::Tweens::Move(transform(), transform()->position() + rise, 3.0f).SetEase(engine::Ease::Linear);
    MySuperInvoke::Run(2.5f, engine::Action<>::Owned(this, [this] { MyUGUI::Fade(transform(), 0, 0.5f); }));
    engine::Destroy(gameObject(), 3.0f);
}
