/*
 * Plays a single jump on the tool image, reusing its UIJumpAnim or adding one on first use.
 */
#include "DressUpSystem/DressUpUseToolAnim.h"

#include "ui/moves/UIJumpAnim.h"

void DressUpUseToolAnim::Reflect(engine::TypeBuilder<DressUpUseToolAnim>& t) { t.Method("Play", &DressUpUseToolAnim::Play); }

void DressUpUseToolAnim::Play() {
    engine::Transform* tool = item.Get();
    if (!tool) return;
    // Calls with an empty item return earlier and are not counted.
    ++playCount;
    auto* jump = tool->gameObject()->GetOrAddComponent<UIJumpAnim>();
    jump->isLoop = false;
    jump->PlayOneTime();
}
