// A repeated-drag board: every direct child of `DragItemParent` is an item run by its own step
// sequence (a pointer follower or a drag item), every target under `TargetParent` carries a
// TriggerActivation and an ItemFinish, and the StepFinish on the game's object finishes the board
// 1.5 s after the last target was hit. The game's finish event and message are that StepFinish's.
//
// Until Play the items take no pointer hits. Play lets them, starts every sequence under
// `DragItemParent`, switches the targets' colliders on, shows the view and, by the flags, registers
// the closing of the view 1 s after the finish and the switching off of items and targets (each
// Play registers them again). With GuideWhen the arrow hint goes to the items still shown 0.5 s after
// every hit; with useAnim the items play their idle hint ("AnimPlay" by name) from the start.
#pragma once

#include "interaction/boards/UniversalGame.h"
#include "foundation/messages/MyMessage.h"

class StepFinish;

class RepeatedlyDragItemToChange : public UniversalGame {
    ENGINE_COMPONENT(RepeatedlyDragItemToChange, UniversalGame)
public:
    RepeatedlyDragItemToChange() = default;
    RepeatedlyDragItemToChange(const RepeatedlyDragItemToChange&) = default;

    static constexpr float kHideDelay = 1.0f;
    static constexpr float kGuideDelay = 0.5f;

    engine::Ref<engine::Transform> DragItemParent;
    engine::Ref<engine::Transform> TargetParent;
    bool closeWhenFinish = true;
    bool unRayWhenFinish = false;
    bool disableDrag = false;
    bool disableTarget = false;
    bool useAnim = false;
    bool GuideWhen = false;
    bool isAnimPlaying = false;

    // The StepFinish's finishMessage (an empty message without one).
    MyMessage finMsg() const;
    void SetFinMsg(const MyMessage& message);
    engine::Event<>& GetFinEvent() override;
    void SetFinEvent(engine::Event<> e) override;

    void Play() override;
    // The board's finish at once (the StepFinish's Finish).
    void Finish();
    void AnimPlay();
    void AnimStop();
    void ItemAnimPlay(engine::Transform* item);
    void ItemAnimStop(engine::Transform* item);
    void ShowGuide();
    void HideSelf();
    void UnRaySelf();

    static void Reflect(engine::TypeBuilder<RepeatedlyDragItemToChange>& t);

protected:
    void OnEnable() override;
    // The set-up when first enabled.
    virtual void FirstEnable();
    // Step 2 of Play: the sequences that start.
    virtual void PlaySequences();
    StepFinish* Finisher() const;

private:
    bool enabledOnce_ = false;
};
