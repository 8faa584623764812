/*
 * Builds the two store-channel scenes object by object and fills their app tiles at run time.
 * RegisterAppsDemo hands the builders to the engine by name; a builder makes the ad manager, the
 * canvas, the start component and the tile row, then wires its other views through their public
 * fields. AppTilesDemo listens for the start component's event, deals the fetched records out to
 * the tiles and reveals the icons in a chain in which one finished animation starts the next. Tile
 * positions are offsets from the middle of a 1920 x 1080 screen, so {-400, 150} is the point 560,
 * 690.
 */
#include "content/AppsDemo.h"

#include <string>

#include "content/MoreGamesParts.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/QZInterAD.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"
#include "services/rewards/RewardBtn.h"
#include "services/rewards/RewardBtnEvent.h"

namespace content {

namespace {

// Text colour in bytes. It is divided by 255 where it is used, because engine::Color takes floats
// from 0 to 1: red 60 becomes about 0.235.
const engine::Color32 kInk{60, 50, 70, 255};

// Makes a centred text in one of two layouts, chosen by size.x. A positive width places it at the
// given offset with that size; the default of 0 stretches it over the parent and ignores the
// offset, which is how ButtonAt centres its captions.
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vector2 at = {0, 0}, engine::Vector2 size = {0, 0}) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    auto* rect = Rect(g);
    if (size.x > 0) {
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
    } else {
        FillParent(g);
    }
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(engine::Color(kInk.r / 255.0f, kInk.g / 255.0f, kInk.b / 255.0f, 1));
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text is left out of hit testing, so a tap on a caption lands on the picture of the button
    // beneath it.
    label->SetRaycastTarget(false);
    return label;
}

// The picture gives the button its tappable area. The caption is a stretched child named after the
// button, so "Accept" gets "AcceptLabel".
engine::GameObject* ButtonAt(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                             const std::string& text, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->AddComponent<engine::Button>();
    Label(g->transform(), name + "Label", text, 40);
    return g;
}

// The ad manager of a store channel, on its own canvas, kept across loads.
MyADManager* AdManager(MyADManager::ADType channel) {
    // Created without a parent, so that it does not hang under the scene's own canvas, which the
    // builder makes anew.
    engine::GameObject* root = engine::GameObject::CreateUI("ADManager");
    root->AddComponent<engine::Canvas>()->SetSortingOrder(900);
    root->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1920, 1080});
    engine::DontDestroyOnLoad(root);
    auto* ads = root->AddComponent<MyADManager>();
    // Set after AddComponent has returned, so code that runs inside AddComponent does not see this
    // channel yet.
    ads->aDType = channel;
    return ads;
}

// Three tiles in a row at y = 150 (taps at 560 690, 960 690, 1360 690), each hidden until filled.
AppTilesDemo* Tiles(engine::Transform* canvas, bool overseas) {
    engine::GameObject* row = engine::GameObject::CreateUI("Tiles", canvas);
    FillParent(row);
    auto* demo = row->AddComponent<AppTilesDemo>();
    demo->overseas = overseas;
    // i = 0, 1, 2 gives x = -400, 0, 400, while the numbers in the object names start at 1. Tiles
    // are pushed from left to right, and that order decides both which record a tile gets and when
    // its icon is revealed.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::GameObject* tile = Picture("Tile" + n, row->transform(), {-400.0f + 400 * i, 150}, {260, 300},
                                           {255, 250, 240, 255});
        tile->AddComponent<engine::Button>();
        auto* item = tile->AddComponent<RecommendedGameDisplayItem>();
        // The holder fixes the place and size and the icon stretches to fit it, so resizing the
        // holder resizes the icon as well.
        engine::GameObject* holder = engine::GameObject::CreateUI("ImagePack" + n, tile->transform());
        Rect(holder)->SetAnchoredPosition({0, 30});
        Rect(holder)->SetSizeDelta({200, 200});
        engine::GameObject* icon = engine::GameObject::CreateUI("Icon" + n, holder->transform());
        FillParent(icon);
        auto* iconImage = icon->AddComponent<engine::Image>();
        iconImage->SetRaycastTarget(false);
        engine::GameObject* wait = Picture("Wait" + n, tile->transform(), {0, 30}, {120, 120}, {200, 200, 210, 255});
        wait->GetComponent<engine::Image>()->SetRaycastTarget(false);
        engine::Text* name = Label(tile->transform(), "Name" + n, "", 30, {0, -115}, {250, 50});
        item->image = iconImage;
        item->imagePack = holder;
        item->waitImage = wait;
        item->txt = name;
        // Called once the four fields are set, so that Hide has its parts to work on. A tile that
        // later gets no record stays as this call left it.
        item->Hide();
        demo->tiles.push_back(item);
    }
    return demo;
}

