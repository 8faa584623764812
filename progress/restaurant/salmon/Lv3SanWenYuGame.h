// The lemon salmon recipe on the recipe contract: cutting and seasoning, beans, vegetables, boiling,
// blending and frying, then the finished dish `game7` through the same cover, the kitchen's finish
// and finEvent.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3SanWenYuQieGame;
class Lv3SanWenYuDouZiGame;
class Lv3SanWenYuShuCaiGame;
class Lv3SanWenYuZhuGame;
class Lv3SanWenYuLiaoLiJiGame;
class Lv3SanWenYuJianGuoGame;

class Lv3SanWenYuGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3SanWenYuGame, Lv3RecipeGame)
public:
    Lv3SanWenYuGame() = default;
    Lv3SanWenYuGame(const Lv3SanWenYuGame&) = default;

    engine::Ref<Lv3SanWenYuQieGame> game1;
    engine::Ref<Lv3SanWenYuDouZiGame> game2;
    engine::Ref<Lv3SanWenYuShuCaiGame> game3;
    engine::Ref<Lv3SanWenYuZhuGame> game4;
    engine::Ref<Lv3SanWenYuLiaoLiJiGame> game5;
    engine::Ref<Lv3SanWenYuJianGuoGame> game6;
    engine::Ref<engine::GameObject> game7;

    void Game2Start() { StartStep(1); }
    void Game3Start() { StartStep(2); }
    void Game4Start() { StartStep(3); }
    void Game5Start() { StartStep(4); }
    void Game6Start() { StartStep(5); }
    void Game7Start() { StartStep(6); }

    static void Reflect(engine::TypeBuilder<Lv3SanWenYuGame>& t);

protected:
    void Awake() override;
};
