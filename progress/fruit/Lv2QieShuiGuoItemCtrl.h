// One fruit of a cutting chain, cut several times. Each cut arms its arrow chain; when the player has
// traced it the knife goes to the first point of the cut's path (0.2 s), runs the path, and
// `animTime` after the path starts the fruit's look changes to the next (0.5 s cross-fade with a
// small-success burst) while the knife goes home (0.25 s); 0.25 s later the next cut is armed. After
// the last cut the item hides and `finEvent` fires. A cut whose chain, path (or its first point) or
// looks are missing is logged and skipped.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ArrowOrbitBtn;
class UIMovePath;

class Lv2QieShuiGuoItemCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(Lv2QieShuiGuoItemCtrl, engine::Behaviour)
public:
    Lv2QieShuiGuoItemCtrl() = default;
    Lv2QieShuiGuoItemCtrl(const Lv2QieShuiGuoItemCtrl&) = default;

    std::vector<engine::Ref<ArrowOrbitBtn>> BtnArray;
    std::vector<engine::Ref<UIMovePath>> movePathArray;
    std::vector<engine::Ref<engine::Transform>> DisplayArray;  // one look more than cuts
    int index = 0;
    engine::Ref<engine::Transform> dao;
    engine::Ref<engine::Transform> defPos;
    float animTime = 2;
    engine::Event<> finEvent;

    void Play();
    void ShowOne();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv2QieShuiGuoItemCtrl>& t);

protected:
    void OnEnable() override;

private:
    void Cut(int k);
    bool looksSet_ = false;
};
