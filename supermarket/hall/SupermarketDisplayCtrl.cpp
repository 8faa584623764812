/*
 * Runs the hall screen from the state kept in SupermarketGameManager. Play goes to Dispatch, which
 * reads the day's phase and the customer's current step, shows the matching views and buttons, and
 * then refreshes the rest. Presses lead to a station game, to a game inside the hall or to the
 * next phase, and the in-hall games come back to Play when they end. Shelves and stations are
 * handled through StationRow, whose member pointers name the button, flag, level and art of each
 * key. Update brings the cleaning buttons in one after another.
 */
#include "supermarket/hall/SupermarketDisplayCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/LanZiZhengLiGame.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
using Action = SupermarketGameManager::CustomerActionTypeEnum;

constexpr float kBannerDelay = 0.5f;
constexpr float kBannerTime = 2.0f;
constexpr float kArtRise = 25;
constexpr float kArtStep = 0.5f;

SupermarketGameManager* M() { return SupermarketGameManager::Instance(); }

void SetActive(engine::Button* b, bool active) {
    if (b) b->gameObject()->SetActive(active);
}
void SetActive(engine::GameObject* g, bool active) {
    if (g) g->SetActive(active);
}

// Dispatch runs many times in a day; the check keeps a view that is already up from playing its
// entrance again.
void ShowIfHidden(ViewItemDisplay* v) {
    if (v && !v->isShowing()) v->Show();
}
void HideIfShown(ViewItemDisplay* v) {
    if (v && v->isShowing()) v->Hide();
}

CustomerDisplayCtrl* Figure() {
    // The scene is searched before Instance is used, so a hall without a figure gives a log line
    // and nullptr, and Dispatch carries on without it.
    if (engine::FindObjectOfType<CustomerDisplayCtrl>()) return CustomerDisplayCtrl::Instance();
    engine::Log::Info("SupermarketDisplayCtrl: no customer figure");
    return nullptr;
}
}  // namespace

void SupermarketDisplayCtrl::Start() {
    // The art is set without effects first, so the shelves show their saved levels from the start
    // and no sparkle plays on entering.
    DisplayUpdate();
    auto listen = [this](const Btn& button, engine::Action<> action) {
        // A button missing from the scene is passed over; the action is tied to this object as its
        // owner.
        if (engine::Button* b = button.Get()) b->onClick.AddListener(engine::Action<>::Owned(this, std::move(action)));
    };
    listen(huanZhuangBtn, [] { MySceneLoader::LoadScene("装扮"); });
    listen(kuCunBtn, [] { MySceneLoader::LoadScene("仓库"); });
    listen(shengJiPackShowBtn, [this] { ShowLvUpView(); });
    for (const StationRow& row : stations::All()) {
        // Each listener keeps its own copy of the key, since it runs long after the loop has moved
        // on.
        const std::string key = row.key;
        // A null member pointer means the station has no such button. The clean button also needs
        // a scene name in its row; the two games inside the hall get their listeners separately
        // below.
        if (row.lvUpBtn) listen(this->*(row.lvUpBtn), [key] { M()->LvUpBtnClick(key); });
        if (row.restockBtn) listen(this->*(row.restockBtn), [key] { M()->QingJieGameStart(key, GameType::BuHuo); });
        if (row.buyBtn) listen(this->*(row.buyBtn), [key] { M()->QingJieGameStart(key, GameType::GouWu); });
        if (row.cleanBtn && *row.scene)
            listen(this->*(row.cleanBtn), [key] { M()->QingJieGameStart(key, GameType::QingJie); });
    }
    listen(qingJieGongJuBtn, [this] {
        QingJieGongJuGame* game = qingJieGongJuGame.Get();
        if (!game) {
            engine::Log::Info("SupermarketDisplayCtrl: no qingJieGongJuGame");
            return;
        }
        game->Play();
        game->finEvent.AddListener(engine::Action<>::Method(this, &SupermarketDisplayCtrl::QingJieGongJuGameOver));
        // The hall's buttons go away while the tools are cleaned; QingJieGongJuGameOver brings
        // them back.
        ChildGameStart();
    });
    listen(gouWuLanBtn, [this] { GouWuLanGameStart(); });
    listen(chengZhongBtn, [] { M()->QingJieGameStart(MyConst::chengZhongTaiKey, GameType::GouWu); });
    listen(fuZhangBtn, [] { M()->QingJieGameStart(MyConst::shouYinTaiKey, GameType::GouWu); });
    listen(yunYingBtn, [this] { OpenShop(); });
    listen(zongJieNextBtn, [this] { NextDay(); });
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(false);
}

