// Scissors that cut along one path per arrow chain: Play shows the scissors and 1 s later the first
// cut comes. Each cut moves the scissors to the first point of its path (0.5 s) and 1 s later arms
// its arrow chain; when the player has traced it the scissors travel the path cutting in a loop, and
// when the path's time is over the loop stops and the next cut comes. After the last cut the
// scissors hide and `finEvent` fires. A cut whose chain or path is missing, or whose path has no
// point, is logged and skipped.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class ArrowOrbitBtn;
class JianDaoCtrl;
class UIMovePath;

class JianDaoWithArrowBtn : public engine::Behaviour {
    ENGINE_COMPONENT(JianDaoWithArrowBtn, engine::Behaviour)
public:
    JianDaoWithArrowBtn() = default;
    JianDaoWithArrowBtn(const JianDaoWithArrowBtn&) = default;

    engine::Ref<engine::Transform> jianDaoTran;  // the scissors, with a ViewItemDisplay
    engine::Ref<JianDaoCtrl> jianDaoCtrl;        // found on jianDaoTran when empty
    std::vector<engine::Ref<ArrowOrbitBtn>> btns;
    std::vector<engine::Ref<UIMovePath>> movePaths;
    int index = 0;  // the next cut
    engine::Event<> finEvent;

    void Play();
    void ShowNext();
    void Finish();

    static void Reflect(engine::TypeBuilder<JianDaoWithArrowBtn>& t);

protected:
    void Start() override;

private:
    void Cut(UIMovePath* path);
};
