// The cards of the shelf games: a picture of a good with a count. RequirementDisplayItem is a line of
// the customer's shopping list ("X" and the count, outlines of the picture on, a done mark at 0);
// ReplenishmentDisplayItems is a restocking price card ("$" and the price, outlines off).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class RequirementDisplayItem : public engine::Behaviour {
    ENGINE_COMPONENT(RequirementDisplayItem, engine::Behaviour)
public:
    RequirementDisplayItem() = default;
    RequirementDisplayItem(const RequirementDisplayItem&) = default;

    std::string key;
    int num = 0;
    engine::Ref<engine::Transform> imageSlot;
    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::Transform> mark;
    engine::Event<> finEvent;

    void Init(const std::string& key, engine::Transform* picture, int count);
    void Init(engine::Transform* picture, int count);
    void UpdateNum(int count);
    void ShowMark();
    void NumReduce(int value);
    void ClearNum();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<RequirementDisplayItem>& t);

protected:
    void Start() override;
};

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
