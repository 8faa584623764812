// The photo studio's pouring target: the dropped bottle snaps into the tilted holder (0.2 s), is
// swapped for the pouring picture while the stream runs into the cup (sound "倒水") and the cup
// fills (0.7 s, over 1 s), the stream stops (1.2 s), the bottle comes upright (2.2 s), the holder
// leaves (2.4 s, over 1 s) and `finEvent` fires (3.4 s). Lv5_3JiaJiuGame2 runs the same timeline
// with its stream travelling to `shuiLiuEndPos` instead.
#pragma once

#include <vector>

#include "interaction/drag/DragItemAnimLauncher.h"

namespace engine {
class Image;
}
class WaterDisplayAnim;

class Lv5_3JiaJiuGame : public DragItemAnimLauncher {
    ENGINE_COMPONENT(Lv5_3JiaJiuGame, DragItemAnimLauncher)
public:
    Lv5_3JiaJiuGame() = default;
    Lv5_3JiaJiuGame(const Lv5_3JiaJiuGame&) = default;

    // The timeline's times (seconds from the drop) and the differences of the two kinds.
    struct Settings {
        float snap = 0.2f;
        float pour = 0.2f;
        float fill = 0.7f;
        float fillSeconds = 1.0f;
        float streamOut = 1.2f;  // below 0: the stream fades where it arrives instead
        float streamFadeSeconds = 0.5f;
        float streamInSeconds = 0.5f;
        float streamTravelSeconds = 0;  // above 0: the stream moves to shuiLiuEndPos
        float hideSeconds = 1.5f;
        float upright = 2.2f;
        float uprightSeconds = 0.2f;
        float away = 2.4f;
        float awaySeconds = 1.0f;
        float finish = 3.4f;
        bool useWaterDisplay = true;
    };

    engine::Ref<engine::Transform> slot;
    engine::Ref<engine::Transform> jiuJingPing2;
    engine::Ref<engine::Transform> shuiQingDao;
    engine::Ref<engine::Transform> shuiInBeiZi;
    engine::Ref<engine::Transform> hideImg;
    engine::Ref<engine::Transform> hideImg2;
    std::vector<engine::Ref<engine::Image>> showImageArray;  // not used by the animation
    std::vector<engine::Ref<engine::Image>> hideImageArray;  // not used by the animation
    engine::Ref<WaterDisplayAnim> waterDisplayAnim;
    engine::Ref<engine::Transform> outScreenPos;

    void AnimPlay(engine::GameObject* targetGO) override;

protected:
    virtual Settings Timeline() const { return {}; }
    virtual engine::Transform* StreamEnd() const { return nullptr; }
};

class Lv5_3JiaJiuGame2 : public Lv5_3JiaJiuGame {
    ENGINE_COMPONENT(Lv5_3JiaJiuGame2, Lv5_3JiaJiuGame)
public:
    Lv5_3JiaJiuGame2() = default;
    Lv5_3JiaJiuGame2(const Lv5_3JiaJiuGame2&) = default;

    engine::Ref<engine::Transform> shuiLiuEndPos;

protected:
    Settings Timeline() const override {
        Settings s;
        s.streamInSeconds = 0.1f;
        s.streamTravelSeconds = 0.5f;
        s.streamFadeSeconds = 0.1f;
        s.streamOut = -1;
        s.useWaterDisplay = false;
        return s;
    }
    engine::Transform* StreamEnd() const override { return shuiLiuEndPos.Get(); }
};
