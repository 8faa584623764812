// The consent screen of the domestic channel, the two privacy text views and the policy text they
// clean, and the brand's privacy page button.
#include <gtest/gtest.h>

#include "AppsFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/privacy/PolicyText.h"
#include "services/privacy/PrivacyPolicyView.h"
#include "services/privacy/YinSiZhengCeView.h"
#include "services/privacy/YinSiZhengCe_GuoNeiView.h"
#include "ui/views/ViewItemDisplay.h"

using namespace appstest;

TEST(PolicyText, TagsAndEntitiesGoInOnePassAndOddTextStays) {
    // The UTF-8 bytes of a no-break space. The domestic cleaning uses it in place of ordinary
    // spaces, so wrapped text does not break there.
    const std::string nb = "\xC2\xA0";
    struct Case {
        std::string html, domestic, overseas;
    };
    // Domestic cleaning turns paragraph ends and br tags into line feeds and closes non-empty text
    // with one; a doubled closing tag adds no second. Overseas cleaning drops tags and entities
    // without a replacement, so words around &nbsp; join. Entities are removed rather than
    // decoded, and the remainder is not scanned again: "&&amp;;" loses its inner "&amp;" and stays
    // "&;". An unclosed "<", a name containing a space and a 32-letter name are not treated as
    // markup.
    const Case cases[] = {
        {"<p>Hello world</p><p>Second&nbsp;line</p>", "Hello" + nb + "world\nSecond" + nb + "line\n", "Hello worldSecondline"},
        {"a<br>b<br/>c", "a\nb\nc\n", "abc"},
        {"x&emsp;y&#8203;z", "xyz\n", "xyz"},
        {"a<b", "a<b\n", "a<b"},
        {"Tom & Jerry; x", "Tom" + nb + "&" + nb + "Jerry;" + nb + "x\n", "Tom & Jerry; x"},
        {"&&amp;;", "&;\n", "&;"},
        {"&" + std::string(32, 'a') + ";", "&" + std::string(32, 'a') + ";\n", "&" + std::string(32, 'a') + ";"},
        {"<p><b>bold</b> text</p></p>", "bold" + nb + "text\n", "bold text"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PolicyText::CleanDomestic(c.html), c.domestic) << c.html;
        EXPECT_EQ(PolicyText::CleanOverseas(c.html), c.overseas) << c.html;
    }
}

namespace {

// A consent screen with its three buttons, plus a separate policy text view with display, content,
// text and scroll bar. Nothing has been stepped when the constructor returns, so a test can still
// change fields before the views start.
struct ConsentScene : AppsFixture {
    PrivacyPolicyView* view = nullptr;
    YinSiZhengCe_GuoNeiView* text = nullptr;
    GameObject* screen = nullptr;
    Text* policy = nullptr;
    GameObject* content = nullptr;
    Button *accept = nullptr, *refuse = nullptr, *link = nullptr;

    explicit ConsentScene(const std::function<void(PrivacyPolicyView&)>& configure = {}) {
        AddAds(ADType::Honor);
        t->Build([&] {
            screen = GameObject::CreateUI("Consent");
            view = screen->AddComponent<PrivacyPolicyView>();
            accept = GameObject::CreateUI("Accept", screen->transform())->AddComponent<Button>();
            refuse = GameObject::CreateUI("Refuse", screen->transform())->AddComponent<Button>();
            link = GameObject::CreateUI("Link", screen->transform())->AddComponent<Button>();
            view->comitBtn = accept;
            view->cancelBtn = refuse;
            view->linkBtn = link;
            view->privacyPolicyGO = screen;
            // The text view sits outside the consent screen, and its display is a child object, so
            // the display can be switched off while the component's own object stays active.
            GameObject* holder = GameObject::CreateUI("PolicyText");
            text = holder->AddComponent<YinSiZhengCe_GuoNeiView>();
            GameObject* display = GameObject::CreateUI("Display", holder->transform());
            content = GameObject::CreateUI("Content", display->transform());
            GameObject* textObject = GameObject::CreateUI("Text", content->transform());
            policy = textObject->AddComponent<Text>();
            policy->SetFontSize(20);
            policy->SetWrap(true);
            // Only the width of 200 matters for wrapping; the fitter replaces the height of 10
            // with that of the laid out text.
            static_cast<RectTransform*>(textObject->transform())->SetSizeDelta({200, 10});
            textObject->AddComponent<ContentSizeFitter>();
            text->displayView = display;
            text->txt = policy;
            text->content = content;
            text->scrollbar = GameObject::CreateUI("Bar", display->transform())->AddComponent<Scrollbar>();
            // Runs last in the build and before the first step, so it can override the wiring
            // above or store a consent that the view will find on starting. An empty function
            // tests false and is skipped.
            if (configure) configure(*view);
        });
        // Registered before any step, so the reply is ready whichever way a test opens the text.
        // The body is the first case of the cleaning test, so its result is already known.
        server.Set("/port/api/protocal?p_type=1",
                   Json(R"({"status":"success","data":{"p_content":"<p>Hello world</p><p>Second&nbsp;line</p>"}})"));
    }
};

// Calls that must not happen before consent. After acceptance only the first three are checked.
const char* const kStartCalls[] = {"UMengStart", "showOpen", "GetPara", "GetAppList"};

}  // namespace

