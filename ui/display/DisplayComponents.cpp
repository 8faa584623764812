/*
 * Turns values, calls by name and movement into fades, tweens and switched pictures. The
 * components work independently of each other, apart from the fade time that the single-picture
 * fade borrows from the multi-picture one. Those that keep tweens as members kill the old one
 * before starting another on the same property, so two do not compete. The zoom methods all reach
 * their rect through Target, and the direction pictures all change through Turn, whether Update or
 * a direct call asks for it.
 */
#include "ui/display/DisplayComponents.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"

// ---- SinglePicGradientDisplay ----

void SinglePicGradientDisplay::Reflect(engine::TypeBuilder<SinglePicGradientDisplay>& t) {
    t.Method("Show", &SinglePicGradientDisplay::Show);
}

// Without isHide2Display the value is mirrored: 0.3 fades to 0.7.
void SinglePicGradientDisplay::Show(float value) {
    MyUGUI::Fade(transform(), isHide2Display ? value : 1 - value, MultiPicGradientDisplay::kFadeTime);
}

// ---- MultiPicGradientDisplay ----

void MultiPicGradientDisplay::Reflect(engine::TypeBuilder<MultiPicGradientDisplay>& t) {
    t.Method("Show", &MultiPicGradientDisplay::Show);
}

void MultiPicGradientDisplay::Start() {
    if (tranArray.empty())
        for (int i = 0; i < transform()->childCount(); ++i) tranArray.emplace_back(transform()->GetChild(i));
    // This is the same picture that Show(0) gives: there b is 0 and f is 1, so picture 0 is full.
    for (size_t i = 0; i < tranArray.size(); ++i) MyUGUI::FadeImmediate(tranArray[i].Get(), i == 0 ? 1.0f : 0.0f);
}

// Skipping indices out of range lets Show pass b - 1 and b - 2 without checking them, and the
// clamp caps its 1.25 - f at 1.
void MultiPicGradientDisplay::FadePicture(int index, float alpha) {
    if (index < 0 || index >= static_cast<int>(tranArray.size())) return;
    MyUGUI::Fade(tranArray[static_cast<size_t>(index)].Get(), std::clamp(alpha, 0.0f, 1.0f), kFadeTime);
}

void MultiPicGradientDisplay::Show(float value) {
    const int n = static_cast<int>(tranArray.size());
    if (n <= 1) {
        FadePicture(0, 1);
        return;
    }
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float scaled = v * static_cast<float>(n - 1);
    // With 4 pictures and v = 0.5, scaled is 1.5, b is 2 and f is 0.5: picture 2 fades to 0.5,
    // picture 1 to 0.75 and picture 0 to 0. At v = 1, b is 3 and f is 1, so picture 2 still keeps
    // 0.25.
    const int b = static_cast<int>(std::ceil(scaled - 0.0001f));
    const float f = scaled - static_cast<float>(b - 1);
    FadePicture(b, f);
    if (isHideOldImg) {
        // The extra 0.25 keeps the old picture full until the new one has passed a quarter, so the
        // two overlap during the change.
        FadePicture(b - 1, 1.25f - f);
        FadePicture(b - 2, 0);
    }
}

// ---- WaterDisplayAnim ----

void WaterDisplayAnim::Reflect(engine::TypeBuilder<WaterDisplayAnim>& t) {
    t.Method("Play", &WaterDisplayAnim::Play).Method("Finish", &WaterDisplayAnim::Finish);
}

void WaterDisplayAnim::Awake() {
    if (engine::RectTransform* water = waterImg.Get()) {
        MyUGUI::FadeImmediate(water, 0);
        water->SetAnchoredPosition({0, startY});
    }
}

void WaterDisplayAnim::UpdateDisplay(float value, float time) {
    engine::RectTransform* water = waterImg.Get();
    if (!water) {
        engine::Log::Warning("WaterDisplayAnim: no water picture (" + gameObject()->name + ")");
        return;
    }
    // Must come before either branch: a fade still running would go on changing the alpha that is
    // set to 1 below.
    fade_.Kill();
    // For example, 0.05 gives an alpha of 0.005.
    if (value < 0.1f) {
        // Barely visible below a tenth: the picture only starts to appear.
        fade_ = MyUGUI::Fade(water, value / 10, time);
        return;
    }
    MyUGUI::FadeImmediate(water, 1);
    move_.Kill();
    // With startY -200 and endY 0, a value of 0.25 moves the picture to -200 + 200 x 0.25 = -150.
    move_ = engine::Tweens::AnchorMoveY(water, startY + (endY - startY) * value, time);
}

// ---- DisplayInEditor ----

void DisplayInEditor::Awake() { MyUGUI::FadeImmediate(transform(), 0); }

// ---- ScaleController ----

void ScaleController::Reflect(engine::TypeBuilder<ScaleController>& t) {
    t.Method("ToNormal", &ScaleController::ToNormal)
        .Method("ToZoom", &ScaleController::ToZoom)
        .Method("ToNormalImmediate", &ScaleController::ToNormalImmediate)
        .Method("ToZoomImmediate", &ScaleController::ToZoomImmediate)
        .Method("CurrentValue2Normal", &ScaleController::CurrentValue2Normal)
        .Method("CurrentValue2Zoom", &ScaleController::CurrentValue2Zoom)
        .Method("RollBack1Time", &ScaleController::RollBack1Time);
}

