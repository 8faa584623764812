// The smoke cover of a recipe: a group shown and hidden through its alpha only. It never takes the
// pointer, so presses go through it to whatever lies below.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/Singleton.h"

class SmokeOcclude : public Singleton<SmokeOcclude> {
    ENGINE_COMPONENT(SmokeOcclude, Singleton<SmokeOcclude>)
public:
    SmokeOcclude() = default;
    SmokeOcclude(const SmokeOcclude&) = default;

    engine::Event<> finEvent;

    // A scale above 0 becomes the cover's local scale; the alpha becomes 1.
    void Show(float scale);
    // The same after moving the cover to the world position.
    void Show(engine::Vector3 position, float scale);
    void Hide();
    void ShowTest();
    void Finish();

    static void Reflect(engine::TypeBuilder<SmokeOcclude>& t);

protected:
    void Start() override;
};
