/*
 * Builds the dress room scene in code and starts its menus. While the scene is built, the doll's
 * named hierarchy is filled with icons and clothes, and the catalogue and menu data are derived
 * from it. Once the scene runs, DressRoomDemoStart adds the menu UI, puts on the default outfit,
 * hands the menus to the game controller and starts the flow; it also logs dress-up events while
 * enabled. The list and button templates are registered under the names that DressUpSystemCreate
 * defines, so registration has to come before the scene is opened.
 */
#include "content/DressRoomDemo.h"

#include <string>
#include <vector>

#include "DressUpSystem/authoring/DressUpSystemCreate.h"
#include "DressUpSystem/menus/BasicGridAdapter.h"
#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/Class2Btn.h"
#include "DressUpSystem/menus/DressClass1Manager.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/menus/DressUpGameController.h"
#include "DressUpSystem/menus/List1GridAdapter.h"
#include "DressUpSystem/model/DressModelManager.h"
#include "DressUpSystem/model/ModelScaleController.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/scene/DataInt.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/reveal/ImageChange.h"
#include "minigames/pets/HuanYiJianPetAnim.h"
#include "minigames/props/ChongMove.h"
#include "minigames/props/PaoPaoItem.h"
#include "minigames/props/UIBGLoopMoveBack.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

const engine::Color kInk{0.25f, 0.2f, 0.35f, 1};

