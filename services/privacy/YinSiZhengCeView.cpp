/*
 * Fetches the overseas policy over the web and shows it as plain text. Opening the view starts a
 * coroutine that posts the request, waits, and hands the reply to ShowItem, which checks it,
 * cleans it and lays it out. A short second coroutine then fits the scroll content to the text.
 * The running request and its coroutine are kept as members so that a repeated opening or the
 * view's destruction can stop them. The banner is hidden on opening and asked for again after
 * closing.
 */
#include "services/privacy/YinSiZhengCeView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/JsonNode.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/ServerSettings.h"
#include "services/privacy/PolicyText.h"
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"
#include "ui/views/ViewItemDisplay.h"

void YinSiZhengCeView::Reflect(engine::TypeBuilder<YinSiZhengCeView>& t) {
    t.Method("Show", &YinSiZhengCeView::Show).Method("GetData", &YinSiZhengCeView::GetData).Method("Close", &YinSiZhengCeView::Close);
}

void YinSiZhengCeView::Start() {
    if (engine::Button* b = showBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &YinSiZhengCeView::Show));
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &YinSiZhengCeView::Close));
}

void YinSiZhengCeView::OnDestroy() {
    if (request_) request_->Abort();
}

void YinSiZhengCeView::Close() {
    MySuperInvoke::Run(0.25f, engine::Action<>::Owned(this, [this] {
        gameObject()->GetOrAddComponent<ViewItemDisplay>()->Hide();
        MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [] {
            if (auto* canvas = Canvas_Start_Honor_overseas::Instance()) canvas->ShowBanner();
        }));
    }));
}

void YinSiZhengCeView::Show() {
    Canvas_Start_Honor_overseas::StaticProtocol();
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
    GetData();
    MyADManager::StaticHideBanner();
}

// Ends the earlier request and its coroutine before starting anew, so an older reply cannot
// overwrite a newer one.
void YinSiZhengCeView::GetData() {
    if (request_) request_->Abort();
    StopCoroutine(fetch_);
    fetch_ = StartCoroutine(Fetch());
}

engine::Coroutine YinSiZhengCeView::Fetch() {
    MyADManager* ads = MyADManager::Instance.Get();
    // Without an ad manager this is false and the other path is used.
    const bool dowlinapps = ads && ads->companyType == MyADManager::CompanyType::dowlinapps;
    const std::string url = ServerSettings::OverseasUrl(dowlinapps ? "/v1/api/protocolDowlinapps" : "/v1/api/protocolBrumelt");
    // No address means no request; the text stays as it was.
    if (url.empty()) co_return;
    auto request = engine::Web::PostForm(url, {{"country", Canvas_Start_Honor_overseas::StaticGetCountry()}},
                                         ServerSettings::TextOptions());
    // The member lets GetData and OnDestroy abort the request, while the local pointer keeps it
    // alive for the reads after the wait, when the member is already cleared.
    request_ = request;
    co_await engine::Wait::For(request);
    request_ = nullptr;
    engine::Log::Info(request->error());
    engine::Log::Info(std::to_string(request->responseCode()));
    engine::Log::Info(request->text());
    // A failed request is not singled out here; ShowItem's checks decide whether the reply is
    // usable.
    ShowItem(request->text());
}

void YinSiZhengCeView::ShowItem(const std::string& replyText) {
    // Done before the checks, so a rejected reply also ends the waiting picture.
    GameObjectTools::SetActive(waitImage.Get(), false);
    const engine::JsonNode json = engine::JsonNode::Parse(replyText);
    // Needs the status "200" and a string in data.content;
    // {"status":"200","data":{"content":"<p>Hi</p>"}} shows "Hi". Otherwise the old text stays.
    if (!json.IsObject() || json["status"].Text() != "200" || !json["data"]["content"].IsString()) {
        engine::Log::Info("获取数据失败");
        return;
    }
    const std::string text = PolicyText::CleanOverseas(json["data"]["content"].Text());
    // The width is set before the text goes in; the fit comes last because it reads the text's
    // height.
    Layout();
    if (engine::Text* t = txt.Get()) t->SetText(text);
    StartCoroutine(FitLater());
}

engine::Coroutine YinSiZhengCeView::FitLater() {
    co_await engine::Wait::Seconds(0.1f);
    Fit();
}

void YinSiViewOpenBtn::Start() {
    if (auto* b = GetComponent<engine::Button>())
        b->onClick.AddListener(engine::Action<>::Method(this, &YinSiViewOpenBtn::Open));
}

void YinSiViewOpenBtn::Open() {
    // Find has already logged a warning when it returns null, so nothing more is said here.
    if (auto* view = YinSiZhengCe_GuoNeiView::Find()) view->Show();
}
