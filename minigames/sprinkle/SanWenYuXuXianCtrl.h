// A row of dotted lines cut with a knife. Play gives the knife every line as a target, starts it with
// its show animation and hints the first line; each cut (in any order) moves the hint to the line at
// index `score`; the last one sends the knife home at once and raises `finEvent`.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class SanWenYuXuXianItemAnim;

class SanWenYuXuXianCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(SanWenYuXuXianCtrl, engine::Behaviour)
public:
    SanWenYuXuXianCtrl() = default;
    SanWenYuXuXianCtrl(const SanWenYuXuXianCtrl&) = default;

    std::vector<engine::Ref<SanWenYuXuXianItemAnim>> items;
    engine::Ref<DragItem> dragItem;
    int score = 0;
    engine::Event<> finEvent;

    void Play();
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<SanWenYuXuXianCtrl>& t);

protected:
    void Start() override;

private:
    void ShowHint(int index);
};
