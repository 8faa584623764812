// The heroine's look by level, the photo studio's pouring timelines and the generic map templates
// (the menu of scenes, the numbered-level map and its walking marker).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saves/PlayerSaveData.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "progress/look/NvDisplay.h"
#include "progress/maps/MapManager.h"
#include "progress/maps/MapSceneTemplate.h"
#include "progress/maps/PathMovementItem.h"
#include "progress/player/TotalGameManager.h"
#include "progress/pouring/Lv5_3JiaJiuGame.h"
#include "tests/progress/ProgressFixture.h"
#include "ui/display/DisplayComponents.h"
#include "ui/moves/UIMovePath.h"

using namespace engine;

namespace {

// Frames are 0.01 s, so the 0.025 s tolerance used in the timing checks below is two and a half
// frames.
constexpr float kFrame = 0.01f;

// A node without a CanvasGroup counts as fully opaque. A check for alpha 1 can therefore pass
// before any fade has touched the node.
float Alpha(Transform* t) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// The cast is unchecked, so pass only nodes made with CreateUI, as the callers here do.
RectTransform* Rt(Transform* t) { return static_cast<RectTransform*>(t); }

// The first time (from the start) a log line containing `text` was written, by frame; -1 if never.
struct LogClock {
    std::vector<std::pair<std::string, float>> lines;
    // Call it after each step: lines get the time of the call, not of their writing. It also
    // empties the log, so a LogContains check on earlier lines has to come before it.
    void Note() {
        for (const LogLine& l : Log::Lines()) lines.emplace_back(l.text, Time::time());
        Log::Clear();
    }
    // Returns absolute time, which the tests turn into an offset by taking off t0. The -1 for a
    // missing line then fails the timing checks.
    float At(const std::string& text) const {
        for (const auto& [line, at] : lines)
            if (line.find(text) != std::string::npos) return at;
        return -1;
    }
};

// Empty overrides keep the base item's own handling of these two calls out of the scene, so the
// bottle's place and alpha can be read as the pouring game's work.
class FrozenDragItem : public DragItem {
    ENGINE_COMPONENT(FrozenDragItem, DragItem)
public:
    void ActionStart() override {}
    void ContinueCtrl() override {}
};

}  // namespace

TEST(NvDisplayTest, OnlyTheLookOfTheLevelShows) {
    struct Case {
        int level, children;
        std::vector<bool> active;
    };
    // Level 13 has just three looks and expects none of them active, rather than a fallback to the
    // last. With five looks, levels 1, 8 and 15 pick indices 0, 2 and 4.
    const Case cases[] = {
        {8, 5, {false, false, true, false, false}},
        {13, 3, {false, false, false}},
        {1, 5, {true, false, false, false, false}},
        {15, 5, {false, false, false, false, true}},
    };
    for (const Case& c : cases) {
        ProgressFixture f;
        std::vector<GameObject*> looks;
        f.t.Build([&] {
            GameObject::Create("Game")->AddComponent<TotalGameManager>()->level = c.level;
            GameObject* g = GameObject::CreateUI("Heroine");
            g->AddComponent<NvDisplay>();
            for (int i = 0; i < c.children; ++i) looks.push_back(GameObject::CreateUI("look", g->transform()));
        });
        f.t.Step(kFrame);
        std::vector<bool> active;
        for (GameObject* l : looks) active.push_back(l->activeSelf());
        // Comparing the whole list catches a second look left on as well as a wrong one; the level
        // is printed to tell the cases apart.
        EXPECT_EQ(active, c.active) << c.level;
    }
}

// A cup scene: holder, pouring picture, stream, cup liquid, two fading pictures, the end mark.
struct Pouring {
    ProgressFixture f;
    Lv5_3JiaJiuGame* game = nullptr;
    Transform *holder = nullptr, *picture = nullptr, *stream = nullptr, *cup = nullptr, *out = nullptr, *end = nullptr;
    FrozenDragItem* bottle = nullptr;
    WaterDisplayAnim* water = nullptr;
    int finished = 0;
    LogClock clock;

