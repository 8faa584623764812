// The domestic store channel's start canvas: this app's package id, the installed apps, the top and
// sub lists of the maker's other apps fetched from the domestic server (installed apps left out), the
// flag that makes app taps download directly, the banner rule of the channel and the two slots of the
// more-games views. The first canvas created is `Instance`; the statics do nothing without one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonNode.h"
#include "services/apps/HttpPostAndGet.h"

class Canvas_Start_Honor : public engine::Behaviour {
    ENGINE_COMPONENT(Canvas_Start_Honor, engine::Behaviour)
public:
    Canvas_Start_Honor() = default;
    Canvas_Start_Honor(const Canvas_Start_Honor& o)
        : engine::Behaviour(o), sceneNameList_NoBanner(o.sceneNameList_NoBanner),
          sceneNameList_ShowQZAD(o.sceneNameList_ShowQZAD), moreGameViewPrefab(o.moreGameViewPrefab),
          moreGameViewSlot(o.moreGameViewSlot), moreGameViewSlot2(o.moreGameViewSlot2), ios_id(o.ios_id), appBag(o.appBag),
          appNameList(o.appNameList), topAppDataList(o.topAppDataList), subAppDataList(o.subAppDataList) {}

    static Canvas_Start_Honor* Instance();

    std::vector<std::string> sceneNameList_NoBanner = {"start", "map"};
    std::vector<std::string> sceneNameList_ShowQZAD;
    engine::Ref<engine::GameObject> moreGameViewPrefab;
    engine::Ref<engine::GameObject> moreGameViewSlot;
    engine::Ref<engine::GameObject> moreGameViewSlot2;
    std::string ios_id;  // "2": app taps download directly
    std::string appBag;  // this app's package id
    std::vector<std::string> appNameList;  // installed apps
    std::vector<engine::JsonNode> topAppDataList;
    std::vector<engine::JsonNode> subAppDataList;
    // Raised when both lists have arrived (the sample's tiles fill from it until the animated
    // more-games button takes the lists).
    engine::Event<> dataGetFinishEvent;

    static std::string StaticGetAppBag();
    static void ClickNewGameIcon(const std::string& link);
    static void DownloadGame(const std::string& link);
    // The records whose package id is not installed, in order.
    static std::vector<engine::JsonNode> GetJsonDataList(const engine::JsonNode& array);
    // The text of an "app_link" after its first "=", or the whole text.
    static std::string PackageIdOf(const engine::JsonNode& record);

    const std::string& GetAppBag() const { return appBag; }
    void SetPara(const std::string& text) { appBag = text; }
    void SetAppList(const std::string& appList);
    void ShowMoreGameView1();
    void ShowMoreGameView2();
    void ShowBanner();
    bool IsCanShowBanner() const;
    // One record of the top or the sub list (an even or odd draw of 0..99); empty when that list is.
    engine::JsonNode GetRandomAppData() const;
    std::vector<engine::JsonNode> GetRandomAppData(int count) const;
    std::vector<engine::JsonNode> GetRandomJsonData(const engine::JsonNode& array, int count) const;
    void DataGetFinish();
    void ClearSave();
    bool IsListed(const std::vector<std::string>& list, const std::string& sceneName) const;

    static void Reflect(engine::TypeBuilder<Canvas_Start_Honor>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Ref<Canvas_Start_Honor> instance_;
    engine::Coroutine Fetch();
    // Reads a reply into a list (false, logged, when it failed) and applies the own-app flag.
    bool ReadList(const std::string& body, std::vector<engine::JsonNode>& into);
    void ShowMoreGameView(engine::GameObject* slot);
    void StopFetch();
    engine::CoroutineHandle fetch_;
    HttpReplyPtr reply_;
};
