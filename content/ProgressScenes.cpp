/*
 * Builds and registers the map and the six places. BuildMap creates the buttons, flow panel,
 * stories and sunset, hands them to one MapCtrl and has a MyGameStart send that object "Play".
 * BuildPlaceScene wraps a content callback in what places share: backdrop, progress object,
 * next-place buttons and level-complete view. The table in Places() ties these together, and its
 * order must equal the numeric order of YeMianName, because looks, buttons and views are reached
 * by that index. Siblings made later are drawn over earlier ones, so the order of creation is part
 * of the layout.
 */
#include "content/ProgressScenes.h"

#include <array>
#include <string>
#include <vector>

#include "content/BodyCheckScene.h"
#include "content/GymScene.h"
#include "content/PhotoScene.h"
#include "content/HallScene.h"
#include "content/PlaceSceneParts.h"
#include "content/RestaurantScene.h"
#include "content/SceneAnnouncer.h"
#include "content/MoreGamesParts.h"
#include "content/SceneParts.h"
#include "content/StudioScene.h"
#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/io/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/objects/DestroyByTime.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapCtrl.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/map/MapLiuChengItem.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/LevelSchedule.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"
#include "ui/moves/SundownAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

// How one place looks wherever it appears, so the map, the flow panel and the next-place buttons
// agree on its name and colour.
struct PlaceLook {
    YeMianName place;
    const char* name;       // shown on the map, the flow panel and the place
    const char* key;        // object names
    engine::Color32 colour; // the place's picture
};

// The position in this table is the number of the place: Look casts the enum value to an index,
// kMapSpots is read in step with it, and BuildMap assigns its buttons by fixed positions. A
// reordered row would show the wrong name or open the wrong place.
const std::array<PlaceLook, 6>& Places() {
    static const std::array<PlaceLook, 6> places = {{
        {YeMianName::TiJian, "Body check", "TiJian", {120, 190, 240, 255}},
        {YeMianName::JianShenFang, "Gym", "JianShen", {240, 150, 90, 255}},
        {YeMianName::CanTing, "Restaurant", "CanTing", {250, 210, 90, 255}},
        {YeMianName::HuaZhuang, "Make-up studio", "HuaZhuang", {240, 140, 200, 255}},
        {YeMianName::ZhaoXiang, "Photo studio", "ZhaoXiang", {160, 130, 230, 255}},
        {YeMianName::JiangBei, "Trophy hall", "JiangBei", {230, 190, 60, 255}},
    }};
    return places;
}

// Works without a search and without a range check, so the value must be one of the six places in
// the table.
const PlaceLook& Look(YeMianName place) { return Places()[static_cast<size_t>(place)]; }

// Where each place sits on the map (canvas units from the centre).
const std::array<engine::Vector2, 6> kMapSpots = {{{-560, 150}, {0, 150}, {560, 150}, {-560, -250}, {0, -250}, {560, -250}}};

// The plain canvas, used by the map and by places that do not ask for a camera canvas.
engine::Transform* Canvas(const std::string& name) {
    engine::GameObject* root = engine::GameObject::CreateUI(name);
    root->AddComponent<engine::Canvas>();
    return root->transform();
}

