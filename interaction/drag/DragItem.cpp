/*
 * Carries a pressed UI element along with the pointer and lets it go home, or stay, on release.
 * Three flags steer it: Play sets isActive, DragStart isPickUp_ and ActionStart isInAction, and
 * Update follows the pointer while the first two are set and the third is clear. A release goes
 * from Update to BackHome or straight to DragEnd. BackHome restores parent and canvases through
 * DragEnd before gliding to defPos_, so Start must have recorded oldParent_ and defPos_
 * beforehand. The picture swap, the mark and the new press binding wait in a delayed call until
 * the glide is over.
 */
#include "interaction/drag/DragItem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/tools/MethodExtensionForVexta.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/UIView.h"
#include "ui/views/ViewItemDisplay.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kIdleShakeSeconds = 3.0f;
constexpr float kClickTravel = 1.0f;  // pixels
constexpr float kPlayDelay = 0.5f;
constexpr float kMarkDelay = 2.0f;
constexpr float kMarkFade = 0.5f;
// The mark waits 2.0 s and then fades in over 0.5 s, so 2.5 s puts the follow-up action at the end
// of the fade; change the three together.
constexpr float kMarkActionDelay = 2.5f;
constexpr int kStarCount = 3;

// The engine-wide state shared by all drag items.
struct DragItemShared : engine::Service {
    bool oneItemDraging = false;
};

void SetShown(Transform* node, bool shown) {
    if (!node) return;
    MyUGUI::FadeImmediate(node, shown ? 1.0f : 0.0f);
    node->gameObject()->SetActive(shown);
}
}  // namespace

bool DragItem::oneItemDraging() { return engine::Engine::Get().GetService<DragItemShared>().oneItemDraging; }

void DragItem::SetOneItemDraging(bool value) { engine::Engine::Get().GetService<DragItemShared>().oneItemDraging = value; }

Vector3 DragItem::PointerPosition() { return pointer::ScreenPosition(); }

// ---------------------------------------------------------------- set-up

void DragItem::Awake() {
    GetItemActionTrigger();
    if (engine::ParticleSystem* effect = dragEffect.Get()) effect->gameObject()->SetActive(false);
}

void DragItem::Start() {
    if (UseMark()) {
        if (!mark) mark = transform()->Find("Mark");
        if (Transform* m = mark.Get()) MyUGUI::FadeImmediate(m, 0);
    }
    // Home is this parent together with defPos_, recorded below as a position local to it. The two
    // have meaning as a pair, which is why ChangeParent renews both.
    oldParent_ = transform()->parent();
    if (Transform* icon = UIIcon.Get()) {
        MyUGUI::FadeImmediate(icon, 1);
        icon->gameObject()->SetActive(true);
    }
    if (Transform* image = DragImage.Get()) {
        MyUGUI::FadeWithRay(image, 0, 0);
        image->gameObject()->SetActive(false);
    }
    if (AutoPlay) {
        Play();
    } else {
        // An item that isn't active yet listens for the press as well, so that DragStart can give
        // its disabled answer: shake, error sound and disableEvent.
        BindPress();
    }
    if (ChangeTopCanvasWhenDrag) {
        Canvas* canvas = gameObject()->GetOrAddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(MyUGUI::kTopOrder);
        canvas->SetOverrideSorting(false);
        gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
    }
    defPos_ = transform()->localPosition();
}

ItemActionTrigger* DragItem::GetItemActionTrigger() {
    if (ItemActionTrigger* cached = itemActionTrigger.Get()) return cached;
    ItemActionTrigger* found = GetComponent<ItemActionTrigger>();
    if (!found) found = GetComponentInChildren<ItemActionTrigger>();
    itemActionTrigger = found;
    return found;
}

// A trigger already cached stays the one the item uses: with one found on a child, this still adds
// and returns a trigger on the own object, but targetTrans goes on editing the child's.
ItemActionTrigger* DragItem::AddActionTrigger() {
    ItemActionTrigger* trigger = gameObject()->GetOrAddComponent<ItemActionTrigger>();
    if (!itemActionTrigger) itemActionTrigger = trigger;
    return trigger;
}

void DragItem::AddTouchImage() {
    if (gameObject()->GetComponent<engine::Image>()) return;
    gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
}