// Stretches over its parent and takes no pointer hits, so a click on the text still reaches the
// button or picture underneath.
engine::Text* Label(engine::Transform* parent, const std::string& text, int fontSize) {
    engine::GameObject* g = engine::GameObject::CreateUI("Label", parent);
    FillParent(g);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(kInk);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

// One clothing category. BuildDoll reads exactly three colours by index, so `colours` needs at
// least three entries; the first also colours the category's own icon.
struct Category {
    const char* name;  // the category name of the default name table
    const char* english;
    std::vector<engine::Color32> colours;  // one per item
};

// The order matters: BuildDoll uses the index to pick the position and size of a piece, and treats
// index 0, hair, specially. The Chinese names become part of the node names that the authoring
// component reads, so they must agree with the name table.
const Category kCategories[] = {
    {"头发", "Hair", {{120, 70, 40, 255}, {240, 200, 90, 255}, {200, 60, 120, 255}}},
    {"衣服", "Coat", {{80, 140, 220, 255}, {230, 110, 90, 255}, {120, 190, 110, 255}}},
    {"鞋", "Shoes", {{60, 60, 70, 255}, {200, 40, 40, 255}, {250, 250, 250, 255}}},
};

// Fills the texture row by row through a view of its pixels. The caller shares ownership of the
// result.
std::shared_ptr<engine::Texture2D> SolidTexture(int w, int h, engine::Color32 c) {
    auto tex = std::make_shared<engine::Texture2D>(w, h);
    engine::PixelRows<engine::Color32> rows = tex->Rows(tex->bounds());
    for (int y = 0; y < h; ++y) {
        engine::Color32* row = rows.Row(y);
        for (int x = 0; x < w; ++x) row[x] = c;
    }
    return tex;
}

// The category list: one column of 150-high cells in a 220 x 330 view, so the three categories
// pass by; its cells call BtnClick through their buttons.
engine::GameObject* BuildList1() {
    // The three cells need 3 * 150 = 450 in height, 120 more than the view shows, which is what
    // makes the list scroll. The mask cuts off whatever lies outside the view.
    engine::GameObject* root = Picture("List1Quillet", nullptr, {560, 120}, {220, 330}, {235, 230, 245, 255});
    root->AddComponent<engine::RectMask2D>();
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->content = Rect(engine::GameObject::CreateUI("Content", root->transform()));
    // The cell is a pattern for the grid, so it sits beside Content instead of in it and is
    // switched off below; otherwise it would show up as an extra entry.
    engine::GameObject* cell = engine::GameObject::CreateUI("Class1Cell", root->transform());
    Rect(cell)->SetSizeDelta({220, 150});
    Picture("views", cell->transform(), {0, 0}, {200, 140}, {255, 255, 255, 255});
    auto* item = cell->AddComponent<Class1GridAdapterItem>();
    // The method is bound by its name as text, so renaming BtnClick without changing this string
    // would not be caught by the compiler.
    cell->AddComponent<engine::Button>()->onClick.AddPersistentCall(item, "BtnClick");
    cell->SetActive(false);
    auto* grid = root->AddComponent<List1GridAdapter>();
    grid->cellPrefab = cell;
    grid->columns = 1;
    root->AddComponent<DressClass1Manager>()->gridAdapter = grid;
    return root;
}

// The item grid: three columns in a 600 x 420 view, shown by its view when a category is chosen.
engine::GameObject* BuildList2() {
    engine::GameObject* root = Picture("List2Quillet", nullptr, {1060, 60}, {600, 420}, {245, 240, 225, 255});
    root->AddComponent<engine::RectMask2D>();
    auto* scroll = root->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->content = Rect(engine::GameObject::CreateUI("Content", root->transform()));
    engine::GameObject* cell = engine::GameObject::CreateUI("Class2Cell", root->transform());
    Rect(cell)->SetSizeDelta({200, 150});
    // Created before "views" so that it lies behind it. It is 20 larger each way, so when switched
    // on it shows as a rim 10 wide around the item.
    engine::GameObject* light = Picture("Selected", cell->transform(), {0, 0}, {190, 170}, {255, 200, 40, 255});
    Picture("views", cell->transform(), {0, 0}, {170, 150}, {255, 255, 255, 255});
    light->SetActive(false);
    auto* item = cell->AddComponent<Class2GridAdapterItem>();
    item->selectedLightGO = light;
    cell->AddComponent<engine::Button>();
    cell->SetActive(false);
    auto* grid = root->AddComponent<BasicGridAdapter>();
    grid->cellPrefab = cell;
    // Three cells of 200 fill the 600 width exactly, so the column count, cell width and view
    // width have to change together.
    grid->columns = 3;
    root->AddComponent<DressClass2Manager>()->gridAdapter = grid;
    root->AddComponent<ViewItemDisplay>();
    return root;
}

engine::GameObject* BuildClass1Btn() {
    engine::GameObject* g = Picture("Class1Btn", nullptr, {0, 0}, {150, 150}, {255, 255, 255, 255});
    g->AddComponent<engine::Button>();
    g->AddComponent<Class1Btn>();
    return g;
}

engine::GameObject* BuildClass2Btn() {
    engine::GameObject* g = Picture("Class2Btn", nullptr, {0, 0}, {150, 150}, {255, 255, 255, 255});
    g->AddComponent<engine::Button>();
    g->AddComponent<Class2Btn>();
    return g;
}

// The doll: the named hierarchy the authoring component reads ("Class1_" category icons, "Class2_"
// item icons, "Entity1_" pieces with their DataInt ids) and the catalogue filled from it.
DressUpSystemCreate* BuildDoll(engine::Transform* canvas) {
    engine::GameObject* doll = engine::GameObject::CreateUI("Doll", canvas);
    Rect(doll)->SetAnchoredPosition({-520, -40});
    auto* create = doll->AddComponent<DressUpSystemCreate>();
    create->CreateList1 = true;
    create->CreateAllButton1 = false;

    engine::GameObject* figure = engine::GameObject::CreateUI("DollRect", doll->transform());
    Rect(figure)->SetSizeDelta({500, 800});
    auto* zoom = figure->AddComponent<ModelScaleController>();
    zoom->zoomScale = {1.6f, 1.6f, 1};
    zoom->zoomPos = {0, -360, 0};
    // Body and head come before the clothing groups made in the loop below, so the clothes draw
    // over them.
    Picture("Body", figure->transform(), {0, -20}, {160, 620}, {250, 215, 185, 255});
    Picture("Head", figure->transform(), {0, 250}, {170, 190}, {250, 215, 185, 255});

    engine::GameObject* templates = engine::GameObject::CreateUI("IconTemplates", doll->transform());
    // These icons are sources for the menus. Switching off their parent hides them all at once
    // while each icon stays active itself.
    templates->SetActive(false);
    // Both tables are indexed like kCategories: hair, coat, shoes. The positions follow the body
    // drawn above; its lower edge is at -20 - 310 = -330, where the shoes go.
    const engine::Vector2 pieceAt[] = {{0, 330}, {0, 20}, {0, -330}};
    const engine::Vector2 pieceSize[] = {{200, 120}, {240, 300}, {190, 70}};
    for (int c = 0; c < 3; ++c) {
        const Category& cat = kCategories[c];
        engine::GameObject* icon1 = Picture(std::string("Class1_") + cat.name, templates->transform(), {0, 0}, {140, 130},
                                            cat.colours[0]);
        Label(icon1->transform(), cat.english, 30);
        engine::Transform* icons = engine::GameObject::CreateUI(std::string("Class2_") + cat.name, templates->transform())->transform();
        engine::Transform* pieces =
            engine::GameObject::CreateUI(std::string("Entity1_") + cat.name, figure->transform())->transform();
        // The index i ties three things together: the icon's place among its siblings, the piece's
        // TypeId and the colour. FillAssets later finds an icon by using the item id as a child
        // index, so icons must be created in id order with no other children between them.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* icon = Picture(std::string(cat.english) + "Icon" + std::to_string(i), icons, {0, 0},
                                               {150, 150}, cat.colours[static_cast<size_t>(i)]);
            Label(icon->transform(), std::string(cat.english) + " " + std::to_string(i + 1), 28);
            engine::GameObject* piece =
                Picture(std::string(cat.english) + std::to_string(i), pieces, pieceAt[c], pieceSize[c], cat.colours[static_cast<size_t>(i)]);
            piece->AddComponent<DataInt>()->TypeId = i;
            // Pieces start hidden, so the doll wears nothing until an outfit is applied.
            piece->SetActive(false);
            if (c == 0) {  // hair is painted in
                // The reveal works on a texture of the piece's own size, here 200 x 120, filled
                // with the same colour as its sprite. Width and height are set first because the
                // texture is made from them.
                auto* reveal = piece->AddComponent<ImageChange>();
                reveal->width = static_cast<int>(pieceSize[c].x);
                reveal->height = static_cast<int>(pieceSize[c].y);
                reveal->originTexture = SolidTexture(reveal->width, reveal->height, cat.colours[static_cast<size_t>(i)]);
                piece->AddComponent<DressRoomRevealPainter>();
            }
        }
    }
    return create;
}

