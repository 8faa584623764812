/*
 * Fetches, shows and closes one full-screen advert. GetData starts Fetch, which asks the server
 * for a record, downloads its picture and sets isStandby; Show needs that flag, and Fetch calls it
 * itself when isAutoShow is set. Show slows the game and keeps the scale it found, which closing,
 * disabling or destroying the object puts back. The time in between is marked by shown_, so a
 * repeated Show or Close does nothing. Whichever web request is running sits in request_, where
 * StopFetch can abort it.
 */
#include "services/apps/QZInterAD.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/JsonNode.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Screen.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/ServerSettings.h"

void QZInterAD::Reflect(engine::TypeBuilder<QZInterAD>& t) {
    t.Method("GetData", &QZInterAD::GetData)
        .Method("Show", &QZInterAD::Show)
        .Method("Standby", &QZInterAD::Standby)
        .Method("Close", &QZInterAD::Close);
}

QZInterAD* QZInterAD::Find() { return engine::FindObjectOfType<QZInterAD>(); }

// Without an ad manager the object counts as overseas, here and in GetData. On other channels
// started_ stays false, so Update ignores touches.
void QZInterAD::Start() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (ads && ads->aDType != MyADManager::ADType::HonorHaiWai) {
        gameObject()->SetActive(false);
        return;
    }
    started_ = true;
    // Read once: Fetch picks the landscape or portrait picture by it, and a later turn of the
    // screen is not noticed.
    isHorizontal = engine::Screen::width() > engine::Screen::height();
    MyUGUI::FadeWithRay(this, 0, 0);
    if (engine::Button* b = clickBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &QZInterAD::ClickAD));
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &QZInterAD::Close));
}

void QZInterAD::OnDisable() { RestoreTimeScale(); }

void QZInterAD::OnDestroy() {
    RestoreTimeScale();
    StopFetch();
}

// OnDisable, OnDestroy and Close can all come here for one showing. Clearing shown_ lets only the
// first of them set the scale, so a scale chosen by other code afterwards is not overwritten.
void QZInterAD::RestoreTimeScale() {
    if (!shown_) return;
    shown_ = false;
    engine::Time::SetTimeScale(foundScale_);
}

// The coroutine is stopped along with the request, so the steps after its wait do not go on with
// an aborted reply.
void QZInterAD::StopFetch() {
    if (request_) request_->Abort();
    request_ = nullptr;
    StopCoroutine(fetch_);
    fetch_ = {};
}

void QZInterAD::GetData() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (ads && ads->aDType != MyADManager::ADType::HonorHaiWai) return;
    if (!gameObject()->activeInHierarchy()) return;
    engine::Log::Info("华为海外 GetData Start");
    StopFetch();
    fetch_ = StartCoroutine(Fetch());
}

