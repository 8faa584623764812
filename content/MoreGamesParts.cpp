/*
 * Adds the "more games" interface and its companions to an existing start canvas: list views, an
 * animated corner, buttons, badges, customer service, an exit dialog and a rating prompt.
 * AddMoreGamesParts is the entry point, and its overseas flag picks one of two sets of
 * controllers. The helpers build plain pictures and texts and store pointers to them in the
 * controllers, which do the work at run time. The list view is built as a template under an
 * inactive holder and handed to the component on the start canvas with two slots for it. Sibling
 * order decides what covers what, so the order of the calls matters.
 */
#include "content/MoreGamesParts.h"

#include <string>

#include "content/SceneParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/apps/MoreGameBtn.h"
#include "services/apps/MoreGameBtnAnim.h"
#include "services/apps/RecommendedGameListCtrl.h"
#include "services/apps/RecommendedGameListCtrl_HonorOverseas.h"
#include "services/rating/CustomerServiceCtrl.h"
#include "services/rating/DanGeMoreGameBtn.h"
#include "services/rating/LikeBtn.h"
#include "services/rating/RateUsCtrl.h"
#include "services/switches/ChannelSwitches.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

// Colour channels run from 0 to 1 here, so 60 becomes about 0.235. The float divisor matters: 60 /
// 255 in integers would be 0.
const engine::Color Ink{60 / 255.0f, 50 / 255.0f, 70 / 255.0f, 1};

engine::Text* Words(engine::Transform* parent, const std::string& name, const std::string& text, int fontSize,
                    engine::Vector2 at, engine::Vector2 size) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(Ink);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The words let raycasts through, so a press on a caption reaches the button or tile beneath.
    label->SetRaycastTarget(false);
    return label;
}

// The caption is a child with the button's full size, so it stays centred on the button and moves
// with it.
engine::Button* Btn(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    Words(g->transform(), name + "Label", text, 36, {0, 0}, size);
    return g->AddComponent<engine::Button>();
}

// Adds the show and hide component to an object and returns it, so a caller can store it in a
// controller in the same line.
ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type) {
    auto* view = g->AddComponent<ViewItemDisplay>();
    view->displayAnimType = type;
    return view;
}

// An app tile of `side` pixels: its icon holder, wait picture and name, hidden until filled.
RecommendedGameDisplayItem* Tile(const std::string& name, engine::Transform* parent, engine::Vector2 at, float side) {
    // The extra 40 of height is the strip for the name. For side 260 the tile is 260 x 300, the
    // icon 208 square from -89 to 119, and the name runs from -150 to -110 along the bottom edge.
    // The gap between icon and name is side / 10 - 5, so a side below 50 would make them overlap.
    engine::GameObject* root = Picture(name, parent, at, {side, side + 40}, {255, 250, 240, 255});
    root->AddComponent<engine::Button>();
    auto* item = root->AddComponent<RecommendedGameDisplayItem>();
    engine::GameObject* holder = engine::GameObject::CreateUI(name + "Icon", root->transform());
    Rect(holder)->SetAnchoredPosition({0, 15});
    Rect(holder)->SetSizeDelta({side * 0.8f, side * 0.8f});
    auto* icon = holder->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    engine::GameObject* wait = Picture(name + "Wait", root->transform(), {0, 15}, {side * 0.4f, side * 0.4f}, {200, 200, 210, 255});
    wait->GetComponent<engine::Image>()->SetRaycastTarget(false);
    item->image = icon;
    item->imagePack = holder;
    item->waitImage = wait;
    // The font grows with the tile and is cut to a whole number: side 260 gives 37, side 100 gives
    // 14.
    item->txt = Words(root->transform(), name + "Name", "", static_cast<int>(side / 7), {0, -side * 0.5f}, {side, 40});
    // Hidden last, once the item has all its parts, so Hide works on a complete tile.
    item->Hide();
    return item;
}

// The "new" mark: a small red label in the icon holder's corner.
engine::GameObject* NewMark(engine::Transform* parent) {
    engine::GameObject* mark = Picture("NewMark", parent, {0, 0}, {70, 34}, {230, 70, 70, 255});
    // Both anchors are at the parent's top right corner and the offset is zero, so the mark is
    // centred on that corner whatever the parent's size.
    Rect(mark)->SetAnchors({1, 1}, {1, 1});
    Words(mark->transform(), "NewMarkLabel", "new", 24, {0, 0}, {70, 34});
    return mark;
}