void SupermarketDisplayCtrl::Update() {
    if (!LimitExec::Instance()->IsUsable("ShowBtnAnim", kBtnInterval, this) || showBtnList.empty()) return;
    // The reference is copied before the erase, because the one returned by front() is no longer
    // valid after it.
    engine::Ref<engine::Transform> first = showBtnList.front();
    showBtnList.erase(showBtnList.begin());
    if (engine::Transform* node = first.Get()) {
        // The scale is 0 before the button becomes active, so it grows in and is not seen at full
        // size first.
        node->SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(node, 1.0f, 0.5f);
        node->gameObject()->SetActive(true);
    }
}

// ---- the day ----

void SupermarketDisplayCtrl::Play() { Dispatch(0); }

// `restarts` limits how often an already finished customer step may start the choice over. With no
// shelves and no fruit left, Mai turns into FuZhang and one more pass shows its button. The limit
// of 2 keeps the recursion finite in every case.
void SupermarketDisplayCtrl::Dispatch(int restarts) {
    SupermarketGameManager* m = M();
    // Everything a phase may show is switched off first, so each branch names just what it needs
    // and nothing stays from the last pass.
    HideBuyBtn();
    SetActive(chengZhongBtn.Get(), false);
    SetActive(fuZhangBtn.Get(), false);
    SetActive(yunYingBtn.Get(), false);
    if (engine::Button* open = yunYingBtn.Get()) open->SetInteractable(false);

    const int phase = m->currentPartIndex;
    if (phase < 0) {
        // A phase below 0 is a day not yet set up. The open button appears here but stays greyed
        // by the reset above.
        m->Part1Init();
        SetActive(yunYingBtn.Get(), true);
        if (ViewItemDisplay* off = offView.Get()) off->ShowImmediately();
    } else if (phase == 0) {
        SetActive(yunYingBtn.Get(), true);
        // The shop can be opened once the ten dirt flags are clear; this is looked at on each
        // pass, so Play must run again after cleaning.
        if (engine::Button* open = yunYingBtn.Get()) open->SetInteractable(Part1FinishCheck());
        if (ViewItemDisplay* off = offView.Get()) off->ShowImmediately();
    } else if (phase == 2) {
        if (ViewItemDisplay* off = offView.Get()) off->HideImmediately();
        if (GoldCoinDisplay* coins = engine::FindObjectOfType<GoldCoinDisplay>())
            ShowIfHidden(coins->gameObject()->GetComponent<ViewItemDisplay>());
        ShowIfHidden(renShuView.Get());
        SetActive(lvUpBtn.Get(), false);
        if (CustomerDisplayCtrl* figure = Figure()) {
            // The look is renewed before the figure is put, without a jump, at the shelf it last
            // visited. With no last shelf it stays where it is.
            figure->ShowImmediate();
            if (!m->lastShelfName.empty()) figure->JumpTo(m->lastShelfName, false);
        }
        switch (m->customerActionType) {
            case Action::Mai:
                if (!m->shelfNameList.empty()) {
                    ShowBuyBtn(m->shelfNameList.front());
                    break;
                }
                // Fruit must be weighed before paying, so an empty shelf list leads to ChengZhong
                // while fruit is left and straight to FuZhang otherwise.
                m->customerActionType = m->fruitsShoppingItems.empty() ? Action::FuZhang : Action::ChengZhong;
                // The return matters: the inner pass already did the closing button updates.
                if (restarts < 2) return Dispatch(restarts + 1);
                break;
            case Action::ChengZhong:
                if (m->fruitsShoppingItems.empty()) {
                    m->customerActionType = Action::FuZhang;
                    if (restarts < 2) return Dispatch(restarts + 1);
                    break;
                }
                SetActive(chengZhongBtn.Get(), true);
                break;
            case Action::FuZhang:
                SetActive(fuZhangBtn.Get(), true);
                break;
            case Action::End:
                // Counted out once: a hall entered again during the wait only waits again.
                if (!m->customerCountedOut) {
                    m->customerCountedOut = true;
                    m->MoveOutCustomer();
                }
                // The wait is set on each pass, even when the customer was counted out before, so
                // a hall entered again still moves on.
                MySuperInvoke::Run(kLeaveWait, engine::Action<>::Method(this, &SupermarketDisplayCtrl::AfterCustomerLeft));
                break;
        }
    } else if (phase == 3) {
        if (ViewItemDisplay* off = offView.Get()) off->HideImmediately();
        if (ViewItemDisplay* summary = zongJieView.Get()) summary->Show();
        if (engine::Text* t = zongJieRenShuTxt.Get()) t->SetText("X " + std::to_string(m->customersNumMax));
        if (engine::Text* t = zongJieHuaFeiTxt.Get()) t->SetText("- " + std::to_string(m->SpendGoldCoins));
        if (engine::Text* t = zongJieZhuanQianTxt.Get()) t->SetText("+ " + std::to_string(m->EarnGoldCoins));
        // Entering the summary also saves the state.
        m->Save();
    }
    UpdateAllBtn();
    // The phase is read again and not taken from `phase`, so a change made by Part1Init counts.
    // Phase 0 gives the cleaning pack, phase 2 the restocking pack.
    BtnPackChange(m->currentPartIndex <= 0 ? BtnPackEnum::QingJie : BtnPackEnum::BuHuo);
}

