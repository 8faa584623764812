/*
 * Fetches two lists of recommended apps, serves random picks from them, opens the views that show
 * them and decides whether the banner may appear. SetAppList sets it going: it stores the app
 * names to leave out, then starts a fetch that reads the top list and after it the sub list. Only
 * when both were read does DataGetFinish tell the listeners. The static helpers work through
 * Instance() and cope with there being none.
 */
#include "services/apps/Canvas_Start_Honor.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/MyADManager.h"
#include "services/apps/MoreGameBtnAnim_guoNei.h"
#include "services/apps/RecommendedGameListCtrl.h"
#include "services/apps/ServerSettings.h"
#include "services/bridge/AndroidBridge.h"

engine::Ref<Canvas_Start_Honor> Canvas_Start_Honor::instance_;

void Canvas_Start_Honor::Reflect(engine::TypeBuilder<Canvas_Start_Honor>& t) {
    t.Method("ShowMoreGameView1", &Canvas_Start_Honor::ShowMoreGameView1)
        .Method("ShowMoreGameView2", &Canvas_Start_Honor::ShowMoreGameView2)
        .Method("ShowBanner", &Canvas_Start_Honor::ShowBanner)
        .Method("SetPara", &Canvas_Start_Honor::SetPara)
        .Method("SetAppList", &Canvas_Start_Honor::SetAppList);
}

Canvas_Start_Honor* Canvas_Start_Honor::Instance() {
    // The stored reference reads as null once its object is gone; the scene is then searched
    // again, and the result can still be null.
    if (Canvas_Start_Honor* live = instance_.Get()) return live;
    instance_ = engine::FindObjectOfType<Canvas_Start_Honor>();
    return instance_.Get();
}

void Canvas_Start_Honor::Awake() {
    // The first live object keeps the place; a later one does not take it over.
    if (!instance_) instance_ = this;
}

void Canvas_Start_Honor::Start() {
    // IsListed lowers only the name it is asked about, so the entries must be lowered beforehand
    // for a match.
    for (auto& s : sceneNameList_NoBanner) s = MethodExtensionForTransform::ToLower(s);
    for (auto& s : sceneNameList_ShowQZAD) s = MethodExtensionForTransform::ToLower(s);
}

void Canvas_Start_Honor::OnDestroy() { StopFetch(); }

std::string Canvas_Start_Honor::StaticGetAppBag() {
    Canvas_Start_Honor* c = Instance();
    return c ? c->appBag : std::string();
}

void Canvas_Start_Honor::ClickNewGameIcon(const std::string& link) { MyADManager::ShowNewGame(link); }

void Canvas_Start_Honor::DownloadGame(const std::string& link) {
    Canvas_Start_Honor* c = Instance();
    // Direct download needs ios_id "2", which ReadList takes from the record of this app;
    // otherwise the store is opened.
    if (!c || c->ios_id != "2") {
        ClickNewGameIcon(link);
        return;
    }
    MyADManager::DownloadNewGame(link);
}

// Returns what follows the first '=': "id=com.a.b" gives "com.a.b", and "com.a.b" without one
// comes back whole.
std::string Canvas_Start_Honor::PackageIdOf(const engine::JsonNode& record) {
    const std::string link = record["app_link"].Text();
    const size_t eq = link.find('=');
    return eq == std::string::npos ? link : link.substr(eq + 1);
}

// Keeps the order of the records and drops those whose id is in appNameList. Without an instance
// nothing is dropped.
std::vector<engine::JsonNode> Canvas_Start_Honor::GetJsonDataList(const engine::JsonNode& array) {
    Canvas_Start_Honor* c = Instance();
    std::vector<engine::JsonNode> out;
    for (const engine::JsonNode& record : array.Elements()) {
        const std::string id = PackageIdOf(record);
        if (c && std::find(c->appNameList.begin(), c->appNameList.end(), id) != c->appNameList.end()) continue;
        out.push_back(record);
    }
    return out;
}

void Canvas_Start_Honor::SetAppList(const std::string& appList) {
    // Must be stored before the fetch starts, since the filter reads it for both replies.
    appNameList = AndroidBridge::ReadAppList(appList);
    // A new list replaces the running fetch.
    StopFetch();
    fetch_ = StartCoroutine(Fetch());
}

// Ends both halves: the abort stops the request, and stopping the coroutine keeps its later steps
// from filling the lists with old data.
void Canvas_Start_Honor::StopFetch() {
    if (reply_) reply_->Abort();
    reply_ = nullptr;
    StopCoroutine(fetch_);
    fetch_ = {};
}

// `into` is replaced only after every check has passed, so a bad reply leaves the earlier list in
// place. "num" is checked for its type alone; its value is not used.
bool Canvas_Start_Honor::ReadList(const std::string& body, std::vector<engine::JsonNode>& into) {
    const engine::JsonNode reply = engine::JsonNode::Parse(body);
    if (!reply.IsObject() || reply["status"].Text() != "success") {
        engine::Log::Info("获取数据失败");
        return false;
    }
    const engine::JsonNode data = reply["data"];
    if (!data["num"].IsNumber() && !data["num"].IsString()) {
        engine::Log::Info("获取数据失败");
        return false;
    }
    const engine::JsonNode apps = data["apps"];
    if (!apps.IsArray()) {
        engine::Log::Info("获取数据失败");
        return false;
    }
    into = GetJsonDataList(apps);
    // Walks the unfiltered array, because the record of appBag may itself have been filtered out
    // above. "1" is stored as "2", so both allow the direct download. If several records match,
    // the last one decides, and a match in the second reply overrides the first.
    for (const engine::JsonNode& record : apps.Elements()) {
        if (PackageIdOf(record) != appBag) continue;
        ios_id = record["is_recommend"].Text();
        if (ios_id == "1") ios_id = "2";
    }
    return true;
}