engine::Image* NoPress(engine::GameObject* g) {
    auto* image = g->GetComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

// A picture over the whole canvas that takes no taps.
void Backdrop(engine::Transform* canvas, engine::Color32 colour) {
    engine::GameObject* bg = Picture("Background", canvas, {0, 0}, {0, 0}, colour);
    FillParent(bg);
    NoPress(bg);
}

using place::ButtonPicture;
using place::Label;

using place::View;

// ---- stories ----

// The full-screen transparent tap area that advances a dialogue.
engine::Button* TapArea(engine::Transform* parent) {
    engine::GameObject* tap = engine::GameObject::CreateUI("nextBtn", parent);
    FillParent(tap);
    // Alpha 0 makes the image invisible, yet it remains there as the target the button needs for
    // taps.
    tap->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    View(tap, DisplayAnimType::FadeFast);
    return tap->AddComponent<engine::Button>();
}

// A speech bubble with its line.
engine::Transform* Bubble(const std::string& name, engine::Transform* parent, engine::Vector2 at, const std::string& line) {
    engine::GameObject* bubble = Picture(name, parent, at, {1100, 200}, {255, 255, 250, 255});
    NoPress(bubble);
    // The text box is 40 narrower and 20 lower than the bubble, which leaves a margin of 20 at the
    // sides and 10 above and below.
    Label(name + "Line", bubble->transform(), {0, 0}, {1060, 180}, line, 44);
    View(bubble, DisplayAnimType::Scale);
    return bubble->transform();
}

engine::GameObject* Speaker(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Color32 colour,
                            const std::string& who) {
    engine::GameObject* speaker = Picture(name, parent, at, {360, 620}, colour);
    NoPress(speaker);
    Label(name + "Name", speaker->transform(), {0, -250}, {340, 70}, who, 40);
    return speaker;
}

// Lets taps through; in a story it is the TapArea that catches them.
engine::GameObject* Dim(const std::string& name, engine::Transform* parent) {
    engine::GameObject* dim = Picture(name, parent, {0, 0}, {0, 0}, {20, 20, 40, 150});
    FillParent(dim);
    NoPress(dim);
    return dim;
}

// A one-speaker story of one bubble: a dimmed background, the heroine and her line. Its parts' views
// are made before the dialogue, so they have woken when it wakes.
PlotDialogueDisplayCreater* Story(const std::string& name, engine::Transform* parent, const std::string& line) {
    engine::GameObject* root = engine::GameObject::CreateUI(name, parent);
    FillParent(root);
    engine::GameObject* bg = Dim("BG_" + name, root->transform());
    View(bg, DisplayAnimType::Fade);
    engine::GameObject* heroine = Speaker("Char_" + name, root->transform(), {-600, -80}, {250, 170, 200, 255}, "Mia");
    View(heroine, DisplayAnimType::Move);
    engine::Transform* bubble = Bubble("Text_" + name, root->transform(), {230, -330}, line);
    // Made after the background, the speaker and the bubble, so it lies over them and a tap
    // anywhere on the screen moves the story on.
    engine::Button* tap = TapArea(root->transform());
    auto* plot = root->AddComponent<PlotDialogueDisplayCreater>();
    plot->bgDisplay = false;  // the map shows through until the story plays
    plot->bgs = {bg->transform()};
    plot->characters = {heroine->transform()};
    plot->texts = {bubble};
    plot->nextBtn = tap;
    return plot;
}

// The bubbles of one speaker of the two-speaker story: a full-screen node with one bubble and a tap
// area, the speaker and background being the outer story's.
PlotDialogueDisplayCreater* SpeakerLines(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                                         const std::string& line) {
    // No background or characters are set on this dialogue, since FirstStory gives those to the
    // outer story.
    engine::GameObject* root = engine::GameObject::CreateUI(name, parent);
    FillParent(root);
    engine::Transform* bubble = Bubble("Text_" + name, root->transform(), at, line);
    engine::Button* tap = TapArea(root->transform());
    auto* plot = root->AddComponent<PlotDialogueDisplayCreater>();
    plot->texts = {bubble};
    plot->nextBtn = tap;
    return plot;
}

// Level 1's story: the heroine, then her coach.
PlotDialogueDisplayCreater2* FirstStory(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateUI("Plot1_1", parent);
    FillParent(root);
    // The background and both speakers are made before the lines, so the bubbles and tap areas of
    // either speaker lie above them.
    ViewItemDisplay* bg = View(Dim("BG_Plot1_1", root->transform()), DisplayAnimType::Fade);
    ViewItemDisplay* heroine =
        View(Speaker("Char_Heroine", root->transform(), {-600, -80}, {250, 170, 200, 255}, "Mia"), DisplayAnimType::Move);
    ViewItemDisplay* coach =
        View(Speaker("Char_Coach", root->transform(), {600, -80}, {130, 190, 150, 255}, "Coach"), DisplayAnimType::MoveRight);
    // Each bubble is shifted away from its speaker: Mia stands at x -600 and her line is centred
    // at 230, the coach stands at 600 and his line at -230.
    PlotDialogueDisplayCreater* mia =
        SpeakerLines("Plot1_1_Mia", root->transform(), {230, -330}, "I want to be a star! Where do I start?");
    PlotDialogueDisplayCreater* coachLines =
        SpeakerLines("Plot1_1_Coach", root->transform(), {-230, -330}, "With a body check. Tap the glowing place!");
    // Added once its views and both inner dialogues exist. The pairs matter: peopleView1 goes with
    // plot1, peopleView2 with plot2.
    auto* story = root->AddComponent<PlotDialogueDisplayCreater2>();
    story->BG = bg;
    story->peopleView1 = heroine;
    story->plot1 = mia;
    story->peopleView2 = coach;
    story->plot2 = coachLines;
    return story;
}

// Fourteen lines for levels 2 to 15, read as kIntroLines[level - 2]; level 1 has FirstStory
// instead. Raising LevelSchedule::kLevelCount above 15 needs a line here for each new level, or
// the read runs past the end.
const char* kIntroLines[] = {
    "Level 2: time to train hard at the gym!",        "Level 3: train, eat well, then win a trophy!",
    "Level 4: a check-up, a new look and photos!",     "Level 5: the gym twice, then a costume!",
    "Level 6: a full day ends in the trophy hall!",    "Level 7: check-up, costume and a photo shoot!",
    "Level 8: keep training, keep shining!",           "Level 9: another trophy is waiting!",
    "Level 10: the big check-up day!",                 "Level 11: stronger every day!",
    "Level 12: one more trophy to win!",               "Level 13: almost at the top!",
    "Level 14: the last training days!",               "Level 15: the final show!",
};

// ---- the map ----

MapButtonItem* PlaceButton(const PlaceLook& look, engine::Transform* parent, engine::Vector2 at) {
    // The root carries the place's position, so the glow, the picture and the sign under it are
    // laid out relative to the place.
    engine::GameObject* root = engine::GameObject::CreateUI(std::string(look.key) + "Place", parent);
    Rect(root)->SetAnchoredPosition(at);
    Rect(root)->SetSizeDelta({400, 320});
    // The glow behind the place, hidden until the place is due.
    engine::GameObject* glow = Picture(std::string(look.key) + "Glow", root->transform(), {0, -20}, {440, 360},
                                       {255, 250, 150, 220});
    NoPress(glow);
    glow->SetActive(false);
    // The picture button has no words; the name stands on the sign below it, which is a button as
    // well.
    engine::Button* btn = ButtonPicture(std::string(look.key) + "Btn", root->transform(), {0, 20}, {360, 220}, look.colour,
                                        "", 40);
    engine::Button* sign = ButtonPicture(std::string(look.key) + "Sign", root->transform(), {0, -130}, {320, 64},
                                         {255, 255, 255, 255}, look.name, 36);
    auto* item = root->AddComponent<MapButtonItem>();
    // Both buttons go to the same item, so the picture and the sign stand for one place.
    item->btn = btn;
    item->btn2 = sign;
    item->guang = glow->transform();
    root->AddComponent<engine::CanvasGroup>();  // taps on until a place is due
    return item;
}

MapLiuChengDisplay* FlowPanel(engine::Transform* parent) {
    engine::GameObject* view = engine::GameObject::CreateUI("FlowView", parent);
    FillParent(view);
    // Unlike Dim, this black layer keeps taking taps, so presses beside the panel do not reach the
    // map behind it.
    engine::GameObject* black = Picture("FlowBlack", view->transform(), {0, 0}, {0, 0}, {0, 0, 0, 160});
    FillParent(black);
    ViewItemDisplay* blackView = View(black, DisplayAnimType::Fade);
    engine::GameObject* panel = Picture("FlowPanel", view->transform(), {0, 0}, {1400, 760}, {255, 248, 235, 255});
    // The 0.1 is the delay of the view's sound, not of its animation; the black layer keeps the
    // default of -1.
    ViewItemDisplay* panelView = View(panel, DisplayAnimType::Scale, 0.1f);

    std::vector<engine::Ref<MapLiuChengItem>> rows;
    // Makes one row per level, each filling the panel and switched off, so the rows lie on top of
    // one another and just one should be active at a time. The row for a level is at index level -
    // 1.
    for (int level = 1; level <= LevelSchedule::kLevelCount; ++level) {
        engine::GameObject* row = engine::GameObject::CreateUI("FlowRow" + std::to_string(level), panel->transform());
        FillParent(row);
        Label("FlowRowTitle", row->transform(), {0, 250}, {1000, 80}, "Level " + std::to_string(level) + ": the places in order",
              52);
        const std::vector<YeMianName>& places = LevelSchedule::Places(level);
        // Centres the boxes, which are 260 apart: two places stand at -130 and 130, three at -260,
        // 0 and 260. Five reach 520 + 120 = 640 units from the centre, within the panel's half
        // width of 700; a sixth would stick out.
        const float first = -130.0f * static_cast<float>(places.size() - 1);
        auto* item = row->AddComponent<MapLiuChengItem>();
        for (size_t i = 0; i < places.size(); ++i) {
            const PlaceLook& look = Look(places[i]);
            engine::GameObject* box = Picture("FlowPlace" + std::to_string(i + 1), row->transform(),
                                              {first + 260.0f * static_cast<float>(i), 40}, {240, 200}, look.colour);
            NoPress(box);
            Label("FlowPlaceName", box->transform(), {0, -60}, {240, 60}, look.name, 28);
            Label("FlowPlaceNumber", box->transform(), {0, 20}, {240, 80}, std::to_string(i + 1), 64);
            // The tick sits in the upper right corner of its box and is a child of it, so it
            // follows the box.
            engine::GameObject* tick = Picture("Tick", box->transform(), {90, 80}, {72, 72}, {60, 180, 80, 255});
            NoPress(tick);
            Label("TickMark", tick->transform(), {0, 0}, {72, 72}, "OK", 32, {1, 1, 1, 1});
            tick->SetActive(false);
            // Ticks are stored in the order of the level's schedule, so entry i marks the i-th
            // visit. A place that comes twice in a level has two boxes and two ticks.
            item->duiHaoArray.emplace_back(tick->transform());
        }
        row->SetActive(false);
        rows.emplace_back(item);
    }
    engine::Button* close = ButtonPicture("FlowClose", panel->transform(), {630, 310}, {100, 100}, {230, 100, 100, 255}, "X", 56);
    engine::Button* start =
        ButtonPicture("FlowStart", panel->transform(), {0, -270}, {360, 120}, {100, 200, 120, 255}, "Start", 56);
    // The controller is added to the view's root after the panel and its rows are complete, then
    // receives them in the fields below.
    auto* display = view->AddComponent<MapLiuChengDisplay>();
    display->closeBtn = close;
    display->startBtn = start;
    display->itemArray = rows;
    display->BlackBG = blackView;
    display->content = panelView;
    return display;
}

// A picture seen through a group alpha of 0 at first (faded in by the sunset).
engine::GameObject* HiddenLayer(const std::string& name, engine::Transform* parent, engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, {0, 0}, {0, 0}, colour);
    FillParent(g);
    NoPress(g);
    // The group's alpha is what hides the layer; the picture keeps its own colour and
    // transparency, so the night layer remains partly see-through at full group alpha.
    g->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    return g;
}

