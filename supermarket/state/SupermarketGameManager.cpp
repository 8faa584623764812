/*
 * Keeps the run's state in fields that the hall and the station scenes reach through Instance(),
 * and writes purse, shelf levels and unlocks to PlayerPrefs as they change. A day starts in
 * Part1Init, which resets the coin totals and dirties one station; Part2Init draws the customer
 * count and brings in the first customer. After that, MoveOutCustomer lowers the count and
 * AddNewCustomer fills in the next visit. Station facts such as scene, level field and flags come
 * from rows in `stations`, whose member pointers let one routine serve each shelf. Hall, figure
 * and coin display are looked up at each use, because the manager outlives the scenes that hold
 * them.
 */
#include "supermarket/state/SupermarketGameManager.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/SaveDataManager.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "supermarket/GoldCoinDisplay.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/Stations.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// The jump has to start before the load: 0.6 s against 1.5 s leaves the figure 0.9 s on screen
// before the scene is changed.
constexpr float kJumpDelay = 0.6f;
constexpr float kShoppingLoadDelay = 1.5f;

// A random integer from min to max, both included (the engine's integer range leaves out its maximum).
int RandomFromTo(int min, int max) { return engine::Random::Range(min, max + 1); }

// Walks from the component's own object up to the root, since destroying a parent takes its
// children along while the child itself may carry no mark yet.
bool Doomed(const engine::Component* c) {
    for (engine::Transform* t = c->transform(); t; t = t->parent())
        if (t->gameObject()->IsDestroyPending() || t->gameObject()->destroyed()) return true;
    return false;
}

// Turns a null, duplicate or dying manager into nullptr, so callers need one test only.
SupermarketGameManager* Usable(SupermarketGameManager* m) { return m && !m->IsDoomed() ? m : nullptr; }

// May be null, as the manager also runs in scenes without a hall; each use tests it.
SupermarketDisplayCtrl* Hall() { return SupermarketDisplayCtrl::Instance.Get(); }

// The scene's customer figure, or nullptr with one line: it is never made on demand.
CustomerDisplayCtrl* Figure(const char* what) {
    // The search comes first so that Instance() is asked only when a figure is present in the
    // scene.
    if (engine::FindObjectOfType<CustomerDisplayCtrl>()) return CustomerDisplayCtrl::Instance();
    engine::Log::Info(std::string("SupermarketGameManager: no customer figure to ") + what);
    return nullptr;
}
}  // namespace

bool SupermarketGameManager::IsDoomed() const { return duplicate_ || Doomed(this); }

// Tries the kept reference, then the loaded objects, then the template, and last a bare object, so
// the result is not null. Each candidate passes through Usable, which keeps a manager that is
// being destroyed from being handed out.
SupermarketGameManager* SupermarketGameManager::Instance() {
    SupermarketGameManager* found = Usable(mInstance.Get());
    if (!found)
        for (SupermarketGameManager* m : engine::FindObjectsOfType<SupermarketGameManager>())
            if ((found = Usable(m))) break;
    if (!found) {
        // A placed copy of the template: it wakes (and keeps itself) during the copy.
        if (engine::GameObject* copy = engine::Instantiate(engine::Resources::Load("SupermarketGameManager")))
            found = Usable(copy->GetComponent<SupermarketGameManager>());
        if (!found) {
            engine::Log::Warning("SupermarketGameManager: no template \"SupermarketGameManager\"; a plain one is made");
            found = engine::GameObject::Create("SupermarketGameManager")->AddComponent<SupermarketGameManager>();
        }
    }
    // Set here as well as in Awake: a manager found before it woke then sees itself as the kept
    // one and does not destroy itself as a duplicate.
    mInstance = found;
    // Loads now instead of waiting for Start, so a caller can read purse and levels straight away;
    // the later call from Start does nothing.
    found->StartOnce();
    return found;
}

