/*
 * Builds the make-up and costume scene in code, by creating objects, adding components and linking
 * their fields. BuildStudioScene lays out one canvas and makes four dress-up screens through
 * Screen; the two costume screens go through Costume, which adds eye and hair pictures for the
 * make-up to carry over. Within a screen, Pieces puts the wearable pictures on the heroine and
 * Menu makes the buttons that pick them. Both read the same Category tables, so a piece and its
 * button agree on their type and item names. The studio's manager gets the screens in two arrays
 * and is started by a delayed message.
 */
#include "content/StudioScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "DressUpSystem/DressUpBtnClick.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "DressUpSystem/DressUpEntityCtrl.h"
#include "DressUpSystem/DressUpFinishRules.h"
#include "DressUpSystem/DressUpSystemCreate3.h"
#include "content/LookPictureName.h"
#include "content/PlaceKit.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/saveload/Texture2DSL.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/paint/BrushDragItem.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/triggers/TriggerActivation.h"
#include "progress/player/TotalGameManager.h"
#include "progress/studio/Lv4GameManager.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

// One choice in a category. The name goes into the data records and is tested for "clear"; the
// label is shown on the button and ends the object names; the colour serves both button and piece,
// so the button previews what it puts on.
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

// The type strings here and in kHair must stay the ones BuildStudioScene passes as counted types,
// "tongkong" and "toufa". A type changed in one place alone would leave the finish check counting
// a name that no record carries.
const Category kEyes{"tongkong", "Eyes", "Eyes_tongkong", {-300, 170}, {180, 50},
                     {{"blue", "Blue", {70, 130, 230, 255}}, {"green", "Green", {60, 170, 90, 255}}, {"clear", "None", {250, 225, 205, 255}}}};
const Category kHair{"toufa", "Hair", "Hair_toufa", {-300, 290}, {380, 120},
                     {{"long", "Long", {150, 90, 40, 255}}, {"short", "Short", {240, 200, 80, 255}}, {"clear", "None", {250, 225, 205, 255}}}};
// There is no "clear" item among the dresses, so no dress shows until one is picked.
const Category kDress{"yifu", "Dress", "Dress_yifu", {-300, -170}, {360, 300},
                      {{"red", "Red", {220, 60, 70, 255}}, {"yellow", "Yellow", {240, 200, 50, 255}}}};

// Attaches the record by which a dress-up screen knows an object. Class1 marks a category button,
// Class2 an item button and Entity a worn piece. The blue eyes are "tongkong" and "blue" on both
// their button and their piece, and this shared pair ties the two together.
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
    // This record is not put in a list, unlike those of the pieces and the item buttons, which the
    // screen keeps in entityDataList and class2DataList.
    Record(b->gameObject(), DressUpLayer::Class1, c.type, "");
    b->gameObject()->AddComponent<DressUpClass1BtnClick>()->modelManager = screen->gameObject();
    for (size_t i = 0; i < c.items.size(); ++i) {
        const Item& item = c.items[i];
        // The buttons start at x = 250 and step by 240: three items of width 200 sit at 250, 490
        // and 730 with gaps of 40. The categories of a screen use the same row, so two of them
        // shown together would overlap.
        engine::Button* ib = kit::ButtonPicture(prefix + c.label + item.label, items, {250.0f + 240.0f * static_cast<float>(i), 60},
                                                {200, 120}, item.colour, item.label, 44);
        screen->class2DataList.emplace_back(Record(ib->gameObject(), DressUpLayer::Class2, c.type, item.name));
        ib->gameObject()->AddComponent<DressUpClass2BtnClick>()->modelManager = screen->gameObject();
        ib->gameObject()->AddComponent<ImageDisplay>();
        ib->gameObject()->SetActive(false);
    }
}

// The heroine's face, one canvas unit a pixel: an oval of skin with a darker rim, two eyes and a
// smile, clear around it. The cheek paint's brush is the same face with the skin turned pink, so a stroke tints
// the skin and keeps the eyes and the smile.
constexpr int kFaceWidth = 260;
// The two sizes set the texture, the picture, the collider and the painter together. The eyes and
// the mouth in FacePicture are plain pixel positions, so a new size changes the oval and its rim
// but leaves the features where they are.
constexpr int kFaceHeight = 220;
constexpr engine::Vector2 kFaceAt{-300, 140};
constexpr const char* kCheekType = "saihong";

