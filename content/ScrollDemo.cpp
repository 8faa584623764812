/*
 * Builds the scroll sample's scene in code and registers it together with the templates it needs.
 * BuildScrollDemo lays the background, list, figure and table on one canvas, then adds a
 * ScrollDemoScreen that holds references to them. That component's Start does the last wiring: it
 * passes the first child of each list cell to the drag preparer, points the dress list at the
 * figure and initialises the table. BuildTable loads the page dot by name, so RegisterScrollDemo
 * has to run before the scene is built.
 */
#include "content/ScrollDemo.h"

#include <memory>
#include <string>
#include <vector>

#include "DressUpSystem/ChangeDisplayManager.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "content/ScrollDemoScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/io/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "interaction/drag/DragItem.h"
#include "interaction/scrolldrag/DragItemWithScrollRect.h"
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/lists/ScrollLists.h"
#include "ui/lists/ScrollViewWithDragCreateBtn.h"
#include "ui/lists/ScrollViewWithDressUpBtn.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// The same strings serve as object names, itemName values and captions in the list and as the
// names of the figure's pieces, so both sides stay in step through this one array. The order sets
// the row: index 3, "bow", is the fourth from the top.
const char* const kPieces[] = {"hat", "cap", "crown", "bow", "scarf", "tie", "glasses", "mask", "flower", "star", "heart", "bell"};
// The build loops index kPieces up to this number without a bounds check, so it must not exceed
// the array's length; a thirteenth entry needs a name there first. The height of the list's
// content follows from it as well.
constexpr int kEntries = 12;
constexpr float kEntryPitch = 130;
constexpr engine::Vector2 kEntrySize{300, 110};
constexpr engine::Vector2 kListAt{-600, 0};
constexpr engine::Vector2 kListSize{360, 840};
constexpr engine::Vector2 kFigureAt{150, 250};
constexpr engine::Vector2 kFigureSize{300, 360};
constexpr engine::Vector2 kTableAt{450, -250};
constexpr engine::Vector2 kPageSize{800, 400};
constexpr int kPages = 3;
const char* const kDotTemplate = "ScrollDemo/Dot";

const engine::Color kInk{0.2f, 0.2f, 0.3f, 1};

// Six colours repeat over the entries: i = 7 gives 7 % 6 = 1, the colour of entry 1. An entry and
// its piece on the figure pass the same i and therefore match. A negative i could index before the
// array.
engine::Color32 PieceColour(int i) {
    static const engine::Color32 colours[] = {{235, 120, 120, 255}, {120, 170, 235, 255}, {240, 200, 80, 255},
                                              {230, 110, 200, 255}, {120, 210, 150, 255}, {160, 130, 230, 255}};
    return colours[i % 6];
}