// ---- StartHonor ----

void BuildStartHonor() {
    AdManager(MyADManager::ADType::Honor);
    engine::Transform* canvas = CameraCanvas("Canvas");
    FillParent(Picture("HonorBackground", canvas, {0, 0}, {0, 0}, {235, 225, 245, 255}));
    Label(canvas, "HonorTitle", "StartHonor: the maker's apps", 50, {0, 420}, {1200, 80});
    engine::GameObject* start = engine::GameObject::CreateUI("Canvas_Start_Honor", canvas);
    FillParent(start);
    // AppTilesDemo::Start looks this component up through its Instance(). The false given to Tiles
    // has to agree with the component added here, since that flag decides which of the two start
    // canvases is asked for records.
    start->AddComponent<Canvas_Start_Honor>();
    Tiles(canvas, false);
    AddMoreGamesParts(canvas, start, false);

    // The consent screen over everything: "Policy" at 960 390, "Accept" at 710 240, "Refuse" at 1210 240.
    engine::GameObject* consent = Picture("Consent", canvas, {0, 0}, {0, 0}, {120, 100, 140, 255});
    FillParent(consent);
    Label(consent->transform(), "ConsentText", "Please read and accept the privacy policy", 44, {0, 250}, {1400, 80});
    engine::GameObject* accept = ButtonAt("Accept", consent->transform(), {-250, -300}, {360, 120}, "Accept",
                                          {90, 190, 110, 255});
    engine::GameObject* refuse = ButtonAt("Refuse", consent->transform(), {250, -300}, {360, 120}, "Refuse",
                                          {200, 90, 90, 255});
    engine::GameObject* link = ButtonAt("Policy", consent->transform(), {0, -150}, {420, 100}, "Privacy policy",
                                        {110, 140, 220, 255});
    auto* view = consent->AddComponent<PrivacyPolicyView>();
    view->comitBtn = accept->GetComponent<engine::Button>();
    view->cancelBtn = refuse->GetComponent<engine::Button>();
    view->linkBtn = link->GetComponent<engine::Button>();
    // The view is given the very object it sits on, so switching that object off takes the view
    // along with it.
    view->privacyPolicyGO = consent;

    // The policy text over the consent screen; "Close" at 1480 840.
    engine::GameObject* policy = engine::GameObject::CreateUI("PolicyView", canvas);
    FillParent(policy);
    auto* text = policy->AddComponent<YinSiZhengCe_GuoNeiView>();
    engine::GameObject* display = Picture("PolicyPanel", policy->transform(), {0, 0}, {1200, 760}, {255, 255, 255, 255});
    engine::GameObject* scroll = engine::GameObject::CreateUI("PolicyScroll", display->transform());
    Rect(scroll)->SetAnchoredPosition({-60, -20});
    Rect(scroll)->SetSizeDelta({1000, 600});
    engine::GameObject* content = engine::GameObject::CreateUI("PolicyContent", scroll->transform());
    // Anchored along the top edge with the pivot on that edge, so added height extends downwards
    // and the first line keeps its place. A width delta of 0 means the full width of the parent,
    // here 1000. The text body inside is set up the same way.
    Rect(content)->SetAnchors({0, 1}, {1, 1});
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({0, 600});
    engine::GameObject* body = engine::GameObject::CreateUI("PolicyText", content->transform());
    Rect(body)->SetAnchors({0, 1}, {1, 1});
    Rect(body)->SetPivot({0.5f, 1});
    Rect(body)->SetSizeDelta({0, 100});
    auto* bodyText = body->AddComponent<engine::Text>();
    bodyText->SetFontSize(36);
    // With wrapping on, the height depends on the length of the text. The 100 set above is only a
    // starting value; the fitter added below is there to size the object to its content.
    bodyText->SetWrap(true);
    bodyText->SetColor(engine::Color(kInk.r / 255.0f, kInk.g / 255.0f, kInk.b / 255.0f, 1));
    bodyText->SetRaycastTarget(false);
    body->AddComponent<engine::ContentSizeFitter>();
    engine::GameObject* bar = Picture("PolicyBar", display->transform(), {570, 0}, {20, 600}, {200, 200, 210, 255});
    engine::GameObject* wait = Picture("PolicyWait", display->transform(), {0, 0}, {100, 100}, {200, 200, 210, 255});
    engine::GameObject* close = ButtonAt("Close", display->transform(), {520, 300}, {140, 100}, "X", {200, 90, 90, 255});
    text->displayView = display;
    text->txt = bodyText;
    text->content = content;
    text->scrollView = scroll;
    text->scrollbar = bar->AddComponent<engine::Scrollbar>();
    text->waitImage = wait;
    text->closeBtn = close->GetComponent<engine::Button>();
    text->root = canvas->gameObject();
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
}

