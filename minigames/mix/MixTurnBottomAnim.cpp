/*
 * Gives the picture half a turn for each rub the time limit lets through.
 */
#include "minigames/mix/MixTurnBottomAnim.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "foundation/timing/LimitExec.h"

bool MixTurnBottomAnim::Action1Time(DragItem*) {
    engine::Transform* t = target.Get();
    if (t && LimitExec::Instance()->IsUsable("anim", kInterval, this)) {
        engine::Vector3 e = t->localEulerAngles();
        // The remainder keeps the angle below a full turn: 0 goes to 180 and back to 0, 90 to 270
        // and back.
        e.y = std::fmod(e.y + 180.0f, 360.0f);
        t->SetLocalEulerAngles(e);
    }
    return false;
}

void MixTurnBottomAnim::Reflect(engine::TypeBuilder<MixTurnBottomAnim>& t) {
    t.Method("Finish", &MixTurnBottomAnim::Finish);
}
