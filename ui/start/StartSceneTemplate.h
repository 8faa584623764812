// The start screen: a pulsing start button, the title reveals and the background music 0.1 s after
// the screen becomes active, the detail views 1.5 s after it. A tap on the button plays
// `StartBtnClickSound`, leaves an effect on the button and, 1.5 s later, loads `NextSceneName`
// through the scene loader (further taps repeat the sound and the effect; the loader ignores the
// requests that arrive while its change runs).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

class TitleDisplay;
class TitleDisplay2;
class ViewDisplay;
class ViewItemDisplay;

class StartSceneTemplate : public engine::Behaviour {
    ENGINE_COMPONENT(StartSceneTemplate, engine::Behaviour)
public:
    StartSceneTemplate() = default;
    StartSceneTemplate(const StartSceneTemplate&) = default;

    engine::Ref<::TitleDisplay> title;
    engine::Ref<TitleDisplay2> title2;
    engine::Ref<ViewDisplay> detailView;
    engine::Ref<ViewDisplay> detailView2;
    engine::Ref<engine::Transform> startBtn;
    std::string StartBtnClickSound = "琴";
    std::shared_ptr<engine::AudioClip> BGMusic;
    engine::Ref<engine::GameObject> EffectPrefab;
    engine::Ref<ViewItemDisplay> EffectAfterShow;
    std::string NextSceneName = "Map";

    // The titles' Play, each when set.
    void TitleDisplay();
    // Shows the detail views and EffectAfterShow, each when set.
    void DetailDisplay();
    void StartBtnClick();
    void ToMap();

    static void Reflect(engine::TypeBuilder<StartSceneTemplate>& t);

protected:
    void Start() override;
};