// The first call must come while the child canvases still override sorting, since that is what
// selects them. DragStart fills the list just before switching them off, and DragEnd relies on the
// cached list to switch the same ones back on. The own canvas is left out because it is switched
// the other way round.
const std::vector<engine::Ref<Canvas>>& DragItem::changeOrderCanvasList() {
    if (m_changeOrderCanvasList.empty()) {
        std::vector<engine::Ref<Canvas>> list;
        for (Canvas* c : gameObject()->GetComponentsInChildren<Canvas>(true))
            if (c->overrideSorting() && c->gameObject() != gameObject()) list.emplace_back(c);
        m_changeOrderCanvasList = std::move(list);
    }
    return m_changeOrderCanvasList;
}

Canvas* DragItem::OwnCanvas() const { return gameObject()->GetComponent<Canvas>(); }

void DragItem::BindPress() {
    auto* relay = gameObject()->GetOrAddComponent<PointerDown>();
    MethodExtensionForVextaEvent::AddListener1Time(relay->trigger, engine::Action<>::Method(this, &DragItem::DragStart));
}

void DragItem::UnbindPress() {
    if (auto* relay = gameObject()->GetComponent<PointerDown>())
        relay->trigger.RemoveListener(engine::Action<>::Method(this, &DragItem::DragStart));
}

// ---------------------------------------------------------------- play and pick-up

void DragItem::Play() {
    isActive = true;
    auto* relay = gameObject()->GetOrAddComponent<PointerDown>();
    MethodExtensionForVextaEvent::ChangeListener(relay->trigger, engine::Action<>::Method(this, &DragItem::DragStart));
    lastTouchTime = engine::Time::time();
}

void DragItem::PlayWithShow() {
    auto* display = GetComponent<ViewItemDisplay>();
    if (!display) {
        engine::Log::Info("ViewItemDisplay is null");
        return;
    }
    display->Show();
    MySuperInvoke::Run(kPlayDelay, engine::Action<>::Method(this, &DragItem::Play));
}

void DragItem::PlayWithAnim() {
    auto* display = GetComponent<ViewItemDisplay>();
    if (!display) {
        engine::Log::Info("ViewItemDisplay is null");
        return;
    }
    display->Show(true);
    MySuperInvoke::Run(kPlayDelay, engine::Action<>::Method(this, &DragItem::Play));
    engine::Ref<ViewItemDisplay> view(display);
    finEvent.AddListener(engine::Action<>::Owned(display, [view] {
        if (ViewItemDisplay* d = view.Get()) d->Hide();
    }));
}

void DragItem::Hide() {
    auto* display = GetComponent<ViewItemDisplay>();
    if (!display) {
        engine::Log::Info("ViewItemDisplay is null");
        return;
    }
    display->Hide();
}

void DragItem::Shake() {
    Transform* icon = UIIcon.Get();
    MyUGUI::PunchRotation(icon ? icon : transform());
}