// Makes a new texture at each call, so the face and the brush's pink copy have separate pixels and
// painting on one leaves the other alone.
std::shared_ptr<engine::Sprite> FacePicture(const std::string& name, engine::Color32 skin) {
    auto tex = std::make_shared<engine::Texture2D>(kFaceWidth, kFaceHeight);
    tex->name = name;
    engine::PixelRows<engine::Color32> rows = tex->Rows(tex->bounds());
    // The centre lies between pixels, at 129.5 and 109.5, as the indices run from 0 to 259 and
    // from 0 to 219. Dividing by 130 and 110 below puts pixel 0 at about -0.996, so the oval just
    // fits the texture without being cut.
    const float cx = (kFaceWidth - 1) / 2.0f, cy = (kFaceHeight - 1) / 2.0f;
    for (int y = 0; y < kFaceHeight; ++y) {
        engine::Color32* row = rows.Row(y);
        for (int x = 0; x < kFaceWidth; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float ox = (fx - cx) / (cx + 0.5f), oy = (fy - cy) / (cy + 0.5f);
            const float eye = std::min(std::hypot(fx - 80, fy - 140), std::hypot(fx - 180, fy - 140));
            const float smile = std::hypot(fx - 130, fy - 95);
            // The squared distance in units of the oval's radius: near 0 in the middle, 1 on the
            // outline. The limit 0.93 lies at about 0.964 of the radius, which leaves a rim of
            // some 4 to 5 pixels.
            const float edge = ox * ox + oy * oy;
            // The tests go from the outside in and the first match wins, so a feature can't spill
            // over the rim. For the skin {255, 215, 195} the rim is {204, 161, 146}; the products
            // are made as int, so they don't overflow a byte before the division.
            if (edge > 1) row[x] = {0, 0, 0, 0};
            else if (edge > 0.93f) row[x] = {static_cast<uint8_t>(skin.r * 4 / 5), static_cast<uint8_t>(skin.g * 3 / 4),
                                              static_cast<uint8_t>(skin.b * 3 / 4), 255};
            else if (eye <= 14) row[x] = {60, 40, 40, 255};
            else if (fy < 95 && smile >= 40 && smile <= 47) row[x] = {200, 60, 70, 255};
            else row[x] = skin;
        }
    }
    tex->Apply();
    auto sprite = engine::Sprite::Create(tex, engine::Rect(0, 0, kFaceWidth, kFaceHeight));
    sprite->name = name;
    return sprite;
}

// Both kinds of screen use this builder, so their faces have the same spot and size and a picture
// saved on one fits the other.
engine::GameObject* Face(const std::string& name, engine::Transform* parent, engine::Color32 skin) {
    engine::GameObject* face = kit::Still(name, parent, kFaceAt, {kFaceWidth, kFaceHeight}, skin);
    face->GetComponent<engine::Image>()->SetSprite(FacePicture(name, skin));
    // The picture of the look: written by the make-up's save, read again by the costume screen.
    face->AddComponent<Texture2DSL>()->autoLoad = false;
    face->AddComponent<LookPictureName>();
    return face;
}

// The make-up's cheek paint: a brush layer over the face (named after the type it paints) and the
// brush resting left of the mirror. Finishing the screen saves the painted face as the look's picture.
ImageChange3* CheekPaint(engine::GameObject* face, engine::Transform* root, const std::string& prefix, engine::Color32 skin) {
    face->AddComponent<engine::BoxCollider2D>()->SetSize({kFaceWidth, kFaceHeight});
    face->AddComponent<TriggerActivation>();
    engine::GameObject* layer = engine::GameObject::CreateUI("CheekLayer", face->transform());
    FillParent(layer);
    auto* layerImage = layer->AddComponent<engine::Image>();
    layerImage->SetRaycastTarget(false);

    engine::GameObject* brush = kit::Still(prefix + "CheekBrush", root, {-800, 140}, {120, 120}, {240, 120, 150, 255});
    brush->GetComponent<engine::Image>()->SetRaycastTarget(true);
    kit::Label("CheekBrushName", brush->transform(), {0, 0}, {120, 60}, "Blush", 36);
    brush->AddComponent<engine::Canvas>();
    brush->AddComponent<engine::GraphicRaycaster>();  // the lifted brush still takes presses
    brush->AddComponent<ItemActionTrigger3>()->isShowGuide = false;
    auto* item = brush->AddComponent<DragItem>();
    brush->AddComponent<BrushDragItem>()->checkInterval = 0.03f;  // a smooth stroke at a finger's pace

    // The painter ties the parts together: the face it paints on, the layer over it and the brush
    // whose strokes count. Its width and height must stay those of the two face pictures, which
    // match pixel for pixel.
    auto* painter = face->AddComponent<ImageChange3>();
    painter->width = kFaceWidth;
    painter->height = kFaceHeight;
    painter->drawRange = 22;
    painter->imageCanvas = face->GetComponent<engine::Image>();
    painter->brushImg = layerImage;
    painter->dragItem = item;
    // Halfway between the skin and {240, 110, 140}: the skin {255, 215, 195} gives {247, 162,
    // 167}. A darker skin thus gets a darker blush.
    const engine::Color32 pink{static_cast<uint8_t>((skin.r + 240) / 2), static_cast<uint8_t>((skin.g + 110) / 2),
                               static_cast<uint8_t>((skin.b + 140) / 2), 255};
    painter->brushSpriteArray = {FacePicture("pink", pink)};
    return painter;
}

