/*
 * Builds the playroom scene and runs its three parts one after another. BuildPlayroomScene makes
 * the wiring, painting and report-card objects on one canvas and stores them in a
 * PlayroomDemoFlow. When that component starts, it subscribes to each part's finish event and then
 * plays the wiring; each finish starts the following part after a delay. Parts refer to each other
 * by list position, so the order in which the builders fill the games' lists matters. Siblings
 * made later are drawn on top, so the order of the builders matters too.
 */
#include "content/PlayroomDemo.h"

#include <cmath>
#include <string>

#include "content/SceneParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "interaction/lines/DrawLineManager.h"
#include "minigames/card/ChengJiDanCtrl.h"
#include "minigames/paint/YouQiItem.h"
#include "minigames/paint/YouQiTongGame.h"
#include "minigames/wiring/DianXianGame.h"
#include "ui/views/ViewItemDisplay.h"

namespace content {

namespace {
// Heights are measured from the canvas centre. On a screen 1080 high the plugs sit at pixel 540 +
// 250 = 790 and the terminals at 540 - 250 = 290.
constexpr float kSocketY = 250;
constexpr float kTerminalY = -250;
// Distance between the centres of neighbouring painted parts. The parts are drawn 10 units
// smaller, 210 by 210, which leaves a gap of 10 between them.
constexpr float kPart = 220;

// One cable to wire: where it hangs, where its terminal stands and the colour that links the two.
struct Plug {
    const char* name;
    float socketX;
    float terminalX;
    engine::Color32 colour;
};
// The terminals are in another order than the sockets: from left to right the sockets read Red,
// Blue, Green and the terminals Blue, Green, Red, so the finished cables cross.
constexpr Plug kPlugs[3] = {{"Red", -500, 500, {230, 60, 60, 255}},
                            {"Blue", 0, -500, {60, 110, 230, 255}},
                            {"Green", 500, 0, {60, 180, 80, 255}}};
// Red, green, blue: the same order as the pots, but not that of kPlugs. Both the pots and the
// colour layers of a part are indexed by it, so changing the order changes the two together, while
// the pot names must be changed by hand.
constexpr engine::Color32 kPaints[3] = {{230, 60, 60, 255}, {60, 180, 80, 255}, {60, 110, 230, 255}};

// A picture that lets taps through. Things the player must press or drag are made with Picture
// directly.
engine::GameObject* Decor(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color32 colour) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    g->GetComponent<engine::Image>()->SetRaycastTarget(false);
    return g;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, const std::string& text,
                    int size) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    // The width goes by the length of the text in bytes: up to three, such as "10" or "Mia", get
    // 120 units, while "1800" or "Done" already get 700. The text is centred, so the extra width
    // does not shift it.
    Rect(g)->SetSizeDelta({text.size() < 4 ? 120.0f : 700.0f, 60});
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(engine::Color::black());
    label->SetRaycastTarget(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

// A view over the whole canvas that fades in and out.
engine::GameObject* Panel(const std::string& name, engine::Transform* canvas) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, canvas);
    FillParent(g);
    g->AddComponent<engine::CanvasGroup>();
    g->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    return g;
}

// A straight bar from one canvas point to another.
engine::GameObject* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 from, engine::Vector2 to,
                        engine::Color32 colour) {
    const engine::Vector2 d{to.x - from.x, to.y - from.y};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::GameObject* g = Decor(name, parent, {(from.x + to.x) / 2, (from.y + to.y) / 2}, {14, length}, colour);
    // The picture is a tall strip pointing up, and a turn by angle t points it along (-sin t, cos
    // t), hence atan2(-d.x, d.y). A bar going straight right, d = (100, 0), gets atan2(-100, 0) =
    // -90 degrees. For d = (60, -170) the length is about 180 and the angle about -161 degrees.
    g->transform()->SetLocalEulerAngles({0, 0, std::atan2(-d.x, d.y) * engine::Mathf::Rad2Deg});
    g->AddComponent<engine::CanvasGroup>();
    return g;
}

