/*
 * Holds the channel's identity and turns it into server traffic: the app list request and the
 * reports, whose replies are only logged. SetPara, SetCountry and SetAppList fill the identity.
 * GetAppList sends nothing until both the locale and the package id are set, so SetPara has to
 * come before the SetAppList or UpdateValue call that is meant to fetch. The reply passes through
 * IEGetAppList into ShowItem, which picks out the apps not installed, reads the direct-download
 * flag and then tells the listeners. A newer fetch replaces the one in flight.
 */
#include "services/apps/Canvas_Start_Honor_overseas.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/Platform.h"
#include "foundation/language/MyAppLanguage.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/ArrayTools.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/MyADManager.h"
#include "services/apps/QZInterAD.h"
#include "services/apps/MoreGameBtnAnim.h"
#include "services/apps/RecommendedGameListCtrl_HonorOverseas.h"
#include "services/apps/ServerSettings.h"
#include "services/bridge/AndroidBridge.h"

engine::Ref<Canvas_Start_Honor_overseas> Canvas_Start_Honor_overseas::instance_;

namespace {
// Built once, on the first lookup. `lang` joins one language to many countries, so "CN" gives
// "zh-CN" and "TW" gives "zh-TW"; `single` lists the pairs the other way round, country first, so
// {"JP", "ja"} gives "ja-JP".
const std::map<std::string, std::string>& CountryTable() {
    static const std::map<std::string, std::string> table = [] {
        std::map<std::string, std::string> t;
        auto lang = [&](const char* language, std::initializer_list<const char*> codes) {
            for (const char* c : codes) t[c] = std::string(language) + "-" + c;
        };
        lang("zh", {"CN", "TW", "HK", "MO"});
        lang("ar", {"DZ", "BH", "EG", "IQ", "JO", "KW", "LB", "LY", "MA", "OM", "QA", "SA", "TN", "AE", "YE"});
        lang("en", {"AU", "BZ", "CB", "IE", "JM", "NZ", "PH", "TT", "GB", "US", "ZW"});
        lang("es", {"AR", "BO", "CL", "CO", "CR", "DO", "EC", "SV", "GT", "HN", "MX", "NI", "PA", "PY", "PE", "PR", "ES",
                    "UY", "VE"});
        lang("fr", {"FR", "MC"});
        lang("de", {"AT", "DE", "LI"});
        lang("ms", {"BN", "MY"});
        lang("pt", {"BR", "PT"});
        lang("fa", {"IR"});
        const std::pair<const char*, const char*> single[] = {
            {"AL", "sq"}, {"AM", "hy"}, {"BY", "be"}, {"BG", "bg"}, {"BD", "bn"}, {"HR", "hr"}, {"CZ", "cs"},
            {"DK", "da"}, {"MV", "div"}, {"NL", "nl"}, {"EE", "et"}, {"FO", "fo"}, {"GE", "ka"}, {"GR", "el"},
            {"IL", "he"}, {"HU", "hu"}, {"IS", "is"}, {"ID", "id"}, {"IT", "it"}, {"JP", "ja"}, {"KR", "ko"},
            {"LV", "lv"}, {"LT", "lt"}, {"MK", "mk"}, {"MN", "mn"}, {"PL", "pl"}, {"RO", "ro"}, {"SK", "sk"},
            {"SI", "sl"}, {"KE", "sw"}, {"SE", "sv"}, {"TH", "th"}, {"TR", "tr"}, {"UA", "uk"}, {"PK", "ur"},
            {"UZ", "uz"}, {"VN", "vi"}};
        for (const auto& [code, language] : single) t[code] = std::string(language) + "-" + code;
        // These entries break the language-country pattern: "AF" maps to a text with an
        // underscore, and the codes in the loop below map to themselves, so "SG" is sent as plain
        // "SG".
        t["AF"] = "fa_AF";
        for (const char* c : {"SG", "IN", "ZA", "SY", "BE", "CA", "FI", "LU", "CH", "KZ", "NO", "RU"}) t[c] = c;
        return t;
    }();
    return table;
}

// OnEnable and OnDisable both build their listener here, so the one removed names the same object
// and method as the one added.
engine::Action<const MyLanguageEvent&> Listener(Canvas_Start_Honor_overseas* c) {
    return engine::Action<const MyLanguageEvent&>::Method(c, &Canvas_Start_Honor_overseas::OnLanguageEvent);
}
}  // namespace