TEST(PrivacyPolicyView, NothingStartsBeforeConsentAndAcceptGoesOn) {
    ConsentScene f;
    f.t->Step();
    // Waiting for an answer nearly stops game time: one real second moves it by 0.0001 s. Anything
    // that must work under this screen, such as laying out the text, has to use unscaled time.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0001f);
    EXPECT_TRUE(f.screen->activeSelf());
    f.link->onClick.Invoke();  // the policy text may be fetched meanwhile
    ASSERT_TRUE(f.StepUntil([&] { return !f.policy->text().empty(); }));
    // Keeps running after the text has arrived, so a start call that merely came late would still
    // be caught.
    f.Settle(30);
    for (const char* call : kStartCalls) EXPECT_EQ(f.Count(call), 0u) << call;
    // The policy text is the one request allowed at this point; a second would mean that some
    // service had already contacted the server.
    ASSERT_EQ(f.server.Requests().size(), 1u);
    EXPECT_EQ(f.server.Requests()[0].path, "/port/api/protocal");
    // The key must be missing altogether, as showing the screen is not an answer.
    EXPECT_FALSE(PlayerPrefs::HasKey("Privacy consent"));

    f.accept->onClick.Invoke();
    EXPECT_EQ(PlayerPrefs::GetInt("Privacy consent", 0), 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(f.screen->activeSelf());
    f.t->Advance(0.5f);
    EXPECT_EQ(f.Count("UMengStart"), 1u);
    EXPECT_EQ(f.Count("showOpen"), 1u);
    EXPECT_EQ(f.Count("GetPara"), 1u);
    // A further end-of-initialisation signal must not start the service twice, so the count stays
    // at one.
    f.ads->HonorInitEnd();
    EXPECT_EQ(f.Count("UMengStart"), 1u);
}

TEST(PrivacyPolicyView, RefuseQuitsAndStoredOrSwitchedOffConsentGoesOn) {
    {
        ConsentScene f;
        f.t->Step();
        f.refuse->onClick.Invoke();
        EXPECT_TRUE(f.calls().quitRequested());
        // Refusing leaves no stored value, so it is not remembered as an answer of either kind.
        EXPECT_FALSE(PlayerPrefs::HasKey("Privacy consent"));
        EXPECT_EQ(f.Count("UMengStart"), 0u);
    }
    struct Case {
        bool stored, use;
    };
    // Each case carries one reason to skip the question: a stored consent with the screen in use,
    // or no stored consent with the screen switched off. Either must be enough alone.
    for (Case c : {Case{true, true}, Case{false, false}}) {
        ConsentScene f([&](PrivacyPolicyView& v) {
            v.isUsePrivacyPolicy = c.use;
            if (c.stored) PlayerPrefs::SetInt("Privacy consent", 1);
        });
        f.t->Step();
        EXPECT_FLOAT_EQ(Time::timeScale(), 1) << c.stored;
        EXPECT_FALSE(f.screen->activeSelf());
        f.t->Advance(0.5f);
        EXPECT_EQ(f.Count("UMengStart"), 1u) << c.stored;
    }
}

// Under the consent screen the text is laid out about 0.1 s of real time after it arrives: the
// content is the wrapped text's height + 150 and the scroll bar is at the top.
TEST(YinSiZhengCe_GuoNeiView, TheTextFitsTheContentAfterATenthOfASecond) {
    ConsentScene f;
    f.t->Step();
    f.text->Show();
    ASSERT_TRUE(f.StepUntil([&] { return !f.policy->text().empty(); }));
    // Measured in unscaled time because the consent screen holds the time scale at 0.0001, where
    // 0.1 s of game time would take about 1000 real seconds.
    const float arrived = Time::unscaledTime();
    const std::string nb = "\xC2\xA0";
    EXPECT_EQ(f.policy->text(), "Hello" + nb + "world\nSecond" + nb + "line\n");
    auto* contentRect = static_cast<RectTransform*>(f.content->transform());
    const float before = contentRect->rect().height;
    while (Time::unscaledTime() < arrived + 0.08f) f.t->Step();
    // The checks at 0.08 s and 0.13 s bracket the delay of 0.1 s, leaving room for whole frames on
    // both sides.
    EXPECT_FLOAT_EQ(contentRect->rect().height, before);
    while (Time::unscaledTime() < arrived + 0.13f) f.t->Step();
    // 200 units hold 20 characters of size 20: each 11-character line fits, two lines and the last
    // empty one.
    EXPECT_FLOAT_EQ(f.policy->rectTransform()->rect().height, 60);
    // Three lines of 20 units give 60, so the content becomes 210 high.
    EXPECT_FLOAT_EQ(contentRect->rect().height, 60 + 150);
    EXPECT_FLOAT_EQ(f.text->scrollbar->value(), 1);

    // A failed reply keeps the text.
    f.server.Set("/port/api/protocal?p_type=1", Json(R"({"status":"fail"})"));
    // Earlier lines are removed so that the wait below can end only on a message from this second
    // request.
    Log::Clear();
    f.text->Show();
    ASSERT_TRUE(f.StepUntil([&] { return f.t->LogContains("获取数据失败"); }));
    EXPECT_EQ(f.policy->text(), "Hello" + nb + "world\nSecond" + nb + "line\n");
}

// Landscape: the scroll area and the text take the root's width x 0.6623681; the open button and the
// consent link both open the view.
TEST(YinSiZhengCe_GuoNeiView, LandscapeLayoutAndItsOpeners) {
    ConsentScene f;
    GameObject *root = nullptr, *scroll = nullptr;
    Button* opener = nullptr;
    f.t->Build([&] {
        root = GameObject::CreateUI("Root");
        static_cast<RectTransform*>(root->transform())->SetSizeDelta({1000, 500});
        scroll = GameObject::CreateUI("Scroll", f.text->displayView->transform());
        static_cast<RectTransform*>(scroll->transform())->SetSizeDelta({300, 400});
        opener = GameObject::CreateUI("Open")->AddComponent<Button>();
        opener->gameObject()->AddComponent<YinSiViewOpenBtn>();
    });
    // Set before the first step, so the view already has its root, scroll area and orientation
    // when it starts.
    f.text->root = root;
    f.text->scrollView = scroll;
    f.text->isHorizontal = true;
    f.t->Step();
    EXPECT_FALSE(f.text->displayView->activeSelf());
    opener->onClick.Invoke();
    EXPECT_TRUE(f.text->displayView->activeSelf());
    ASSERT_TRUE(f.StepUntil([&] { return !f.policy->text().empty(); }));
    // 1000 x 0.6623681 = 662.3681, replacing the starting width of 300; the height of 400 must
    // survive. The tolerance absorbs float rounding.
    EXPECT_NEAR(static_cast<RectTransform*>(scroll->transform())->rect().width, 662.3681f, 1e-3);
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(scroll->transform())->rect().height, 400);
    EXPECT_NEAR(f.policy->rectTransform()->rect().width, 662.3681f, 1e-3);
    EXPECT_TRUE(f.t->LogContains("scrollView:"));
    // Close has to work without a close button assigned.
    f.text->closeBtn = nullptr;
    f.text->Close();
    EXPECT_FALSE(f.text->displayView->activeSelf());
    // The display was just closed, so its being active afterwards can only come from the link.
    f.link->onClick.Invoke();
    EXPECT_TRUE(f.text->displayView->activeSelf());
}