SundownAnim* Sunset(engine::Transform* parent) {
    engine::GameObject* sunset = engine::GameObject::CreateUI("Sundown", parent);
    FillParent(sunset);
    View(sunset, DisplayAnimType::Fade);
    auto* sundown = sunset->AddComponent<SundownAnim>();
    // The order sky, sun, night is the drawing order: the sun shows in front of the sky and the
    // night darkens both.
    sundown->BG = HiddenLayer("SundownSky", sunset->transform(), {250, 150, 80, 255})->transform();
    // The sun hangs 380 units above this pivot, so turning the pivot swings it along a circle of
    // that radius. It begins at y -200 + 380 = 180.
    engine::Transform* pivot = Marker("SunPivot", sunset->transform(), {0, -200});
    NoPress(Picture("Sun", pivot, {0, 380}, {200, 200}, {255, 220, 60, 255}));
    sundown->sunRotate = pivot;
    sundown->black = HiddenLayer("SundownNight", sunset->transform(), {15, 20, 60, 200})->transform();
    return sundown;
}

// The burst behind the level-up badge: a wide glow that removes itself once the badge has risen.
engine::GameObject* BuildLevelUpBurst() {
    engine::GameObject* g = engine::GameObject::CreateUI("LevelUpBurst");
    // Larger than the badge of 640 by 180 at the same spot, so the glow shows 130 units past each
    // side and 70 above and below.
    Rect(g)->SetSizeDelta({900, 320});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::Sprite::Solid(8, 8, {255, 250, 200, 200}, "LevelUpBurst"));
    image->SetRaycastTarget(false);
    // Starts by itself when an instance is made, so whoever creates the burst does not need to
    // play it.
    g->AddComponent<engine::ParticleSystem>()->main().playOnAwake = true;
    g->AddComponent<DestroyByTime>()->time = 1.2f;
    return g;
}

