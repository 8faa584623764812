// The build puzzle: the stored building (format, round trip, damaged parts), putting pieces down
// (vanishing, staying, the bin), the next button and the finish, decoration pieces and the keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/puzzle/OperatingArmCtrl.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "minigames/puzzle/PuzzleStartArea.h"
#include "minigames/puzzle/TrashCan.h"
#include "tests/support/TempFolder.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

// Runs the building puzzle inside a test engine in frames of 0.01 s. Workshop makes the whole
// scene in code; Place loads a piece through the same PuzzleItem::Load data a stored piece holds,
// and Move carries one through the controller's pick-up and put-down. Results are read from the
// pieces, the area's child count and the engine log. The stored text passes between engines
// through PlayerPrefs, so a test that rebuilds a scene must hold a StoreFolder before its first
// Workshop.
constexpr float kFrame = 0.01f;

// A node without a group counts as fully visible, so a check for 1 also passes when no CanvasGroup
// was ever added.
float Alpha(GameObject* g) {
    auto* c = g->GetComponent<CanvasGroup>();
    return c ? c->alpha() : 1.0f;
}

// A preference store on disk, so that a new engine finds what the last one stored.
struct StoreFolder {
    testsupport::TempFolder folder{"puzzle"};
    StoreFolder() { Paths::SetPersistentDataPath(folder.path().string()); }
    // The destructor body runs before the folder member is destroyed, so the path is changed while
    // the folder object still exists.
    ~StoreFolder() { Paths::SetPersistentDataPath(""); }
};

// Receives the finish message.
class Finale : public Behaviour {
    ENGINE_COMPONENT(Finale, Behaviour)
public:
    int calls = 0;
    void Play() { ++calls; }
    // The finish message names its method by the string "Play", so the method has to be registered
    // under that text.
    static void Reflect(TypeBuilder<Finale>& t) { t.Method("Play", &Finale::Play); }
};

// A start area at the origin (2 × 2), the building area below the controller, the arm with its hand
// holding the content node, a bin at (10, 0) and the template "Lv3/Block" (1 × 1).
struct Workshop {
    // Declared first, so the engine exists before the constructor body uses it. The raw pointers
    // below belong to its scene and mean nothing once it is gone.
    TestEngine t;
    PuzzleCtrl* ctrl = nullptr;
    OperatingArmCtrl* arm = nullptr;
    Transform* area = nullptr;
    Transform* hand = nullptr;
    TrashCan* bin = nullptr;
    Finale* finale = nullptr;