engine::Coroutine QZInterAD::Fetch() {
    // Cleared before anything can fail: each early exit below leaves nothing to show, even if an
    // earlier advert was ready.
    isStandby = false;
    const std::string url = ServerSettings::OverseasUrl("/v1/api/advert");
    if (url.empty()) co_return;
    auto reply = engine::Web::PostForm(url,
                                       {{"country", Canvas_Start_Honor_overseas::StaticGetCountry()},
                                        {"app_code", Canvas_Start_Honor_overseas::StaticGetAppCode()},
                                        {"mac_ip", Canvas_Start_Honor_overseas::StaticGetMacIp()}},
                                       ServerSettings::TextOptions());
    request_ = reply;
    co_await engine::Wait::For(reply);
    request_ = nullptr;
    engine::Log::Info("华为海外 request.error" + reply->error());
    engine::Log::Info("华为海外 request.responseCode" + std::to_string(reply->responseCode()));
    engine::Log::Info("华为海外 request.downloadHandler.text" + reply->text());
    engine::Log::Info("华为海外 GetData End " + reply->text());
    const engine::JsonNode json = engine::JsonNode::Parse(reply->text());
    if (!json.IsObject() || json["status"].Text() != "200") {
        engine::Log::Info("获取数据失败");
        co_return;
    }
    Canvas_Start_Honor_overseas::StaticAdvert();
    const engine::JsonNode data = json["data"];
    const std::string picture = data[isHorizontal ? "landscape_image" : "portrait_image"].Text();
    baoMing = data["advert_bag"].Text();
    ios_id = data["ios_id"].Text();
    if (auto* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->SetAdvertId(data["advert_id"].Text());
    engine::Log::Info("Kesvo插页:" + picture);
    if (picture.empty()) co_return;
    auto download = engine::Web::GetTexture(picture, ServerSettings::PictureOptions());
    request_ = download;
    co_await engine::Wait::For(download);
    request_ = nullptr;
    if (engine::Image* shown = image.Get()) {
        // Without a texture the sprite is cleared, so the picture of an earlier advert does not
        // stay up over the new app's id.
        const auto& texture = download->texture();
        shown->SetSprite(texture ? engine::Sprite::Create(texture,
                                                          {0, 0, static_cast<float>(texture->width()),
                                                           static_cast<float>(texture->height())},
                                                          {0, 0})
                                 : nullptr);
    }
    isStandby = true;
    engine::Log::Info("Kesvo插页广告 准备完成");
    if (isAutoShow) Show();
}

void QZInterAD::Show() {
    if (!isStandby) {
        engine::Log::Info("AD Kesvo插页广告,没有准备好");
        return;
    }
    if (shown_) return;
    const float scale = engine::Time::timeScale();
    if (scale <= 0.1f) {
        engine::Log::Info("QZInterAD: game paused, not shown");
        return;
    }
    // The check above means that the kept scale is always over 0.1, so putting it back cannot
    // leave the game frozen.
    foundScale_ = scale;
    shown_ = true;
    engine::Time::SetTimeScale(0.001f);
    MyUGUI::FadeImmediate(transform(), 1);
    engine::GameObject* panel = moveItem.Get();
    engine::GameObject* out = outScreenPos.Get();
    engine::GameObject* center = centerPos.Get();
    if (panel && out) panel->transform()->SetPosition(out->transform()->position());
    if (panel && center) {
        engine::Tweens::Kill(panel->transform());
        // The slow scale is already set, so the duration is 0.001 * 0.5 = 0.0005 s of game time,
        // which is half a second of real time. A plain 0.5 would take 500 s.
        engine::Tweens::Move(panel->transform(), center->transform()->position(), engine::Time::timeScale() * 0.5f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(engine::Action<>::Owned(this, [this] { MyUGUI::FadeWithRay(this, 1, 0); }));
    } else {
        MyUGUI::FadeWithRay(this, 1, 0);
    }
    MyADManager::StaticHideBanner();
    Canvas_Start_Honor_overseas::StaticAdvertSuccess();
}

void QZInterAD::ClickAD() {
    if (ios_id == "2")
        Canvas_Start_Honor_overseas::ClickNewGameIcon(baoMing);
    else
        Canvas_Start_Honor_overseas::DownloadGame(baoMing);
    Canvas_Start_Honor_overseas::StaticADClick();
}

// The advert stays ready after closing, since isStandby is not touched: Show can bring the same
// one back until the next Fetch.
void QZInterAD::Close() {
    if (!shown_) return;
    // The scale goes back before the slide starts, so its 0.5 s run at the speed the game had
    // before the advert.
    RestoreTimeScale();
    engine::GameObject* panel = moveItem.Get();
    engine::GameObject* out = outScreenPos.Get();
    // Runs when the slide out has ended, or at once when there is nothing to slide. The event
    // comes last, after the banner has been asked for again.
    auto end = engine::Action<>::Owned(this, [this] {
        MyUGUI::FadeWithRay(this, 0, 0);
        MyADManager::StaticShowBanner();
        finEvent.Invoke();
    });
    if (panel && out) {
        engine::Tweens::Kill(panel->transform());
        engine::Tweens::Move(panel->transform(), out->transform()->position(), 0.5f)
            .SetEase(engine::Ease::OutExpo)
            .OnComplete(end);
    } else {
        end();
    }
}

// Follows the gesture through stepIndex: five touches arm it, three then call Show, and none
// disarms it. While armed, another five changes nothing and any other count disarms it, so 5 then
// 3 shows the advert, but 5, 4, 3 seen in separate frames does not.
void QZInterAD::Update() {
    if (!started_) return;
    const int touches = engine::Input::touchCount();
    if (touches == 0) {
        stepIndex = 0;
        return;
    }
    if (stepIndex == 0) {
        if (touches == 5) {
            engine::Log::Info("QZInterAD touchCount 5");
            stepIndex = 1;
        }
        return;
    }
    if (touches == 5) return;
    if (touches == 3) {
        // Reached on every frame that still has three touches; once the advert is up, shown_ makes
        // the repeated calls do nothing.
        Show();
        return;
    }
    engine::Log::Info("QZInterAD touchCount error");
    stepIndex = 0;
}

void QZInterADShowAction::Start() {
    // Asks once, at the start: an advert that becomes ready later is not shown from here.
    if (QZInterAD* ad = QZInterAD::Find()) ad->Show();
}
