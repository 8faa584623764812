/*
 * Builds a three-stage craft scene and links the stages by events: finishing the puzzle sends
 * "Play" to the ribbon, and the ribbon's finish event opens the framing panel and starts the hat.
 * One table of piece kinds drives the templates, their resource paths and the buttons of the piece
 * list, so these stay in agreement. Templates must be registered before the scene is built,
 * because the list loads them while it is being made. Creation order also sets what is drawn on
 * top, so the ribbon is built first for the puzzle to refer to, then moved in front of it. Small
 * helpers return what they build so that the stage builders can wire the parts together.
 */
#include "content/CraftDemo.h"

#include <array>
#include <string>

#include "content/BurstPicture.h"
#include "content/PlaceKit.h"
#include "content/SceneAnnouncer.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/boxes/ItemMoveToNewPosAnim.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "interaction/pads/TouchAreaBase.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/puzzle/OperatingArmCtrl.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "minigames/puzzle/PuzzleItemCreater.h"
#include "minigames/puzzle/PuzzleStartArea.h"
#include "minigames/puzzle/TrashCan.h"
#include "minigames/scissors/DrawLineAndScissorsGame.h"
#include "services/framing/ScreenShotScale.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

// Reaching a point starts the drag action and then hands control straight back, so the scissors do
// not wait at the point. With a null target, or one without a DragItem, the hand-back is skipped,
// but the point is still logged and reported.
void CraftDemoRibbonPoint::AnimPlay(engine::GameObject* targetGO) {
    DragItemActionStart(targetGO);
    if (DragItem* item = targetGO ? targetGO->GetComponent<DragItem>() : nullptr) {
        item->ContinueCtrl();
        // The Canvas is optional. Where there is one, its own sorting is switched on again after
        // control has resumed.
        if (auto* canvas = item->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
    }
    engine::Log::Info("CraftDemo: ribbon point " + gameObject()->name);
    // Comes last, so listeners run when the dragged item is already back under control.
    finEvent.Invoke();
}

namespace {

using kit::ButtonPicture;
using kit::Label;
using kit::Still;
using kit::View;

// One kind of piece: its rectangle relative to the piece's origin (the middle of the building
// area's ground line), so that six taps, each gliding a piece to that origin, stand as a house.
struct PieceKind {
    // The key names the template object, ends its resource path, begins its list button's name and
    // is stored in the PuzzleItem, so it must be unique in the table.
    const char* key;
    const char* label;
    engine::Vector2 centre;
    engine::Vector2 size;
    engine::Color32 colour;
};
// Neighbouring parts overlap a little so that no gap shows: the floor covers y -10 to 40, the
// walls 30 to 260 and the roof 250 to 390. The order of the rows is the order of the list, from
// the top down.
const std::array<PieceKind, 6> kPieces = {{
    {"CraftFloor", "Floor", {0, 15}, {520, 50}, {150, 110, 80, 255}},
    {"CraftWalls", "Walls", {0, 145}, {440, 230}, {240, 220, 170, 255}},
    {"CraftRoof", "Roof", {0, 320}, {540, 140}, {200, 70, 60, 255}},
    {"CraftDoor", "Door", {-110, 110}, {100, 150}, {120, 80, 50, 255}},
    {"CraftWindow", "Window", {100, 170}, {110, 90}, {140, 200, 240, 255}},
    {"CraftBalloon", "Balloon", {300, 420}, {90, 120}, {250, 120, 200, 255}},
}};

// Used both to register the burst and to list it in the ParticleManager.
const char* const kStarBurst = "CraftDemo/Star";

// The burst a vanishing piece leaves: the particle effect named "Star".
engine::GameObject* BuildStarBurst() {
    engine::GameObject* g = Picture("Star", nullptr, {0, 0}, {160, 160}, {255, 240, 140, 220});
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    g->AddComponent<engine::ParticleSystem>();
    // BurstPicture looks for the ParticleSystem on its own object, so both components belong here.
    // It sets the picture to full alpha while the system plays and to zero otherwise.
    g->AddComponent<BurstPicture>();
    return g;
}

// Registration and the piece list both get the path from here, so they cannot drift apart.
std::string TemplatePath(const PieceKind& kind) { return std::string(PuzzleItem::kResourceFolder) + kind.key; }

// A piece template: a picture whose pivot puts its rectangle at the kind's place around the origin,
// a trigger collider over that rectangle and the PuzzleItem (scale 1 at the slider's middle).
engine::GameObject* BuildPiece(const PieceKind& kind) {
    engine::GameObject* piece = Picture(kind.key, nullptr, {0, 0}, kind.size, kind.colour);
    // The pivot is the house's origin written as a fraction of this rectangle, and it may lie
    // outside 0 to 1. For the walls, y is 0.5 - 145 / 230, about -0.13, which puts the origin 30
    // units below their lower edge. Pieces dropped on one origin therefore line up. Width and
    // height must not be zero.
    Rect(piece)->SetPivot({0.5f - kind.centre.x / kind.size.x, 0.5f - kind.centre.y / kind.size.y});
    engine::Text* text = Label("Name", piece->transform(), {0, 0}, kind.size, kind.label, 30);
    FillParent(text->gameObject());
    auto* box = piece->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kind.size);
    // The collider is measured from the pivot, so it needs the kind's centre as its offset to lie
    // over the picture.
    box->SetOffset(kind.centre);
    box->SetIsTrigger(true);
    piece->AddComponent<engine::CanvasGroup>();
    auto* item = piece->AddComponent<PuzzleItem>();
    item->key = kind.key;
    item->scaleMin = 0.5f;
    item->scaleMax = 1.5f;
    // Halfway between 0.5 and 1.5 is scale 1, the size the table is drawn for. The arm's slider
    // also starts at 0.5; change the two together.
    item->scaleValue = 0.5f;
    return piece;
}

// Makes a picture ignore presses and returns the same object, so it can wrap a creation call. An
// object without an Image passes through unchanged.
engine::GameObject* NoPress(engine::GameObject* g) {
    if (auto* image = g->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
    return g;
}

// The arm: a see-through background that puts the piece down when pressed, the hand holding the
// copy, the scale slider with its buttons and the turn buttons. Hidden until a piece is held.
OperatingArmCtrl* BuildArm(engine::Transform* parent, engine::Transform* centre) {
    engine::GameObject* root = engine::GameObject::CreateUI("OperatingArm", parent);
    FillParent(root);
    View(root, DisplayAnimType::Fade);
    auto* arm = root->AddComponent<OperatingArmCtrl>();
    // Invisible but still pressable, as it is not wrapped in NoPress. It is the arm's first child,
    // so the slider and buttons made after it lie on top and get their presses first.
    engine::GameObject* bg = Picture("ArmBG", root->transform(), {0, 0}, {0, 0}, {255, 255, 255, 0});
    FillParent(bg);
    arm->bg = bg->transform();
    engine::Transform* hand = Marker("Hand", root->transform(), {0, 0});
    NoPress(Picture("HandMark", hand, {0, 0}, {40, 40}, {255, 255, 255, 160}));
    arm->hand = hand;
    // A child of the hand, so whatever is placed in it moves along with the hand.
    arm->content = Marker("Content", hand, {0, 0});
    engine::GameObject* sliderObject = Picture("ScaleSlider", root->transform(), {640, -470}, {360, 30}, {90, 90, 110, 255});
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    engine::GameObject* fill = NoPress(Picture("ScaleFill", sliderObject->transform(), {0, 0}, {0, 0}, {120, 200, 250, 255}));
    FillParent(fill);
    slider->fillRect = Rect(fill);
    // Sets the starting value without raising a change event, as no piece is held yet.
    slider->SetValueWithoutNotify(0.5f);
    arm->scaleSlider = slider;
    // The minus and plus buttons stand 230 to either side of the slider's middle at x 640. The
    // slider ends at 460 and 820 and the buttons begin at 450 and 830, leaving gaps of 10.
    arm->scaleReduceBtn = ButtonPicture("ScaleReduce", root->transform(), {410, -470}, {80, 80}, {230, 230, 240, 255}, "-", 44);
    arm->scaleAddBtn = ButtonPicture("ScaleAdd", root->transform(), {870, -470}, {80, 80}, {230, 230, 240, 255}, "+", 44);
    arm->rotateLeftBtn = ButtonPicture("RotateLeft", root->transform(), {410, -370}, {80, 80}, {230, 230, 240, 255}, "L", 40);
    arm->rotateRightBtn = ButtonPicture("RotateRight", root->transform(), {870, -370}, {80, 80}, {230, 230, 240, 255}, "R", 40);
    // The building marker, which is the origin the piece rectangles are measured from.
    arm->centerPos = centre;
    return arm;
}

// The puzzle: the ground (start area), the building area, the piece list, the bin, the next button
// and the arm. The finish message plays `finishTarget`'s "Play".
PuzzleCtrl* BuildPuzzle(engine::Transform* top, engine::GameObject* finishTarget) {
    engine::GameObject* root = engine::GameObject::CreateUI("Puzzle", top);
    FillParent(root);
    Label("Title", root->transform(), {0, 480}, {1000, 80}, "Build a house", 56);

    engine::GameObject* ground = NoPress(Picture("StartArea", root->transform(), {0, -400}, {900, 80}, {110, 170, 90, 255}));
    Label("StartAreaText", ground->transform(), {0, 0}, {900, 80}, "Start here", 32);
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({900, 80});
    ground->AddComponent<PuzzleStartArea>();
    // The ground is centred at -400 and 80 high, so its upper edge is at -360. The marker sits on
    // that line, and moving the ground means moving it too.
    engine::Transform* building = Marker("Building", root->transform(), {0, -360});

    engine::GameObject* bin = NoPress(Picture("TrashCan", root->transform(), {700, -300}, {200, 200}, {120, 130, 120, 255}));
    Label("TrashCanText", bin->transform(), {0, 0}, {200, 200}, "Bin", 40);
    auto* binBox = bin->AddComponent<engine::BoxCollider2D>();
    binBox->SetSize({200, 200});
    // The bin's collider is a trigger, like those of the pieces, while the ground's is left at its
    // default.
    binBox->SetIsTrigger(true);
    bin->AddComponent<TrashCan>();

    engine::GameObject* list = Still("PieceList", root->transform(), {-780, 0}, {280, 860}, {235, 225, 205, 255});
    View(list, DisplayAnimType::Scale);
    for (size_t i = 0; i < kPieces.size(); ++i) {
        const PieceKind& kind = kPieces[i];
        // Rows run from 330 down to -320 in steps of 130. With buttons 110 high the last ends at
        // -375, inside the panel's lower edge at -430; a seventh row would fall outside.
        const float y = 330.0f - 130.0f * static_cast<float>(i);
        engine::GameObject* button = Picture(std::string(kind.key) + "Btn", list->transform(), {0, y}, {220, 110}, kind.colour);
        Label("Text", button->transform(), {0, 0}, {220, 110}, kind.label, 34);
        // Loads the template while the list is being built, so the path has to be registered by
        // then.
        button->AddComponent<PuzzleItemCreater>()->prefab = engine::Resources::Load(TemplatePath(kind));
    }

    engine::Button* next = ButtonPicture("Next", root->transform(), {780, 400}, {240, 100}, {120, 210, 130, 255}, "Next", 44);
    View(next->gameObject(), DisplayAnimType::Scale);

    // Built after the list, the bin and the next button, so its full-screen background covers them
    // while the arm is showing.
    OperatingArmCtrl* arm = BuildArm(root->transform(), building);
    auto* ctrl = root->AddComponent<PuzzleCtrl>();
    ctrl->factoryArea = building;
    ctrl->operatingArmCtrl = arm;
    ctrl->nextBtn = next->gameObject();
    ctrl->classBtn = list;
    // The finish call is addressed by method name, so "Play" must match a method that the target's
    // components answer to.
    ctrl->finishMessage = MyMessage(finishTarget, "Play", "", nullptr);
    return ctrl;
}

// The ribbon in front of the house: four points along it and the scissors dragged over them; the
// last point starts the cut, a picture of the scissors snipping its way along in 2 s.
DrawLineAndScissorsGame* BuildRibbon(engine::Transform* top) {
    // Everything of this stage hangs under one root with one view, so it appears and disappears as
    // a whole.
    engine::GameObject* root = engine::GameObject::CreateUI("Ribbon", top);
    FillParent(root);
    View(root, DisplayAnimType::Fade);
    constexpr float y = -250;
    NoPress(Picture("PostLeft", root->transform(), {-520, y - 60}, {30, 200}, {180, 180, 190, 255}));
    NoPress(Picture("PostRight", root->transform(), {520, y - 60}, {30, 200}, {180, 180, 190, 255}));
    engine::GameObject* band = NoPress(Picture("RibbonBand", root->transform(), {0, y}, {1040, 30}, {220, 40, 60, 255}));
    Label("RibbonText", root->transform(), {0, y - 200}, {700, 50}, "Cut the ribbon", 36);
    ViewItemDisplay* bandView = View(band, DisplayAnimType::Fade);
    // The band follows its parent's fading and needs no start-up hiding of its own; its view is
    // there to hide it after the cut.
    bandView->HideAtStart = false;
    // The points get a parent of their own because the game is given that parent, not a list.
    // Other pictures should stay out of it.
    engine::GameObject* points = engine::GameObject::CreateUI("RibbonPoints", root->transform());
    FillParent(points);
    // The points stand at x -450, -150, 150 and 450, inside the band's span of -520 to 520. The
    // scissors start at -650, to the left of the first.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* point = NoPress(Picture("Point" + std::to_string(i + 1), points->transform(),
                                                    {-450.0f + 300.0f * static_cast<float>(i), y}, {40, 40}, {255, 240, 120, 255}));
        point->AddComponent<CraftDemoRibbonPoint>();
    }
    engine::GameObject* scissors = Picture("Scissors", root->transform(), {-650, y}, {140, 90}, {90, 110, 200, 255});
    Label("ScissorsText", scissors->transform(), {0, 0}, {140, 90}, "Scissors", 28);
    scissors->AddComponent<engine::CanvasGroup>();
    auto* trigger = scissors->AddComponent<ItemActionTrigger>();
    // The points have to be reached in sequence, from left to right as they were created.
    trigger->IsTriggerInOrder = true;
    trigger->isShowGuide = false;
    auto* drag = scissors->AddComponent<DragItem>();

    // These are separate from the scissors that are dragged: this marker carries the two blades
    // and is what the game moves along the ribbon for the cut.
    engine::Transform* slot = Marker("CutScissors", root->transform(), {0, y});
    engine::GameObject* blade1 = NoPress(Picture("Blade1", slot, {40, 10}, {120, 24}, {70, 80, 170, 255}));
    engine::GameObject* blade2 = NoPress(Picture("Blade2", slot, {40, -10}, {120, 24}, {70, 80, 170, 255}));
    // Puts the pivot at each blade's left end, so that turning it opens and closes the pair like
    // scissors instead of spinning it about its middle.
    for (engine::GameObject* blade : {blade1, blade2}) Rect(blade)->SetPivot({0, 0.5f});
    auto* blades = slot->gameObject()->AddComponent<JianDaoCtrl>();
    blades->item1 = blade1->transform();
    blades->item2 = blade2->transform();

    auto* game = root->AddComponent<DrawLineAndScissorsGame>();
    game->pointParent = points->transform();
    game->jianDaoDragItem = drag;
    game->jianDaoMoveSlot = slot;
    game->jianDaoCtrl = blades;
    game->animTime = 2;
    // The band owns this listener, and the captured view sits on the band as well, so the raw
    // pointer belongs to the owner's own object.
    game->finEvent.AddPersistentListener(engine::Action<>::Owned(band, [bandView] { bandView->Hide(); }));
    return game;
}