void Canvas_Start_Honor_overseas::Reflect(engine::TypeBuilder<Canvas_Start_Honor_overseas>& t) {
    // The quoted names are what a lookup by name has to match, so renaming a method here also
    // means changing whoever calls it by its text.
    t.Method("ShowMoreGameView1", &Canvas_Start_Honor_overseas::ShowMoreGameView1)
        .Method("ShowMoreGameView2", &Canvas_Start_Honor_overseas::ShowMoreGameView2)
        .Method("ShowBanner", &Canvas_Start_Honor_overseas::ShowBanner)
        .Method("GetAppList", &Canvas_Start_Honor_overseas::GetAppList)
        .Method("UpdateValue", &Canvas_Start_Honor_overseas::UpdateValue)
        .Method("SetPara", &Canvas_Start_Honor_overseas::SetPara)
        .Method("SetAppList", &Canvas_Start_Honor_overseas::SetAppList);
}

// The match is exact and case-sensitive: "CN" gives "zh-CN", while "cn" or an empty code gives
// "other".
std::string Canvas_Start_Honor_overseas::CountryLocale(const std::string& code) {
    const auto& table = CountryTable();
    auto it = table.find(code);
    return it == table.end() ? "other" : it->second;
}

// Falls back to a scene search when no live canvas is held, which also covers calls made before
// Awake has run. The result is kept for the next call and is null when the scene has no canvas.
Canvas_Start_Honor_overseas* Canvas_Start_Honor_overseas::Instance() {
    if (Canvas_Start_Honor_overseas* live = instance_.Get()) return live;
    instance_ = engine::FindObjectOfType<Canvas_Start_Honor_overseas>();
    return instance_.Get();
}

void Canvas_Start_Honor_overseas::Awake() {
    // A later canvas does not take over while the first one is still held.
    if (!instance_) instance_ = this;
}

void Canvas_Start_Honor_overseas::Start() {
    // IsListed lowers only the scene name it is given, so the lists must be lower case themselves.
    // An entry such as "Map" set in the scene would not match before this has run.
    for (auto& s : sceneNameList_NoBanner) s = MethodExtensionForTransform::ToLower(s);
    for (auto& s : sceneNameList_ShowQZAD) s = MethodExtensionForTransform::ToLower(s);
}

void Canvas_Start_Honor_overseas::OnEnable() { engine::EventBus::AddListener<MyLanguageEvent>(Listener(this)); }

void Canvas_Start_Honor_overseas::OnDisable() { engine::EventBus::RemoveListener<MyLanguageEvent>(Listener(this)); }

void Canvas_Start_Honor_overseas::OnDestroy() {
    if (appListRequest_) appListRequest_->Abort();
    appListRequest_ = nullptr;
}

void Canvas_Start_Honor_overseas::OnLanguageEvent(const MyLanguageEvent& e) {
    if (e.EventName == "UpdateValue") UpdateValue();
    engine::Log::Info(" Receive message: " + e.EventName);
}

// ---------------------------------------------------------------- statics

std::string Canvas_Start_Honor_overseas::StaticGetCountry() {
    Canvas_Start_Honor_overseas* c = Instance();
    // The default covers only a missing canvas; a canvas whose locale has not been set yet returns
    // an empty string.
    return c ? c->_country : std::string("zh-CN");
}
std::string Canvas_Start_Honor_overseas::StaticGetAppCode() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->appCode : std::string();
}
std::string Canvas_Start_Honor_overseas::StaticGetAppBag() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->appBag : std::string();
}
std::string Canvas_Start_Honor_overseas::StaticGetMacIp() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->GetMacIp() : std::string();
}
std::string Canvas_Start_Honor_overseas::StaticGetAdvertId() {
    Canvas_Start_Honor_overseas* c = Instance();
    return c ? c->advertId : std::string();
}
void Canvas_Start_Honor_overseas::StaticAdvert() {
    if (auto* c = Instance()) c->Start_Advert();
}
void Canvas_Start_Honor_overseas::StaticAdvertSuccess() {
    if (auto* c = Instance()) c->Start_AdvertSuccess();
}
void Canvas_Start_Honor_overseas::StaticADClick() {
    if (auto* c = Instance()) c->Start_ADClick();
}
void Canvas_Start_Honor_overseas::StaticMoreClick() {
    if (auto* c = Instance()) c->Start_MoreClick();
}
void Canvas_Start_Honor_overseas::StaticCommentClick() {
    if (auto* c = Instance()) c->Start_CommentClick();
}
void Canvas_Start_Honor_overseas::StaticProtocol() {
    if (auto* c = Instance()) c->Start_Protocol();
}