// The more-games view templates, under an inactive holder; their copies are active.
engine::GameObject* DomesticListView(engine::Transform* holder) {
    // The root's own active flag stays on and only the holder is off. The template therefore
    // sleeps, while a copy placed under an active slot is live at once.
    engine::GameObject* root = engine::GameObject::CreateUI("MoreGameView", holder);
    FillParent(root);
    auto* list = root->AddComponent<RecommendedGameListCtrl>();
    engine::GameObject* dim = Picture("MoreGameDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 170});
    FillParent(dim);
    list->BGView = View(dim, DisplayAnimType::FadeFast);
    engine::GameObject* panel = Picture("MoreGamePanel", root->transform(), {0, 0}, {1600, 900}, {250, 245, 255, 255});
    list->scaleView = View(panel, DisplayAnimType::Scale);
    Words(panel->transform(), "MoreGameTitle", "More games", 50, {0, 390}, {800, 80});
    list->backBtn = Btn("MoreGameClose", panel->transform(), {740, 400}, {100, 90}, "X", {200, 90, 90, 255});
    engine::GameObject* content = engine::GameObject::CreateUI("MoreGameContent", panel->transform());
    // Moved down by 40, the content spans -420 to 340 in the panel, which leaves the title, from
    // 350 to 430, free.
    Rect(content)->SetAnchoredPosition({0, -40});
    Rect(content)->SetSizeDelta({1500, 760});
    list->ScrollViewContent = Rect(content);
    // The tiles stand at x = -540, -180, 180 and 540. At 260 wide they leave gaps of 100 and end
    // at 670, inside the content's half width of 750.
    for (int i = 0; i < 4; ++i)
        list->topViewItems.emplace_back(Tile("TopTile" + std::to_string(i + 1), content->transform(),
                                             {-540.0f + 360 * i, 220}, 260));
    engine::GameObject* grid = engine::GameObject::CreateUI("MoreGameGrid", content->transform());
    Rect(grid)->SetSizeDelta({1500, 10});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // Six columns fit: 6 x 240 + 5 x 10 = 1490 of 1500. A wider cell or gap drops the grid to
    // five.
    layout->cellSize = {240, 175};
    layout->spacing = {10, 0};
    list->subViewContent = Rect(grid);
    // The item and the mark sit inside the view, so they are copied along with it, and their
    // inactive parent keeps the originals out of sight.
    engine::GameObject* templates = engine::GameObject::CreateUI("MoreGameTemplates", root->transform());
    templates->SetActive(false);
    list->itemPrefab = Tile("GridTile", templates->transform(), {0, 0}, 240)->gameObject();
    list->markNew = NewMark(templates->transform());
    list->IsH = true;
    return root;
}

// The overseas view differs from the domestic one in how it opens: its panel moves between marker
// positions instead of scaling, its dim is a plain object that starts switched off, and it has two
// large tiles instead of four.
engine::GameObject* OverseasListView(engine::Transform* holder) {
    engine::GameObject* root = engine::GameObject::CreateUI("MoreGameView", holder);
    FillParent(root);
    auto* list = root->AddComponent<RecommendedGameListCtrl_HonorOverseas>();
    engine::GameObject* dim = Picture("MoreGameDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 170});
    FillParent(dim);
    dim->SetActive(false);
    list->BG = dim;
    list->centerPos = Marker("MoreGameCenter", root->transform(), {0, 0});
    list->outScreenPos = Marker("MoreGameOut", root->transform(), {0, -1200});
    list->rightPos = Marker("MoreGameRight", root->transform(), {2000, 0});
    // The panel starts at the same place as the MoreGameOut marker. With its height of 900 its top
    // edge is at -750, below the screen's lower edge at -540; keep the two positions equal, and
    // lower them if the panel grows.
    engine::GameObject* panel = Picture("MoreGamePanel", root->transform(), {0, -1200}, {1600, 900}, {245, 250, 255, 255});
    list->moveItem = panel->transform();
    Words(panel->transform(), "MoreGameTitle", "More games", 50, {0, 390}, {800, 80});
    list->backBtn = Btn("MoreGameClose", panel->transform(), {740, 400}, {100, 90}, "X", {200, 90, 90, 255});
    engine::GameObject* content = engine::GameObject::CreateUI("MoreGameContent", panel->transform());
    Rect(content)->SetSizeDelta({1500, 760});
    list->ScrollViewContent = Rect(content);
    // The two tiles stand at x = -200 and 200, and at 280 wide they leave a gap of 120.
    for (int i = 0; i < 2; ++i)
        list->topViewItems.emplace_back(Tile("TopTile" + std::to_string(i + 1), content->transform(),
                                             {-200.0f + 400 * i, 180}, 280));
    engine::GameObject* grid = engine::GameObject::CreateUI("MoreGameGrid", content->transform());
    Rect(grid)->SetAnchoredPosition({0, -180});
    Rect(grid)->SetSizeDelta({1500, 200});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    // The cell matches the 240 tile with its 40 strip for the name. Five columns fit, 5 x 240 + 4
    // x 20 = 1280; a sixth would need 1540 of the 1500.
    layout->cellSize = {240, 280};
    layout->spacing = {20, 0};
    list->subViewContent = Rect(grid);
    engine::GameObject* templates = engine::GameObject::CreateUI("MoreGameTemplates", root->transform());
    templates->SetActive(false);
    list->itemPrefab = Tile("GridTile", templates->transform(), {0, 0}, 240)->gameObject();
    list->markNew = NewMark(templates->transform());
    return root;
}

// Builds the corner with three small tiles for either animation class. Corner must offer
// moveItem1, moveItem2, their start and end positions and an items list; the two classes need not
// be related, since the template only uses these names.
template <class Corner>
void AnimatedCorner(engine::Transform* canvas) {
    engine::Transform* corner = Marker("MoreGameCorner", canvas, {-700, -400});
    engine::GameObject* g = corner->gameObject();
    auto* anim = g->AddComponent<Corner>();
    engine::GameObject* back = Picture("CornerBack", corner, {0, 0}, {400, 180}, {250, 220, 120, 255});
    Words(back->transform(), "CornerLabel", "More games", 26, {0, 70}, {400, 40});
    anim->moveItem1 = back->transform();
    // The back is 400 wide. From the corner at -700 this start puts its centre at -1400 and its
    // right edge at -1200, beyond the screen's left edge at -960.
    anim->startPos1 = Marker("CornerStart1", corner, {-700, 0});
    anim->endPos1 = Marker("CornerEnd1", corner, {0, 0});
    // The row is a sibling of the back and not its child, so the two can move separately; being
    // made later, it draws on top. It is built at its end position, as the back is.
    engine::GameObject* row = engine::GameObject::CreateUI("CornerTiles", corner);
    Rect(row)->SetSizeDelta({380, 130});
    Rect(row)->SetAnchoredPosition({0, -10});
    anim->moveItem2 = row->transform();
    anim->startPos2 = Marker("CornerStart2", corner, {-700, -10});
    anim->endPos2 = Marker("CornerEnd2", corner, {0, -10});
    // The tiles stand at x = -120, 0 and 120, 100 wide with gaps of 20, so they reach 170 of the
    // row's half width of 190.
    for (int i = 0; i < 3; ++i)
        anim->items.emplace_back(Tile("CornerTile" + std::to_string(i + 1), row->transform(), {-120.0f + 120 * i, 0}, 100));
}

// Builds the dialog for either exit class. The class given as Dialog, and not the flag, decides
// whether there is a button for more games.
template <class Dialog>
Dialog* ExitDialog(engine::Transform* canvas, bool overseas) {
    engine::GameObject* root = engine::GameObject::CreateUI("ExitDialog", canvas);
    FillParent(root);
    auto* dialog = root->AddComponent<Dialog>();
    engine::GameObject* dim = Picture("ExitDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 170});
    FillParent(dim);
    dialog->BGView = View(dim, DisplayAnimType::FadeFast);
    engine::GameObject* panel = Picture("ExitPanel", root->transform(), {0, 0}, {1200, 660}, {255, 250, 235, 255});
    dialog->scaleView = View(panel, DisplayAnimType::Scale);
    Words(panel->transform(), "ExitQuestion", "Leave the game? Try these:", 46, {0, 260}, {1100, 80});
    // The tiles stand at x = -330, 0 and 330 with gaps of 90. Their height of 280 spans -110 to
    // 170, between the buttons, which end at -180, and the question, which starts at 220.
    for (int i = 0; i < 3; ++i)
        dialog->displayItems.emplace_back(Tile("ExitTile" + std::to_string(i + 1), panel->transform(), {-330.0f + 330 * i, 30}, 240));
    dialog->backBtn = Btn("ExitStay", panel->transform(), {-350, -230}, {280, 100}, "Stay", {90, 190, 110, 255});
    dialog->exitBtn = Btn("ExitQuit", panel->transform(), {350, -230}, {280, 100}, "Quit", {200, 90, 90, 255});
    // This has to be decided at compile time, because the member is used for the overseas class
    // alone and a plain if would have to compile for both. The button fills the space between Stay
    // and Quit, with 60 free on each side.
    if constexpr (std::is_same_v<Dialog, ExitWithRecommendedGame_HonorOverseas>)
        dialog->moreGameBtn = Btn("ExitMoreGames", panel->transform(), {0, -230}, {300, 100}, "More games", {110, 140, 220, 255});
    (void)overseas;
    return dialog;
}

// The open button is made first, so the dim and the card, later siblings, cover it while they are
// shown.
void CustomerService(engine::Transform* canvas) {
    engine::GameObject* root = engine::GameObject::CreateUI("CustomerService", canvas);
    FillParent(root);
    auto* ctrl = root->AddComponent<CustomerServiceCtrl>();
    ctrl->openBtn = Btn("ServiceOpen", root->transform(), {-760, 420}, {280, 100}, "Service", {110, 140, 220, 255});
    engine::GameObject* dim = Picture("ServiceDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 150});
    FillParent(dim);
    ctrl->bgView = View(dim, DisplayAnimType::FadeFast);
    engine::GameObject* card = Picture("ServiceCard", root->transform(), {0, 0}, {900, 500}, {255, 255, 250, 255});
    ctrl->contentView = View(card, DisplayAnimType::Scale);
    Words(card->transform(), "ServiceText", "Customer service: write to us from the store page", 36, {0, 0}, {820, 200});
    ctrl->closeBtn = Btn("ServiceClose", card->transform(), {400, 200}, {90, 90}, "X", {200, 90, 90, 255});
}

void Badges(engine::Transform* canvas) {
    // Shown on the Google channel only: off on the store channels.
    engine::GameObject* google = Picture("GoogleBadge", canvas, {760, 300}, {280, 80}, {120, 200, 120, 255});
    Words(google->transform(), "GoogleBadgeLabel", "Google Play", 30, {0, 0}, {280, 80});
    google->AddComponent<EnableWithADType>();
    engine::GameObject* brand = engine::GameObject::CreateUI("Brand", canvas);
    Rect(brand)->SetAnchoredPosition({760, -450});
    Rect(brand)->SetSizeDelta({300, 60});
    // The three labels share one place and size, so they would print over each other if more than
    // one were active. The version component gets all three to choose from.
    auto* version = brand->AddComponent<GameVersionItem>();
    version->tarvosenGO = Words(brand->transform(), "BrandTarvosen", "by tarvosen", 30, {0, 0}, {300, 60})->gameObject();
    version->brumeltGO = Words(brand->transform(), "BrandBrumelt", "by Brumelt", 30, {0, 0}, {300, 60})->gameObject();
    version->dowlinGO = Words(brand->transform(), "BrandDowlin", "by dowlinapps", 30, {0, 0}, {300, 60})->gameObject();
}

}  // namespace

// Can be called on its own for any canvas. The prompt becomes the canvas's last child, so it
// covers what is there at the time of the call, and parts added later cover it in turn.
void AddRatePrompt(engine::Transform* canvas) {
    engine::GameObject* root = engine::GameObject::CreateUI("RatePrompt", canvas);
    FillParent(root);
    auto* prompt = root->AddComponent<RateUsCtrl>();
    engine::GameObject* dim = Picture("RateDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 150});
    FillParent(dim);
    engine::GameObject* card = Picture("RateCard", root->transform(), {0, 0}, {800, 420}, {255, 250, 235, 255});
    Words(card->transform(), "RateText", "Do you like the game? Rate us!", 40, {0, 100}, {760, 80});
    prompt->comitBtn = Btn("RateCommit", card->transform(), {-150, -150}, {240, 100}, "Rate", {90, 190, 110, 255});
    // Two buttons lead out of the prompt, Later and the X; the controller takes them as separate
    // cancel buttons, and both have to be set.
    prompt->cancelBtn1 = Btn("RateLater", card->transform(), {150, -150}, {240, 100}, "Later", {200, 90, 90, 255});
    prompt->cancelBtn2 = Btn("RateClose", card->transform(), {360, 170}, {70, 70}, "X", {200, 90, 90, 255});
}

// The start canvas must already carry the component that matches the flag:
// Canvas_Start_Honor_overseas when overseas is true, otherwise Canvas_Start_Honor. It is used
// without a check, so add that component before calling this.
void AddMoreGamesParts(engine::Transform* canvas, engine::GameObject* startCanvas, bool overseas) {
    engine::GameObject* slot = engine::GameObject::CreateUI("MoreGameSlot", canvas);
    FillParent(slot);
    engine::GameObject* slot2 = engine::GameObject::CreateUI("MoreGameSlot2", canvas);
    FillParent(slot2);
    engine::GameObject* holder = engine::GameObject::CreateUI("ViewTemplates", canvas);
    // Switched off before the template is built under it, so the template's components do not
    // start working as they are added.
    holder->SetActive(false);
    if (overseas) {
        auto* c = startCanvas->GetComponent<Canvas_Start_Honor_overseas>();
        c->moreGameViewSlot = slot;
        c->moreGameViewSlot2 = slot2;
        c->moreGameViewPrefab = OverseasListView(holder->transform());
        AnimatedCorner<MoreGameBtnAnim>(canvas);
    } else {
        auto* c = startCanvas->GetComponent<Canvas_Start_Honor>();
        c->moreGameViewSlot = slot;
        c->moreGameViewSlot2 = slot2;
        c->moreGameViewPrefab = DomesticListView(holder->transform());
        AnimatedCorner<MoreGameBtnAnim_guoNei>(canvas);
    }
    Btn("MoreGames", canvas, {760, 420}, {300, 100}, "More games", {250, 180, 90, 255})
        ->gameObject()
        ->AddComponent<MoreGameBtn>();
    Badges(canvas);
    if (overseas) {
        Btn("RateButton", canvas, {760, -400}, {260, 90}, "Rate us", {240, 150, 180, 255})->gameObject()->AddComponent<LikeBtn2>();
        engine::GameObject* single = engine::GameObject::CreateUI("SingleMoreGame", canvas);
        Rect(single)->SetAnchoredPosition({760, -240});
        Rect(single)->SetSizeDelta({160, 200});
        auto* button = single->AddComponent<DanGeMoreGameBtn>();
        // One tile serves as both the object to rotate and the item to fill. At side 140 it
        // measures 140 x 180 and fits the 160 x 200 slot.
        RecommendedGameDisplayItem* tile = Tile("SingleTile", single->transform(), {0, 0}, 140);
        button->rotateSlot = tile->gameObject();
        button->item = tile;
    }
    CustomerService(canvas);
    engine::GameObject::CreateUI("BackKey", canvas)->AddComponent<BackBtnAction>();
    if (overseas)
        ExitDialog<ExitWithRecommendedGame_HonorOverseas>(canvas, true);
    else
        ExitDialog<ExitWithRecommendedGame>(canvas, false);
    // The list views open over everything but the dialogs.
    slot->transform()->SetAsLastSibling();
    // The slots were made first and would lie under everything else. These two calls lift them
    // over all that has been built so far, the exit dialog included, with slot2 above slot. The
    // rate prompt is added afterwards and so lies over both; moving its call up would put it
    // underneath.
    slot2->transform()->SetAsLastSibling();
    if (overseas) AddRatePrompt(canvas);
}

}  // namespace content
