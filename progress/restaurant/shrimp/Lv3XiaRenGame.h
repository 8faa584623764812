// The shrimp salad recipe on the recipe contract: the shrimp cooked in the pan, then the salad grated,
// filled and stirred. It ends on its last step (no plated dish) and logs "xiaren end" after its
// finEvent.
#pragma once

#include "progress/restaurant/Lv3RecipeGame.h"

class Lv3XiaRenGame1;
class Lv3XiaRenGame2;

class Lv3XiaRenGame : public Lv3RecipeGame {
    ENGINE_COMPONENT(Lv3XiaRenGame, Lv3RecipeGame)
public:
    Lv3XiaRenGame() = default;
    Lv3XiaRenGame(const Lv3XiaRenGame&) = default;

    engine::Ref<Lv3XiaRenGame1> xiaRenGame1;
    engine::Ref<Lv3XiaRenGame2> xiaRenGame2;

    static void Reflect(engine::TypeBuilder<Lv3XiaRenGame>& t);

protected:
    void Awake() override;
    void Finished() override;
};
