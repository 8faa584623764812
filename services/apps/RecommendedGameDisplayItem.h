// The tile that shows one of the maker's other apps: its name, its icon downloaded from the app
// record's address (fading in over 0.7 s), and where a tap leads (by channel and download flag).
// SetData (overseas record) or SetData2 (domestic record) fill it and hide it; ShowImageWithAnim
// downloads and shows the icon, then raises `vextaEvent`. A new download stops the running one, a
// failed one leaves the icon empty, and a tile destroyed meanwhile aborts its request.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/io/JsonNode.h"
#include "engine/io/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RecommendedGameDisplayItem : public engine::Behaviour {
    ENGINE_COMPONENT(RecommendedGameDisplayItem, engine::Behaviour)
public:
    RecommendedGameDisplayItem() = default;
    RecommendedGameDisplayItem(const RecommendedGameDisplayItem& o)
        : engine::Behaviour(o), image(o.image), yuanJiao(o.yuanJiao), txt(o.txt), link(o.link), imagePack(o.imagePack),
          waitImage(o.waitImage), ios_id(o.ios_id), imageUrl(o.imageUrl), vextaEvent(o.vextaEvent) {}

    engine::Ref<engine::Image> image;     // the icon
    engine::Ref<engine::Image> yuanJiao;  // frame with curved corners over the icon
    engine::Ref<engine::Text> txt;        // the app's name
    std::string link;                     // what a tap passes on
    engine::Ref<engine::GameObject> imagePack;  // holder of the icon
    engine::Ref<engine::GameObject> waitImage;  // shown while the icon downloads
    std::string ios_id;                   // download flag as stored ("2": download directly)
    std::string imageUrl;
    engine::Event<> vextaEvent;           // raised each time the icon has been shown

    void SetData(const engine::JsonNode& record);   // overseas record
    void SetData2(const engine::JsonNode& record);  // domestic record
    void ChangeData(const std::string& name, const std::string& newLink);
    void ChangeData(const std::shared_ptr<engine::Texture2D>& picture);
    void SetImageUrl(const std::string& url) { imageUrl = url; }
    void ShowWait();
    void Hide();
    void ShowImageWithAnim(engine::Action<> action = {});
    engine::Coroutine DownloadImage();
    void RotateAnim();
    void Click();

    static void Reflect(engine::TypeBuilder<RecommendedGameDisplayItem>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::WebRequest> download_;
    engine::CoroutineHandle downloadStep_;
    bool wired_ = false;
};
