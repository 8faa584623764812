/*
 * Builds the scenes of the supermarket mode in code. RegisterSupermarketScenes ties scene names to
 * builders and resource names to templates; it has to run first, since the builders load cards,
 * pages and stars by those names. BuildHall makes the hall, BuildStation a station and BuildRoom
 * the dress-up room, with the small layout helpers at the top. What differs between stations comes
 * from the shelf table, from ShelfGoods and from the station rows, whose pointers to members say
 * which field of the hall or the customer a button, picture or anchor goes into.
 */
#include "content/SupermarketScenes.h"

#include <array>
#include <map>

#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "content/SupermarketSampleParts.h"
#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpSystemCreate2.h"
#include "foundation/saveload/DisplaySL.h"
#include "supermarket/coins/GoldCoinLockBtn.h"
#include "supermarket/room/HuanZhuangGameManager.h"
#include "ui/anims/ImageDisplay.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/saves/SaveDataManager.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/guide/Guide.h"
#include "interaction/pads/MyTouchPad.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "minigames/mabu/MaBuGame.h"
#include "progress/places/VictoryView.h"
#include "supermarket/GoldCoinDisplay.h"
#include "engine/physics/BoxCollider2D.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "supermarket/cleaning/GhostItemCtrl.h"
#include "supermarket/cleaning/GhostPetTrigger.h"
#include "supermarket/cleaning/PaoPaoDisplayAnim.h"
#include "supermarket/cleaning/RiYongPinQingJieGameManager.h"
#include "supermarket/cleaning/ShuiGuoQingJieGameManager.h"
#include "supermarket/goods/LaJiTongAnim2.h"
#include "supermarket/goods/ReplenishmentGame2.h"
#include "supermarket/goods/ReplenishmentGoodsItem.h"
#include "supermarket/goods/RequirementDisplayItem2.h"
#include "supermarket/cleaning/PaoPaoDisplayGameCtrl.h"
#include "supermarket/goods/LaJiTongAnim.h"
#include "supermarket/goods/OldGoodsItem.h"
#include "supermarket/goods/OldGoodsMoveOutGame.h"
#include "supermarket/GoldCoinDisplay2.h"
#include "supermarket/hall/CustomerDisplayCtrl.h"
#include "supermarket/hall/GoodsLockDisplayCtrl.h"
#include "supermarket/hall/LanZiZhengLiGame.h"
#include "supermarket/hall/LvUpBtnCtrl.h"
#include "supermarket/hall/LvUpCheckView.h"
#include "supermarket/hall/QingJieGongJuGame.h"
#include "supermarket/hall/SupermarketDisplayCtrl.h"
#include "supermarket/state/MyConst.h"
#include "supermarket/state/Stations.h"
#include "supermarket/state/SupermarketGameManager.h"
#include "supermarket/stations/CounterDropAnim.h"
#include "supermarket/stations/CounterGame.h"
#include "supermarket/stations/GouWuManager.h"
#include "supermarket/stations/ReplenishmentDisplayItems.h"
#include "supermarket/stations/ReplenishmentGame.h"
#include "supermarket/stations/RequirementDisplayItem.h"
#include "supermarket/stations/ShoppingBasketCtrl.h"
#include "supermarket/stations/ShoppingDragItem.h"
#include "supermarket/stations/ShoppingGame.h"
#include "ui/lists/ScrollLists.h"
#include "ui/progress/ProgressBar.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"

namespace content {

namespace {

using engine::Vector2;

// ---- layout ----
struct ShelfLook {
    // Must be spelled as in the station rows, case included ("tangGuo" but "ShuiGuo"): BuildHall
    // looks up the row by this key and counts on finding one.
    const char* key;
    const char* name;  // shown
    Vector2 at;        // the shelf in the hall
    engine::Color32 colour;
};
// Nine shelves of goods and two counters, Checkout and Scale. The order of the entries is the
// order in which BuildHall makes the buttons, and so the order in which the sample log watches
// them.
const std::array<ShelfLook, 11> kShelves = {{
    {"tangGuo", "Sweets", {-720, 300}, {250, 150, 190, 255}},
    {"yinLiao", "Drinks", {-360, 300}, {120, 190, 240, 255}},
    {"ShuiGuo", "Fruit", {0, 300}, {250, 200, 90, 255}},
    {"ShuCai", "Vegetables", {360, 300}, {120, 200, 110, 255}},
    {"TiaoLiao", "Seasoning", {720, 300}, {220, 140, 90, 255}},
    {"RiYongPin", "Daily goods", {-720, 40}, {170, 160, 230, 255}},
    {"BingGui", "Freezer", {-360, 40}, {150, 220, 230, 255}},
    {"XiaoShangPin", "Small goods", {0, 40}, {230, 200, 160, 255}},
    {"DianZi", "Electronics", {360, 40}, {160, 170, 190, 255}},
    {"shouYinTai", "Checkout", {720, 40}, {240, 230, 120, 255}},
    {"chengZhongTai", "Scale", {720, -180}, {200, 210, 200, 255}},
}};
// The Buy, Weigh and Pay buttons are all placed here, one over another, and all start inactive.
// Two of them active together would cover each other.
constexpr Vector2 kWishSpot{0, -330};
constexpr Vector2 kCleanSpot{-480, -330};
constexpr Vector2 kOpenSpot{480, -330};
constexpr Vector2 kEntrance{-860, -250};

// Matches the whole key. An unknown key gives the first entry, Sweets, so there is always a look
// to return, but a misspelt key shows as a wrong name and colour and raises no error. The
// reference points into the constant table and can be kept.
const ShelfLook& LookOf(const std::string& key) {
    for (const ShelfLook& s : kShelves)
        if (key == s.key) return s;
    return kShelves[0];
}

// Darkens a colour by three tenths per level: a channel of 250 gives 250, 175 and 100 for levels
// 0, 1 and 2. Level 3 still leaves a tenth; from level 4 on the factor is negative and the cast to
// a byte would give a meaningless colour. The alpha is set to 255 whatever it was.
engine::Color32 Shade(engine::Color32 c, int level) {
    auto f = [level](uint8_t v) { return static_cast<uint8_t>(v * (10 - 3 * level) / 10); };
    return {f(c.r), f(c.g), f(c.b), 255};
}

// Lets presses pass through a picture to what lies behind it. It returns the image so that calls
// can be chained; without an image the result is null, so the chained calls below are made on
// objects fresh from Picture.
engine::Image* NoPress(engine::GameObject* g) {
    auto* image = g->GetComponent<engine::Image>();
    if (image) image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, const std::string& text,
                    int fontSize) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor({0.1f, 0.1f, 0.15f, 1});
    // Without this a label lying over a button or a draggable thing would take the press meant for
    // its parent.
    label->SetRaycastTarget(false);
    return label;
}

engine::Button* ButtonPicture(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize = 36) {
    // The picture is the part that takes the press. The label is its child, of the same size, and
    // is named after it with "Text" added.
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    Label(name + "Text", g->transform(), {0, 0}, size, text, fontSize);
    return g->AddComponent<engine::Button>();
}

// Adds the show-and-hide component and returns it, so that a caller can keep it in a field or
// change a setting in the same statement. Fade is used unless another kind is named.
ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type = DisplayAnimType::Fade) {
    auto* view = g->AddComponent<ViewItemDisplay>();
    view->displayAnimType = type;
    view->SoundDelayTime = -1;
    return view;
}

// An empty node that fills its parent. Positions inside it count from the same centre as outside,
// so buttons can be grouped, and hidden together, without changing their coordinates.
engine::Transform* Group(const std::string& name, engine::Transform* parent) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    FillParent(g);
    return g->transform();
}

// The counters of the supermarket scenes: the purse (the supermarket's own) and the diamonds.
void Counters(engine::Transform* canvas) {
    engine::GameObject* coins = Picture("GoldCoinDisplay", canvas, {-400, 470}, {220, 70}, {255, 220, 90, 255});
    NoPress(coins);
    Label("CoinsName", coins->transform(), {-70, 0}, {80, 60}, "$", 40);
    auto* purse = coins->AddComponent<GoldCoinDisplay>();
    // The two labels of the purse are a fixed "$" and the number. The number's text is handed to
    // the display component, which then owns what it says; the "0" is a first value.
    purse->useSupermarketPurse = true;
    purse->valueTxt = Label("CoinsValue", coins->transform(), {30, 0}, {140, 60}, "0", 44);
    // Cleared because the purse is part of the scene from the beginning, unlike the dialogs and
    // banners that use View and wait to be shown.
    View(coins)->HideAtStart = false;
    engine::GameObject* gems = Picture("GoldCoinDisplay2", canvas, {-150, 470}, {220, 70}, {150, 210, 250, 255});
    NoPress(gems);
    Label("GemsName", gems->transform(), {-70, 0}, {80, 60}, "◆", 40);
    gems->AddComponent<GoldCoinDisplay2>()->valueTxt = Label("GemsValue", gems->transform(), {30, 0}, {140, 60}, "0", 44);
    auto* words = FillParent(engine::GameObject::CreateUI("WordFlowEffectManager", canvas))
                      ->gameObject()
                      ->AddComponent<WordFlowEffectManager>();
    // The flying word is optional: if the resource can't be loaded, the manager keeps its list as
    // it is and the counters are built all the same.
    if (engine::GameObject* word = engine::Resources::Load("SettingsDemo/CoinWord"))
        words->wordFlowEffects = {word->GetComponent<WordFlowEffect>()};
}

