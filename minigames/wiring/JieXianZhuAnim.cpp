/*
 * Decides what happens when a plug reaches this terminal. Equal object names connect it and swap
 * the loose cable for the connected one; a different name sends the plug home. DianXianGame::Init
 * creates or finds this component on the terminal and fills in its cables and the shared drag
 * line.
 */
#include "minigames/wiring/JieXianZhuAnim.h"

#include "engine/core/Log.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DrawLineManager.h"
#include "ui/particles/ParticleManager.h"

namespace {
constexpr float kLooseFade = 0.5f;
}

// Covers a connected cable that was assigned beforehand; DianXianGame::Init does the same for the
// one it assigns.
void JieXianZhuAnim::Start() { MyUGUI::FadeImmediate(afterXian.Get(), 0); }

void JieXianZhuAnim::AnimPlay(engine::GameObject* targetGO) {
    // A pointer can still lead to an object already marked as destroyed, so both cases are turned
    // away before the object is used.
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    DragItemActionStart(targetGO);
    auto* plug = targetGO->GetComponent<DragItem>();
    if (!plug) {
        engine::Log::Info("dragItem is null");
        return;
    }
    // The object name is the only link between a plug and its terminal; renaming one without the
    // other makes the right plug count as wrong.
    if (targetGO->name == gameObject()->name) {
        isFinish = true;
        // The cable still stretches to the plug at this point, so it is hidden along with it.
        if (DrawLineManager* line = dragLine.Get()) line->Hide();
        plug->PlayNext();
        MyUGUI::FadeWithRay(plug->transform(), 0, 0);
        MyUGUI::Fade(beforeXian.Get(), 0, kLooseFade);
        ParticleManager::SmallSuccess(afterXian.Get(), true, true);
    } else {
        MyPlaySound::Play("错误音", 0);
        plug->BackHome();
    }
}

void JieXianZhuAnim::Reflect(engine::TypeBuilder<JieXianZhuAnim>& t) { t.Method("Play", &JieXianZhuAnim::Play); }