// A link that fails CheckLink is dropped before anything is reported, so each click report belongs
// to a link that is then passed on to the ad manager.
void Canvas_Start_Honor_overseas::ClickNewGameIcon(const std::string& link) {
    Canvas_Start_Honor_overseas* c = Instance();
    if (!c || !ServerSettings::CheckLink(link)) return;
    c->Start_MoreClick();
    MyADManager::ShowNewGame(link);
}

void Canvas_Start_Honor_overseas::DownloadGame(const std::string& link) {
    Canvas_Start_Honor_overseas* c = Instance();
    if (!c || !ServerSettings::CheckLink(link)) return;
    // `ios_id` is empty until a good app list reply has set it, so until then taps take the
    // ClickNewGameIcon path. That method sends the click report itself, hence the return before
    // the report below: one tap, one report.
    if (c->ios_id != "2") {
        ClickNewGameIcon(link);
        return;
    }
    c->Start_MoreClick();
    MyADManager::DownloadNewGame(link);
}

// ---------------------------------------------------------------- identity

void Canvas_Start_Honor_overseas::SetCountry(const std::string& code, bool refresh) {
    // Only an exact "zh-CN" selects Chinese. "TW" becomes "zh-TW" and therefore sets the app
    // language to English, as does "other". Without `refresh` the new locale is stored but no
    // language event is requested here.
    _country = CountryLocale(code);
    MyAppLanguage::Instance()->Set(_country == "zh-CN" ? MyAppLanguageType::Chinese : MyAppLanguageType::English);
    if (refresh) MyLanguageEvent::UpdateValue();
}

// Derives the locale from the app language, which knows only two outcomes here: a "ja-JP" stored
// by SetCountry turns into "en-US". The locale is set first because the request made by GetAppList
// sends it.
void Canvas_Start_Honor_overseas::UpdateValue() {
    _country = MyAppLanguage::Instance()->IsChinese() ? "zh-CN" : "en-US";
    GetAppList();
}

// Both parts are stored before Start_CheckCode, which reads them from the fields. No app list is
// fetched here; that waits for SetAppList or UpdateValue.
void Canvas_Start_Honor_overseas::SetPara(const std::string& parameter) {
    const AndroidBridge::ChannelParameter p = AndroidBridge::ReadChannelParameter(parameter);
    if (!p.split) {
        appCode = parameter;
        engine::Log::Warning("ADS SetPara: \"" + parameter + "\" has no \"|\"; the package id stays, no checkCode");
        return;
    }
    appCode = p.appCode;
    appBag = p.packageId;
    Start_CheckCode();
}

// The installed names must be in place before the fetch, since ShowItem filters the reply against
// them. Calling this again after an install or removal brings a freshly filtered list.
void Canvas_Start_Honor_overseas::SetAppList(const std::string& appList) {
    appNameList = AndroidBridge::ReadAppList(appList);
    GetAppList();
}

// The identifier is made from the clock on the first call and then read back from the preferences,
// so later calls and later runs report the same one.
std::string Canvas_Start_Honor_overseas::GetMacIp() {
    if (engine::PlayerPrefs::HasKey(kMacIpKey)) return engine::PlayerPrefs::GetString(kMacIpKey);
    const double ms = engine::Platform::LocalNow().MillisecondsSince1900();
    char text[64];
    // Milliseconds since 1900 have 13 digits before the point, which leaves two after it:
    // 3913056000123.45 becomes "391305600012345" once the point is removed. Trailing zeros are not
    // printed, so the identifier can be shorter than 15 digits.
    std::snprintf(text, sizeof text, "%.15G", ms);  // the general format, 15 significant digits
    std::string id;
    for (const char* p = text; *p; ++p)
        if (*p != '.') id += *p;
    engine::PlayerPrefs::SetString(kMacIpKey, id);
    return id;
}