engine::Transform* Backdrop(const std::string& canvasName, engine::Color32 colour) {
    engine::Transform* canvas = CameraCanvas(canvasName);
    // Made first, so that whatever a scene adds later is drawn over it. It has no size of its own;
    // FillParent stretches it over the canvas.
    engine::GameObject* bg = Picture("Background", canvas, {0, 0}, {0, 0}, colour);
    FillParent(bg);
    NoPress(bg);
    engine::GameObject::Create("SceneAnnouncer")->AddComponent<SceneAnnouncer>();
    return canvas;
}

// The scene's progress bar for the wiping games.
void Bar(engine::Transform* canvas) { SharedProgressBar(canvas, {0, 400}, DisplayAnimType::Fade, false, -1); }

void Hints(engine::Transform* canvas) {
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", canvas);
    auto* guide = hints->AddComponent<Guide>();
    engine::GameObject* hand = Picture("Hand", hints->transform(), {0, 0}, {60, 80}, {255, 225, 190, 240});
    NoPress(hand);
    Label("HandText", hand->transform(), {0, 0}, {60, 80}, "hand", 20);
    guide->hand = hand->transform();
    // The hand must be assigned before this line, as the finger is made its child. It then moves
    // with the hand and marks the point the hand shows.
    guide->finger = Marker("Finger", guide->hand.Get(), {0, 0});
    // The circle and both arrows have an alpha of 0, so they can't be seen as built here; the hand
    // is the one visible part of the hints.
    guide->circle = NoPress(Picture("Circle", hints->transform(), {0, 0}, {60, 60}, {255, 255, 255, 0}))->transform();
    guide->arrow = NoPress(Picture("Arrow", hints->transform(), {0, 0}, {40, 60}, {255, 90, 90, 0}))->transform();
    guide->arrowLeft = NoPress(Picture("ArrowLeft", hints->transform(), {0, 0}, {60, 40}, {255, 90, 90, 0}))->transform();
    guide->arrowLeft->gameObject()->SetActive(false);
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});
}

// ---- the hall ----

// The wiping games of the cleaning tools: three tools, each with a rubbing spot on its row.
QingJieGongJuGame* CleaningToolsGame(engine::Transform* canvas) {
    engine::GameObject* root = Picture("QingJieGongJuGame", canvas, {0, 0}, {0, 0}, {240, 240, 230, 235});
    // This picture fills the screen and keeps taking presses, so while it is shown a press beside
    // a tool doesn't reach the hall's buttons behind it.
    FillParent(root);
    View(root);
    auto* game = root->AddComponent<QingJieGongJuGame>();
    const char* tools[3] = {"Rag", "Mop", "Vacuum"};
    // Pointers to the three named fields of the game, in the order of the tool names, so that one
    // loop can fill them. A change in one array has to be made in the other as well: index 1 is
    // the mop and tuoBa.
    engine::Ref<MaBuGame>* slots[3] = {&game->maBu, &game->tuoBa, &game->xiChenQi};
    for (int i = 0; i < 3; ++i) {
        // Gives the rows y = 200, 0 and -200. In each row the tool rests at x = -600 and its dirt
        // lies at x = 200.
        const float y = 200.0f - 200.0f * static_cast<float>(i);
        engine::GameObject* row = engine::GameObject::CreateUI(std::string("MaBuGame_") + tools[i], root->transform());
        FillParent(row);
        auto* wipe = row->AddComponent<MaBuGame>();
        std::vector<engine::Ref<engine::Transform>> spots;
        {
            engine::GameObject* spot =
                Picture(std::string("Dirt_") + tools[i], row->transform(), {200, y}, {200, 150}, {140, 110, 80, 255});
            auto* rub = spot->AddComponent<MaBuCaAnim2>();
            rub->slot = Marker("Slot", spot->transform(), {0, 0});
            // The dirt picture is the thing displayed as well as the thing rubbed; its touch pad
            // sits on the same object.
            rub->display = spot->transform();
            rub->touchPad = spot->AddComponent<MyTouchPad>();
            spots.emplace_back(spot->transform());
        }
        engine::GameObject* tool = Picture(tools[i], row->transform(), {-600, y}, {140, 100}, {90, 140, 230, 255});
        Label(std::string(tools[i]) + "Text", tool->transform(), {0, 0}, {140, 100}, tools[i], 30);
        auto* trigger = tool->AddComponent<ItemActionTrigger>();
        // The tool gets the spots of its own row only, so the mop passed over the rag's dirt has
        // no target there.
        trigger->targetTrans = spots;
        wipe->maBu = tool->AddComponent<DragItem>();
        *slots[i] = wipe;
    }
    return game;
}

LanZiZhengLiGame* BasketGame(engine::Transform* canvas) {
    engine::GameObject* root = engine::GameObject::CreateUI("LanZiZhengLiGame", canvas);
    FillParent(root);
    auto* game = root->AddComponent<LanZiZhengLiGame>();
    for (int i = 0; i < 3; ++i) {
        // Gives x = -300, 0 and 300. Each basket starts at y = -230, right below its place at y =
        // -120, with the done mark above at y = -40.
        const float x = -300.0f + 300.0f * static_cast<float>(i);
        engine::GameObject* place = Picture("BasketPlace" + std::to_string(i + 1), root->transform(), {x, -120}, {160, 110},
                                            {200, 200, 200, 255});
        NoPress(place);
        engine::GameObject* mark = Picture("BasketDone" + std::to_string(i + 1), root->transform(), {x, -40}, {50, 50},
                                           {90, 200, 90, 255});
        NoPress(mark);
        game->displays.emplace_back(mark->transform());
        engine::GameObject* basket = Picture("Basket" + std::to_string(i + 1), root->transform(), {x, -230}, {150, 100},
                                             {230, 120, 90, 255});
        auto* trigger = basket->AddComponent<ItemActionTrigger>();
        // The same place is given twice, here as the drag's target and below as the position of
        // the one-time trigger. The two must be changed together, or a basket would be led to one
        // spot and counted at another.
        trigger->targetTrans = {place->transform()};
        basket->AddComponent<DragItem>();
        auto* once = basket->AddComponent<DragItemTrigger1Time>();
        once->triggerPos = place->transform();
        // The marks and the baskets are added in the same pass, so entry i of displays belongs to
        // entry i of dragItems.
        game->dragItems.emplace_back(once);
    }
    return game;
}

LvUpCheckView* UpgradeDialog(engine::Transform* canvas) {
    // The dim picture over the whole screen takes presses, which keeps the hall's buttons out of
    // reach while the dialog is open. It fades, while the body inside has a view of its own that
    // scales.
    engine::GameObject* root = Picture("LvUpCheckView", canvas, {0, 0}, {0, 0}, {20, 20, 40, 150});
    FillParent(root);
    View(root);
    engine::GameObject* body = Picture("LvUpContent", root->transform(), {0, 0}, {800, 500}, {255, 245, 220, 255});
    auto* content = View(body, DisplayAnimType::Scale);
    auto* dialog = root->AddComponent<LvUpCheckView>();
    Label("LvUpTitle", body->transform(), {0, 180}, {760, 80}, "Upgrade the shelf?", 48);
    // One picture per type of goods, in the order of the type array and named by its key. They
    // share one spot on the card, so the dialog must show one at a time.
    for (const char* key : MyConst::allShangPinTypeNameArray) {
        const ShelfLook& look = LookOf(key);
        engine::GameObject* picture = Picture(key, body->transform(), {0, 60}, {300, 120}, Shade(look.colour, 1));
        NoPress(picture);
        Label(std::string(key) + "Text", picture->transform(), {0, 0}, {300, 120}, std::string(look.name) + " Lv+1", 36);
        dialog->lvUpItemArray.emplace_back(picture->transform());
    }
    dialog->priceTxt = Label("LvUpPrice", body->transform(), {0, -50}, {300, 70}, "0", 48);
    dialog->commitBtn = ButtonPicture("LvUpCommit", body->transform(), {-150, -170}, {240, 90}, {110, 210, 120, 255}, "OK");
    dialog->closeBtn = ButtonPicture("LvUpClose", body->transform(), {150, -170}, {240, 90}, {230, 130, 120, 255}, "Close");
    dialog->contentView = content;
    return dialog;
}