DianXianGame* BuildWiring(engine::Transform* canvas) {
    engine::GameObject* view = Panel("WiringView", canvas);
    auto* game = view->AddComponent<DianXianGame>();
    Label("WiringTitle", view->transform(), {0, 430}, "Plug each cable into its colour", 40);
    engine::GameObject* cable = Decor("Cable", view->transform(), {0, 0}, {16, 10}, {255, 255, 255, 255});
    // One cable picture serves the whole game and starts out inactive; the line manager receives
    // its image here.
    cable->SetActive(false);
    auto* line = cable->AddComponent<DrawLineManager>();
    line->image = cable->GetComponent<engine::Image>();
    game->drawLineManager = line;
    // Each pass adds one entry to dragItems, jieXianZhuArray, colors, beforeDianXianArray and
    // afterDianXianArray. Entry i of each list belongs to the same plug, so an addition to one
    // list needs its partner in the others.
    for (const Plug& p : kPlugs) {
        const std::string name = p.name;
        engine::Transform* socket =
            Decor("Socket" + name, view->transform(), {p.socketX, kSocketY + 70}, {120, 40}, {90, 90, 100, 255})
                ->transform();
        // The plug is a child of its socket: the socket lies 70 above kSocketY and the plug 70
        // below the socket, which puts it back at kSocketY. It is made with Picture, not Decor,
        // because it has to receive the drag.
        engine::GameObject* plug = Picture(name, socket, {0, -70}, {90, 90}, p.colour);
        plug->AddComponent<engine::CanvasGroup>();
        plug->AddComponent<ItemActionTrigger>();
        game->dragItems.emplace_back(plug->AddComponent<DragItem>());
        // Half of each channel gives the terminal a darker shade of the plug's colour: (230, 60,
        // 60) becomes (115, 30, 30).
        engine::Color32 dark{static_cast<uint8_t>(p.colour.r / 2), static_cast<uint8_t>(p.colour.g / 2),
                             static_cast<uint8_t>(p.colour.b / 2), 255};
        game->jieXianZhuArray.emplace_back(
            Picture(name, view->transform(), {p.terminalX, kTerminalY}, {120, 120}, dark)->transform());
        // The game takes colours as floats, so the bytes are scaled from 0..255 to 0..1; 230
        // becomes about 0.9.
        game->colors.push_back(engine::Color(p.colour.r / 255.0f, p.colour.g / 255.0f, p.colour.b / 255.0f, 1));
        game->beforeDianXianArray.emplace_back(Bar("Loose" + name, view->transform(), {p.socketX, kSocketY + 50},
                                                   {p.socketX + 60, kSocketY - 120}, p.colour)
                                                   ->transform());
        // The finished cable ends at the upper edge of its terminal: the terminal is 120 high, so
        // its top is 60 above kTerminalY. The loose one above ends 60 to the right of its socket
        // and 120 below kSocketY.
        game->afterDianXianArray.emplace_back(
            Bar("Wired" + name, view->transform(), {p.socketX, kSocketY + 50}, {p.terminalX, kTerminalY + 60}, p.colour)
                ->transform());
    }
    // The cable is drawn above the pictures, below the plugs it follows.
    cable->transform()->SetSiblingIndex(1);
    return game;
}