    // second picks the derived game whose stream travels to an end mark; withWater adds a
    // WaterDisplayAnim. Both kinds are then driven through the same base pointer.
    Pouring(bool second, bool withWater) {
        f.t.Build([&] {
            GameObject* g = GameObject::CreateUI("Cup");
            if (second) {
                auto* g2 = g->AddComponent<Lv5_3JiaJiuGame2>();
                end = GameObject::CreateUI("StreamEnd", g->transform())->transform();
                // The stream starts at y 0, so reaching -3 shows that it has travelled.
                end->SetPosition({0, -3, 0});
                g2->shuiLiuEndPos = end;
                game = g2;
            } else {
                game = g->AddComponent<Lv5_3JiaJiuGame>();
            }
            holder = GameObject::CreateUI("Slot", g->transform())->transform();
            // The slot starts tilted by 40 degrees, so the angle of 0 checked after the pour has
            // to come from the game.
            holder->SetLocalEulerAngles({0, 0, 40});
            game->slot = holder;
            picture = GameObject::CreateUI("Picture", holder)->transform();
            game->jiuJingPing2 = picture;
            stream = GameObject::CreateUI("Stream", g->transform())->transform();
            game->shuiQingDao = stream;
            cup = GameObject::CreateUI("Liquid", g->transform())->transform();
            game->shuiInBeiZi = cup;
            out = GameObject::CreateUI("Out", g->transform())->transform();
            out->SetPosition({20, 0, 0});
            game->outScreenPos = out;
            if (withWater) {
                water = GameObject::CreateUI("Water", g->transform())->AddComponent<WaterDisplayAnim>();
                water->waterImg = Rt(GameObject::CreateUI("WaterImg", water->transform())->transform());
                water->endY = 100;
                game->waterDisplayAnim = water;
            }
            // The bottle is made outside the cup's tree, so finding it under the slot after
            // AnimPlay proves the move.
            bottle = GameObject::CreateUI("Bottle")->AddComponent<FrozenDragItem>();
        });
        // The three pictures start clear, because the timing loops take the first alpha above 0 as
        // the start of a fade.
        for (Transform* n : {picture, stream, cup}) MyUGUI::FadeImmediate(n, 0);
        game->finEvent.AddListener([this] { ++finished; });
        f.t.Step(kFrame);
        // Lines from building the scene are dropped, so the clock hears just the pour.
        Log::Clear();
    }
};

TEST(Lv5_3JiaJiuGameTest, TheBottlePoursFillsTheCupAndLeavesOnTime) {
    Pouring p(false, false);
    const float t0 = Time::time();
    p.game->AnimPlay(p.bottle->gameObject());
    EXPECT_EQ(p.bottle->transform()->parent(), p.holder);
    float streamIn = -1, streamOut = -1, cupStart = -1, cupFull = -1, upright = -1, leaving = -1, gone = -1, fin = -1;
    // 3.6 s leaves a margin past the expected end at 3.4. Each time below is set once, on the
    // first frame that meets its condition.
    while (Time::time() - t0 < 3.6f) {
        p.f.t.Step(kFrame);
        p.clock.Note();
        float now = Time::time() - t0;
        if (streamIn < 0 && Alpha(p.stream) > 0) streamIn = now;
        // While fading in from 0.2 the stream is also below 1. Waiting until 0.8 keeps that from
        // being taken for the fade-out at 1.2.
        if (streamIn >= 0 && streamOut < 0 && Alpha(p.stream) < 1 && now > 0.8f) streamOut = now;
        if (cupStart < 0 && Alpha(p.cup) > 0) cupStart = now;
        if (cupFull < 0 && Alpha(p.cup) == 1) cupFull = now;
        // This times the bottle becoming opaque again, not its angle. At the start it may have no
        // CanvasGroup and so read as 1, hence the wait until 0.3 for it to be hidden first.
        if (upright < 0 && now > 0.3f && Alpha(p.bottle->transform()) == 1) upright = now;
        if (leaving < 0 && p.holder->position().x > 0.01f) leaving = now;
        if (gone < 0 && std::abs(p.holder->position().x - 20) < 1e-3f) gone = now;
        if (fin < 0 && p.finished) fin = now;
    }
    EXPECT_NEAR(streamIn, 0.2f, 0.025f);
    EXPECT_NEAR(p.clock.At("play sound:倒水") - t0, 0.2f, 0.025f);
    EXPECT_NEAR(cupStart, 0.7f, 0.025f);
    EXPECT_NEAR(cupFull, 1.7f, 0.025f);
    EXPECT_NEAR(streamOut, 1.2f, 0.025f);
    EXPECT_NEAR(upright, 2.2f, 0.025f);
    EXPECT_NEAR(leaving, 2.4f, 0.025f);
    EXPECT_NEAR(gone, 3.4f, 0.025f);
    EXPECT_NEAR(fin, 3.4f, 0.025f);
    // The counter shows that finEvent fired once within the run; fin alone would miss a repeat.
    EXPECT_EQ(p.finished, 1);
    // DeltaAngle treats a full turn as 0, so an angle stored as 359.995 passes as -0.005.
    EXPECT_NEAR(Mathf::DeltaAngle(0, p.holder->eulerAngles().z), 0, 0.01f);
}

