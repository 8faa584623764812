/*
 * Shows the domestic policy text inside a panel that is switched on and off. Opening the panel
 * starts a fresh fetch each time; the reply is checked, cleaned and laid out, and the scroll
 * content is fitted a moment later. The current reply and coroutine are members, so a new fetch or
 * the view's destruction can end them. It has to work while the consent screen has almost stopped
 * game time, which shapes the final wait.
 */
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/JsonNode.h"
#include "foundation/objects/GameObjectTools.h"
#include "services/apps/ServerSettings.h"
#include "services/privacy/PolicyText.h"

void YinSiZhengCe_GuoNeiView::Reflect(engine::TypeBuilder<YinSiZhengCe_GuoNeiView>& t) {
    t.Method("Show", &YinSiZhengCe_GuoNeiView::Show)
        .Method("GetData", &YinSiZhengCe_GuoNeiView::GetData)
        .Method("Finish", &YinSiZhengCe_GuoNeiView::Finish)
        .Method("Close", &YinSiZhengCe_GuoNeiView::Close);
}

// Searches anew on each call and stores nothing, so callers must test the result for null.
YinSiZhengCe_GuoNeiView* YinSiZhengCe_GuoNeiView::Find() {
    auto* view = engine::FindObjectOfType<YinSiZhengCe_GuoNeiView>();
    if (!view) engine::Log::Warning("YinSiZhengCe_GuoNeiView: none in the scene; the policy text is not shown");
    return view;
}

void YinSiZhengCe_GuoNeiView::Start() {
    if (engine::Button* b = showBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &YinSiZhengCe_GuoNeiView::Show));
    if (engine::Button* b = closeBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &YinSiZhengCe_GuoNeiView::Close));
    // The panel starts closed, whatever its state in the scene.
    GameObjectTools::SetActive(displayView.Get(), false);
}

void YinSiZhengCe_GuoNeiView::OnDestroy() {
    if (reply_) reply_->Abort();
}

// Does not stop a running fetch; the next Show aborts it and asks again.
void YinSiZhengCe_GuoNeiView::Close() { GameObjectTools::SetActive(displayView.Get(), false); }

void YinSiZhengCe_GuoNeiView::Show() {
    GameObjectTools::SetActive(displayView.Get(), true);
    GetData();
}

void YinSiZhengCe_GuoNeiView::GetData() {
    // Abort and stop come before the new start, so at most one fetch is left to fill the text.
    if (reply_) reply_->Abort();
    StopCoroutine(fetch_);
    fetch_ = StartCoroutine(Fetch());
}

engine::Coroutine YinSiZhengCe_GuoNeiView::Fetch() {
    reply_ = HttpPostAndGet::HttpGet(ServerSettings::DomesticUrl("/port/api/protocal"), "p_type=1");
    // The local copy ties this run to the reply it asked for, whatever `reply_` is set to later.
    HttpReplyPtr reply = reply_;
    co_await engine::Wait::For(reply);
    co_await engine::Wait::NextFrame();
    const engine::JsonNode json = engine::JsonNode::Parse(reply->text());
    // Needs the status "success" and a string in data.p_content, unlike the overseas reply with
    // its "200" and data.content. Anything else is logged and the text stays unchanged.
    if (json.IsObject() && json["status"].Text() == "success" && json["data"]["p_content"].IsString())
        ShowItem(json["data"]["p_content"].Text());
    else
        engine::Log::Info("获取数据失败");
}

void YinSiZhengCe_GuoNeiView::ShowItem(const std::string& html) {
    GameObjectTools::SetActive(waitImage.Get(), false);
    const std::string text = PolicyText::CleanDomestic(html);
    engine::Log::Info(text);
    // Width first, then the text, then the delayed fit, which needs the height of the text now
    // set.
    Layout();
    if (engine::Text* t = txt.Get()) t->SetText(text);
    StartCoroutine(FitLater());
}

engine::Coroutine YinSiZhengCe_GuoNeiView::FitLater() {
    // Scaled by the time scale, so it is about 0.1 s of real time even under the consent screen.
    co_await engine::Wait::Seconds(0.1f * engine::Time::timeScale());
    Fit();
}
