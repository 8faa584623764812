// The screwdriver that fastens a screw: parked in `slot`, the control started, the tool hidden behind
// the screwdriver picture; +180 degrees a step; the top view gives way to the side view.
#pragma once

#include "minigames/screws/LuoSiAnimBase.h"

class Lv2ShuGuiLuoSiAnim : public LuoSiAnimBase {
    ENGINE_COMPONENT(Lv2ShuGuiLuoSiAnim, LuoSiAnimBase)
public:
    Lv2ShuGuiLuoSiAnim() : LuoSiAnimBase(Row{}) {}
    Lv2ShuGuiLuoSiAnim(const Lv2ShuGuiLuoSiAnim&) = default;

    static void Reflect(engine::TypeBuilder<Lv2ShuGuiLuoSiAnim>&) {}
};
