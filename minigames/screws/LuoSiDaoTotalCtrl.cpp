/*
 * Plays four animations in a row with the same tool and then reports a single end. Start links
 * each member's finEvent, after a pause of kGap, to PlayMember with the next index; AnimPlay
 * stores and hides the tool and starts the first. The chain advances only through those events, so
 * a member must fire finEvent for the next one to come.
 */
#include "minigames/screws/LuoSiDaoTotalCtrl.h"

#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"

void LuoSiDaoTotalCtrl::Start() {
    engine::Ref<DragItemAnimLauncher>* members[] = {&anim1, &anim2, &anim3, &anim4};
    for (int i = 0; i < 4; ++i)
        if (DragItemAnimLauncher* member = members[i]->Get())
            member->finEvent.AddListener(engine::Action<>::Owned(this, [this, i] {
                MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, i] { PlayMember(i + 1); }));
            }));
}

void LuoSiDaoTotalCtrl::AnimPlay(engine::GameObject* targetGO) {
    if (targetGO && !targetGO->destroyed()) {
        target = targetGO->transform();
        // Hidden for the whole series; the tool is shown again only after the last member.
        targetGO->SetActive(false);
        DragItemActionStart(targetGO);
    }
    PlayMember(0);
}

void LuoSiDaoTotalCtrl::PlayMember(int index) {
    engine::Ref<DragItemAnimLauncher>* members[] = {&anim1, &anim2, &anim3, &anim4};
    // Index 4 comes from the fourth member's finEvent and means that the series is over.
    if (index >= 4) {
        if (engine::Transform* tool = target.Get()) tool->gameObject()->SetActive(true);
        finEvent.Invoke();
        return;
    }
    if (DragItemAnimLauncher* member = members[index]->Get()) {
        engine::Transform* tool = target.Get();
        member->AnimPlay(tool ? tool->gameObject() : nullptr);
    }
}

void LuoSiDaoTotalCtrl::Reflect(engine::TypeBuilder<LuoSiDaoTotalCtrl>& t) {
    t.Method("Play", &LuoSiDaoTotalCtrl::Play).Method("Finish", &LuoSiDaoTotalCtrl::Finish);
}
