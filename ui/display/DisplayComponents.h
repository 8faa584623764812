// Small display components placed by scene data: value-driven cross-fades, a water level, an
// authoring-only marker, a zoom between two states and pictures that follow the moving direction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/tools/Point.h"

// Event records scene data wires: an index (raised by list tables) and a text.
class IntEvent : public engine::Event<int> {};
class StringEvent : public engine::Event<std::string> {};

// Fades its own group over 0.2 s to v (or 1 - v without isHide2Display).
class SinglePicGradientDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(SinglePicGradientDisplay, engine::Behaviour)
public:
    SinglePicGradientDisplay() = default;
    SinglePicGradientDisplay(const SinglePicGradientDisplay&) = default;

    bool isHide2Display = true;

    void Show(float value);

    static void Reflect(engine::TypeBuilder<SinglePicGradientDisplay>& t);
};

// Cross-fades n pictures by a value 0..1: v clamped, b = ceil(v (n - 1) - 0.0001) (the tiny margin
// keeps float noise on a segment edge from picking the next picture), f = v (n - 1) - (b - 1);
// picture b fades to f, and with isHideOldImg picture b - 1 to min(1, 1.25 - f) and b - 2 to 0, all
// over 0.2 s. Pictures outside 0..n-1 are skipped; with one picture (or none) picture 0 shows.
class MultiPicGradientDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(MultiPicGradientDisplay, engine::Behaviour)
public:
    MultiPicGradientDisplay() = default;
    MultiPicGradientDisplay(const MultiPicGradientDisplay&) = default;

    static constexpr float kFadeTime = 0.2f;

    std::vector<engine::Ref<engine::Transform>> tranArray;  // its children when empty at start
    bool isHideOldImg = true;

    void Show(float value);

    static void Reflect(engine::TypeBuilder<MultiPicGradientDisplay>& t);

protected:
    void Start() override;

private:
    void FadePicture(int index, float alpha);
};

// A water picture that fills up: below 0.1 only a faint fade to value / 10; from 0.1 on it shows at
// once and its anchored y tweens between startY and endY.
class WaterDisplayAnim : public engine::Behaviour {
    ENGINE_COMPONENT(WaterDisplayAnim, engine::Behaviour)
public:
    WaterDisplayAnim() = default;
    WaterDisplayAnim(const WaterDisplayAnim&) = default;

    engine::Ref<engine::RectTransform> waterImg;
    float startY = 0;
    float endY = 0;
    engine::Event<> finEvent;

    void UpdateDisplay(float value, float time);
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<WaterDisplayAnim>& t);

protected:
    void Awake() override;

private:
    engine::Tween fade_;
    engine::Tween move_;
};

// Visible while a scene is authored only: its group alpha is 0 from creation on.
class DisplayInEditor : public engine::Behaviour {
    ENGINE_COMPONENT(DisplayInEditor, engine::Behaviour)
public:
    DisplayInEditor() = default;
    DisplayInEditor(const DisplayInEditor&) = default;

protected:
    void Awake() override;
};

// Zooms a rect between a normal and a zoom state (scale and anchored position, each tweened only
// when its two states differ).
class ScaleController : public engine::Behaviour {
    ENGINE_COMPONENT(ScaleController, engine::Behaviour)
public:
    ScaleController() = default;
    ScaleController(const ScaleController&) = default;

    engine::Vector3 normalScale{1, 1, 1};
    engine::Vector3 zoomScale{1, 1, 1};
    engine::Vector3 normalPos;
    engine::Vector3 zoomPos;
    engine::Ref<engine::RectTransform> targetRect;  // its own rect when unset at start
    float durationTime = 1;

    void ToNormal();
    void ToZoom();
    void ToNormalImmediate();
    void ToZoomImmediate();
    void CurrentValue2Normal();
    void CurrentValue2Zoom();
    void RollBack1Time() {}

    static void Reflect(engine::TypeBuilder<ScaleController>& t);

protected:
    void Start() override;

private:
    engine::RectTransform* Target();
    void TweenTo(engine::Vector3 scale, engine::Vector3 pos, bool scaleDiffers, bool posDiffers);
    engine::Tween scale_;
    engine::Tween move_;
};

// Shows the picture of the direction its object moves in, judged once it has moved more than 0.1
// world units since the last judgement (ties go to the vertical).
class MoveItemAnim : public engine::Behaviour {
    ENGINE_COMPONENT(MoveItemAnim, engine::Behaviour)
public:
    MoveItemAnim() = default;
    MoveItemAnim(const MoveItemAnim&) = default;

    // 10 canvas units in world units (CoordinateConversion::UIDistance2World), written out so that
    // a move of exactly 0.1 is not judged through rounding.
    static constexpr float kJudgeDistance = 0.1f;

    engine::Ref<engine::GameObject> up, down, left, right;
    Direction lastDirection = Direction::Null;

    void MoveRight() { Turn(Direction::Right); }
    void MoveLeft() { Turn(Direction::Left); }
    void MoveUp() { Turn(Direction::Up); }
    void MoveDown() { Turn(Direction::Down); }
    void AllHide();
    void Play() {}

    static void Reflect(engine::TypeBuilder<MoveItemAnim>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Turn(Direction d);
    engine::Vector3 lastPos_;
};
