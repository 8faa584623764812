/*
 * Runs the game-over panel from opening to closing. Show reveals the background and panel, hides
 * the banner and starts a fetch, whose callback fills the tiles when the records arrive; Hide
 * stops that fetch, closes the views, raises `closeEvent` and brings the banner back.
 */
#include "services/apps/GameOverWithRecommendedGame.h"

#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "services/MyADManager.h"
#include "services/apps/DomesticAppPick.h"

engine::Ref<GameOverWithRecommendedGame> GameOverWithRecommendedGame::Instance;

void GameOverWithRecommendedGame::Reflect(engine::TypeBuilder<GameOverWithRecommendedGame>& t) {
    t.Method("Show", &GameOverWithRecommendedGame::Show)
        .Method("TopViewInit", &GameOverWithRecommendedGame::TopViewInit)
        .Method("Hide", &GameOverWithRecommendedGame::Hide);
}

void GameOverWithRecommendedGame::Awake() {
    if (!Instance) Instance = this;
}

void GameOverWithRecommendedGame::Start() {
    if (engine::Button* b = backBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &GameOverWithRecommendedGame::Hide));
}

void GameOverWithRecommendedGame::OnDestroy() { StopFetch(); }

// Can be called with nothing running. It ends both the exchange and the coroutine, which uses
// `reply_` and `this`, so OnDestroy must call it too.
void GameOverWithRecommendedGame::StopFetch() {
    if (reply_) reply_->Abort();
    reply_ = nullptr;
    StopCoroutine(fetch_);
    fetch_ = {};
}

void GameOverWithRecommendedGame::Show() {
    if (ViewItemDisplay* bg = BGView.Get()) bg->Show();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Show();
    MyADManager::StaticHideBanner();
    TopViewInit();
}

void GameOverWithRecommendedGame::TopViewInit() {
    StopFetch();
    fetch_ = StartCoroutine(DomesticAppPick::Fetch(reply_, [this](std::vector<engine::JsonNode> apps) {
        const auto picked = ArrayTools::GetRandomItem(apps, static_cast<int>(displayItems.size()));
        // Stops at the shorter of the two lists: 2 records for 4 tiles fill tiles 0 and 1, and the
        // others keep what they showed before.
        for (size_t i = 0; i < picked.size() && i < displayItems.size(); ++i) {
            RecommendedGameDisplayItem* tile = displayItems[i].Get();
            if (!tile) continue;
            tile->SetData2(picked[i]);
            tile->ShowImageWithAnim();
        }
    }));
}

void GameOverWithRecommendedGame::Hide() {
    StopFetch();
    if (ViewItemDisplay* panel = scaleView.Get()) panel->Hide();
    if (ViewItemDisplay* bg = BGView.Get()) bg->Hide();
    closeEvent.Invoke();
    // The banner is asked for half a second after closing, once the listeners of `closeEvent` have
    // been told.
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [] { MyADManager::StaticShowBanner(); }));
}