// Stretches the text over its parent, so the parent's size alone decides where the caption sits.
// The text is no raycast target, which leaves presses to the picture beneath it.
engine::Text* Label(engine::Transform* parent, const std::string& text, int size) {
    engine::GameObject* g = engine::GameObject::CreateUI("Label", parent);
    FillParent(g);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(kInk);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// A picture that takes no pointer hits.
engine::GameObject* Decor(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

// The list: a clipped vertical scroll rectangle over a top-anchored content of twelve entries.
engine::GameObject* BuildList(engine::Transform* canvas) {
    engine::GameObject* root = Picture("ItemList", canvas, kListAt, kListSize, {245, 240, 230, 255});
    root->AddComponent<engine::RectMask2D>();
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    // The viewport is the masked root itself, so the area that clips the entries and the area the
    // scroll limits are measured against are the same rectangle.
    scroll->viewport = Rect(root);
    engine::GameObject* content = engine::GameObject::CreateUI("Content", root->transform());
    // With anchor and pivot both at the top centre, position 0 shows the first entry and the
    // content hangs down from the viewport's top edge. Its height is 130 * 12 = 1560 against a
    // viewport of 840, which leaves 720 units to scroll.
    Rect(content)->SetAnchors({0.5f, 1}, {0.5f, 1});
    Rect(content)->SetPivot({0.5f, 1});
    Rect(content)->SetSizeDelta({kListSize.x, kEntryPitch * kEntries});
    scroll->content = Rect(content);
    for (int i = 0; i < kEntries; ++i) {
        engine::GameObject* cell = engine::GameObject::CreateUI("Cell" + std::to_string(i), content->transform());
        Rect(cell)->SetAnchors({0.5f, 1}, {0.5f, 1});
        // Cells are placed by their centres, half a pitch below the top edge: cell 0 at -65, cell
        // 3 at -65 - 390 = -455. Entries 110 high in a pitch of 130 leave gaps of 20.
        Rect(cell)->SetAnchoredPosition({0, -kEntryPitch / 2 - kEntryPitch * static_cast<float>(i)});
        Rect(cell)->SetSizeDelta({kListSize.x, kEntryPitch});
        // The entry has to be the cell's first child, because ScrollDemoScreen::Start hands
        // GetChild(0) of each cell to the preparer.
        engine::GameObject* entry = Picture(kPieces[i], cell->transform(), {0, 0}, kEntrySize, PieceColour(i));
        auto* item = entry->AddComponent<DressUpDataItem>();
        item->dressUpLayer = DressUpLayer::Class2;
        item->typeName = "shipin";
        item->itemName = kPieces[i];
        Label(entry->transform(), kPieces[i], 40);
    }
    // The bar is a child of the root, not of the content, so it stays put while the list scrolls.
    // Its centre at 360 / 2 - 10 = 170 and its width of 20 put its right side on the list's edge
    // at 180.
    engine::GameObject* barObj = Picture("Scrollbar", root->transform(), {kListSize.x / 2 - 10, 0}, {20, kListSize.y}, {200, 190, 180, 255});
    auto* bar = barObj->AddComponent<engine::Scrollbar>();
    bar->SetDirection(engine::Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    root->AddComponent<SampleScrollView2>();
    return root;
}

// The figure: a body picture behind the slot whose children are the pieces, all hidden at first.
ChangeDisplayManager* BuildFigure(engine::Transform* canvas) {
    engine::GameObject* body = Decor("Body", canvas, kFigureAt, kFigureSize, {250, 220, 190, 255});
    Label(Decor("Face", body->transform(), {0, 60}, {160, 160}, {255, 235, 210, 255})->transform(), "Figure", 36);
    // Transparent but still a raycast target, unlike the Decor pictures around it, so the pointer
    // hits the slot and not the body or a piece. It shares the body's position and size, which
    // makes the sensitive area match the visible figure.
    engine::GameObject* slot = Picture("Figure", canvas, kFigureAt, kFigureSize, {0, 0, 0, 0});
    slot->AddComponent<TriggerActivation>();
    auto* manager = slot->AddComponent<ChangeDisplayManager>();
    for (int i = 0; i < kEntries; ++i) {
        engine::GameObject* piece = Decor(kPieces[i], slot->transform(), {0, -110}, {220, 100}, PieceColour(i));
        Label(piece->transform(), std::string("wears ") + kPieces[i], 34);
        piece->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    }
    return manager;
}

// The paged table: three horizontal pages side by side under a clipped sliding content, with dots.
ScrollRectTable* BuildTable(engine::Transform* canvas) {
    engine::GameObject* root = Decor("PageTable", canvas, kTableAt, kPageSize, {230, 235, 245, 255});
    root->AddComponent<engine::RectMask2D>();
    auto* table = root->AddComponent<ScrollRectTable>();
    // Has to equal the width of a page; both come from kPageSize, so a change there keeps them
    // together.
    table->itemWidth = static_cast<int>(kPageSize.x);
    engine::GameObject* content = engine::GameObject::CreateUI("Content", root->transform());
    table->content = Rect(content);
    for (int i = 0; i < kPages; ++i) {
        engine::GameObject* page = Picture("Page" + std::to_string(i), content->transform(), {0, 0}, kPageSize, PieceColour(i + 3));
        auto* item = page->AddComponent<ScrollRectTableItem>();
        item->vertical = false;
        item->inertia = false;
        engine::GameObject* inner = engine::GameObject::CreateUI("PageContent", page->transform());
        // Stretched to exactly the page's size, so the page's content has no overhang to scroll
        // through.
        Rect(inner)->SetAnchors({0, 0}, {1, 1});
        Rect(inner)->SetSizeDelta({0, 0});
        item->content = Rect(inner);
        Label(inner->transform(), "Page " + std::to_string(i), 60);
        table->items.emplace_back(item);
    }
    engine::GameObject* dots = engine::GameObject::CreateUI("Dots", canvas);
    // The dots hang on the canvas because the table's mask would clip them: the table's lower edge
    // is at -250 - 200 = -450 and the dots are centred 40 below it, at -490.
    Rect(dots)->SetAnchoredPosition({kTableAt.x, kTableAt.y - kPageSize.y / 2 - 40});
    Rect(dots)->SetSizeDelta({180, 40});
    dots->AddComponent<engine::HorizontalLayoutGroup>()->childAlignment = engine::TextAnchor::MiddleCenter;
    table->indexMarkParent = Rect(dots);
    table->indexPrefab = engine::Resources::Load(kDotTemplate);
    table->lightImg = engine::Sprite::Solid(8, 8, {80, 80, 90, 255}, "ScrollDemoDotLight");
    table->darkImg = engine::Sprite::Solid(8, 8, {200, 200, 210, 255}, "ScrollDemoDotDark");
    return table;
}

void BuildScrollDemo() {
    engine::Transform* canvas = CameraCanvas("Canvas");
    Decor("Background", canvas, {0, 0}, {1920, 1080}, {250, 248, 240, 255});
    engine::GameObject* list = BuildList(canvas);
    ChangeDisplayManager* figure = BuildFigure(canvas);
    ScrollRectTable* table = BuildTable(canvas);
    auto* dress = list->AddComponent<ScrollViewWithDressUpBtn>();
    engine::GameObject* done = Picture("Done", canvas, {750, 420}, {200, 100}, {120, 200, 120, 255});
    Label(done->transform(), "Done", 40);
    done->AddComponent<ViewItemDisplay>();
    dress->finishBtn = done->transform();
    auto* prep = list->AddComponent<ScrollViewWithDragCreateBtn>();
    prep->clickMsg = MyMessage(nullptr, "ChangeDisplay", "", nullptr);
    engine::GameObject* glue = engine::GameObject::Create("ScrollDemo");
    glue->AddComponent<SceneAnnouncer>();
    auto* screen = glue->AddComponent<ScrollDemoScreen>();
    // ScrollDemoScreen tests each of these references before use, so one left empty skips its part
    // of the wiring or logging and leaves the rest working.
    screen->list = list->GetComponent<engine::ScrollRect>();
    screen->preparer = prep;
    screen->dressList = dress;
    screen->figure = figure;
    screen->table = table;
}

// One page dot: its first image is the dot.
engine::GameObject* BuildDot() {
    engine::GameObject* dot = engine::GameObject::CreateUI("Dot");
    Decor("DotImage", dot->transform(), {0, 0}, {30, 30}, {255, 255, 255, 255});
    return dot;
}

// The transparent proxy laid over a real drag item in a list: a drag item that never finishes, plays
// at once and takes presses through a clear picture.
engine::GameObject* BuildProxyTemplate() {
    engine::GameObject* g = engine::GameObject::CreateUI(DragItemWithScrollRectCreater::kProxyTemplate);
    g->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
    auto* item = g->AddComponent<DragItem>();
    item->AutoPlay = true;
    item->playForever = true;
    g->AddComponent<DragItemWithScrollRect>();
    return g;
}
}  // namespace

void RegisterScrollDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("ScrollDemo", BuildScrollDemo);
    // The proxy is registered under the creater's own constant, which BuildProxyTemplate also uses
    // as the object's name, so the key is spelled in one place.
    e.RegisterResource(DragItemWithScrollRectCreater::kProxyTemplate, BuildProxyTemplate);
    e.RegisterResource(kDotTemplate, BuildDot);
    RegisterSoundGroups({"换装小件", "click_btn", "拿物品"});
}

}  // namespace content