// The sound comes before the checks, so a press on an inactive item, or one refused by
// oneTimeOneDrag, is heard too. The drag state stays untouched until both checks have passed.
void DragItem::DragStart() {
    MyPlaySound::Play("拿物品", 0);
    if (!isActive) {
        if (ShakeWhenDisable) {
            Shake();
            MyPlaySound::PlayDef(SoundName::Error, 0);
        }
        disableEvent.Invoke();
        return;
    }
    if (oneTimeOneDrag && oneItemDraging()) return;
    if (engine::ParticleSystem* effect = dragEffect.Get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    lastTouchPos = PointerPosition();
    if (isCanClick) moveDistance = 0;
    SetOneItemDraging(true);
    // A tween still running on the item, such as one from MoveTo, would pull against the position
    // that Update writes.
    engine::Tweens::Kill(transform(), false);
    SetShown(UIIcon.Get(), false);
    SetShown(DragImage.Get(), true);
    isPickUp_ = true;
    ChildActionStartEvent.Invoke();
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    if (ChangeTopCanvasWhenDrag) {
        // Read before the re-parenting: the index belongs to the old parent, and DragEnd needs it
        // to put the item back between the same siblings.
        lastSiblingIndex = transform()->GetSiblingIndex();
        transform()->SetParent(MethodExtensionForTransform::GetRoot(transform()), true);
        for (auto& c : changeOrderCanvasList())
            if (Canvas* canvas = c.Get()) canvas->SetOverrideSorting(false);
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(true);
    }
    if (HideUIWhenDrag) UIView::Hide();
    // Canvas units of the pointer subtracted from a world position, as the offset has always been
    // computed; it only matters with autoCloseMousePos off.
    Vector3 world = transform()->position();
    engine::Vector2 ui = CoordinateConversion::Screen2UI(PointerPosition(), GetComponentInParent<Canvas>());
    touchOffsetPos = {world.x - ui.x, world.y - ui.y, 0};
}

// ---------------------------------------------------------------- each frame

void DragItem::Update() {
    const bool held = engine::Input::GetMouseButton(0);
    if (!held) SetOneItemDraging(false);
    const float now = engine::Time::time();
    if (isActive && ShakeWhenNoTouch) {
        if (held) {
            lastTouchTime = now;
        } else if (lastTouchTime + kIdleShakeSeconds < now) {
            // Resetting the clock spaces the shakes: last touched at 10 s, the item shakes on the
            // first frame after 13 s and, left alone, again a little after 16 s.
            Shake();
            lastTouchTime = now;
        }
    }
    // A release during a target animation is not lost: isInAction skips this part while isPickUp_
    // stays set, and if the item is still picked up when ContinueCtrl or ActionEnd clears the
    // flag, the next frame finds the button up and runs the release below.
    if (isInAction || !isActive || !isPickUp_) return;
    if (held) {
        const Vector3 pointer = PointerPosition();
        Vector3 world = CoordinateConversion::Screen2World(pointer);
        Transform* lt = leftTopPos.Get();
        Transform* rb = rightBottomPos.Get();
        if (lt && rb) {
            const Vector3 a = lt->position();
            const Vector3 b = rb->position();
            auto clamp = [](float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); };
            // World y grows upward, so the right-bottom corner gives the lower y bound. With
            // corners (-4, 3) and (4, -3), a pointer at (6, 5) puts the item at (4, 3).
            world.x = clamp(world.x, a.x, b.x);
            world.y = clamp(world.y, b.y, a.y);
            world.z = clamp(world.z, a.z, b.z);
        }
        transform()->SetPosition(world);
        Vector3 local = transform()->localPosition();
        local.z = 0;
        if (!autoCloseMousePos) local = local + touchOffsetPos;
        transform()->SetLocalPosition(local);
        if (isCanClick) moveDistance += Vector3::Distance(pointer, lastTouchPos);
        lastTouchPos = pointer;
    } else if (AutoBackWhenCancel) {
        BackHome();
    } else {
        // The item stays put, so there is no glide for the canvas to wait for. This path doesn't
        // call PlayNext itself, unlike BackHome.
        DragEnd(0);
    }
}

// ---------------------------------------------------------------- release and home

void DragItem::DragEnd(float changeCanvasTime) {
    if (engine::ParticleSystem* effect = dragEffect.Get()) effect->gameObject()->SetActive(false);
    // moveDistance is summed frame by frame, not measured from start to end: 0.4 and 0.3 pixels
    // make 0.7, a click, whereas 5 pixels out and 5 back make 10, no click.
    if (isCanClick && moveDistance < kClickTravel) ClickOneTime();
    if (HideUIWhenDrag) UIView::Show();
    if (ChangeTopCanvasWhenDrag) {
        for (auto& c : changeOrderCanvasList())
            if (Canvas* canvas = c.Get()) canvas->SetOverrideSorting(true);
        // The own canvas keeps drawing on top until the home glide ends: with backHomeTime at 0.2
        // its switch comes 0.2 s later, while the child canvases got theirs back at once above.
        MySuperInvoke::Run(changeCanvasTime < 0 ? 0 : changeCanvasTime, engine::Action<>::Owned(this, [this] {
                               if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
                           }));
        transform()->SetParent(oldParent_.Get(), true);
        transform()->SetSiblingIndex(lastSiblingIndex);
    }
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    isInAction = false;
    // Needed outside the branch above as well: SeatItem and ContinueCtrl re-parent an item whether
    // or not ChangeTopCanvasWhenDrag is set, and this brings it home from there.
    transform()->SetParent(oldParent_.Get(), true);
    isPickUp_ = false;
    ChildActionStopEvent.Invoke();
}

void DragItem::ClickOneTime() {
    clickEvent.Invoke();
    clickMessage.SendMessage();
    Guide::Instance()->End();
}

void DragItem::BackHome() {
    if (!backHomeSound.empty()) MyPlaySound::Play(backHomeSound, 0);
    // Comes before PlayNext, yet the mark can still appear: the delayed call reads isFinish_ when
    // the glide is over, 0.2 s later by default, and by then PlayNext has set it.
    BackHomeSetting(backHomeTime);
    ItemActionTrigger* trigger = GetItemActionTrigger();
    // The length of the list decides, so an entry whose object is gone still counts as a target
    // until RemoveTarget drops it. An item without a trigger doesn't finish here.
    if (trigger && trigger->targetTrans.empty()) PlayNext();
}