// Fills the fields of the hall component and its helpers. On the canvas, later children draw over
// earlier ones: the hall, the customer, the counters, the cleaning games, the banner, the summary,
// the upgrade dialog and, on top, the hints.
void BuildHall() {
    engine::Transform* canvas = Backdrop("SupermarketCanvas", {245, 240, 225, 255});
    engine::GameObject* hallObject = engine::GameObject::CreateUI("SupermarketDisplayCtrl", canvas);
    FillParent(hallObject);
    auto* hall = hallObject->AddComponent<SupermarketDisplayCtrl>();
    engine::Transform* hallNode = hallObject->transform();

    // The shelves, each in the art of its three levels, and the customer's anchors.
    engine::GameObject* customer = engine::GameObject::CreateUI("Customer", canvas);
    auto* figure = customer->AddComponent<CustomerDisplayCtrl>();
    for (const ShelfLook& look : kShelves) {
        const StationRow* row = stations::Find(look.key);
        engine::Transform* shelf = Marker(std::string("Shelf_") + look.key, hallNode, look.at);
        // A row without a member for the art belongs to a counter that has no levels; it gets a
        // single picture, which stays visible. A row with one gets three pictures on the same
        // spot.
        if (row->art) {
            std::vector<engine::Ref<engine::Transform>> art;
            for (int level = 0; level < 3; ++level) {
                engine::GameObject* picture = Picture(std::string(look.key) + "_Lv" + std::to_string(level + 1), shelf,
                                                      {0, 0}, {300, 140}, Shade(look.colour, level));
                NoPress(picture);
                Label(picture->name + "Text", picture->transform(), {0, 0}, {300, 140},
                      std::string(look.name) + " Lv" + std::to_string(level + 1), 34);
                // The three levels start fully transparent, so no shelf can be seen until the hall
                // component shows the level reached. The entries go in from level 1 to 3, so index
                // 0 is level 1.
                picture->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
                art.emplace_back(picture->transform());
            }
            // The row holds a pointer to a member, which picks the hall's field for this shelf.
            // That spares a long chain of comparisons: a new shelf needs a field, a row and a
            // table entry, but no new code here.
            hall->*(row->art) = art;
        } else {
            engine::GameObject* counter = Picture(std::string(look.key) + "_Counter", shelf, {0, 0}, {300, 140}, look.colour);
            NoPress(counter);
            Label(counter->name + "Text", counter->transform(), {0, 0}, {300, 140}, look.name, 34);
        }
        // Every shelf has an anchor, counters included. It lies 120 to the right of the shelf's
        // centre and 40 below it: for Sweets at (-720, 300) that is (-600, 260), where the
        // customer stands.
        figure->*(row->anchor) = Marker(std::string("Anchor_") + look.key, hallNode, look.at + Vector2{120, -40});
    }
    figure->startPos = Marker("Entrance", hallNode, kEntrance);

    // The button groups; the buttons of one kind share their spot.
    engine::Transform* pack = Group("BtnPack", hallNode);
    hall->btnPack = pack->gameObject();
    // One group for each kind of button, handed to the hall below, so that a whole kind can be
    // switched on or off without touching the state of its single buttons.
    engine::Transform* upgrades = Group("ShengJiBtnPack", pack);
    engine::Transform* cleaning = Group("QingJieBtnPack", pack);
    engine::Transform* restocks = Group("BuHuoBtnPack", pack);
    engine::Transform* wishes = Group("GouMaiBtnPack", pack);
    hall->shengJiBtnPack = upgrades->gameObject();
    hall->qingJieBtnPack = cleaning->gameObject();
    hall->buHuoBtnPack = restocks->gameObject();
    hall->gouMaiBtnPack = wishes->gameObject();
    std::vector<engine::Ref<engine::GameObject>> watched;
    for (const ShelfLook& look : kShelves) {
        const StationRow* row = stations::Find(look.key);
        // A station without a member for a kind of button gets no such button. The test is needed,
        // since a null pointer to a member must not be used on the hall.
        if (row->lvUpBtn) {
            engine::Button* b = ButtonPicture(std::string("LvUp_") + look.key, upgrades, look.at + Vector2{0, -95}, {200, 50},
                                              {255, 210, 120, 255}, "Upgrade", 28);
            auto* price = b->gameObject()->AddComponent<LvUpBtnCtrl>();
            price->spendGoldCoinTxt = Label("LvUpPrice", b->transform(), {80, 0}, {60, 50}, "10", 28);
            hall->*(row->lvUpBtn) = b;
        }
        if (row->restockBtn) {
            // The restock button sits 95 above the shelf's centre and the upgrade button 95 below,
            // so both can be shown for one shelf without covering each other.
            engine::Button* b = ButtonPicture(std::string("BuHuo_") + look.key, restocks, look.at + Vector2{0, 95}, {200, 50},
                                              {140, 200, 250, 255}, "Restock", 28);
            b->gameObject()->SetActive(false);
            hall->*(row->restockBtn) = b;
            // Watched objects start inactive, so the log gets a line when the hall first turns one
            // on. The upgrade buttons are not watched.
            watched.emplace_back(b->gameObject());
        }
        if (row->buyBtn) {
            engine::Button* b = ButtonPicture(std::string("Buy_") + look.key, wishes, kWishSpot, {360, 90},
                                              {250, 190, 110, 255}, std::string("Buy ") + look.name);
            // Hidden one by one and not by the group, because the other wishes lie on the same
            // spot.
            b->gameObject()->SetActive(false);
            hall->*(row->buyBtn) = b;
            watched.emplace_back(b->gameObject());
        }
    }
    for (int i = 0; i < 10; ++i) {
        const StationRow* row = stations::ByDirtIndex(i);
        // Rows with a scene are shelves or counters and take their shown name from the table. The
        // rows without one are cleaned in the hall itself: index 8 is the cleaning tools, the
        // other the baskets. The scene must be a valid string, empty if there is none, as its
        // first character is read.
        const std::string name = *row->scene ? LookOf(row->key).name : (i == 8 ? "Cleaning tools" : "Baskets");
        engine::Button* b = ButtonPicture(std::string("QingJie_") + row->key, cleaning, kCleanSpot, {360, 90},
                                          {170, 220, 170, 255}, "Clean " + name);
        b->gameObject()->SetActive(false);
        // No test is made here, unlike for the other kinds: a row that has a dirt index must also
        // have a member for its cleaning button.
        hall->*(row->cleanBtn) = b;
        watched.emplace_back(b->gameObject());
    }
    hall->chengZhongBtn = ButtonPicture("Weigh", wishes, kWishSpot, {360, 90}, {200, 230, 160, 255}, "Weigh");
    hall->fuZhangBtn = ButtonPicture("Pay", wishes, kWishSpot, {360, 90}, {255, 230, 120, 255}, "Pay");
    hall->yunYingBtn = ButtonPicture("Open", pack, kOpenSpot, {300, 90}, {120, 210, 130, 255}, "Open shop");
    hall->shengJiPackShowBtn = ButtonPicture("Upgrades", pack, {860, 470}, {180, 70}, {255, 210, 120, 255}, "Upgrade", 30);
    // One button fills both fields, so listeners that the hall adds through either of them end up
    // on the same button.
    hall->lvUpBtn = hall->shengJiPackShowBtn;
    hall->huanZhuangBtn = ButtonPicture("DressUp", pack, {-860, 470}, {180, 70}, {240, 170, 220, 255}, "装扮", 30);
    hall->kuCunBtn = ButtonPicture("Store", pack, {-660, 470}, {180, 70}, {200, 190, 170, 255}, "仓库", 30);
    // Weigh, Pay and Open start inactive and are watched like the buttons above. The upgrade,
    // dress-up and store buttons are left active.
    for (engine::Button* b : {hall->chengZhongBtn.Get(), hall->fuZhangBtn.Get(), hall->yunYingBtn.Get()}) {
        b->gameObject()->SetActive(false);
        watched.emplace_back(b->gameObject());
    }

    // Views: the thought bubble behind the wish, the closed sign, the count, the banner, the summary.
    engine::GameObject* bubble = Picture("XiangFaKuang", hallNode, kWishSpot + Vector2{0, 10}, {420, 130}, {255, 255, 255, 200});
    NoPress(bubble);
    // Made after the wish buttons, the bubble would be drawn over them. As the first child of the
    // hall it lies behind the buttons and the shelves alike.
    bubble->transform()->SetSiblingIndex(0);
    hall->xiangFaKuangView = View(bubble);
    // The bubble isn't hidden by its own view at the start, in contrast to the closed sign and the
    // count below.
    hall->xiangFaKuangView->HideAtStart = false;
    engine::GameObject* closed = Picture("OffView", canvas, {0, -450}, {500, 80}, {120, 60, 60, 220});
    NoPress(closed);
    Label("OffText", closed->transform(), {0, 0}, {500, 80}, "Closed: clean first", 36);
    hall->offView = View(closed);
    engine::GameObject* count = Picture("RenShuView", canvas, {200, 470}, {220, 70}, {220, 220, 250, 255});
    NoPress(count);
    Label("RenShuName", count->transform(), {-60, 0}, {100, 60}, "Guests", 26);
    hall->renShuTxt = Label("RenShuTxt", count->transform(), {50, 0}, {100, 60}, "0", 40);
    hall->renShuView = View(count);
    Counters(canvas);

    // The customer: four looks under its display node.
    Rect(customer)->SetSizeDelta({110, 170});
    engine::GameObject* looks = engine::GameObject::CreateUI("Looks", customer->transform());
    const engine::Color32 lookColours[4] = {{230, 90, 90, 255}, {90, 150, 230, 255}, {120, 200, 100, 255}, {200, 120, 220, 255}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* look = Picture("Look" + std::to_string(i), looks->transform(), {0, 0}, {110, 170}, lookColours[i]);
        NoPress(look);
        // The looks are lettered A to D from the index: i = 2 gives 'C'. They share one spot under
        // the display parent, which is where the customer component finds them.
        Label("LookText" + std::to_string(i), look->transform(), {0, 0}, {110, 170}, std::string(1, static_cast<char>('A' + i)), 60);
    }
    figure->displayParent = looks->transform();
    View(customer);

    // The in-hall cleaning games and their rubbish.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* rubbish = Picture("LaJi" + std::to_string(i + 1), hallNode,
                                              {-200.0f + 200.0f * static_cast<float>(i), -180}, {90, 60}, {120, 100, 70, 255});
        NoPress(rubbish);
        // Rubbish lies in the hall only when there is something to clean up, so its pictures start
        // inactive at x = -200, 0 and 200.
        rubbish->SetActive(false);
        hall->laJiArray.emplace_back(rubbish);
    }
    hall->lanZiZhengLiGame = BasketGame(canvas);
    hall->qingJieGongJuGame = CleaningToolsGame(canvas);
    Bar(canvas);

    engine::GameObject* banner = Picture("TianShuView", canvas, {0, 0}, {600, 300}, {255, 250, 210, 240});
    NoPress(banner);
    Label("TianShuName", banner->transform(), {0, 70}, {560, 90}, "Day", 60);
    hall->tianShuTxt = Label("TianShuTxt", banner->transform(), {0, -40}, {560, 140}, "", 110);
    hall->tianShuView = View(banner, DisplayAnimType::Scale);

    // Unlike the day banner, the summary keeps taking presses, as it has a button to press and
    // should not let taps through to the hall under it.
    engine::GameObject* summary = Picture("ZongJieView", canvas, {0, 0}, {800, 560}, {255, 245, 210, 250});
    Label("ZongJieTitle", summary->transform(), {0, 200}, {760, 90}, "The day is over", 56);
    hall->zongJieRenShuTxt = Label("ZongJieRenShu", summary->transform(), {0, 90}, {600, 80}, "", 48);
    hall->zongJieHuaFeiTxt = Label("ZongJieHuaFei", summary->transform(), {0, 10}, {600, 80}, "", 48);
    hall->zongJieZhuanQianTxt = Label("ZongJieZhuanQian", summary->transform(), {0, -70}, {600, 80}, "", 48);
    hall->zongJieNextBtn =
        ButtonPicture("ZongJieNext", summary->transform(), {0, -200}, {320, 100}, {120, 210, 130, 255}, "Next day", 44);
    hall->zongJieView = View(summary, DisplayAnimType::Scale);

    UpgradeDialog(canvas);
    Hints(canvas);

    // The run's manager on its own root (kept; a later hall's copy removes itself) and the start.
    engine::GameObject::Create("SupermarketGameManager")->AddComponent<SupermarketGameManager>();
    engine::GameObject::Create("SupermarketSampleGift")->AddComponent<SupermarketSampleGift>();
    auto* start = engine::GameObject::Create("HallStart")->AddComponent<MyGameStart>();
    // Calls the hall's "Play" by name once the delay is over. By then the whole scene below and
    // above has been built, so the hall finds its fields filled.
    start->myMessage = MyMessage(hallObject, "Play", "", nullptr);
    start->delayTime = 0.1f;
    auto* log = engine::GameObject::Create("SupermarketSampleLog")->AddComponent<SupermarketSampleLog>();
    // The list is copied here, so this has to come after the last button was added; anything put
    // into the local list later would not be logged.
    log->watched = watched;
    log->banner = hall->tianShuView;
    log->bannerTxt = hall->tianShuTxt;
    log->summary = hall->zongJieView;
    log->summaryTxts = {hall->zongJieRenShuTxt, hall->zongJieHuaFeiTxt, hall->zongJieZhuanQianTxt};
}

