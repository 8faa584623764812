// The falling-items tap game: items fall from random start points to a bottom line; a tap on one
// scores, one that reaches the bottom is a miss. Twelve hits win (`finEvent`), the eighth miss loses
// ("Fail", `failEvent`). At most 21 items come per run, one on the first frame after Play and then
// one each first frame more than 1 s of game time after the last.
//
// Every run teaches first: 2 s after Play the time scale drops to 0.0001 and the hand hint sits on
// the oldest item still falling, until the first hit brings the time scale back to 1. The time scale
// also comes back when the run ends, or the game is switched off or destroyed, while the hint is up,
// so a frozen clock never leaks into the next scene. Play removes the items of an earlier run, so the
// hint points at this run's first item.
//
// The bar shows hits / scoreMax, updated 2 s after each hit; the winning hit fills it at once and
// hides it 2.2 s later. Misses show the two bubbles in turn (`duiHuaKuang2` first), each hidden 1 s
// later.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class GuideWithTimeScale;
class ProgressBar;
class ViewItemDisplay;

class DropClickGame : public Singleton<DropClickGame> {
    ENGINE_COMPONENT(DropClickGame, Singleton<DropClickGame>)
public:
    DropClickGame() = default;
    DropClickGame(const DropClickGame&) = default;

    static constexpr float kTeachDelay = 2.0f;
    static constexpr float kTeachTimeScale = 0.0001f;
    static constexpr int kMaxItems = 21;
    static constexpr int kMaxMisses = 7;  // one more loses

    engine::Ref<ProgressBar> progressBar;
    std::vector<engine::Ref<engine::Transform>> startPosArray;
    engine::Ref<engine::Transform> endPosY;                    // its world height is the bottom line
    std::vector<engine::Ref<engine::GameObject>> items;        // item templates (button + DropClickItem)
    engine::Ref<engine::GameObject> clickSuccessEffectPrefab;  // carries a ViewItemDisplay
    engine::Ref<engine::Transform> successEffectMovePos;
    engine::Ref<engine::Transform> clickItemParent;
    engine::Ref<engine::Transform> effectItemParent;
    engine::Ref<ViewItemDisplay> duiHuaKuang;   // after an even-numbered miss
    engine::Ref<ViewItemDisplay> duiHuaKuang2;  // after an odd-numbered miss
    engine::Event<> finEvent;
    engine::Event<> failEvent;
    engine::Ref<GuideWithTimeScale> guideWithTimeScale;
    int itemNum = 0;
    bool isPlaying = false;
    bool isTeaching = false;
    int score = 0;
    int scoreMax = 12;
    int failSocre = 0;

    void Play();
    void AddItem();
    void AddScore();
    void AddFailScore();
    void AddEffect(engine::Vector3 position);
    void Finish();
    void FailGame();

    static void Reflect(engine::TypeBuilder<DropClickGame>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Teach(unsigned run);
    void EndTeaching();
    void CancelItems();
    unsigned run_ = 0;  // counts runs: a teaching step of an earlier run is skipped
};
