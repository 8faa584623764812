// A button of the puzzle's piece list. A drag out of it (sideways or up and down) creates a piece and
// hands it straight to the arm; a tap creates a firm piece that glides to the middle of the building
// area and then counts towards the next button. The list stops scrolling for the drag and scrolls
// again at the release.
#pragma once

#include "engine/core/GameObject.h"

class PuzzleItemCreater : public engine::Behaviour {
    ENGINE_COMPONENT(PuzzleItemCreater, engine::Behaviour)
public:
    PuzzleItemCreater() = default;
    PuzzleItemCreater(const PuzzleItemCreater&) = default;

    static constexpr float kGlideTime = 0.5f;

    engine::Ref<engine::GameObject> prefab;  // a template holding a PuzzleItem

    void CreateEntiry();
    void CreateEntityAtCenter();

    static void Reflect(engine::TypeBuilder<PuzzleItemCreater>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::GameObject* MakeCopy();
    engine::Ref<engine::Behaviour> disabledList_;  // the scroll list switched off for a drag
};
