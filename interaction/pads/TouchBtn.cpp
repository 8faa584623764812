/*
 * Start hooks the PointerDown relay to TouchStart, which only sets the flag; Update then polls the
 * mouse button and adds up the hold.
 */
#include "interaction/pads/TouchBtn.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "interaction/guide/Guide.h"
#include "ui/relays/PointerDown.h"

void TouchBtn::Start() {
    gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(engine::Action<>::Method(this, &TouchBtn::TouchStart));
}

void TouchBtn::Play() { Guide::Instance()->CreateAt(transform()); }

void TouchBtn::Update() {
    if (!(value < 1) || !isPlaying) return;
    if (!engine::Input::GetMouseButton(0)) {
        isPlaying = false;
        Guide::Instance()->CreateAt(transform());
        return;
    }
    // With `touchTime` 3 a frame of 0.03 s adds 0.01; the last step may pass 1, so listeners can
    // receive slightly more.
    value += engine::Time::deltaTime() / touchTime;
    valueChangeEvent.Invoke(value);
}

void TouchBtn::Reflect(engine::TypeBuilder<TouchBtn>& t) {
    t.Method("Play", &TouchBtn::Play).Method("TouchStart", &TouchBtn::TouchStart).Method("Finish", &TouchBtn::Finish);
}
