// The fruit cereal recipe on the recipe contract: the fruit order blended in the blender, then the
// cereal bowl filled. It ends on its last step (no plated dish).
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3ShuiGuoGame;
class Lv3ShuiGuoHunHeGame;

class Lv3ShuiGuoMaiPianGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3ShuiGuoMaiPianGame, Lv3RecipeGame)
public:
    Lv3ShuiGuoMaiPianGame() = default;
    Lv3ShuiGuoMaiPianGame(const Lv3ShuiGuoMaiPianGame&) = default;

    engine::Ref<Lv3ShuiGuoGame> game1;
    engine::Ref<Lv3ShuiGuoHunHeGame> game2;

    void Game2Start() { StartStep(1); }

    static void Reflect(engine::TypeBuilder<Lv3ShuiGuoMaiPianGame>& t);

protected:
    void Awake() override;
};