TEST(YinSiZhengCeView, TheBrandPicksThePathAndTheCountryIsPosted) {
    using Brand = MyADManager::CompanyType;
    for (Brand brand : {Brand::Brumelt, Brand::tarvosen, Brand::dowlinapps}) {
        AppsFixture f("LV1");
        f.AddAds(ADType::HonorHaiWai, [&](MyADManager& m) { m.companyType = brand; });
        YinSiZhengCeView* view = nullptr;
        Text* text = nullptr;
        f.t->Build([&] {
            GameObject::CreateUI("Canvas")->AddComponent<Canvas_Start_Honor_overseas>()->_country = "en-US";
            GameObject* g = GameObject::CreateUI("Policy");
            view = g->AddComponent<YinSiZhengCeView>();
            text = GameObject::CreateUI("Text", g->transform())->AddComponent<Text>();
            view->txt = text;
        });
        // Two of the three brands share one path; only the last has its own.
        const std::string path = brand == Brand::dowlinapps ? "/v1/api/protocolDowlinapps" : "/v1/api/protocolBrumelt";
        f.server.Set(path, Json(R"({"status":"200","data":{"content":"<p>A&emsp;B</p>"}})"));
        view->Show();
        // The domestic cleaning would have added a line feed, so the exact match shows that this
        // view uses the overseas one, which also drops the &emsp;.
        ASSERT_TRUE(f.StepUntil([&] { return text->text() == "AB"; }));
        const auto asked = f.server.RequestsOf(path);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].Field("country"), "en-US");
        EXPECT_EQ(f.server.RequestsOf("/v1/api/Protocol").size(), 1u);
        // Closing hides it 0.25 s later and asks for the banner 0.5 s after that.
        f.calls().ClearCalls();
        view->Close();
        f.t->Advance(0.2f);
        EXPECT_TRUE(view->GetComponent<ViewItemDisplay>()->isShowing());
        // Now 0.85 s after Close. The request came at 0.25 + 0.5 = 0.75 s, but the canvas waits
        // another 0.2 s, so the banner is due at about 0.95 s: not yet here, but before the next
        // check at 1.15 s.
        f.t->Advance(0.65f);
        EXPECT_EQ(f.Count("ShowBanner"), 0u);
        f.t->Advance(0.3f);  // the canvas's own 0.2 s
        EXPECT_EQ(f.Count("ShowBanner"), 1u);
        f.t->Advance(1);
        EXPECT_FALSE(view->GetComponent<ViewItemDisplay>()->isShowing());
    }
}

