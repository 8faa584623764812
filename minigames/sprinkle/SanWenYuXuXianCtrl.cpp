/*
 * Runs a cutting round over the lines found among its children. Start gathers them, Play hands
 * their transforms to the knife, and each line reports its cut through AddScore, which either
 * hints another line or calls Finish.
 */
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "interaction/drag/DragItem.h"
#include "minigames/sprinkle/SanWenYuXuXianItemAnim.h"

void SanWenYuXuXianCtrl::Start() {
    items.clear();
    for (SanWenYuXuXianItemAnim* item : gameObject()->GetComponentsInChildren<SanWenYuXuXianItemAnim>())
        items.emplace_back(item);
}

void SanWenYuXuXianCtrl::Play() {
    DragItem* knife = dragItem.Get();
    if (!knife) {
        engine::Log::Error("SanWenYuXuXianCtrl: no knife");
        return;
    }
    std::vector<engine::Transform*> targets;
    for (auto& item : items)
        if (SanWenYuXuXianItemAnim* line = item.Get()) targets.push_back(line->transform());
    knife->ChangeTarget(targets);
    knife->PlayWithAnim();
    if (items.empty()) {
        // Nothing to cut: the game would wait for ever.
        engine::Log::Error("SanWenYuXuXianCtrl: no lines");
        Finish();
        return;
    }
    ShowHint(0);
}

void SanWenYuXuXianCtrl::ShowHint(int index) {
    if (SanWenYuXuXianItemAnim* line = items[index].Get()) line->Play();
}

void SanWenYuXuXianCtrl::AddScore() {
    ++score;
    // With three lines, the first two cuts make score 1 and 2 and hint the lines at those indexes;
    // the third makes it 3, which is past the last index, so the round finishes.
    if (score < static_cast<int>(items.size()))
        ShowHint(score);
    else
        Finish();
}

void SanWenYuXuXianCtrl::Finish() {
    // The knife is sent home before listeners run, so one that starts the next step does not have
    // to do it.
    if (DragItem* knife = dragItem.Get()) knife->BackHomeImmediate();
    finEvent.Invoke();
}

void SanWenYuXuXianCtrl::Reflect(engine::TypeBuilder<SanWenYuXuXianCtrl>& t) {
    t.Method("Play", &SanWenYuXuXianCtrl::Play)
        .Method("AddScore", &SanWenYuXuXianCtrl::AddScore)
        .Method("Finish", &SanWenYuXuXianCtrl::Finish);
}
