/*
 * Holds one slot at zero world rotation, whatever its parents do, and passes show and hide
 * requests to the stick's view.
 */
#include "minigames/kitchen/BlenderAnim.h"

#include "engine/core/Transform.h"
#include "ui/views/ViewItemDisplay.h"

// LateUpdate follows every Update, so turns made there are already in.
void BlenderAnim::LateUpdate() {
    if (engine::Transform* t = UnRotateSlot.Get()) t->SetRotation(engine::Quaternion::identity());
}

void BlenderAnim::Show() {
    if (ViewItemDisplay* v = jiaoBanBangView.Get()) v->Show();
}

void BlenderAnim::Hide() {
    if (ViewItemDisplay* v = jiaoBanBangView.Get()) v->Hide();
}

void BlenderAnim::Reflect(engine::TypeBuilder<BlenderAnim>& t) {
    t.Method("Show", &BlenderAnim::Show).Method("Hide", &BlenderAnim::Hide);
}
