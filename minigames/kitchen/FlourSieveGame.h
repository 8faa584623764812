// Flour sieving: the station shows, the flour bowl shows 0.8 s later and can be dragged 0.8 s after
// that; once its flour is in the sieve the sieve moves to its second place in 0.5 s and 0.8 s later
// can be dragged to shake the flour out, with the slide hint; the sieve's finish hides the station
// and raises `finEvent` 0.5 s later.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class SliderGuideCtrl;
class ViewItemDisplay;

class FlourSieveGame : public engine::Behaviour {
    ENGINE_COMPONENT(FlourSieveGame, engine::Behaviour)
public:
    FlourSieveGame() = default;
    FlourSieveGame(const FlourSieveGame&) = default;

    static constexpr float kStepDelay = 0.8f;
    static constexpr float kSieveMove = 0.5f;
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<ViewItemDisplay> mianFenShaiView;
    engine::Ref<DragItem> mianFenPanDragItem;
    engine::Ref<engine::Transform> mianFenShai;
    engine::Ref<engine::Transform> mianFenShaiPos1;  // not used by the game
    engine::Ref<engine::Transform> mianFenShaiPos2;
    engine::Ref<DragItem> mianFenShaiDragItem;
    engine::Ref<SliderGuideCtrl> mianFenHuaDongTiShi;
    engine::Event<> finEvent;

    void Play();
    void Finish();

    static void Reflect(engine::TypeBuilder<FlourSieveGame>& t);

private:
    void BowlDone();
};