void SupermarketGameManager::Awake() {
    SupermarketGameManager* kept = Usable(mInstance.Get());
    if (kept && kept != this) {
        // Marked before Destroy, so that Usable rejects this object at once, whenever the
        // destruction itself takes place.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    mInstance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SupermarketGameManager::Start() {
    if (IsDoomed()) return;
    auto hideWhenShown = [](engine::Ref<ViewItemDisplay> view) {
        // A close button does nothing when its view is gone or already hidden.
        if (ViewItemDisplay* v = view.Get(); v && v->isShowing()) v->Hide();
    };
    if (engine::Button* b = goldIsNotEnoughCloseBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this, hideWhenShown] { hideWhenShown(goldIsNotEnoughView); }));
    if (engine::Button* b = goldConfirmViewCloseBtn.Get())
        b->onClick.AddListener(engine::Action<>::Owned(this, [this, hideWhenShown] { hideWhenShown(goldConfirmView); }));
    StartOnce();
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(false);
}

// Reached from both Instance() and Start, whichever comes first. The flag keeps the second call
// from putting currentPartIndex back to -1 after a phase was set, and from reading the store
// again.
void SupermarketGameManager::StartOnce() {
    if (started_ || IsDoomed()) return;
    started_ = true;
    currentPartIndex = -1;
    Load();
}

// ---- the day ----

void SupermarketGameManager::Part1Init() {
    // Goes through the store entries only; the restock flags in memory stay as they are.
    AuToBuHuo();
    Instance()->currentPartIndex = 0;
    SpendGoldCoins = 0;
    EarnGoldCoins = 0;
    // Draws one of ten indexes, 0 to 9, and sets that station's dirty flag through its member
    // pointer. No flag is cleared here, so a station left dirty stays dirty into the new day.
    if (const StationRow* row = stations::ByDirtIndex(RandomFromTo(0, 9))) this->*(row->dirty) = true;
}

void SupermarketGameManager::Part2Init() {
    ++tianShu;
    Instance()->currentPartIndex = 2;
    // Three to five customers. The count must be set before AddNewCustomer, which does nothing at
    // zero.
    customersNum = customersNumMax = RandomFromTo(3, 5);
    if (SupermarketDisplayCtrl* hall = Hall()) hall->UpdateRenShuTxt();
    AddNewCustomer();
    customerActionType = CustomerActionTypeEnum::Mai;
}

void SupermarketGameManager::Part3Init() { Instance()->currentPartIndex = 3; }
void SupermarketGameManager::Part4Init() { Instance()->currentPartIndex = 4; }

void SupermarketGameManager::AddNewCustomer() {
    // The count is not lowered here but in MoveOutCustomer, so that call has to come first for the
    // day to run out.
    if (customersNum <= 0) {
        engine::Log::Info("Finish");
        return;
    }
    lastShelfName = "";
    customerCountedOut = false;
    customerActionType = CustomerActionTypeEnum::Mai;
    // A step of 1 to 3 modulo 4 cannot land on the previous id: after 3, a step of 2 gives 5 % 4 =
    // 1, while only a step of 4 would give 3 again.
    customerId = (lastCustomerId + RandomFromTo(1, 3)) % 4;
    lastCustomerId = customerId;
    if (CustomerDisplayCtrl* figure = Figure("walk in")) figure->MoveIn();
    const std::vector<std::string> keys(MyConst::allShangPinTypeNameArray.begin(), MyConst::allShangPinTypeNameArray.end());
    // Two or three goods types become the wish list that NextShelf consumes from the front.
    shelfNameList = ArrayTools::GetRandomItem(keys, RandomFromTo(2, 3));
    // Both lists belong to one customer; left filled, the next one would be charged for the goods
    // of the last.
    allShoppingItems.clear();
    fruitsShoppingItems.clear();
}

// Moves the first wish into lastShelfName. With no wishes left nothing changes, so lastShelfName
// still names the last shelf taken.
void SupermarketGameManager::NextShelf() {
    SupermarketGameManager* m = Instance();
    if (m->shelfNameList.empty()) return;
    m->lastShelfName = m->shelfNameList.front();
    m->shelfNameList.erase(m->shelfNameList.begin());
}

void SupermarketGameManager::MoveOutCustomer() {
    // Lowered before the hall is told to refresh its count text. The next customer is not brought
    // in here; that takes a separate AddNewCustomer.
    --customersNum;
    if (CustomerDisplayCtrl* figure = Figure("walk out")) figure->MoveOut();
    if (SupermarketDisplayCtrl* hall = Hall()) hall->UpdateRenShuTxt();
}

