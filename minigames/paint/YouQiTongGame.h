// The paint-bucket game: a press on pot i chooses colour i; then, while the pointer is held, every
// part (YouQiItem) whose collider lies within 0.1 world units of the pointer takes that colour, in
// every held frame, and the brush cursor with its particles sits at the pointer (hidden when the
// pointer is up). Before a colour is chosen nothing is painted. Every 2 s a hand points at the pots,
// after a choice at the picture, until the first paint of the game. The finish button ends it once.
//
// The count of parts painted and the event of the first paint are shared by every game (statics);
// each game resets the count when it first starts, so a later game shows its hint again.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

class YouQiTongGame : public engine::Behaviour {
    ENGINE_COMPONENT(YouQiTongGame, engine::Behaviour)
public:
    YouQiTongGame() = default;
    YouQiTongGame(const YouQiTongGame&) = default;

    static constexpr float kPaintRadius = 0.1f;  // world units
    static constexpr float kGuideInterval = 2.0f;

    int colorIndex = -1;
    std::vector<engine::Ref<engine::Transform>> ColorSelectBtns;
    engine::Ref<engine::Transform> dragItem;  // the brush cursor with a particle system
    engine::Ref<engine::Button> finBtn;
    static inline int changeColorCount = 0;
    static inline engine::Event<> changeColorEvent;
    engine::Ref<engine::Transform> tiShiPos1;  // the pots
    engine::Ref<engine::Transform> tiShiPos2;  // the picture
    bool GuideIsOver = false;
    bool colorSelected = false;
    bool isPlaying = false;
    engine::Event<> finEvent;

    void Play();
    void SelectColor(int index);
    void Finish();
    void ff();
    static void ChangeColor();

    static void Reflect(engine::TypeBuilder<YouQiTongGame>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Paint();
    void FinishClicked();
};