// ---------------------------------------------------------------- the app list

void Canvas_Start_Honor_overseas::GetAppList() {
    // Without a locale or an own package id the call is silently skipped, and nothing retries it;
    // the next SetAppList or UpdateValue does.
    if (_country.empty() || appBag.empty()) return;
    // The old request and its coroutine are both ended before the new one starts, so an older
    // reply cannot land late and overwrite a newer list.
    if (appListRequest_) appListRequest_->Abort();
    appListRequest_ = nullptr;
    StopCoroutine(appListStep_);
    appListStep_ = StartCoroutine(IEGetAppList());
    if (QZInterAD* ad = QZInterAD::Find()) ad->GetData();
}

engine::Coroutine Canvas_Start_Honor_overseas::IEGetAppList() {
    engine::Log::Info("ADS Vexta GetAppList Start");
    const std::string url = ServerSettings::OverseasUrl("/v1/api/appList");
    if (url.empty()) co_return;
    auto request =
        engine::Web::PostForm(url, {{"country", _country}, {"id", "3"}, {"limit", "1000"}}, ServerSettings::TextOptions());
    appListRequest_ = request;
    co_await engine::Wait::For(request);
    // The field holds another request, or none, when this one was replaced or cancelled during the
    // wait. Its reply must then be ignored and the field left to its new owner.
    if (appListRequest_ != request) co_return;
    appListRequest_ = nullptr;
    engine::Log::Info("ADS Vexta request.error" + request->error());
    engine::Log::Info("ADS Vexta request.responseCode" + std::to_string(request->responseCode()));
    engine::Log::Info("ADS Vexta request.downloadHandler.text" + request->text());
    engine::Log::Info("ADS Vexta GetAppList End");
    // Failed requests are not sorted out here; ShowItem turns away any text that is not a good
    // reply.
    ShowItem(request->text());
}

void Canvas_Start_Honor_overseas::ShowItem(const std::string& replyText) {
    // Cleared before the checks, so a bad reply switches direct download off, while the app lists
    // keep the content of the last good reply.
    ios_id.clear();
    const engine::JsonNode reply = engine::JsonNode::Parse(replyText);
    // This is the status field inside the JSON body, compared as text, and not the HTTP response
    // code logged earlier.
    if (!reply.IsObject() || reply["status"].Text() != "200") {
        engine::Log::Info("获取数据失败");
        return;
    }
    const engine::JsonNode apps = reply["data"]["apps"];
    if (!apps.IsArray()) {
        engine::Log::Info("获取数据失败");
        return;
    }
    // Counts every record, installed or not. With 5 records that are all installed this is 5 and
    // `appInfos` is empty, so GetAppDataList returns an empty list rather than null.
    appInfoNum = apps.Count();
    appInfosAll = apps.Elements();
    appInfos.clear();
    for (const engine::JsonNode& app : appInfosAll) {
        const std::string bag = app["app_bag"].Text();
        if (std::find(appNameList.begin(), appNameList.end(), bag) == appNameList.end()) appInfos.push_back(app);
        // Tested apart from the installed filter, because this app's own record carries the flag
        // even when the filter leaves it out of `appInfos`. If several records match, the last one
        // decides.
        if (bag == appBag) ios_id = app["tag_name"].Text();
    }
    engine::Log::Info("ADS GetAppList ShowItem");
    // Raised only after the lists and the flag are complete, so listeners can read all of them.
    showItemEvent.Invoke();
    // The animated corner is found, never made.
    if (auto* corner = engine::FindObjectOfType<MoreGameBtnAnim>()) corner->ShowItem(appInfos);
}

engine::JsonNode Canvas_Start_Honor_overseas::GetRandomAppData() const {
    // The empty node tells the caller that there is nothing to offer, either because no good reply
    // has come or because every app is installed.
    if (appInfos.empty()) return {};
    return ArrayTools::GetRandomItem(appInfos);
}

// ---------------------------------------------------------------- banner and views

bool Canvas_Start_Honor_overseas::IsListed(const std::vector<std::string>& list, const std::string& sceneName) const {
    // Expects `list` in lower case already, as Start leaves the two scene lists; the scene name
    // may come in any case.
    const std::string lower = MethodExtensionForTransform::ToLower(sceneName);
    return std::find(list.begin(), list.end(), lower) != list.end();
}