void BuildMap() {
    engine::Transform* canvas = Canvas("MapCanvas");
    Backdrop(canvas, {170, 220, 140, 255});

    engine::GameObject* progressObject = engine::GameObject::Create("TotalGameManager");
    progressObject->AddComponent<TotalGameManager>();

    // The map's interactive layer: the places, the level plate and the flow panel's open button.
    engine::GameObject* pack = engine::GameObject::CreateUI("GamePack", canvas);
    // The places, the plate and the buttons share this one parent, which MapCtrl receives as
    // gamePack and can therefore treat as a whole.
    FillParent(pack);
    std::array<MapButtonItem*, 6> buttons{};
    for (size_t i = 0; i < Places().size(); ++i) buttons[i] = PlaceButton(Places()[i], pack->transform(), kMapSpots[i]);
    engine::GameObject* plate = Picture("LevelPlate", pack->transform(), {-760, 450}, {320, 110}, {255, 255, 255, 255});
    NoPress(plate);
    Label("LevelWord", plate->transform(), {-60, 0}, {180, 100}, "Level", 48);
    engine::Text* levelText = Label("LevelText", plate->transform(), {90, 0}, {110, 100}, "1", 64);
    engine::Button* flowOpen =
        ButtonPicture("FlowOpenBtn", pack->transform(), {780, 450}, {260, 110}, {255, 255, 255, 255}, "Plan", 48);
    // The way into the supermarket hall, beside the level plate.
    ButtonPicture("SupermarketBtn", pack->transform(), {-440, 450}, {260, 110}, {255, 230, 160, 255}, "超市", 48)
        ->onClick.AddPersistentListener(engine::Action<>([] { MySceneLoader::LoadScene("超市"); }));

    // Made after the pack, so the open panel covers the places. The stories, the sunset and the
    // level-up badge follow and are drawn above it in turn.
    MapLiuChengDisplay* flow = FlowPanel(canvas);

    engine::GameObject* stories = engine::GameObject::CreateUI("Stories", canvas);
    FillParent(stories);
    PlotDialogueDisplayCreater2* first = FirstStory(stories->transform());
    std::vector<PlotDialogueDisplayCreater*> intros;
    // Builds the intros of levels 2 and up in order, so intros[0] belongs to level 2. The
    // assignment to MapCtrl further down counts on this.
    for (int level = 2; level <= LevelSchedule::kLevelCount; ++level)
        intros.push_back(Story("Plot" + std::to_string(level) + "_1", stories->transform(), kIntroLines[level - 2]));
    PlotDialogueDisplayCreater* end =
        Story("PlotEnd", stories->transform(), "You did it! Every place is open: play them all!");

    // Drawn above the stories and beneath the badge, which therefore stays readable against the
    // evening sky.
    SundownAnim* sunset = Sunset(canvas);
    // The level-up burst comes out behind the badge, at the badge's place.
    engine::GameObject* burstSpot = engine::GameObject::CreateUI("ParticleManager", canvas);
    Rect(burstSpot)->SetAnchoredPosition({0, 60});
    // The path must be the same string under which RegisterMapScene registers BuildLevelUpBurst.
    burstSpot->AddComponent<ParticleManager>()->BigSuccessPathArray = {"Particle/MapLevelUp"};
    engine::GameObject* badge = Picture("LevelUpBadge", canvas, {0, 60}, {640, 180}, {255, 200, 60, 255});
    NoPress(badge);
    Label("LevelUpText", badge->transform(), {0, 0}, {620, 160}, "Level up!", 80);

    engine::GameObject* ctrlObject = engine::GameObject::Create("MapCtrl");
    auto* map = ctrlObject->AddComponent<MapCtrl>();
    map->sundownAnim = sunset;
    map->gamePack = pack;
    map->liuChengViewOpenBtn = flowOpen;
    // liuChengStartBtn stays empty: the flow panel's own start button reaches NextStep.
    map->liuChengView = flow;
    // The indexes follow the table in Places(): 3 is the make-up studio, which MapCtrl calls
    // huanZhuangBtn, and 5 is the trophy hall.
    map->tiJianBtn = buttons[0];
    map->jianShenBtn = buttons[1];
    map->canTingBtn = buttons[2];
    map->huanZhuangBtn = buttons[3];
    map->zhaoXiangBtn = buttons[4];
    map->jiangBeiBtn = buttons[5];
    map->plot1_1 = first;
    // MapCtrl has a separate field for each level's story, so their addresses are listed to fill
    // them in a loop. Entry 0 is level 2, like intros[0]. The list holds 14 addresses, and intros
    // must not grow longer than that.
    engine::Ref<PlotDialogueDisplayCreater>* single[] = {&map->plot2_1,  &map->plot3_1,  &map->plot4_1,  &map->plot5_1,
                                                         &map->plot6_1,  &map->plot7_1,  &map->plot8_1,  &map->plot9_1,
                                                         &map->plot10_1, &map->plot11_1, &map->plot12_1, &map->plot13_1,
                                                         &map->plot14_1, &map->plot15_1};
    for (size_t i = 0; i < intros.size(); ++i) *single[i] = intros[i];
    map->plotEnd = end;
    map->levelText = levelText;
    map->levelUp = badge->transform();

    // Sets the map going half a second after the start. The message finds its receiver by name, so
    // the compiler will not notice if "Play" and the method it is meant for drift apart.
    auto* start = engine::GameObject::Create("MapStart")->AddComponent<MyGameStart>();
    start->myMessage.TargetGO = ctrlObject;
    start->myMessage.MessageName = "Play";
    start->delayTime = 0.5f;

    AddRatePrompt(canvas);
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    // From the map the back key leads to the start; in the places it leads to the map.
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::BackToStart;
}