// ---- StartOverseas ----

// The lock overlay of the rewarded unlock buttons: a button whose first child is the lock picture.
engine::GameObject* BuildRewardOverlay() {
    // Has no parent because it is a resource template and not part of a scene. Further children
    // belong after the lock, which has to stay first; the lock takes no raycasts, so a tap on it
    // counts for the button.
    engine::GameObject* g = Picture("RewardAdBtnPrefab", nullptr, {0, 0}, {0, 0}, {40, 40, 60, 160});
    g->AddComponent<engine::Button>();
    Picture("RewardLock", g->transform(), {0, 0}, {90, 90}, {250, 210, 90, 255})
        ->GetComponent<engine::Image>()
        ->SetRaycastTarget(false);
    return g;
}

// Follows the pattern of BuildStartHonor with the overseas start component, so Tiles and
// AddMoreGamesParts both get true; component and flags have to change together.
void BuildStartOverseas() {
    AdManager(MyADManager::ADType::HonorHaiWai);
    engine::Transform* canvas = CameraCanvas("Canvas");
    FillParent(Picture("OverseasBackground", canvas, {0, 0}, {0, 0}, {225, 240, 245, 255}));
    Label(canvas, "OverseasTitle", "StartOverseas: the maker's apps", 50, {0, 420}, {1200, 80});
    engine::GameObject* start = engine::GameObject::CreateUI("Canvas_Start_Honor_overseas", canvas);
    FillParent(start);
    start->AddComponent<Canvas_Start_Honor_overseas>();
    Tiles(canvas, true);

    // An item locked behind a rewarded video, at 960 290.
    engine::GameObject* item = Picture("DressItem", canvas, {0, -250}, {220, 220}, {240, 150, 180, 255});
    item->AddComponent<engine::Button>();
    Label(item->transform(), "DressItemLabel", "Dress", 36);
    item->AddComponent<RewardBtn>();
    engine::GameObject::CreateUI("RewardLog", canvas)->AddComponent<RewardBtnFinishTest>();
    AddMoreGamesParts(canvas, start, true);

    // The in-house advert: the panel rests in the middle, waits off screen to the right; "Close" at
    // 1560 840, the picture at 960 540.
    engine::GameObject* advert = engine::GameObject::CreateUI("QZInterAD", canvas);
    FillParent(advert);
    auto* ad = advert->AddComponent<QZInterAD>();
    engine::Transform* center = Marker("AdvertCenter", advert->transform(), {0, 0});
    // At x = 2000 the 1300 wide panel spans 1350 to 2650, clear of the canvas edge at 960. If the
    // panel grows or the marker moves, x minus half the width must stay above 960, or a strip of
    // the waiting advert shows.
    engine::Transform* out = Marker("AdvertOut", advert->transform(), {2000, 0});
    engine::GameObject* panel = Picture("AdvertPanel", advert->transform(), {0, 0}, {1300, 800}, {60, 50, 70, 230});
    engine::GameObject* picture = engine::GameObject::CreateUI("AdvertPicture", panel->transform());
    Rect(picture)->SetSizeDelta({1120, 630});
    auto* pictureImage = picture->AddComponent<engine::Image>();
    picture->AddComponent<engine::Button>();
    // Made after the picture because the two overlap at the corner (x 540 to 560, y 250 to 315),
    // where the button has to lie on top to get the tap.
    engine::GameObject* close = ButtonAt("AdvertClose", panel->transform(), {600, 300}, {120, 100}, "X", {200, 90, 90, 255});
    ad->moveItem = panel;
    ad->centerPos = center->gameObject();
    ad->outScreenPos = out->gameObject();
    ad->image = pictureImage;
    ad->clickBtn = picture->GetComponent<engine::Button>();
    ad->closeBtn = close->GetComponent<engine::Button>();
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
}

}  // namespace