// ---- the stations ----

VictoryView* LevelCompleteView(engine::Transform* parent) {
    // Built from back to front: the dim layer, the card, then the button. Each sits in a group of
    // its own that fills the screen.
    engine::GameObject* root = engine::GameObject::CreateUI("VictoryView", parent);
    FillParent(root);
    engine::GameObject* dim = engine::GameObject::CreateUI("group_Dim_fade", root->transform());
    FillParent(dim);
    NoPress(Picture("VictoryDim", dim->transform(), {0, 0}, {0, 0}, {20, 20, 40, 170}));
    // The dim picture was made with no size, so it is fetched again as the only child of its group
    // and stretched over the screen.
    FillParent(dim->transform()->GetChild(0)->gameObject());
    engine::GameObject* panel = engine::GameObject::CreateUI("group_Panel", root->transform());
    FillParent(panel);
    engine::GameObject* card = Picture("VictoryPanel", panel->transform(), {0, 60}, {900, 420}, {255, 245, 210, 255});
    NoPress(card);
    Label("VictoryTitle", card->transform(), {0, 20}, {860, 120}, "Clean!", 88);
    engine::GameObject* buttonGroup = engine::GameObject::CreateUI("group_Next_spring", root->transform());
    FillParent(buttonGroup);
    engine::Button* next =
        ButtonPicture("VictoryNext", buttonGroup->transform(), {0, -110}, {380, 130}, {100, 200, 120, 255}, "超市", 60);
    root->AddComponent<ViewDisplay>();
    auto* victory = root->AddComponent<VictoryView>();
    // Has to be the name under which the hall's scene is registered; the same text is used as the
    // button's caption.
    victory->nextSceneName = "超市";
    victory->nextBtn = next;
    return victory;
}

// Three rows of three, 200 apart, listed row by row. Index i lies in row i / 3, so index 5 is the
// last place of the middle row at (-300, 0). The goods and the "Sold out" hints both use this
// table, which keeps each hint over its good.
constexpr Vector2 kGoodsSpots[9] = {{-700, 200}, {-500, 200}, {-300, 200}, {-700, 0},   {-500, 0},
                                    {-300, 0},   {-700, -200}, {-500, -200}, {-300, -200}};

// A good of the shelf: a drag item named like the good, with its own save key and an outline.
engine::GameObject* Good(const std::string& name, const std::string& saveKey, engine::Transform* parent, Vector2 at,
                         engine::Color32 colour) {
    // The object's name is the good's name and the same names are used for the hints and the
    // counter's templates, so a good can be matched across the games by name.
    engine::GameObject* g = Picture(name, parent, at, {150, 150}, colour);
    engine::GameObject* border = engine::GameObject::CreateUI("Outline", g->transform());
    border->AddComponent<engine::Outline>()->effectColor = {1, 0.9f, 0.2f, 1};
    Label("Name", g->transform(), {0, 0}, {150, 150}, name, 30);
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<ItemActionTrigger>()->isShowGuide = false;
    g->AddComponent<DragItem>();
    // The save key differs from the name: it is the shelf's key and a number, such as "ShuiGuo1",
    // so renaming a good leaves its stored state alone while moving it within the list does not.
    g->AddComponent<ShoppingDragItem>()->saveKey = saveKey;
    return g;
}

engine::GameObject* BuildRestockCard() {
    // A template has no parent; it is made by a resource load and placed by whoever asked for it.
    // The slot, the texts and the mark are linked here, so each card comes with its references
    // set.
    engine::GameObject* card = Picture("ReplenishmentCard", nullptr, {0, 0}, {160, 220}, {255, 255, 255, 255});
    auto* item = card->AddComponent<ReplenishmentDisplayItems>();
    item->imageSlot = Marker("ImageSlot", card->transform(), {0, 20});
    item->numTxt = Label("Price", card->transform(), {0, -85}, {150, 50}, "", 36);
    item->mark = NoPress(Picture("Mark", card->transform(), {50, 80}, {40, 40}, {90, 200, 90, 255}))->transform();
    return card;
}

engine::GameObject* BuildPageDot() {
    engine::GameObject* dot = Picture("PageDot", nullptr, {0, 0}, {20, 20}, {120, 120, 140, 255});
    NoPress(dot);
    return dot;
}

engine::GameObject* BuildRestockPage() {
    // A page is 720 wide. With cards of 160 and a spacing of 20 it holds four: 4 * 160 + 3 * 20 =
    // 700, where a fifth would need 880.
    engine::GameObject* page = engine::GameObject::CreateUI("ReplenishmentPage");
    Rect(page)->SetSizeDelta({720, 260});
    auto* scroll = page->AddComponent<ScrollRectTableItem>();
    engine::GameObject* content = engine::GameObject::CreateUI("Content", page->transform());
    Rect(content)->SetSizeDelta({720, 260});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 20;
    scroll->content = Rect(content);
    return page;
}

