// The dotted-line cutting step with path animations: each finished line moves its picture along its
// path while the scissors are hidden for 1 s; `finEvent` fires when the scissors have no line left.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class HuaXianCaiJianAnim;
class UIMovePath;

class HuaXianCaiJianCtrl2 : public engine::Behaviour {
    ENGINE_COMPONENT(HuaXianCaiJianCtrl2, engine::Behaviour)
public:
    HuaXianCaiJianCtrl2() = default;
    HuaXianCaiJianCtrl2(const HuaXianCaiJianCtrl2&) = default;

    static constexpr float kHideTime = 1.0f;

    std::vector<engine::Ref<HuaXianCaiJianAnim>> huaXianCaiJianAnims;
    std::vector<engine::Ref<UIMovePath>> uIMovePaths;
    engine::Ref<DragItem> dragItem;
    engine::Event<> finEvent;

    void Play();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<HuaXianCaiJianCtrl2>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void LineCut(size_t index);
};
