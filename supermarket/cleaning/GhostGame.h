// The fly-swatting game of the fruit shelf: flies cross between the flight marks every 2 s (at most
// four at once) and the swatter (a drag item) hits them; four hits and no fly left end the game. The
// first fly is taught: 5 s after Play without a hit the game nearly freezes (time scale 0.001) and a
// looping hand shows the drag until the first hit. The game puts the time scale back to 1 when it is
// switched off or destroyed while it holds it near-frozen.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class DragItem;

class GhostGame : public Singleton<GhostGame> {
    ENGINE_COMPONENT(GhostGame, Singleton<GhostGame>)
public:
    GhostGame() = default;
    GhostGame(const GhostGame&) = default;

    static constexpr float kCreateInterval = 2.0f;
    static constexpr int kMaxFlies = 4;
    static constexpr float kSwatterDelay = 1.0f;
    static constexpr float kTeachDelay = 5.0f;
    static constexpr float kTeachTimeScale = 0.001f;
    static constexpr float kBarDelay = 2.5f;
    static constexpr float kBarHideDelay = 1.5f;
    static constexpr float kFinishInterval = 10.0f;
    static constexpr float kViewHideDelay = 1.0f;

    std::vector<engine::Ref<engine::Transform>> startPosArray;
    std::vector<engine::Ref<engine::Transform>> endPosArray;
    engine::Ref<engine::Transform> ghostParent;
    engine::Ref<engine::Transform> ghostPrefabsTran;
    engine::Ref<DragItem> dragItem;
    engine::Ref<engine::Transform> markEffectEndPos;
    bool isPlaying = false;
    bool isTeaching = true;
    int score = 0;
    int scoreMax = 4;
    engine::Event<> finEvent;

    void Play();
    void AddScore();
    void PetBeAttacked(engine::Transform* hitTarget);
    void GhostBeAttackedEffect(engine::Transform* node);
    void Finish();
    // Time scale 1; the game no longer holds it frozen.
    void RestoreTimeScale();

    static void Reflect(engine::TypeBuilder<GhostGame>& t);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Teach();
    void CreateItem();
    void DestroyFlies();
    bool frozeTime_ = false;
};