// Subscribes Fill to the event of the chosen channel's start canvas. If there is no instance at
// this moment nothing is subscribed and Start does not try again, so the tiles stay hidden unless
// Fill is called from elsewhere.
void AppTilesDemo::Start() {
    if (overseas) {
        if (auto* c = Canvas_Start_Honor_overseas::Instance())
            c->showItemEvent.AddListener(engine::Action<>::Method(this, &AppTilesDemo::Fill));
    } else if (auto* c = Canvas_Start_Honor::Instance()) {
        c->dataGetFinishEvent.AddListener(engine::Action<>::Method(this, &AppTilesDemo::Fill));
    }
}

// Gathers the records into one list and deals them out by position. The domestic ones come as two
// lists, joined with the top apps first: with 2 top and 4 sub records, three tiles take both top
// ones and the first sub one, and the other 3 are left out. Without an instance the list is empty
// and the log reports 0 tiles.
void AppTilesDemo::Fill() {
    std::vector<engine::JsonNode> records;
    if (overseas) {
        if (auto* c = Canvas_Start_Honor_overseas::Instance()) records = c->appInfos;
    } else if (auto* c = Canvas_Start_Honor::Instance()) {
        records = c->topAppDataList;
        records.insert(records.end(), c->subAppDataList.begin(), c->subAppDataList.end());
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        RecommendedGameDisplayItem* tile = tiles[i].Get();
        // A tile whose reference is gone, or for which no record is left, is skipped and keeps its
        // state: with one record, the second and third tiles are not touched.
        if (!tile || i >= records.size()) continue;
        if (overseas)
            tile->SetData(records[i]);
        else
            tile->SetData2(records[i]);
    }
    engine::Log::Info("AppTiles: " + std::to_string(std::min(records.size(), tiles.size())) + " tiles filled");
    ShowFrom(0);
}

// Shows one icon and passes the rest of the row on as the callback of its animation, so the icons
// appear strictly one by one. For three tiles the indices run 0, 1, 2 and 3, and the last call
// returns at the range check.
void AppTilesDemo::ShowFrom(size_t index) {
    if (index >= tiles.size()) return;
    RecommendedGameDisplayItem* tile = tiles[index].Get();
    // A tile without an image url ends the chain and is not stepped over: if the second has none,
    // the third is not reached either.
    if (!tile || tile->imageUrl.empty()) return;
    // The index is captured by value because the callback can run after this call has returned.
    tile->ShowImageWithAnim(engine::Action<>::Owned(this, [this, index] {
        engine::Log::Info("AppTiles: icon " + std::to_string(index + 1) + " shown");
        ShowFrom(index + 1);
    }));
}

// Passes the builders as functions, so nothing is built here. The strings are the keys by which
// the resource and the scenes are asked for.
void RegisterAppsDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterResource("RewardAdBtnPrefab", BuildRewardOverlay);
    e.RegisterScene("StartHonor", BuildStartHonor);
    e.RegisterScene("StartOverseas", BuildStartOverseas);
}

}  // namespace content
