// The in-house interstitial of the overseas store channel: one advert for another of the maker's apps
// fetched from the overseas server, its picture downloaded, slid in over the game with the game all
// but frozen (time scale 0.001), a tap opening or downloading the advertised app, showing and clicking
// reported. It is ready once its picture's download has ended (a picture that cannot be used shows
// empty). A hidden gesture shows it: five fingers, then three. Off the overseas channel it switches
// its object off and never fetches.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/io/WebRequest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/Singleton.h"

class QZInterAD : public Singleton<QZInterAD> {
    ENGINE_COMPONENT(QZInterAD, Singleton<QZInterAD>)
public:
    QZInterAD() = default;
    QZInterAD(const QZInterAD& o)
        : Singleton<QZInterAD>(o), moveItem(o.moveItem), centerPos(o.centerPos), outScreenPos(o.outScreenPos),
          clickBtn(o.clickBtn), closeBtn(o.closeBtn), image(o.image), isAutoShow(o.isAutoShow), finEvent(o.finEvent) {}

    // The live advert of the loaded scenes, or null: never made where the scene has none.
    static QZInterAD* Find();

    engine::Ref<engine::GameObject> moveItem;
    engine::Ref<engine::GameObject> centerPos;
    engine::Ref<engine::GameObject> outScreenPos;
    engine::Ref<engine::Button> clickBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Image> image;
    bool isHorizontal = false;
    bool isAutoShow = true;
    int stepIndex = 0;
    std::string baoMing;  // package id of the advertised app
    std::string ios_id;
    bool isStandby = false;
    engine::Event<> finEvent;

    // Fetches a new advert (a running fetch stops).
    void GetData();
    // Shows the ready advert: nothing while it shows, nor while the game is paused (time scale 0.1
    // or below: logged "QZInterAD: game paused, not shown", it stays ready).
    void Show();
    void Standby() {}
    void Close();
    void ClickAD();
    bool isShown() const { return shown_; }

    static void Reflect(engine::TypeBuilder<QZInterAD>& t);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Coroutine Fetch();
    void StopFetch();
    void RestoreTimeScale();
    engine::CoroutineHandle fetch_;
    std::shared_ptr<engine::WebRequest> request_;
    bool shown_ = false;
    bool started_ = false;
    float foundScale_ = 1;
};

// Shows the in-house interstitial when its scene starts.
class QZInterADShowAction : public engine::Behaviour {
    ENGINE_COMPONENT(QZInterADShowAction, engine::Behaviour)
public:
    void Standby() {}
    static void Reflect(engine::TypeBuilder<QZInterADShowAction>& t) { t.Method("Standby", &QZInterADShowAction::Standby); }

protected:
    void Start() override;
};
