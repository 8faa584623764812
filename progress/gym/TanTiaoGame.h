// The trampoline: the heroine bounces without pause and moves sideways while a direction button is
// held (2 units a second, between `moveLeftPos` and `moveRightPos`, turned to face the way). Every 2 s a
// balloon rises into a slot drawn at random, when that slot is empty; each balloon she touches is a
// point, five within 20 s win.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class Lv2ClockCtrl;
class ProgressBar;
class UIJumpAnim2;

class TanTiaoGame : public Singleton<TanTiaoGame> {
    ENGINE_COMPONENT(TanTiaoGame, Singleton<TanTiaoGame>)
public:
    TanTiaoGame() = default;
    TanTiaoGame(const TanTiaoGame&) = default;

    static constexpr float kTime = 20;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    std::vector<engine::Ref<engine::GameObject>> qiQiuPrefabArray;  // balloon templates
    std::vector<engine::Ref<engine::Transform>> qiQiuSlotArray;
    engine::Ref<engine::Transform> qiQiuHidePos;
    engine::Ref<engine::Transform> qiQiuShowPos;
    engine::Ref<engine::Transform> btnPack;
    engine::Ref<engine::Transform> leftBtn;
    engine::Ref<engine::Transform> rightBtn;
    engine::Ref<engine::Transform> moveItemH;
    engine::Ref<engine::Transform> moveLeftPos;
    engine::Ref<engine::Transform> moveRightPos;
    engine::Ref<engine::Transform> tiShi;
    int moveDirection = 0;  // 0 none, 1 left, 2 right
    engine::Ref<UIJumpAnim2> jumpAnim;
    engine::Ref<engine::Transform> renRotate;
    engine::Ref<engine::Transform> displayWhenEnd;
    engine::Ref<ProgressBar> progressBar;  // the shared bar when empty
    float moveSpeed = 2;
    bool isPlaying = false;
    int score = 0;
    int scoreMax = 5;

    void Init();
    void Play();
    void AddScore();
    void Check();
    void Victory();
    void Failure();

    static void Reflect(engine::TypeBuilder<TanTiaoGame>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SpawnBalloon();
    void Move();
};
