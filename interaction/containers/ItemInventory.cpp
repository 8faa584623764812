/*
 * Keeps a count and shows it on a row of pictures that fill in list order. AddItem and RemoveItem
 * change the count and then call the virtual UpdateDisplay, so ItemInventory2 replaces only the
 * picture rule and shares the counting and fullEvent. Share turns the count into a fraction, from
 * which the base class works out an alpha per picture for ShowFill.
 */
#include "interaction/containers/ItemInventory.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/MyUGUI.h"

namespace {
constexpr float kCountFadeSeconds = 0.5f;

// The fill picture's alpha set at once, or tweened with its particle effect following.
void ShowFill(engine::Transform* picture, float alpha, float duration) {
    auto* group = picture->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    // A fade left from an earlier count would go on writing its own alpha over the new one.
    engine::Tweens::Kill(group);
    if (duration <= 0) {
        group->SetAlpha(alpha);
        return;
    }
    engine::Tweens::Fade(group, alpha, duration);
    // Reached only for timed changes, so the display set in Start starts no particle effect.
    if (picture->childCount() == 0) return;
    engine::GameObject* first = picture->GetChild(0)->gameObject();
    auto* effect = first->GetComponent<engine::ParticleSystem>();
    if (!effect) return;
    if (alpha > 0) {
        first->SetActive(true);
        effect->Play();
    } else {
        first->SetActive(false);
    }
}
}  // namespace

void ItemInventory::Start() {
    if (displayArray.empty() || !displayArray.front()) displayArray = {transform()};
    for (auto& entry : displayArray)
        if (engine::Transform* picture = entry.Get()) picture->gameObject()->GetOrAddComponent<engine::CanvasGroup>();
    UpdateDisplay(0);
}

void ItemInventory::AddItem() {
    ++itemCount;
    UpdateDisplay(kCountFadeSeconds);
    // Raised after the count has changed, because listeners such as
    // ItemDrag2InventoryType2::Finish read itemCount themselves.
    if (itemCount >= itemCountMax) fullEvent.Invoke();
}

void ItemInventory::RemoveItem() {
    --itemCount;
    UpdateDisplay(kCountFadeSeconds);
}

float ItemInventory::Share() const {
    // Keeps a maximum of 0 out of the division below.
    if (itemCountMax <= 0) return itemCount > 0 ? 1.0f : 0.0f;
    return static_cast<float>(itemCount) / static_cast<float>(itemCountMax);
}

void ItemInventory::UpdateDisplay(float duration) {
    const float a = Share();
    const float n = static_cast<float>(displayArray.size());
    for (size_t i = 0; i < displayArray.size(); ++i) {
        engine::Transform* picture = displayArray[i].Get();
        if (!picture) continue;
        const float from = static_cast<float>(i) / n;
        const float to = static_cast<float>(i + 1) / n;
        // With 4 pictures and a count of 3 out of 10, picture 1 covers 0.25 to 0.5 and gets (0.3 -
        // 0.25) / 0.25 = 0.2. The same formula gives 1.2 for picture 0 and -0.8 for picture 2,
        // which the two tests below turn into 1 and 0. They also cover counts below 0 or above the
        // maximum.
        float alpha = (a - from) / (1.0f / n);
        if (a < from) alpha = 0;
        else if (a >= to) alpha = 1;
        ShowFill(picture, alpha, duration);
    }
}

void ItemInventory::Reflect(engine::TypeBuilder<ItemInventory>& t) {
    t.Method("AddItem", &ItemInventory::AddItem)
        .Method("RemoveItem", &ItemInventory::RemoveItem)
        .Method("UpdateDisplay", &ItemInventory::UpdateDisplay)
        .Method("UpdateDisplayTest", &ItemInventory::UpdateDisplayTest);
}

void ItemInventory2::UpdateDisplay(float duration) {
    // With 4 pictures and a maximum of 8, a count of 5 gives 2.5 and shows 2, while 7 gives 3.5
    // and shows 4. A result above the number of pictures shows them all, a negative one none.
    const int shown = static_cast<int>(std::nearbyint(Share() * static_cast<float>(displayArray.size())));
    for (size_t i = 0; i < displayArray.size(); ++i)
        MyUGUI::Fade(displayArray[i].Get(), MyUGUI::FadeValue(static_cast<int>(i) < shown ? 1 : 0), duration);
}