// ---- the places ----

YeMianTiaoZhuanBtnCtrl* NextPlaceButtons(engine::Transform* parent) {
    // The buttons share one spot at y -330, so they would cover each other if more than one were
    // shown. YeMianTiaoZhuanBtnCtrl gets their views and handles the showing.
    engine::GameObject* root = engine::GameObject::CreateUI("NextPlaceButtons", parent);
    FillParent(root);
    std::array<ViewItemDisplay*, 6> views{};
    for (const PlaceLook& look : Places()) {
        engine::Button* button = ButtonPicture(std::string("Next") + look.key, root->transform(), {0, -330}, {620, 140},
                                               look.colour, std::string("Next: ") + look.name, 52);
        // Stored by enum value and not by loop count, so each view lands in its place's slot, from
        // which the fixed indexes below pick it.
        views[static_cast<size_t>(look.place)] = View(button->gameObject(), DisplayAnimType::Scale, 0.1f);
    }
    auto* ctrl = root->AddComponent<YeMianTiaoZhuanBtnCtrl>();
    // The slots follow YeMianName, from the body check at 0 to the trophy hall at 5; a new order
    // of the enum has to be carried over here by hand.
    ctrl->tiJianView = views[0];
    ctrl->jianShenView = views[1];
    ctrl->canTingView = views[2];
    ctrl->huaZhuangView = views[3];
    ctrl->zhaoXiangGuanView = views[4];
    ctrl->jiangBeiGuanView = views[5];
    return ctrl;
}

