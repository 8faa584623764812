// The wrench that loosens a screw: starts with the side view, which gives way to the top view when
// the wrench is parked; -180 degrees a step; no `finEvent`; the view hides only with
// `HideWhenFinish` (off by default).
#pragma once

#include "minigames/screws/LuoSiAnimBase.h"

class BanShouLuoSiAnim2 : public LuoSiAnimBase {
    ENGINE_COMPONENT(BanShouLuoSiAnim2, LuoSiAnimBase)
public:
    BanShouLuoSiAnim2()
        : LuoSiAnimBase(
              Row{true, -180, Look::SideOnly, true, EndLook::None, EndLook::TopInSideOut, false, true, false, false}) {
        HideWhenFinish = false;
    }
    BanShouLuoSiAnim2(const BanShouLuoSiAnim2&) = default;

    static void Reflect(engine::TypeBuilder<BanShouLuoSiAnim2>&) {}
};
