/*
 * Builds the gym place: a menu of seven machines, the game flow around them, and a builder for
 * each machine. RegisterGymTemplates ties resource paths to builder functions, and BuildGymScene
 * makes the canvas objects and hands them to one Lv2GameManager, which a delayed "Play" message
 * sets going. Each machine builder starts from MachineBase for the backdrop, clock and score bar,
 * adds its own figures and controls, and returns the root object. Builders play nothing
 * themselves; they fill the public fields of the game component on that root. The word templates
 * are loaded while the scene is built, so registration has to come first.
 */
#include "content/GymScene.h"

#include <array>
#include <string>

#include "content/PlaceSceneParts.h"
#include "content/ProgressScenes.h"
#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/MyGameStart.h"
#include "interaction/knobs/RotateRangeCtrl.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "minigames/countdown/CountDown.h"
#include "progress/gym/Lv2BiLiXunLianGame.h"
#include "progress/gym/Lv2ClockCtrl.h"
#include "progress/gym/Lv2GameManager.h"
#include "progress/gym/Lv2JuZhongGame.h"
#include "progress/gym/Lv2LianTuiGame.h"
#include "progress/gym/Lv2LockBtn.h"
#include "progress/gym/Lv2NengLiangPingCtrl.h"
#include "progress/gym/Lv2PaoBuJiGame.h"
#include "progress/gym/Lv2ShuaiZhiJiGame.h"
#include "progress/gym/Lv2YangWoQiZuoGame.h"
#include "progress/gym/QiQiuItem.h"
#include "progress/gym/TanTiaoGame.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/display/DisplayComponents.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/moves/UIJumpAnim2.h"
#include "ui/moves/UIMovePath.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"

namespace content {

using namespace place;

namespace {

// Registration and scene building both go through these constants, so a path changed here stays
// the same on both sides.
constexpr const char* kBurst = "Gym/Burst";
constexpr const char* kWord = "Gym/Word";
constexpr const char* kLockWord = "Gym/LockWord";
constexpr const char* kStar = "Gym/Star";

// Entry i labels menu button i, in the same order as the machine paths in RegisterGymTemplates.
// The size comes from kMachineCount: raising that count without adding a name here leaves a null
// pointer at the end, and a name too many does not compile.
const char* const kMachineNames[Lv2GameManager::kMachineCount] = {"Treadmill", "Weights",   "Arm trainer", "Leg trainer",
                                                                  "Sit-ups",   "Shaking belt", "Trampoline"};

// Where menu entry i sits (canvas units from the centre).
engine::Vector2 MenuSpot(int i) { return {-810.0f + 270.0f * static_cast<float>(i), 60}; }

// Switches the object off and returns the same pointer, so a creation call can be wrapped in place
// and its result still assigned or chained. Use it for pictures whose game switches objects on and
// off, and Faded for those shown through alpha.
engine::GameObject* Hidden(engine::GameObject* g) {
    g->SetActive(false);
    return g;
}

// Unlike Hidden, this leaves the object active and changes just the alpha of its CanvasGroup,
// reusing a group that is already there. Most callers pass 0, which starts a picture unseen but
// ready to be faded in.
engine::GameObject* Faded(engine::GameObject* g, float alpha) {
    g->GetOrAddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
    return g;
}

// ---- what every machine has: its backdrop and name, the clock face and the score bar ----

struct Machine {
    // Plain pointers for use while a builder runs; the object hierarchy under root holds the
    // parts, and this struct owns nothing.
    engine::GameObject* root;
    Lv2ClockCtrl* clock;
    ProgressBar2* bar;
    engine::Transform* node() const { return root->transform(); }
};

// Every machine builder calls this first and then adds to the returned root. The root has no
// parent here, because it is the template object that the resource system receives. The name is
// also the last part of the machine's resource path, for example "跑步机" for "Lv2/跑步机".
Machine MachineBase(const std::string& name, const std::string& title, engine::Color32 colour) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    FillParent(root);
    // The zero size is a filler, since FillParent stretches the backdrop on the next line. It is
    // the first child made, so the machine's other parts come after it among the siblings.
    engine::GameObject* bg = Picture(name + "Backdrop", root->transform(), {0, 0}, {0, 0}, colour);
    FillParent(bg);
    NoPress(bg);
    Label("MachineTitle", root->transform(), {0, 490}, {1800, 80}, title, 52);

