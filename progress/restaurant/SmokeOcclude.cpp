/*
 * Shows and hides the cover by alpha while its object stays active; position and scale are set
 * before the alpha.
 */
#include "progress/restaurant/SmokeOcclude.h"

#include "engine/core/Transform.h"
#include "foundation/ui/MyUGUI.h"

void SmokeOcclude::Start() { MyUGUI::FadeWithRay(this, 0, 0); }

void SmokeOcclude::Show(float scale) {
    // Zero or a negative scale keeps the current one, which is how ShowTest shows the cover
    // unchanged by passing -1.
    if (scale > 0) transform()->SetLocalScale({scale, scale, scale});
    MyUGUI::FadeImmediate(gameObject(), 1);
}

void SmokeOcclude::Show(engine::Vector3 position, float scale) {
    transform()->SetPosition(position);
    Show(scale);
}

void SmokeOcclude::Hide() { MyUGUI::FadeImmediate(gameObject(), 0); }

void SmokeOcclude::ShowTest() { Show(-1); }

void SmokeOcclude::Finish() { finEvent.Invoke(); }

void SmokeOcclude::Reflect(engine::TypeBuilder<SmokeOcclude>& t) {
    t.Method("ShowTest", &SmokeOcclude::ShowTest).Method("Hide", &SmokeOcclude::Hide).Method("Finish", &SmokeOcclude::Finish);
}
