// The animated view of a whole screen or panel made of groups. Its direct children whose names
// begin with `startName` ("group_") are the groups; each group's direct children are its animated
// objects, and the end of the group's name picks its preset animation ("fade", "fadefast", "move",
// "moveright", "spring", otherwise scale). A show brings the groups in first to last, a group's
// objects `delayTimeCoefficient` (0.25 s) apart, the next group starting when the previous group's
// last object starts (or, with `playNextGroupWhenFinish`, finishes); a hide takes them out last to
// first. A tween the chain waits on hands on however it ends, also when its object is destroyed
// (a show waiting on a start hands on at the end of a tween that never started). There is no
// request queue: a show during a hide, or a hide during a show, stops the
// running chain and starts the new one from its start.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ui/views/ViewItem.h"

namespace engine {
class CanvasGroup;
}

class ViewDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(ViewDisplay, engine::Behaviour)
public:
    // Called, when set, at the end of a show and of a hide; skipped once its owner is gone.
    using FinishDelegate = engine::Action<>;

    ViewDisplay() = default;
    // A copy takes the settings and the groups, not a running chain.
    ViewDisplay(const ViewDisplay& o);

    std::vector<ViewItem> viewItems;  // one per group, found at wake when empty
    int currentIndex = 0;             // the next group of the running show or hide
    bool HideAtStart = true;
    bool AutoGetItems = true;  // discover the groups at wake when `viewItems` is empty
    bool UseStartPos = true;   // put the view at anchored position StartPos at wake
    engine::Vector3 StartPos;
    FinishDelegate finishDelegate;
    int defaultAnimIndex = 0;  // "move" groups: 0 slide, 1 slide and turn, other values nothing
    float SoundDelayTime = 0.1f;
    float delayTimeCoefficient = 0.25f;  // stagger between the objects of a group
    std::string startName = "group_";
    std::string moveKey = "move";
    std::string moveRight = "moveright";
    std::string fadeKey = "fade";
    std::string fadeFastKey = "fadefast";
    std::string springKey = "spring";
    bool playNextGroupWhenFinish = false;

    // The view's own group alpha is above 0.9.
    bool isShowing();
    float delayTime() const { return delayTimeCoefficient; }

    // Plays "chuxian", makes the view visible and blocking, and shows the groups first to last.
    void Show();
    void ShowAndPlay() { Show(); }
    // Stops the particle systems under the view and hides the groups last to first.
    void Hide();
    // Every object's alpha 0, colliders off, the view stops blocking the pointer (its alpha is
    // kept), particle systems stopped; a running chain stops.
    void HideImmediately();

    // Group discovery: fills `viewItems` from the children of the view.
    void UpdateItem();
    // UpdateItem() when `viewItems` is empty.
    void GetItems();
    // Captures the start state of every object of every group.
    void Init();

    static engine::CanvasGroup* GetCanvasGroup(engine::GameObject* go) { return ItemInfo::GetCanvasGroup(go); }
    static engine::CanvasGroup* GetCanvasGroup(engine::Transform* node) { return ItemInfo::GetCanvasGroup(node); }
    // As ViewItemDisplay::ColliderEnable: stops at children that carry a ViewDisplay.
    static void ColliderEnable(engine::Transform* node, bool enable);

    static void Reflect(engine::TypeBuilder<ViewDisplay>& t);

protected:
    void Awake() override;

private:
    void StartChain();
    void ShowNextGroup(unsigned chain);
    void HideNextGroup(unsigned chain);
    void ShowEnd();
    void HideEnd();
    void PlayParticles(bool play);

    unsigned chain_ = 0;  // the running chain; steps of an earlier chain do nothing
    std::vector<engine::Tween> chainTweens_;
};