VictoryView* LevelCompleteView(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::CreateUI("VictoryView", parent);
    FillParent(root);
    // The view is split into four full-size groups directly under the root: dim layer, panel,
    // stars and button. They are drawn in that order, so the stars and the button lie over the
    // card.
    engine::GameObject* dim = engine::GameObject::CreateUI("group_Dim_fade", root->transform());
    FillParent(dim);
    // Left taking taps, so the place behind cannot be pressed while the view is up. The card
    // itself lets them through to this layer.
    FillParent(Picture("VictoryDim", dim->transform(), {0, 0}, {0, 0}, {20, 20, 40, 170}));
    engine::GameObject* panel = engine::GameObject::CreateUI("group_Panel", root->transform());
    FillParent(panel);
    engine::GameObject* card = Picture("VictoryPanel", panel->transform(), {0, 60}, {960, 520}, {255, 245, 210, 255});
    NoPress(card);
    Label("VictoryTitle", card->transform(), {0, 20}, {900, 120}, "Level complete!", 88);
    engine::GameObject* stars = engine::GameObject::CreateUI("group_Stars", root->transform());
    FillParent(stars);
    std::vector<engine::Ref<engine::GameObject>> particles;
    // Three stars at x -260, 0 and 260. With y 240 they lie on the upper part of the card, which
    // spans y -200 to 320, above the title at y 80.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* burst = Picture("VictoryStar" + std::to_string(i + 1), stars->transform(),
                                            {-260.0f + 260.0f * static_cast<float>(i), 240}, {110, 110}, {255, 200, 40, 255});
        NoPress(burst);
        burst->AddComponent<engine::ParticleSystem>();
        particles.emplace_back(burst);
    }
    engine::GameObject* buttonGroup = engine::GameObject::CreateUI("group_Next_spring", root->transform());
    FillParent(buttonGroup);
    // At y -110 and 130 high, the button covers y -175 to -45, inside the lower part of the card.
    engine::Button* next =
        ButtonPicture("VictoryNext", buttonGroup->transform(), {0, -110}, {380, 130}, {100, 200, 120, 255}, "Map", 60);
    // Both components go on the root after its groups are made, with ViewDisplay in place before
    // VictoryView.
    root->AddComponent<ViewDisplay>();
    auto* victory = root->AddComponent<VictoryView>();
    victory->particles = particles;
    victory->nextBtn = next;
    return victory;
}

