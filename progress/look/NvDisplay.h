// The heroine in a scene: one child (or `displayArray` element) per look, of which only the one for
// the current level shows (TotalGameManager::GetNvDisplayIndex; fewer elements than looks can leave
// none shown).
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class NvDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(NvDisplay, engine::Behaviour)
public:
    NvDisplay() = default;
    NvDisplay(const NvDisplay&) = default;

    std::vector<engine::Ref<engine::Transform>> displayArray;  // empty: the direct children in order
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }
    // The look shown now (-1 before the first run).
    int shownIndex() const { return shown_; }

    static void Reflect(engine::TypeBuilder<NvDisplay>& t);

protected:
    void Start() override;

private:
    int shown_ = -1;
};
