#include "content/StudioScene.h"

#include <string>
#include <vector>

#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpFinishRules.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "content/PlaceKit.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "foundation/messages/MyGameStart.h"
#include "progress/player/TotalGameManager.h"
#include "progress/studio/Lv4GameManager.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

struct Item {
    const char* name;
    const char* label;
    engine::Color32 colour;
};
struct Category {
    const char* type;
    const char* label;
    const char* parent;        // the worn pieces' parent, "<prefix>_<type>"
    engine::Vector2 at;        // where the pieces sit on the heroine
    engine::Vector2 size;
    std::vector<Item> items;   // a "clear" item shows the heroine's own look
};

const Category kEyes{"tongkong", "Eyes", "Eyes_tongkong", {-300, 170}, {180, 50},
                     {{"blue", "Blue", {70, 130, 230, 255}}, {"green", "Green", {60, 170, 90, 255}}, {"clear", "None", {250, 225, 205, 255}}}};
const Category kHair{"toufa", "Hair", "Hair_toufa", {-300, 290}, {380, 120},
                     {{"long", "Long", {150, 90, 40, 255}}, {"short", "Short", {240, 200, 80, 255}}, {"clear", "None", {250, 225, 205, 255}}}};
const Category kDress{"yifu", "Dress", "Dress_yifu", {-300, -170}, {360, 300},
                      {{"red", "Red", {220, 60, 70, 255}}, {"yellow", "Yellow", {240, 200, 50, 255}}}};

DressUpDataItem* Record(engine::GameObject* g, DressUpLayer layer, const std::string& type, const std::string& item) {
    auto* r = g->AddComponent<DressUpDataItem>();
    r->dressUpLayer = layer;
    r->typeName = type;
    r->itemName = item;
    return r;
}

// The worn pieces of a category on the heroine; only the clear one shows at first.
engine::Transform* Pieces(DressUpSystemCreate3* screen, engine::Transform* parent, const Category& c, const std::string& prefix) {
    engine::GameObject* holder = engine::GameObject::CreateUI(c.parent, parent);
    FillParent(holder);
    screen->entityParentList.emplace_back(holder->transform());
    for (const Item& item : c.items) {
        engine::GameObject* piece = kit::Still(prefix + item.label, holder->transform(), c.at, c.size, item.colour);
        screen->entityDataList.emplace_back(Record(piece, DressUpLayer::Entity, c.type, item.name));
        piece->AddComponent<DressUpEntityCtrl>()->modelManager = screen->gameObject();
        piece->AddComponent<ImageDisplay>();
        piece->SetActive(DressUpDataItem::IsClearName(item.name));
    }
    return holder->transform();
}

// A category button, and its item buttons in a row (shown when the category is chosen).
void Menu(DressUpSystemCreate3* screen, engine::Transform* categories, engine::Transform* items, const Category& c,
          engine::Vector2 at, const std::string& prefix) {
    engine::Button* b = kit::ButtonPicture(prefix + c.label + "Btn", categories, at, {260, 120}, {255, 255, 255, 255}, c.label, 52);
    Record(b->gameObject(), DressUpLayer::Class1, c.type, "");
    b->gameObject()->AddComponent<DressUpClass1BtnClick>()->modelManager = screen->gameObject();
    for (size_t i = 0; i < c.items.size(); ++i) {
        const Item& item = c.items[i];
        engine::Button* ib = kit::ButtonPicture(prefix + c.label + item.label, items, {250.0f + 240.0f * static_cast<float>(i), 60},
                                                {200, 120}, item.colour, item.label, 44);
        screen->class2DataList.emplace_back(Record(ib->gameObject(), DressUpLayer::Class2, c.type, item.name));
        ib->gameObject()->AddComponent<DressUpClass2BtnClick>()->modelManager = screen->gameObject();
        ib->gameObject()->AddComponent<ImageDisplay>();
        ib->gameObject()->SetActive(false);
    }
}

