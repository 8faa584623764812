/*
 * Drives a station scene: Start hides the games, prepares the one that fits the manager's
 * currentGameType, and Play starts it after a short delay. The chosen game reports back through
 * its finEvent, which leads to Finish. Finish records the result in the manager's station flags,
 * then either returns to another scene or shows the victory view. The choice of game is made
 * twice, in Start and in StartGame, and both must agree, or a game would be started that was not
 * prepared.
 */
#include "supermarket/stations/GouWuManager.h"

#include "engine/core/Log.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/places/VictoryView.h"
#include "supermarket/hall/GoodsLockDisplayCtrl.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/CounterGame.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/ShoppingGame.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/MySceneLoader.h"

namespace {
void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const engine::Ref<engine::GameObject>& g : objects)
        if (engine::GameObject* o = g.Get()) o->SetActive(active);
}

// Returns the game or logs what is lacking, so a scene that leaves one out skips that step and
// goes on.
template <class T>
T* Need(const engine::Ref<T>& game, const char* what) {
    if (T* g = game.Get()) return g;
    engine::Log::Info(std::string("GouWuManager: no ") + what);
    return nullptr;
}
}  // namespace

void GouWuManager::Start() {
    if (GoodsLockDisplayCtrl* levels = gameObject()->GetComponent<GoodsLockDisplayCtrl>()) {
        // The key goes in before Init, which is called right after it and takes no arguments.
        levels->key = saveKey;
        levels->Init();
    }
    // All games and their scenery are switched off first; the Init method chosen below then turns
    // on only its own.
    if (engine::GameObject* g = qingJieGO.Get()) g->SetActive(false);
    if (ShoppingGame* g = shoppingGame.Get()) g->gameObject()->SetActive(false);
    if (ReplenishmentGame* g = replenishmentGame.Get()) g->gameObject()->SetActive(false);
    if (CounterGame* g = counterGame.Get()) g->gameObject()->SetActive(false);
    SetAll(shoppingDisplayGOs, false);
    SetAll(replenishmentGOs, false);
    // Handed over before the games are prepared: CounterGame's Init, for one, picks its list by
    // this key.
    if (ShoppingGame* g = shoppingGame.Get()) g->saveKey = saveKey;
    if (ReplenishmentGame* g = replenishmentGame.Get()) g->saveKey = saveKey;
    if (CounterGame* g = counterGame.Get()) g->saveKey = saveKey;
    // In test mode no game is prepared here, yet Play below still runs.
    if (!isTest) {
        switch (SupermarketGameManager::Instance()->currentGameType) {
            case GameType::BuHuo: ReplenishmentGameInit(); break;
            // Shopping covers two kinds of station: a scene with a counterGame is a scale or till,
            // one without is a shelf.
            case GameType::GouWu: counterGame ? CounterGameInit() : ShoppingGameInit(); break;
            case GameType::QingJie: QingJieGameInit(); break;
        }
    }
    Play();
}

void GouWuManager::QingJieGameInit() {
    engine::GameObject* root = qingJieGO.Get();
    if (!root) return;
    root->SetActive(true);
    // The cleaning game is reached by message name only, so this class needs no type for it;
    // "Play" is sent the same way later.
    MyMessage::SendMessageOneTime(root, "Init", "", {});
}

void GouWuManager::ShoppingGameInit() {
    SetAll(shoppingDisplayGOs, true);
    if (ShoppingGame* g = Need(shoppingGame, "shoppingGame")) {
        g->gameObject()->SetActive(true);
        g->Init();
    }
}

void GouWuManager::ReplenishmentGameInit() {
    SetAll(replenishmentGOs, true);
    // Only loads the shopping game, to mark what was sold; its object is not switched on here.
    if (ShoppingGame* g = Need(shoppingGame, "shoppingGame to mark the sold goods")) g->Load();
    if (ReplenishmentGame* g = Need(replenishmentGame, "replenishmentGame")) {
        g->gameObject()->SetActive(true);
        g->Init();
    }
}

void GouWuManager::CounterGameInit() {
    if (CounterGame* g = Need(counterGame, "counterGame")) {
        g->gameObject()->SetActive(true);
        g->Init();
    }
}