// The catalogue, the category menu and the item order from the collected packages.
void FillAssets(DressUpSystemCreate* create) {
    // These two calls stay ahead of the loops, which read the package lists and write to the class
    // data, none of which this function sets up itself.
    create->SetFilePath();
    create->CreateData();
    // A fresh catalogue replaces whatever dressData held before, so it contains just the items
    // added below.
    create->dressData = engine::DataAsset::Create<DressData>();
    for (const DressUpResourcePackage& p : create->PackageList) {
        // Used without a null check, so a package has to come with its icon group.
        engine::Transform* icons = p.iconPackage.Get();
        DressDataList list = create->CreateDataList(p.dressType, icons, p.prefab1Package.Get(), nullptr, nullptr);
        DressClass2 order{p.dressType, {}};
        // Taken by reference, so the icon is stored in `list` itself and not in a copy.
        for (DressDataItem& item : list.dressItems) {
            // The id doubles as a child index: id 1 of the coat category gives the second child,
            // CoatIcon1. An id without a matching icon would break this lookup.
            item.iconPrefab = icons->GetChild(item.id)->gameObject();
            order.dressItems.push_back(item.id);
        }
        // Both moves wait until the loop is done, since it still reads `list` and fills `order`.
        // Neither may be used afterwards.
        create->dressData->AddItem(std::move(list));
        create->dressClass2Data->AddItem(std::move(order));
    }
    for (const DressUpTypePackage& p : create->typePackageList)
        create->dressClass1Data->AddItem({p.dressType, p.spriteTran->gameObject()});
}

