#include "ui/moves/UIMoveAnim.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

void UIMoveAnim::Reflect(engine::TypeBuilder<UIMoveAnim>& t) {
    t.Method("Init", &UIMoveAnim::Init)
        .Method("Play", &UIMoveAnim::Play)
        .Method("Stop", &UIMoveAnim::Stop)
        .Method("BackDefPos", &UIMoveAnim::BackDefPos)
        .Method("FlowTop", &UIMoveAnim::FlowTop)
        .Method("FlowDown", &UIMoveAnim::FlowDown)
        .Method("FlowLeft", &UIMoveAnim::FlowLeft)
        .Method("FlowRight", &UIMoveAnim::FlowRight);
}

void UIMoveAnim::Start() {
    Init();
    if (AutoStart) Play();
}

void UIMoveAnim::Init() {
    defAngle = transform()->localEulerAngles();
    defLocalPos = transform()->localPosition();
}

float UIMoveAnim::LegTime() const { return engine::Random::Range(timeMin, timeMax); }

void UIMoveAnim::Play() {
    Stop();
    if (OffsetY != 0) {
        startY = defLocalPos.y + OffsetY;
        endY = startY - 2 * OffsetY;
        if (StartTop)
            FlowTop();
        else
            FlowDown();
    }
    if (OffsetX != 0) {
        float s = StartLeft ? -1.0f : 1.0f;
        startX = defLocalPos.x + OffsetX * s;
        endX = startX - 2 * OffsetX * s;
        if (StartLeft)
            FlowLeft();
        else
            FlowRight();
    }
}

void UIMoveAnim::Stop() {
    tweenerY_.Kill();
    tweenerX_.Kill();
    tweener.Kill();
}

void UIMoveAnim::BackDefPos() { transform()->SetLocalPosition(defLocalPos); }

void UIMoveAnim::FlowTop() {
    engine::Ref<UIMoveAnim> self(this);
    tweenerY_ = engine::Tweens::LocalMoveY(transform(), startY, LegTime()).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (UIMoveAnim* m = self.Get(); m && m->isLoop) m->FlowDown();
    });
    tweener = tweenerY_;
}

void UIMoveAnim::FlowDown() {
    engine::Ref<UIMoveAnim> self(this);
    tweenerY_ = engine::Tweens::LocalMoveY(transform(), endY, LegTime()).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (UIMoveAnim* m = self.Get(); m && m->isLoop) m->FlowTop();
    });
    tweener = tweenerY_;
}

void UIMoveAnim::FlowLeft() {
    if (turnChangeAngle) transform()->SetLocalEulerAngles(defAngle);
    engine::Ref<UIMoveAnim> self(this);
    tweenerX_ = engine::Tweens::LocalMoveX(transform(), startX, LegTime()).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (UIMoveAnim* m = self.Get(); m && m->isLoop) m->FlowRight();
    });
    tweener = tweenerX_;
}

void UIMoveAnim::FlowRight() {
    if (turnChangeAngle) transform()->SetLocalEulerAngles(defAngle + engine::Vector3{0, 180, 0});
    engine::Ref<UIMoveAnim> self(this);
    tweenerX_ = engine::Tweens::LocalMoveX(transform(), endX, LegTime()).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (UIMoveAnim* m = self.Get(); m && m->isLoop) m->FlowLeft();
    });
    tweener = tweenerX_;
}
