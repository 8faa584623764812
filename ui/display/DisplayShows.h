// Shows and movers placed by scene data: a slide show with typed captions, a screen shown between
// two messages, fading sprite renderers, a smoke-covered swap, a step that slides its object off or
// onto the screen, a spawner that fires objects across the screen, a position marker, a chooser of
// paintable pictures, two authoring tools, an empty component and the quit button.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/tools/Point.h"
#include "ui/steps/UIInteractiveItem.h"

namespace engine {
class ParticleSystem;
class Text;
class TypewriterText;
}  // namespace engine
class ImageChange2;

// A slide show: after Play, Show and 1 s later the first slide; each slide types its caption over
// its time and stays paddingTime longer; the content slides so the current slide stands at its
// origin. The show finishes once (Skip cancels the pending slide); without stayWhenFinish the end
// hides the view. A caption or time missing from a short array reads "" and 0 s.
class SlideProjector : public engine::Behaviour {
    ENGINE_COMPONENT(SlideProjector, engine::Behaviour)
public:
    SlideProjector() = default;
    SlideProjector(const SlideProjector&) = default;

    static constexpr float kMoveTime = 1.5f;

    engine::Ref<engine::RectTransform> content;  // its own node when unset
    std::vector<engine::Ref<engine::RectTransform>> items;
    std::vector<std::string> texts;
    std::vector<int> durationTimes;
    float paddingTime = 1;
    engine::Ref<engine::Text> messageTxt;  // optional
    bool stayWhenFinish = false;
    MyMessage finMsg;

    void Play();
    void Show();
    void PlayInvoke();
    void PlayNext();
    void Skip();
    void Finish();
    void MoveTo();
    void Init();
    void EditorInit() {}

    int currentIndex() const { return currentIndex_; }
    bool isFinished() const { return finished_; }

    static void Reflect(engine::TypeBuilder<SlideProjector>& t);

protected:
    void Start() override;

private:
    engine::RectTransform* Content();
    engine::Ref<engine::TypewriterText> typer_;
    int currentIndex_ = 0;
    bool isShowing_ = false;
    bool finished_ = false;
    engine::Tween move_;
};

// Shows the ViewDisplay on its object between BeforeShowMsg and AfterHideMsg.
class MyScreenShowCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(MyScreenShowCtrl, engine::Behaviour)
public:
    MyScreenShowCtrl() = default;
    MyScreenShowCtrl(const MyScreenShowCtrl&) = default;

    MyMessage BeforeShowMsg;
    MyMessage AfterHideMsg;

    void Play();
    void PlayInvoke();
    void End();
    void AfterHideMsgInvoke() { AfterHideMsg.SendMessage(); }
    bool isShowing() const { return isShowing_; }

    static void Reflect(engine::TypeBuilder<MyScreenShowCtrl>& t);

private:
    bool isShowing_ = false;
};

// Fades the colour alpha of the active sprite renderers under it.
class SpriteRendererShowHide : public engine::Behaviour {
    ENGINE_COMPONENT(SpriteRendererShowHide, engine::Behaviour)
public:
    SpriteRendererShowHide() = default;
    SpriteRendererShowHide(const SpriteRendererShowHide&) = default;

    float time = 0.5f;

    void Show() { FadeTo(1, time); }
    void ShowImmediately() { FadeTo(1, 0); }
    void Hide() { FadeTo(0, time); }
    void HideImmediately() { FadeTo(0, 0); }

    static void Reflect(engine::TypeBuilder<SpriteRendererShowHide>& t);

private:
    void FadeTo(float alpha, float duration);
};

// A swap under a puff of smoke: the smoke plays at once, the target fades 1 s later and finMsg goes
// 2 s after the call.
class DisplayWithSmoke : public engine::Behaviour {
    ENGINE_COMPONENT(DisplayWithSmoke, engine::Behaviour)
public:
    DisplayWithSmoke() = default;
    DisplayWithSmoke(const DisplayWithSmoke&) = default;

    engine::Ref<engine::Transform> targetTran;
    MyMessage finMsg;
    engine::Ref<engine::ParticleSystem> smokeParticle;

    void SmokeHide() { SmokeSwap(0); }
    void SmokeShow() { SmokeSwap(1); }
    void ShowSmokeParticle();