    engine::GameObject* face = Sign("ClockFace", root->transform(), {800, 330}, {200, 200}, {255, 255, 255, 255}, "", 0);
    View(face, DisplayAnimType::Fade);
    auto* clock = face->AddComponent<Lv2ClockCtrl>();
    // The hand is a marker at the centre of the face with the picture as its child, so turning the
    // marker swings the hand round its lower end. The picture's offset is half its height: 110
    // high and raised by 55 puts the lower edge at 0, and the short hand does the same with 70 and
    // 35.
    engine::Transform* longHand = Marker("LongHand", face->transform(), {0, 0});
    Sign("LongHandPicture", longHand, {0, 55}, {10, 110}, {40, 40, 60, 255}, "", 0);
    engine::Transform* shortHand = Marker("ShortHand", face->transform(), {0, 0});
    Sign("ShortHandPicture", shortHand, {0, 35}, {16, 70}, {200, 60, 60, 255}, "", 0);
    clock->rotate1 = longHand;
    clock->rotate2 = shortHand;

    // Centred at y 400 and 700 wide, so its left end is at x -350. The fly targets of the weights
    // and shaking belt machines use that x, and moving the bar means moving them as well.
    ProgressBar2* bar = Bar("ScoreBar", root->transform(), {0, 400}, 700);
    return {root, clock, bar};
}

// The heroine's calm and puffing faces and a drop of sweat, over a figure.
struct Faces {
    engine::GameObject* calm;
    engine::GameObject* puff;
    engine::GameObject* sweat;
};
// The calm and puffing faces share one spot, so the puffing one starts switched off together with
// the sweat. All three are children of the figure and move with it. Callers put each in a
// one-element list, as the games take arrays of faces.
Faces AddFaces(engine::Transform* figure) {
    Faces f;
    f.calm = Sign("CalmFace", figure, {0, 130}, {110, 70}, {255, 235, 220, 255}, ":)", 40);
    f.puff = Hidden(Sign("PuffFace", figure, {0, 130}, {110, 70}, {255, 200, 200, 255}, ":O", 40));
    f.sweat = Hidden(Sign("Sweat", figure, {90, 170}, {40, 50}, {120, 190, 255, 255}, "", 0));
    return f;
}

// ---- the seven machines ----

engine::GameObject* BuildTreadmill() {
    Machine m = MachineBase("跑步机", "Treadmill: tap Left and Right in turn", {235, 225, 245, 255});
    // The game component sits on the machine's root, and the fields set below are its link to the
    // parts. The other six builders follow the same pattern.
    auto* game = m.root->AddComponent<Lv2PaoBuJiGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;

    engine::GameObject* belt = Sign("Belt", m.node(), {0, -200}, {900, 80}, {90, 90, 100, 255}, "", 0);
    auto* frames = belt->AddComponent<UIFrameAnim>();
    // The belt stays still until the game starts the animation through frameAnim.
    frames->autoStart = false;
    // The two frames begin in opposite states, the first visible and the second at alpha 0, so one
    // shows before the animation has run. Faded is used here, so both objects stay active.
    frames->imgs = {Sign("BeltFrame1", belt->transform(), {-200, 0}, {120, 60}, {150, 150, 160, 255}, "", 0)->transform(),
                    Faded(Sign("BeltFrame2", belt->transform(), {200, 0}, {120, 60}, {150, 150, 160, 255}, "", 0), 0)->transform()};
    game->frameAnim = frames;

    // The three poses and the faces hang from this one marker, and the hop is added to it too, so
    // a jump carries the whole figure whichever pose is showing.
    engine::Transform* runner = Marker("Runner", m.node(), {0, 30});
    // Standing is the pose at rest and the two steps start switched off. They are shifted 40 to
    // the right and to the left, which makes the change of foot visible with placeholder pictures.
    game->people0 = Sign("Standing", runner, {0, 0}, {220, 360}, {250, 170, 200, 255}, "Mia", 48)->transform();
    game->people1 = Hidden(Sign("StepRight", runner, {40, 0}, {220, 360}, {250, 150, 190, 255}, "Right step", 36))->transform();
    game->people2 = Hidden(Sign("StepLeft", runner, {-40, 0}, {220, 360}, {250, 150, 190, 255}, "Left step", 36))->transform();
    Faces faces = AddFaces(runner);
    game->lian = {faces.calm};
    game->lianZhangZui = {faces.puff};
    game->hanArray = {faces.sweat};
    auto* hop = runner->gameObject()->AddComponent<UIJumpAnim>();
    hop->autoStart = false;
    hop->isLoop = false;
    hop->jumpPower = 30;
    // Equal minimum and maximum leave no spread, so each hop takes the same 0.25.
    hop->durationMin = hop->durationMax = 0.25f;
    game->jumpAnim = hop;

    game->leftBtn = ButtonPicture("LeftBtn", m.node(), {-400, -380}, {260, 150}, {120, 190, 240, 255}, "Left", 60);
    game->rightBtn = ButtonPicture("RightBtn", m.node(), {400, -380}, {260, 150}, {120, 190, 240, 255}, "Right", 60);
    return m.root;
}

engine::GameObject* BuildWeights() {
    Machine m = MachineBase("举重", "Weights: tap the flying bottles", {225, 240, 225, 255});
    auto* game = m.root->AddComponent<Lv2JuZhongGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    engine::Transform* lifter = Marker("Lifter", m.node(), {0, -60});
    game->nvDisplay = lifter;
    // Both poses occupy the same place. "Lifting" is visible at first and "Rest" waits at alpha 0,
    // matching the barbell below, where the up frame is the visible one.
    game->juQi = Sign("LiftUp", lifter, {0, 0}, {260, 380}, {250, 170, 200, 255}, "Lifting", 44)->transform();
    game->fangXia = Faded(Sign("PutDown", lifter, {0, 0}, {260, 380}, {250, 190, 210, 255}, "Rest", 44), 0)->transform();
    engine::GameObject* barbell = Sign("Barbell", lifter, {0, 220}, {520, 40}, {80, 80, 90, 255}, "", 0);
    auto* frames = barbell->AddComponent<UIFrameAnim>();
    frames->autoStart = false;
    frames->time = 0.4f;
    frames->imgs = {Sign("BarUp", barbell->transform(), {-240, 0}, {60, 100}, {60, 60, 70, 255}, "", 0)->transform(),
                    Faded(Sign("BarDown", barbell->transform(), {240, 0}, {60, 100}, {60, 60, 70, 255}, "", 0), 0)->transform()};
    game->uIFrameAnim = frames;
    Faces faces = AddFaces(lifter);
    game->lian = {faces.calm};
    game->lianZhangZui = {faces.puff};
    game->liuHanArray = {faces.sweat};

    engine::GameObject* bottles = engine::GameObject::CreateUI("Bottles", m.node());
    FillParent(bottles);
    // Flying bottles get a full-size parent of their own, apart from the lifter, so the figure's
    // movement does not shift them.
    game->moveItemParent = bottles->transform();
    // Where bottles fly to: x -350 is the left end of the score bar and y 450 is 50 above its
    // centre line.
    engine::Transform* target = Marker("EnergyTarget", m.node(), {-350, 450});
    // Three start points at x -1000, left of the first path point at -700. Their heights are -200,
    // -20 and 160.
    for (int i = 0; i < 3; ++i)
        game->entityPosArray.emplace_back(Marker("BottleStart" + std::to_string(i + 1), m.node(), {-1000, -200.0f + 180.0f * static_cast<float>(i)}));
    // The bottle template waits under a switched-off holder; its copies fly across the screen.
    engine::GameObject* holder = Hidden(engine::GameObject::CreateUI("BottleTemplates", m.node()));
    // The bottle itself stays switched on and just its holder is off. A copy placed under another
    // parent is therefore not held back by an inactive flag of its own.
    engine::GameObject* bottle = Picture("EnergyBottle", holder->transform(), {0, 0}, {110, 150}, {110, 220, 120, 255});
    Label("EnergyBottleText", bottle->transform(), {0, 0}, {110, 150}, "Energy", 30);
    bottle->AddComponent<Lv2NengLiangPingCtrl>()->flyTarget = target;
    auto* path = bottle->AddComponent<UIMovePath>();
    // The path points are children of the machine, not of the bottle. Under the bottle they would
    // travel along with it and the path would never be reached. They run from x -700 through the
    // middle to 1100, on the far side from the start points.
    path->posArray = {Marker("Path1", m.node(), {-700, 0}), Marker("Path2", m.node(), {0, 200}), Marker("Path3", m.node(), {1100, 50})};
    path->timeArray = {7};
    game->nengLiangPingPrefab = bottle;
    return m.root;
}

// A handle on a straight track from `from` (value 0) to `to` (value 1), with its two hints.
struct TrackParts {
    engine::Transform* pack;
    DragItemMovementTrack* handle;
    engine::Transform* guideOut;
    engine::Transform* guideBack;
};
// Builds the line, the two end markers, the handle and the hints under one full-size pack, so a
// game can treat the whole track as one through dragItemPack. The parent must be the machine's
// node, since from and to are positions measured from its centre.
TrackParts AddTrack(engine::Transform* parent, engine::Vector2 from, engine::Vector2 to) {
    engine::GameObject* pack = engine::GameObject::CreateUI("HandlePack", parent);
    FillParent(pack);
    const engine::Vector2 mid{(from.x + to.x) / 2, (from.y + to.y) / 2};
    // The line is a box around both ends with 40 added to each side length. From (-400, -300) to
    // (400, -300) gives a centre of (0, -300) and a size of 840 by 40; the sit-ups track from
    // (600, -330) to (600, 100) gives (600, -115) and 40 by 470. This looks like a line for level
    // or upright tracks; a slanted one would show as a block.
    Sign("TrackLine", pack->transform(), mid, {std::abs(to.x - from.x) + 40, std::abs(to.y - from.y) + 40}, {200, 200, 210, 255}, "", 0);
    engine::Transform* start = Marker("TrackStart", pack->transform(), from);
    engine::Transform* end = Marker("TrackEnd", pack->transform(), to);
    engine::GameObject* handle = Picture("Handle", pack->transform(), from, {140, 140}, {240, 160, 60, 255});
    Label("HandleText", handle->transform(), {0, 0}, {140, 140}, "Drag", 36);
    auto* track = handle->AddComponent<DragItemMovementTrack>();
    // The order sets the direction: start is value 0 and end is value 1. The handle is created at
    // the start point, so picture and value agree before the first drag.
    track->movePosArray = {start, end};
    track->maxDistance = -1;
    TrackParts t{pack->transform(), track, nullptr, nullptr};
    // Each hint sits 120 above its end of the track and starts at alpha 0. For the arm trainer
    // that is (400, -180) for "Here" and (-400, -180) for "Back".
    t.guideOut = Faded(Sign("GuideOut", pack->transform(), {to.x, to.y + 120}, {120, 80}, {255, 255, 200, 255}, "Here", 32), 0)->transform();
    t.guideBack = Faded(Sign("GuideBack", pack->transform(), {from.x, from.y + 120}, {120, 80}, {255, 255, 200, 255}, "Back", 32), 0)->transform();
    return t;
}

engine::GameObject* BuildArmTrainer() {
    Machine m = MachineBase("臂力训练", "Arm trainer: drag the handle out and back", {245, 232, 215, 255});
    auto* game = m.root->AddComponent<Lv2BiLiXunLianGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    engine::Transform* figure = Marker("Figure", m.node(), {0, 60});
    // The pose shown at first has to fit the handle's resting place at the start of the track, so
    // "Arms in" is visible and "Arms out" waits at alpha 0.
    game->display1 = Faded(Sign("ArmsOut", figure, {0, 0}, {300, 340}, {250, 170, 200, 255}, "Arms out", 40), 0)->transform();
    game->display2 = Sign("ArmsIn", figure, {0, 0}, {220, 340}, {250, 170, 200, 255}, "Arms in", 40)->transform();
    Faces faces = AddFaces(figure);
    game->lian = {faces.calm};
    game->lianZhangZui = {faces.puff};
    game->hanArray = {faces.sweat};
    TrackParts t = AddTrack(m.node(), {-400, -300}, {400, -300});
    game->dragItemPack = t.pack;
    game->dragItem = t.handle;
    game->dragItemGuide1 = t.guideOut;
    game->dragItemGuide2 = t.guideBack;
    // The controller is on the root, so its 1.05 zoom applies to the whole machine, track and
    // score bar included, and not to the figure alone.
    auto* zoom = m.root->AddComponent<ScaleController>();
    zoom->zoomScale = {1.05f, 1.05f, 1};
    game->scaleController = zoom;
    return m.root;
}

engine::GameObject* BuildLegTrainer() {
    Machine m = MachineBase("练腿", "Leg trainer: drag out, then back for a point", {220, 235, 245, 255});
    auto* game = m.root->AddComponent<Lv2LianTuiGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    Sign("Seated", m.node(), {0, 100}, {220, 300}, {250, 170, 200, 255}, "Mia", 44);
    // The knee is the turning point. The leg picture hangs 110 below it and is 220 high, so its
    // top edge stays on the knee while the marker rotates.
    engine::Transform* knee = Marker("Knee", m.node(), {60, -40});
    Sign("Leg", knee, {0, -110}, {60, 220}, {250, 150, 190, 255}, "", 0);
    // Five controllers, each on its own object, all turn the same knee between 0 and 80 degrees
    // about z. The swing is therefore the same whichever of them the game drives. To give a look
    // its own leg, change its rotateSlot.
    for (int look = 0; look < 5; ++look) {
        auto* leg = engine::GameObject::CreateUI("LegLook" + std::to_string(look + 1), m.node())->AddComponent<RotateRangeCtrl>();
        leg->rotateSlot = knee;
        leg->angle1 = {0, 0, 0};
        leg->angle2 = {0, 0, 80};
        game->rotateRangeCtrlArray.emplace_back(leg);
    }
    engine::GameObject* effort = Picture("Effort", m.node(), {-500, 0}, {60, 400}, {240, 120, 80, 255});
    // NoPress returns the picture's Image, which is then set up as a gauge. A fill amount of 0
    // makes it empty at the start, and the game raises it through bianSe.
    engine::Image* fill = NoPress(effort);
    fill->SetType(engine::Image::ImageType::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    fill->SetFillAmount(0);
    game->bianSe = fill;
    TrackParts t = AddTrack(m.node(), {-400, -330}, {400, -330});
    game->dragItemPack = t.pack;
    game->dragItem = t.handle;
    game->dragItemGuide1 = t.guideOut;
    game->dragItemGuide2 = t.guideBack;
    return m.root;
}

engine::GameObject* BuildSitUps() {
    Machine m = MachineBase("仰卧起坐", "Sit-ups: drag the handle up and back", {240, 240, 215, 255});
    auto* game = m.root->AddComponent<Lv2YangWoQiZuoGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    // "Up" starts at alpha 0 and "Down" is visible, which fits a handle resting at the lower end
    // of the track.
    game->display1 = Faded(Sign("SittingUp", m.node(), {0, 80}, {240, 320}, {250, 170, 200, 255}, "Up", 44), 0)->transform();
    game->display2 = Sign("LyingDown", m.node(), {0, 0}, {420, 160}, {250, 170, 200, 255}, "Down", 44)->transform();
    // An upright track on the right-hand side, 430 long, clear of the figure in the middle. Its
    // hints land at (600, 220) and (600, -210).
    TrackParts t = AddTrack(m.node(), {600, -330}, {600, 100});
    game->dragItemPack = t.pack;
    game->dragItem = t.handle;
    game->dragItemGuide1 = t.guideOut;
    game->dragItemGuide2 = t.guideBack;
    return m.root;
}

engine::GameObject* BuildShakingBelt() {
    Machine m = MachineBase("甩脂机", "Shaking belt: tap fast to keep the bar full", {245, 220, 230, 255});
    auto* game = m.root->AddComponent<Lv2ShuaiZhiJiGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    engine::GameObject* belt = Sign("BeltMachine", m.node(), {0, 80}, {300, 380}, {250, 170, 200, 255}, "Mia", 48);
    game->display = belt->transform();
    game->han = {Hidden(Sign("Sweat", belt->transform(), {110, 170}, {40, 50}, {120, 190, 255, 255}, "", 0))};
    // A second bar beside the score bar from MachineBase: progressBar keeps the score and
    // progressBar2 the tapping rate. Swapping the two would still compile, as they have the same
    // type.
    game->progressBar2 = Bar("RateBar", m.node(), {0, -180}, 600);
    game->btn = ButtonPicture("TapBtn", m.node(), {0, -360}, {420, 160}, {120, 190, 240, 255}, "Tap fast!", 60);
    // Stars leave from the centre of the rate bar and end at (-350, 450), by the left end of the
    // score bar.
    game->starStartPos = Marker("StarStart", m.node(), {0, -180});
    game->starEndPos = Marker("StarEnd", m.node(), {-350, 450});
    return m.root;
}

engine::GameObject* BuildTrampoline() {
    Machine m = MachineBase("蹦床Game", "Trampoline: hold a button to catch balloons", {215, 235, 250, 255});
    auto* game = m.root->AddComponent<TanTiaoGame>();
    game->clockCtrl = m.clock;
    game->progressBar = m.bar;
    Sign("TrampolineBed", m.node(), {0, -330}, {1500, 40}, {60, 60, 80, 255}, "", 0);
    // The jumper is split in two so that movements do not overwrite each other: the outer object
    // is moved sideways between the two ends, while the inner body bounces and rotates.
    engine::GameObject* jumper = engine::GameObject::CreateUI("Jumper", m.node());
    Rect(jumper)->SetAnchoredPosition({0, -180});
    Rect(jumper)->SetSizeDelta({160, 260});
    game->moveItemH = jumper->transform();
    engine::GameObject* body = Sign("JumperBody", jumper->transform(), {0, 0}, {160, 260}, {250, 170, 200, 255}, "Mia", 44);
    // The collider is on the inner body, so it follows the bounce as well as the sideways
    // movement. On the outer object it would stay at floor height. At rest the body's top is at
    // -180 + 130 = -50 and the lower edge of a balloon at y 150 is at 75, so the bounce has to
    // close a gap of 125.
    body->AddComponent<engine::BoxCollider2D>()->SetSize({160, 260});
    game->renRotate = body->transform();
    auto* bounce = body->AddComponent<UIJumpAnim2>();
    bounce->autoStart = false;
    bounce->jumpPower = 280;
    bounce->durationMin = bounce->durationMax = 0.9f;
    game->jumpAnim = bounce;
    game->moveLeftPos = Marker("MoveLeftEnd", m.node(), {-700, -180});
    game->moveRightPos = Marker("MoveRightEnd", m.node(), {700, -180});
    engine::GameObject* pack = engine::GameObject::CreateUI("MoveButtons", m.node());
    FillParent(pack);
    game->btnPack = pack->transform();
    // These are plain pictures passed as transforms, not Buttons as on the other machines, because
    // the player holds them down instead of tapping.
    game->leftBtn = Picture("MoveLeft", pack->transform(), {-760, -420}, {220, 140}, {120, 190, 240, 255})->transform();
    Label("MoveLeftText", game->leftBtn.Get(), {0, 0}, {220, 140}, "<", 80);
    game->rightBtn = Picture("MoveRight", pack->transform(), {760, -420}, {220, 140}, {120, 190, 240, 255})->transform();
    Label("MoveRightText", game->rightBtn.Get(), {0, 0}, {220, 140}, ">", 80);
    game->tiShi = Label("Hint", m.node(), {0, -470}, {900, 70}, "Hold a button to move", 44)->transform();
    game->displayWhenEnd = Sign("TimeUp", m.node(), {0, 300}, {500, 140}, {255, 255, 255, 255}, "Time's up!", 64)->transform();
    // Balloons have a hiding height of -700 and a showing height of 150. The latter equals the
    // height of the slots below, so change both together.
    game->qiQiuHidePos = Marker("BalloonHide", m.node(), {0, -700});
    game->qiQiuShowPos = Marker("BalloonShow", m.node(), {0, 150});
    // Five slots 300 apart at x -600, -300, 0, 300 and 600. All lie inside the jumper's range of
    // -700 to 700, so each can be reached.
    for (int i = 0; i < 5; ++i)
        game->qiQiuSlotArray.emplace_back(Marker("Slot" + std::to_string(i + 1), m.node(), {-600.0f + 300.0f * static_cast<float>(i), 150}));
    engine::GameObject* holder = Hidden(engine::GameObject::CreateUI("BalloonTemplates", m.node()));
    engine::GameObject* balloon = engine::GameObject::CreateUI("Balloon", holder->transform());
    Rect(balloon)->SetSizeDelta({120, 150});
    auto* item = balloon->AddComponent<QiQiuItem>();
    auto* collider = balloon->AddComponent<engine::BoxCollider2D>();
    collider->SetSize({120, 150});
    // The balloon is a trigger, so it reports the jumper's touch without pushing the body aside.
    collider->SetIsTrigger(true);
    engine::GameObject* look = engine::GameObject::CreateUI("BalloonLook", balloon->transform());
    item->displayParent = look->transform();
    // The extra pair of braces belongs to the plain array inside std::array; without it the nested
    // pairs are not parsed as three elements.
    const std::array<std::pair<const char*, engine::Color32>, 3> colours = {
        {{"Red", {240, 90, 90, 255}}, {"Blue", {90, 140, 240, 255}}, {"Yellow", {245, 210, 70, 255}}}};
    // The coloured pictures lie on top of each other under one parent, and their order here is
    // their index in displayArray: red 0, blue 1, yellow 2.
    for (const auto& [name, colour] : colours) item->displayArray.emplace_back(Sign(name, look->transform(), {0, 0}, {120, 150}, colour, "", 0)->transform());
    engine::GameObject* pop = Sign("Pop", balloon->transform(), {0, 0}, {180, 180}, {255, 250, 200, 160}, "", 0);
    item->liZi = pop->AddComponent<engine::ParticleSystem>();
    game->qiQiuPrefabArray = {balloon};
    return m.root;
}

}  // namespace

// Creates the parts first and the manager last, when everything it refers to exists. The lambda
// captures nothing and its local pointers end with it, so the manager's fields are what keeps the
// parts connected afterwards.
void BuildGymScene() {
    BuildPlaceScene(YeMianName::JianShenFang, [](engine::Transform* canvas) {
        Label("PlaceName", canvas, {0, 400}, {1400, 140}, "Gym", 96);
        Label("PlaceNote", canvas, {0, 290}, {1600, 70}, "Choose a machine", 48);

        engine::GameObject* menu = engine::GameObject::CreateUI("MachineMenu", canvas);
        FillParent(menu);
        // One group over all buttons and locks lets the menu be faded or blocked as a whole; the
        // manager receives it as btnPack.
        menu->AddComponent<engine::CanvasGroup>();
        std::vector<engine::Ref<engine::Button>> buttons;
        std::vector<engine::Ref<engine::Transform>> locks;
        // Button i and lock i are added in the same pass, so the two lists share an index with the
        // machine names. A step that skips one of them would shift every later pair.
        for (int i = 0; i < Lv2GameManager::kMachineCount; ++i) {
            buttons.emplace_back(ButtonPicture("MachineBtn" + std::to_string(i + 1), menu->transform(), MenuSpot(i), {240, 170},
                                               {255, 200, 150, 255}, kMachineNames[i], 34));
            // The lock has the same place and size as its button and is made after it, so it
            // covers the button completely. It is a button as well, and a tap on a locked machine
            // lands here and brings up the "Soon!" word.
            engine::Button* lock = ButtonPicture("MachineLock" + std::to_string(i + 1), menu->transform(), MenuSpot(i), {240, 170},
                                                 {170, 170, 180, 255}, "Locked", 40);
            lock->gameObject()->AddComponent<Lv2LockBtn>()->wordFlowPrefab = engine::Resources::Load(kLockWord);
            locks.emplace_back(lock->transform());
        }

        // An empty full-size holder for the machine in play. It is made before the start button,
        // the count-down and the result views, so a machine placed in it comes earlier in the
        // canvas order than they do.
        engine::GameObject* slot = engine::GameObject::CreateUI("GameSlot", canvas);
        FillParent(slot);
        engine::Button* tapStart = ButtonPicture("TapStartBtn", canvas, {0, 0}, {560, 200}, {120, 210, 130, 255}, "Tap to start", 72);

        engine::GameObject* countRoot = engine::GameObject::CreateUI("CountDown", canvas);
        FillParent(countRoot);
        auto* countDown = countRoot->AddComponent<CountDown>();
        countDown->itemDisplayInOrder.displayLastItem = false;  // "1" goes as the machine starts
        // The loop order is the display order, so "3" must come first. The numbers share one spot
        // and are meant to be seen one at a time.
        for (const char* n : {"3", "2", "1"}) {
            engine::Text* number = Label(std::string("Count") + n, countRoot->transform(), {0, 0}, {400, 400}, n, 320, {0.9f, 0.3f, 0.2f, 1});
            countDown->itemDisplayInOrder.displayArray.emplace_back(number->transform());
        }

        // CardView hands back its button through this pointer, so the manager can be wired to it
        // further down; the same holds for replay.
        engine::Button* close = nullptr;
        ViewItemDisplay* success = CardView("SuccessView", canvas, "Well done!", "Close", {255, 245, 200, 255}, &close);
        // Sound names are matched as text, and both names used here appear in the list given to
        // RegisterSoundGroups below.
        success->SoundName = "hecai";
        engine::Button* replay = nullptr;
        ViewItemDisplay* failure = CardView("FailureView", canvas, "Try again!", "Replay", {230, 230, 240, 255}, &replay);
        failure->SoundName = "失败";

        engine::GameObject* particles = engine::GameObject::CreateUI("ParticleManager", canvas);
        FillParent(particles);
        auto* bursts = particles->AddComponent<ParticleManager>();
        // Big and small successes use the same burst; give one of them another registered path to
        // tell them apart.
        bursts->BigSuccessPathArray = {kBurst};
        bursts->SmallSuccessPathArray = {kBurst};
        engine::GameObject* words = engine::GameObject::CreateUI("WordFlowEffectManager", canvas);
        FillParent(words);
        // The loaded word is used at once to fetch its WordFlowEffect, so kWord must be registered
        // by now and its template must carry that component.
        words->AddComponent<WordFlowEffectManager>()->successItems = {engine::Resources::Load(kWord)->GetComponent<WordFlowEffect>()};
        RewardStarEffect(canvas, kStar);

        // Created outside the canvas, so the manager does not depend on any view being switched
        // on.
        auto* gym = engine::GameObject::Create("Lv2GameManager")->AddComponent<Lv2GameManager>();
        gym->tapStartBtn = tapStart;
        gym->countDown = countDown;
        gym->chengGongView = success;
        gym->chengGongViewCloseBtn = close;
        gym->shiBaiView = failure;
        gym->chongKaiBtn = replay;
        // Both lists are read by machine index, so they are passed on in the order in which the
        // loop filled them.
        gym->btnArray = buttons;
        gym->lockImageArray = locks;
        gym->btnPack = menu;
        gym->jieSuoLiZi = UnlockBurst(canvas);
        gym->gameSlot = slot->transform();

        auto* start = engine::GameObject::Create("GymStart")->AddComponent<MyGameStart>();
        start->myMessage.TargetGO = gym->gameObject();
        // The call goes by name, so the compiler does not notice if the manager's Play method is
        // renamed. The delay of 0.5 leaves time for the objects built here to start before the
        // flow begins.
        start->myMessage.MessageName = "Play";
        start->delayTime = 0.5f;
    }, /*cameraCanvas=*/true);  // the track machines' handles follow the pointer through the camera
}

// Passes functions, not finished objects, so registering builds no machine. Run it before
// BuildGymScene, which loads two of these paths directly.
void RegisterGymTemplates() {
    engine::Engine& e = engine::Engine::Get();
    // The seven machine paths follow the menu order. Each ends in the name that its builder gives
    // to MachineBase, so rename both together.
    e.RegisterResource("Lv2/跑步机", BuildTreadmill);
    e.RegisterResource("Lv2/举重", BuildWeights);
    e.RegisterResource("Lv2/臂力训练", BuildArmTrainer);
    e.RegisterResource("Lv2/练腿", BuildLegTrainer);
    e.RegisterResource("Lv2/仰卧起坐", BuildSitUps);
    e.RegisterResource("Lv2/甩脂机", BuildShakingBelt);
    e.RegisterResource("Lv2/蹦床Game", BuildTrampoline);
    e.RegisterResource(kBurst, BuildBurst);
    // Registered builders take no arguments, so the lambdas supply the text or name and let one
    // helper serve two word templates.
    e.RegisterResource(kWord, [] { return BuildWord("Great!"); });
    e.RegisterResource(kLockWord, [] { return BuildWord("Soon!"); });
    e.RegisterResource(kStar, [] { return BuildRewardStar("GymStar"); });
    RegisterSoundGroups({"3倒数", "解锁", "钟表", "跑步喘气", "Yeah", "哈", "嘿", "滑到位", "机械滑动", "甩脂机", "加能量", "气球",
                         "9弹跳器可爱", "hecai", "失败", "小成功", "good", "呼啦圈成功", "click_btn"});
}

}  // namespace content