// Sets up a station that sells goods: nine goods in three levels, the shopping game and the
// restocking game. The key must have nine names in ShelfGoods, since the loop reads names[0] to
// names[8]; BuildStation comes here just for stations that have a level.
void StationShelf(engine::Transform* canvas, GouWuManager* manager, const std::string& key) {
    const ShelfLook& look = LookOf(key);
    const std::vector<std::string> names = ShelfGoods(key);
    engine::Transform* shelf = Marker("ShoppingItemParent", canvas, {0, 0});
    FillParent(shelf->gameObject());
    auto* levels = manager->gameObject()->AddComponent<GoodsLockDisplayCtrl>();
    // Arrays of pointers to the level fields, so that i / 3 picks the list: goods 0 to 2 go to
    // level 1, 3 to 5 to level 2 and 6 to 8 to level 3. The shade follows the same number, so
    // higher levels look darker.
    std::vector<engine::Ref<engine::GameObject>>* rows[3] = {&levels->lv1GOs, &levels->lv2GOs, &levels->lv3GOs};
    std::vector<engine::Ref<engine::GameObject>>* locks[3] = {&levels->lock1s, &levels->lock2s, &levels->lock3s};
    for (int i = 0; i < 9; ++i)
        rows[i / 3]->emplace_back(Good(names[static_cast<size_t>(i)], key + std::to_string(i + 1), shelf, kGoodsSpots[i],
                                       Shade(look.colour, i / 3)));
    // Starts at 1 because the first level has no lock, so lock1s stays empty. The locks lie at y =
    // 0 and -200; with 620 x 170 each one covers its three goods, which span 550 x 150.
    for (int row = 1; row < 3; ++row) {
        engine::GameObject* lock = Picture("Lock_Lv" + std::to_string(row + 1), canvas, {-500, 200.0f - 200.0f * row},
                                           {620, 170}, {80, 80, 90, 230});
        NoPress(lock);
        Label("LockText", lock->transform(), {0, 0}, {620, 170}, "Locked: upgrade to Lv" + std::to_string(row + 1), 40);
        // Lock and goods share the row number: locks[1] holds the lock over the goods in lv2GOs.
        locks[row]->emplace_back(lock);
    }

    // Shopping: the basket and the four cards.
    engine::GameObject* shopObject = engine::GameObject::CreateUI("ShoppingGame", canvas);
    FillParent(shopObject);
    auto* shop = shopObject->AddComponent<ShoppingGame>();
    // The shopping game and the restocking game below are given the same shelf node. They work on
    // the same nine goods and not on copies, so what one does to a good is seen by the other.
    shop->shoppingItemParent = shelf;
    engine::GameObject* basket = Picture("GouWuLan", shopObject->transform(), {500, -250}, {300, 200}, {200, 150, 100, 255});
    Label("BasketText", basket->transform(), {0, -70}, {300, 50}, "Basket", 30);
    engine::Transform* basketContent = Marker("GouWuLanContent", basket->transform(), {0, 0});
    auto* basketCtrl = basket->AddComponent<ShoppingBasketCtrl>();
    basketCtrl->slot = Marker("Slot", basketContent, {0, 0});
    // The start lies 190 above the end, and the end is the basket's own position. Both markers
    // hang on the game and not on the basket, so they stay in place if the basket moves.
    basketCtrl->startPos = Marker("StartPos", shopObject->transform(), {500, -60});
    basketCtrl->endPos = Marker("EndPos", shopObject->transform(), {500, -250});
    basketCtrl->shoppingGame = shop;
    shop->gouWuLan = basketCtrl;
    shop->gouWuLanContent = basketContent;
    // Cards of width 180 stand 200 apart at x = 150, 350, 550 and 750. A shopping list can show as
    // many kinds as there are cards, so four.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* card = Picture("Card" + std::to_string(i + 1), shopObject->transform(),
                                           {150.0f + 200.0f * static_cast<float>(i), 380}, {180, 240}, {255, 255, 255, 255});
        NoPress(card);
        auto* item = card->AddComponent<RequirementDisplayItem>();
        item->imageSlot = Marker("ImageSlot", card->transform(), {0, 20});
        item->numTxt = Label("Count", card->transform(), {0, -95}, {170, 50}, "", 40);
        item->mark = NoPress(Picture("Mark", card->transform(), {60, 95}, {44, 44}, {90, 200, 90, 255}))->transform();
        shop->requirementDisplayItems.emplace_back(item);
    }
    manager->shoppingGame = shop;

    // Restocking: the card table, the hint marks, the way out and the video offer.
    engine::GameObject* restockObject = engine::GameObject::CreateUI("ReplenishmentGame", canvas);
    FillParent(restockObject);
    auto* restock = restockObject->AddComponent<ReplenishmentGame>();
    restock->goodsParent = shelf;
    // The templates are found by the names given in RegisterSupermarketScenes; a name changed
    // there has to be changed here and for the page dots as well.
    restock->prefab = engine::Resources::Load("Supermarket/RestockCard");
    restock->tablePrefab = engine::Resources::Load("Supermarket/RestockPage");
    engine::GameObject* tableObject = engine::GameObject::CreateUI("ReplenishmentTable", restockObject->transform());
    Rect(tableObject)->SetAnchoredPosition({450, 150});
    Rect(tableObject)->SetSizeDelta({720, 260});
    engine::GameObject* pages = engine::GameObject::CreateUI("Pages", tableObject->transform());
    Rect(pages)->SetSizeDelta({720, 260});
    auto* table = tableObject->AddComponent<ScrollRectTable>();
    table->content = Rect(pages);
    // The pages are 720 wide, so a step of 760 leaves 40 between neighbours.
    table->itemWidth = 760;
    engine::GameObject* dots = engine::GameObject::CreateUI("PageDots", tableObject->transform());
    // The table is 260 high and ends 130 below its centre, so the dots at -150 sit just under it.
    Rect(dots)->SetAnchoredPosition({0, -150});
    Rect(dots)->SetSizeDelta({120, 20});
    table->indexMarkParent = Rect(dots);
    table->indexPrefab = engine::Resources::Load("Supermarket/PageDot");
    restock->tableSlotParent = pages->transform();
    restock->table = table;
    // Runs over the names and reads the spots by the same index, so there may be no more names
    // than the nine spots.
    for (size_t i = 0; i < names.size(); ++i) {  // over the spot of its good
        engine::GameObject* hint =
            Picture(names[i], restockObject->transform(), kGoodsSpots[i], {150, 150}, {255, 120, 120, 110});
        NoPress(hint);
        Label("HintText", hint->transform(), {0, 50}, {150, 40}, "Sold out", 28);
        restock->queHuoGuideList.emplace_back(hint->transform());
    }
    restock->nextBtn = ButtonPicture("Leave", restockObject->transform(), {800, -450}, {240, 90}, {120, 210, 130, 255}, "Leave");
    // The way out is a view too, and so can be brought in when the game decides that the player
    // may leave.
    View(restock->nextBtn->gameObject());
    engine::GameObject* offer = Picture("GuangGaoView", restockObject->transform(), {0, 0}, {700, 400}, {255, 250, 230, 250});
    Label("OfferText", offer->transform(), {0, 100}, {660, 100}, "Not enough coins: watch a video?", 40);
    restock->guangGaoCommitBtn = ButtonPicture("Watch", offer->transform(), {-150, -100}, {240, 90}, {120, 210, 130, 255}, "Watch");
    restock->guangGaoCancelBtn = ButtonPicture("NoThanks", offer->transform(), {150, -100}, {240, 90}, {230, 130, 120, 255}, "No");
    restock->guangGaoView = View(offer);
    manager->replenishmentGame = restock;
}

// Sets up the weighing or paying station, which has no shelf of its own. The customer may bring
// goods from any shelf, so a template is made for every good of every type, named like the good on
// its shelf.
void StationCounter(engine::Transform* canvas, GouWuManager* manager, const std::string& key) {
    engine::GameObject* root = engine::GameObject::CreateUI("CounterGame", canvas);
    FillParent(root);
    auto* counterGame = root->AddComponent<CounterGame>();
    engine::GameObject* templates = engine::GameObject::CreateUI("GoodsTemplates", root->transform());
    // An inactive holder keeps the templates out of sight and out of reach, although each of them
    // is active in itself.
    templates->SetActive(false);
    for (const char* type : MyConst::allShangPinTypeNameArray)
        for (const std::string& name : ShelfGoods(type)) {
            engine::GameObject* g = Picture(name, templates->transform(), {0, 0}, {150, 150}, LookOf(type).colour);
            Label("Name", g->transform(), {0, 0}, {150, 150}, name, 30);
            // The templates get the parts needed for dragging but no shopping item and no save
            // key, as goods at the counter don't change what is stored for a shelf.
            g->AddComponent<engine::CanvasGroup>();
            g->AddComponent<ItemActionTrigger>()->isShowGuide = false;
            g->AddComponent<DragItem>();
        }
    counterGame->goodsTemplates = templates->transform();
    NoPress(Picture("Tray", root->transform(), {-400, 0}, {260, 260}, {220, 220, 220, 255}));
    // Made after the tray at the same position, so goods put under it are drawn on the tray.
    counterGame->itemParent = Marker("ItemParent", root->transform(), {-400, 0});
    // The key decides on the counter's colour and caption only; the game behind it is built in the
    // same way for both.
    const bool weighing = key == MyConst::chengZhongTaiKey;
    engine::GameObject* counter =
        Picture("Counter", root->transform(), {300, 0}, {320, 220}, weighing ? engine::Color32{200, 210, 200, 255}
                                                                              : engine::Color32{240, 230, 120, 255});
    NoPress(counter);
    Label("CounterText", counter->transform(), {0, 0}, {320, 220}, weighing ? "Scale" : "Till", 48);
    auto* drop = counter->AddComponent<CounterDropAnim>();
    drop->counterGame = counterGame;
    counterGame->counter = drop;
    counterGame->priceTxt = Label("PriceTxt", root->transform(), {300, 200}, {320, 90}, "", 64);
    manager->counterGame = counterGame;
}