// The framing panel: a picture of a figure under a sun in front of a park, the hat to drop on the
// figure's head, the swipe area that zooms the picture and "Photo".
ViewItemDisplay* BuildFraming(engine::Transform* top, DragItem*& hatOut) {
    // Returns the panel's view and gives back the hat's DragItem through `hatOut`, since the scene
    // builder needs both to start this stage. The zero size is replaced by the stretch on the next
    // line.
    engine::GameObject* root = Still("Framing", top, {0, 0}, {0, 0}, {60, 60, 80, 255});
    FillParent(root);
    ViewItemDisplay* view = View(root, DisplayAnimType::Fade);
    engine::GameObject* frame = engine::GameObject::CreateUI("PhotoFrame", root->transform());
    Rect(frame)->SetSizeDelta({1400, 840});
    Rect(frame)->SetAnchoredPosition({-150, 40});
    engine::GameObject* park = NoPress(Picture("PhotoBG", frame->transform(), {0, 0}, {2500, 1500}, {170, 220, 160, 255}));
    // At 0.575 the park measures 1437.5 x 862.5, just over the 1400 x 840 frame, so no edge shows
    // at this scale. A smaller starting scale would uncover the sides.
    park->transform()->SetLocalScale({0.575f, 0.575f, 1});
    Label("PhotoBGText", park->transform(), {0, -600}, {2400, 120}, "Park", 90);
    engine::Transform* sunA = Marker("SunA", frame->transform(), {-560, 300});
    engine::Transform* sunB = Marker("SunB", frame->transform(), {-360, 230});
    // Starts exactly midway between its two markers: (-560 - 360) / 2 = -460 and (300 + 230) / 2 =
    // 265.
    engine::GameObject* sun = NoPress(Picture("Sun", frame->transform(), {-460, 265}, {120, 120}, {250, 210, 60, 255}));
    Label("SunText", sun->transform(), {0, 0}, {120, 120}, "Sun", 30);
    engine::GameObject* figure = NoPress(Picture("Figure", frame->transform(), {0, -60}, {260, 480}, {250, 190, 160, 255}));
    figure->transform()->SetLocalScale({0.85f, 0.85f, 1});
    Label("FigureText", figure->transform(), {0, 0}, {260, 100}, "Figure", 40);
    // A child of the figure, so the slot keeps its place on the head when the figure is scaled. It
    // covers y 245 to 335, just above the figure's upper edge at 240.
    engine::GameObject* hatSlot = NoPress(Picture("HatSlot", figure->transform(), {0, 290}, {200, 90}, {255, 255, 255, 90}));
    Label("HatSlotText", hatSlot->transform(), {0, 0}, {200, 90}, "hat here", 26);
    auto* wear = hatSlot->AddComponent<ItemMoveToNewPosAnim>();
    wear->slot = hatSlot->transform();

    // Placed under the panel and not under the figure, so scaling the figure does not affect the
    // hat while it waits at the side.
    engine::GameObject* hat = Picture("Hat", root->transform(), {720, -330}, {180, 90}, {140, 80, 200, 255});
    Label("HatText", hat->transform(), {0, 0}, {180, 90}, "Hat", 34);
    hat->AddComponent<engine::CanvasGroup>();
    auto* hatTrigger = hat->AddComponent<ItemActionTrigger>();
    hatTrigger->isShowGuide = false;
    hatTrigger->targetTrans = {hatSlot->transform()};
    auto* hatDrag = hat->AddComponent<DragItem>();
    // Set only here because the slot is made before the hat: the hat's trigger points to the slot,
    // and the slot's animation points back to the hat.
    wear->target = hat->transform();
    hatOut = hatDrag;

    engine::GameObject* swipe = Picture("SwipeArea", root->transform(), {720, 140}, {300, 460}, {230, 230, 250, 255});
    Label("SwipeText", swipe->transform(), {0, 0}, {300, 120}, "Swipe up: zoom", 32);
    auto* scale = root->AddComponent<ScreenShotScale>();
    scale->touchArea = swipe->AddComponent<TouchAreaBase>();
    scale->peopleTrans = {figure->transform()};
    scale->bgTrans = {park->transform()};
    scale->ItemArray = {ScreenShotItemPos{sun->transform(), sunA, sunB}};
    engine::Button* photo = ButtonPicture("Photo", root->transform(), {720, -470}, {240, 90}, {120, 210, 130, 255}, "Photo", 40);
    // The panel root owns the listener and also carries the captured ScreenShotScale.
    photo->onClick.AddPersistentListener(engine::Action<>::Owned(root, [scale] {
        scale->CaptureScreenshot();
        engine::Log::Info("CraftDemo: photo taken");
    }));
    return view;
}

