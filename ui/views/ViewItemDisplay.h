// The show/hide component of a screen part. It animates its own object (or, with the DIY type, the
// objects of its view item) in and out with a preset animation, switches the pointer blocking of
// the object's group alpha and the 2D colliders under it, starts and stops its particle systems,
// plays an appearance sound and raises `finishDelegate` when an animated show or hide ends.
//
// Requests: Show() and Hide() are queued. While an animation runs, further requests collapse to the
// latest one, which runs when the animation ends: however its last tween ends (completed, killed by
// another component, or its item destroyed). A request whose records make no tween finishes at
// once. ShowImmediately() and HideImmediately() end a running animation and drop the queued request.
//
// Hide() also deactivates the object 1.5 s later (scaled) when `ChangeGOActive` is set and the view
// is still hidden then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/views/DisplayAnimType.h"
#include "ui/views/UIAnimation.h"
#include "ui/views/ViewItem.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
}  // namespace engine

class ViewItemDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(ViewItemDisplay, engine::Behaviour)
public:
    ViewItemDisplay() = default;
    // A copy takes the settings and the view item, not the running animation or the queue.
    ViewItemDisplay(const ViewItemDisplay& o);

    ViewItem viewItem;  // replaced at wake unless the type is DIY
    bool HideAtStart = true;
    bool ShowAtStart = false;
    DisplayAnimType displayAnimType = DisplayAnimType::Scale;  // read at wake only
    float inAnimTime = -1;   // the in-move's duration; negative keeps the preset's
    float outAnimTime = -1;  // the out-move's duration; negative keeps the preset's
    engine::Event<> finishDelegate;  // after every animated show and hide
    float delayTime = 0;  // a show's stagger per item, a hide's common delay
    float SoundDelayTime = 0.1f;  // delay of the preset sound; negative silences it
    std::string SoundName;  // played at once instead of the preset sound when not empty
    std::vector<engine::Tween> tweeners;  // tweens of the running animation
    std::vector<engine::Ref<engine::ParticleSystem>> particles;  // found at wake when empty
    bool m_isShowing = false;
    bool ChangeGOActive = false;  // activate the object on show, deactivate it after a hide
    bool isAnimOnTop = false;     // lift the object to the top sorting order during a show
    std::vector<engine::Action<>> actions;  // pending requests
    bool isAnimPlaying = false;   // a request taken from the queue runs

    // The last started show or hide was a show.
    bool isShowing() const { return m_isShowing; }

    // Queue an animated show.
    void Show();
    // Show() unless `checkIsShowing` is set and the view is showing.
    void Show(bool checkIsShowing);
    // Queue an animated hide; 1.5 s later deactivate the object (ChangeGOActive, still hidden).
    void Hide();
    // Hide() unless `checkIsShowing` is set and the view is not showing.
    void Hide(bool checkIsShowing);
    // The show or hide animation at once, outside the queue, every item delay increased by
    // `delayOffset`; the shown state, particles and activation are left alone.
    void Show(float delayOffset);
    void Hide(float delayOffset);
    // The shown state at once: the in-record's parts put on their ends (the start placement),
    // every item's alpha 1, colliders on, blocking on, particles after 1 s.
    void ShowImmediately();
    // The hidden state at once: every item's alpha 0, colliders off, blocking off, particles
    // stopped; placement left where it is.
    void HideImmediately();
    // Clears the running flag and runs the queue (for scene data).
    void CurrentActionEnd();
    // Activates and plays every particle system of `particles` while the view is showing.
    void ShowParticle();

    static engine::CanvasGroup* GetCanvasGroup(engine::GameObject* go) { return ItemInfo::GetCanvasGroup(go); }
    static engine::CanvasGroup* GetCanvasGroup(engine::Transform* node) { return ItemInfo::GetCanvasGroup(node); }
    // Switches the first box, circle and polygon 2D collider of `node`, then of every child that
    // carries no ViewDisplay, and so on down (a grouped view below keeps its colliders).
    static void ColliderEnable(engine::Transform* node, bool enable);
    // Animates one item with a record: move, rotate, scale and fade in this order, each tween's
    // delay increased by `delay`. Returns the tween that ends last (the earlier on a tie), or an
    // empty one when no part made a tween.
    static engine::Tween PlayAnimation(const ItemInfo& item, const UIAnimation& anim, float delay, bool instantAnimation);

    static void Reflect(engine::TypeBuilder<ViewItemDisplay>& t);

protected:
    void Awake() override;

private:
    void Init();
    void RunQueue();
    void ShowSelf();
    void HideSelf();
    void End();
    void HideEnd();
    void HideImmediately(bool wakingForShow);
    void KillTweeners();
    void DropVanishedItems();
    void DeactivateLater();

    // Counts animation starts and kills: a completion of an earlier animation is ignored.
    unsigned animSerial_ = 0;
    bool wakingForShow_ = false;
};
