// A card in the swap's basket: the picture of one goods name, the draggable new goods of that name
// and their count ("X" and the count at first, the bare count after), a done mark at 0.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Text;
}

class RequirementDisplayItem2 : public engine::Behaviour {
    ENGINE_COMPONENT(RequirementDisplayItem2, engine::Behaviour)
public:
    RequirementDisplayItem2() = default;
    RequirementDisplayItem2(const RequirementDisplayItem2&) = default;

    std::string key;
    int num = 0;
    engine::Ref<engine::Transform> imageSlot;
    engine::Ref<engine::Transform> dragSlot;
    engine::Ref<engine::Text> numTxt;
    engine::Ref<engine::Transform> mark;
    engine::Event<> finEvent;

    void Init(const std::string& key, engine::Transform* picture, int count);
    void Init(engine::Transform* picture, int count);
    void AddDragItem(engine::Transform* item);
    void SetNum(int count);
    void UpdateNum(int count);
    void NumReduce(int value);
    void ClearNum();
    int GetNum() const { return num; }
    void ShowMark();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<RequirementDisplayItem2>& t);

protected:
    void Start() override;
};