// The body check: its own parts, then the buttons and the view every place ends with.
void BuildBodyCheckPlace() {
    // Repeats the steps of BuildPlaceScene with a backdrop colour of its own, so a change to what
    // all places share must be made in both functions.
    engine::Transform* canvas = CameraCanvas("TiJianCanvas");
    Backdrop(canvas, {215, 232, 248, 255});
    engine::GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    BuildBodyCheck(canvas);
    NextPlaceButtons(canvas);
    LevelCompleteView(canvas);
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::BackToMap;
}

}  // namespace

// The callback gets the canvas and adds the place's own parts to it. The look must exist for the
// place given, as it supplies both the canvas name and the backdrop colour.
void BuildPlaceScene(YeMianName place, const std::function<void(engine::Transform* canvas)>& content, bool cameraCanvas) {
    const PlaceLook& look = Look(place);
    const std::string canvasName = std::string(look.key) + "Canvas";
    engine::Transform* canvas = cameraCanvas ? CameraCanvas(canvasName) : Canvas(canvasName);
    // A pale wash of the place's colour, so its dark words read well.
    auto pale = [](uint8_t c) { return static_cast<uint8_t>((c + 2 * 255) / 3); };
    // Each channel is one third the place's colour and two thirds white: the gym's (240, 150, 90)
    // becomes (250, 220, 200). The highest result is 255, so the cast back to a byte loses
    // nothing.
    Backdrop(canvas, {pale(look.colour.r), pale(look.colour.g), pale(look.colour.b), 255});
    engine::GameObject::Create("TotalGameManager")->AddComponent<TotalGameManager>();
    // Runs between the backdrop and the shared ending, so the place's parts cover the first and
    // are covered by the next-place buttons and the level-complete view.
    content(canvas);
    NextPlaceButtons(canvas);
    LevelCompleteView(canvas);
    canvas->gameObject()->AddComponent<SceneAnnouncer>();
    engine::GameObject::Create("BackKey")->AddComponent<BackBtnAction>()->backActionType = BackActionType::BackToMap;
}

