// The stirring game: the stick is dragged onto a star in the bowl; each star reached fills the shared
// bar by 1/`starCountMax`, sends "Show" with the value to the mixture picture and places the next star
// at the next node of the ring (starting at index 3). The last star sends the stick home, hides the
// bar and ends the game (`finEvent`, then the big-success burst). Every Play is a whole game.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class ItemActionTrigger;

class MixGame : public engine::Behaviour {
    ENGINE_COMPONENT(MixGame, engine::Behaviour)
public:
    MixGame() = default;
    MixGame(const MixGame&) = default;

    static constexpr int kFirstPosIndex = 3;
    static constexpr float kStickDelay = 0.8f;  // the stick's show animation
    static constexpr float kBarTime = 0.2f;
    static constexpr float kFinishDelay = 0.5f;

    engine::Ref<engine::GameObject> starPrefab;
    std::vector<engine::Ref<engine::Transform>> starPosArray;
    int starCountMax = 20;
    int starPosIndex = 0;
    int starCount = 0;
    engine::Ref<DragItem> jiaoBanBang;
    engine::Ref<ItemActionTrigger> starActionTrigger;
    engine::Ref<engine::GameObject> mianHuDisplay;
    engine::Ref<engine::GameObject> guide;
    float value = 0;
    engine::Event<> finEvent;

    void Play();
    void CreateStar();
    void AddScore();
    void Finish();

    static void Reflect(engine::TypeBuilder<MixGame>& t);

protected:
    void Start() override;

private:
    void StartStick();
    void EndGame(bool withBurst);
    int counted_ = 0;
    engine::Ref<engine::GameObject> liveStar_;
};
