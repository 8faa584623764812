// The wire-connecting game: each plug (a drag item whose parent is its socket) must be dragged to
// the terminal of its own object name. While a plug is held the one shared cable stretches from its
// socket to it in the plug's colour and the drag sound repeats every 0.5 s; the sound stops when the
// plug is put down or connected. From 1 s after Play a hand slides from plug 0's socket to its
// terminal until the first connection. The last connection ends the game: a big burst, `finEvent`,
// and the view hides 1.2 s later.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class DragItem;
class DrawLineManager;

class DianXianGame : public engine::Behaviour {
    ENGINE_COMPONENT(DianXianGame, engine::Behaviour)
public:
    DianXianGame() = default;
    DianXianGame(const DianXianGame&) = default;

    static constexpr float kGuideDelay = 1.0f;
    static constexpr float kSoundInterval = 0.5f;
    static constexpr float kHideDelay = 1.2f;

    std::vector<engine::Ref<DragItem>> dragItems;                 // the plugs
    std::vector<engine::Ref<engine::Transform>> jieXianZhuArray;  // terminal i belongs to plug i
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<engine::Transform>> beforeDianXianArray;
    std::vector<engine::Ref<engine::Transform>> afterDianXianArray;
    engine::Ref<DrawLineManager> drawLineManager;
    engine::Ref<engine::Transform> guidePos1;
    engine::Ref<engine::Transform> guidePos2;
    std::string dragSoundName = "电流";
    int score = 0;
    engine::Event<> finEvent;

    void Init();
    void Play();
    void ShowLine(engine::Transform* dragItemTran, int index);
    void DragStartAction() { SoundStart(); }
    void DragEndAction() { SoundEnd(); }
    void SoundStart();
    void SoundEnd();
    void DragItemEnd();
    void GuideStart();
    void GuideEnd();
    void Finish();

    static void Reflect(engine::TypeBuilder<DianXianGame>& t);

protected:
    void Start() override { Init(); }

private:
    bool inited_ = false;
};
