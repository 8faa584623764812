// The goods swap of a cleaning station: up to five shelf places drawn at random; their old goods are
// thrown into the bin (LaJiTongAnim2 reports each), then new goods from the basket's cards are put on
// the emptied places (NewGoodsDisplayAnim3 reports each); `finEvent` ends the swap. With no shelf place
// it ends at Play.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class RequirementDisplayItem2;
class ViewItemDisplay;

class ReplenishmentGame2 : public Singleton<ReplenishmentGame2> {
    ENGINE_COMPONENT(ReplenishmentGame2, Singleton<ReplenishmentGame2>)
public:
    ReplenishmentGame2() = default;
    ReplenishmentGame2(const ReplenishmentGame2&) = default;

    static constexpr int kScoreMax = 5;
    static constexpr float kInitDelay = 0.001f;
    static constexpr float kPhaseDelay = 0.8f;
    static constexpr float kBarHideDelay = 0.5f;
    static constexpr float kFinishDelay = 1.2f;

    engine::Ref<engine::Transform> targetParent;
    bool isMoveOut = true;
    bool isMoveIn = true;
    std::vector<engine::Ref<engine::GameObject>> oldDragItems;
    engine::Ref<engine::Transform> laJiTongTarget;
    engine::Ref<ViewItemDisplay> laJiTongView;
    std::vector<engine::Ref<engine::GameObject>> newDragItems;
    std::vector<engine::Ref<engine::Transform>> allTargets;
    engine::Ref<ViewItemDisplay> lanZiView;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> itemPrefab;
    std::vector<engine::Ref<RequirementDisplayItem2>> dragSlotList;
    int moveOutScore = 0;
    int moveInScore = 0;
    int scoreMax = kScoreMax;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void MoveOutGameStart();
    void MoveOutAddScore();
    void MoveOutGameOver();
    void MoveInGameStart();
    void MoveInAddScore(engine::Transform* place);
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<ReplenishmentGame2>& t);

protected:
    void Start() override;

private:
    void PlayAll(const std::vector<engine::Ref<engine::GameObject>>& goods);
};