void DragItem::BackHomeImmediate() { BackHomeSetting(0); }

void DragItem::BackHomeSetting(float duration) {
    // While unbound, a press can't pick the item up in mid-glide; the delayed call below binds it
    // again.
    UnbindPress();
    isBackHomeAniming_ = true;
    // Must precede the tween: defPos_ is local to the home parent, and DragEnd is what puts the
    // item back under it.
    DragEnd(duration);
    if (duration > 0) {
        engine::Tweens::LocalMove(transform(), defPos_, duration);
        engine::Tweens::LocalRotate(transform(), Vector3{0, 0, 0}, duration);
    } else {
        transform()->SetLocalPosition({0, 0, 0});
        transform()->SetLocalEulerAngles({0, 0, 0});
    }
    MySuperInvoke::Run(duration < 0 ? 0 : duration, engine::Action<>::Owned(this, [this] {
                           SetShown(UIIcon.Get(), true);
                           SetShown(DragImage.Get(), false);
                           if (isFinish_ && MarkWhenFinish && mark) ShowMark();
                           BindPress();
                           isBackHomeAniming_ = false;
                       }));
}

// ---------------------------------------------------------------- target animations

void DragItem::ActionStart() {
    isInAction = true;
    if (ChangeTopCanvasWhenDrag)
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    for (ItemActionTrigger* trigger : gameObject()->GetComponentsInChildren<ItemActionTrigger>()) trigger->Setdeactive();
}

void DragItem::ContinueCtrl() {
    isInAction = false;
    if (ChangeTopCanvasWhenDrag)
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    // The animation may have left the item inside a target's slot. Under the root it can follow
    // the pointer again towards the next target, and DragEnd later returns it to oldParent_.
    transform()->SetParent(MethodExtensionForTransform::GetRoot(transform()), true);
    if (ItemActionTrigger* trigger = GetItemActionTrigger()) trigger->ContinueCtrl();
}

void DragItem::ActionEnd() { isInAction = false; }

void DragItem::PlayNext() {
    if (!playForever) {
        isActive = false;
        isFinish_ = true;
        finMsg.SendMessage();
        finEvent.Invoke();
    }
    // BackHome has already raised this once through DragEnd, so a finish reached that way raises
    // it twice; listeners must bear the repeat.
    ChildActionStopEvent.Invoke();
}

// ---------------------------------------------------------------- targets and parent

std::vector<engine::Ref<Transform>>* DragItem::targetTrans() {
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (!trigger) {
        engine::Log::Info("itemActionTrigger is null");
        return nullptr;
    }
    return &trigger->targetTrans;
}

void DragItem::SetTargetTrans(std::vector<engine::Ref<Transform>> targets) {
    if (auto* list = targetTrans()) *list = std::move(targets);
}

void DragItem::ChangeTarget(Transform* target) {
    auto* list = targetTrans();
    if (!list) return;
    list->clear();
    list->emplace_back(target);
}

void DragItem::ChangeTarget(const std::vector<Transform*>& targets) {
    auto* list = targetTrans();
    if (!list) return;
    list->clear();
    for (Transform* t : targets) list->emplace_back(t);
}

