/*
 * Guides a dragged item over a row of points and then plays an automatic cut along the line
 * between two ends. Awake picks the ends and hooks DragEnd to the launcher on the last one, Play
 * hands the points to the drag item as targets, and DragEnd runs the cut. The travelling picture,
 * the blade strokes and the finish run on separate timers that all derive from animTime, so they
 * stay in step only while they share that value.
 */
#include "minigames/scissors/DrawLineAndScissorsGame.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "minigames/JianDaoCtrl.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// Tied to the factor 2 in DragEnd's cut count: two cuts a second are 0.5 s apart. Change both
// together or the strokes no longer fill animTime.
constexpr float kCutInterval = 0.5f;
}

void DrawLineAndScissorsGame::Awake() {
    if (engine::Transform* slot = jianDaoMoveSlot.Get()) MyUGUI::FadeImmediate(slot, 0);
    engine::Transform* points = pointParent.Get();
    if (!points || points->childCount() < 2) {
        engine::Log::Info("节点数量太少");
    } else {
        startPos = points->GetChild(0);
        endPos = points->GetChild(points->childCount() - 1);
    }
    // Hooked outside the branch above, so an end set in the scene works as well when there are too
    // few points. Without a launcher on the end, this class never calls DragEnd by itself.
    if (engine::Transform* end = endPos.Get())
        if (auto* launcher = end->gameObject()->GetComponent<DragItemAnimLauncher>())
            MethodExtensionForVextaEvent::ChangeListener(
                launcher->finEvent, engine::Action<>::Method(this, &DrawLineAndScissorsGame::DragEnd));
}

void DrawLineAndScissorsGame::Play() {
    if (DragItem* item = jianDaoDragItem.Get()) {
        Play(item);
        return;
    }
    engine::Log::Error("jianDao is null");
}

void DrawLineAndScissorsGame::Play(DragItem* item) {
    if (!item) {
        engine::Log::Error("jianDao is null");
        return;
    }
    // Remembered because DragEnd works on this field; an item passed in replaces the one set in
    // the scene.
    jianDaoDragItem = item;
    // The targets are in child order, which is the order of the line.
    std::vector<engine::Transform*> targets;
    if (engine::Transform* points = pointParent.Get())
        for (int i = 0; i < points->childCount(); ++i) targets.push_back(points->GetChild(i));
    item->ChangeTarget(targets);
    item->Play();
    if (auto* view = GetComponent<ViewItemDisplay>())
        if (!view->isShowing()) view->Show();
    if (engine::Transform* start = startPos.Get())
        if (auto* mark = start->gameObject()->GetComponentInChildren<UIScaleAnim>()) mark->Play();
}

void DrawLineAndScissorsGame::DragEnd() {
    // The lambda holds a copy of the Ref instead of a raw pointer, since it is used again after
    // animTime, when the item may be gone.
    engine::Ref<DragItem> itemRef = jianDaoDragItem;
    auto setScissors = [itemRef](bool on) {
        if (DragItem* item = itemRef.Get()) item->gameObject()->SetActive(on);
    };
    if (animTime <= 0) {
        ParticleManager::SmallSuccess(transform());
        MyPlaySound::Play("剪子", 0);
        setScissors(false);
        setScissors(true);
        finEvent.Invoke();
        return;
    }
    setScissors(false);
    engine::Transform* slot = jianDaoMoveSlot.Get();
    engine::Transform* start = startPos.Get();
    engine::Transform* end = endPos.Get();
    // Only the travelling picture depends on these three. When one is missing, the strokes and the
    // finish below still run on time.
    if (slot && start && end) {
        MyUGUI::FadeImmediate(slot, 1);
        slot->SetPosition(start->position());
        engine::Ref<engine::Transform> slotRef(slot);
        // Stops a run still under way, so that two tweens don't pull the same picture.
        move_.Kill();
        move_ = engine::Tweens::Move(slot, end->position(), animTime).SetEase(engine::Ease::Linear).OnComplete([slotRef] {
            if (engine::Transform* s = slotRef.Get()) MyUGUI::FadeImmediate(s, 0);
        });
    }
    // Round half to even, as the cut count of a 1.25 s line is two.
    const int cuts = static_cast<int>(std::nearbyint(animTime * 2));
    // With animTime 2 there are 4 cuts, at 0, 0.5, 1 and 1.5 s, and the finish comes at 2 s. An
    // animTime of 0.2 gives 0.4, which rounds to no cut at all.
    for (int k = 0; k < cuts; ++k) {
        auto cut = engine::Action<>::Owned(this, [this] {
            if (JianDaoCtrl* ctrl = jianDaoCtrl.Get()) ctrl->AnimPlay();
        });
        if (k == 0) cut();
        else MySuperInvoke::Run(k * kCutInterval, cut);
    }
    // Timed on its own instead of from the tween's completion, so finEvent also comes when no
    // picture travelled. The scissors are back on before the listeners run.
    MySuperInvoke::Run(animTime, engine::Action<>::Owned(this, [this, setScissors] {
                           setScissors(true);
                           finEvent.Invoke();
                       }));
}

void DrawLineAndScissorsGame::Finish() { finEvent.Invoke(); }

void DrawLineAndScissorsGame::Reflect(engine::TypeBuilder<DrawLineAndScissorsGame>& t) {
    t.Method("Play", static_cast<void (DrawLineAndScissorsGame::*)()>(&DrawLineAndScissorsGame::Play))
        .Method("DragEnd", &DrawLineAndScissorsGame::DragEnd)
        .Method("Finish", &DrawLineAndScissorsGame::Finish);
}
