// The old-goods removal game on drag items placed in the scene: the bin shows, 0.8 s later each good
// is aimed at the bin, outlined and played; the bin (LaJiTongAnim) counts and finishes the game.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class DragItem;
class ViewItemDisplay;

namespace oldgoods {
constexpr float kPlayDelay = 0.8f;
constexpr float kFinishDelay = 1.5f;
// Aims every item at the bin, plays it and outlines its old good.
void PlayAll(const std::vector<engine::Ref<DragItem>>& items, engine::Transform* bin);
// Big success, the small-success sound, the bin hidden.
void Celebrate(ViewItemDisplay* bin);
}  // namespace oldgoods

class OldGoodsMoveOutGame : public Singleton<OldGoodsMoveOutGame> {
    ENGINE_COMPONENT(OldGoodsMoveOutGame, Singleton<OldGoodsMoveOutGame>)
public:
    OldGoodsMoveOutGame() = default;
    OldGoodsMoveOutGame(const OldGoodsMoveOutGame&) = default;

    std::vector<engine::Ref<DragItem>> dragItems;
    engine::Ref<engine::Transform> moveTarget;
    engine::Ref<ViewItemDisplay> laJiTongView;
    engine::Event<> finEvent;

    void Play();
    void AllItemHide();
    void Finish();

    static void Reflect(engine::TypeBuilder<OldGoodsMoveOutGame>& t);
};
