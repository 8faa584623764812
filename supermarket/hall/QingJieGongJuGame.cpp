#include "supermarket/hall/QingJieGongJuGame.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/mabu/MaBuGame.h"
#include "ui/buttons/ShowWhenUnTouch.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
void PlayLater(engine::Behaviour* owner, float delay, engine::Ref<MaBuGame> game) {
    MySuperInvoke::Run(delay, engine::Action<>::Owned(owner, [game] {
                           if (MaBuGame* g = game.Get()) g->Play();
                           else engine::Log::Info("QingJieGongJuGame: a wiping game is missing");
                       }));
}
}  // namespace

void QingJieGongJuGame::Start() {
    if (MaBuGame* g = maBu.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] { PlayLater(this, kNextDelay, tuoBa); }));
    if (MaBuGame* g = tuoBa.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] { PlayLater(this, kNextDelay, xiChenQi); }));
    if (MaBuGame* g = xiChenQi.Get())
        g->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
            MySuperInvoke::Run(kNextDelay, engine::Action<>::Method(this, &QingJieGongJuGame::Finish));
        }));
}

void QingJieGongJuGame::Play() {
    if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    PlayLater(this, kStartDelay, maBu);
}

void QingJieGongJuGame::Finish() {
    MySuperInvoke::Run(kEndDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
                           finEvent.Invoke();
                       }));
}

void QingJieGongJuGame::Reflect(engine::TypeBuilder<QingJieGongJuGame>& t) {
    t.Method("Play", &QingJieGongJuGame::Play).Method("Finish", &QingJieGongJuGame::Finish);
}

void LanZiZhengLiGame::Awake() { MyUGUI::FadeWithRay(this, 0, 0); }

void LanZiZhengLiGame::Start() {
    for (const engine::Ref<engine::Transform>& mark : displays) MyUGUI::FadeImmediate(mark.Get(), 0);
}

void LanZiZhengLiGame::Init() {
    gameObject()->SetActive(true);
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    MyUGUI::FadeImmediate(transform(), 1);
}

void LanZiZhengLiGame::Play() {
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    for (const engine::Ref<DragItemTrigger1Time>& basket : dragItems)
        if (DragItemTrigger1Time* b = basket.Get()) {
            b->triggerEvent.AddListener(engine::Action<>::Method(this, &LanZiZhengLiGame::AddScore));
            b->Play();
        }
    for (const engine::Ref<ShowWhenUnTouch>& hint : tiShiArray)
        if (ShowWhenUnTouch* h = hint.Get()) h->Play();
}

void LanZiZhengLiGame::AddScore() {
    if (index < static_cast<int>(displays.size())) ParticleManager::SmallSuccess(displays[static_cast<size_t>(index)].Get(), true, true);
    else engine::Log::Info("LanZiZhengLiGame: no done mark for drop " + std::to_string(index + 1));
    ++index;
    if (index == static_cast<int>(dragItems.size())) Finish();
}

void LanZiZhengLiGame::Finish() {
    finEvent.Invoke();
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [] {
                           ParticleManager::BigSuccess();
                           MyPlaySound::SmallSuccess();
                       }));
}

void LanZiZhengLiGame::Reflect(engine::TypeBuilder<LanZiZhengLiGame>& t) {
    t.Method("Init", &LanZiZhengLiGame::Init)
        .Method("Play", &LanZiZhengLiGame::Play)
        .Method("AddScore", &LanZiZhengLiGame::AddScore)
        .Method("Finish", &LanZiZhengLiGame::Finish);
}