YouQiTongGame* BuildPainting(engine::Transform* canvas) {
    engine::GameObject* view = Panel("PaintView", canvas);
    auto* game = view->AddComponent<YouQiTongGame>();
    Label("PaintTitle", view->transform(), {0, 430}, "Pick a pot, then paint", 40);
    // Centres at 110 units either side of the middle, in the order top left, top right, bottom
    // left, bottom right. The names below are matched by index, so Roof is top left and Window
    // bottom right.
    const engine::Vector2 at[4] = {
        {-kPart / 2, kPart / 2}, {kPart / 2, kPart / 2}, {-kPart / 2, -kPart / 2}, {kPart / 2, -kPart / 2}};
    const char* names[4] = {"Roof", "Sun", "Door", "Window"};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* part =
            Decor(names[i], view->transform(), at[i], {kPart - 10, kPart - 10}, {235, 235, 235, 255});
        // Decor has switched off UI taps on the picture; the collider covers the same 210 by 210
        // area.
        part->AddComponent<engine::BoxCollider2D>()->SetSize({kPart - 10, kPart - 10});
        auto* item = part->AddComponent<YouQiItem>();
        // Three full-size colour layers lie on top of each other in each part, with layer c in the
        // colour of pot c. They are 20 units smaller than the part, so a grey rim of 10 remains on
        // each side.
        for (int c = 0; c < 3; ++c)
            item->colorTrans.emplace_back(Decor(std::string(names[i]) + "Colour" + std::to_string(c), part->transform(),
                                                {0, 0}, {kPart - 30, kPart - 30}, kPaints[c])
                                              ->transform());
    }
    const char* pots[3] = {"RedPot", "GreenPot", "BluePot"};
    for (int c = 0; c < 3; ++c)
        game->ColorSelectBtns.emplace_back(Picture(pots[c], view->transform(),
                                                   {-300.0f + 300.0f * static_cast<float>(c), -400}, {140, 120},
                                                   kPaints[c])
                                               ->transform());
    // Two invisible points for hints: the middle of the row of pots and the middle of the picture.
    game->tiShiPos1 = Marker("PotsHint", view->transform(), {0, -400});
    game->tiShiPos2 = Marker("PictureHint", view->transform(), {0, 0});
    engine::GameObject* done = Picture("Finish", view->transform(), {650, -400}, {200, 100}, {250, 200, 60, 255});
    Label("FinishText", done->transform(), {0, 0}, "Done", 36);
    game->finBtn = done->AddComponent<engine::Button>();
    // The brush stays outside the view, whose show would start its particles.
    engine::GameObject* brush = Decor("Brush", canvas, {0, 0}, {60, 60}, {120, 80, 40, 255});
    brush->AddComponent<engine::ParticleSystem>();
    game->dragItem = brush->transform();
    return game;
}

ChengJiDanCtrl* BuildCard(engine::Transform* canvas) {
    engine::GameObject* sheet = Decor("ReportCard", canvas, {0, 0}, {900, 820}, {255, 250, 235, 255});
    auto* group = sheet->AddComponent<engine::CanvasGroup>();
    // The sheet lies over both games from the start, so it must be invisible and let taps through
    // while they are played. PlayroomDemoFlow::Start raises the alpha when the card's turn comes.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    auto* card = sheet->AddComponent<ChengJiDanCtrl>();
    Label("CardTitle", sheet->transform(), {0, 360}, "Report card", 44);
    const char* names[6] = {"Mia", "Leo", "Ava", "Sam", "Zoe", "Lily"};
    // Five scores serve six rows: the loop reads scores[i] for each row but the heroine's, so
    // kHeroine has to be 5, the last row. Her starting 1000 is below the lowest score here, 1150,
    // which fits that place.
    const int scores[5] = {1800, 1600, 1400, 1200, 1150};
    // Rows are 110 apart and 96 high, leaving 14 between them: the first is at y 250 and the sixth
    // at 250 - 550 = -300.
    for (int i = 0; i < 6; ++i) {
        const bool heroine = i == ChengJiDanCtrl::kHeroine;
        engine::GameObject* row =
            Decor(std::string("Row") + names[i], sheet->transform(), {0, 250.0f - 110.0f * static_cast<float>(i)},
                  {820, 96}, heroine ? engine::Color32{255, 200, 220, 255} : engine::Color32{225, 230, 240, 255});
        card->items.emplace_back(row->transform());
        card->Rankings.emplace_back(Label("Rank", row->transform(), {-340, 0}, std::to_string(i + 1), 40));
        Label("Name", row->transform(), {-80, 0}, names[i], 40);
        engine::Text* score =
            Label("Score", row->transform(), {260, 0}, heroine ? "1000" : std::to_string(scores[i]), 40);
        // The card gets just the heroine's score text; the other scores stay as written here.
        if (heroine) card->scoreTxt = score;
    }
    // The heroine's row is drawn above the rows it passes.
    card->items[ChengJiDanCtrl::kHeroine]->SetAsLastSibling();
    // The particle system sits on a bare marker near the top of the sheet, as it needs a position
    // but no picture.
    card->liZiArray.emplace_back(
        Marker("Confetti", sheet->transform(), {0, 300})->gameObject()->AddComponent<engine::ParticleSystem>());
    return card;
}