    static void Reflect(engine::TypeBuilder<DisplayWithSmoke>& t);

private:
    void SmokeSwap(float alpha);
};

// A step that slides its object 1.5 screen widths off the screen (isOut) or in from there, over
// 1 s, and then ends.
class MoveOutScreen : public UIInteractiveItem {
    ENGINE_COMPONENT(MoveOutScreen, UIInteractiveItem)
public:
    MoveOutScreen() = default;
    MoveOutScreen(const MoveOutScreen&) = default;

    Direction direction = Direction::Right;
    bool isOut = true;

    void SetEnable(bool value) override;

    static void Reflect(engine::TypeBuilder<MoveOutScreen>& t);

private:
    engine::Tween move_;
};

// Fires a random template from a random spawn point along the point's right axis, then removes it.
class PrefabCreater : public engine::Behaviour {
    ENGINE_COMPONENT(PrefabCreater, engine::Behaviour)
public:
    PrefabCreater() = default;
    PrefabCreater(const PrefabCreater&) = default;

    std::vector<engine::Ref<engine::GameObject>> prefabs;
    std::vector<engine::Ref<engine::GameObject>> exports;
    float durationMin = 1;
    float durationMax = 1;

    void Shot();
    float moveDistance() const { return moveDistance_; }

    static void Reflect(engine::TypeBuilder<PrefabCreater>& t);

protected:
    void Start() override;

private:
    float moveDistance_ = 0;
};

// A position marker (drawn while authoring only); with Auto2Root it moves under its top node.
class TargetPos : public engine::Behaviour {
    ENGINE_COMPONENT(TargetPos, engine::Behaviour)
public:
    TargetPos() = default;
    TargetPos(const TargetPos&) = default;

    bool Auto2Root = false;
    float radius = 0.2f;
    bool alwaysDisplay = false;

    static engine::GameObject* CreateTargetPosGO();
    static engine::Transform* CreateNewTran(const std::string& name, engine::Transform* parent);

protected:
    void Awake() override;
};

// Chooses one of several paintable pictures by its button; a partly painted picture is completed
// when another is chosen.
class MulImageChangeCreater : public engine::Behaviour {
    ENGINE_COMPONENT(MulImageChangeCreater, engine::Behaviour)
public:
    MulImageChangeCreater() = default;
    MulImageChangeCreater(const MulImageChangeCreater&) = default;

    engine::Ref<engine::GameObject> imageSelectView;
    engine::Ref<engine::GameObject> dragItemParent;
    engine::Event<> startNewEvent;
    engine::Event<> completionEvent;
    engine::Event<> finEvent;
    std::vector<engine::Ref<engine::GameObject>> imageSelectArray;
    std::vector<engine::Ref<ImageChange2>> imageDisplayArray;
    int currentImageIndex = -1;

    void Play();
    void Finish();
    void ChangeImage(int index);
    void StartNewImage() { startNewEvent.Invoke(); }
    void CompletionImage();
    ImageChange2* currentImage() const;

    static void Reflect(engine::TypeBuilder<MulImageChangeCreater>& t);

protected:
    void Start() override;

private:
    // Completes a partly painted current picture; true when it did.
    bool CompleteCurrent();
};

// Authoring tools: images to sprite renderers, and dropping the rect components.
class Image2SpriteRenderer : public engine::Behaviour {
    ENGINE_COMPONENT(Image2SpriteRenderer, engine::Behaviour)
public:
    Image2SpriteRenderer() = default;
    Image2SpriteRenderer(const Image2SpriteRenderer&) = default;

    void Exec();
    void Exec2();

    static void Reflect(engine::TypeBuilder<Image2SpriteRenderer>& t);
};

// No behaviour.
class HideAnim : public engine::Behaviour {
    ENGINE_COMPONENT(HideAnim, engine::Behaviour)
public:
    HideAnim() = default;
    HideAnim(const HideAnim&) = default;
};

// The quit button of demo builds.
class closedemo : public engine::Behaviour {
    ENGINE_COMPONENT(closedemo, engine::Behaviour)
public:
    closedemo() = default;
    closedemo(const closedemo&) = default;

    void CloseDemo();

    static void Reflect(engine::TypeBuilder<closedemo>& t);
};