    explicit Workshop(bool autoLoad = false, bool editor = true, const std::string* stored = nullptr) {
        // Written before the scene is built, because a controller with AutoLoad reads the text
        // while the constructor runs. With a null pointer the store keeps what it had.
        if (stored) PlayerPrefs::SetString("Puzzle", *stored);
        // The resource name has the "Lv3/" prefix, while pieces and stored text use the bare key
        // "Block".
        t.engine().RegisterResource("Lv3/Block", [] {
            GameObject* g = GameObject::Create("Block");
            auto* box = g->AddComponent<BoxCollider2D>();
            box->SetIsTrigger(true);
            g->AddComponent<PuzzleItem>()->key = "Block";
            return g;
        });
        t.Build([&] {
            GameObject* root = GameObject::Create("Puzzle");
            GameObject* start = GameObject::Create("Start");
            start->transform()->SetParent(root->transform());
            start->AddComponent<BoxCollider2D>()->SetSize({2, 2});
            start->AddComponent<PuzzleStartArea>();
            area = GameObject::Create("Area")->transform();
            area->SetParent(root->transform());
            GameObject* a = GameObject::Create("Arm");
            a->AddComponent<ViewItemDisplay>();
            arm = a->AddComponent<OperatingArmCtrl>();
            hand = GameObject::Create("Hand")->transform();
            hand->SetParent(a->transform());
            GameObject* content = GameObject::Create("Content");
            content->transform()->SetParent(hand);
            arm->hand = hand;
            arm->content = content->transform();
            GameObject* b = GameObject::Create("Bin");
            b->transform()->SetPosition({10, 0, 0});
            auto* binBox = b->AddComponent<BoxCollider2D>();
            binBox->SetIsTrigger(true);
            bin = b->AddComponent<TrashCan>();
            GameObject* next = GameObject::Create("Next");
            next->AddComponent<ViewItemDisplay>();
            finale = GameObject::Create("Finale")->AddComponent<Finale>();
            ctrl = root->AddComponent<PuzzleCtrl>();
            ctrl->factoryArea = area;
            ctrl->operatingArmCtrl = arm;
            ctrl->nextBtn = next;
            ctrl->finishMessage = MyMessage(finale->gameObject(), "Play", "", nullptr);
            ctrl->AutoLoad = autoLoad;
            ctrl->PuzzleItemEditor = editor;
        });
        // One frame passes here, so every test begins with a scene that has already run once.
        t.Step(kFrame);
    }
    // The key must have a registered template, since the result is used without a null check. The
    // step gives the engine a frame before the caller reads state such as isFirm.
    PuzzleItem* Place(Vector3 at) {
        PuzzleItem::PuzzleItemData d{"Block", at, {0, 0, 0}, {1, 1, 1}};
        GameObject* g = PuzzleItem::Load(d, area, nullptr);
        t.Step(kFrame);
        return g->GetComponent<PuzzleItem>();
    }
    // Picks the piece up, carries the copy to `to` and puts it down as a release would.
    void Move(PuzzleItem* piece, Vector3 to) {
        ctrl->OperateStart(piece->gameObject());
        t.Advance(1.6f, kFrame);  // the arm's view has scaled in
        // The copy hangs under the hand, so moving the hand moves the copy. The following step
        // lets the contacts at the new place be noticed before OperateEnd judges them.
        hand->SetPosition(to);
        t.Step(kFrame);
        ctrl->OperateEnd();
    }
    bool Shown(GameObject* g) { return g->GetComponent<ViewItemDisplay>()->isShowing(); }
};

TEST(Puzzle, TheStoredBuildingRoundTripsAndEachDamagedPartIsSkippedAlone) {
    StoreFolder store;
    Vector3 position;
    {
        Workshop w;
        w.ctrl->saveKey = "anything";  // switches saving on; the key stays "Puzzle"
        // Values such as 0.1, 0.3 and 1/3 have no exact binary form, so a number written with too
        // few digits would come back changed and fail the bitwise check below.
        PuzzleItem* a = w.Place({0.1f, 0.3f, 0});
        a->transform()->SetLocalEulerAngles({0, 0, 33.3f});
        a->transform()->SetLocalScale({0.7f, 1.0f / 3, 1});
        w.Place({1.2f, -0.7f, 0});
        w.ctrl->Save();
        const std::string text = PlayerPrefs::GetString("Puzzle");
        // Searching backwards from position 0 can match only at the very start, so this checks the
        // prefix, not just that the text occurs somewhere.
        EXPECT_EQ(text.rfind("{\"key\":\"Block\",\"position\":{\"x\":", 0), 0u) << text;
        EXPECT_NE(text.find("},\"angle\":{\"x\":"), std::string::npos);
        EXPECT_NE(text.find("},\"scale\":{\"x\":"), std::string::npos);
        EXPECT_EQ(text.back(), '|');
        // Taken from the transform and kept outside the block, because the piece dies with its
        // engine.
        position = a->transform()->localPosition();
    }
    {
        // Rebuilt by a new engine: positions and scales bit for bit, angles close.
        Workshop again(true);
        ASSERT_EQ(again.area->childCount(), 2);
        Transform* first = again.area->GetChild(0);
        const Vector3 read = first->localPosition();
        // Comparing bytes is stricter than ==, which would accept 0 and -0 as equal.
        EXPECT_EQ(std::memcmp(&read, &position, sizeof(Vector3)), 0);
        EXPECT_EQ(first->localScale().y, 1.0f / 3);
        EXPECT_NEAR(first->localEulerAngles().z, 33.3f, 1e-4f);
    }
    struct Row {
        const char* what;
        std::string stored;
        int pieces;
        size_t errors;
    };
    // It has no bar of its own, so each row decides where separators stand.
    const std::string good = R"({"key":"Block","position":{"x":1.0,"y":0.0,"z":0.0},"angle":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0}})";
    // Empty parts between or after bars are no errors: the first row splits into two pieces and
    // two empty parts. In the second and third rows the good piece after the damaged one must
    // still load, giving 2 pieces and 1 error.
    for (const Row& r : {Row{"two and a trailing bar", good + "|" + good + "||", 2, 0},
                         Row{"bad JSON in the middle", good + "|{oops|" + good + "|", 2, 1},
                         Row{"a member missing", good + R"(|{"key":"Block","position":{"x":1,"y":0,"z":0}}|)" + good, 2, 1},
                         Row{"a mis-kinded member", good + R"(|{"key":"Block","position":"here","angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}}|)", 1, 1},
                         Row{"no such template", good + "|" + R"({"key":"Ghost","position":{"x":0,"y":0,"z":0},"angle":{"x":0,"y":0,"z":0},"scale":{"x":1,"y":1,"z":1}})", 1, 1}}) {
        SCOPED_TRACE(r.what);
        Workshop w(false, true, &r.stored);
        w.ctrl->Load();
        EXPECT_EQ(w.area->childCount(), r.pieces);
        EXPECT_EQ(w.t.LogCount("Puzzle: stored piece", LogLevel::Error), r.errors);
        if (r.errors) {
            // Parts are counted from 1 in the log, and every damaged row has its bad part second.
            EXPECT_TRUE(w.t.LogContains("stored piece 2 skipped", LogLevel::Error));
        }
    }
}

