// The first new-goods game: goods waiting in the basket, each aimed at the shelf place of its own
// name; it ends once the basket is empty.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class DragItem;
class ViewItemDisplay;

namespace newgoods {
constexpr float kPlayDelay = 0.8f;
constexpr float kFinishDelay = 1.5f;
}  // namespace newgoods

class NewGoodsMoveInGame : public Singleton<NewGoodsMoveInGame> {
    ENGINE_COMPONENT(NewGoodsMoveInGame, Singleton<NewGoodsMoveInGame>)
public:
    NewGoodsMoveInGame() = default;
    NewGoodsMoveInGame(const NewGoodsMoveInGame&) = default;

    std::vector<engine::Ref<DragItem>> dragItems;
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<ViewItemDisplay> lanZiView;
    engine::Ref<engine::Transform> content;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<NewGoodsMoveInGame>& t);

protected:
    void Start() override { Init(); }
};
