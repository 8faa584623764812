// Rewarded unlock buttons: their keys, the alternating lock, unlocks kept for the run or saved, the
// same-type unlock, the miss notice and the reward event.
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "DressUpSystem/DressUpDataItem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/scene/DataInt.h"
#include "services/rewards/MissRewardView.h"
#include "services/rewards/MyInterADShow.h"
#include "services/rewards/RewardBtn.h"
#include "services/rewards/RewardBtnEvent.h"
#include "ui/views/ViewItemDisplay.h"

using namespace appstest;

namespace {

// The factory gives the lock's root a Button because the tests tap it through
// btnEntity->GetComponent<Button>(). The Lock child with its Image completes the overlay.
void RegisterOverlay(TestEngine& t) {
    t.engine().RegisterResource("RewardAdBtnPrefab", [] {
        GameObject* g = GameObject::CreateUI("RewardAdBtnPrefab");
        g->AddComponent<Button>();
        GameObject::CreateUI("Lock", g->transform())->AddComponent<Image>();
        return g;
    });
}

// A button Item<n> under Canvas/Panel, with a reward lock.
RewardBtn* AddButton(GameObject* panel, const std::string& name, const std::function<void(RewardBtn&)>& configure = {}) {
    GameObject* g = GameObject::CreateUI(name, panel->transform());
    g->AddComponent<Button>();
    auto* b = g->AddComponent<RewardBtn>();
    if (configure) configure(*b);
    return b;
}

// Each scene is named Lv4, which is the prefix of the keys expected below. The overlay resource
// and the standby flag are set before Build, so they are in place when a test adds its buttons.
// ready = false stands for a channel with no video loaded.
struct RewardScene : AppsFixture {
    GameObject* panel = nullptr;
    explicit RewardScene(ADType channel, bool ready = true) : AppsFixture("Lv4") {
        RegisterOverlay(*t);
        AddAds(channel, [&](MyADManager& m) { m.isAutoShowOpen = false; });
        ads->RewardIsStandBY = ready;
        t->Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            panel = GameObject::CreateUI("Panel", canvas->transform());
        });
    }
    // Plays a whole reward: the tap on the lock starts it and RewardFinish reports the video as
    // watched. The button must still have its lock, since btnEntity is dereferenced without a
    // check.
    void Earn(RewardBtn* b) {
        b->btnEntity->GetComponent<Button>()->onClick.Invoke();
        ads->RewardFinish("");
    }
};

}  // namespace

TEST(RewardBtn, KeysFollowTheSceneAndTheObjectPath) {
    RewardScene f(ADType::Google);
    RewardBtn *item = nullptr, *rootItem = nullptr;
    f.t->Build([&] {
        item = AddButton(f.panel, "Item3");
        rootItem = GameObject::CreateUI("Item3")->AddComponent<RewardBtn>();
    });
    // The key is the scene, the ancestors joined by single underscores, then two underscores and
    // the object's own name. Canvas/Panel/Item3 in Lv4 gives Lv4_Canvas_Panel__Item3. A root
    // object has no ancestors, so only the double underscore stands between scene and name.
    EXPECT_EQ(item->key, "Lv4_Canvas_Panel__Item3");
    EXPECT_EQ(rootItem->key, "Lv4__Item3");
    f.t->Build([&] {
        auto* data = GameObject::CreateUI("Data", item->transform())->AddComponent<DataInt>();
        data->intValue1 = 5;
        data->intValue2 = 2;
    });
    // The DataInt child arrived after the key was made, so the key has to be rebuilt by hand. Its
    // two values are appended in order, here _5_2, which keeps apart items that share a name and a
    // path.
    item->UpdateKey();
    EXPECT_EQ(item->key, "Lv4_Canvas_Panel__Item3_5_2");
}

TEST(RewardBtn, CheckLocksOddItemsByTheirDataOrTheirParentsPlace) {
    RewardScene f(ADType::Google);
    struct Case {
        int dataValue;  // -1: no DataInt
        int parentIndex;
        bool locked;
    };
    // The parity of intValue1 decides when there is a DataInt: 5 locks, and 4 stays open although
    // the parent sits at the odd index 1. Without one, the parent's sibling index decides, so 1
    // locks while 0 and 2 do not.
    const Case cases[] = {{5, 0, true}, {4, 1, false}, {-1, 1, true}, {-1, 0, false}, {-1, 2, false}};
    for (const Case& c : cases) {
        RewardBtn* b = nullptr;
        f.t->Build([&] {
            GameObject* list = GameObject::CreateUI("List");
            // The fillers come first, so that Cell ends up at exactly sibling index parentIndex.
            for (int i = 0; i < c.parentIndex; ++i) GameObject::CreateUI("Before", list->transform());
            GameObject* cell = GameObject::CreateUI("Cell", list->transform());
            // Elsewhere a button has its lock as soon as Build is done. AutoCreate is off here so
            // that the lock expected below is left to Check.
            b = AddButton(cell, "Item", [](RewardBtn& r) { r.AutoCreate = false; });
            if (c.dataValue >= 0) GameObject::CreateUI("D", b->transform())->AddComponent<DataInt>()->intValue1 = c.dataValue;
        });
        b->Check();
        EXPECT_EQ(b->btnEntity.Get() != nullptr, c.locked) << c.dataValue << " " << c.parentIndex;
    }
}

