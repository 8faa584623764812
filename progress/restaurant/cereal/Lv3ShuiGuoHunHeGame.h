// The cereal bowl: oat flakes, milk, fruit pieces, walnuts, almonds and sesame are offered one at a
// time, each 0.5 s after the one before has landed (and hidden); 0.5 s after the sesame the success
// burst, and 0.5 s later the step's end.
#pragma once

#include "progress/restaurant/Lv3RecipeStep.h"

class DragItem;

class Lv3ShuiGuoHunHeGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuiGuoHunHeGame, Lv3RecipeStep)
public:
    Lv3ShuiGuoHunHeGame() = default;
    Lv3ShuiGuoHunHeGame(const Lv3ShuiGuoHunHeGame&) = default;

    static constexpr float kGap = 0.5f;
    static constexpr int kCount = 6;

    engine::Ref<DragItem> maiPian;
    engine::Ref<DragItem> niuNai;
    engine::Ref<DragItem> shuGuo;
    engine::Ref<DragItem> heTao;
    engine::Ref<DragItem> xingRen;
    engine::Ref<DragItem> zhiMa;

    void Play() override { StartItem(0); }
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ShuiGuoHunHeGame>& t);

private:
    DragItem* Item(int i) const;
    void StartItem(int i);
};
