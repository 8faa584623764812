// The fruit order: up to three fruit kinds drawn at random are put on the order card and into the
// blender; each fruit dragged in is rewarded with stars and, 2 s later, a tick on its card place.
// When every drawn fruit is in, the blender runs for 3 s, and the step ends 1.5 s after the success
// burst. Deliveries are matched to card places by the first child's object name.
#pragma once

#include <vector>

#include "progress/restaurant/Lv3RecipeStep.h"

namespace engine {
class ParticleSystem;
}
class DragItem;

class Lv3ShuiGuoGame : public Lv3RecipeStep {
    ENGINE_COMPONENT(Lv3ShuiGuoGame, Lv3RecipeStep)
public:
    Lv3ShuiGuoGame() = default;
    Lv3ShuiGuoGame(const Lv3ShuiGuoGame&) = default;

    static constexpr int kAsked = 3;
    static constexpr float kTickDelay = 2.0f;
    static constexpr float kTickFade = 0.5f;
    static constexpr float kBlendDelay = 3.0f;
    static constexpr float kBlendTime = 3.0f;
    static constexpr float kFinishDelay = 1.5f;

    std::vector<engine::Ref<DragItem>> shuiGuoDragItems;
    std::vector<engine::Ref<engine::Transform>> displayArray;
    std::vector<engine::Ref<engine::Transform>> displaySlotArray;
    std::vector<engine::Ref<engine::Transform>> marks;
    std::vector<engine::Ref<engine::Transform>> liaoLiJiContents;
    engine::Ref<engine::Transform> liaoLiJiHide;
    engine::Ref<engine::Transform> liaoLiJiDisplay;
    engine::Ref<engine::Transform> liaoLiJi;
    engine::Ref<engine::ParticleSystem> liZi;
    int score = 0;

    void Play() override;
    void Add1Fruit(const std::string& name);
    void AnimPlay();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv3ShuiGuoGame>& t);

protected:
    void Start() override;

private:
    int asked_ = 0;
    bool blending_ = false;
};
