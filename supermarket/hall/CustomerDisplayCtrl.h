// The customer in the hall: one figure with four looks under `displayParent` (child i is the look of
// customer id i), walking in at the entrance, jumping between the station anchors and leaving. Its
// object carries the ViewItemDisplay that shows and hides it.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class CustomerDisplayCtrl : public Singleton<CustomerDisplayCtrl> {
    ENGINE_COMPONENT(CustomerDisplayCtrl, Singleton<CustomerDisplayCtrl>)
public:
    CustomerDisplayCtrl() = default;
    CustomerDisplayCtrl(const CustomerDisplayCtrl&) = default;

    static constexpr float kJumpHeight = 50;

    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> shouYinTai, chengZhongTai, tangGuo, yinLiao, shuiGuo, ShuCai, TiaoLiao, RiYongPin,
        BingGui, XiaoShangPin, DianZi;
    engine::Ref<engine::Transform> displayParent;
    engine::Event<> finEvent;

    // Only the look of the current customer id is active.
    void UpdateDisplay();
    void Show();
    void ShowImmediate();
    void Hide();
    void MoveIn();
    void MoveOut();
    // Re-parents the figure onto the anchor; with animation it vanishes upward and drops onto the
    // anchor from 50 units above (on the anchor 0.35 s later, settled at 0.6 s).
    void JumpTo(engine::Transform* anchor, bool withAnim);
    // The anchor of a station key (exact); another key does nothing.
    void JumpTo(const std::string& key, bool withAnim);
    void JumpToTest();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<CustomerDisplayCtrl>& t);

private:
    void SetView(bool show, bool immediate);
};

namespace customer {
// Only the child of `parent` at the current customer id is active.
void ShowLook(engine::Transform* parent);
}  // namespace customer
