/*
 * Shows and clears the level-complete view and leads on to the next scene. Awake publishes the
 * instance that other classes call, Start hides the particles and wires the button, and Victory
 * and Stop switch view, sound and particles on and off together.
 */
#include "progress/places/VictoryView.h"

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "services/screenshots/DisplayWithSS.h"
#include "services/screenshots/ScreenShotManager.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewDisplay.h"

namespace {
// Shared by Victory and Stop, so that the sound stopped is the one that was started.
constexpr const char* kVictorySound = "成功通关";
}

void VictoryView::Reflect(engine::TypeBuilder<VictoryView>& t) {
    t.Method("Victory", &VictoryView::Victory)
        .Method("VictoryWithSrceenShotModel", &VictoryView::VictoryWithSrceenShotModel)
        .Method("Stop", &VictoryView::Stop)
        .Method("ToMap", &VictoryView::ToMap);
}

void VictoryView::Awake() { Instance = this; }

void VictoryView::Start() {
    for (const auto& p : particles) GameObjectTools::SetActive(p.Get(), false);
    if (engine::Button* b = nextBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &VictoryView::ToMap));
}

void VictoryView::Victory() {
    if (auto* follow = GetComponent<DisplayWithSS>()) follow->IsActive = true;
    // A missing ViewDisplay is logged, but the sound and the particles still play.
    if (auto* view = GetComponent<ViewDisplay>())
        view->Show();
    else
        engine::Log::Error("VictoryView: no ViewDisplay on " + gameObject()->name);
    MyPlaySound::Play(kVictorySound);
    for (const auto& ref : particles) {
        engine::GameObject* p = ref.Get();
        if (!p) continue;
        // Start and Stop leave these objects inactive, so each is activated before its system is
        // played.
        p->SetActive(true);
        if (auto* system = p->GetComponent<engine::ParticleSystem>()) system->Play();
    }
}

// Sets the same flag as Victory but opens the photo view in place of the level-complete one,
// without sound or particles.
void VictoryView::VictoryWithSrceenShotModel() {
    if (auto* follow = GetComponent<DisplayWithSS>()) follow->IsActive = true;
    if (ScreenShotManager* photo = ScreenShotManager::Instance.Get())
        photo->Show();
    else
        engine::Log::Warning("VictoryView: no photo view");
}

// Leaves IsActive as Victory set it.
void VictoryView::Stop() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Hide();
    MyPlaySound::Stop(kVictorySound);
    for (const auto& p : particles) GameObjectTools::SetActive(p.Get(), false);
}

void VictoryView::ToMap() { MySceneLoader::LoadScene(nextSceneName); }

void VictoryViewCtrl::Reflect(engine::TypeBuilder<VictoryViewCtrl>& t) { t.Method("Show", &VictoryViewCtrl::Show); }

// The latest instance to wake replaces an earlier one.
void VictoryViewCtrl::Awake() { Instance = this; }

void VictoryViewCtrl::Show() { engine::Log::Info("Victory"); }