TEST(Lv5_3JiaJiuGameTest, AFillingCupReplacesTheLiquidsFadeAndTheSecondKindsStreamTravels) {
    {
        Pouring p(false, true);
        p.game->AnimPlay(p.bottle->gameObject());
        // One second lies inside the 0.7 to 1.7 window in which the liquid would fade in without
        // the water. An alpha still at 0 therefore means the fade was replaced, not merely late.
        p.f.t.Advance(1.0f, kFrame);
        EXPECT_GT(p.water->waterImg->anchoredPosition().y, 0);  // filling
        EXPECT_EQ(Alpha(p.cup), 0);  // untouched
    }
    Pouring p(true, true);
    const float t0 = Time::time();
    p.game->AnimPlay(p.bottle->gameObject());
    float arrived = -1, faded = -1;
    while (Time::time() - t0 < 1.5f) {
        p.f.t.Step(kFrame);
        float now = Time::time() - t0;
        if (arrived < 0 && std::abs(p.stream->position().y + 3) < 1e-3f) arrived = now;
        // The stream also has alpha 0 before it appears, so its vanishing counts only after it has
        // arrived.
        if (arrived >= 0 && faded < 0 && Alpha(p.stream) == 0) faded = now;
        // The window spans 1.2 s, when the first kind's stream starts to fade out. Here it has
        // been gone since 0.8 and must stay so.
        if (now > 1.0f && now < 1.3f) {
            EXPECT_EQ(Alpha(p.stream), 0);  // no separate fade-out step
        }
    }
    EXPECT_NEAR(arrived, 0.7f, 0.025f);
    EXPECT_NEAR(faded, 0.8f, 0.025f);
    EXPECT_GT(Alpha(p.cup), 0);  // the second kind always fades the liquid in
    // The water was given to the game as well, yet the second kind leaves it unmoved.
    EXPECT_EQ(p.water->waterImg->anchoredPosition().y, 0);
}