void GouWuManager::Play() {
    // A repeated call within kPlayInterval is dropped, which keeps the game from being started
    // twice and Finish from being registered twice.
    if (!LimitExec::Instance()->IsUsable("Play", kPlayInterval, this)) return;
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Method(this, &GouWuManager::StartGame));
}

void GouWuManager::StartGame() {
    // The type is read again when the delay ends, from the same manager field that Start used.
    switch (SupermarketGameManager::Instance()->currentGameType) {
        case GameType::QingJie: QingJieGameStart(); break;
        case GameType::GouWu: counterGame ? CounterGameStart() : ShoppingGameStart(); break;
        case GameType::BuHuo: ReplenishmentGameStart(); break;
    }
}

void GouWuManager::QingJieGameStart() {
    if (engine::GameObject* root = qingJieGO.Get()) MyMessage::SendMessageOneTime(root, "Play", "", {});
}

void GouWuManager::ShoppingGameStart() {
    if (ShoppingGame* g = Need(shoppingGame, "shoppingGame")) {
        g->Play();
        g->finEvent.AddListener(engine::Action<>::Method(this, &GouWuManager::Finish));
    }
}

void GouWuManager::ReplenishmentGameStart() {
    if (ReplenishmentGame* g = Need(replenishmentGame, "replenishmentGame")) {
        // Listening first: a shelf with nothing to restock ends inside Play.
        g->finEvent.AddListener(engine::Action<>::Method(this, &GouWuManager::Finish));
        g->Play();
    }
}

void GouWuManager::CounterGameStart() {
    if (CounterGame* g = Need(counterGame, "counterGame")) {
        // Registered before Play, as for restocking, so no end can be missed; with nothing to
        // place, CounterGame schedules its end inside Play.
        g->finEvent.AddListener(engine::Action<>::Method(this, &GouWuManager::Finish));
        g->Play();
    }
}

void GouWuManager::Finish() {
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    const StationRow* row = stations::Find(saveKey, true);
    const GameType type = m->currentGameType;
    if (type == GameType::GouWu || type == GameType::BuHuo) {
        // One assignment serves both types: shopping leaves the shelf in need of restocking
        // (true), restocking clears it (false). Stations without such a flag, where the pointer is
        // null, are passed over.
        if (row && row->restock) m->*(row->restock) = type == GameType::GouWu;
        ParticleManager::BigSuccess();
        MyPlaySound::SmallSuccess();
        // Copied into a local so that the delayed action carries its own text.
        const std::string scene = returnSceneName;
        MySuperInvoke::Run(kLeaveDelay, engine::Action<>::Owned(this, [scene] { MySceneLoader::LoadScene(scene); }));
    } else if (type == GameType::QingJie) {
        // Only dirt indexes 0 to 7 are cleared here, although Part1Init draws from 0 to 9; the
        // flags of 8 and 9 are left untouched by this method.
        if (row && row->dirty && row->dirtIndex <= 7) m->*(row->dirty) = false;
        if (VictoryView* victory = VictoryView::Instance.Get()) victory->Victory();
        else engine::Log::Info("GouWuManager: no VictoryView to show");
    }
    // Raised at once for each game type, so listeners run before the delayed scene change.
    finEvent.Invoke();
}

void GouWuManager::Reflect(engine::TypeBuilder<GouWuManager>& t) {
    // These names can be called by text, so the strings have to stay the same when a method is
    // renamed.
    t.Method("QingJieGameInit", &GouWuManager::QingJieGameInit)
        .Method("ShoppingGameInit", &GouWuManager::ShoppingGameInit)
        .Method("ReplenishmentGameInit", &GouWuManager::ReplenishmentGameInit)
        .Method("CounterGameInit", &GouWuManager::CounterGameInit)
        .Method("Play", &GouWuManager::Play)
        .Method("QingJieGameStart", &GouWuManager::QingJieGameStart)
        .Method("ShoppingGameStart", &GouWuManager::ShoppingGameStart)
        .Method("ReplenishmentGameStart", &GouWuManager::ReplenishmentGameStart)
        .Method("CounterGameStart", &GouWuManager::CounterGameStart)
        .Method("Finish", &GouWuManager::Finish)
        .Method("Init", &GouWuManager::Init);
}
