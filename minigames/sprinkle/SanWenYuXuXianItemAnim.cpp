/*
 * Turns the knife's arrival on a line into one counted cut. The owning SanWenYuXuXianCtrl switches
 * the hint on through Play, and AnimPlay reports back to that controller, which it looks up among
 * its parents, and swaps the two looks.
 */
#include "minigames/sprinkle/SanWenYuXuXianItemAnim.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/guide/Guide.h"
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"

void SanWenYuXuXianItemAnim::Start() {
    GameObjectTools::SetActive(white.Get(), true);
    GameObjectTools::SetActive(black.Get(), false);
}

void SanWenYuXuXianItemAnim::Play() { GameObjectTools::SetActive(fadeAnimGO.Get(), true); }

void SanWenYuXuXianItemAnim::AnimPlay(engine::GameObject* targetGO) {
    // The line stays a target of the knife; a second arrival must not count a second cut.
    if (isCut_) return;
    // Set before the calls below, so an arrival raised from within one of them is already turned
    // away.
    isCut_ = true;
    Guide::Instance()->End();
    // This step alone needs the knife; without one, or with a destroyed one, the cut still counts.
    if (targetGO && !targetGO->destroyed())
        targetGO->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    MyPlaySound::Play("刀划鱼", 0);
    if (SanWenYuXuXianCtrl* ctrl = gameObject()->GetComponentInParent<SanWenYuXuXianCtrl>()) ctrl->AddScore();
    GameObjectTools::SetActive(fadeAnimGO.Get(), false);
    GameObjectTools::SetActive(white.Get(), false);
    GameObjectTools::SetActive(black.Get(), true);
}

void SanWenYuXuXianItemAnim::Reflect(engine::TypeBuilder<SanWenYuXuXianItemAnim>& t) {
    t.Method("Play", &SanWenYuXuXianItemAnim::Play);
}