void SupermarketGameManager::QingJieGameStart(const std::string& key, GameType type) {
    const MySceneLoader* loader = MySceneLoader::SceneLoaderInstance.Get();
    // Two tests for two stretches of time: pendingUntil_ covers the wait before a shopping load,
    // the loader's flag covers the load itself. A shopping request at 10.0 s sets 11.5, so one at
    // 11.0 s is ignored.
    if (engine::Time::timeAsDouble() < pendingUntil_ || (loader && loader->Loading)) {
        engine::Log::Info("SupermarketGameManager: a station is already on its way; \"" + key + "\" ignored");
        return;
    }
    currentGameType = type;
    const StationRow* row = stations::Find(key);
    const std::string scene = row ? row->scene : "";
    // Other game types load at once and need no pending time.
    if (type != GameType::GouWu) {
        MySceneLoader::LoadScene(scene);
        return;
    }
    engine::Log::Info("加跳转动画");
    if (SupermarketDisplayCtrl* hall = Hall())
        if (ViewItemDisplay* bubble = hall->xiangFaKuangView.Get(); bubble && bubble->isShowing()) bubble->Hide();
    pendingUntil_ = engine::Time::timeAsDouble() + kShoppingLoadDelay;
    MySuperInvoke::Run(kJumpDelay, engine::Action<>::Owned(this, [key] {
                           // The figure is looked up when the delay ends, not when it is
                           // scheduled, because it may have gone in between.
                           if (CustomerDisplayCtrl* figure = Figure("jump to the station")) figure->JumpTo(key, true);
                       }));
    MySuperInvoke::Run(kShoppingLoadDelay, engine::Action<>::Owned(this, [scene] { MySceneLoader::LoadScene(scene); }));
}

// ---- shelves ----

int SupermarketGameManager::LevelOf(const std::string& key) const {
    const StationRow* row = stations::Find(key);
    // A station can be found and still have no level field, so the row and its member pointer are
    // both tested.
    return row && row->level ? this->*(row->level) : -1;
}

// Offers the next level and acts only once the view reports success. A shelf at level 0 is offered
// at tangGuoLv2GC and becomes 1, one at level 1 at tangGuoLv3GC and becomes 2, and level 2 ends
// here. A station without a level is offered at price 0, and success then only refreshes the
// buttons.
void SupermarketGameManager::LvUpBtnClick(const std::string& key) {
    const StationRow* row = stations::Find(key);
    const bool shelf = row && row->level;
    const int level = shelf ? this->*(row->level) : 0;
    if (level >= 2) {
        engine::Log::Info("SupermarketGameManager: \"" + key + "\" is at its top level; no upgrade");
        return;
    }
    const int price = !shelf ? 0 : level == -1 ? 0 : level == 0 ? MyConst::tangGuoLv2GC : MyConst::tangGuoLv3GC;
    if (!engine::FindObjectOfType<LvUpCheckView>()) {
        engine::Log::Info("SupermarketGameManager: no LvUpCheckView to offer the upgrade of \"" + key + "\"");
        return;
    }
    LvUpCheckView* view = LvUpCheckView::Instance();
    view->Show(key, price);
    // Drops the listener of an earlier offer; otherwise one success would also raise the shelf
    // asked about before.
    view->successEvent.RemoveAllListeners();
    // Level and price are captured as they were at the click, so the stored level and the charge
    // match the offer that was shown.
    view->successEvent.AddListener(engine::Action<>::Owned(this, [this, row, shelf, level, price] {
        if (shelf) {
            const int next = level + 1;
            this->*(row->level) = next;
            // The new level and the diamonds after the coming charge, in one transaction.
            SaveDataManager* saves = SaveDataManager::Instance();
            // diamondNum is only read here, to work out the stored amount; the field itself is not
            // lowered by this listener.
            engine::PlayerPrefs::SetBatch({{row->levelKey, next}, {"diamondNum", saves->diamondNum - price}});
            if (SupermarketDisplayCtrl* hall = Hall()) hall->ChangeItem(hall->*(row->art), next, true);
        }
        if (SupermarketDisplayCtrl* hall = Hall()) hall->UpdateAllBtn();
    }));
}