// An unlock with SaveKey survives a restart; without it only the run. On plain channels every button
// of the type opens, inactive ones too, and stays open after a reload; on Honor the tapped one only.
TEST(RewardBtn, UnlocksAreKeptAsTheirButtonsSayAndTheTypeOpensTogether) {
    struct Case {
        ADType channel;
        bool saveKey;
        bool sameTypeOpen, tappedOpenAfterRestart;
    };
    const Case cases[] = {
        {ADType::Google, true, true, true},
        {ADType::Google, false, true, false},
        {ADType::Honor, true, false, true},
    };
    for (const Case& c : cases) {
        testsupport::TempFolder keep("reward-keep");
        // Both scenes of a case use this one folder, so what the first one saves is there for the
        // second. The path is static and has to be set before the first fixture is made.
        AppsFixture::keptFolder = keep.path().string();
        auto build = [&](RewardScene& f, std::vector<RewardBtn*>& out) {
            f.t->Build([&] {
                for (const char* name : {"Item1", "Item2", "Item3", "Other"}) {
                    out.push_back(AddButton(f.panel, name, [&](RewardBtn& r) {
                        r.SaveKey = c.saveKey;
                        // Three buttons share the type dress. Other has the type hat and shows
                        // that an unlock does not spill over into another type.
                        r.typeKey = std::string(name) == "Other" ? "hat" : "dress";
                    }));
                }
            });
        };
        std::vector<RewardBtn*> buttons;
        {
            RewardScene f(c.channel);
            build(f, buttons);
            // Item3 is switched off only after Build, so it already has a lock to lose, as the
            // next line asserts for all four buttons.
            buttons[2]->gameObject()->SetActive(false);
            for (RewardBtn* b : buttons) ASSERT_NE(b->btnEntity.Get(), nullptr);
            int events = 0;
            EventBus::AddListener<RewardBtnEvent>([&](const RewardBtnEvent& e) {
                ++events;
                EXPECT_EQ(e.rewardKey, "Lv4_Canvas_Panel__Item1");
            });
            f.Earn(buttons[0]);
            // On Honor the locks go with the video and come back with the next one.
            if (c.channel == ADType::Honor) f.ads->RewardSuccess("");
            f.t->Step();
            // One tap sends one event, carrying the tapped button's key, even on Google where
            // three buttons open together.
            EXPECT_EQ(events, 1);
            EXPECT_EQ(buttons[0]->btnEntity.Get(), nullptr);
            EXPECT_EQ(buttons[1]->btnEntity.Get() == nullptr, c.sameTypeOpen);
            EXPECT_EQ(buttons[2]->btnEntity.Get() == nullptr, c.sameTypeOpen);
            EXPECT_NE(buttons[3]->btnEntity.Get(), nullptr);
        }
        // usedKeyList is static and is not tied to a scene, so ending the first scene does not by
        // itself stand for a new process. Emptying it leaves only what was saved.
        if (!c.saveKey) RewardBtn::usedKeyList.clear();  // a new run of the program
        // The old pointers belong to the scene that has just ended, and build appends. Without the
        // clear, buttons[0] would still be the old Item1.
        buttons.clear();
        RewardScene again(c.channel);
        build(again, buttons);
        EXPECT_EQ(buttons[0]->btnEntity.Get() == nullptr, c.tappedOpenAfterRestart);
        // The second button is open again only if the type opened together and the unlock was
        // saved. On Google that holds with SaveKey and fails without it. On Honor the saved unlock
        // covers Item1 alone, so Item2 is locked.
        EXPECT_EQ(buttons[1]->btnEntity.Get() == nullptr, c.tappedOpenAfterRestart && c.sameTypeOpen);
        // The static folder would otherwise be taken over by fixtures made later, after keep has
        // gone out of scope.
        AppsFixture::keptFolder.clear();
    }
}

TEST(RewardBtn, AnEmptyTypeOpensOnlyTheTappedButton) {
    RewardScene f(ADType::Google);
    RewardBtn *a = nullptr, *b = nullptr;
    f.t->Build([&] {
        // Neither button is given a typeKey, so both hold the same default. Equal empty types must
        // not count as a match, or one video would open every untyped button.
        a = AddButton(f.panel, "A");
        b = AddButton(f.panel, "B");
    });
    f.Earn(a);
    EXPECT_EQ(a->btnEntity.Get(), nullptr);
    EXPECT_NE(b->btnEntity.Get(), nullptr);
}

