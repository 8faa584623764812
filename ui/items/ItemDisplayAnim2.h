// An item that flies in along a path. When created it is invisible (alpha 0, pointer hits let
// through) and stands at the first point of `movePath`. Show makes it visible at once (hits still
// let through) and starts `movePath`; 1 s later the small-success burst (with `AutoParticle`) and
// `soundName`. Without a path or points it shows at once where it stands, with one logged line, and
// the burst and sound follow as usual.
#pragma once

#include <string>

#include "ui/items/ItemDisplayAnimBase.h"
#include "ui/moves/UIMovePath.h"

class ItemDisplayAnim2 : public ItemDisplayAnimBase {
    ENGINE_COMPONENT(ItemDisplayAnim2, ItemDisplayAnimBase)
public:
    ItemDisplayAnim2() = default;
    ItemDisplayAnim2(const ItemDisplayAnim2&) = default;

    static constexpr float kFlightTime = 1;

    bool AutoParticle = true;
    std::string soundName = "huanyifu";
    engine::Ref<UIMovePath> movePath;

    void Show() override;

protected:
    void Awake() override;

private:
    bool HasPoints() const;
};