// ---- coins ----

void SupermarketGameManager::StorePurse() { engine::PlayerPrefs::SetInt("goldCoin", goldCoin); }

// Does not test the purse: asking IsGoldCoinsEnough is up to the caller. The amount also counts
// towards the day's spending, which Part1Init resets.
void SupermarketGameManager::GoldReduce(int value) {
    goldCoin -= value;
    SpendGoldCoins += value;
    StorePurse();
    UpdateValue();
}

void SupermarketGameManager::GoldAdd(int value) {
    goldCoin += value;
    EarnGoldCoins += value;
    StorePurse();
    UpdateValue();
}

// Raises the purse without touching EarnGoldCoins, so the day's earnings leave it out.
void SupermarketGameManager::AddGold100() {
    goldCoin += 100;
    StorePurse();
    UpdateValue();
}

void SupermarketGameManager::ClearGold() {
    goldCoin = 0;
    StorePurse();
    UpdateValue();
}

void SupermarketGameManager::UpdateValue() {
    // The display exists only in some scenes; without one, the purse is still changed and stored
    // by the callers.
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(true);
}

void SupermarketGameManager::ShowGoldIsNotEnoughView() {
    if (ViewItemDisplay* v = goldIsNotEnoughView.Get()) v->Show();
}

void SupermarketGameManager::ShowGoldCinfirmView() {
    if (ViewItemDisplay* v = goldConfirmView.Get()) v->Show();
}

// ---- dress-up items ----

std::vector<std::string>& SupermarketGameManager::GetDressUpKeyList() {
    // Read on first need and then kept in memory. The text "a,b," gives "a" and "b"; empty pieces
    // are dropped. The reference returned is the live list, not a copy.
    if (dressUpKeyList.empty()) {
        std::stringstream text(PlayerSaveData::ReadString(dressUpSaveKey).value_or(""));
        for (std::string key; std::getline(text, key, ',');)
            if (!key.empty()) dressUpKeyList.push_back(key);
    }
    return dressUpKeyList;
}

bool SupermarketGameManager::IsDressUpItemUnLock(const std::string& key) {
    const std::vector<std::string>& list = GetDressUpKeyList();
    return std::find(list.begin(), list.end(), key) != list.end();
}

void SupermarketGameManager::AddDressUpKey(const std::string& key) {
    // The comma separates keys in the stored text, so "a,b" would come back as two unlocks.
    if (key.find(',') != std::string::npos) {
        engine::Log::Warning("SupermarketGameManager: unlock key \"" + key + "\" holds \",\"; refused");
        return;
    }
    // Besides refusing duplicates, this call loads the stored list, without which the save below
    // would replace earlier unlocks with this key alone.
    if (IsDressUpItemUnLock(key)) return;
    dressUpKeyList.push_back(key);
    SaveDressUpKeyList();
}

std::string SupermarketGameManager::DressUpText() const {
    std::string text;
    for (const std::string& key : dressUpKeyList) text += key + ",";
    return text;
}

void SupermarketGameManager::SaveDressUpKeyList() { engine::PlayerPrefs::SetString(dressUpSaveKey, DressUpText()); }

void SupermarketGameManager::ClearDressUpSaveData() { engine::PlayerPrefs::DeleteKey(dressUpSaveKey); }

bool SupermarketGameManager::BuyDressUpKey(const std::string& key, int price) {
    if (key.find(',') != std::string::npos) {
        engine::Log::Warning("SupermarketGameManager: unlock key \"" + key + "\" holds \",\"; refused");
        return false;
    }
    // The price is taken without a test, as in GoldReduce, but the purse is not stored yet: it
    // goes into the batch below together with the list.
    goldCoin -= price;
    SpendGoldCoins += price;
    // The test also loads earlier unlocks into the list, so the text written below includes them.
    if (!IsDressUpItemUnLock(key)) dressUpKeyList.push_back(key);
    // Kept in a local because the batch takes only a view of these characters, which must live
    // until SetBatch returns.
    const std::string text = DressUpText();
    engine::PlayerPrefs::SetBatch({{"goldCoin", goldCoin}, {dressUpSaveKey, std::string_view(text)}});
    UpdateValue();
    return true;
}

