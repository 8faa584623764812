// A restocking price card: the copy of a sold-out good ("$" and its purchase price, the picture's
// outlines off); counts and the done mark as a shopping-list card has them.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class ReplenishmentDisplayItems : public engine::Behaviour {
    ENGINE_COMPONENT(ReplenishmentDisplayItems, engine::Behaviour)
public:
    ReplenishmentDisplayItems() = default;
    ReplenishmentDisplayItems(const ReplenishmentDisplayItems&) = default;

    std::string key;
    int num = 0;
    engine::Ref<engine::Transform> imageSlot;
    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::Transform> mark;
    engine::Event<> finEvent;

    void Init(const std::string& key, engine::Transform* picture, int price);
    void Init(engine::Transform* picture, int price);
    void UpdateNum(int count);
    void ShowMark();
    void NumReduce(int value);
    void ClearNum();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<ReplenishmentDisplayItems>& t);

protected:
    void Start() override;
};
