// The wrench that fastens a screw: parked in `dragItemSlot` inside the swinging node, the control
// shown but not started, the tool visible; each step swings the wrench; no `finEvent`.
#pragma once

#include "minigames/screws/LuoSiAnimBase.h"

class BanShouLuoSiAnim : public LuoSiAnimBase {
    ENGINE_COMPONENT(BanShouLuoSiAnim, LuoSiAnimBase)
public:
    BanShouLuoSiAnim()
        : LuoSiAnimBase(Row{true, 180, Look::TopSide, false, EndLook::TopOutSideIn, EndLook::TopOutSideIn, false, false,
                            false, false}) {}
    BanShouLuoSiAnim(const BanShouLuoSiAnim&) = default;

    static void Reflect(engine::TypeBuilder<BanShouLuoSiAnim>&) {}
};