DressUpSystemCreate3* Screen(engine::Transform* canvas, const std::string& name, engine::Color32 skin,
                             const std::vector<const Category*>& categories, const std::vector<std::string>& counted) {
    engine::GameObject* root = engine::GameObject::CreateUI(name, canvas);
    FillParent(root);
    auto* screen = root->AddComponent<DressUpSystemCreate3>();
    engine::GameObject* body = kit::Still(name + "Heroine", root->transform(), {-300, -40}, {360, 660}, skin);
    kit::Label(name + "Smile", body->transform(), {0, 120}, {200, 80}, "^_^", 60);
    for (const Category* c : categories) Pieces(screen, root->transform(), *c, name);

    engine::GameObject* menu = engine::GameObject::CreateUI(name + "Categories", root->transform());
    FillParent(menu);
    kit::View(menu, DisplayAnimType::Scale);
    engine::GameObject* items = engine::GameObject::CreateUI(name + "Items", root->transform());
    FillParent(items);
    for (size_t i = 0; i < categories.size(); ++i)
        Menu(screen, menu->transform(), items->transform(), *categories[i], {350.0f + 300.0f * static_cast<float>(i), 260}, name);
    screen->Class1View = menu->GetComponent<ViewItemDisplay>();

    engine::Button* finish = kit::ButtonPicture(name + "Finish", root->transform(), {500, -150}, {320, 130}, {120, 210, 130, 255},
                                                "Finish", 56);
    kit::View(finish->gameObject(), DisplayAnimType::Scale, 0.1f);
    screen->finishBtn = finish->transform();
    auto* check = root->AddComponent<DressUpFinishCheck>();
    check->targetTypeNames = counted;
    check->changeCount = static_cast<int>(counted.size());
    return screen;
}

// A costume screen: the dresses, and the make-up's eyes and hair carried over.
DressUpSystemCreate3* Costume(engine::Transform* canvas, const std::string& name, engine::Color32 skin) {
    DressUpSystemCreate3* screen = Screen(canvas, name, skin, {&kDress}, {"yifu"});
    auto* carry = screen->gameObject()->AddComponent<Lv4ZhuangBanJiChengCtrl>();
    auto variants = [&](const Category& c) {
        engine::GameObject* holder = engine::GameObject::CreateUI(name + c.label, screen->transform());
        FillParent(holder);
        for (const Item& item : c.items) {
            engine::GameObject* v = kit::Still(item.name, holder->transform(), c.at, c.size, item.colour);
            v->SetActive(DressUpDataItem::IsClearName(item.name));
        }
        return holder->transform();
    };
    carry->tongKong = variants(kEyes);
    carry->touFaArray = {variants(kHair)};
    return screen;
}

}  // namespace

void RegisterStudioSounds() {
    RegisterSoundGroups({"换装小件", "变身音效", "click_btn", "成功通关", "lets go", "chuxian", "弹出", "daojuchuxian"});
}

void BuildStudioScene() {
    engine::Transform* canvas = kit::OverlayCanvas("HuaZhuangCanvas");
    FillParent(kit::Still("Background", canvas, {0, 0}, {0, 0}, {250, 218, 236, 255}));
    engine::GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    kit::Label("PlaceName", canvas, {500, 440}, {800, 100}, "Make-up studio", 72);

    engine::GameObject* makeUpPack = engine::GameObject::CreateUI("HuaZhuangPack", canvas);
    FillParent(makeUpPack);
    kit::Still("Mirror", makeUpPack->transform(), {-300, 0}, {620, 900}, {200, 230, 245, 255});
    engine::GameObject* costumePack = engine::GameObject::CreateUI("HuanZhuangPack", canvas);
    FillParent(costumePack);
    kit::Still("Wardrobe", costumePack->transform(), {-300, 0}, {620, 900}, {230, 200, 160, 255});

    auto* studio = engine::GameObject::Create("HuaZhuangPlace")->AddComponent<Lv4GameManager>();
    studio->huaZhuangPack = makeUpPack;
    studio->huanZhuangPack = costumePack;
    studio->huaZhuangArray = {Screen(canvas, "MakeUpA", {255, 215, 195, 255}, {&kEyes, &kHair}, {"tongkong", "toufa"}),
                              Screen(canvas, "MakeUpB", {235, 190, 160, 255}, {&kEyes, &kHair}, {"tongkong", "toufa"})};
    DressUpSystemCreate3* costumeA = Costume(canvas, "CostumeA", {255, 215, 195, 255});
    DressUpSystemCreate3* costumeB = Costume(canvas, "CostumeB", {235, 190, 160, 255});
    studio->huanZhuangArray = {costumeA, costumeA, costumeA, costumeB, costumeB};
    engine::GameObject* stars = kit::Still("StarEffect", canvas, {-760, 420}, {80, 80}, {255, 220, 60, 255});
    studio->starEffect = stars->AddComponent<engine::ParticleSystem>();
    auto* start = studio->gameObject()->AddComponent<MyGameStart>();
    start->myMessage.TargetGO = studio->gameObject();
    start->myMessage.MessageName = "Play";
    start->delayTime = 0.5f;

    // The highlight behind the chosen item button.
    engine::GameObject* highlight = kit::Still("SelectHighlight", canvas, {0, 0}, {230, 150}, {255, 250, 160, 110});
    highlight->AddComponent<ItemSelectEffectBG>();

    kit::NextPlaceButtons(canvas, {500, -360});
    kit::VictoryBanner(canvas, true);
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::BackToMap;
}

}  // namespace content
