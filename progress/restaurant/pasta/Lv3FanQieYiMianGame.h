// The tomato pasta recipe on the recipe contract: the tomato sauce, the boiled pasta and the
// stir-fried sauce, then the plated dish `game4`.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3FanQieJiangGame;
class Lv3ZhuYiMianGame;
class Lv3ChaoFanQieGame;

class Lv3FanQieYiMianGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3FanQieYiMianGame, Lv3RecipeGame)
public:
    Lv3FanQieYiMianGame() = default;
    Lv3FanQieYiMianGame(const Lv3FanQieYiMianGame&) = default;

    engine::Ref<Lv3FanQieJiangGame> game1;
    engine::Ref<Lv3ZhuYiMianGame> game2;
    engine::Ref<Lv3ChaoFanQieGame> game3;
    engine::Ref<engine::GameObject> game4;

    void Game2Start() { StartStep(1); }
    void Game3Start() { StartStep(2); }
    void Game4Start() { StartStep(3); }

    static void Reflect(engine::TypeBuilder<Lv3FanQieYiMianGame>& t);

protected:
    void Awake() override;
};
