/*
 * Pairs cutting lines with animation clips by index and runs the scissors over the lines. Start
 * subscribes to the animEvent of the lines, Play gives the scissors those lines as targets and
 * shows the step, and the finEvent of the scissors leads to Finish.
 */
#include "minigames/cutting/HuaXianCaiJianCtrl.h"

#include "engine/effects/SkeletonAnimation.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "minigames/cutting/HuaXianCaiJianAnim.h"

void HuaXianCaiJianCtrl::Start() {
    if (engine::SkeletonAnimation* armature = anim.Get()) armature->Stop();
    // A null entry is skipped but still uses up its index, so later lines keep their own clips.
    for (size_t i = 0; i < huaXianCaiJianAnims.size(); ++i)
        if (HuaXianCaiJianAnim* line = huaXianCaiJianAnims[i].Get())
            line->animEvent.AddListener(engine::Action<>::Owned(this, [this, i] { LineCut(i); }));
}

void HuaXianCaiJianCtrl::LineCut(size_t index) {
    const std::string clip = index < animNameArray.size() ? animNameArray[index] : std::string();
    if (clip.empty()) {
        // This runs inside the line's animEvent, before AnimFinish reads animTime, so the 0
        // already applies to this cut.
        if (HuaXianCaiJianAnim* line = huaXianCaiJianAnims[index].Get()) line->animTime = 0;
        return;
    }
    if (engine::SkeletonAnimation* armature = anim.Get()) {
        // The armature may be inactive, so it is switched on before the clip starts.
        armature->gameObject()->SetActive(true);
        armature->PlayOnce(clip);
    }
}

void HuaXianCaiJianCtrl::Play() {
    DragItem* scissors = dragItem.Get();
    if (scissors) {
        std::vector<engine::Transform*> lines;
        for (auto& l : huaXianCaiJianAnims)
            if (l) lines.push_back(l->transform());
        scissors->ChangeTarget(lines);
        MethodExtensionForVextaEvent::ChangeListener(scissors->finEvent,
                                                     engine::Action<>::Method(this, &HuaXianCaiJianCtrl::Finish));
        scissors->Play();
    }
    MyUGUI::FadeWithRay(this, 1, 0);
}

void HuaXianCaiJianCtrl::Finish() {
    MyUGUI::FadeWithRay(this, 0, 0);
    finEvent.Invoke();
}

void HuaXianCaiJianCtrl::Reflect(engine::TypeBuilder<HuaXianCaiJianCtrl>& t) {
    t.Method("Play", &HuaXianCaiJianCtrl::Play).Method("Finish", &HuaXianCaiJianCtrl::Finish);
}
