/*
 * Finds a shelf's sold-out kinds from a stored key list, runs their refilling and writes the list
 * back at the end. Init fills the cards, the copies and scoreMax, and has to run before Play,
 * which ends the game at once when scoreMax is 0. A drop reaches ShowItems through
 * ShoppingDragItem::AnimPlay; ShowItems either refills a kind and raises the score or opens the
 * video offer, whose buttons lead to CommitClick and CloseAction. Goods are matched by object
 * name, while the store holds their individual save keys.
 */
#include "supermarket/stations/ReplenishmentGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "services/MyADManager.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/state/ShoppingItemInfo.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/ReplenishmentDisplayItems.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "ui/lists/ScrollLists.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void ReplenishmentGame::Start() {
    if (engine::Button* b = nextBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &ReplenishmentGame::Finish));
    if (engine::Button* b = guangGaoCancelBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &ReplenishmentGame::CloseAction));
    if (engine::Button* b = guangGaoCommitBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &ReplenishmentGame::CommitClick));
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(false);
}

std::vector<ShoppingDragItem*> ReplenishmentGame::Goods() const { return goods::ActiveGoods(goodsParent.Get()); }

// The name is compared with the marks' object names and the first match is switched; a kind
// without a mark is only logged, so the game goes on without the hint.
void ReplenishmentGame::SetGuide(const std::string& name, bool active) {
    for (const engine::Ref<engine::Transform>& mark : queHuoGuideList)
        if (engine::Transform* m = mark.Get(); m && m->gameObject()->name == name) {
            m->gameObject()->SetActive(active);
            return;
        }
    engine::Log::Info("ReplenishmentGame: no hint mark named " + name);
}

// Kinds come out in shelf order with duplicates dropped. If the shelf holds apple a1, apple a2 and
// pear p1 and the store reads "p1,a2,", kinds becomes apple, pear, and scoreMax is 2.
void ReplenishmentGame::Init() {
    const std::vector<std::string> sold = goods::SplitKeys(PlayerSaveData::ReadString(saveKey).value_or(""));
    shoppingDragItems.clear();
    std::vector<std::string> kinds;
    std::vector<ShoppingDragItem*> firstOfKind;
    for (ShoppingDragItem* g : Goods()) {
        shoppingDragItems.emplace_back(g);
        if (std::find(sold.begin(), sold.end(), g->saveKey) == sold.end()) continue;
        const std::string& name = g->gameObject()->name;
        if (std::find(kinds.begin(), kinds.end(), name) != kinds.end()) continue;
        kinds.push_back(name);
    }
    // The copy is taken from the first active good of the name, which need not be the sold one:
    // with only the second of two apples sold, the first is copied.
    for (const std::string& name : kinds)
        for (ShoppingDragItem* g : Goods())
            if (g->gameObject()->name == name) {
                firstOfKind.push_back(g);
                break;
            }
    scoreMax = static_cast<int>(kinds.size());
    score = 0;
    for (const engine::Ref<engine::Transform>& mark : queHuoGuideList)
        if (engine::Transform* m = mark.Get()) m->gameObject()->SetActive(false);
    dragItems.clear();
    for (size_t i = 0; i < firstOfKind.size(); ++i) {
        engine::GameObject* copy = GameObjectTools::CreateEntity(firstOfKind[i]->gameObject(), transform());
        if (!copy) continue;
        // The source may be a sold good, which is faded out; this makes the copy visible and
        // touchable.
        if (ShoppingDragItem* good = copy->GetComponent<ShoppingDragItem>()) good->SetUsed(false);
        DragItem* item = copy->GetComponent<DragItem>();
        if (item) {
            dragItems.emplace_back(item);
            ResetItem(item);
            item->playForever = true;
        }
        // A page is opened at i = 0, 4, 8 and so on, and slotParent keeps it for the following
        // cards: six kinds give a page of four and a page of two.
        if (i % kCardsPerPage == 0) {
            engine::GameObject* page = GameObjectTools::CreateEntity(tablePrefab.Get(), tableSlotParent.Get());
            engine::ScrollRect* scroll = page ? page->GetComponent<engine::ScrollRect>() : nullptr;
            slotParent = scroll && scroll->content ? static_cast<engine::Transform*>(scroll->content.Get())
                                                   : (page ? page->transform() : nullptr);
        }
        engine::GameObject* cardObject = GameObjectTools::CreateEntity(prefab.Get(), slotParent.Get());
        if (ReplenishmentDisplayItems* card = cardObject ? cardObject->GetComponent<ReplenishmentDisplayItems>() : nullptr)
            card->Init("", copy->transform(), ShoppingItemInfo::GetPurchasePrice(copy->name));
        else
            engine::Log::Info("ReplenishmentGame: no price card for " + copy->name);
        SetGuide(copy->name, true);
    }
    if (ScrollRectTable* pages = table.Get()) pages->Init();
}

// Targets are the goods of the item's kind that are marked sold at this moment.
// ShoppingDragItem::AnimPlay calls this again after a drop, so goods refilled by it stop being
// targets; a fully refilled kind leaves an empty list.
void ReplenishmentGame::ResetItem(DragItem* item) {
    if (!item) return;
    std::vector<engine::Transform*> targets;
    for (ShoppingDragItem* g : Goods())
        if (g->isUsed && g->gameObject()->name == item->gameObject()->name) targets.push_back(g->transform());
    item->ChangeTarget(targets);
    if (ItemActionTrigger* trigger = item->GetItemActionTrigger()) trigger->isShowGuide = false;
}