void BuildCraftDemo() {
    engine::Transform* top = CameraCanvas("CraftDemoCanvas");
    FillParent(NoPress(Picture("Background", top, {0, 0}, {0, 0}, {205, 230, 250, 255})));
    top->gameObject()->AddComponent<SceneAnnouncer>();

    // The ribbon comes first because the puzzle's finish message needs its object as the target.
    DrawLineAndScissorsGame* ribbon = BuildRibbon(top);
    PuzzleCtrl* puzzle = BuildPuzzle(top, ribbon->gameObject());
    // Last among the children made so far. The framing panel, the guide and the particles are
    // created afterwards and so still lie above the ribbon.
    ribbon->transform()->SetAsLastSibling();  // in front of the house
    DragItem* hat = nullptr;
    ViewItemDisplay* framing = BuildFraming(top, hat);
    // Registered after BuildFraming has filled in `hat`, because the pointers are captured by
    // value. Moving this above that call would capture a null hat.
    ribbon->finEvent.AddPersistentListener(engine::Action<>::Owned(ribbon, [framing, hat] {
        engine::Log::Info("CraftDemo: ribbon cut");
        framing->Show();
        hat->Play();
    }));
    hat->finEvent.AddPersistentListener(engine::Action<>::Owned(hat, [] { engine::Log::Info("CraftDemo: hat worn"); }));

    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", top);
    auto* guide = hints->AddComponent<Guide>();
    guide->hand = NoPress(Picture("GuideHand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230}))->transform();
    // Hangs under the hand, so the fingertip follows it.
    guide->finger = Marker("Finger", guide->hand.Get(), {0, 0});
    guide->circle = NoPress(Picture("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120}))->transform();
    guide->arrow = NoPress(Picture("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255}))->transform();
    guide->arrowLeft = NoPress(Picture("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255}))->transform();
    // Starts switched off, unlike the upright arrow.
    guide->arrowLeft->gameObject()->SetActive(false);
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});

    engine::GameObject* particles = engine::GameObject::CreateUI("ParticleManager", top);
    FillParent(particles);
    particles->AddComponent<ParticleManager>()->particlePathArray = {kStarBurst};

    // The piece list opens once the scene stands.
    puzzle->Invoke("Play", 0.5f);
}

}  // namespace

void RegisterCraftDemo() {
    engine::Engine& e = engine::Engine::Get();
    e.RegisterScene("CraftDemo", BuildCraftDemo);
    e.RegisterResource(kStarBurst, BuildStarBurst);
    // The lambda keeps a reference to the table row, not a copy. That holds because kPieces has
    // static lifetime; rows from a local array would be gone by the time a template is built.
    for (const PieceKind& kind : kPieces) e.RegisterResource(TemplatePath(kind), [&kind] { return BuildPiece(kind); });
    RegisterSoundGroups({"小升级", "chuxian", "daojuchuxian", "笑声", "剪子", "咔", "doudou", "拿物品", "错误音", "小成功"});
}

}  // namespace content
