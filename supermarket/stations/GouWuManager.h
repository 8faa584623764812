// The manager of a station scene: when the scene starts it asks the supermarket state which visit
// this is (cleaning, shopping, restocking), prepares and starts that game 0.5 s after Play, and when
// the game ends records it (dirty flag cleared, restock flag set or cleared) and leaves: the
// level-complete view after cleaning, `returnSceneName` 1 s after shopping or restocking. Station keys
// are compared ignoring case.
//
// With `counterGame` set (the weighing and checkout stations) a shopping visit plays the counter game
// instead of shopping.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class ShoppingGame;
class ReplenishmentGame;
class CounterGame;

class GouWuManager : public Singleton<GouWuManager> {
    ENGINE_COMPONENT(GouWuManager, Singleton<GouWuManager>)
public:
    GouWuManager() = default;
    GouWuManager(const GouWuManager&) = default;

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kLeaveDelay = 1.0f;
    static constexpr float kPlayInterval = 3.0f;

    std::string saveKey = "saveKey";
    engine::Ref<engine::GameObject> qingJieGO;
    engine::Ref<ShoppingGame> shoppingGame;
    engine::Ref<ReplenishmentGame> replenishmentGame;
    engine::Ref<CounterGame> counterGame;
    std::vector<engine::Ref<engine::GameObject>> shoppingDisplayGOs;
    std::vector<engine::Ref<engine::GameObject>> replenishmentGOs;
    bool isTest = false;
    std::string returnSceneName = "Map";
    engine::Event<> finEvent;

    void QingJieGameInit();
    void ShoppingGameInit();
    void ReplenishmentGameInit();
    void CounterGameInit();
    void Play();
    void QingJieGameStart();
    void ShoppingGameStart();
    void ReplenishmentGameStart();
    void CounterGameStart();
    void Finish();
    void Init() {}

    static void Reflect(engine::TypeBuilder<GouWuManager>& t);

protected:
    void Start() override;

private:
    void StartGame();
};
