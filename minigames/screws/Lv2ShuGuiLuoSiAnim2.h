// The screwdriver that loosens a screw: the top view starts at 1.2 scale and shrinks back to 1 at
// completion; -180 degrees a step; the tool steps only when a tool is given; "daojuchuxian" and the
// view's hide only with `HideWhenFinish`. No arrow chain.
#pragma once

#include "minigames/screws/LuoSiAnimBase.h"

class Lv2ShuGuiLuoSiAnim2 : public LuoSiAnimBase {
    ENGINE_COMPONENT(Lv2ShuGuiLuoSiAnim2, LuoSiAnimBase)
public:
    Lv2ShuGuiLuoSiAnim2()
        : LuoSiAnimBase(
              Row{false, -180, Look::TopScaled, false, EndLook::ScaleBack, EndLook::None, true, true, true, true}) {}
    Lv2ShuGuiLuoSiAnim2(const Lv2ShuGuiLuoSiAnim2&) = default;

    // Authoring aid: the animation without a tool.
    void PlayTest() { AnimPlay(nullptr); }

    static void Reflect(engine::TypeBuilder<Lv2ShuGuiLuoSiAnim2>& t) {
        t.Method("PlayTest", &Lv2ShuGuiLuoSiAnim2::PlayTest);
    }
};