// A card of the goods swap's basket: the picture, the count and the done mark, the draggable goods
// beside the picture.
engine::GameObject* BuildSwapCard() {
    engine::GameObject* card = Picture("SwapCard", nullptr, {0, 0}, {180, 220}, {255, 255, 255, 255});
    NoPress(card);
    auto* item = card->AddComponent<RequirementDisplayItem2>();
    item->imageSlot = Marker("ImageSlot", card->transform(), {0, 40});
    // Lies exactly on the picture's slot, so the draggable good covers the picture until it is
    // taken away. The slot comes second and is therefore drawn in front.
    item->dragSlot = Marker("DragSlot", card->transform(), {0, 40});
    item->numTxt = Label("Count", card->transform(), {0, -80}, {170, 50}, "", 40);
    item->mark = NoPress(Picture("Mark", card->transform(), {60, 90}, {44, 44}, {90, 200, 90, 255}))->transform();
    return card;
}

// The goods swap of a cleaning station: seven places with an old and a new look, the bin and the
// basket of cards.
ReplenishmentGame2* SwapGame(engine::Transform* parent, const std::string& key) {
    engine::GameObject* root = engine::GameObject::CreateUI("ReplenishmentGame2", parent);
    FillParent(root);
    auto* game = root->AddComponent<ReplenishmentGame2>();
    engine::Transform* shelf = Marker("SwapShelf", root->transform(), {0, 0});
    const std::vector<std::string> names = ShelfGoods(key);
    // Uses the first seven of the shelf's nine names. Columns are i % 4, at x = -300, -140, 20 and
    // 180, with four places at y = 250 and three at y = 90: place 5 is in column 1, at (-140, 90).
    for (int i = 0; i < 7; ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        engine::GameObject* place = Picture(name, shelf, {-300.0f + 160.0f * static_cast<float>(i % 4), i < 4 ? 250.0f : 90.0f},
                                            {140, 140}, {255, 255, 255, 0});
        auto* looks = place->AddComponent<ReplenishmentGoodsItem>();
        engine::GameObject* oldLook = Picture("Old", place->transform(), {0, 0}, {140, 140}, {150, 120, 90, 255});
        NoPress(oldLook);
        Label("OldText", oldLook->transform(), {0, 0}, {140, 140}, "old " + name, 26);
        engine::GameObject* newLook = Picture("New", place->transform(), {0, 0}, {140, 140}, {120, 220, 120, 255});
        NoPress(newLook);
        Label("NewText", newLook->transform(), {0, 0}, {140, 140}, name, 30);
        looks->imageOld = oldLook;
        looks->imageNew = newLook;
        // Must come after both looks are linked, since it switches between them.
        looks->ShowNewItem(true);  // the place holds the fresh good; its thrown copy shows the old look
        place->AddComponent<engine::CanvasGroup>();
    }
    game->targetParent = shelf;
    engine::GameObject* binObject = Picture("LaJiTong", root->transform(), {650, 150}, {240, 220}, {120, 130, 120, 255});
    NoPress(binObject);
    Label("LaJiTongText", binObject->transform(), {0, -80}, {240, 50}, "Bin", 36);
    auto* bin = binObject->AddComponent<LaJiTongAnim2>();
    bin->slot = binObject->transform();
    // The start and the end are children of the bin, so their positions are relative to it: 130
    // above its centre, then the centre itself. The drop keeps its shape wherever the bin stands.
    bin->startPos = Marker("StartPos", binObject->transform(), {0, 130});
    bin->endPos = Marker("EndPos", binObject->transform(), {0, 0});
    game->laJiTongTarget = binObject->transform();
    game->laJiTongView = View(binObject);
    engine::GameObject* basket = Picture("LanZi", root->transform(), {0, -330}, {1100, 260}, {230, 210, 170, 255});
    NoPress(basket);
    game->lanZiView = View(basket);
    engine::GameObject* content = engine::GameObject::CreateUI("LanZiContent", basket->transform());
    Rect(content)->SetSizeDelta({1060, 230});
    auto* row = content->AddComponent<engine::HorizontalLayoutGroup>();
    // The row is 1060 wide and the cards are 180: five cards need 5 * 180 + 4 * 30 = 1020, a sixth
    // would run over.
    row->spacing = 30;
    game->content = content->transform();
    game->itemPrefab = engine::Resources::Load("Supermarket/SwapCard");
    return game;
}

// The fruit shelf's fly game: one flight line, the pet beside it, the swatter, two fly templates of
// two looks each.
GhostGame* FlyGame(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateUI("GhostGame", parent);
    FillParent(root);
    View(root);
    auto* game = root->AddComponent<GhostGame>();
    // One start and one end, both at y = 150, make a level flight across the screen from x = -900
    // to 900. The arrays could take more lines; entry i of one goes with entry i of the other.
    game->startPosArray.emplace_back(Marker("FlyStart", root->transform(), {-900, 150}));
    game->endPosArray.emplace_back(Marker("FlyEnd", root->transform(), {900, 150}));
    game->ghostParent = Marker("Flies", root->transform(), {0, 0});
    FillParent(game->ghostParent->gameObject());
    engine::Transform* templates = Marker("FlyTemplates", root->transform(), {0, 0});
    // Hidden through their holder, so the templates themselves can stay active and a copy put
    // under another parent shows at once.
    templates->gameObject()->SetActive(false);
    game->ghostPrefabsTran = templates;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* fly = engine::GameObject::CreateUI("Fly" + std::to_string(i + 1), templates);
        FillParent(fly);
        auto* ctrl = fly->AddComponent<GhostItemCtrl>();
        // The part that flies. The looks, the collider and the hit effect all hang on it, so
        // moving this one node carries them along. The picture itself is fully transparent; what
        // is seen are the looks below it.
        engine::GameObject* body = Picture("moveItem", fly->transform(), {0, 0}, {110, 90}, {255, 255, 255, 0});
        NoPress(body);
        body->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        ctrl->moveItem = body->transform();
        ctrl->display = Marker("Display", body->transform(), {0, 0});
        // The display must be assigned before this line, as it becomes the parent of the looks.
        // The two looks share one spot, so one of them has to be chosen for a fly.
        engine::Transform* looks = Marker("Before", ctrl->display.Get(), {0, 0});
        ctrl->before = looks;
        for (int look = 0; look < 2; ++look) {
            engine::GameObject* picture = Picture("Look" + std::to_string(look + 1), looks, {0, 0}, {110, 90},
                                                  look == 0 ? engine::Color32{60, 60, 60, 255} : engine::Color32{40, 90, 60, 255});
            NoPress(picture);
            Label("FlyText", picture->transform(), {0, 0}, {110, 90}, "fly", 30);
        }
        engine::GameObject* hit = engine::GameObject::CreateUI("Hit", body->transform());
        hit->AddComponent<GhostChuiZiAnim>()->slot = Marker("Slot", hit->transform(), {0, 0});
    }
    engine::GameObject* pet = Picture("Pet", root->transform(), {0, -80}, {160, 120}, {240, 180, 120, 255});
    NoPress(pet);
    Label("PetText", pet->transform(), {0, 0}, {160, 120}, "Pet", 36);
    // The pet and the flies both carry trigger colliders: the pet notices a fly without either
    // being pushed by the other.
    pet->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    pet->AddComponent<GhostPetTrigger>();
    engine::GameObject* swatter = Picture("Swatter", root->transform(), {600, -350}, {120, 160}, {200, 80, 80, 255});
    Label("SwatterText", swatter->transform(), {0, 0}, {120, 160}, "Swatter", 28);
    swatter->AddComponent<engine::CanvasGroup>();
    swatter->AddComponent<ItemActionTrigger>()->isShowGuide = false;
    auto* drag = swatter->AddComponent<DragItem>();
    drag->playForever = true;
    View(swatter);
    game->dragItem = drag;
    game->markEffectEndPos = Marker("StarEnd", root->transform(), {0, 400});
    return game;
}

// Two games under one root: the flies and the goods swap. The component on the root holds both,
// and this one root is what the station switches on for cleaning.
engine::GameObject* FruitCleaning(engine::Transform* canvas, const std::string& key) {
    engine::GameObject* root = engine::GameObject::CreateUI("QingJie", canvas);
    FillParent(root);
    auto* manager = root->AddComponent<ShuiGuoQingJieGameManager>();
    manager->cangYingGame = FlyGame(root->transform());
    manager->replenishmentGame2 = SwapGame(root->transform(), key);
    // The swap was built second and would lie on top, so the fly game is moved behind it in the
    // list and thus in front on the screen.
    manager->cangYingGame->transform()->SetAsLastSibling();  // the flies cross in front of the shelf
    // Done last, when the whole game is in place; the station turns the root on when there is
    // something to clean.
    root->SetActive(false);
    return root;
}

engine::GameObject* DailyCleaning(engine::Transform* canvas, const std::string& key) {
    engine::GameObject* root = engine::GameObject::CreateUI("QingJie", canvas);
    FillParent(root);
    // The daily goods have the swap alone, the same one as the fruit shelf but with their own
    // names.
    root->AddComponent<RiYongPinQingJieGameManager>()->replenishmentGame = SwapGame(root->transform(), key);
    root->SetActive(false);
    return root;
}