TEST(MapManagerTest, ATapBlocksTheMenuStoresTheGameAndLoadsLater) {
    ProgressFixture f;
    MapManager* menu = nullptr;
    Button *a = nullptr, *b = nullptr;
    f.t.Build([&] {
        // The named scenes do not exist, so a load attempt shows up as a "no scene named" line,
        // and its time tells when the load was tried.
        GameObject::Create("Loader")->AddComponent<MySceneLoader>();
        GameObject* pack = GameObject::CreateUI("Menu");
        menu = pack->AddComponent<MapManager>();
        menu->pack = pack;
        a = GameObject::CreateUI("A", pack->transform())->AddComponent<Button>();
        b = GameObject::CreateUI("B", pack->transform())->AddComponent<Button>();
        // Button and scene name are matched by index, so the two lists must keep the same order.
        menu->btnArray = {a, b};
        menu->sceneNameArray = {"GameA", "GameB"};
    });
    f.t.Step(kFrame);
    LogClock clock;
    const float t0 = Time::time();
    // Invoking onClick directly goes past the raycast block, which is what lets the second tap
    // below reach the menu at all.
    b->onClick.Invoke();
    EXPECT_FALSE(menu->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(PlayerPrefs::GetString(PlayerSaveDataEx::GameNameKey), "GameB");
    a->onClick.Invoke();  // within 10 s: stored, not loaded
    EXPECT_EQ(PlayerPrefs::GetString(PlayerSaveDataEx::GameNameKey), "GameA");
    while (Time::time() - t0 < 2) {
        f.t.Step(kFrame);
        clock.Note();
    }
    EXPECT_NEAR(clock.At("no scene named GameB") - t0, 1.5f, 0.025f);
    // Below 0 means the line was not written in the two seconds watched, so the second tap caused
    // no load of its own.
    EXPECT_LT(clock.At("no scene named GameA"), 0);
}

// Five levels with buttons and marks, the marker, a path of two points per piece.
struct LevelMap {
    ProgressFixture f;
    MapSceneTemplate* map = nullptr;
    std::vector<Button*> buttons;
    std::vector<Transform*> marks;
    Transform* marker = nullptr;
    PathMovementItem* path = nullptr;
    UIMovePath* move = nullptr;
    LogClock clock;

    LevelMap(int passed, int last, MoveType type, std::vector<std::string> names = {}, bool autoOpen = false) {
        // Saved progress is written before the map is built, so the map finds it on its first run.
        // It also resets what an earlier map in the same test stored.
        PlayerSaveData::SetPassedLevel(passed);
        PlayerSaveData::SetLastLevel(last);
        f.t.Build([&] {
            GameObject::Create("Loader")->AddComponent<MySceneLoader>();
            GameObject* g = GameObject::CreateUI("Map");
            map = g->AddComponent<MapSceneTemplate>();
            map->autoOpenAllLevel = autoOpen;
            map->moveType = type;
            map->sceneNames = std::move(names);
            map->targetTran = GameObject::CreateUI("Target", g->transform())->transform();
            auto* zoom = g->AddComponent<ScaleController>();
            map->scaleController = zoom;
            map->xMin = -100;
            map->xMax = 100;
            map->yMin = -50;
            map->yMax = 50;
            for (int i = 0; i < 5; ++i) {
                buttons.push_back(GameObject::CreateUI("b", g->transform())->AddComponent<Button>());
                // Button i stands at (3i, 1), so button 3 is at (9, 1). Scaled by -100 that gives
                // the zoom point (-900, -100), well outside the limits set above.
                buttons.back()->transform()->SetPosition({static_cast<float>(i) * 3, 1, 0});
                map->buttons.emplace_back(buttons.back());
                marks.push_back(GameObject::CreateUI("m", g->transform())->transform());
                map->marks.emplace_back(marks.back());
            }
            marker = GameObject::CreateUI("Marker", g->transform())->transform();
            map->playerMark = marker;
            path = g->AddComponent<PathMovementItem>();
            move = marker->gameObject()->AddComponent<UIMovePath>();
            path->movePath = move;
            // Four pieces join five levels: piece i leads from level i to i + 1. Points are named
            // piece.point, so a walked route can be read off as text.
            for (int piece = 0; piece < 4; ++piece) {
                Transform* p = GameObject::CreateUI("piece" + std::to_string(piece), g->transform())->transform();
                for (int k = 0; k < 2; ++k) GameObject::CreateUI(std::to_string(piece) + "." + std::to_string(k), p);
                path->pathPackArray.emplace_back(p);
            }
        });
        f.t.Step(kFrame);
    }
    // Calls the listeners directly, whatever blocks touches on screen. The index must be 0 to 4.
    void Tap(int i) { buttons[static_cast<size_t>(i)]->onClick.Invoke(); }
};

TEST(MapSceneTemplateTest, LevelsUnlockInOrderOneTapPerVisitAndTheZoomIsHeldInItsLimits) {
    for (int level = 0; level <= 4; ++level) {
        // A new map for each level, since a map takes just one tap. With 2 passed, indices 0 to 3
        // open, one past the passed level, and 4 stays shut.
        LevelMap m(2, 0, MoveType::Move);
        m.Tap(level);
        EXPECT_EQ(m.map->LevelBtnIsClicked, level <= 3) << level;
    }
    LevelMap m(2, 0, MoveType::Move);
    EXPECT_EQ(m.marker->parent(), m.marks[0]);
    // The button was created as "b", so the map itself has renamed it to its index.
    EXPECT_EQ(m.buttons[3]->gameObject()->name, "3");
    EXPECT_TRUE(m.f.t.LogContains("no ad manager, no banner"));
    m.Tap(3);
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 3);
    // Without scene names the level name is built from the index plus one, so 3 gives LV4.
    EXPECT_EQ(m.map->levelName, "LV4");
    m.Tap(1);  // ignored
    EXPECT_EQ(PlayerSaveData::GetLastLevel(), 3);
    auto* zoom = m.map->scaleController.Get();
    EXPECT_EQ(zoom->zoomPos, (Vector3{-100, -50, 0}));  // (-900, -100) held in the limits
    const float t0 = Time::time();
    while (Time::time() - t0 < 2.7f) {
        m.f.t.Step(kFrame);
        m.clock.Note();
    }
    EXPECT_NEAR(m.clock.At("no scene named LV4") - t0, 2.5f, 0.025f);
    // The walk from 0 to 3: pieces 0, 1 and 2 forwards.
    std::vector<std::string> walked;
    // The route is read after the walk has had time to run; posArray still holds the points in
    // walking order.
    for (auto& p : m.move->posArray) walked.push_back(p->gameObject()->name);
    EXPECT_EQ(walked, (std::vector<std::string>{"0.0", "0.1", "1.0", "1.1", "2.0", "2.1"}));
}

