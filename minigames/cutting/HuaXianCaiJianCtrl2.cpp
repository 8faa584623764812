/*
 * Pairs cutting lines with moving pictures by index. Awake hides the step and Start switches the
 * pictures off and subscribes to the lines; Play shows the step and sends the scissors over the
 * lines. A cut line then swaps the scissors for its picture for kHideTime, and the finEvent of the
 * scissors leads to Finish.
 */
#include "minigames/cutting/HuaXianCaiJianCtrl2.h"

#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "minigames/cutting/HuaXianCaiJianAnim.h"
#include "ui/moves/UIMovePath.h"

void HuaXianCaiJianCtrl2::Awake() { MyUGUI::FadeWithRay(this, 0, 0); }

void HuaXianCaiJianCtrl2::Start() {
    for (auto& p : uIMovePaths)
        if (UIMovePath* path = p.Get()) path->gameObject()->SetActive(false);
    for (size_t i = 0; i < huaXianCaiJianAnims.size(); ++i)
        if (HuaXianCaiJianAnim* line = huaXianCaiJianAnims[i].Get()) {
            // Overwrites the line's own setting. The line lets the scissors go on after animTime
            // and LineCut brings them back after kHideTime, both 1 s from the same cut, so the two
            // values must change together.
            line->animTime = 1;
            line->animEvent.AddListener(engine::Action<>::Owned(this, [this, i] { LineCut(i); }));
        }
}

void HuaXianCaiJianCtrl2::LineCut(size_t index) {
    // With four paths, the line at index 4 gets an empty reference: no picture moves, but the
    // scissors are still hidden for the same time.
    engine::Ref<UIMovePath> path = index < uIMovePaths.size() ? uIMovePaths[index] : engine::Ref<UIMovePath>();
    if (UIMovePath* p = path.Get()) {
        p->gameObject()->SetActive(true);
        p->Move();
    }
    engine::Ref<DragItem> scissors = dragItem;
    if (DragItem* s = scissors.Get()) {
        MyUGUI::FadeImmediate(s->transform(), 0);
        s->gameObject()->SetActive(false);
    }
    // The callback holds its own references and checks them when it fires, so scissors or a
    // picture destroyed during the wait are skipped. Changing dragItem meanwhile doesn't matter
    // either: the scissors that were hidden are the ones shown again.
    MySuperInvoke::Run(kHideTime, engine::Action<>::Owned(this, [scissors, path] {
                           if (DragItem* s = scissors.Get()) {
                               MyUGUI::FadeImmediate(s->transform(), 1);
                               s->gameObject()->SetActive(true);
                           }
                           if (UIMovePath* p = path.Get()) p->gameObject()->SetActive(false);
                       }));
}

void HuaXianCaiJianCtrl2::Play() {
    MyUGUI::FadeWithRay(this, 1, 0);
    DragItem* scissors = dragItem.Get();
    // Without scissors the step is still shown, but no line becomes a target.
    if (!scissors) return;
    std::vector<engine::Transform*> lines;
    for (auto& l : huaXianCaiJianAnims)
        if (l) lines.push_back(l->transform());
    scissors->ChangeTarget(lines);
    MethodExtensionForVextaEvent::ChangeListener(scissors->finEvent,
                                                 engine::Action<>::Method(this, &HuaXianCaiJianCtrl2::Finish));
    scissors->Play();
}

void HuaXianCaiJianCtrl2::Reflect(engine::TypeBuilder<HuaXianCaiJianCtrl2>& t) {
    t.Method("Play", &HuaXianCaiJianCtrl2::Play).Method("Finish", &HuaXianCaiJianCtrl2::Finish);
}