void ScaleController::Start() {
    if (!targetRect.Get()) targetRect = dynamic_cast<engine::RectTransform*>(transform());
}

// Repeats the lookup made in Start, so calls that come before Start, or after the assigned rect
// has gone, fall back to the object's own rect. Null is returned, with a warning, when that is no
// UI rectangle either; callers then do nothing.
engine::RectTransform* ScaleController::Target() {
    if (!targetRect.Get()) targetRect = dynamic_cast<engine::RectTransform*>(transform());
    engine::RectTransform* rect = targetRect.Get();
    if (!rect) engine::Log::Warning("ScaleController: no rect to zoom (" + gameObject()->name + ")");
    return rect;
}

// The two flags compare the normal state with the zoom state, not with the rect's present one.
// With scales 1 and 1.5 but equal positions, only the scale is tweened, and a position set by
// other code is left alone.
void ScaleController::TweenTo(engine::Vector3 scale, engine::Vector3 pos, bool scaleDiffers, bool posDiffers) {
    engine::RectTransform* rect = Target();
    if (!rect) return;
    if (scaleDiffers) {
        scale_.Kill();
        scale_ = engine::Tweens::Scale(rect, scale, durationTime);
    }
    if (posDiffers) {
        move_.Kill();
        move_ = engine::Tweens::AnchorMove(rect, {pos.x, pos.y}, durationTime);
    }
}

void ScaleController::ToZoom() { TweenTo(zoomScale, zoomPos, !(zoomScale == normalScale), !(zoomPos == normalPos)); }

void ScaleController::ToNormal() {
    TweenTo(normalScale, normalPos, !(zoomScale == normalScale), !(zoomPos == normalPos));
}

// Unlike the tweened version, this writes scale and position even when the two states agree. Both
// tweens are killed first, since one still running would overwrite the values set here.
void ScaleController::ToNormalImmediate() {
    if (engine::RectTransform* rect = Target()) {
        scale_.Kill();
        move_.Kill();
        rect->SetLocalScale(normalScale);
        rect->SetAnchoredPosition({normalPos.x, normalPos.y});
    }
}

void ScaleController::ToZoomImmediate() {
    if (engine::RectTransform* rect = Target()) {
        scale_.Kill();
        move_.Kill();
        rect->SetLocalScale(zoomScale);
        rect->SetAnchoredPosition({zoomPos.x, zoomPos.y});
    }
}

// Takes the rect as it is at this moment, so a call during a zoom stores the in-between state.
// ToNormal and ToZoom use the stored values from their next call on.
void ScaleController::CurrentValue2Normal() {
    if (engine::RectTransform* rect = Target()) {
        normalPos = rect->anchoredPosition3D();
        normalScale = rect->localScale();
    }
}

void ScaleController::CurrentValue2Zoom() {
    if (engine::RectTransform* rect = Target()) {
        zoomPos = rect->anchoredPosition3D();
        zoomScale = rect->localScale();
    }
}

// ---- MoveItemAnim ----

void MoveItemAnim::Reflect(engine::TypeBuilder<MoveItemAnim>& t) {
    t.Method("MoveRight", &MoveItemAnim::MoveRight)
        .Method("MoveLeft", &MoveItemAnim::MoveLeft)
        .Method("MoveUp", &MoveItemAnim::MoveUp)
        .Method("MoveDown", &MoveItemAnim::MoveDown)
        .Method("AllHide", &MoveItemAnim::AllHide)
        .Method("Play", &MoveItemAnim::Play);
}

// Without this the first Update would measure the distance from the vector's initial value and not
// from where the object stands.
void MoveItemAnim::Start() { lastPos_ = transform()->position(); }

void MoveItemAnim::Update() {
    const engine::Vector3 p = transform()->position();
    const engine::Vector3 d = p - lastPos_;
    // The reference point moves only when a judgement is made, so slow movement adds up: at 0.03
    // units a frame in one direction, the fourth frame reaches 0.12 and is judged.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) <= kJudgeDistance) return;
    Direction dir;
    // The larger of the x and y parts decides: a move of (0.2, -0.3) counts as Down.
    if (std::fabs(d.x) > std::fabs(d.y))
        dir = d.x > 0 ? Direction::Right : Direction::Left;
    else
        dir = d.y > 0 ? Direction::Up : Direction::Down;
    lastPos_ = p;
    Turn(dir);
}

void MoveItemAnim::AllHide() {
    for (auto* pic : {&up, &down, &left, &right})
        if (engine::GameObject* g = pic->Get()) g->SetActive(false);
}

// Hides all four pictures before showing one, so at most one is on after a change. A direction
// without a picture leaves none on but is still remembered, and Null hides them all.
void MoveItemAnim::Turn(Direction d) {
    if (d == lastDirection) return;
    AllHide();
    engine::Ref<engine::GameObject>* pic = nullptr;
    switch (d) {
        case Direction::Up: pic = &up; break;
        case Direction::Down: pic = &down; break;
        case Direction::Left: pic = &left; break;
        case Direction::Right: pic = &right; break;
        case Direction::Null: break;
    }
    if (pic)
        if (engine::GameObject* g = pic->Get()) g->SetActive(true);
    lastDirection = d;
}
