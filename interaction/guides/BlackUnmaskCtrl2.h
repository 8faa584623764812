// A spotlight with several holes that blocks no press: hidden (and not blocking) when first
// enabled, Show makes the overlay opaque by a plain fade (blocking stays off) and shrinks every hole
// from 10 to 1 over 1 s; Hide grows them back and takes the overlay away 1 s later.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class BlackUnmaskCtrl2 : public engine::Behaviour {
    ENGINE_COMPONENT(BlackUnmaskCtrl2, engine::Behaviour)
public:
    BlackUnmaskCtrl2() = default;
    BlackUnmaskCtrl2(const BlackUnmaskCtrl2&) = default;

    std::vector<engine::Ref<engine::Transform>> unmaskImageArrat;  // the holes
    engine::Event<> finEvent;

    void Show();
    void Hide();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<BlackUnmaskCtrl2>& t);

protected:
    void Start() override;
};
