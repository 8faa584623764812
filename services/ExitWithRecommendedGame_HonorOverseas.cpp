/*
 * Runs the quit dialog with tiles filled at once from the app list the overseas canvas already
 * holds, so it makes no request of its own. Show raises the views, fills the tiles and hides the
 * banner through the ad manager; Hide lowers the views and asks the canvas for the banner. Each
 * use of the canvas tests for null, so the dialog also opens and closes without one.
 */
#include "services/ExitWithRecommendedGame_HonorOverseas.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/RecommendedGameListCtrl.h"

engine::Ref<ExitWithRecommendedGame_HonorOverseas> ExitWithRecommendedGame_HonorOverseas::Instance;

void ExitWithRecommendedGame_HonorOverseas::Reflect(engine::TypeBuilder<ExitWithRecommendedGame_HonorOverseas>& t) {
    t.Method("Show", &ExitWithRecommendedGame_HonorOverseas::Show)
        .Method("TopViewInit", &ExitWithRecommendedGame_HonorOverseas::TopViewInit)
        .Method("Hide", &ExitWithRecommendedGame_HonorOverseas::Hide);
}

void ExitWithRecommendedGame_HonorOverseas::Awake() {
    if (!Instance) Instance = this;
}

void ExitWithRecommendedGame_HonorOverseas::Start() {
    if (engine::Button* b = backBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this] {
            // The button waits 0.3 s before closing, while a direct call to Hide closes at once.
            MySuperInvoke::Run(0.3f, engine::Action<>::Method(this, &ExitWithRecommendedGame_HonorOverseas::Hide));
        }));
    if (engine::Button* b = exitBtn.Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [] { engine::Platform::Quit(); }));
    if (engine::Button* b = moreGameBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [] {
            if (Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->ShowMoreGameView2();
        }));
}

bool ExitWithRecommendedGame_HonorOverseas::isShowing() const {
    const ViewItemDisplay* panel = scaleView.Get();
    return panel && panel->isShowing();
}

void ExitWithRecommendedGame_HonorOverseas::Show() {
    if (ViewItemDisplay* bg = BGView.Get()) bg->Show();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Show();
    TopViewInit();
    MyADManager::StaticHideBanner();
}

void ExitWithRecommendedGame_HonorOverseas::TopViewInit() {
    Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance();
    const std::vector<engine::JsonNode>* apps = canvas ? canvas->GetAppDataList() : nullptr;
    // With no canvas, or no list from it, the tiles keep what they showed before and nothing is
    // logged.
    if (!apps) return;
    const auto picked = ArrayTools::GetRandomItem(*apps, 3);
    for (size_t i = 0; i < picked.size() && i < displayItems.size(); ++i) {
        RecommendedGameDisplayItem* tile = displayItems[i].Get();
        // An unbound tile uses up its pick: if tile 1 is null, pick 1 is skipped and pick 2 still
        // goes to tile 2.
        if (!tile) continue;
        tile->SetData(picked[i]);
        tile->ShowImageWithAnim();
    }
    engine::Log::Info("Exit dialog apps: " + recommended::NamesOf(displayItems));
}

void ExitWithRecommendedGame_HonorOverseas::Hide() {
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Hide();
    if (ViewItemDisplay* bg = BGView.Get()) bg->Hide();
    // The request goes to the canvas and not to MyADManager, so the canvas decides how the banner
    // returns.
    if (Canvas_Start_Honor_overseas* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->ShowBanner();
}