TEST(Puzzle, APieceDownOverNothingVanishesAtOnceAndOneTouchingTheBuildingStays) {
    Workshop w;
    PuzzleItem* base = w.Place({0.5f, 0, 0});  // on the start area
    // The base covers x from 0 to 1 and this piece from 0.8 to 1.8, so they overlap by 0.2.
    PuzzleItem* next = w.Place({1.3f, 0, 0});  // touches the base
    EXPECT_TRUE(base->isFirm);
    EXPECT_TRUE(next->isFirm);

    // At 1.4 the piece begins at x = 0.9, still 0.1 inside the base.
    w.Move(next, {1.4f, 0.2f, 0});  // still touching
    EXPECT_FALSE(next->deleting());
    EXPECT_FLOAT_EQ(Alpha(next->gameObject()), 1);
    EXPECT_NEAR(next->transform()->position().x, 1.4f, 1e-4f);
    EXPECT_EQ(w.ctrl->pickUpGO.Get(), nullptr);

    w.Move(next, {30, 30, 0});  // over nothing
    EXPECT_TRUE(next->deleting());
    // Leaving the area comes before the object is destroyed, so a piece that is still vanishing no
    // longer counts among the area's children.
    EXPECT_NE(next->transform()->parent(), w.area);  // out of the building at once
    EXPECT_TRUE(w.t.LogContains("particle :Star"));
    EXPECT_EQ(w.t.LogCount("play sound:daojuchuxian"), 1u);
    // A Ref reads null once its object is destroyed, where the raw pointer would dangle.
    Ref<GameObject> gone(next->gameObject());
    w.t.Advance(1.05f, kFrame);
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_FALSE(base->deleting());

    // A loose piece shows at 0.4.
    base->ChangeDisplay(false);
    EXPECT_FLOAT_EQ(Alpha(base->gameObject()), 0.4f);
}

