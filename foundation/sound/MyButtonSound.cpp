/*
 * Wires one handler, PlayClick, to whichever of the two press sources the object has; either may
 * be missing without a message.
 */
#include "foundation/sound/MyButtonSound.h"

#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "ui/relays/PointerDown.h"

void MyButtonSound::Reflect(engine::TypeBuilder<MyButtonSound>& t) { t.Method("InitInvoke", &MyButtonSound::InitInvoke); }

void MyButtonSound::Awake() { Invoke("InitInvoke", 0.1f); }

void MyButtonSound::InitInvoke() {
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &MyButtonSound::PlayClick));
    if (auto* relay = GetComponent<PointerDown>())
        relay->trigger.AddListener(engine::Action<>::Method(this, &MyButtonSound::PlayClick));
}

// The name is read at each press, so changing soundName after the wiring still takes effect.
void MyButtonSound::PlayClick() { MyPlaySound::Play(soundName, 0); }
