// One dotted line of a SanWenYuXuXianCtrl. Its arrival: the hint ends, the knife lets pointer hits
// through (as while dragged; its release restores them), "刀划鱼", one cut counted, the line shows its
// cut look. The knife is not frozen: it stays in the player's hand for the next line. A line already
// cut ignores the knife.
#pragma once

#include "interaction/drag/DragItemAnimLauncher.h"

class SanWenYuXuXianItemAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(SanWenYuXuXianItemAnim, DragItemAnimLauncher)
public:
    SanWenYuXuXianItemAnim() = default;
    SanWenYuXuXianItemAnim(const SanWenYuXuXianItemAnim&) = default;

    engine::Ref<engine::Transform> white;        // the dotted line
    engine::Ref<engine::Transform> black;        // the cut line
    engine::Ref<engine::GameObject> fadeAnimGO;  // the blinking hint

    void Play();
    void AnimPlay(engine::GameObject* targetGO) override;
    bool isCut() const { return isCut_; }

    static void Reflect(engine::TypeBuilder<SanWenYuXuXianItemAnim>& t);

protected:
    void Start() override;

private:
    bool isCut_ = false;
};