void SupermarketDisplayCtrl::AfterCustomerLeft() {
    SupermarketGameManager* m = M();
    // More than one wait can be pending, or the day may have moved on meanwhile. Once the first
    // wait has set phase 3, a second one stops here and does not open the summary again.
    if (m->currentPartIndex != 2 || m->customerActionType != Action::End) return;
    // With customers left the next one is added; at 0 the day goes to its summary.
    if (m->customersNum <= 0) m->currentPartIndex = 3;
    else m->AddNewCustomer();
    Play();
}

void SupermarketDisplayCtrl::OpenShop() {
    HideIfShown(offView.Get());
    // Part2Init comes before Play, since Dispatch chooses by the manager's state.
    M()->Part2Init();
    Play();
    // The banner with the day number shows at 0.5 s and hides 2 s later, at 2.5 s; the number is
    // read when it shows.
    MySuperInvoke::Run(kBannerDelay, engine::Action<>::Owned(this, [this] {
                           if (engine::Text* t = tianShuTxt.Get()) t->SetText(std::to_string(M()->tianShu));
                           if (ViewItemDisplay* banner = tianShuView.Get()) banner->Show();
                           MySuperInvoke::Run(kBannerTime, engine::Action<>::Owned(this, [this] {
                                                  if (ViewItemDisplay* banner = tianShuView.Get()) banner->Hide();
                                              }));
                       }));
}

void SupermarketDisplayCtrl::NextDay() {
    // The value below 0 is set before the scene restarts, as it makes Dispatch set up a new day.
    M()->currentPartIndex = -1;
    MySceneLoader::ReStart();
}

// ---- buttons ----

void SupermarketDisplayCtrl::UpdateAllBtn() {
    UpdateLvBtns();
    UpdateQingJieBtns();
    UpdateBuHuoBtns();
    UpdateRenShuTxt();
}

