/*
 * Puts the body-check place together and wires its parts into one manager. The helpers build a
 * coach dialogue, a report bar and the whole report, and return the component that runs it;
 * BuildBodyCheck sets these beside the scanner, the heroine and the hints and hands the references
 * to Lv1GameManager through its fields. Canvas children are made back to front, so the report,
 * made last, lies over the rest. Play begins through a separate MyGameStart object, which sends
 * the manager its message after a delay, when the wiring is done.
 */
#include "content/BodyCheckScene.h"

#include <array>
#include <string>

#include "content/PlaceSceneParts.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/ItemMoveToNewPosAnim.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "progress/bodycheck/Lv1FenShuAnim.h"
#include "progress/bodycheck/Lv1GameManager.h"
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {

// Takes a picture out of hit testing so that it cannot catch taps or drags meant for something
// else. The object must carry an Image; it is returned so that calls can be nested.
engine::GameObject* Still(engine::GameObject* g) {
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

using place::Label;

using place::View;

// One dialogue of the coach: a full-screen node with one bubble and the tap area that ends it.
PlotDialogueDisplayCreater* CoachLine(const std::string& name, engine::Transform* parent, const std::string& line) {
    engine::GameObject* root = engine::GameObject::CreateUI(name, parent);
    FillParent(root);
    engine::GameObject* bubble = Still(Picture("Text_" + name, root->transform(), {-80, 300}, {1100, 200}, {255, 255, 250, 255}));
    Label("Text_" + name + "Line", bubble->transform(), {0, 0}, {1060, 180}, line, 40);
    View(bubble, DisplayAnimType::Scale);
    engine::GameObject* tap = engine::GameObject::CreateUI("nextBtn", root->transform());
    FillParent(tap);
    // Fully transparent but still a raycast target: the button needs a graphic to be hit, and this
    // one covers the whole screen without being seen.
    tap->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    View(tap, DisplayAnimType::FadeFast);
    auto* plot = root->AddComponent<PlotDialogueDisplayCreater>();
    plot->texts = {bubble->transform()};
    plot->nextBtn = tap->AddComponent<engine::Button>();
    return plot;
}

// The fixed look of one report bar. The strings point at literals, so the table can be static and
// owns nothing.
struct BarLook {
    const char* name;
    const char* label;
    engine::Color32 colour;
};

// One bar of the report: its name, a track with the fill and the spark running along it, a tick
// that fades in.
TiZhiBaoGaoItemAnim* ReportBar(int index, const BarLook& look, engine::Transform* card, float y) {
    const std::string key = "Bar" + std::to_string(index + 1);
    Label(key + "Label", card, {-340, y}, {220, 60}, look.label, 40);
    engine::GameObject* track = Still(Picture(key + "Track", card, {20, y}, {520, 44}, {215, 215, 225, 255}));
    engine::GameObject* fill = Still(Picture(key + "Fill", track->transform(), {0, 0}, {0, 0}, look.colour));
    FillParent(fill);
    // The start marker at -260 and the end marker at 260 are the two ends of the 520 wide track.
    // Both are children of the track, so they follow it when the card moves; a change of the
    // track's width has to be made in both.
    engine::Transform* sparkStart = Marker(key + "SparkStart", track->transform(), {-260, 0});
    engine::GameObject* spark = Still(Picture(key + "Spark", sparkStart, {0, 0}, {36, 36}, {255, 240, 120, 255}));
    auto* particles = spark->AddComponent<engine::ParticleSystem>();
    spark->SetActive(false);  // switched on when the bar plays
    engine::Transform* end = Marker(key + "End", track->transform(), {260, 0});
    engine::GameObject* tick = Still(Picture(key + "Tick", card, {410, y}, {80, 56}, {90, 190, 100, 255}));
    Label(key + "TickText", tick->transform(), {0, 0}, {80, 56}, "OK", 30, {1, 1, 1, 1});
    // The component gets the moving parts: the spark's particles, the point they run to, the
    // fill's image and the tick. The tick hangs on the card and not on the track, so it is handed
    // over by reference.
    auto* bar = track->AddComponent<TiZhiBaoGaoItemAnim>();
    bar->liZi = particles;
    bar->endPos = end;
    bar->image = fill->GetComponent<engine::Image>();
    bar->imageTran = tick->transform();
    return bar;
}

// Stacks the report from back to front: the dim, the card with bars and score, then the close
// button below the card. The dim and the card have views of their own, which are handed to
// TiZhiBaoGaoAnim separately.
TiZhiBaoGaoAnim* Report(engine::Transform* canvas) {
    engine::GameObject* root = engine::GameObject::CreateUI("BodyReport", canvas);
    FillParent(root);
    engine::GameObject* dim = Still(Picture("ReportDim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 150}));
    FillParent(dim);
    ViewItemDisplay* bgView = View(dim, DisplayAnimType::Fade);
    engine::GameObject* card = Still(Picture("ReportCard", root->transform(), {0, 20}, {1000, 720}, {255, 250, 235, 255}));
    Label("ReportTitle", card->transform(), {0, 290}, {900, 90}, "Body report", 64);
    static const std::array<BarLook, 3> bars = {{{"Height", "Height", {110, 170, 240, 255}},
                                                 {"Strength", "Strength", {240, 140, 90, 255}},
                                                 {"Energy", "Energy", {120, 200, 110, 255}}}};
    // Filled in table order, from top to bottom: y = 160 - 110 * i gives 160, 50 and -60. A fourth
    // bar would land at -170, on top of the score line at -190.
    std::vector<engine::Ref<TiZhiBaoGaoItemAnim>> items;
    for (size_t i = 0; i < bars.size(); ++i)
        items.emplace_back(ReportBar(static_cast<int>(i), bars[i], card->transform(), 160.0f - 110.0f * static_cast<float>(i)));
    Label("ScoreLabel", card->transform(), {-150, -190}, {260, 110}, "Score", 56);
    engine::Text* scoreText = Label("Score", card->transform(), {120, -190}, {260, 130}, "0", 110, {0.85f, 0.3f, 0.2f, 1});
    // Sits on the text's own object. The text starts at "0", so that is what stands there before
    // the animation writes a score.
    auto* score = scoreText->gameObject()->AddComponent<Lv1FenShuAnim>();
    score->scoreTxt = scoreText;
    // A fade: the bars' sparks take their end points as the card stands when they start.
    ViewItemDisplay* contentView = View(card, DisplayAnimType::Fade, 0.1f);
    // The close button lies on the dim, outside the card's own view, so that it shows only at its time.
    engine::GameObject* close = Picture("ReportClose", root->transform(), {0, -420}, {300, 100}, {100, 200, 120, 255});
    Label("ReportCloseText", close->transform(), {0, 0}, {300, 100}, "OK", 56);
    View(close, DisplayAnimType::Scale, 0.1f);
    View(root, DisplayAnimType::FadeFast);
    auto* report = root->AddComponent<TiZhiBaoGaoAnim>();
    report->itemAnims = items;
    report->bgView = bgView;
    report->contentView = contentView;
    report->closeBtn = close->AddComponent<engine::Button>();
    report->fenShuAnim = score;
    return report;
}

// The coach's two lines for one visit, the one before the check and the one after it.
struct PairLines {
    const char* start;
    const char* end;
};

}  // namespace

void BuildBodyCheck(engine::Transform* canvas) {
    Label("PlaceName", canvas, {-640, 470}, {560, 110}, "Body check", 72);

    // The scanner, the heroine's target: she moves onto its spot and stays there.
    engine::GameObject* scanner = Still(Picture("Scanner", canvas, {150, -60}, {420, 640}, {205, 225, 240, 255}));
    Still(Picture("ScannerBase", scanner->transform(), {0, -340}, {480, 60}, {120, 130, 150, 255}));
    auto* spot = scanner->AddComponent<ItemMoveToNewPosAnim>();
    // The spot is 60 below the scanner's middle, at 150, -120 on the canvas. That is the height at
    // which the heroine rests, so standing in the scanner she is level with where she began.
    spot->slot = Marker("ScannerSpot", scanner->transform(), {0, -60});

    // Not wrapped in Still: she has to receive raycasts to be picked up and dragged.
    engine::GameObject* heroine = Picture("Heroine", canvas, {-550, -120}, {200, 440}, {250, 170, 200, 255});
    Label("HeroineName", heroine->transform(), {0, -170}, {200, 70}, "Mia", 40);
    View(heroine, DisplayAnimType::Scale, 0.1f);
    auto* trigger = heroine->AddComponent<ItemActionTrigger>();
    trigger->targetTrans = {scanner->transform()};
    auto* drag = heroine->AddComponent<DragItem>();

    engine::GameObject* ruler = Still(Picture("Ruler", canvas, {150, 430}, {460, 30}, {90, 90, 110, 255}));
    // On the scanner's spot the 440 high heroine reaches from y = -340 to 100. The 30 high ruler
    // stops with its middle at 125 and its lower edge at 110, just above her head.
    engine::Transform* rulerEnd = Marker("RulerEnd", canvas, {150, 125});
    engine::GameObject* scanLine = Still(Picture("ScanLine", canvas, {150, 110}, {440, 14}, {60, 230, 120, 255}));
    // The scan line starts at 110, just over her head, and ends at -340, level with her feet. Her
    // height, the spot and these end points have to be changed together.
    engine::Transform* scanEnd = Marker("ScanLineEnd", canvas, {150, -340});

    engine::GameObject* coach = Picture("Coach", canvas, {720, -80}, {300, 560}, {130, 190, 150, 255});
    Still(coach);
    Label("CoachName", coach->transform(), {0, -230}, {300, 70}, "Coach", 40);
    ViewItemDisplay* coachView = View(coach, DisplayAnimType::MoveRight);

    engine::GameObject* stories = engine::GameObject::CreateUI("Stories", canvas);
    FillParent(stories);
    static const std::array<PairLines, 5> lines = {{
        {"Hi Mia! Drag yourself onto the scanner.", "A good start! Next: a photo for your card."},
        {"Welcome back! Onto the scanner, please.", "Stronger already! Now a new look for you."},
        {"Check-up time again: onto the scanner!", "Great progress! The studio is waiting."},
        {"The big check-up day! Onto the scanner.", "Wonderful! You are almost a star!"},
        {"You did it all! A check-up just for fun?", "Perfect shape! Play every place you like."},
    }};
    // The numbers used in the dialogue names, one for each row of lines: index 3 is pair 10 and
    // makes "plot_Start10" and "plot_End10". The manager's fields below are filled by the same
    // index, so all three have to keep one order.
    static const std::array<int, 5> pairs = {1, 4, 7, 10, 16};
    std::array<PlotDialogueDisplayCreater*, 5> starts{}, ends{};
    for (size_t i = 0; i < pairs.size(); ++i) {
        starts[i] = CoachLine("plot_Start" + std::to_string(pairs[i]), stories->transform(), lines[i].start);
        ends[i] = CoachLine("plot_End" + std::to_string(pairs[i]), stories->transform(), lines[i].end);
    }

    // The hints: an arrow over the scanner while the heroine is held.
    engine::GameObject* hints = engine::GameObject::CreateUI("Guide", canvas);
    auto* guide = hints->AddComponent<Guide>();
    engine::GameObject* hand = Still(Picture("Hand", hints->transform(), {0, 0}, {90, 120}, {255, 255, 255, 230}));
    guide->hand = hand->transform();
    // A child of the hand, so the marker travels with it wherever the hand is moved.
    guide->finger = Marker("Finger", hand->transform(), {0, 0});
    guide->circle = Still(Picture("Circle", hints->transform(), {0, 0}, {140, 140}, {255, 255, 255, 120}))->transform();
    guide->arrow = Still(Picture("Arrow", hints->transform(), {0, 0}, {80, 120}, {255, 90, 90, 255}))->transform();
    guide->arrowLeft = Still(Picture("ArrowLeft", hints->transform(), {0, 0}, {120, 80}, {255, 90, 90, 255}))->transform();
    // The left arrow starts switched off, while the hand, the circle and the other arrow are left
    // on for Guide to handle.
    guide->arrowLeft->gameObject()->SetActive(false);
    guide->ClickPosition = Marker("ClickPosition", hints->transform(), {0, 0});

    // Built after the stories and the hints, so that it covers them.
    TiZhiBaoGaoAnim* report = Report(canvas);

    // A plain object outside the canvas, since the manager draws nothing itself and only holds
    // references to the parts.
    engine::GameObject* managerObject = engine::GameObject::Create("Lv1GameManager");
    auto* manager = managerObject->AddComponent<Lv1GameManager>();
    manager->jiaoLian = coachView;
    manager->renDragItem = drag;
    // Start and end of a pair share one index. A swapped index would still compile and show the
    // wrong line on that visit.
    manager->plot_Start1 = starts[0];
    manager->plot_End1 = ends[0];
    manager->plot_Start4 = starts[1];
    manager->plot_End4 = ends[1];
    manager->plot_Start7 = starts[2];
    manager->plot_End7 = ends[2];
    manager->plot_Start10 = starts[3];
    manager->plot_End10 = ends[3];
    manager->plot_Start16 = starts[4];
    manager->plot_End16 = ends[4];
    manager->chiZi = ruler->transform();
    manager->chiZiMovePos = rulerEnd;
    manager->saoMianXian = scanLine->transform();
    manager->saoMianXianMovePos = scanEnd;
    manager->tiZhiBaoGaoAnim = report;

    auto* start = engine::GameObject::Create("BodyCheckStart")->AddComponent<MyGameStart>();
    start->myMessage.TargetGO = managerObject;
    // The message is addressed by name, so a renamed handler in the manager is not caught by the
    // compiler; the two have to be kept the same by hand.
    start->myMessage.MessageName = "Play";
    start->delayTime = 0.5f;
}

// Sound groups are registered by name, so each string has to match the name used where the sound
// is played, character for character.
void RegisterBodyCheckSounds() {
    RegisterSoundGroups({"机械降落", "扫描", "体检分数", "加油", "欢呼", "拿物品", "错误音", "daojuchuxian", "chuxian", "弹出"});
}

}  // namespace content
