/*
 * Runs a view's shows and hides one at a time. A request goes into `actions`, RunQueue takes the
 * newest, and ShowSelf or HideSelf sets the state and starts the tweens through PlayAnimation. The
 * end of the last pushed tween calls End or HideEnd, which raises the delegate, clears
 * `isAnimPlaying` and runs the queue again. Starts and kills raise `animSerial_`, so the end of a
 * replaced animation changes nothing. Awake has to come first, because it builds the item records
 * the animations read.
 */
#include "ui/views/ViewItemDisplay.h"

#include <limits>
#include <utility>

#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/DefaultUIAnim.h"
#include "ui/views/UIAnimatorSample.h"
#include "ui/views/ViewDisplay.h"

namespace {

// The preset pair of a type (Scale for any value without one).
std::pair<const UIAnimation*, const UIAnimation*> Presets(DisplayAnimType type) {
    // The numbers cross over: Move uses the records ending in 2, and Move2 the ones without. The
    // pointers lead to shared presets, so a caller copies a record before changing it.
    switch (type) {
        case DisplayAnimType::Move: return {&DefaultUIAnim::MoveInAnim2(), &DefaultUIAnim::MoveOutAnim2()};
        case DisplayAnimType::Move2: return {&DefaultUIAnim::MoveInAnim(), &DefaultUIAnim::MoveOutAnim()};
        case DisplayAnimType::MoveUp: return {&DefaultUIAnim::MoveUpInAnim(), &DefaultUIAnim::MoveUpOutAnim()};
        case DisplayAnimType::MoveDown: return {&DefaultUIAnim::MoveDownInAnim(), &DefaultUIAnim::MoveDownOutAnim()};
        case DisplayAnimType::MoveRight:
            return {&DefaultUIAnim::ListMoveInRightAnim(), &DefaultUIAnim::ListMoveOutRightAnim()};
        case DisplayAnimType::Fade: return {&DefaultUIAnim::FadeInAnim(), &DefaultUIAnim::FadeOutAnim()};
        case DisplayAnimType::FadeFast: return {&DefaultUIAnim::FadeFastInAnim(), &DefaultUIAnim::FadeFastOutAnim()};
        default: return {&DefaultUIAnim::ScaleInAnim(), &DefaultUIAnim::ScaleOutAnim()};
    }
}

}  // namespace

// Members are listed by hand: a new setting that is not added here silently gets its default in a
// copy. The shown flag is copied, while the tweens, the queue and the running flag start fresh.
ViewItemDisplay::ViewItemDisplay(const ViewItemDisplay& o)
    : Behaviour(o),
      viewItem(o.viewItem),
      HideAtStart(o.HideAtStart),
      ShowAtStart(o.ShowAtStart),
      displayAnimType(o.displayAnimType),
      inAnimTime(o.inAnimTime),
      outAnimTime(o.outAnimTime),
      finishDelegate(o.finishDelegate),
      delayTime(o.delayTime),
      SoundDelayTime(o.SoundDelayTime),
      SoundName(o.SoundName),
      particles(o.particles),
      m_isShowing(o.m_isShowing),
      ChangeGOActive(o.ChangeGOActive),
      isAnimOnTop(o.isAnimOnTop) {}

void ViewItemDisplay::Reflect(engine::TypeBuilder<ViewItemDisplay>& t) {
    // The casts pick the overload without parameters. "ShowParticle" is also the name the shows
    // pass to Invoke, so the two must stay the same.
    t.Method("Show", static_cast<void (ViewItemDisplay::*)()>(&ViewItemDisplay::Show))
        .Method("Hide", static_cast<void (ViewItemDisplay::*)()>(&ViewItemDisplay::Hide))
        .Method("ShowImmediately", &ViewItemDisplay::ShowImmediately)
        .Method("HideImmediately", static_cast<void (ViewItemDisplay::*)()>(&ViewItemDisplay::HideImmediately))
        .Method("CurrentActionEnd", &ViewItemDisplay::CurrentActionEnd)
        .Method("ShowParticle", &ViewItemDisplay::ShowParticle);
}

