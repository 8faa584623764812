/*
 * Keeps a position, `currentIndex`, in a list of objects and turns each step into hiding the
 * object left and showing the one reached. The base Init and Play reset the position to -1, so the
 * next ShowNext lands on index 0. SetDisplay drops indexes outside the list, which lets the step
 * methods pass either end. ItemDisplayInOrderAuto reuses this stepping and adds a timer.
 */
#include "ui/items/ItemDisplayInOrder.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/items/ItemDisplayInOrderAuto.h"

namespace {
constexpr float kFast = 0.1f;
constexpr float kPop = 0.5f;

void KillTweens(engine::Transform* item) {
    // Tweens are killed by target, so those on the transform and those on its group need a call
    // each.
    engine::Tweens::Kill(item);
    if (auto* group = item->GetComponent<engine::CanvasGroup>()) engine::Tweens::Kill(group);
}
}  // namespace

// ---------------------------------------------------------------- ItemDisplayInOrder

void ItemDisplayInOrder::Init() {
    // The array stays filled, so a later Init does not collect the children again.
    if (displayArray.empty())
        if (engine::Transform* parent = displayTranParent.Get())
            for (engine::Transform* child : parent->Children()) displayArray.emplace_back(child);
    HideAllImmediate();
    currentIndex = -1;
    if (autoDisplayFirstItem) ShowNext();
}

void ItemDisplayInOrder::HideAllImmediate() {
    for (const engine::Ref<engine::Transform>& ref : displayArray) {
        if (engine::Transform* item = ref.Get()) {
            // Killed before the alpha is set, or a fade still running would overwrite the 0.
            KillTweens(item);
            MyUGUI::FadeImmediate(item, 0);
        }
    }
}

void ItemDisplayInOrder::Play() {
    HideAllImmediate();
    currentIndex = -1;
    ShowNext();
}

void ItemDisplayInOrder::ShowItem(engine::Transform* item, bool isShow, float duration) {
    if (!item) return;
    KillTweens(item);
    switch (displayAnimType) {
        // `duration` counts only for Fade; the other types use their own constants.
        case DisplayAnimType::Scale:
            if (isShow)
                MyUGUI::ScaleAndFade(item, true, kPop, engine::Ease::OutBack);
            else
                MyUGUI::Fade(item, 0, kFast);
            return;
        case DisplayAnimType::FadeFast:
            MyUGUI::Fade(item, isShow ? 1 : 0, kFast);
            return;
        case DisplayAnimType::Fade:
            MyUGUI::Fade(item, isShow ? 1 : 0, duration);
            return;
        default:
            return;
    }
}

void ItemDisplayInOrder::SetDisplay(int index, bool value) {
    if (index < 0 || index >= count()) return;
    ShowItem(displayArray[index].Get(), value, kStepDuration);
}

bool ItemDisplayInOrder::ShowNext() {
    ++currentIndex;
    // With three objects and `displayLastItem`, a fourth call moves the index to 3 and skips this
    // hide, so the last object stays visible.
    if (!(displayLastItem && currentIndex >= count())) SetDisplay(currentIndex - 1, false);
    SetDisplay(currentIndex, true);
    if (currentIndex < (displayLastItem ? count() - 1 : count())) return true;
    finishEvent.Invoke();
    return false;
}

bool ItemDisplayInOrder::ShowFinal() {
    // From index 2 the first call shows 1 and returns true; the second shows 0, raises
    // `finishEvent` and returns false.
    --currentIndex;
    SetDisplay(currentIndex + 1, false);
    SetDisplay(currentIndex, true);
    if (currentIndex > 0) return true;
    finishEvent.Invoke();
    return false;
}

// ---------------------------------------------------------------- ItemDisplayInOrderAuto

void ItemDisplayInOrderAuto::Init() {
    // ShowNext is virtual, so with `autoDisplayFirstItem` the base Init already starts the timed
    // chain.
    ItemDisplayInOrder::Init();
    if (AutoShowFirstItem && !displayArray.empty())
        if (engine::Transform* first = displayArray[0].Get()) MyUGUI::FadeImmediate(first, 1);
}

void ItemDisplayInOrderAuto::Play() {
    // 0 counts the first object as already shown by Init, so the step below goes to index 1.
    currentIndex = AutoShowFirstItem ? 0 : -1;
    ShowNext();
}

bool ItemDisplayInOrderAuto::ShowNext() {
    const bool goesOn = ItemDisplayInOrder::ShowNext();
    // After Play the index is at least 0, so passing this test means two or more objects and the
    // division below never meets a zero count.
    if (currentIndex < count() - 1) {
        // The lambda holds a raw `this`; the expired token tells it that the record is gone before
        // it is used.
        std::weak_ptr<int> alive = alive_;
        MySuperInvoke::Run(duration / static_cast<float>(count()), engine::Action<>([this, alive] {
                               if (!alive.expired()) ShowNext();
                           }));
    }
    return goesOn;
}