engine::Coroutine Canvas_Start_Honor::Fetch() {
    const std::string url = ServerSettings::DomesticUrl("/port/api/appList");
    if (url.empty()) co_return;
    reply_ = HttpPostAndGet::HttpGet(url, "type=2");
    // The local copy keeps the reply usable here whatever happens to reply_, which StopFetch
    // clears.
    HttpReplyPtr top = reply_;
    co_await engine::Wait::For(top);
    co_await engine::Wait::NextFrame();
    // A failed top list ends the fetch: the sub list is not requested and dataGetFinishEvent is
    // not raised.
    if (!ReadList(top->text(), topAppDataList)) co_return;
    reply_ = HttpPostAndGet::HttpGet(url, "type=5");
    HttpReplyPtr sub = reply_;
    co_await engine::Wait::For(sub);
    co_await engine::Wait::NextFrame();
    reply_ = nullptr;
    if (!ReadList(sub->text(), subAppDataList)) co_return;
    DataGetFinish();
}

void Canvas_Start_Honor::DataGetFinish() {
    engine::Log::Info("Canvas_Start_Honor DataGetFinish");
    dataGetFinishEvent.Invoke();
    // The animated corner is found, never made.
    if (auto* corner = engine::FindObjectOfType<MoreGameBtnAnim_guoNei>()) corner->ShowItem();
}

engine::JsonNode Canvas_Start_Honor::GetRandomAppData() const {
    // An odd draw picks the sub list. If the chosen list is empty the result is an empty node,
    // even when the other has records, so callers must check it.
    const bool sub = engine::Random::Range(0, 100) % 2 == 1;
    const auto& list = sub ? subAppDataList : topAppDataList;
    if (list.empty()) return {};
    return ArrayTools::GetRandomItem(list);
}

std::vector<engine::JsonNode> Canvas_Start_Honor::GetRandomAppData(int count) const {
    // One of the top list and two distinct ones of the sub list; an empty list gives none.
    std::vector<engine::JsonNode> out;
    // Other counts give an empty result. Even for 3 fewer may come back, so callers should go by
    // the size.
    if (count != 3) return out;
    if (!topAppDataList.empty()) out.push_back(ArrayTools::GetRandomItem(topAppDataList));
    for (const auto& record : ArrayTools::GetRandomItem(subAppDataList, 2)) out.push_back(record);
    return out;
}

// Draws positions and then copies the records found there. It reads the given array as it is,
// without the appNameList filter.
std::vector<engine::JsonNode> Canvas_Start_Honor::GetRandomJsonData(const engine::JsonNode& array, int count) const {
    std::vector<int> indices;
    for (int i = 0; i < array.Count(); ++i) indices.push_back(i);
    std::vector<engine::JsonNode> out;
    if (indices.empty()) return out;
    for (int i : ArrayTools::GetRandomItem(indices, count)) out.push_back(array[i]);
    return out;
}

bool Canvas_Start_Honor::IsListed(const std::vector<std::string>& list, const std::string& sceneName) const {
    const std::string lower = MethodExtensionForTransform::ToLower(sceneName);
    return std::find(list.begin(), list.end(), lower) != list.end();
}

bool Canvas_Start_Honor::IsCanShowBanner() const {
    // Any child in a slot counts as an open view, so the banner stays away until the slot is
    // empty.
    for (const auto* slot : {&moreGameViewSlot, &moreGameViewSlot2})
        if (engine::GameObject* g = slot->Get(); g && g->transform()->childCount() > 0) return false;
    if (ExitWithRecommendedGame* exit = ExitWithRecommendedGame::Instance.Get()) {
        if (exit->isShowing()) return false;
    }
    return !IsListed(sceneNameList_NoBanner, engine::SceneManager::GetActiveScene().name);
}

void Canvas_Start_Honor::ShowBanner() {
    // Owned by this object, so the delayed call is skipped if the object goes within the 0.2 s.
    MySuperInvoke::Run(0.2f, engine::Action<>::Owned(this, [] { MyADManager::StaticShowBanner(); }));
}

void Canvas_Start_Honor::ShowMoreGameView(engine::GameObject* slot) {
    if (!slot) return;
    // Emptied first so that repeated opening does not stack views. Without a prefab the slot stays
    // empty, and the banner is hidden all the same.
    MethodExtensionForTransform::DestoryAllChild(slot->transform());
    if (engine::GameObject* prefab = moreGameViewPrefab.Get()) {
        engine::GameObject* view = GameObjectTools::CreateEntity(prefab, slot->transform());
        if (auto* list = view ? view->GetComponent<RecommendedGameListCtrl>() : nullptr) list->Show();
    }
    MyADManager::StaticHideBanner();
}

void Canvas_Start_Honor::ShowMoreGameView1() { ShowMoreGameView(moreGameViewSlot.Get()); }

void Canvas_Start_Honor::ShowMoreGameView2() { ShowMoreGameView(moreGameViewSlot2.Get()); }

// Removes every stored preference of the game, not just values used here.
void Canvas_Start_Honor::ClearSave() { engine::PlayerPrefs::DeleteAll(); }