void ViewItemDisplay::Awake() {
    // DIY keeps the configured records and appends the view's own object as the last item, so in a
    // staggered show it starts after the configured ones.
    if (displayAnimType == DisplayAnimType::DIY) {
        viewItem.itemGameObjects.emplace_back(gameObject());
    } else {
        ViewItem item;
        item.itemGameObjects.emplace_back(gameObject());
        auto [in, out] = Presets(displayAnimType);
        item.inAnim = *in;
        item.outAnim = *out;
        // Zero is a valid override; only a negative time keeps the preset's. Scale and fade
        // durations are not touched by these settings.
        if (item.inAnim.move.enabled && inAnimTime >= 0) item.inAnim.move.duration = inAnimTime;
        if (item.outAnim.move.enabled && outAnimTime >= 0) item.outAnim.move.duration = outAnimTime;
        viewItem = std::move(item);
    }
    // Must come before the immediate states: they walk `itemInfos`, and hiding first would capture
    // a start alpha of 0.
    Init();
    // Woken by the activation of a show: hidden first, but neither deactivated again nor taken off
    // the queue.
    if (HideAtStart)
        HideImmediately(wakingForShow_);
    else if (ShowAtStart)
        ShowImmediately();
}

void ViewItemDisplay::Init() {
    viewItem.itemInfos.clear();
    for (const auto& go : viewItem.itemGameObjects) viewItem.itemInfos.emplace_back(go.Get());
    // One live reference is enough to keep the configured list; a list of only empty references
    // counts as empty and is refilled.
    bool anyParticles = false;
    for (const auto& p : particles) anyParticles = anyParticles || static_cast<bool>(p);
    if (!anyParticles) {
        particles.clear();
        for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
            particles.emplace_back(p);
    }
}

// ---- the request queue ----

void ViewItemDisplay::Show() {
    actions.push_back(engine::Action<>::Method(this, &ViewItemDisplay::ShowSelf));
    RunQueue();
}

void ViewItemDisplay::Show(bool checkIsShowing) {
    if (checkIsShowing && m_isShowing) return;
    Show();
}

void ViewItemDisplay::Hide() {
    actions.push_back(engine::Action<>::Method(this, &ViewItemDisplay::HideSelf));
    RunQueue();
    // This timer counts from the request. A hide that waits 2 s behind a running show finds the
    // view still showing when it fires, so HideSelf starts another one when the hide really
    // begins.
    DeactivateLater();
}

void ViewItemDisplay::Hide(bool checkIsShowing) {
    if (checkIsShowing && !m_isShowing) return;
    Hide();
}

void ViewItemDisplay::RunQueue() {
    if (isAnimPlaying || actions.empty()) return;
    // Set before the call: a request without tweens clears the flag inside next(), and setting it
    // afterwards would block the queue for good.
    isAnimPlaying = true;
    // Taken off the list before it runs: a request that finishes at once runs the queue again.
    engine::Action<> next = actions.back();
    // Hide, Show, Hide queued during one show leave a single Hide to run; the two older requests
    // are dropped.
    actions.clear();
    next();
}

void ViewItemDisplay::CurrentActionEnd() {
    // The tweens are not stopped here; if a request is waiting, its start kills them.
    isAnimPlaying = false;
    RunQueue();
}

void ViewItemDisplay::DeactivateLater() {
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(this, [this] {
        // The state is read when the timer fires, so a show started in the meantime keeps the
        // object active.
        if (ChangeGOActive && !m_isShowing) gameObject()->SetActive(false);
    }));
}

// ---- show ----

void ViewItemDisplay::ShowSelf() {
    if (ChangeGOActive) {
        // Activation can run Awake inside SetActive. Without the flag, HideAtStart would
        // deactivate the object again and reset the queue in the middle of this show.
        wakingForShow_ = true;
        gameObject()->SetActive(true);
        wakingForShow_ = false;
    }
    // Set after the activation, since a hide in Awake sets it to false.
    m_isShowing = true;
    // The float literal selects the overload that animates; a bool would queue another request.
    Show(0.0f);
    Invoke("ShowParticle", 1.0f);
}

