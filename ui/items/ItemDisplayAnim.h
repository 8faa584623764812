// The pop of an item coming into view. When created, its group alpha is set at once to `defAlpha`
// (pointer hits pass through below 0.5). Show:
//   1. `showEvent` is raised;
//   2. with `topLayerWhenAnim` a canvas on its object (added when missing) sorts on its own at 88;
//   3. alpha 1 and pointer hits blocked: over 1 s with `IsFade`, at once without;
//   4. with `IsRotate` a full turn about z in four linear quarter turns of `time` / 4 each;
//   5. with `IsScale` the local scale starts at `scaleStart`, springs to `scaleEnd` over `time` / 2
//      and settles to 1 over the next `time` / 2;
//   6. with `AutoParticle` the small-success burst at the node; 7. `soundName` plays;
//   8. `time` later "小成功" plays and the canvas step 2 added is removed (a canvas of the scene
//      data stays).
// With the defaults: from 1 % to 110 % in 0.5 s and 100 % at 1 s, "huanyifu" then "小成功". A second
// Show during one starts another on top of it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "ui/items/ItemDisplayAnimBase.h"

class ItemDisplayAnim : public ItemDisplayAnimBase {
    ENGINE_COMPONENT(ItemDisplayAnim, ItemDisplayAnimBase)
public:
    ItemDisplayAnim() = default;
    ItemDisplayAnim(const ItemDisplayAnim&) = default;

    static constexpr int kTopOrder = 88;

    bool IsRotate = false;
    bool topLayerWhenAnim = false;
    std::string soundName = "huanyifu";
    bool IsScale = true;
    float scaleStart = 0.01f;
    float scaleEnd = 1.1f;
    float defAlpha = 0;
    bool IsFade = false;
    float time = 1;
    engine::Event<> showEvent;
    bool AutoParticle = true;

    void Show() override;

    static void Reflect(engine::TypeBuilder<ItemDisplayAnim>& t);

protected:
    void Awake() override;

private:
    void End();
    engine::Ref<engine::Canvas> addedCanvas_;  // the canvas Show added, removed at the end
};
