// Channel switches, the brand display, the rate prompt and buttons, the single more-games button and
// the customer-service panel.
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/objects/GameObjectTools.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/rating/CustomerServiceCtrl.h"
#include "services/rating/DanGeMoreGameBtn.h"
#include "services/rating/LikeBtn.h"
#include "services/rating/RateUsCtrl.h"
#include "services/switches/ChannelSwitches.h"
#include "ui/views/ViewItemDisplay.h"

using namespace appstest;
using CompanyType = MyADManager::CompanyType;

TEST(ChannelSwitches, OwnObjectSwitchesFollowTheChannelAndDoNothingWithoutAnAdManager) {
    struct Case {
        int channel;  // -2: no ad manager
        std::vector<ADType> list;
        bool enableActive, disableActive;
    };
    const std::vector<ADType> def{ADType::Google};
    // The two switches are opposites: a listed channel keeps the first object on and turns the
    // second off. Without an ad manager neither acts and both stay on. ADType::All in a list is no
    // wildcard, as it matches channel -1 but not channel 2.
    for (const Case& c : {Case{-2, def, true, true}, Case{0, def, true, false}, Case{1, def, false, true},
                          Case{3, def, false, true}, Case{-1, {ADType::Honor}, false, true},
                          Case{-1, {ADType::All}, true, false}, Case{2, {ADType::All}, false, true}}) {
        AppsFixture f("Game");
        if (c.channel != -2) f.AddAds(static_cast<ADType>(c.channel));
        GameObject* on = nullptr;
        GameObject* off = nullptr;
        f.t->Build([&] {
            on = GameObject::Create("On");
            on->AddComponent<EnableWithADType>();
            off = GameObject::Create("Off");
            off->AddComponent<DisableWithADType>();
        });
        // Scene data sets the lists before the objects wake: rebuild with them.
        if (c.list != def) {
            GameObjectTools::Destroy(on);
            GameObjectTools::Destroy(off);
            f.t->Build([&] {
                on = GameObject::Create("On2");
                // The component reads its list when the object wakes. The object is therefore
                // inactive while the list is filled in, and SetActive(true) then applies it.
                on->SetActive(false);
                on->AddComponent<EnableWithADType>()->typeList = c.list;
                on->SetActive(true);
                off = GameObject::Create("Off2");
                off->SetActive(false);
                off->AddComponent<DisableWithADType>()->isDisableTypeList = c.list;
                off->SetActive(true);
            });
        }
        EXPECT_EQ(on->activeSelf(), c.enableActive) << c.channel;
        EXPECT_EQ(off->activeSelf(), c.disableActive) << c.channel;
    }
}