void ViewItemDisplay::Show(float delayOffset) {
    if (isAnimOnTop) MyUGUI::ToTop(transform());
    if (!SoundName.empty()) {
        MyPlaySound::Play(SoundName, 0);
    } else if (SoundDelayTime >= 0) {
        // Types not listed, such as the fades and DIY, have no preset sound.
        switch (displayAnimType) {
            case DisplayAnimType::Move:
            case DisplayAnimType::Move2:
            case DisplayAnimType::MoveUp:
            case DisplayAnimType::MoveDown:
            case DisplayAnimType::MoveRight: MyPlaySound::Play("daojuchuxian", SoundDelayTime); break;
            case DisplayAnimType::Scale: MyPlaySound::Play("弹出", SoundDelayTime); break;
            default: break;
        }
    }
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        // The pointer is blocked from the first frame of the show, but the colliders are switched
        // on only in End.
        group->SetBlocksRaycasts(true);
        // HideEnd leaves this alpha at 0, so without the reset a move or scale would play unseen.
        group->SetAlpha(1);
    }
    KillTweeners();
    DropVanishedItems();
    for (size_t i = 0; i < viewItem.itemInfos.size(); ++i) {
        const ItemInfo& item = viewItem.itemInfos[i];
        if (engine::CanvasGroup* g = GetCanvasGroup(item.go.Get())) g->SetAlpha(1);
        // The first item waits too: with a `delayTime` of 0.1 and no offset, three items get 0.1,
        // 0.2 and 0.3 s.
        float delay = delayTime * static_cast<float>(i + 1) + delayOffset;
        tweeners.push_back(PlayAnimation(item, viewItem.inAnim, delay, false));
    }
    if (!tweeners.empty() && tweeners.back()) {
        // Read after KillTweeners has raised the counter, so it identifies this run until the next
        // start or kill.
        unsigned serial = animSerial_;
        engine::Ref<ViewItemDisplay> self(this);
        // Any end of the tween (completed, killed by someone else, or its item destroyed) ends
        // the show, so the queue never waits on a tween that is gone.
        tweeners.back().OnEnd([self, serial] {
            ViewItemDisplay* v = self.Get();
            if (v && v->animSerial_ == serial) v->End();
        });
    } else {
        End();  // nothing to animate
    }
}

void ViewItemDisplay::End() {
    ColliderEnable(transform(), true);
    // Back to normal sorting before the queue runs, so a show it starts stays lifted.
    if (isAnimOnTop) MyUGUI::ToNormal(transform(), false);
    // Raised while `isAnimPlaying` is still set: a Hide() called by a listener is only queued, and
    // RunQueue below starts it once this show is closed.
    finishDelegate.Invoke();
    isAnimPlaying = false;
    RunQueue();
}

void ViewItemDisplay::ShowParticle() {
    if (!m_isShowing) return;  // hidden again within the second
    for (const auto& ref : particles) {
        engine::ParticleSystem* p = ref.Get();
        if (!p) continue;
        // A hide deactivates these objects, so each is activated before it plays.
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

// ---- hide ----

void ViewItemDisplay::HideSelf() {
    // Changed before the animation, so particles still scheduled by an earlier show do not start
    // during the hide.
    m_isShowing = false;
    Hide(0.0f);
    for (const auto& ref : particles) {
        engine::ParticleSystem* p = ref.Get();
        if (!p) continue;
        if (p->gameObject() != gameObject()) p->gameObject()->SetActive(false);
        p->Stop();
    }
    DeactivateLater();
}

void ViewItemDisplay::Hide(float delayOffset) {
    KillTweeners();
    DropVanishedItems();
    // Unlike a show, a hide has no stagger: with a `delayTime` of 0.1 every item gets 0.1 s.
    float delay = delayTime + delayOffset;
    // Going backwards puts the first item's tween at the back of `tweeners`, and that is the one
    // whose end finishes the hide.
    for (size_t i = viewItem.itemInfos.size(); i-- > 0;)
        tweeners.push_back(PlayAnimation(viewItem.itemInfos[i], viewItem.outAnim, delay, false));
    if (!tweeners.empty() && tweeners.back()) {
        unsigned serial = animSerial_;
        engine::Ref<ViewItemDisplay> self(this);
        tweeners.back().OnEnd([self, serial] {
            ViewItemDisplay* v = self.Get();
            if (v && v->animSerial_ == serial) v->HideEnd();
        });
    } else {
        HideEnd();  // nothing to animate
    }
}

// Blocking and colliders stay as they were until the animation is over. The delegate and the queue
// follow in the same order as in End.
void ViewItemDisplay::HideEnd() {
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0);
    }
    ColliderEnable(transform(), false);
    finishDelegate.Invoke();
    isAnimPlaying = false;
    RunQueue();
}

// ---- immediate states ----

