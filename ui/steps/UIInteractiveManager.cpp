/*
 * Drives the steps as a small state machine around currentIndex. Start gathers the steps and
 * prepares the panel; Play returns to idle and calls PlayNext; a step's NextStep leads back to
 * PlayNext until the index passes the end and Finish runs. A step may end inside its own Play or
 * while being switched off, so these calls can nest, and the index is moved before a step is
 * switched off or played.
 */
#include "ui/steps/UIInteractiveManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVexta.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/relays/PointerDown.h"
#include "ui/steps/UIInteractiveItem.h"

void UIInteractiveManager::Reflect(engine::TypeBuilder<UIInteractiveManager>& t) {
    t.Method("Play", &UIInteractiveManager::Play)
        .Method("PlayNext", &UIInteractiveManager::PlayNext)
        .Method("Finish", &UIInteractiveManager::Finish)
        .Method("ShowMark", static_cast<void (UIInteractiveManager::*)()>(&UIInteractiveManager::ShowMark))
        .Method("Punch", &UIInteractiveManager::Punch)
        .Method("Stop", &UIInteractiveManager::Stop);
}

void UIInteractiveManager::Start() {
    items.clear();
    for (UIInteractiveItem* step : gameObject()->GetComponentsInChildren<UIInteractiveItem>()) items.emplace_back(step);
    // A loop of its own, so every step is set up before the first one can play.
    for (auto& step : items)
        if (UIInteractiveItem* s = step.Get()) s->Init();

    engine::CanvasGroup* group = MethodExtensionForVexta::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    if (HideWhenStart) group->SetAlpha(0);
    group->SetBlocksRaycasts(false);

    // Steps that end at once can run the whole sequence, Finish included, inside this call. The
    // mark is still hidden below in time, because ShowMark reveals it 2 s later.
    if (AutoPlayFirst) Play();

    if (ShakeWhenDisable2) {
        // Turned back on even when nothing has played yet, since a press on the idle panel must
        // reach PointerDown.
        group->SetBlocksRaycasts(true);
        gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Method(this, &UIInteractiveManager::OnPanelPressed));
    }

    if (UseMark()) {
        if (engine::Transform* m = mark.Get())
            m->gameObject()->SetActive(false);
        else
            engine::Log::Error(gameObject()->name + " 缺少mark");
    }
}

bool UIInteractiveManager::IsRunning(const UIInteractiveItem* step) const {
    // isPlaying comes first because it keeps the index in range: -1 and items.size() both stop
    // here before the vector is read.
    return step && isPlaying() && items[currentIndex] == step;
}

void UIInteractiveManager::Play() {
    isFinish = false;
    engine::CanvasGroup* group = MethodExtensionForVexta::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    group->SetAlpha(1);
    group->SetBlocksRaycasts(true);
    // Idle before the steps are switched off, so a step ending as it is switched off moves nothing.
    currentIndex = -1;
    for (auto& step : items)
        if (UIInteractiveItem* s = step.Get()) s->SetEnable(false);
    PlayNext();
}

void UIInteractiveManager::PlayNext() {
    const int count = static_cast<int>(items.size());
    // Kept because the index moves before the old step is switched off. With three steps and step
    // 1 destroyed, a call at index 0 moves to 1, then 2, switches step 0 off and plays step 2.
    const int previous = currentIndex;
    ++currentIndex;
    // A step destroyed since the start is passed over.
    while (currentIndex < count && !items[currentIndex]) ++currentIndex;
    // Switching off can complete a tween whose callback calls NextStep; as the index has moved on,
    // IsRunning rejects it and no step is skipped. Coming from Play, previous is -1 and there is
    // nothing to switch off.
    if (previous >= 0 && previous < count)
        if (UIInteractiveItem* s = items[previous].Get()) s->SetEnable(false);
    if (currentIndex >= count) {
        Finish();
        return;
    }
    // A step that ends at once re-enters PlayNext from here, so code placed after this line could
    // find currentIndex already further on.
    if (UIInteractiveItem* s = items[currentIndex].Get()) s->Play();
}

void UIInteractiveManager::Finish() {
    // Repeated calls do nothing until Play clears the flag.
    if (isFinish) return;
    // Finished before the steps are switched off, so a step ending as it is switched off moves nothing.
    isFinish = true;
    currentIndex = static_cast<int>(items.size());
    for (auto& step : items)
        if (UIInteractiveItem* s = step.Get()) s->SetEnable(false);
    // Finish is usually reached from a step's NextStep; a standard exception from the effects is
    // logged here and does not travel back into that step.
    try {
        MethodExtensionForVexta::GetOrAddComponent<engine::CanvasGroup>(gameObject())->SetBlocksRaycasts(true);
        FinishEffects();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("UIInteractiveManager.Finish: ") + e.what());
    }
}

void UIInteractiveManager::FinishEffects() {
    if (effectWhenFinish) {
        MyPlaySound::Play("xiaochenggong", 0);
        // A missing template is logged by CreateEntity; the finish goes on without the burst.
        if (engine::GameObject* burst = GameObjectTools::CreateEntity("Particle/Star", transform()->parent())) {
            engine::Vector3 p = transform()->position();
            p.z = -1;
            burst->transform()->SetPosition(p);
            burst->AddComponent<DestroyByTime>()->time = 5;
        }
    }
    if (MarkWhenFinish) {
        if (mark)
            ShowMark();
        else
            engine::Log::Error("Missing mark:" + gameObject()->name);
    }
    if (ShowWhenFinish) MyUGUI::Fade(transform(), 1, 0.5f);
}

void UIInteractiveManager::ShowMark() {
    engine::Transform* m = mark.Get();
    if (!m) return;
    MarkDisplayEffect::Instance()->Create(m->parent(), 3);
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(m, [m] {
                           // Activated before the fade, since an inactive mark would not be seen
                           // fading.
                           m->gameObject()->SetActive(true);
                           MyUGUI::Fade(m, 1, 0.25f);
                       }));
}

void UIInteractiveManager::ShowMark(engine::Vector3 startPos) {
    engine::Transform* m = mark.Get();
    if (!m) return;
    MarkDisplayEffect::Instance()->Create(startPos, m->parent(), 3);
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(m, [m] { m->gameObject()->SetActive(true); }));
}

void UIInteractiveManager::Punch(float) {
    // Completes a shake still running, so that quick presses start from the rest rotation and do
    // not build up a tilt.
    tweener.Kill(true);
    tweener = MyUGUI::PunchRotation(transform());
    MyPlaySound::Play("错误音", 0);
}

void UIInteractiveManager::Stop() { tweener.Kill(true); }

void UIInteractiveManager::OnPanelPressed() {
    // True both before the first step (index -1) and after the finish (index = step count); during
    // a run, presses cause no shake.
    if (!isPlaying()) Punch(0);
}