// The order of creation is also the order of drawing: the heroine, her face, the worn pieces, then
// the buttons. Eyes and hair therefore lie over the face.
DressUpSystemCreate3* Screen(engine::Transform* canvas, const std::string& name, engine::Color32 skin,
                             const std::vector<const Category*>& categories, const std::vector<std::string>& counted,
                             bool paints) {
    engine::GameObject* root = engine::GameObject::CreateUI(name, canvas);
    FillParent(root);
    auto* screen = root->AddComponent<DressUpSystemCreate3>();
    kit::Still(name + "Heroine", root->transform(), {-300, -40}, {360, 660}, skin);
    engine::GameObject* face = Face(paints ? kCheekType : name + "Face", root->transform(), skin);
    if (paints) screen->brushChangeList.emplace_back(CheekPaint(face, root->transform(), name, skin));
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
    // Taken from the list so that the two can't disagree: 2 for a make-up screen, 1 for a costume
    // screen.
    check->changeCount = static_cast<int>(counted.size());
    return screen;
}

// A costume screen: the dresses, and the make-up's eyes and hair carried over.
DressUpSystemCreate3* Costume(engine::Transform* canvas, const std::string& name, engine::Color32 skin) {
    DressUpSystemCreate3* screen = Screen(canvas, name, skin, {&kDress}, {"yifu"}, false);
    auto* carry = screen->gameObject()->AddComponent<Lv4ZhuangBanJiChengCtrl>();
    // Makes one category's pictures with the places, sizes and colours of the make-up screens.
    // They are named by the bare item name, such as "blue", without the screen's prefix, and the
    // clear one is active at first.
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
    RegisterSoundGroups({"换装小件", "变身音效", "click_btn", "成功通关", "lets go", "chuxian", "弹出", "daojuchuxian", "shua"});
}

void BuildStudioScene() {
    engine::Transform* canvas = CameraCanvas("HuaZhuangCanvas");  // the brush's drag needs the camera
    FillParent(kit::Still("Background", canvas, {0, 0}, {0, 0}, {250, 218, 236, 255}));
    engine::GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    kit::Label("PlaceName", canvas, {500, 440}, {800, 100}, "Make-up studio", 72);

    // The packs hold the furniture only. The screens are children of the canvas, made after both
    // packs, and so draw in front of the mirror and the wardrobe.
    engine::GameObject* makeUpPack = engine::GameObject::CreateUI("HuaZhuangPack", canvas);
    FillParent(makeUpPack);
    kit::Still("Mirror", makeUpPack->transform(), {-300, 0}, {620, 900}, {200, 230, 245, 255});
    engine::GameObject* costumePack = engine::GameObject::CreateUI("HuanZhuangPack", canvas);
    FillParent(costumePack);
    kit::Still("Wardrobe", costumePack->transform(), {-300, 0}, {620, 900}, {230, 200, 160, 255});

    auto* studio = engine::GameObject::Create("HuaZhuangPlace")->AddComponent<Lv4GameManager>();
    studio->huaZhuangPack = makeUpPack;
    studio->huanZhuangPack = costumePack;
    studio->huaZhuangArray = {Screen(canvas, "MakeUpA", {255, 215, 195, 255}, {&kEyes, &kHair}, {"tongkong", "toufa"}, true),
                              Screen(canvas, "MakeUpB", {235, 190, 160, 255}, {&kEyes, &kHair}, {"tongkong", "toufa"}, true)};
    // The skins go in pairs: CostumeA repeats the skin of MakeUpA and CostumeB that of MakeUpB, so
    // the heroine keeps her colour from one screen to the next.
    DressUpSystemCreate3* costumeA = Costume(canvas, "CostumeA", {255, 215, 195, 255});
    DressUpSystemCreate3* costumeB = Costume(canvas, "CostumeB", {235, 190, 160, 255});
    // One entry a look: looks 0 to 2 use costumeA, 3 and 4 use costumeB. Repeated entries refer to
    // the same object, so what one look leaves on a screen is still there for the next look that
    // uses it.
    studio->huanZhuangArray = {costumeA, costumeA, costumeA, costumeB, costumeB};
    engine::GameObject* stars = kit::Still("StarEffect", canvas, {-760, 420}, {80, 80}, {255, 220, 60, 255});
    studio->starEffect = stars->AddComponent<engine::ParticleSystem>();
    auto* start = studio->gameObject()->AddComponent<MyGameStart>();
    start->myMessage.TargetGO = studio->gameObject();
    // The manager's method is named by a string here, so renaming it means changing this line too.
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