void ReplenishmentGame::Play() {
    for (const engine::Ref<DragItem>& item : dragItems)
        if (DragItem* i = item.Get()) i->Play();
    if (scoreMax == 0) {
        engine::Log::Info("ReplenishmentGame: nothing to restock at " + saveKey);
        Finish();
    }
}

int ReplenishmentGame::GetTotalPrice(const std::string& name) const {
    int count = 0;
    for (ShoppingDragItem* g : Goods())
        if (g->gameObject()->name == name) ++count;
    return count * ShoppingItemInfo::GetPurchasePrice(name);
}

// A kind scores once: the loop clears isUsed on all its active goods, and AnimPlay calls here only
// for a good still marked sold. When the purse is short the method returns before any good, mark
// or score changes.
void ReplenishmentGame::ShowItems(const std::string& name) {
    SupermarketGameManager* m = SupermarketGameManager::Instance();
    if (!m->IsGoldCoinsEnough(GetTotalPrice(name))) {
        if (ViewItemDisplay* offer = guangGaoView.Get()) offer->Show();
        return;
    }
    int refilled = 0;
    for (ShoppingDragItem* g : Goods())
        if (g->isUsed && g->gameObject()->name == name) {
            g->SetUsed(false);
            if (LimitExec::Instance()->IsUsable("Effect", 1, this)) ParticleManager::SmallSuccess(transform());
            ++refilled;
        }
    SetGuide(name, false);
    MyPlaySound::SmallSuccess();
    m->GoldReduce(refilled * ShoppingItemInfo::GetPurchasePrice(name));
    if (++score == scoreMax) Finish();
}

// The shelf is stored before finEvent fires, so listeners already find the new list in the store.
void ReplenishmentGame::Finish() {
    Save();
    finEvent.Invoke();
}

// Replaces the stored list with the goods still sold: if a1 and p1 were sold and a1 was refilled,
// "p1," remains. Keys with a comma are left out because SplitKeys would read them back as two
// keys, and empty ones because it drops them.
void ReplenishmentGame::Save() {
    std::string text;
    for (ShoppingDragItem* g : Goods()) {
        if (!g->isUsed) continue;
        if (g->saveKey.empty()) {
            engine::Log::Error("缺少saveKey");
            continue;
        }
        if (g->saveKey.find(',') != std::string::npos) {
            engine::Log::Warning("ReplenishmentGame: save key \"" + g->saveKey + "\" holds \",\"; not stored");
            continue;
        }
        text += g->saveKey + ",";
    }
    engine::PlayerPrefs::SetString(saveKey, text);
}

// Without an ad manager the offer ends as if cancelled, so the player still gets the next button.
void ReplenishmentGame::CommitClick() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (!ads) {
        engine::Log::Info("ReplenishmentGame: no ad manager for the video");
        CloseAction();
        return;
    }
    ads->ShowRewardVideo(engine::Action<>::Method(this, &ReplenishmentGame::FinishAction),
                         engine::Action<>::Method(this, &ReplenishmentGame::CloseAction));
}

// The goods reappear 0.8 s after the offer is hidden. Only the goods and marks change here; the
// stored list stays as it is until Save runs.
void ReplenishmentGame::FinishAction() {
    if (ViewItemDisplay* offer = guangGaoView.Get(); offer && offer->isShowing()) offer->Hide();
    MySuperInvoke::Run(kFreeRefillDelay, engine::Action<>::Owned(this, [this] {
                           for (ShoppingDragItem* g : Goods())
                               if (g->isUsed) g->SetUsed(false);
                           for (const engine::Ref<engine::Transform>& mark : queHuoGuideList)
                               if (engine::Transform* mk = mark.Get()) mk->gameObject()->SetActive(false);
                           ParticleManager::BigSuccess();
                           MyPlaySound::SmallSuccess();
                       }));
}

// Shows the view on the next button, whose click runs Finish; goods still marked sold then stay in
// the stored list.
void ReplenishmentGame::CloseAction() {
    if (engine::Button* b = nextBtn.Get())
        if (ViewItemDisplay* way = b->gameObject()->GetComponent<ViewItemDisplay>()) way->Show();
    if (ViewItemDisplay* offer = guangGaoView.Get(); offer && offer->isShowing()) offer->Hide();
}

void ReplenishmentGame::Reflect(engine::TypeBuilder<ReplenishmentGame>& t) {
    t.Method("Init", &ReplenishmentGame::Init)
        .Method("Play", &ReplenishmentGame::Play)
        .Method("ShowItems", &ReplenishmentGame::ShowItems)
        .Method("Finish", &ReplenishmentGame::Finish)
        .Method("Save", &ReplenishmentGame::Save)
        .Method("CommitClick", &ReplenishmentGame::CommitClick)
        .Method("FinishAction", &ReplenishmentGame::FinishAction)
        .Method("CloseAction", &ReplenishmentGame::CloseAction);
}