// Made last of the scene's parts, so the hand and the ring are drawn above the games and the card.
void BuildGuide(engine::Transform* canvas) {
    engine::GameObject* g = engine::GameObject::CreateUI("Guide", canvas);
    auto* guide = g->AddComponent<Guide>();
    guide->hand = Decor("Hand", g->transform(), {0, 0}, {70, 90}, {250, 220, 190, 255})->transform();
    // The hand and the ring start inactive, so the scene opens without a hint on show.
    guide->hand->gameObject()->SetActive(false);
    // The finger point is a child of the hand and moves along with it; the other markers belong to
    // the guide's root.
    guide->finger = Marker("Finger", guide->hand.Get(), {0, 0});
    guide->circle = Decor("Ring", g->transform(), {0, 0}, {100, 100}, {255, 255, 255, 120})->transform();
    guide->circle->gameObject()->SetActive(false);
    guide->arrow = Marker("Arrow", g->transform(), {0, 0});
    guide->arrowLeft = Marker("ArrowLeft", g->transform(), {0, 0});
    guide->ClickPosition = Marker("ClickPosition", g->transform(), {0, 0});
}

void BuildPlayroomScene() {
    engine::Transform* canvas = CameraCanvas("PlayroomCanvas");
    FillParent(Decor("Background", canvas, {0, 0}, {0, 0}, {250, 240, 225, 255}));
    // The flow's three references are filled in right below. Start needs all of them: if one is
    // empty it logs an error and nothing is played.
    auto* flow = engine::GameObject::Create("PlayroomDemoFlow")->AddComponent<PlayroomDemoFlow>();
    flow->wiring = BuildWiring(canvas);
    flow->painting = BuildPainting(canvas);
    flow->card = BuildCard(canvas);
    BuildGuide(canvas);
}
}  // namespace

void PlayroomDemoFlow::Start() {
    DianXianGame* w = wiring.Get();
    YouQiTongGame* p = painting.Get();
    ChengJiDanCtrl* c = card.Get();
    if (!w || !p || !c) {
        engine::Log::Error("PlayroomDemo: a part is missing");
        return;
    }
    // Empty entries are passed over, so a missing plug costs its own log line and not the rest of
    // the chain.
    for (auto& plug : w->dragItems)
        if (DragItem* d = plug.Get()) {
            // The lambda keeps its own copy of the name, so the log text does not depend on the
            // plug object later.
            const std::string name = d->gameObject()->name;
            d->finEvent.AddListener(
                engine::Action<>::Owned(this, [name] { engine::Log::Info("PlayroomDemo: " + name + " connected"); }));
        }
    w->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        engine::Log::Info("PlayroomDemo: wiring done");
        // The painting is fetched from the reference again once the delay is over, so a reference
        // that has become empty means that nothing is played.
        MySuperInvoke::Run(kPaintDelay, engine::Action<>::Owned(this, [this] {
                               if (YouQiTongGame* g = painting.Get()) g->Play();
                           }));
    }));
    p->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
        engine::Log::Info("PlayroomDemo: painting done");
        MySuperInvoke::Run(kCardDelay, engine::Action<>::Owned(this, [this] {
                               if (ChengJiDanCtrl* k = card.Get()) {
                                   // Undoes the alpha of 0 set in BuildCard. The climb does not
                                   // wait for the fade: Play2 is called right after it.
                                   MyUGUI::Fade(k->transform(), 1, 0.3f);
                                   k->Play2();
                               }
                           }));
    }));
    c->finEvent.AddListener(engine::Action<>::Owned(this, [] { engine::Log::Info("PlayroomDemo: card finished"); }));
    // Played last, once the listeners on all three parts are in place, so no finish can come
    // before someone listens for it.
    w->Play();
}

void RegisterPlayroomDemo() {
    // The builder is handed over as a function; the scene's objects are made when it is called,
    // not at registration.
    engine::Engine::Get().RegisterScene("PlayroomDemo", BuildPlayroomScene);
    RegisterSoundGroups({"错误音", "电流", "小成功", "ok", "dianji"});
}

}  // namespace content