void DragItem::RemoveTarget(Transform* target) {
    auto* list = targetTrans();
    if (!list) return;
    // Going from the back keeps the indices still to be visited valid after an erase: removing A
    // from [A, empty, B, A] checks 3, 2, 1, 0 and leaves [B]. With a null target just the empty
    // entries go.
    std::vector<engine::Ref<Transform>> copy = *list;
    for (size_t i = copy.size(); i-- > 0;) {
        if (!copy[i]) {
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (target && copy[i].Get() == target) {
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Log::Info("remove item");
        }
    }
    *list = std::move(copy);
}

void DragItem::ChangeParent(Transform* parentNew) {
    oldParent_ = parentNew;
    transform()->SetParent(parentNew, true);
    defPos_ = transform()->localPosition();
}

void DragItem::MoveTo(Transform* target, float duration, bool AlignedCheckPoint) {
    if (!target) {
        engine::Log::Info("MoveTo: target is null");
        return;
    }
    Vector3 destination = target->position();
    // With the item at x 10, its check point at 12 and the target at 20, the offset is -2 and the
    // item goes to 18, which brings the check point to 20. A trigger without a check point gives
    // an offset of 0.
    if (AlignedCheckPoint) {
        auto* trigger = GetComponentInChildren<ItemActionTrigger>();
        if (!trigger) {
            engine::Log::Info("itemActionTrigger is null");
            return;
        }
        Transform* cp = trigger->checkPoint.Get();
        if (!cp) cp = transform();
        // The offset from the check point to the item, added once: the check point lands on the target.
        const Vector3 offset = transform()->position() - cp->position();
        destination.x += offset.x;
        destination.y += offset.y;
    }
    engine::Tweens::Move(transform(), destination, duration);
}

// ---------------------------------------------------------------- mark and hints

void DragItem::ShowMark() {
    Transform* m = mark.Get();
    if (!m) {
        engine::Log::Info("Missing mark:" + gameObject()->name);
        return;
    }
    MarkDisplayEffect::Instance()->Create(m->parent(), kStarCount);
    engine::Ref<Transform> markRef(m);
    MySuperInvoke::Run(kMarkDelay, engine::Action<>::Owned(m, [markRef] {
                           if (Transform* node = markRef.Get()) {
                               node->gameObject()->SetActive(true);
                               MyUGUI::Fade(node, 1, kMarkFade);
                           }
                       }));
}

void DragItem::ShowMark(Vector3 startPos) {
    Transform* m = mark.Get();
    if (!m) {
        engine::Log::Info("Missing mark:" + gameObject()->name);
        return;
    }
    MarkDisplayEffect::Instance()->Create(startPos, m->parent(), kStarCount);
    engine::Ref<Transform> markRef(m);
    MySuperInvoke::Run(kMarkDelay, engine::Action<>::Owned(m, [markRef] {
                           if (Transform* node = markRef.Get()) {
                               node->gameObject()->SetActive(true);
                               MyUGUI::Fade(node, 1, kMarkFade);
                           }
                       }));
}

void DragItem::ShowMark(engine::Action<> action) {
    ShowMark();
    // ShowMark may have stopped at a missing mark; the action is scheduled all the same, so a
    // sequence that waits for it goes on.
    if (action) MySuperInvoke::Run(kMarkActionDelay, std::move(action));
}

void DragItem::ShowGuide() {
    if (ItemActionTrigger* trigger = GetItemActionTrigger()) trigger->ShowGuide();
    else engine::Log::Info("itemActionTrigger is null");
}

// Built anew from the object's name on each call, so renaming the item between ShowGuideLoop and
// HideGuideLoop would cancel a different key, and items with equal names share one.
std::string DragItem::GuideLoopKey() const { return gameObject()->name + "_DragItemGuide"; }

void DragItem::ShowGuideLoop() {
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (!trigger) {
        engine::Log::Info("itemActionTrigger is null");
        return;
    }
    if (trigger->targetTrans.empty() || !trigger->targetTrans.front()) return;
    Guide::Instance()->CreateAtLoop(transform(), trigger->targetTrans.front().Get(), GuideLoopKey());
}

void DragItem::HideGuideLoop() { Guide::Instance()->Cancel(GuideLoopKey()); }

// The strings are the names these methods are registered under, so renaming a method must leave
// them as they are. ShowMark is overloaded, and the cast picks the version without arguments.
void DragItem::Reflect(engine::TypeBuilder<DragItem>& t) {
    t.Method("Play", &DragItem::Play)
        .Method("PlayWithShow", &DragItem::PlayWithShow)
        .Method("PlayWithAnim", &DragItem::PlayWithAnim)
        .Method("Hide", &DragItem::Hide)
        .Method("DragStart", &DragItem::DragStart)
        .Method("DragEnd", &DragItem::DragEnd)
        .Method("ClickOneTime", &DragItem::ClickOneTime)
        .Method("BackHome", &DragItem::BackHome)
        .Method("BackHomeImmediate", &DragItem::BackHomeImmediate)
        .Method("BackHomeSetting", &DragItem::BackHomeSetting)
        .Method("ActionStart", &DragItem::ActionStart)
        .Method("ContinueCtrl", &DragItem::ContinueCtrl)
        .Method("ActionEnd", &DragItem::ActionEnd)
        .Method("PlayNext", &DragItem::PlayNext)
        .Method("ShowMark", static_cast<void (DragItem::*)()>(&DragItem::ShowMark))
        .Method("ShowGuide", &DragItem::ShowGuide)
        .Method("ShowGuideLoop", &DragItem::ShowGuideLoop)
        .Method("HideGuideLoop", &DragItem::HideGuideLoop)
        .Method("AddTouchImage", &DragItem::AddTouchImage);
}
