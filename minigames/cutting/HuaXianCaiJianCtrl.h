// The dotted-line cutting step with a skeletal animation: each finished line plays its clip of
// `animNameArray` once on the armature; a line whose name is empty, or past the array, has no clip
// and lets the scissors go on at once. When the scissors have no line left the step fades out and
// `finEvent` fires.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class SkeletonAnimation;
}
class DragItem;
class HuaXianCaiJianAnim;

class HuaXianCaiJianCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(HuaXianCaiJianCtrl, engine::Behaviour)
public:
    HuaXianCaiJianCtrl() = default;
    HuaXianCaiJianCtrl(const HuaXianCaiJianCtrl&) = default;

    engine::Ref<engine::SkeletonAnimation> anim;
    std::vector<engine::Ref<HuaXianCaiJianAnim>> huaXianCaiJianAnims;
    std::vector<std::string> animNameArray{"kouzhao_1_1_animation",
                                           "kouzhao_1_2_animation",
                                           "kouzhao_1_3_animation",
                                           "kouzhao_1_4_animation",
                                           "kouzhao_1_5_animation",
                                           "kouzhao_1_6_animation",
                                           ""};
    engine::Ref<DragItem> dragItem;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<HuaXianCaiJianCtrl>& t);

protected:
    void Start() override;

private:
    void LineCut(size_t index);
};