TEST(ChannelSwitches, ManagersApplyMatchingEntriesInOrderByChannelAndBrand) {
    AppsFixture f("Game");
    f.AddAds(ADType::HonorHaiWai, [](MyADManager& m) { m.companyType = CompanyType::dowlinapps; });
    GameObject *both = nullptr, *later = nullptr, *brandAll = nullptr, *brumelt = nullptr, *other = nullptr;
    f.t->Build([&] {
        both = GameObject::Create("Both");
        later = GameObject::Create("Later");
        later->SetActive(false);
        brandAll = GameObject::Create("BrandAll");
        brandAll->SetActive(false);
        brumelt = GameObject::Create("Brumelt");
        brumelt->SetActive(false);
        other = GameObject::Create("OtherChannel");
        auto* m = GameObject::Create("Switch")->AddComponent<EnableWithADTypeManager>();
        // An entry holds the channel, the objects to switch on and the objects to switch off. both
        // stands in the two lists and ends up off, so switching off comes second within an entry.
        m->displayGOs.push_back({ADType::HonorHaiWai, {both}, {both, later}});
        // later was switched off by the entry before and is switched on here, so the entries must
        // be applied in the order they were added.
        m->displayGOs.push_back({ADType::HonorHaiWai, {later}, {}});
        m->displayGOs.push_back({ADType::Google, {}, {other}});
        // ADType::All does not match the running channel, so other stays on. For the brand it is
        // different: CompanyType::all in the second manager does match dowlinapps.
        m->displayGOs.push_back({ADType::All, {}, {other}});
        auto* m2 = GameObject::Create("Switch2")->AddComponent<EnableWithADTypeManager2>();
        m2->displayGOs.push_back({ADType::HonorHaiWai, CompanyType::all, {brandAll}, {}});
        m2->displayGOs.push_back({ADType::HonorHaiWai, CompanyType::Brumelt, {brumelt}, {}});
    });
    f.t->Step();
    EXPECT_FALSE(both->activeSelf());
    EXPECT_TRUE(later->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_TRUE(brandAll->activeSelf());
    EXPECT_FALSE(brumelt->activeSelf());
}

TEST(ChannelSwitches, TheBrandDisplayAlwaysShowsDowlinapps) {
    AppsFixture f("Game");
    // The brand is deliberately not the one that ends up on show, which proves that companyType
    // has no say in the result.
    f.AddAds(ADType::Google, [](MyADManager& m) { m.companyType = CompanyType::Brumelt; });
    GameObject *t = nullptr, *b = nullptr, *d = nullptr;
    f.t->Build([&] {
        GameObject* root = GameObject::Create("Brand");
        // The root sleeps until the three fields are filled, and waking it makes the choice. Each
        // child starts in the opposite of its expected state, so none of the checks can pass by
        // doing nothing.
        root->SetActive(false);
        t = GameObject::Create("T", root->transform());
        b = GameObject::Create("B", root->transform());
        d = GameObject::Create("D", root->transform());
        d->SetActive(false);
        auto* item = root->AddComponent<GameVersionItem>();
        item->tarvosenGO = t;
        item->brumeltGO = b;
        item->dowlinGO = d;
        root->SetActive(true);
    });
    EXPECT_FALSE(t->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(d->activeSelf());
}

// ---------------------------------------------------------------- rating

namespace {

struct RatePrompt {
    RateUsCtrl* ctrl = nullptr;
    // AddPrompt adds no CanvasGroup of its own, so the tests rely on RateUsCtrl's object having
    // one.
    CanvasGroup* group() const { return ctrl->gameObject()->GetComponent<CanvasGroup>(); }
};

// Builds a prompt with its three buttons in the current scene and runs a frame. A scene load ends
// the old prompt, so the caller must take the returned one after each load.
RatePrompt AddPrompt(AppsFixture& f) {
    RatePrompt p;
    f.t->Build([&] {
        GameObject* root = GameObject::CreateUI("RateUs");
        p.ctrl = root->AddComponent<RateUsCtrl>();
        p.ctrl->comitBtn = GameObject::CreateUI("Commit", root->transform())->AddComponent<Button>();
        p.ctrl->cancelBtn1 = GameObject::CreateUI("Cancel1", root->transform())->AddComponent<Button>();
        p.ctrl->cancelBtn2 = GameObject::CreateUI("Cancel2", root->transform())->AddComponent<Button>();
    });
    f.t->Step();
    return p;
}

}  // namespace

TEST(RateUsCtrl, ShowsOnEveryFourthLoadUntilThePlayerRates) {
    AppsFixture f("Map");
    f.AddAds(ADType::Google);
    std::vector<bool> shown;
    RatePrompt p;
    for (int load = 1; load <= 8; ++load) {
        f.t->engine().LoadSceneNow("Map");
        p = AddPrompt(f);
        // The prompt fades in, and 0.55 s is enough for alpha to reach exactly 1 when it is due.
        f.t->Advance(0.55f);
        shown.push_back(p.group()->alpha() == 1);
        if (load == 4) {
            EXPECT_TRUE(p.group()->blocksRaycasts());
            // Cancelling hides the prompt but does not count as a rating, so it comes back at load
            // 8.
            p.ctrl->cancelBtn2->onClick.Invoke();
            f.t->Advance(0.55f);
            EXPECT_EQ(p.group()->alpha(), 0);
        }
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    EXPECT_EQ(PlayerPrefs::GetInt("MapLoadTime", 0), 8);
    // p is the prompt from load 8, which is still on screen. Committing stores the rating and
    // calls the platform at once, while the prompt itself waits.
    p.ctrl->comitBtn->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("RateUs1Time", 0), 1);
    EXPECT_EQ(f.Count("RateUs"), 1u);
    EXPECT_TRUE(f.t->LogContains("RateUs 直接跳转网页"));
    // The prompt is still fully visible 0.9 s after the commit and gone after 0.9 + 0.65 = 1.55 s,
    // so the hiding starts with a delay.
    f.t->Advance(0.9f);
    EXPECT_EQ(p.group()->alpha(), 1);
    f.t->Advance(0.65f);
    EXPECT_EQ(p.group()->alpha(), 0);
    // Load 12 would be the next fourth load. The prompt stays hidden there because a rating has
    // been stored.
    for (int load = 9; load <= 12; ++load) {
        f.t->engine().LoadSceneNow("Map");
        p = AddPrompt(f);
        f.t->Advance(0.55f);
        EXPECT_EQ(p.group()->alpha(), 0);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("MapLoadTime", 0), 8);  // frozen
    // Removing the saved state lifts the block, and the fourth of the next loads shows the prompt
    // again.
    RateUsCtrl::ClearSave();
    std::vector<bool> again;
    for (int load = 9; load <= 12; ++load) {
        f.t->engine().LoadSceneNow("Map");
        p = AddPrompt(f);
        f.t->Advance(0.55f);
        again.push_back(p.group()->alpha() == 1);
    }
    EXPECT_EQ(again, (std::vector<bool>{false, false, false, true}));
    // ClearSave can be called from C++ but must not be found by name through the type's method
    // table.
    EXPECT_EQ(RateUsCtrl::StaticType().FindMethod("ClearSave"), nullptr);
}

TEST(LikeBtn2, AsksForRatingOverseasAndTheConfirmationPageElsewhere) {
    struct Case {
        ADType channel;
        bool overseasCanvas;
        std::string call, log;
    };
    // The channel picks the call and the overseas canvas only decides whether a CommentClick
    // report is sent. The second row separates the two: Google with a canvas still opens the
    // confirmation page, yet it reports.
    for (const Case& c : {Case{ADType::Google, false, "ShowCommon", "RateUs 二次确认页面"},
                          Case{ADType::Google, true, "ShowCommon", "RateUs 二次确认页面"},
                          Case{ADType::HonorHaiWai, true, "RateUs", ""}}) {
        AppsFixture f("Game");
        f.AddAds(c.channel);
        if (c.overseasCanvas) f.t->Build([&] { GameObject::CreateUI("Overseas")->AddComponent<Canvas_Start_Honor_overseas>(); });
        f.t->Step();
        LikeBtn2::Click();
        EXPECT_EQ(f.Count(c.call), 1u);
        EXPECT_EQ(f.Count(c.call == "RateUs" ? "ShowCommon" : "RateUs"), 0u);
        if (!c.log.empty()) {
            EXPECT_TRUE(f.t->LogContains(c.log));
        }
        EXPECT_TRUE(f.StepUntil([&] { return f.server.RequestsOf("/v1/api/CommentClick").size() == (c.overseasCanvas ? 1u : 0u); }, 3))
            << c.overseasCanvas;
        // Without a canvas the wait above is over at once, because zero requests are already
        // there. The extra time lets an unwanted or repeated report show up before the second
        // count.
        f.Settle(10);
        EXPECT_EQ(f.server.RequestsOf("/v1/api/CommentClick").size(), c.overseasCanvas ? 1u : 0u);
    }
}

TEST(DanGeMoreGameBtn, LivesOnlyOverseasWobblesAndChangesAppEveryFiveSeconds) {
    {
        // On the Honor channel the button switches its own object off.
        AppsFixture f("Game");
        f.AddAds(ADType::Honor);
        DanGeMoreGameBtn* b = nullptr;
        f.t->Build([&] { b = GameObject::CreateUI("Single")->AddComponent<DanGeMoreGameBtn>(); });
        f.t->Step();
        EXPECT_FALSE(b->gameObject()->activeSelf());
    }
    AppsFixture f("Game");
    f.AddAds(ADType::HonorHaiWai);
    Canvas_Start_Honor_overseas* canvas = nullptr;
    DanGeMoreGameBtn* b = nullptr;
    Text* name = nullptr;
    f.t->Build([&] {
        canvas = GameObject::CreateUI("Overseas")->AddComponent<Canvas_Start_Honor_overseas>();
        GameObject* root = GameObject::CreateUI("Single");
        b = root->AddComponent<DanGeMoreGameBtn>();
        b->rotateSlot = GameObject::CreateUI("Slot", root->transform());
        auto* tile = GameObject::CreateUI("Tile", root->transform())->AddComponent<RecommendedGameDisplayItem>();
        name = GameObject::CreateUI("Name", tile->transform())->AddComponent<Text>();
        // A marker text that shows whether the tile has been given an app.
        name->SetText("own picture");
        tile->txt = name;
        b->item = tile;
    });
    f.t->Step();
    EXPECT_TRUE(b->gameObject()->activeSelf());
    f.t->Advance(0.5f);
    EXPECT_NE(b->rotateSlot->transform()->localEulerAngles().z, 0);  // wobbling
    // Counted from the start, the checks fall at 0.5 s in the first wobble, at 1.1 s at rest and
    // at 2.1 s in the second wobble.
    f.t->Advance(0.6f);
    EXPECT_NEAR(b->rotateSlot->transform()->localEulerAngles().z, 0, 0.01f);
    f.t->Advance(1.0f);  // the next wobble 2 s after the first
    EXPECT_NE(b->rotateSlot->transform()->localEulerAngles().z, 0);
    // This brings the clock to 5.1 s, past the first change of app, which finds an empty list.
    f.t->Advance(3);
    EXPECT_EQ(name->text(), "own picture");  // no list: the picture stays
    // The list is filled by hand together with its count. With one app in it, the pick is certain.
    canvas->appInfos = {JsonNode::Parse(R"({"app_name":"a","app_image":"","app_url":"u","tag_name":"0"})")};
    canvas->appInfoNum = 1;
    // Slightly more than five seconds, so one change is bound to fall within it wherever the timer
    // stands.
    f.t->Advance(5.1f);
    EXPECT_EQ(name->text(), "a");
}

TEST(CustomerServiceCtrl, HidesTheBannerWhileOpenAndShowsItOnClose) {
    struct Case {
        ADType channel;
        float bannerAfter;
    };
    // bannerAfter is the wait between closing the panel and the banner's return: none on Google,
    // 0.2 s overseas.
    for (const Case& c : {Case{ADType::Google, 0}, Case{ADType::HonorHaiWai, 0.2f}}) {
        AppsFixture f("Game");
        f.AddAds(c.channel);
        CustomerServiceCtrl* panel = nullptr;
        f.t->Build([&] {
            if (c.channel == ADType::HonorHaiWai) GameObject::CreateUI("Overseas")->AddComponent<Canvas_Start_Honor_overseas>();
            GameObject* root = GameObject::CreateUI("Service");
            panel = root->AddComponent<CustomerServiceCtrl>();
            panel->bgView = GameObject::CreateUI("BG", root->transform())->AddComponent<ViewItemDisplay>();
            panel->contentView = GameObject::CreateUI("Content", root->transform())->AddComponent<ViewItemDisplay>();
            panel->openBtn = GameObject::CreateUI("Open", root->transform())->AddComponent<Button>();
            panel->closeBtn = GameObject::CreateUI("Close", root->transform())->AddComponent<Button>();
        });
        // Lets the calls made at startup happen before the counts are taken. The checks below
        // compare with these counts and not with zero.
        f.t->Advance(2);
        const size_t hidden = f.Count("HideBanner"), shown = f.Count("ShowBanner");
        panel->openBtn->onClick.Invoke();
        EXPECT_TRUE(panel->contentView->isShowing());
        EXPECT_EQ(f.Count("HideBanner"), hidden + 1);
        f.t->Advance(1);
        panel->closeBtn->onClick.Invoke();
        // Close to no time has passed, so a banner that comes back at once is already counted and
        // a delayed one is not.
        f.t->Advance(0.01f);
        EXPECT_FALSE(panel->contentView->isShowing());
        if (c.bannerAfter > 0) {
            EXPECT_EQ(f.Count("ShowBanner"), shown);
            // Together with the step before, this makes 0.22 s since the close, just past the
            // delay of 0.2 s.
            f.t->Advance(c.bannerAfter + 0.01f);
        }
        EXPECT_EQ(f.Count("ShowBanner"), shown + 1);
    }
}
