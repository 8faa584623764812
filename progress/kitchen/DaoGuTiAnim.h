// A target that pours solid pieces: the brought item is seated in `slot`; 0.2 s later the children
// of `moveItemParent` fly onto `moveTargetParent`, staggered over `PlayingTime` - 0.5 s, while the
// result fades in over the same time and gets a small success at its end; the item goes on 1.5 s
// after the pour starts. Under a fly-in item the pour time becomes that item's stay.
#pragma once

#include <string>

#include "foundation/messages/MyMessage.h"
#include "interaction/drag/DragItemAnimLauncher.h"

class DaoGuTiAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(DaoGuTiAnim, DragItemAnimLauncher)
public:
    DaoGuTiAnim() = default;
    DaoGuTiAnim(const DaoGuTiAnim&) = default;

    static constexpr float kContinueAfterPour = 1.5f;

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> moveItemParent;
    engine::Ref<engine::Transform> moveTargetParent;
    float flyOffset = 0.25f;
    float PlayingTime = 0.5f;
    std::string soundName;
    engine::Ref<engine::Transform> showItem;
    MyMessage startMsg;

    void AnimPlay(engine::GameObject* targetGO) override;
    void Play();

    static void Reflect(engine::TypeBuilder<DaoGuTiAnim>& t);

protected:
    void Start() override;
};
