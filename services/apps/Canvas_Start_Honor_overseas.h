// The overseas store channel's start canvas: this channel's identity (locale, app code, own package
// id, install identifier, current advert id), the app list of the overseas server with the installed
// apps left out, the banner rule of the channel, the two slots of the more-games views, and every
// report to the overseas server (form POSTs under "/v1/api/", each reply logged). The first canvas
// created is `Instance`; the statics do nothing, or give their default, without one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonNode.h"
#include "engine/io/WebRequest.h"

struct MyLanguageEvent;

class Canvas_Start_Honor_overseas : public engine::Behaviour {
    ENGINE_COMPONENT(Canvas_Start_Honor_overseas, engine::Behaviour)
public:
    Canvas_Start_Honor_overseas() = default;
    Canvas_Start_Honor_overseas(const Canvas_Start_Honor_overseas& o)
        : engine::Behaviour(o), sceneNameList_NoBanner(o.sceneNameList_NoBanner),
          sceneNameList_ShowQZAD(o.sceneNameList_ShowQZAD), moreGameViewPrefab(o.moreGameViewPrefab),
          moreGameViewSlot(o.moreGameViewSlot), moreGameViewSlot2(o.moreGameViewSlot2) {}

    static Canvas_Start_Honor_overseas* Instance();

    std::vector<std::string> sceneNameList_NoBanner = {"start", "map"};
    std::vector<std::string> sceneNameList_ShowQZAD;
    engine::Ref<engine::GameObject> moreGameViewPrefab;
    engine::Ref<engine::GameObject> moreGameViewSlot;
    engine::Ref<engine::GameObject> moreGameViewSlot2;
    std::string ios_id;   // "tag_name" of this app's own entry; "2" makes app taps download directly
    std::string _country;  // the locale sent to the server
    std::string appCode;
    std::string appBag;
    std::string advertId;
    int appInfoNum = 0;
    std::vector<engine::JsonNode> appInfosAll;
    std::vector<engine::JsonNode> appInfos;  // the apps of the last reply that are not installed
    std::vector<std::string> appNameList;
    // Raised with the new `appInfos` after each good reply (the sample's tiles fill from it until the
    // animated more-games button takes the list).
    engine::Event<> showItemEvent;

    static constexpr const char* kMacIpKey = "QZAD_MacIp";
    // The locale of a two-letter country code ("other" when it is not in the table).
    static std::string CountryLocale(const std::string& code);

    static std::string StaticGetCountry();
    static std::string StaticGetAppCode();
    static std::string StaticGetAppBag();
    static std::string StaticGetMacIp();
    static std::string StaticGetAdvertId();
    static void StaticAdvert();
    static void StaticAdvertSuccess();
    static void StaticADClick();
    static void StaticMoreClick();
    static void StaticCommentClick();
    static void StaticProtocol();
    static void ClickNewGameIcon(const std::string& link);
    static void DownloadGame(const std::string& link);

    const std::string& GetCountry() const { return _country; }
    const std::string& GetAppCode() const { return appCode; }
    const std::string& GetAppBag() const { return appBag; }
    std::string GetMacIp();
    const std::string& GetAdvertId() const { return advertId; }
    void SetAdvertId(const std::string& id) { advertId = id; }
    void SetCountry(const std::string& code, bool refresh);
    void SetPara(const std::string& parameter);
    void SetAppList(const std::string& appList);
    void GetAppList();
    void ShowItem(const std::string& replyText);
    engine::JsonNode GetRandomAppData() const;
    // `appInfos`, or null while no app has come.
    const std::vector<engine::JsonNode>* GetAppDataList() const { return appInfoNum == 0 ? nullptr : &appInfos; }
    bool IsCanShowBanner() const;
    void ShowBanner();
    void ShowMoreGameView1();
    void ShowMoreGameView2();
    void Start_Advert();
    void Start_AdvertSuccess();
    void Start_ADClick();
    void Start_MoreClick();
    void Start_CommentClick();
    void Start_Protocol();
    void Start_CheckCode();
    void UpdateValue();
    void ClearSave();
    bool IsListed(const std::vector<std::string>& list, const std::string& sceneName) const;
    // While enabled: "UpdateValue" runs UpdateValue; every event is logged.
    void OnLanguageEvent(const MyLanguageEvent& e);

    static void Reflect(engine::TypeBuilder<Canvas_Start_Honor_overseas>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Ref<Canvas_Start_Honor_overseas> instance_;
    engine::Coroutine IEGetAppList();
    // Sends one report and logs its reply.
    void Report(const std::string& name, const engine::WebFields& fields);
    void ShowMoreGameView(engine::GameObject* slot);
    engine::CoroutineHandle appListStep_;
    std::shared_ptr<engine::WebRequest> appListRequest_;
};