// The pet that blinks: open and closed eyes as two frames.
void BuildPet(engine::Transform* canvas) {
    engine::GameObject* pet = Picture("Pet", canvas, {-830, -300}, {180, 160}, {240, 170, 90, 255});
    engine::GameObject* eyes = engine::GameObject::CreateUI("Eyes", pet->transform());
    Rect(eyes)->SetAnchoredPosition({0, 30});
    auto* anim = eyes->AddComponent<UIFrameAnim>();
    // The animation does not start by itself; it is handed to the pet component below.
    anim->autoStart = false;
    anim->time = 0.15f;
    // The fifth letter tells the frames apart: 'O' in "EyesOpen" gives eyes 40 high, 'S' in
    // "EyesShut" gives a slit of 8. A renamed frame must keep that letter in place. Open comes
    // first, so it is frame 0.
    for (const char* frame : {"EyesOpen", "EyesShut"})
        anim->imgs.emplace_back(
            Picture(frame, eyes->transform(), {0, 0}, {110, frame[4] == 'O' ? 40.0f : 8.0f}, {40, 30, 30, 255})->transform());
    pet->AddComponent<HuanYiJianPetAnim>()->uIFrameAnim = anim;
}

void BuildDressRoomDemo() {
    engine::Transform* canvas = CameraCanvas("Canvas");
    Picture("Background", canvas, {0, 0}, {1920, 1080}, {250, 244, 236, 255});
    engine::GameObject* title = engine::GameObject::CreateUI("Title", canvas);
    Rect(title)->SetAnchoredPosition({0, 480});
    Rect(title)->SetSizeDelta({900, 80});
    Label(title->transform(), "Dress room", 56);

    DressUpSystemCreate* create = BuildDoll(canvas);
    // The doll must be complete by now, because the catalogue is read from its nodes.
    FillAssets(create);

    engine::GameObject* screen = engine::GameObject::CreateUI("DressScreen", canvas);
    FillParent(screen);
    // Sits on the same object as DressRoomDemoStart, which fetches it with GetComponent.
    auto* flow = screen->AddComponent<DressUpGameController>();
    engine::GameObject* next = Picture("NextStep", canvas, {780, -440}, {220, 100}, {120, 200, 120, 255});
    Label(next->transform(), "Next", 40);
    flow->nextStepBtn = next->AddComponent<ViewItemDisplay>();

    BuildPet(canvas);
    // The heroine, in the look of the level.
    HeroineLooks(canvas, {-830, 160});

    engine::GameObject* bubble = Picture("Bubble", canvas, {-830, -80}, {120, 120}, {170, 220, 250, 200});
    bubble->AddComponent<PaoPaoItem>();

    // A belt of tiles along the bottom.
    engine::GameObject* beltView = engine::GameObject::CreateUI("Belt", canvas);
    Rect(beltView)->SetAnchoredPosition({0, -500});
    auto* belt = beltView->AddComponent<UIBGLoopMoveBack>();
    engine::GameObject* beltSlot = engine::GameObject::CreateUI("BeltSlot", beltView->transform());
    engine::GameObject* tiles = engine::GameObject::CreateUI("BeltTiles", beltSlot->transform());
    Rect(tiles)->SetAnchoredPosition({900, 0});
    belt->chuanSongDaiSlot = beltSlot->transform();
    belt->chuanSongDaiDiZuoSlot = tiles->transform();
    // Has no parent because it is a template for the belt's tiles and not a tile itself.
    belt->chuanSongDaiDiZuoItemPrefab = Picture("BeltTile", nullptr, {0, 0}, {290, 60}, {150, 150, 160, 255});
    belt->diZuoXOffset = -300;
    belt->speed = 150;

    engine::GameObject* insect = Picture("Insect", canvas, {-100, 330}, {60, 40}, {60, 120, 60, 255});
    auto* bug = insect->AddComponent<ChongMove>();
    bug->OffsetX = 60;
    bug->OffsetY = 20;

    // Added after the doll, the controller and the belt, which its Start looks up and sets going.
    screen->AddComponent<DressRoomDemoStart>();
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
}

}  // namespace

