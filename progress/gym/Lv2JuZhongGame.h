// Weightlifting: the energy (1 at the start) drains by 0.2 a second and the heroine tires below 0.5;
// a flying energy bottle is thrown every 2 s and a tapped one refills the energy to 1. Energy above 0
// after 15 s wins; energy at 0 fails at once (about 5 s after the last refill). An untapped bottle is
// removed 10 s after its throw.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class Lv2ClockCtrl;
class ProgressBar2;
class UIFrameAnim;

class Lv2JuZhongGame : public Singleton<Lv2JuZhongGame> {
    ENGINE_COMPONENT(Lv2JuZhongGame, Singleton<Lv2JuZhongGame>)
public:
    Lv2JuZhongGame() = default;
    Lv2JuZhongGame(const Lv2JuZhongGame&) = default;

    static constexpr float kBottleLife = 10;

    engine::Ref<Lv2ClockCtrl> clockCtrl;
    engine::Ref<ProgressBar2> progressBar;  // shows the energy
    bool isPlaying = false;
    engine::Event<> finEvent;
    engine::Ref<engine::Transform> juQi;     // the lifted pose
    engine::Ref<engine::Transform> fangXia;  // the put-down pose
    engine::Ref<UIFrameAnim> uIFrameAnim;
    engine::Ref<engine::GameObject> nengLiangPingPrefab;  // the flying bottle
    std::vector<engine::Ref<engine::Transform>> entityPosArray;
    engine::Ref<engine::Transform> moveItemParent;
    engine::Ref<engine::Transform> nvDisplay;
    std::vector<engine::Ref<engine::GameObject>> lian;
    std::vector<engine::Ref<engine::GameObject>> lianZhangZui;
    std::vector<engine::Ref<engine::GameObject>> liuHanArray;
    float value = 0;  // the energy, 0..1
    float time = 15;

    void Init();
    void Play();
    void ThrowItem();
    void AddScore();
    void Victory();
    void Failure();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<Lv2JuZhongGame>& t);

protected:
    void Start() override { Init(); }
    void Update() override;

private:
    void StopLifting();
};