TEST(Puzzle, TheBinTakesOnlyAHeldCopyReleasedOverIt) {
    Workshop w;
    PuzzleItem* base = w.Place({0.5f, 0, 0});
    PuzzleItem* resting = w.Place({10, 0, 0});  // lies on the bin, held by its neighbour
    // It covers x 10 to 11 and y 0.3 to 1.3, overlapping the resting piece by 0.5 by 0.2. Both are
    // far from the start area, so touching another piece is enough to be firm.
    PuzzleItem* neighbour = w.Place({10.5f, 0.8f, 0});
    ASSERT_TRUE(resting->isFirm && neighbour->isFirm);
    // The bin is open although nothing is held, so an open bin alone must not delete the piece
    // lying on it.
    EXPECT_TRUE(w.bin->isOpen);
    w.t.PointerDown({5, 5});
    w.t.PointerUp();  // a release elsewhere with nothing held
    EXPECT_FALSE(resting->deleting());
    EXPECT_FALSE(base->deleting());

    // The base's copy carried onto the bin and released there: the base is gone, the resting piece stays.
    w.ctrl->OperateStart(base->gameObject());
    w.t.Advance(1.6f, kFrame);
    w.hand->SetPosition({10.3f, 0, 0});
    w.t.Step(kFrame);
    Ref<GameObject> source(base->gameObject());
    // The pointer is at the same point as in the first release. What differs is the copy held over
    // the bin, so the copy's place decides and not the pointer's.
    w.t.PointerDown({5, 5});
    w.t.PointerUp();
    w.t.Step(kFrame);
    EXPECT_EQ(source.Get(), nullptr);
    // The copy at 10.3 also overlapped this piece, yet only the source of the copy may go.
    EXPECT_FALSE(resting->deleting());
    EXPECT_FALSE(neighbour->deleting());
}

TEST(Puzzle, TheNextButtonComesOnceAtTheSixthPieceAndLeadsOn) {
    Workshop w;
    GameObject* next = w.ctrl->nextBtn.Get();
    for (int i = 0; i < 6; ++i) {
        // The centres run 0.5, 1.4, 2.3 up to 5.0, so each piece overlaps the one before by 0.1
        // and the row hangs on the start area.
        w.Place({0.5f + 0.9f * i, 0, 0});
        // Called by hand, because Place does not go through OperateEnd.
        w.ctrl->FinishCheck();
        EXPECT_EQ(w.ctrl->nextBtnIsShow, i == 5) << i;
    }
    w.t.Advance(0.6f, kFrame);
    EXPECT_TRUE(w.Shown(next));
    w.ctrl->NextBtnClick();
    EXPECT_EQ(w.t.LogCount("play sound:笑声"), 1u);
    const std::string stored = PlayerPrefs::GetString("Puzzle");
    // Each piece ends with its own bar, so the number of bars is the number of stored pieces.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '|'), 6);
    // The finish message is due between 1.15 and 1.25 s after the click.
    w.t.Advance(1.15f, kFrame);
    EXPECT_EQ(w.finale->calls, 0);
    w.t.Advance(0.1f, kFrame);
    EXPECT_EQ(w.finale->calls, 1);
}

TEST(Puzzle, DecorationPiecesNeverMoveOrVanishAndTheHeldCopyAnswersTheKeys) {
    StoreFolder store;
    {
        Workshop w;
        w.Place({30, 30, 0});  // loose
        w.ctrl->Save();
    }
    {
        Workshop deco(true, false);
        ASSERT_EQ(deco.area->childCount(), 1);
        GameObject* piece = deco.area->GetChild(0)->gameObject();
        // With the editor switched off the loaded piece carries no PuzzleItem, which leaves
        // DestoryItem nothing to remove.
        EXPECT_EQ(piece->GetComponent<PuzzleItem>(), nullptr);
        deco.ctrl->DestoryItem();
        deco.t.Advance(1.1f, kFrame);
        EXPECT_EQ(deco.area->childCount(), 1);
    }

    // AutoLoad is off here, so the piece stored above does not appear in this area.
    Workshop w;
    PuzzleItem* base = w.Place({0.5f, 0, 0});
    w.ctrl->OperateStart(base->gameObject());
    PuzzleItem* copy = w.arm->dragItem.Get();
    ASSERT_TRUE(copy && copy->isActive);
    // Starting at 1.85, one press gives 1.95. A second would give 2.05 and is held at 2.0, so two
    // presses show both the step and the limit.
    copy->transform()->SetLocalScale({1.85f, 1.85f, 1});
    w.t.KeyPress("W");
    w.t.Step(kFrame);
    EXPECT_NEAR(copy->transform()->localScale().x, 1.95f, 1e-4f);  // once per press
    w.t.KeyPress("W");
    EXPECT_NEAR(copy->transform()->localScale().x, 2.0f, 1e-4f);  // at most scaleMax
    w.t.KeyPress("A");
    EXPECT_NEAR(copy->transform()->localEulerAngles().z, 10, 1e-3f);
}

}  // namespace