void RegisterMapScene() {
    engine::Engine::Get().RegisterScene("Map", BuildMap);
    // The burst is registered as a resource because it is requested by path while the map runs;
    // the key is repeated in BuildMap.
    engine::Engine::Get().RegisterResource("Particle/MapLevelUp", BuildLevelUpBurst);
    RegisterSoundGroups({"lets go", "升级", "daojuchuxian", "dianji", "chuxian", "弹出"});
}

void RegisterPlaceScenes() {
    engine::Engine& e = engine::Engine::Get();
    // Gives each place its scene: LV1 is the body check and LV6 the trophy hall. The number in the
    // scene name is the place's position in the table plus one, not a level of the game.
    for (const PlaceLook& look : Places()) {
        const YeMianName place = look.place;
        if (place == YeMianName::TiJian)
            e.RegisterScene("LV1", BuildBodyCheckPlace);
        else if (place == YeMianName::JianShenFang)
            e.RegisterScene("LV2", BuildGymScene);
        else if (place == YeMianName::CanTing)
            e.RegisterScene("LV3", BuildRestaurantScene);
        else if (place == YeMianName::HuaZhuang)
            e.RegisterScene("LV4", BuildStudioScene);
        else if (place == YeMianName::ZhaoXiang)
            e.RegisterScene("LV5", BuildPhotoScene);
        else if (place == YeMianName::JiangBei)
            e.RegisterScene("LV6", BuildHallScene);
    }
    // The gym and the restaurant have templates to register besides their scenes.
    RegisterGymTemplates();
    RegisterRestaurantTemplates();
    // Makes each place reachable under a second spelling as well, "Lv1" beside "LV1" and so on up
    // to 6.
    for (int n = 1; n <= 6; ++n) e.RegisterSceneAlias("Lv" + std::to_string(n), "LV" + std::to_string(n));
    // The sounds shared by the places are registered here; four of the places then add their own.
    RegisterSoundGroups({"lets go", "成功通关", "chuxian", "弹出"});
    RegisterBodyCheckSounds();
    RegisterStudioSounds();
    RegisterPhotoSounds();
    RegisterHallSounds();
}

}  // namespace content