TEST(RewardBtn, TheTypeComesFromTheDressUpRecord) {
    RewardScene f(ADType::Google);
    RewardBtn* b = nullptr;
    f.t->Build([&] {
        GameObject* g = GameObject::CreateUI("Piece", f.panel->transform());
        // The record gets its typeName before RewardBtn joins the same object, so the button can
        // take its type from there. The test never sets typeKey itself.
        g->AddComponent<DressUpDataItem>()->typeName = "shoes";
        b = g->AddComponent<RewardBtn>();
    });
    EXPECT_EQ(b->typeKey, "shoes");
}

TEST(RewardBtn, WithoutAVideoTheMissNoticeShowsAndTheLockStays) {
    RewardScene f(ADType::Google, false);
    RewardBtn* b = nullptr;
    f.t->Build([&] { b = AddButton(f.panel, "Item1"); });
    // Calls made while the scene was built are dropped, so the single IsRewardVideoReady counted
    // below belongs to the tap.
    f.calls().ClearCalls();
    b->btnEntity->GetComponent<Button>()->onClick.Invoke();
    EXPECT_TRUE(MissRewardView::Instance()->GetComponent<ViewItemDisplay>() != nullptr);
    EXPECT_EQ(f.Count("IsRewardVideoReady"), 1u);
    EXPECT_NE(b->btnEntity.Get(), nullptr);
}

TEST(RewardBtn, ChannelsDecideWhetherALockExists) {
    struct Case {
        ADType channel;
        bool always, ready, locked;
    };
    // HonorHaiWai has a lock only with alwaysActive. Honor has none while no video is ready, even
    // with alwaysActive set. Tencent locks without a video and without the flag.
    const Case cases[] = {
        {ADType::HonorHaiWai, false, true, false},
        {ADType::HonorHaiWai, true, true, true},
        {ADType::Honor, true, false, false},
        {ADType::Tencent, false, false, true},
    };
    for (const Case& c : cases) {
        RewardScene f(c.channel, c.ready);
        RewardBtn* b = nullptr;
        f.t->Build([&] { b = AddButton(f.panel, "Item1", [&](RewardBtn& r) { r.alwaysActive = c.always; }); });
        EXPECT_EQ(b->btnEntity.Get() != nullptr, c.locked) << static_cast<int>(c.channel);
    }
    // On Honor the locks appear when a video becomes ready.
    RewardScene honor(ADType::Honor, false);
    RewardBtn* b = nullptr;
    honor.t->Build([&] { b = AddButton(honor.panel, "Item1"); });
    EXPECT_EQ(b->btnEntity.Get(), nullptr);
    // The button was built without a lock. RewardSuccess alone must add one to the existing
    // button, with no rebuild.
    honor.ads->RewardSuccess("");
    EXPECT_NE(b->btnEntity.Get(), nullptr);
}

TEST(RewardBtnFinishTest, LogsTheEvent) {
    RewardScene f(ADType::Google);
    f.t->Build([&] { GameObject::Create("Listener")->AddComponent<RewardBtnFinishTest>(); });
    // A frame runs between adding the listener and sending the event. The log must then hold the
    // event's label, the method name and the key.
    f.t->Step();
    RewardBtnEvent::FinishReward("k1", nullptr);
    EXPECT_TRUE(f.t->LogContains("激励广告完成事件"));
    EXPECT_TRUE(f.t->LogContains("FinishReward"));
    EXPECT_TRUE(f.t->LogContains("k1"));
}

TEST(MyInterADShow, TheFlagsPickTheInterstitial) {
    struct Case {
        bool gg, cb;
        std::string call;
    };
    // With both flags on, only the Admob call is made, so IsAutoShowGGInter takes precedence. The
    // Chartboost call needs that flag off, and with both off nothing is shown.
    for (const Case& c : {Case{true, true, "ShowAdmobInterstitial"}, Case{false, true, "ShowChartBoostInterstitial"},
                          Case{false, false, ""}}) {
        RewardScene f(ADType::Google);
        MyInterADShow* show = nullptr;
        f.t->Build([&] { show = GameObject::Create("Inter")->AddComponent<MyInterADShow>(); });
        show->IsAutoShowGGInter = c.gg;
        show->IsAutoShowCBInter = c.cb;
        f.calls().ClearCalls();
        show->ShowAD();
        const size_t gg = f.Count("ShowAdmobInterstitial"), cb = f.Count("ShowChartBoostInterstitial");
        // The sum catches a second interstitial shown next to the expected one, which a check of
        // the expected call alone would miss.
        EXPECT_EQ(gg + cb, c.call.empty() ? 0u : 1u);
        if (!c.call.empty()) {
            EXPECT_EQ(f.Count(c.call), 1u);
        }
    }
}