// A dirty shelf wiped with a sponge: five spots in a row, each foaming when the sponge passes; the
// game is started by the station's "Play" and its end finishes the visit. Hidden until cleaning.
engine::GameObject* BubbleCleaning(engine::Transform* canvas, GouWuManager* manager) {
    engine::GameObject* root = engine::GameObject::CreateUI("QingJie", canvas);
    FillParent(root);
    auto* game = root->AddComponent<PaoPaoDisplayGameCtrl>();
    for (int i = 0; i < 5; ++i) {
        // The spots stand at x = -100, 100, 300, 500 and 700. Each has its own foam as a child,
        // slightly larger than the dirt (170 against 150), so the foam hides it when shown.
        engine::GameObject* spot = Picture("Spot" + std::to_string(i + 1), root->transform(),
                                           {-100.0f + 200.0f * static_cast<float>(i), 100}, {150, 150}, {140, 110, 80, 220});
        NoPress(spot);
        engine::GameObject* bubbles = Picture("PaoPao", spot->transform(), {0, 0}, {170, 170}, {200, 230, 255, 240});
        NoPress(bubbles);
        Label("PaoPaoText", bubbles->transform(), {0, 0}, {170, 170}, "bubbles", 30);
        View(bubbles);
        // Added after the foam picture and its view, so both are there when the component looks
        // for them under its spot.
        spot->AddComponent<PaoPaoDisplayAnim>();
    }
    engine::GameObject* sponge = Picture("Sponge", root->transform(), {600, -350}, {140, 100}, {250, 220, 80, 255});
    Label("SpongeText", sponge->transform(), {0, 0}, {140, 100}, "Sponge", 30);
    sponge->AddComponent<engine::CanvasGroup>();
    sponge->AddComponent<ItemActionTrigger>()->isShowGuide = false;
    game->dragItem = sponge->AddComponent<DragItem>();
    // The end of the game calls the station manager by method name. If "Finish" is renamed or no
    // longer reflected, the visit would not end after the cleaning.
    game->finEvent.AddPersistentCall(manager, "Finish");
    root->SetActive(false);
    return root;
}

// The freezer's old goods: six goods dragged into the bin, which counts to six and ends the game; its
// end finishes the visit. Hidden until cleaning.
engine::GameObject* OldGoodsCleaning(engine::Transform* canvas, GouWuManager* manager, const std::string& key) {
    engine::GameObject* root = engine::GameObject::CreateUI("QingJie", canvas);
    FillParent(root);
    auto* game = root->AddComponent<OldGoodsMoveOutGame>();
    // The first six of the shelf's names are used, so a key with fewer than six must not come
    // here.
    const std::vector<std::string> names = ShelfGoods(key);
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* good = Picture(names[static_cast<size_t>(i)], root->transform(),
                                           {-500.0f + 200.0f * static_cast<float>(i), 150}, {150, 150}, {170, 160, 120, 255});
        engine::GameObject* picture = Picture("Picture", good->transform(), {0, 0}, {130, 130}, {200, 190, 150, 255});
        // The inner picture and the text let presses through, so it is the good itself that is
        // grabbed, wherever it is touched.
        NoPress(picture);
        Label("Name", good->transform(), {0, 0}, {150, 150}, "old " + names[static_cast<size_t>(i)], 28);
        good->AddComponent<engine::CanvasGroup>();
        good->AddComponent<ItemActionTrigger>()->isShowGuide = false;
        game->dragItems.emplace_back(good->AddComponent<DragItem>());
        good->AddComponent<OldGoodsItem>();
    }
    engine::GameObject* binObject = Picture("LaJiTong", root->transform(), {0, -280}, {260, 240}, {120, 130, 120, 255});
    NoPress(binObject);
    Label("LaJiTongText", binObject->transform(), {0, -90}, {260, 50}, "Bin", 36);
    auto* bin = binObject->AddComponent<LaJiTongAnim>();
    // Has to equal the number of goods made in the loop above. With a higher number the bin would
    // wait for goods that don't exist; with a lower one the game would end while some are still
    // lying about.
    bin->scoreMax = 6;
    bin->slot = binObject->transform();
    bin->startPos = Marker("StartPos", binObject->transform(), {0, 140});
    bin->endPos = Marker("EndPos", binObject->transform(), {0, 0});
    game->moveTarget = binObject->transform();
    game->laJiTongView = View(binObject);
    game->finEvent.AddPersistentCall(manager, "Finish");
    root->SetActive(false);
    return root;
}

// Builds a station from its key alone. The key must belong to a station row, as the row is looked
// up and used at once; the registration below takes its keys from the rows and so meets this.
void BuildStation(const std::string& key) {
    const ShelfLook& look = LookOf(key);
    engine::Transform* canvas = Backdrop("StationCanvas", {250, 248, 240, 255});
    Label("StationName", canvas, {0, 500}, {600, 70}, look.name, 44);
    engine::GameObject* managerObject = engine::GameObject::Create("GouWuManager");
    auto* manager = managerObject->AddComponent<GouWuManager>();
    manager->saveKey = key;
    manager->returnSceneName = "超市";
    // The member for the level tells the two kinds apart: a station that can be upgraded sells
    // goods, one that can't is a counter.
    if (stations::Find(key)->level) StationShelf(canvas, manager, key);
    else StationCounter(canvas, manager, key);

    engine::GameObject* clean = nullptr;
    // Picks the cleaning game by key. Of the keys in the shelf table, "tangGuo", "XiaoShangPin"
    // and "DianZi" match no case and get the placeholder, as a new station would.
    if (key == "BingGui") clean = OldGoodsCleaning(canvas, manager, key);
    else if (key == "ShuiGuo") {
        clean = FruitCleaning(canvas, key);
        RewardStarEffect(canvas, "Supermarket/Star");  // a swatted fly's star
    }
    else if (key == "RiYongPin") clean = DailyCleaning(canvas, key);
    else if (key == "shouYinTai" || key == "yinLiao" || key == "ShuCai" || key == "chengZhongTai" || key == "TiaoLiao")
        clean = BubbleCleaning(canvas, manager);
    else {
        // The placeholder cleaning game: a stain and the "Clean" button.
        clean = engine::GameObject::CreateUI("QingJie", canvas);
        FillParent(clean);
        NoPress(Picture("Stain", clean->transform(), {300, 100}, {260, 160}, {140, 110, 80, 200}));
        auto* placeholder = clean->AddComponent<StationCleanPlaceholder>();
        placeholder->cleanBtn =
            ButtonPicture("Clean", clean->transform(), {300, -150}, {260, 100}, {170, 220, 170, 255}, "Clean");
    }
    // The manager sees just the root of the cleaning game, whichever was built, so a new game
    // needs no change in the manager as long as its root is given here.
    manager->qingJieGO = clean;
    Counters(canvas);
    Bar(canvas);
    LevelCompleteView(canvas);
    Hints(canvas);
    // Gets no objects to watch, no banner and no summary, so in a station it writes only the lines
    // about the shopping list, the restock kinds and the counter's copies.
    engine::GameObject::Create("SupermarketSampleLog")->AddComponent<SupermarketSampleLog>();
}

// A page with a title and a way back to the hall, for a place that has no game of its own.
void BuildPlaceholder(const std::string& title) {
    engine::Transform* canvas = Backdrop("PlaceholderCanvas", {235, 235, 245, 255});
    Label("Title", canvas, {0, 100}, {900, 120}, title, 72);
    engine::Button* back = ButtonPicture("Back", canvas, {0, -150}, {320, 110}, {120, 210, 130, 255}, "超市", 56);
    back->onClick.AddPersistentListener(engine::Action<>([] { MySceneLoader::LoadScene("超市"); }));
}

// ---- the dress-up room ----
struct RoomItem {
    const char* name;
    const char* label;
    engine::Color32 colour;
    int price;  // 0: free
};
// One kind of clothes. There are exactly three items to a category, each with a price, and no
// "clear" item, so a heroine without a hat is simply one whose pieces are all inactive.
struct RoomCategory {
    const char* type;
    const char* label;
    Vector2 at;    // the worn pieces on the heroine
    Vector2 size;
    Vector2 button;
    std::array<RoomItem, 3> items;
};
// In both categories the first item is free and the others cost 5 and 20. The item names only have
// to differ within a category, since a record carries the type as well.
const std::array<RoomCategory, 2> kRoomCategories = {{
    {"maozi", "Hats", {-400, 300}, {260, 110}, {250, 250},
     {{{"cap", "Cap", {90, 140, 230, 255}, 0}, {"crown", "Crown", {250, 205, 40, 255}, 5}, {"bow", "Bow", {240, 110, 170, 255}, 20}}}},
    {"yifu", "Dresses", {-400, -150}, {340, 300}, {550, 250},
     {{{"red", "Red", {220, 60, 70, 255}, 0}, {"green", "Green", {60, 170, 90, 255}, 5}, {"gold", "Gold", {230, 180, 60, 255}, 20}}}},
}};

DressUpDataItem* RoomRecord(engine::GameObject* g, DressUpLayer layer, const std::string& type, const std::string& item) {
    auto* r = g->AddComponent<DressUpDataItem>();
    r->dressUpLayer = layer;
    r->typeName = type;
    r->itemName = item;
    return r;
}