TEST(MapSceneTemplateTest, MarkerPlacementNamesAndThePathEdges) {
    {
        LevelMap m(99, 12, MoveType::Move, {"Alpha", "Beta"});  // a stored level past the marks
        // The stored level 12 is past the five marks, so the marker goes to the last one, index 4.
        EXPECT_EQ(m.marker->parent(), m.marks[4]);
        m.Tap(1);
        EXPECT_EQ(m.map->levelName, "Beta");
    }
    {
        // One name for five levels: index 4 has none and falls back to LV5.
        LevelMap m(99, 0, MoveType::Move, {"Alpha"});
        m.Tap(4);
        EXPECT_EQ(m.map->levelName, "LV5");
        // Walking back from 3 to 1 takes pieces 2 and 1 in that order, with the points inside each
        // piece reversed too.
        m.path->currentPathIndex = 3;
        m.path->MoveTo(1);
        std::vector<std::string> walked;
        for (auto& p : m.move->posArray) walked.push_back(p->gameObject()->name);
        EXPECT_EQ(walked, (std::vector<std::string>{"2.1", "2.0", "1.1", "1.0"}));
        m.path->MoveTo(9);  // past the pieces: no move
        // The index stays at 1, where the previous move left it, so a refused move does not lose
        // the marker's place.
        EXPECT_EQ(m.path->currentPathIndex, 1);
        EXPECT_TRUE(m.f.t.LogContains("no path pieces from 1 to 9"));
    }
    {
        LevelMap m(0, 0, MoveType::Move, {}, true);  // opening unlocks every level
        EXPECT_EQ(PlayerSaveData::GetPassedLevel(), 99);
        // With the saved 0 passed, index 4 would be shut; the tap works because opening the map
        // raised the saved level to 99.
        m.Tap(4);
        EXPECT_TRUE(m.map->LevelBtnIsClicked);
    }
}

TEST(MapSceneTemplateTest, TheFadeJumpRisesLandsOnTheMarkAndBursts) {
    LevelMap m(99, 0, MoveType::Fade, {"A", "B", "Garden"});
    auto* burst = GameObject::CreateUI("Burst")->AddComponent<ParticleSystem>();
    // Set before the tap, so the burst is in place when the marker lands.
    m.map->liZi = burst;
    const float t0 = Time::time();
    m.Tap(2);
    float risen = -1, onMark = -1, landed = -1, burstAt = -1;
    while (Time::time() - t0 < 2.7f) {
        m.f.t.Step(kFrame);
        m.clock.Note();
        float now = Time::time() - t0;
        if (burstAt < 0 && burst->isPlaying()) burstAt = now;
        Vector2 a = Rt(m.marker)->anchoredPosition();
        // Height is relative to the parent mark. Asking for the old parent keeps a marker high
        // above its new mark from being taken for the rise.
        if (risen < 0 && m.marker->parent() == m.marks[0] && std::abs(a.y - 30) < 1e-3f) risen = now;
        if (onMark < 0 && m.marker->parent() == m.marks[2]) onMark = now;
        // Landing needs both the height back at 0 and full alpha, so a marker that is down but
        // still fading in does not count yet.
        if (onMark >= 0 && landed < 0 && std::abs(a.y) < 1e-3f && Alpha(m.marker) == 1) landed = now;
    }
    // The jump in order: 30 up by 0.25, on the new mark by 0.5, down and opaque at 1.0 together
    // with the burst, and the load tried at 2.5 as with the walking marker.
    EXPECT_NEAR(risen, 0.25f, 0.025f);
    EXPECT_NEAR(onMark, 0.5f, 0.025f);
    EXPECT_NEAR(landed, 1.0f, 0.025f);
    EXPECT_EQ(Alpha(m.marker), 1);
    EXPECT_NEAR(burstAt, 1.0f, 0.025f);
    EXPECT_NEAR(m.clock.At("no scene named Garden") - t0, 2.5f, 0.025f);
}
