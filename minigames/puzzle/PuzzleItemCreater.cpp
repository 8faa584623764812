/*
 * Creates a piece from the prefab by one of two routes that share MakeCopy. A drag passes the new
 * piece to PuzzleCtrl::OperateStart and switches the surrounding scroll list off until Update sees
 * the mouse button released. A tap glides the piece to the area's origin and, on arrival, lets the
 * controller count it and show the arm's buttons for it.
 */
#include "minigames/puzzle/PuzzleItemCreater.h"

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"

void PuzzleItemCreater::Start() {
    auto* check = gameObject()->GetOrAddComponent<DragDirectionCheckBtn>();
    check->AddHorizontalListener(engine::Action<>::Method(this, &PuzzleItemCreater::CreateEntiry));
    check->AddVerticalListener(engine::Action<>::Method(this, &PuzzleItemCreater::CreateEntiry));
    gameObject()->GetOrAddComponent<engine::Button>()->onClick.AddListener(
        engine::Action<>::Method(this, &PuzzleItemCreater::CreateEntityAtCenter));
}

engine::GameObject* PuzzleItemCreater::MakeCopy() {
    PuzzleCtrl* ctrl = PuzzleCtrl::Instance();
    engine::GameObject* tpl = prefab.Get();
    // A non-null copy therefore also proves that the controller exists, which CreateEntiry relies
    // on when it uses Instance() unchecked.
    if (!ctrl || !tpl || !ctrl->factoryArea.Get()) return nullptr;
    MyPlaySound::Play("小升级", 0);
    engine::GameObject* copy = engine::Instantiate(tpl, ctrl->factoryArea.Get());
    copy->SetActive(true);
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetPosition(transform()->position());
    // Both callers use the PuzzleItem without a null check, so a prefab lacking one gets it here.
    copy->GetOrAddComponent<PuzzleItem>();
    return copy;
}

void PuzzleItemCreater::CreateEntiry() {
    engine::GameObject* copy = MakeCopy();
    if (!copy) return;
    copy->GetComponent<PuzzleItem>()->ChangeDisplay(false);
    PuzzleCtrl::Instance()->OperateStart(copy);
    // The press now drags the piece, not the list; the list scrolls again at the release.
    if (auto* list = gameObject()->GetComponentInParent<engine::ScrollRect>()) {
        list->SetEnabled(false);
        disabledList_ = list;
    }
}

void PuzzleItemCreater::Update() {
    // An empty reference means no drag from this entry is under way, so other releases are
    // ignored.
    engine::Behaviour* list = disabledList_.Get();
    if (!list || !engine::Input::GetMouseButtonUp(0)) return;
    list->SetEnabled(true);
    disabledList_ = nullptr;
}

void PuzzleItemCreater::CreateEntityAtCenter() {
    engine::GameObject* copy = MakeCopy();
    if (!copy) return;
    copy->GetComponent<PuzzleItem>()->ChangeDisplay(true);
    auto* group = copy->GetOrAddComponent<engine::CanvasGroup>();
    // While gliding, the piece lets presses through, so it cannot be picked up before it arrives;
    // the completion step turns this back on.
    group->SetBlocksRaycasts(false);
    // The piece may be destroyed during the 0.5 s glide, so the completion step holds a reference
    // it can test instead of a bare pointer.
    engine::Ref<engine::GameObject> made(copy);
    engine::Tweens::LocalMove(copy->transform(), {0, 0, 0}, kGlideTime).OnComplete([made] {
        engine::GameObject* g = made.Get();
        PuzzleCtrl* ctrl = PuzzleCtrl::Instance();
        if (!g || !ctrl) return;
        ctrl->FinishCheck();
        g->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
        ctrl->ShowBtn(g);
    });
}

void PuzzleItemCreater::Reflect(engine::TypeBuilder<PuzzleItemCreater>& t) {
    t.Method("CreateEntiry", &PuzzleItemCreater::CreateEntiry)
        .Method("CreateEntityAtCenter", &PuzzleItemCreater::CreateEntityAtCenter);
}