// The price overlay a coin lock puts over its item.
engine::GameObject* BuildLockOverlay() {
    engine::GameObject* g = Picture("GoldCoinLock", nullptr, {0, 0}, {200, 140}, {90, 90, 100, 220});
    // The overlay has the size of an item button, 200 x 140, and covers it fully. The price is a
    // text of its own beside the "$", so the number can be replaced without touching the sign.
    Label("Price", g->transform(), {20, 0}, {120, 80}, "0", 48)->SetColor({1, 0.9f, 0.3f, 1});
    Label("Coin", g->transform(), {-50, 0}, {60, 80}, "$", 48)->SetColor({1, 0.9f, 0.3f, 1});
    return g;
}

void BuildRoom() {
    engine::Transform* canvas = Backdrop("HuanZhuangCanvas", {250, 230, 240, 255});
    Label("PlaceName", canvas, {350, 440}, {700, 100}, "Dress-up room", 64);
    engine::GameObject* root = engine::GameObject::CreateUI("DressUpSystemCreate2", canvas);
    FillParent(root);
    auto* screen = root->AddComponent<DressUpSystemCreate2>();
    NoPress(Picture("Heroine", root->transform(), {-400, -60}, {320, 620}, {255, 215, 195, 255}));
    engine::GameObject* menu = engine::GameObject::CreateUI("Categories", root->transform());
    FillParent(menu);
    screen->Class1View = View(menu, DisplayAnimType::Scale);
    engine::GameObject* itemRow = engine::GameObject::CreateUI("Items", root->transform());
    FillParent(itemRow);
    // Keeps which pieces are worn, under one key. It sits on an object of its own, so the load
    // message below can be sent to it separately from the room's manager.
    auto* shown = engine::GameObject::Create("DisplaySL")->AddComponent<DisplaySL>();
    shown->keyName = "HuanZhuangDisplay";
    for (const RoomCategory& c : kRoomCategories) {
        // The name is made of the label and the type, such as "Hats_maozi", the same pattern as in
        // the make-up studio.
        engine::GameObject* holder = engine::GameObject::CreateUI(std::string(c.label) + "_" + c.type, root->transform());
        FillParent(holder);
        screen->entityParentList.emplace_back(holder->transform());
        engine::Button* b = ButtonPicture(std::string(c.label) + "Btn", menu->transform(), c.button, {260, 110},
                                          {255, 255, 255, 255}, c.label, 44);
        RoomRecord(b->gameObject(), DressUpLayer::Class1, c.type, "");
        b->gameObject()->AddComponent<DressUpClass1BtnClick>()->modelManager = root;
        for (size_t i = 0; i < c.items.size(); ++i) {
            const RoomItem& item = c.items[i];
            engine::GameObject* piece = Picture(std::string(c.label) + item.label, holder->transform(), c.at, c.size, item.colour);
            NoPress(piece);
            screen->entityDataList.emplace_back(RoomRecord(piece, DressUpLayer::Entity, c.type, item.name));
            piece->AddComponent<DressUpEntityCtrl>()->modelManager = root;
            piece->AddComponent<ImageDisplay>();
            // Nothing is worn at first. What was worn in an earlier visit comes back with the load
            // message, 0.2 s after the start.
            piece->SetActive(false);
            // Every piece of both categories goes into the list, in the order of the tables: three
            // hats, then three dresses. A piece left out would not be restored.
            shown->displayItems.emplace_back(piece->transform());
            engine::Button* ib = ButtonPicture(std::string(c.label) + item.label + "Btn", itemRow->transform(),
                                               {150.0f + 250.0f * static_cast<float>(i), 0}, {200, 140}, item.colour, item.label, 40);
            screen->class2DataList.emplace_back(RoomRecord(ib->gameObject(), DressUpLayer::Class2, c.type, item.name));
            ib->gameObject()->AddComponent<DressUpClass2BtnClick>()->modelManager = root;
            ib->gameObject()->AddComponent<ImageDisplay>();
            // Free items get no lock at all: the cap can be put on at once, while the crown has to
            // be bought for 5 first.
            if (item.price > 0) ib->gameObject()->AddComponent<GoldCoinLockBtn>()->coinSpend = item.price;
            ib->gameObject()->SetActive(false);
        }
    }
    Counters(canvas);
    auto* manager = engine::GameObject::Create("HuanZhuangGameManager")->AddComponent<HuanZhuangGameManager>();
    manager->dressUpSystem = screen;
    manager->displaySL = shown;
    manager->returnSceneName = "超市";
    manager->nextBtn = ButtonPicture("Next", canvas, {700, -380}, {300, 110}, {120, 210, 130, 255}, "超市", 56);
    auto* load = shown->gameObject()->AddComponent<MyGameStart>();
    load->myMessage.TargetGO = shown->gameObject();
    load->myMessage.MessageName = "Load";
    // The load comes before the manager's "Play" at 0.5 s, so the kept clothes are already on when
    // the room starts. If the two delays are changed, this one has to stay the shorter.
    load->delayTime = 0.2f;
    auto* play = manager->gameObject()->AddComponent<MyGameStart>();
    play->myMessage.TargetGO = manager->gameObject();
    play->myMessage.MessageName = "Play";
    play->delayTime = 0.5f;
}

// A loadable copy of the run's manager, made in the same way as the one that BuildHall puts into
// the scene.
engine::GameObject* BuildManagerTemplate() {
    engine::GameObject* g = engine::GameObject::Create("SupermarketGameManager");
    g->AddComponent<SupermarketGameManager>();
    return g;
}

}  // namespace

// The order within a list matters. The first three names are the goods of level 1, the next three
// those of level 2, the last three those of level 3; the old goods use the first six and the swap
// the first seven. The position also gives the save key, so "ShuiGuo2" is the second fruit.
std::vector<std::string> ShelfGoods(const std::string& key) {
    static const std::map<std::string, std::vector<std::string>> goods = {
        {"tangGuo", {"糖果1", "糖果2", "糖果3", "糖果4", "糖果5", "糖果6", "糖果7", "糖果8", "糖果9"}},
        {"yinLiao", {"yinliao1", "yinliao2", "yinliao3", "yinliao4", "yinliao5", "yinliao6", "yinliao7", "yinliao8", "yinliao9"}},
        {"ShuiGuo", {"香蕉", "菠萝", "葡萄", "苹果", "榴莲", "西瓜", "桃", "梨", "草莓"}},
        {"ShuCai", {"黄瓜", "青菜", "辣椒", "菜花", "菠菜", "白菜", "西兰花", "胡萝卜", "大蒜"}},
        {"TiaoLiao", {"辣椒粉", "碗", "勺子", "叉子", "盐", "胡椒", "平底锅", "蕃茄酱", "糖"}},
        {"RiYongPin", {"洗面奶", "牙刷", "毛巾", "刷子", "卷纸", "杯子", "沐浴液", "洗发露", "盆"}},
        {"BingGui", {"披萨", "薯条", "冰淇凌", "牛排", "盒装牛排", "鸡米花", "鱼肉", "鸡腿", "蓝冰糕"}},
        {"XiaoShangPin", {"纸巾小", "电池", "笔", "创可贴", "湿巾小", "纸巾大", "湿巾", "指甲钳", "挂饰"}},
        {"DianZi", {"耳机小", "手机膜", "U盘", "鼠标", "手机壳", "数据线", "充电线", "耳机", "充电宝"}},
    };
    // An unknown key gives an empty list, so a caller that reads by index has to be sure of its
    // key. The result is a copy, and changing it leaves the table as it is.
    auto it = goods.find(key);
    return it == goods.end() ? std::vector<std::string>{} : it->second;
}

void RegisterSupermarketScenes() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("超市", BuildHall);
    for (const StationRow& row : stations::All())
        if (*row.scene) {
            // The key is copied into a string that the lambda keeps, since the scene is built long
            // after this loop has ended.
            const std::string key = row.key;
            e.RegisterScene(row.scene, [key] { BuildStation(key); });
        }
    // These names are the captions of the hall's store and dress-up buttons as well.
    e.RegisterScene("仓库", [] { BuildPlaceholder("仓库: the warehouse"); });
    e.RegisterScene("装扮", BuildRoom);
    e.RegisterResource("GoldCoinLockBtnPrefab", BuildLockOverlay);
    e.RegisterResource("SupermarketGameManager", BuildManagerTemplate);
    e.RegisterResource("Supermarket/RestockCard", BuildRestockCard);
    e.RegisterResource("Supermarket/RestockPage", BuildRestockPage);
    e.RegisterResource("Supermarket/PageDot", BuildPageDot);
    e.RegisterResource("Supermarket/SwapCard", BuildSwapCard);
    // Wrapped in a lambda because the star's builder takes a name, while a resource builder is
    // called without arguments.
    e.RegisterResource("Supermarket/Star", [] { return BuildRewardStar("SupermarketStar"); });
    RegisterSoundGroups({"金币", "错误音", "扔进垃圾箱", "click_btn", "小成功", "shua", "成功通关", "苍蝇嗡", "苍蝇拍", "打鬼", "5鬼魂"});
}

}  // namespace content
