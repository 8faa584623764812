// One numbered point of a drawing (DragDrawLine): a drop target of the drawing's drag item. Its guide
// frame `frameGO` is hidden when it starts and shows while the point is the one to reach next.
// Reaching it freezes the item (DragItemActionStart), lets it go on at once (DragItem::ContinueCtrl)
// with its canvas lifted again, so the player draws on without waiting, and then reports the point to
// the DragDrawLine among its parents. A point under a DragDrawCurve reports to nobody: the curve's
// DrawPoint is wired in scene data.
#pragma once

#include "engine/core/GameObject.h"
#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class Text;
}

class DrawPointAnim : public DragItemAnimLauncher {
    ENGINE_COMPONENT(DrawPointAnim, DragItemAnimLauncher)
public:
    DrawPointAnim() = default;
    DrawPointAnim(const DrawPointAnim&) = default;

    engine::Ref<engine::GameObject> frameGO;  // the guide frame around the point
    engine::Ref<engine::Text> numTxt;         // the point's number

    void AnimPlay(engine::GameObject* targetGO) override;
    // The guide frame on / off.
    void ShowGuide() override;
    void HideGuide();
    // Shows the number as decimal text.
    void SetNum(int num);
    // Show (true) / Hide (true) of the point's own ViewItemDisplay.
    void Show();
    void Hide();
    void Play() {}

    static void Reflect(engine::TypeBuilder<DrawPointAnim>& t);

protected:
    void Start() override;
};