// Paired with OnDisable, so that the bus does not keep calling a component that is switched off or
// gone.
void DressRoomDemoStart::OnEnable() {
    engine::EventBus::AddListener<DressUpEvent>(engine::Action<const DressUpEvent&>::Method(this, &DressRoomDemoStart::OnDressUpEvent));
}

void DressRoomDemoStart::OnDisable() {
    // Removal has to name the same object and method as the subscription, so both places must be
    // changed together.
    engine::EventBus::RemoveListener<DressUpEvent>(
        engine::Action<const DressUpEvent&>::Method(this, &DressRoomDemoStart::OnDressUpEvent));
}

void DressRoomDemoStart::OnDressUpEvent(const DressUpEvent& e) {
    std::string line = "DressRoomDemo: " + e.EventName + " " + DressTypeName(e.dressType);
    // The item id is written for this event alone: with itemId 2 the line ends in " 2", while
    // other events end with the category name.
    if (e.EventName == "ChangeItem") line += " " + std::to_string(e.itemId);
    engine::Log::Info(line);
}

// The order counts. AddUI creates the menus, so it comes before the search for their managers, and
// the managers are handed over before Play starts the flow. OnEnable has run by this time, so
// events raised from here on are logged.
void DressRoomDemoStart::Start() {
    auto* create = engine::FindObjectOfType<DressUpSystemCreate>();
    if (create) {
        create->AddUI();
        create->SetDefaultModel();
    }
    if (auto* flow = GetComponent<DressUpGameController>()) {
        if (create) {  // the menus are below the doll, where AddUI put them
            // The `true` includes inactive objects, so a menu that is still hidden is found as
            // well.
            flow->dressClass1Manager = create->gameObject()->GetComponentInChildren<DressClass1Manager>(true);
            flow->dressClass2Manager = create->gameObject()->GetComponentInChildren<DressClass2Manager>(true);
        }
        // Runs even when no doll was found; the controller then keeps the managers it already had.
        flow->Play();
    }
    if (auto* belt = engine::FindObjectOfType<UIBGLoopMoveBack>()) belt->Play();
    // The bubble is looked up by name when the two seconds are over, not now, so one that has
    // disappeared by then is simply skipped. Both the object name and "AnimPlay" are plain text
    // and must match their targets.
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(this, [] {
        if (engine::GameObject* b = engine::GameObject::Find("Bubble")) b->SendMessage("AnimPlay");
    }));
}

// Waits kDelay seconds with an unfinished reveal, then asks for the full colour. A missing or
// completed reveal sets the clock back to zero, so a later one gets the whole wait again.
void DressRoomRevealPainter::Update() {
    auto* reveal = GetComponent<ImageChange>();
    if (!reveal || reveal->completion >= 1) {
        waited_ = 0;
        return;
    }
    waited_ += engine::Time::deltaTime();
    if (waited_ < kDelay) return;
    // Restarting the clock spaces out the calls: if completion is still below 1, the next request
    // comes after another full kDelay and not on the next frame.
    waited_ = 0;
    reveal->DisplayOriginColor();
}

// The names come from DressUpSystemCreate's own constants, which keeps registration and loading in
// step. The name table is registered as a factory for a default-built one, the table whose
// category names kCategories uses.
void RegisterDressRoomDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("DressRoomDemo", BuildDressRoomDemo);
    e.RegisterResource(DressUpSystemCreate::kList1Resource, BuildList1);
    e.RegisterResource(DressUpSystemCreate::kList2Resource, BuildList2);
    e.RegisterResource(DressUpSystemCreate::kClass1BtnResource, BuildClass1Btn);
    e.RegisterResource(DressUpSystemCreate::kClass2BtnResource, BuildClass2Btn);
    engine::RegisterAsset(DressTypeCorrespondence::kBaseResource, [] { return std::make_shared<DressTypeCorrespondence>(); });
    RegisterSoundGroups({"换装小件", "click_btn", "doudou"});
}

}  // namespace content
