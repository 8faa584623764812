// The weighing and checkout stations' game: each bought record (the fruit and vegetables to weigh at
// "chengZhongTai", every good at the checkout) becomes one draggable copy of its template (the child
// of `goodsTemplates` named like the good) aimed at the counter. When all are placed, weighing empties
// the list to weigh; paying shows "$" and the sum of the selling prices times the counts, adds it to
// the purse and lets the customer leave (`End`). finEvent follows 1 s later, or 1 s after Play when
// there is nothing to place.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}
class DragItem;
class CounterDropAnim;

class CounterGame : public engine::Behaviour {
    ENGINE_COMPONENT(CounterGame, engine::Behaviour)
public:
    CounterGame() = default;
    CounterGame(const CounterGame&) = default;

    static constexpr float kEndDelay = 1.0f;

    std::string saveKey = "saveKey";
    engine::Ref<engine::Transform> goodsTemplates;
    engine::Ref<engine::Transform> itemParent;
    engine::Ref<CounterDropAnim> counter;
    engine::Ref<engine::Text> priceTxt;
    std::vector<engine::Ref<DragItem>> items;
    int placed = 0;
    engine::Event<> finEvent;

    // Weighing (the key names the weighing station) or paying.
    bool IsWeighing() const;
    void Init();
    void Play();
    // One copy has reached the counter.
    void ItemPlaced();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<CounterGame>& t);

private:
    void EndLater();
    bool done_ = false;
};