void ViewItemDisplay::ShowImmediately() {
    if (ChangeGOActive) {
        wakingForShow_ = true;
        gameObject()->SetActive(true);
        wakingForShow_ = false;
    }
    m_isShowing = true;
    KillTweeners();
    // The killed animation's end callback is ignored, so nothing else would clear the flag and
    // later requests would never run. `finishDelegate` is not raised on this path.
    isAnimPlaying = false;
    actions.clear();
    DropVanishedItems();
    for (const ItemInfo& item : viewItem.itemInfos) {
        // The state an animated show ends in: the in-record's parts at their ends.
        PlayAnimation(item, viewItem.inAnim, 0, true);
        // Comes after the in-record, so the item ends at 1 whatever alpha its fade part left.
        if (engine::CanvasGroup* g = GetCanvasGroup(item.go.Get())) g->SetAlpha(1);
    }
    ColliderEnable(transform(), true);
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
    Invoke("ShowParticle", 1.0f);
}

void ViewItemDisplay::HideImmediately() { HideImmediately(false); }

void ViewItemDisplay::HideImmediately(bool wakingForShow) {
    m_isShowing = false;
    KillTweeners();
    // When a queued show wakes the object, the running flag belongs to that show; clearing it
    // would let a second request start in the middle of it.
    if (!wakingForShow) {
        isAnimPlaying = false;
        actions.clear();
    }
    DropVanishedItems();
    for (const ItemInfo& item : viewItem.itemInfos)
        if (engine::CanvasGroup* g = GetCanvasGroup(item.go.Get())) g->SetAlpha(0);
    ColliderEnable(transform(), false);
    if (engine::CanvasGroup* group = GetCanvasGroup(gameObject())) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
    for (const auto& ref : particles) {
        engine::ParticleSystem* p = ref.Get();
        if (!p) continue;
        // The view's own object is only deactivated through ChangeGOActive.
        if (p->gameObject() != gameObject()) p->gameObject()->SetActive(false);
        p->Stop();
    }
    if (ChangeGOActive && !wakingForShow) gameObject()->SetActive(false);
}

// ---- helpers ----

void ViewItemDisplay::KillTweeners() {
    // Raised before the kills, because a kill also counts as an end: with the old number still
    // valid, stopping a hide to start a show would run HideEnd.
    ++animSerial_;
    for (engine::Tween& t : tweeners) t.Kill(false);
    tweeners.clear();
}

void ViewItemDisplay::DropVanishedItems() {
    auto& infos = viewItem.itemInfos;
    // Runs from the back so that an erase does not shift entries still to be checked. Dropping
    // destroyed items before a start also keeps an empty tween from one of them out of the last
    // place, where it would end the animation at once.
    for (size_t i = infos.size(); i-- > 0;)
        if (!infos[i].go) infos.erase(infos.begin() + static_cast<std::ptrdiff_t>(i));
}

void ViewItemDisplay::ColliderEnable(engine::Transform* node, bool enable) { ViewDisplay::ColliderEnable(node, enable); }

engine::Tween ViewItemDisplay::PlayAnimation(const ItemInfo& item, const UIAnimation& anim, float delay, bool instantAnimation) {
    engine::GameObject* go = item.go.Get();
    if (!go || go->destroyed()) return {};
    engine::Transform* node = go->transform();
    // Only UI objects move by anchored position; the other parts work on any node.
    auto* rect = dynamic_cast<engine::RectTransform*>(node);
    engine::Tween parts[4] = {
        UIAnimatorSample::Move(rect, item.startPosition, anim, instantAnimation),
        UIAnimatorSample::Rotate(node, item.startRotation, anim, instantAnimation),
        UIAnimatorSample::Scale(node, item.startScale, anim, instantAnimation),
        UIAnimatorSample::Fade(node, item.startAlpha, anim, instantAnimation),
    };
    engine::Tween last;
    float lastEnd = -std::numeric_limits<float>::infinity();
    for (engine::Tween& t : parts) {
        if (!t) continue;
        // Added to the record's own delay: 0.2 s in the record and 0.3 s from the caller give 0.5
        // s.
        t.SetDelay(t.Delay() + delay);
        // A move with delay 0.1 and duration 0.4 ends at 0.5, a fade with 0.3 and 0.3 at 0.6, so
        // the fade is returned although it is the shorter one.
        float end = t.Delay() + t.Duration(true);
        if (!last || end > lastEnd) {
            last = t;
            lastEnd = end;
        }
    }
    return last;
}