void SupermarketDisplayCtrl::UpdateLvBtns() {
    SupermarketGameManager* m = M();
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        // The row is used without a check, so every key in allShangPinTypeNameArray needs a row
        // with lvUpBtn and level. The other loops over this array ask the same for restockBtn,
        // buyBtn and art.
        const StationRow* row = stations::Find(key);
        UpdateLvBtn((this->*(row->lvUpBtn)).Get(), m->*(row->level), 0, MyConst::tangGuoLv2GC, MyConst::tangGuoLv3GC);
    }
}

void SupermarketDisplayCtrl::UpdateLvBtn(engine::Button* button, int level, int price1, int price2, int price3) {
    if (!button) return;
    if (level > 1) {
        button->gameObject()->SetActive(false);
        return;
    }
    button->gameObject()->SetActive(true);
    LvUpBtnCtrl* price = button->gameObject()->GetComponent<LvUpBtnCtrl>();
    if (!price) {
        engine::Log::Info("SupermarketDisplayCtrl: no LvUpBtnCtrl on " + button->gameObject()->name);
        return;
    }
    // Level -1 shows price1, 0 shows price2 and 1 shows price3. From level 2 on the button is
    // already hidden above, as there is nothing more to buy.
    price->SetSpendGoldConin(level == -1 ? price1 : level == 0 ? price2 : level == 1 ? price3 : 0);
}

void SupermarketDisplayCtrl::UpdateQingJieBtns() {
    SupermarketGameManager* m = M();
    // The queue is built anew on each refresh; without the clear, a button still waiting would be
    // in it twice.
    showBtnList.clear();
    for (int i = 0; i < 10; ++i) {
        // Each index from 0 to 9 must have a row with cleanBtn and dirty, as the result is used
        // unchecked.
        const StationRow* row = stations::ByDirtIndex(i);
        ChangeItemDisplay((this->*(row->cleanBtn)).Get(), m->*(row->dirty));
    }
    for (const engine::Ref<engine::GameObject>& rubbish : laJiArray) SetActive(rubbish.Get(), m->isDaSaoQingJieGongJu);
    if (m->isDaSaoGouWuLan) GouWuLanGameInit();
}

void SupermarketDisplayCtrl::ChangeItemDisplay(engine::Button* button, bool flag) {
    if (!button) return;
    // A wanted button is hidden too: it goes into the queue and Update turns it on when its turn
    // comes.
    if (flag) showBtnList.emplace_back(button->transform());
    button->gameObject()->SetActive(false);
}

void SupermarketDisplayCtrl::UpdateBuHuoBtns() {
    SupermarketGameManager* m = M();
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        const StationRow* row = stations::Find(key);
        SetActive((this->*(row->restockBtn)).Get(), m->*(row->restock));
    }
}

void SupermarketDisplayCtrl::BtnPackChange(BtnPackEnum pack) {
    // The three packs go off before one comes on, so at most one is open.
    SetActive(shengJiBtnPack.Get(), false);
    SetActive(qingJieBtnPack.Get(), false);
    SetActive(buHuoBtnPack.Get(), false);
    if (pack == BtnPackEnum::ShengJi) SetActive(shengJiBtnPack.Get(), true);
    if (pack == BtnPackEnum::QingJie) SetActive(qingJieBtnPack.Get(), true);
    if (pack == BtnPackEnum::BuHuo) SetActive(buHuoBtnPack.Get(), true);
}

void SupermarketDisplayCtrl::ShowLvUpView() {
    // The button works as a switch: pressed while the upgrades are open, it returns to the pack
    // that fits the phase.
    if (engine::GameObject* upgrades = shengJiBtnPack.Get(); upgrades && upgrades->activeSelf()) {
        BtnPackChange(M()->currentPartIndex <= 0 ? BtnPackEnum::QingJie : BtnPackEnum::BuHuo);
        return;
    }
    BtnPackChange(BtnPackEnum::ShengJi);
    // Opening the pack refreshes the prices and levels on its buttons.
    UpdateAllBtn();
}

void SupermarketDisplayCtrl::UpdateRenShuTxt() {
    if (engine::Text* t = renShuTxt.Get()) t->SetText(std::to_string(M()->customersNum));
}