// ---- store ----

int SupermarketGameManager::LoadLv(const std::string& key) {
    const int stored = PlayerSaveData::ReadInt(key).value_or(0);
    // An absent entry counts as level 0. A stored 5 is used as 2 and a stored -3 as 0; the store
    // keeps its old value until the level is written again.
    const int level = std::clamp(stored, 0, 2);
    if (level != stored)
        engine::Log::Warning("SupermarketGameManager: \"" + key + "\" holds " + std::to_string(stored) + "; read as " +
                             std::to_string(level));
    return level;
}

void SupermarketGameManager::Load() {
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        const StationRow* row = stations::Find(key);
        // Neither the row nor its level pointer is tested: each name in allShangPinTypeNameArray
        // must have a station row with a level field.
        this->*(row->level) = LoadLv(row->levelKey);
    }
    // Absent and zero differ: a purse spent down to 0 stays 0, and only a missing entry gives the
    // starting 100, stored at once so that the next start finds it.
    if (std::optional<int> purse = PlayerSaveData::ReadInt("goldCoin")) {
        goldCoin = *purse;
    } else {
        goldCoin = 100;
        StorePurse();
    }
}

void SupermarketGameManager::Save() {
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        const StationRow* row = stations::Find(key);
        // Relies on the same rule as Load: a row with a level field for each goods name.
        engine::PlayerPrefs::SetInt(row->levelKey, this->*(row->level));
    }
    StorePurse();
    SaveDressUpKeyList();
}

void SupermarketGameManager::AuToBuHuo() {
    // The entries removed are named by the goods type itself, not by the levelKey of its row.
    for (const char* key : MyConst::allShangPinTypeNameArray) engine::PlayerPrefs::DeleteKey(key);
}

void SupermarketGameManager::Reflect(engine::TypeBuilder<SupermarketGameManager>& t) {
    // Registers methods under text names; code that calls by name depends on these strings, so
    // they must stay when a method is renamed.
    t.Method("Part1Init", &SupermarketGameManager::Part1Init)
        .Method("Part2Init", &SupermarketGameManager::Part2Init)
        .Method("Part3Init", &SupermarketGameManager::Part3Init)
        .Method("Part4Init", &SupermarketGameManager::Part4Init)
        .Method("AddNewCustomer", &SupermarketGameManager::AddNewCustomer)
        .Method("NextShelf", &SupermarketGameManager::NextShelf)
        .Method("MoveOutCustomer", &SupermarketGameManager::MoveOutCustomer)
        .Method("LvUpBtnClick", &SupermarketGameManager::LvUpBtnClick)
        .Method("GoldReduce", &SupermarketGameManager::GoldReduce)
        .Method("GoldAdd", &SupermarketGameManager::GoldAdd)
        .Method("AddGold100", &SupermarketGameManager::AddGold100)
        .Method("ClearGold", &SupermarketGameManager::ClearGold)
        .Method("UpdateValue", &SupermarketGameManager::UpdateValue)
        .Method("ShowGoldIsNotEnoughView", &SupermarketGameManager::ShowGoldIsNotEnoughView)
        .Method("ShowGoldCinfirmView", &SupermarketGameManager::ShowGoldCinfirmView)
        .Method("AddDressUpKey", &SupermarketGameManager::AddDressUpKey)
        .Method("SaveDressUpKeyList", &SupermarketGameManager::SaveDressUpKeyList)
        .Method("ClearDressUpSaveData", &SupermarketGameManager::ClearDressUpSaveData)
        .Method("Load", &SupermarketGameManager::Load)
        .Method("Save", &SupermarketGameManager::Save)
        .Method("AuToBuHuo", &SupermarketGameManager::AuToBuHuo)
        .Method("Finish", &SupermarketGameManager::Finish)
        .Method("Play", &SupermarketGameManager::Play)
        .Method("Clear", &SupermarketGameManager::Clear);
}
