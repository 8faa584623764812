// The typed dress model: the shared event record, the name table, the doll showing the pieces of an
// item (reveals painted in and out) and the doll's zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpSystem/model/DressData.h"
#include "DressUpSystem/model/DressModelManager.h"
#include "DressUpSystem/model/DressTypeCorrespondence.h"
#include "DressUpSystem/model/ModelScaleController.h"
#include "engine/core/EventBus.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "foundation/scene/DataInt.h"
#include "interaction/reveal/ImageChange.h"

using namespace engine;

namespace {

// The id goes into a DataInt, the value the doll compares with the chosen item; a child without
// that component takes no part in the choice.
GameObject* Piece(const std::string& name, Transform* parent, int id, bool active) {
    GameObject* g = GameObject::CreateUI(name, parent);
    g->AddComponent<DataInt>()->TypeId = id;
    g->SetActive(active);
    return g;
}

// Sets completion by hand, so a test can start from a half-painted reveal without any painting
// input. Hide2Display true stands for painting in, false for painting out.
ImageChange* Reveal(GameObject* g, bool hide2Display, float completion) {
    auto* r = g->AddComponent<ImageChange>();
    r->width = r->height = 4;
    r->Hide2Display = hide2Display;
    r->completion = completion;
    return r;
}

}  // namespace

TEST(DressUpEventTest, TheSharedRecordCarriesTheLastTypeAndId) {
    TestEngine t;
    std::vector<DressUpEvent> got;
    // The listener stores copies. The record is a single static that the next call overwrites, so
    // kept references would all read Shoe at the end.
    EventBus::AddListener<DressUpEvent>([&](const DressUpEvent& e) { got.push_back(e); });
    // The static record outlives a test, so a type or id left by an earlier one would show up in
    // the first events here.
    DressUpEvent::e = DressUpEvent();
    DressUpEvent::ChangeType(DressType::Hair);
    DressUpEvent::ChangeItem(3);
    DressUpEvent::Trigger("Other");
    DressUpEvent::ChangeType(DressType::Shoe);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1].EventName, "ChangeItem");
    EXPECT_EQ(got[1].dressType, DressType::Hair);
    // Trigger replaces the name alone: "Other" still carries id 3 from the ChangeItem before it.
    // In the same way the last event has a new type, Shoe, and the old id 3.
    EXPECT_EQ(got[2].EventName, "Other");
    EXPECT_EQ(got[2].itemId, 3);
    EXPECT_EQ(got[3].itemId, 3);
    // A record built by name starts from the default Coat, although the shared one stands at Shoe
    // by now.
    EXPECT_EQ(DressUpEvent("X").dressType, DressType::Coat);
}

TEST(DressTypeCorrespondenceTest, DefaultTableDuplicatesAndLookupsKeepTheTableOrder) {
    TestEngine t;
    auto table = DataAsset::Create<DressTypeCorrespondence>();
    const auto& all = table->GetAllRelationship();
    std::vector<std::string> names;
    // Names are gathered in iteration order and compared as a list, so a container that sorts or
    // hashes its keys would fail here.
    for (const auto& [n, type] : all) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"衣服", "耳环", "眉毛", "睫毛", "眼影", "头发", "项链", "裤子", "美瞳", "鞋"}));
    EXPECT_EQ(table->GetDress("美瞳"), DressType::Pupil);
    // An unknown name gives DressType::Error, which callers have to tell apart from a real
    // category.
    EXPECT_EQ(table->GetDress("帽子"), DressType::Error);

    auto own = std::make_shared<DressTypeCorrespondence>();
    // "头发" stands under both Hair and Coat. The first entry wins, so four names give three pairs:
    // 头发 and 发 for Hair, then 外套 for Coat at index 2.
    own->dataList = {{DressType::Hair, {"头发", "发"}}, {DressType::Coat, {"外套", "头发"}}};
    own->OnEnable();  // has entries: keeps them
    ASSERT_EQ(own->dataList.size(), 2u);
    const auto& map = own->GetAllRelationship();
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map[0], (std::pair<std::string, DressType>{"头发", DressType::Hair}));
    EXPECT_EQ(map[2].first, "外套");
    // The message gives the repeated name, then the type that keeps it, then the type that is
    // turned down.
    EXPECT_TRUE(t.LogContains("定义错误，有重复的customName:头发,dressType1:Hair,dressType2:Coat", LogLevel::Error));
    EXPECT_EQ(own->GetDress("头发"), DressType::Hair);
    own->GetAllRelationship();
    EXPECT_EQ(own->result.size(), 3u);  // refilled, not appended

    DressData data;
    // Two records share the type Hair and id 2 is in the second, so the lookup must go on after a
    // record of the right type that lacks the id.
    data.dataList = {{DressType::Hair, {{1, {}, {}, {}, {}}}}, {DressType::Hair, {{2, {}, {}, {}, {}}}}};
    ASSERT_TRUE(data.GetItemWithId(DressType::Hair, 2));
    EXPECT_EQ(data.GetItemWithId(DressType::Coat, 1), nullptr);
    EXPECT_TRUE(t.LogContains("dressItem is not exist"));
}