// An open more-games view is recognised by its slot having a child, so any other object parented
// under a slot would also hold the banner back. The exit dialog and the listed scenes block it as
// well.
bool Canvas_Start_Honor_overseas::IsCanShowBanner() const {
    for (const auto* slot : {&moreGameViewSlot, &moreGameViewSlot2})
        if (engine::GameObject* g = slot->Get(); g && g->transform()->childCount() > 0) return false;
    if (auto* exit = ExitWithRecommendedGame_HonorOverseas::Instance.Get()) {
        if (exit->isShowing()) return false;
    }
    return !IsListed(sceneNameList_NoBanner, engine::SceneManager::GetActiveScene().name);
}

void Canvas_Start_Honor_overseas::ShowBanner() {
    MySuperInvoke::Run(0.2f, engine::Action<>::Owned(this, [] { MyADManager::StaticShowBanner(); }));
}

void Canvas_Start_Honor_overseas::ShowMoreGameView(engine::GameObject* slot) {
    if (!slot) return;
    // Emptying the slot first keeps repeated calls from stacking views. Without a prefab the slot
    // simply ends up empty.
    MethodExtensionForTransform::DestoryAllChild(slot->transform());
    if (engine::GameObject* prefab = moreGameViewPrefab.Get()) {
        engine::GameObject* view = GameObjectTools::CreateEntity(prefab, slot->transform());
        if (auto* list = view ? view->GetComponent<RecommendedGameListCtrl_HonorOverseas>() : nullptr) list->Show();
    }
}

void Canvas_Start_Honor_overseas::ShowMoreGameView1() { ShowMoreGameView(moreGameViewSlot.Get()); }

void Canvas_Start_Honor_overseas::ShowMoreGameView2() { ShowMoreGameView(moreGameViewSlot2.Get()); }

// ---------------------------------------------------------------- reports

void Canvas_Start_Honor_overseas::Report(const std::string& name, const engine::WebFields& fields) {
    // An empty address means there is nowhere to send to, and the report is dropped without a log
    // line. The callback below copies `name`, because it runs after this call has returned.
    const std::string url = ServerSettings::OverseasUrl("/v1/api/" + name);
    if (url.empty()) return;
    // A plain callback: the reply is logged even when the canvas is gone by then.
    engine::Web::PostForm(url, fields, ServerSettings::TextOptions(), [name](engine::WebRequest& r) {
        engine::Log::Info("ADS Vexta " + name + " request.error" + r.error());
        engine::Log::Info("ADS Vexta " + name + " request.responseCode" + std::to_string(r.responseCode()));
        engine::Log::Info("ADS Vexta " + name + " request.downloadHandler.text" + r.text());
    });
}

void Canvas_Start_Honor_overseas::Start_Advert() {
    Report("Advert", {{"country", _country}, {"app_code", appCode}, {"mac_ip", GetMacIp()}});
}
void Canvas_Start_Honor_overseas::Start_AdvertSuccess() {
    Report("AdvertSuccess", {{"country", _country}, {"app_code", appCode}, {"mac_ip", GetMacIp()}, {"advert_id", advertId}});
}
void Canvas_Start_Honor_overseas::Start_ADClick() {
    Report("Click", {{"country", _country}, {"app_code", appCode}, {"advert_id", advertId}});
}
void Canvas_Start_Honor_overseas::Start_MoreClick() { Report("MoreClick", {{"country", _country}, {"app_code", appCode}}); }
void Canvas_Start_Honor_overseas::Start_CommentClick() {
    Report("CommentClick", {{"country", _country}, {"app_code", appCode}});
}
void Canvas_Start_Honor_overseas::Start_Protocol() { Report("Protocol", {{"country", _country}}); }
void Canvas_Start_Honor_overseas::Start_CheckCode() { Report("checkCode", {{"app_code", appCode}, {"app_bag", appBag}}); }

// Wipes all preferences, not just this channel's. The stored install identifier goes too, so the
// next GetMacIp makes a new one.
void Canvas_Start_Honor_overseas::ClearSave() { engine::PlayerPrefs::DeleteAll(); }
