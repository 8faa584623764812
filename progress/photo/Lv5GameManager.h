// The photo studio: the heroine in her look, the level-complete view at once, and the scene's photo
// button. Once the photo preview is closed (cancel or save) after a photo, the place ends: the map
// button once the game is finished, else the level's end story and then the next-place button, or
// the next-place button at once. It ends once per visit; later photos only open and close the
// preview.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

class PlotDialogueDisplayCreater;

class Lv5GameManager : public engine::Behaviour {
    ENGINE_COMPONENT(Lv5GameManager, engine::Behaviour)
public:
    Lv5GameManager() = default;
    Lv5GameManager(const Lv5GameManager&) = default;

    engine::Ref<engine::Button> screenShotBtn;
    engine::Ref<engine::Button> backBtn;  // the preview's cancel button, taken at start
    engine::Ref<engine::Button> saveBtn;  // the preview's save button, taken at start
    std::vector<engine::Ref<PlotDialogueDisplayCreater>> plotEndArray;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd;
    engine::Ref<engine::Transform> firstItem;
    std::vector<engine::Ref<engine::Transform>> items;
    engine::Ref<engine::Button> nextBtn;  // back to the map once the game is finished
    bool isSavePic = false;
    engine::Event<> finEvent;

    void Play();
    void Click();
    void BackBtnClick();
    void Finish();
    bool hasEnded() const { return ended_; }

    static void Reflect(engine::TypeBuilder<Lv5GameManager>& t);

protected:
    void Start() override;

private:
    void End();
    void ToMap();
    bool ended_ = false;
};
