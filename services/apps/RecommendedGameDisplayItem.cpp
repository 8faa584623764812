/*
 * Fills one app tile, downloads its icon and handles the tap. SetData or SetData2 stores the
 * record and hides the tile, so ShowImageWithAnim has to follow to make it visible. That starts
 * DownloadImage, which shows the wait image, then the icon and name, and lets the tile take taps
 * again. The request that currently counts is kept in download_, and a step that finds another one
 * there gives up. Click passes the link on by channel and ios_id.
 */
#include "services/apps/RecommendedGameDisplayItem.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/ServerSettings.h"

void RecommendedGameDisplayItem::Reflect(engine::TypeBuilder<RecommendedGameDisplayItem>& t) {
    t.Method("Click", &RecommendedGameDisplayItem::Click)
        .Method("RotateAnim", &RecommendedGameDisplayItem::RotateAnim)
        .Method("Hide", &RecommendedGameDisplayItem::Hide)
        .Method("ShowWait", &RecommendedGameDisplayItem::ShowWait);
}

void RecommendedGameDisplayItem::Start() {
    // A second run would add a second listener, and one tap would then call Click twice.
    if (wired_) return;
    wired_ = true;
    if (auto* button = GetComponent<engine::Button>())
        button->onClick.AddListener(engine::Action<>::Method(this, &RecommendedGameDisplayItem::Click));
}

void RecommendedGameDisplayItem::OnDestroy() {
    if (download_) download_->Abort();
    download_ = nullptr;
}

void RecommendedGameDisplayItem::SetData(const engine::JsonNode& record) {
    // Every key is read before anything changes: a record without one leaves the tile as it was.
    for (const char* key : {"app_name", "app_image", "app_url", "tag_name"})
        if (!record[key].exists()) return;
    if (engine::Text* t = txt.Get()) t->SetText(record["app_name"].Text());
    imageUrl = record["app_image"].Text();
    link = record["app_url"].Text();
    ios_id = record["tag_name"].Text();
    Hide();
}

void RecommendedGameDisplayItem::SetData2(const engine::JsonNode& record) {
    for (const char* key : {"app_name", "app_image", "app_link", "is_recommend"})
        if (!record[key].exists()) return;
    if (engine::Text* t = txt.Get()) t->SetText(record["app_name"].Text());
    imageUrl = record["app_image"].Text();
    link = record["app_link"].Text();
    ios_id = record["is_recommend"].Text();
    // Both "1" and "2" end up as "2", the value that makes Click download on either kind of
    // channel; "0" stays "0" and opens the app's page step, ClickNewGameIcon, instead.
    if (ios_id == "1") ios_id = "2";
    Hide();
}

// Changes name and link only; the icon's address and the download flag stay those of the last
// record.
void RecommendedGameDisplayItem::ChangeData(const std::string& name, const std::string& newLink) {
    if (engine::Text* t = txt.Get()) t->SetText(name);
    link = newLink;
}

// A null picture clears the icon. Otherwise the sprite covers the whole texture: one of 128 by 64
// gives the rectangle 0, 0, 128, 64.
void RecommendedGameDisplayItem::ChangeData(const std::shared_ptr<engine::Texture2D>& picture) {
    engine::Image* icon = image.Get();
    if (!icon) return;
    if (!picture) {
        icon->SetSprite(nullptr);
        return;
    }
    icon->SetSprite(engine::Sprite::Create(
        picture, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())}, {0, 0}));
}

void RecommendedGameDisplayItem::ShowWait() { GameObjectTools::SetActive(waitImage.Get(), true); }

// Switches off the parts and not the tile's own object, which still has to run the download
// coroutine.
void RecommendedGameDisplayItem::Hide() {
    GameObjectTools::SetActive(waitImage.Get(), false);
    GameObjectTools::SetActive(imagePack.Get(), false);
    GameObjectTools::SetActive(static_cast<engine::Component*>(txt.Get()), false);
    MyUGUI::Ray(transform(), false);
}

void RecommendedGameDisplayItem::ShowImageWithAnim(engine::Action<> action) {
    // Drops every listener, not just the last action, so a replaced download does not call its old
    // action. A listener added directly to the event has to be added again after each call.
    vextaEvent.RemoveAllListeners();
    if (action) vextaEvent.AddListener(std::move(action));
    // The running download would land its old icon on the new app.
    if (download_) download_->Abort();
    download_ = nullptr;
    StopCoroutine(downloadStep_);
    downloadStep_ = StartCoroutine(DownloadImage());
}

engine::Coroutine RecommendedGameDisplayItem::DownloadImage() {
    GameObjectTools::SetActive(waitImage.Get(), true);
    GameObjectTools::SetActive(imagePack.Get(), false);
    GameObjectTools::SetActive(static_cast<engine::Component*>(txt.Get()), false);
    auto request = engine::Web::GetTexture(imageUrl, ServerSettings::PictureOptions());
    download_ = request;
    co_await engine::Wait::For(request);
    // The local copy is compared with the member: OnDestroy leaves null there and a newer call its
    // own request. Going on would clear the newer request and show the wrong icon.
    if (download_ != request) co_return;  // stopped meanwhile
    download_ = nullptr;
    if (!request->succeeded()) engine::Log::Info("icon not shown: " + request->error());
    // A failure passes null, and the steps below run all the same: the tile appears with its name
    // and without an icon, can be tapped, and raises the event.
    ChangeData(request->succeeded() ? request->texture() : nullptr);
    GameObjectTools::SetActive(waitImage.Get(), false);
    GameObjectTools::SetActive(imagePack.Get(), true);
    GameObjectTools::SetActive(static_cast<engine::Component*>(txt.Get()), true);
    MyUGUI::FadeImmediate(transform(), 1);
    if (engine::Image* frame = yuanJiao.Get()) MyUGUI::FadeImmediate(frame->transform(), 1);
    if (engine::Image* icon = image.Get()) {
        // Set to 0 first so that the fade has somewhere to start; the tile and its frame are at
        // full strength at once.
        MyUGUI::FadeImmediate(icon->transform(), 0);
        MyUGUI::Fade(icon->transform(), 1, 0.7f);
    }
    MyUGUI::Ray(transform(), true);
    vextaEvent.Invoke();
}

void RecommendedGameDisplayItem::RotateAnim() {
    engine::GameObject* holder = imagePack.Get();
    if (!holder) return;
    // An earlier punch is ended first so that two do not turn the holder together. One lasts 1 s,
    // and a corner with a single tile wiggles it every second.
    engine::Tweens::Kill(holder->transform(), true);
    engine::Tweens::PunchRotation(holder->transform(), {0, 0, 20}, 1, 4, 1).SetEase(engine::Ease::Linear);
}

// Without an ad manager the tap goes to the overseas canvas, as on every channel but the domestic
// one. The domestic branch also downloads for "1", a value that SetData2 never leaves but SetData
// can store.
void RecommendedGameDisplayItem::Click() {
    MyADManager* ads = MyADManager::Instance.Get();
    const bool honor = ads && ads->aDType == MyADManager::ADType::Honor;
    if (honor) {
        if (ios_id == "2" || ios_id == "1")
            Canvas_Start_Honor::DownloadGame(link);
        else
            Canvas_Start_Honor::ClickNewGameIcon(link);
    } else if (ios_id == "2") {
        Canvas_Start_Honor_overseas::DownloadGame(link);
    } else {
        Canvas_Start_Honor_overseas::ClickNewGameIcon(link);
    }
}