void SupermarketDisplayCtrl::ShowBuyBtn(const std::string& key) {
    // This key comes from the customer's list and not from the fixed array, so an unknown one is
    // allowed and shows nothing.
    const StationRow* row = stations::Find(key);
    if (row && row->buyBtn) SetActive((this->*(row->buyBtn)).Get(), true);
}

void SupermarketDisplayCtrl::HideBuyBtn() {
    for (const char* key : MyConst::allShangPinTypeNameArray) SetActive((this->*(stations::Find(key)->buyBtn)).Get(), false);
}

bool SupermarketDisplayCtrl::Part1FinishCheck() const {
    SupermarketGameManager* m = M();
    for (int i = 0; i < 10; ++i)
        if (m->*(stations::ByDirtIndex(i)->dirty)) return false;
    return true;
}

// ---- shelf art ----

void SupermarketDisplayCtrl::ChangeItem(const Nodes& array, int index, bool withEffect) {
    // The alpha of each node tells whether it is showing, with 0.5 as the border, so just the
    // nodes that must change are touched and a second call with the same index does nothing. An
    // index of -1 matches no node and hides them all.
    for (size_t i = 0; i < array.size(); ++i) {
        engine::Transform* node = array[i].Get();
        if (!node) continue;
        const float alpha = node->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->alpha();
        const bool wanted = static_cast<int>(i) == index;
        if (wanted && alpha < 0.5f) {
            if (!withEffect) {
                MyUGUI::FadeImmediate(node, 1);
                continue;
            }
            ParticleManager::SmallSuccess(node);
            MyPlaySound::SmallSuccess();
            // The delayed steps hold a Ref and look it up again, so a node gone in the meantime is
            // skipped.
            engine::Ref<engine::Transform> art(node);
            MySuperInvoke::Run(kArtStep, engine::Action<>::Owned(this, [this, art] {
                                   engine::Transform* n = art.Get();
                                   if (!n) return;
                                   // At 0.5 s the art is moved up 25 almost at once and fades in
                                   // for 0.5 s; from 1.0 s to 1.5 s it sinks 25 again, so it ends
                                   // at the height it began.
                                   MyUGUI::AnchorMoveToWithFade(n, {0, kArtRise}, 0.01f);
                                   MyUGUI::Fade(n, 1, kArtStep);
                                   MySuperInvoke::Run(kArtStep, engine::Action<>::Owned(this, [art] {
                                                          if (engine::Transform* n2 = art.Get())
                                                              MyUGUI::AnchorMoveToWithDisplay(n2, {0, -kArtRise}, kArtStep, false);
                                                      }));
                               }));
        } else if (!wanted && alpha > 0.5f) {
            if (withEffect) MyUGUI::AnchorMoveToWithFade(node, {0, kArtRise}, kArtStep);
            else MyUGUI::FadeImmediate(node, 0);
        }
    }
}

void SupermarketDisplayCtrl::DisplayUpdate() {
    SupermarketGameManager* m = M();
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        const StationRow* row = stations::Find(key);
        // The level serves directly as the index into the art: level 0 shows the first node, level
        // 1 the second.
        ChangeItem(this->*(row->art), m->*(row->level), false);
    }
}

// ---- games inside the hall ----

void SupermarketDisplayCtrl::ChildGameStart() { SetActive(btnPack.Get(), false); }

void SupermarketDisplayCtrl::ChildGameEnd() {
    SetActive(btnPack.Get(), true);
    // Bringing back the pack is not enough, as the finished game may have changed which buttons
    // belong in it.
    UpdateAllBtn();
}

void SupermarketDisplayCtrl::GouWuLanGameStart() {
    LanZiZhengLiGame* game = lanZiZhengLiGame.Get();
    if (!game) {
        engine::Log::Info("SupermarketDisplayCtrl: no lanZiZhengLiGame");
        return;
    }
    game->Play();
    ChildGameStart();
    game->finEvent.AddListener(engine::Action<>::Method(this, &SupermarketDisplayCtrl::GouWuLanGameOver));
}