// A doll with hair pieces 0..2 under one parent and a coat parent; piece 0 shown.
struct Doll {
    // Declared first, so the engine exists before the constructor body builds into it. The raw
    // pointers below only refer to scene objects; nothing here deletes them.
    TestEngine t;
    DressModelManager* doll = nullptr;
    Transform* hair = nullptr;
    std::vector<GameObject*> pieces;
    Doll() {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Doll");
            doll = g->AddComponent<DressModelManager>();
            hair = GameObject::CreateUI("Hair", g->transform())->transform();
            // Each piece's id equals its index, so position i of Shown() answers for item id i.
            for (int i = 0; i < 3; ++i) pieces.push_back(Piece("hair" + std::to_string(i), hair, i, i == 0));
            // An active child without a DataInt, there to show that the doll leaves objects it
            // cannot identify as they are.
            GameObject::CreateUI("NoData", hair)->SetActive(true);
            // Hair is the one type given a path, which lets a later step choose a type that has
            // none.
            doll->entityPaths = {{DressType::Hair, hair, nullptr, nullptr}};
        });
        t.Step();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> v;
        for (GameObject* p : pieces) v.push_back(p->activeSelf());
        return v;
    }
};

TEST(DressModelManagerTest, ItemChangesShowTheItemsPiecesOfTheChosenCategory) {
    Doll d;
    // Drops whatever type and id an earlier test left in the static record, so the first item
    // change really comes without a chosen category.
    DressUpEvent::e = DressUpEvent();
    DressUpEvent::ChangeItem(1);  // no category yet: nothing shows, the sound still plays
    EXPECT_EQ(d.Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(d.t.LogContains("play sound:换装小件"));

    DressUpEvent::ChangeType(DressType::Hair);
    DressUpEvent::ChangeItem(2);
    EXPECT_EQ(d.Shown(), (std::vector<bool>{false, false, true}));
    DressUpEvent::ChangeItem(9);  // an id no piece carries: the shown piece goes
    EXPECT_EQ(d.Shown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(d.hair->Find("NoData")->gameObject()->activeSelf());

    d.doll->SetEnabled(false);  // a disabled doll misses events
    DressUpEvent::ChangeItem(1);
    EXPECT_EQ(d.Shown(), (std::vector<bool>{false, false, false}));
    d.doll->SetEnabled(true);
    // Were Hair still the category, the next ChangeItem(1) would show hair1. All pieces staying
    // hidden proves that the new type replaced it, path or no path.
    DressUpEvent::ChangeType(DressType::Coat);  // no path of this type
    DressUpEvent::ChangeItem(1);
    EXPECT_EQ(d.Shown(), (std::vector<bool>{false, false, false}));
}

TEST(DressModelManagerTest, RevealsArePaintedInAndOutInsteadOfVanishing) {
    Doll d;
    GameObject* extra[4];
    struct Case {
        bool hide2Display;
        float completion;
        bool activeAfter;
        bool hide2DisplayAfter;
    };
    // Each row is a reveal that is not the chosen item. Two things decide its fate: the direction
    // it was painting and whether completion is above 0. A reveal at exactly 0 keeps both its
    // active state and its direction.
    const Case cases[] = {
        {true, 0.4f, true, false},   // begun painting in: reversed, kept
        {true, 0.0f, true, true},    // not begun: left alone
        {false, 0.4f, false, false}, // painting out begun: hidden
        {false, 0.0f, true, false},  // not begun: left alone
    };
    for (int i = 0; i < 4; ++i) {
        // Ids 10 to 13 never match the chosen 7, so all four reveals are treated as pieces on
        // their way out.
        extra[i] = Piece("r" + std::to_string(i), d.hair, 10 + i, true);
        Reveal(extra[i], cases[i].hide2Display, cases[i].completion);
    }
    GameObject* target = Piece("target", d.hair, 7, false);
    // The target starts inactive, painting out and at 0.6, so choosing it must change all three:
    // active, painting in, and completion back to 0 so that the painting starts from nothing.
    ImageChange* targetReveal = Reveal(target, false, 0.6f);
    // Called directly with a parent and an id, so neither an event nor a chosen category is
    // involved.
    d.doll->EntitySetDisplay(d.hair, 7);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(targetReveal->Hide2Display);
    EXPECT_EQ(targetReveal->completion, 0);
    for (int i = 0; i < 4; ++i) {
        auto* r = extra[i]->GetComponent<ImageChange>();
        EXPECT_EQ(extra[i]->activeSelf(), cases[i].activeAfter) << i;
        EXPECT_EQ(r->Hide2Display, cases[i].hide2DisplayAfter) << i;
    }
    EXPECT_EQ(extra[0]->GetComponent<ImageChange>()->completion, 0);  // reset for painting out
    d.doll->EntitySetDisplay(nullptr, 7);  // no parent: nothing
}

TEST(ModelScaleControllerTest, FaceCategoriesZoomInOthersZoomOut) {
    TestEngine t;
    ModelScaleController* zoom = nullptr;
    t.Build([&] {
        zoom = GameObject::CreateUI("DollRect")->AddComponent<ModelScaleController>();
        // Zooming in goes to these values; zooming out returns to scale 1 and y 0, as the Coat and
        // Shoe steps expect.
        zoom->zoomScale = {2, 2, 2};
        zoom->zoomPos = {0, -300, 0};
    });
    t.Step();
    auto* rt = static_cast<RectTransform*>(zoom->transform());
    struct Step {
        DressType type;
        float scale;
        float y;
    };
    // Pupil follows Hair directly, so the doll is already at scale 2 and y -300; a tween must run
    // all the same.
    for (const Step& s : {Step{DressType::Hair, 2, -300}, Step{DressType::Coat, 1, 0}, Step{DressType::Hair, 2, -300},
                          Step{DressType::Pupil, 2, -300}, Step{DressType::Shoe, 1, 0}}) {
        DressUpEvent::ChangeType(s.type);
        // Each step is looked at twice: at 0.5 s the tween must still run, and at 1.05 s it must
        // have landed on its end values. A change of the zoom time has to stay between the two.
        t.Advance(0.5f);
        EXPECT_TRUE(Tweens::IsTweening(rt)) << static_cast<int>(s.type);  // also when already there
        t.Advance(0.55f);
        EXPECT_FLOAT_EQ(rt->localScale().x, s.scale) << static_cast<int>(s.type);
        EXPECT_FLOAT_EQ(rt->anchoredPosition().y, s.y);
    }
    // The Shoe tween has ended by now, so a running tween could only come from this item change.
    DressUpEvent::ChangeItem(1);  // ignored
    EXPECT_FALSE(Tweens::IsTweening(rt));
}
