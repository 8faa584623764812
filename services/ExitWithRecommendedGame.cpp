/*
 * Runs the quit dialog and fills its tiles once a web reply arrives. Opening raises the views,
 * hides the banner and starts a coroutine, whose callback stores the app pool, draws up to three
 * entries and hands them to the tiles. The pair fetch_ and reply_ stands for the one request in
 * flight; StopFetch empties both before a new request, on Hide and on destruction, so a dialog has
 * at most one fetch running.
 */
#include "services/ExitWithRecommendedGame.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "services/MyADManager.h"
#include "services/apps/DomesticAppPick.h"
#include "services/apps/RecommendedGameListCtrl.h"

engine::Ref<ExitWithRecommendedGame> ExitWithRecommendedGame::Instance;

void ExitWithRecommendedGame::Reflect(engine::TypeBuilder<ExitWithRecommendedGame>& t) {
    t.Method("Show", &ExitWithRecommendedGame::Show)
        .Method("TopViewInit", &ExitWithRecommendedGame::TopViewInit)
        .Method("Hide", &ExitWithRecommendedGame::Hide);
}

void ExitWithRecommendedGame::Awake() {
    if (!Instance) Instance = this;
}

void ExitWithRecommendedGame::Start() {
    if (engine::Button* b = backBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &ExitWithRecommendedGame::Hide));
    if (engine::Button* b = exitBtn.Get()) b->onClick.AddListener(engine::Action<>::Owned(this, [] { engine::Platform::Quit(); }));
}

void ExitWithRecommendedGame::OnDestroy() { StopFetch(); }

bool ExitWithRecommendedGame::isShowing() const {
    const ViewItemDisplay* panel = scaleView.Get();
    return panel && panel->isShowing();
}

void ExitWithRecommendedGame::StopFetch() {
    // The first TopViewInit comes here before any request was made, hence the null test. Emptying
    // both members makes a repeated call harmless.
    if (reply_) reply_->Abort();
    reply_ = nullptr;
    StopCoroutine(fetch_);
    fetch_ = {};
}

void ExitWithRecommendedGame::Show() {
    if (ViewItemDisplay* bg = BGView.Get()) bg->Show();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Show();
    MyADManager::StaticHideBanner();
    TopViewInit();
}

void ExitWithRecommendedGame::TopViewInit() {
    StopFetch();
    fetch_ = StartCoroutine(DomesticAppPick::Fetch(reply_, [this](std::vector<engine::JsonNode> apps) {
        // The pool holds each not-installed app once, so no app fills two tiles.
        appInfoList = std::move(apps);
        const auto picked = ArrayTools::GetRandomItem(appInfoList, 3);
        // Both bounds matter: with three picks and two tiles the third pick is dropped, and with
        // one pick only the first tile is refilled while the others keep their earlier content.
        for (size_t i = 0; i < picked.size() && i < displayItems.size(); ++i) {
            RecommendedGameDisplayItem* tile = displayItems[i].Get();
            if (!tile) continue;
            tile->SetData2(picked[i]);
            tile->ShowImageWithAnim();
        }
        engine::Log::Info("Exit dialog apps: " + recommended::NamesOf(displayItems));
    }));
}

void ExitWithRecommendedGame::Hide() {
    StopFetch();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Hide();
    if (ViewItemDisplay* bg = BGView.Get()) bg->Hide();
    // The banner is asked for half a second after the views start to hide, through the entry that
    // applies the channel's rule.
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [] { MyADManager::StaticShowBanner(); }));
}
