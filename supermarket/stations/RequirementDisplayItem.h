// A line of the customer's shopping list: the good's picture ("X" and the count, the picture's
// outlines on), the bare count as it falls, a done mark at 0.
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

namespace cards {
// The picture into the card's slot (local position 0, scale 1) with its outlines on or off.
void Place(engine::Transform* picture, engine::Transform* slot, bool outlines);
// The count text hidden and the done mark shown with small-success particles and sound.
void MarkDone(engine::Text* text, engine::Transform* mark);
}  // namespace cards
