// A chain of cutting items played strictly in order: each item's end plays the next, the last one's
// end raises `finEvent`. Missing items are left out of the chain.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class Lv2QieShuiGuoItemCtrl;

class Lv2QieShuiGuoCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2QieShuiGuoCtrl, engine::Behaviour)
public:
    Lv2QieShuiGuoCtrl() = default;
    Lv2QieShuiGuoCtrl(const Lv2QieShuiGuoCtrl&) = default;

    std::vector<engine::Ref<Lv2QieShuiGuoItemCtrl>> itemCtrls;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv2QieShuiGuoCtrl>& t);

protected:
    void OnEnable() override;

private:
    std::vector<Lv2QieShuiGuoItemCtrl*> Items() const;
    bool wired_ = false;
};
