// Shows an interstitial when asked by name from scene data: the Admob one or the ChartBoost one.
#pragma once

#include "engine/core/Component.h"

class MyInterADShow : public engine::Behaviour {
    ENGINE_COMPONENT(MyInterADShow, engine::Behaviour)
public:
    bool IsAutoShowGGInter = false;
    bool IsAutoShowCBInter = false;

    void ShowAD();

    static void Reflect(engine::TypeBuilder<MyInterADShow>& t) { t.Method("ShowAD", &MyInterADShow::ShowAD); }
};