TEST(PrivacyPolicyBtn, TheBrandsPageOpensAndBrandAllOpensNothing) {
    using Brand = MyADManager::CompanyType;
    // The settings are static and outlive a fixture, so values left by other tests are cleared
    // first.
    ServerSettings::Reset();
    for (Brand brand : {Brand::dowlinapps, Brand::all}) {
        AppsFixture f;
        // Set for both brands, so in the second round nothing opens because of the brand and not
        // because an address is lacking.
        ServerSettings::privacyPage_dowlinapps = "https://example.com/privacy";
        f.AddAds(ADType::Honor, [&](MyADManager& m) { m.companyType = brand; });
        PrivacyPolicyBtn* button = nullptr;
        f.t->Build([&] { button = GameObject::CreateUI("B")->AddComponent<PrivacyPolicyBtn>(); });
        // Ensures that the warning checked below was logged by the click and not during the build.
        Log::Clear();
        button->Click();
        const auto opened = f.calls().CallsOf(PlatformCall::Kind::OpenUrl);
        if (brand == Brand::all) {
            EXPECT_TRUE(opened.empty());
            EXPECT_TRUE(f.t->LogContains("nothing opened", LogLevel::Warning));
        } else {
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].args[0], "https://example.com/privacy");
        }
    }
}
