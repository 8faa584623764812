// ItemDisplayAnim whose hint is its dashed outline `xuXian`: ShowGuide and HideGuide log "ShowGuide"
// or "HideGuide" and fade `xuXian` to alpha 1 or 0 over 0.25 s (an empty `xuXian` only logs).
#pragma once

#include "engine/core/Transform.h"
#include "ui/items/ItemDisplayAnim.h"

class ItemDisplayAnimWithGuide : public ItemDisplayAnim {
    ENGINE_COMPONENT(ItemDisplayAnimWithGuide, ItemDisplayAnim)
public:
    ItemDisplayAnimWithGuide() = default;
    ItemDisplayAnimWithGuide(const ItemDisplayAnimWithGuide&) = default;

    engine::Ref<engine::Transform> xuXian;

    void ShowGuide() override;
    void HideGuide() override;
};