void SupermarketDisplayCtrl::GouWuLanGameInit() {
    // Called on each refresh while the baskets are untidy, this puts the game on view but not yet
    // in play; GouWuLanGameStart starts it.
    if (LanZiZhengLiGame* game = lanZiZhengLiGame.Get()) game->Init();
}

void SupermarketDisplayCtrl::GouWuLanGameOver() {
    ChildGameEnd();
    // ChildGameEnd still refreshes with the flag set, which runs the game's Init once more. The
    // flag is cleared before the second refresh, so that one leaves the game alone.
    M()->isDaSaoGouWuLan = false;
    UpdateAllBtn();
    // Dispatch then looks again at whether the shop may open.
    Play();
}

void SupermarketDisplayCtrl::QingJieGongJuGameOver() {
    ChildGameEnd();
    // With the flag down, the next refresh hides the rubbish in laJiArray.
    M()->isDaSaoQingJieGongJu = false;
    UpdateAllBtn();
    Play();
}

// ---- for scene data ----

void SupermarketDisplayCtrl::AddGolds100() { M()->GoldAdd(100); }

void SupermarketDisplayCtrl::TestPart2Start() {
    SupermarketGameManager* m = M();
    // Clearing the ten dirt flags makes Part1FinishCheck true, so in phase 0 the following Play
    // makes the open button usable.
    for (int i = 0; i < 10; ++i) m->*(stations::ByDirtIndex(i)->dirty) = false;
    Play();
}

void SupermarketDisplayCtrl::CustomerClear() {
    // With the count at 0, the next customer to leave brings the day to its summary.
    M()->customersNum = 0;
    UpdateRenShuTxt();
}

void SupermarketDisplayCtrl::Reflect(engine::TypeBuilder<SupermarketDisplayCtrl>& t) {
    // The names are plain strings, so renaming a method in C++ does not rename its entry here.
    t.Method("Play", &SupermarketDisplayCtrl::Play)
        .Method("UpdateAllBtn", &SupermarketDisplayCtrl::UpdateAllBtn)
        .Method("UpdateLvBtns", &SupermarketDisplayCtrl::UpdateLvBtns)
        .Method("UpdateQingJieBtns", &SupermarketDisplayCtrl::UpdateQingJieBtns)
        .Method("UpdateBuHuoBtns", &SupermarketDisplayCtrl::UpdateBuHuoBtns)
        .Method("ShowLvUpView", &SupermarketDisplayCtrl::ShowLvUpView)
        .Method("UpdateRenShuTxt", &SupermarketDisplayCtrl::UpdateRenShuTxt)
        .Method("ShowBuyBtn", &SupermarketDisplayCtrl::ShowBuyBtn)
        .Method("HideBuyBtn", &SupermarketDisplayCtrl::HideBuyBtn)
        .Method("DisplayUpdate", &SupermarketDisplayCtrl::DisplayUpdate)
        .Method("ChildGameStart", &SupermarketDisplayCtrl::ChildGameStart)
        .Method("ChildGameEnd", &SupermarketDisplayCtrl::ChildGameEnd)
        .Method("GouWuLanGameStart", &SupermarketDisplayCtrl::GouWuLanGameStart)
        .Method("GouWuLanGameInit", &SupermarketDisplayCtrl::GouWuLanGameInit)
        .Method("GouWuLanGameOver", &SupermarketDisplayCtrl::GouWuLanGameOver)
        .Method("QingJieGongJuGameOver", &SupermarketDisplayCtrl::QingJieGongJuGameOver)
        .Method("OpenShop", &SupermarketDisplayCtrl::OpenShop)
        .Method("NextDay", &SupermarketDisplayCtrl::NextDay)
        .Method("AddGolds100", &SupermarketDisplayCtrl::AddGolds100)
        .Method("TestPart2Start", &SupermarketDisplayCtrl::TestPart2Start)
        .Method("CustomerClear", &SupermarketDisplayCtrl::CustomerClear)
        .Method("Finish", &SupermarketDisplayCtrl::Finish);
}
