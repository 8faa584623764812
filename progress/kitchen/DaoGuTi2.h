// A pourer of the pieces it holds, on the main item of a fly-in item: the children of
// `moveItemParent` fly onto `moveTargetParent` staggered over `PlayingTime` - 0.5 s, and the result
// gets a small success when the last one lands. Under a fly-in item its stay becomes `PlayingTime`.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class DaoGuTi2 : public engine::Behaviour {
    ENGINE_COMPONENT(DaoGuTi2, engine::Behaviour)
public:
    DaoGuTi2() = default;
    DaoGuTi2(const DaoGuTi2&) = default;

    MyMessage startMsg;
    std::string soundName;
    engine::Ref<engine::Transform> moveItemParent;
    engine::Ref<engine::Transform> moveTargetParent;
    float flyOffset = 0.25f;
    float PlayingTime = 0.5f;
    engine::Ref<engine::Transform> showItem;

    void Play();

    static void Reflect(engine::TypeBuilder<DaoGuTi2>& t);

protected:
    void Start() override;
};
