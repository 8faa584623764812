// The trophy hall: a cabinet of five slots, one per trophy level (3, 6, 9, 12, 15; index k for level
// 3 (k + 1)). At set-up the slots not yet won are empty (alpha 0), the heroine's pictures grow with
// her looks, and once the game is over the level-complete view shows at once. At a trophy level the
// visit's story plays (or, without one, the box comes at once), the gift box comes up, the player
// opens it and drags the trophy into its slot, and 1.5 s later the next place follows. The hall ends
// its level once per visit: a missing slot or trophy is logged and the next place follows 1.5 s after
// the box opens. At any other level below 16 Play does nothing.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class ParticleSystem;
}
class DragItemTrigger1Time;
class PicLoad;
class PlotDialogueDisplayCreater;
class ViewItemDisplay;

class Lv6GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(Lv6GameManager, engine::Behaviour)
public:
    Lv6GameManager() = default;
    Lv6GameManager(const Lv6GameManager&) = default;

    static constexpr int kTrophies = 5;
    // The trophy index of a level: 0..4 at 3, 6, 9, 12, 15; -1 at any other.
    static int TrophyIndex(int level);

    std::vector<engine::Ref<PlotDialogueDisplayCreater>> plotArray;
    engine::Ref<PlotDialogueDisplayCreater> plot;
    engine::Ref<ViewItemDisplay> BlackBG;
    engine::Ref<ViewItemDisplay> HeZiView;
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Transform> heZiGuan;
    engine::Ref<engine::Transform> heZiKai;
    engine::Ref<engine::ParticleSystem> heZiKaiParticle;
    engine::Ref<DragItemTrigger1Time> jiangBei;
    std::vector<engine::Ref<engine::Transform>> jiangBeiDisplayArray;
    std::vector<engine::Ref<engine::Transform>> targetArray;
    engine::Ref<engine::Transform> target;
    std::vector<engine::Ref<PicLoad>> picLoads;
    engine::Event<> finEvent;

    void Play();
    void AnimPlay();
    void BtnClick();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv6GameManager>& t);

protected:
    void Start() override;

private:
    void Arrived();
    void ShowNextLater();
    int trophy_ = -1;  // this visit's trophy index
    bool ending_ = false;  // the next place is on its way
};
