/*
 * Runs the fruit order from the draw to the blended result. Play draws the kinds, places their
 * cards and listens to their drag items; each delivery reaches Add1Fruit, which finds the card by
 * name and counts it. The delivery that brings the score up to asked_ schedules AnimPlay, which
 * leads to Finish and then finEvent. The delays are all owned by this step.
 */
#include "progress/restaurant/cereal/Lv3ShuiGuoGame.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

namespace {
constexpr float kShakeStrength = 10;
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 90;

// Null past the end, so lists shorter than the fruit list only leave out their part of the
// display.
engine::Transform* At(const std::vector<engine::Ref<engine::Transform>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void Lv3ShuiGuoGame::Start() {
    MyUGUI::FadeImmediate(liaoLiJiDisplay.Get(), 0);
    // Ticks start transparent and are faded in one by one as fruits arrive.
    for (auto& mark : marks) MyUGUI::FadeImmediate(mark.Get(), 0);
}

void Lv3ShuiGuoGame::Play() {
    const int kinds = static_cast<int>(shuiGuoDragItems.size());
    // A place needs both a slot and a tick: 5 kinds, 4 slots and 2 marks give 2 places, so asked_
    // is 2.
    const int places = static_cast<int>(std::min(displaySlotArray.size(), marks.size()));
    asked_ = std::min({kAsked, kinds, places});
    if (asked_ < kAsked)
        engine::Log::Error("Lv3ShuiGuoGame: " + std::to_string(kinds) + " fruit kinds and " + std::to_string(places) +
                           " card places, so " + std::to_string(asked_) + " fruits are asked");
    std::vector<int> indexes;
    for (int k = 0; k < kinds; ++k) indexes.push_back(k);
    const std::vector<int> drawn = asked_ > 0 ? ArrayTools::GetRandomItem(indexes, asked_) : std::vector<int>{};
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Two indexes are in play: k is the fruit kind and i the card place. If the draw is 4, 0,
        // 2, the card of kind 4 goes to place 0 and the card of kind 0 to place 1.
        const size_t k = static_cast<size_t>(drawn[i]);
        if (engine::Transform* content = At(liaoLiJiContents, k)) MyUGUI::FadeImmediate(content, 1);
        if (DragItem* fruit = shuiGuoDragItems[k].Get()) {
            // The listener holds a Ref and resolves it when the fruit lands, so a fruit gone by
            // then is skipped.
            engine::Ref<DragItem> ref(fruit);
            fruit->finEvent.AddListener(engine::Action<>::Owned(this, [this, ref] {
                if (DragItem* f = ref.Get()) Add1Fruit(f->gameObject()->name);
            }));
            fruit->Play();
        } else {
            engine::Log::Error("Lv3ShuiGuoGame: fruit " + std::to_string(k + 1) + " is gone");
        }
        engine::Transform* card = At(displayArray, k);
        engine::Transform* place = At(displaySlotArray, i);
        if (card && place) {
            // Add1Fruit looks only at a slot's first child, so the card must end up there and
            // carry the same object name as its fruit.
            card->SetParent(place, false);
            card->SetLocalPosition({0, 0, 0});
        }
    }
}

void Lv3ShuiGuoGame::Add1Fruit(const std::string& name) {
    for (size_t i = 0; i < displaySlotArray.size(); ++i) {
        engine::Transform* place = displaySlotArray[i].Get();
        if (!place || place->childCount() == 0 || place->GetChild(0)->gameObject()->name != name) continue;
        MarkDisplayEffect::Instance()->Show(liaoLiJi.Get(), place);
        engine::Ref<engine::Transform> mark(At(marks, i));
        MySuperInvoke::Run(kTickDelay, engine::Action<>::Owned(this, [mark] { MyUGUI::Fade(mark.Get(), 1, kTickFade); }));
    }
    // Counted whether or not a place matched, so a card missing from the order does not hold up
    // the blender.
    ++score;
    // The score stays at or above asked_ on further deliveries, so blending_ keeps a later one
    // from scheduling a second blend. The last tick is complete at 2 + 0.5 = 2.5 s, before the
    // blend begins at 3 s.
    if (score >= asked_ && !blending_) {
        blending_ = true;
        MySuperInvoke::Run(kBlendDelay, engine::Action<>::Method(this, &Lv3ShuiGuoGame::AnimPlay));
    }
}

void Lv3ShuiGuoGame::AnimPlay() {
    // The bar, the shake, both fades and the closing timer share kBlendTime, so they must keep
    // using the same value to end together.
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Show(kBlendTime);
    if (engine::Transform* blender = liaoLiJi.Get())
        engine::Tweens::ShakePosition(blender, kBlendTime, {kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato,
                                      kShakeRandomness, true);
    MyPlaySound::Play("搅拌机Loop", 0);
    ParticleManager::Play(liZi.Get());
    MyUGUI::Fade(liaoLiJiHide.Get(), 0, kBlendTime);
    MyUGUI::Fade(liaoLiJiDisplay.Get(), 1, kBlendTime);
    MySuperInvoke::Run(kBlendTime, engine::Action<>::Owned(this, [this] {
                           // Stopped under the same name it was started with, before the success
                           // sound plays.
                           MyPlaySound::Stop("搅拌机Loop");
                           Finish();
                       }));
}

// Hides the base Finish, which is not virtual: called through a Lv3RecipeStep pointer, the base
// one runs and raises finEvent without the burst or the delay.
void Lv3ShuiGuoGame::Finish() {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

void Lv3ShuiGuoGame::Reflect(engine::TypeBuilder<Lv3ShuiGuoGame>& t) {
    t.Method("Play", &Lv3ShuiGuoGame::Play).Method("AnimPlay", &Lv3ShuiGuoGame::AnimPlay).Method("Finish", &Lv3ShuiGuoGame::Finish);
}
