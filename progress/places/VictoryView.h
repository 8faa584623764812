// The level-complete view, and the view every place ends in once the game is finished: Victory shows
// the ViewDisplay on this object, plays "成功通关" and switches the particle objects on; the next button
// loads `nextSceneName` ("Map"). Reached through the static Instance, the last view created.
//
// Victory marks the DisplayWithSS beside it active, so the view steps aside while the photo view is
// open; VictoryWithSrceenShotModel marks it too and opens the photo view instead of the view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class VictoryView : public engine::Behaviour {
    ENGINE_COMPONENT(VictoryView, engine::Behaviour)
public:
    VictoryView() = default;
    VictoryView(const VictoryView&) = default;

    static inline engine::Ref<VictoryView> Instance;

    std::vector<engine::Ref<engine::GameObject>> particles;  // each may carry a particle system
    std::string nextSceneName = "Map";
    engine::Ref<engine::Button> nextBtn;

    // Shows the view, plays "成功通关", activates each particle object and plays its system.
    void Victory();
    void VictoryWithSrceenShotModel();
    // Hides the view, stops "成功通关", deactivates the particle objects.
    void Stop();
    void ToMap();

    static void Reflect(engine::TypeBuilder<VictoryView>& t);

protected:
    void Awake() override;
    void Start() override;
};

// A stand-alone marker no code calls: the static Instance and Show, which only logs "Victory".
class VictoryViewCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(VictoryViewCtrl, engine::Behaviour)
public:
    VictoryViewCtrl() = default;
    VictoryViewCtrl(const VictoryViewCtrl&) = default;

    static inline engine::Ref<VictoryViewCtrl> Instance;

    void Show();

    static void Reflect(engine::TypeBuilder<VictoryViewCtrl>& t);

protected:
    void Awake() override;
};
