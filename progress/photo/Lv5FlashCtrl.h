// Camera flashes of the photo studio: the first after 1 to 3 s, then one every 3 to 7 s at a random
// slot, growing in over 0.5 s and fading out 0.75 s after it starts.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"

class Lv5FlashCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv5FlashCtrl, engine::Behaviour)
public:
    Lv5FlashCtrl() = default;
    Lv5FlashCtrl(const Lv5FlashCtrl&) = default;

    engine::Ref<engine::Transform> flashImage;
    std::vector<engine::Ref<engine::Transform>> slots;
    engine::Event<> finEvent;
    int flashCount = 0;  // flashes so far

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv5FlashCtrl>& t);

protected:
    void Start() override;
};
