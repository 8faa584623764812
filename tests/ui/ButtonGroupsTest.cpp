// Button groups (the choice shown whatever the start order, other groups and other event names left
// alone), the program-wide table of named groups, and the folding button menu on a camera canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/TestEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "ui/buttons/ButtonGroupLock.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/GroupBtn.h"
#include "ui/buttons/GroupBtnEvent.h"
#include "ui/scenes/SceneChangeCtrl.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

RectTransform* Rect(GameObject* g) { return static_cast<RectTransform*>(g->transform()); }

float Alpha(Transform* node) {
    auto* group = node->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

// An overlay canvas on a 1920 x 1080 screen with three "Group1" buttons 300 pixels apart (the
// second the default), made in the order given, and one "Group2" button; each has a selected and an
// unselected picture.
struct Groups {
    TestEngine t;
    std::array<GroupBtn*, 3> buttons{};
    GroupBtn* other = nullptr;

    static GroupBtn* Make(const std::string& name, Transform* parent, float x, const std::string& group) {
        GameObject* g = GameObject::CreateUI(name, parent);
        Rect(g)->SetSizeDelta({200, 100});
        Rect(g)->SetAnchoredPosition({x, 0});
        g->AddComponent<Image>();
        auto* b = g->AddComponent<GroupBtn>();
        b->groupId = group;
        b->selectedDisplay = GameObject::CreateUI("Selected", g->transform())->transform();
        b->unselectedDisplay = GameObject::CreateUI("Unselected", g->transform())->transform();
        return b;
    }

    explicit Groups(std::array<int, 3> order) {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* root = GameObject::CreateUI("Canvas");
            root->AddComponent<Canvas>();
            for (int i : order) {
                buttons[i] = Make("Btn" + std::to_string(i), root->transform(), -300.0f + 300.0f * i, "Group1");
                buttons[i]->defSelected = i == 1;
            }
            other = Make("Other", root->transform(), 0, "Group2");
            Rect(other->gameObject())->SetAnchoredPosition({0, 300});
        });
        t.Step();
    }

    // Which buttons show their selected picture and which their unselected one.
    std::string Shown() const {
        std::string out;
        for (GroupBtn* b : buttons) {
            const bool selected = Alpha(b->selectedDisplay.Get()) == 1,
                       unselected = Alpha(b->unselectedDisplay.Get()) == 1;
            out += selected && !unselected ? "S" : !selected && unselected ? "u" : "?";
        }
        return out;
    }
};

TEST(GroupBtn, TheDefaultIsChosenAfterStartUpWhateverTheStartOrder) {
    for (std::array<int, 3> order :
         {std::array{0, 1, 2}, std::array{2, 1, 0}, std::array{1, 0, 2}, std::array{0, 2, 1}}) {
        Groups g(order);
        const std::string row = std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        EXPECT_EQ(g.Shown(), "uSu") << row;
        EXPECT_EQ(g.t.LogCount("play sound:click_btn"), 1u) << row;  // the default's choice
        // The other group has no choice: neither picture.
        EXPECT_EQ(Alpha(g.other->selectedDisplay.Get()), 0) << row;
        EXPECT_EQ(Alpha(g.other->unselectedDisplay.Get()), 0) << row;
    }
}

TEST(GroupBtn, PressingAButtonMovesTheChoiceWithinItsGroupOnly) {
    Groups g({0, 1, 2});
    g.t.Click({960 + 300, 540});
    EXPECT_EQ(g.t.LogCount("play sound:click_btn"), 2u);
    EXPECT_EQ(g.Shown(), "uuS");
    EXPECT_EQ(GroupBtnEvent::LatestChoice("Group1"), g.buttons[2]->gameObject());

    g.t.Click({960, 540 + 300});  // the Group2 button
    EXPECT_EQ(g.Shown(), "uuS");
    EXPECT_EQ(Alpha(g.other->selectedDisplay.Get()), 1);

    GroupBtnEvent::Click("Group2", g.buttons[0]->gameObject());  // a Group2 choice naming a Group1 object
    EXPECT_EQ(g.Shown(), "uuS");
    GroupBtnEvent::Click("Group1", g.buttons[0]->gameObject());
    GroupBtnEvent::Trigger("Other");  // same group and object, another name
    EXPECT_EQ(g.Shown(), "Suu");
    EXPECT_EQ(GroupBtnEvent::e.EventName, "Other");

    // A button switched off during a choice keeps its pictures; one starting later shows the choice.
    g.buttons[0]->SetEnabled(false);
    g.buttons[1]->Click();
    EXPECT_EQ(g.Shown(), "SSu");
    GroupBtn* late = nullptr;
    g.t.Build([&] { late = Groups::Make("Late", g.buttons[0]->transform()->parent(), 0, "Group1"); });
    g.t.Step();
    EXPECT_EQ(Alpha(late->unselectedDisplay.Get()), 1);
    EXPECT_EQ(Alpha(late->selectedDisplay.Get()), 0);
}

TEST(GroupBtn, AChoiceFromASceneAlreadyLeftCountsForNothing) {
    {
        Groups g({0, 1, 2});
        ASSERT_TRUE(GroupBtnEvent::LatestChoice("Group1"));
    }
    TestEngine t;
    EXPECT_EQ(GroupBtnEvent::LatestChoice("Group1"), nullptr);
    GroupBtn* lone = nullptr;
    t.Build([&] {
        GameObject* root = GameObject::CreateUI("Canvas");
        root->AddComponent<Canvas>();
        lone = Groups::Make("Lone", root->transform(), 0, "Group1");
    });
    t.Step();
    EXPECT_EQ(Alpha(lone->selectedDisplay.Get()), 0);
    EXPECT_EQ(Alpha(lone->unselectedDisplay.Get()), 0);
}

TEST(ButtonGroupLock, EntersNamedObjectsForTheWholeRun) {
    TestEngine t;
    t.engine().RegisterScene("Locks", [] {
        GameObject::Create("LockA1")->AddComponent<ButtonGroupLock>()->groupName = "LockTestA";
        GameObject::Create("LockA2")->AddComponent<ButtonGroupLock>()->groupName = "LockTestA";
        GameObject::Create("Unnamed")->AddComponent<ButtonGroupLock>();
    });
    t.engine().RegisterScene("Empty", [] {});
    t.engine().LoadSceneNow("Locks");
    auto& table = ButtonGroupLock::BtnDic();
    ASSERT_EQ(table["LockTestA"].size(), 2u);
    EXPECT_EQ(table["LockTestA"][0]->name, "LockA1");
    EXPECT_EQ(table.count(""), 0u);
    t.engine().LoadSceneNow("Empty");
    ASSERT_EQ(table["LockTestA"].size(), 2u);  // kept, reading empty
    EXPECT_FALSE(table["LockTestA"][0]);
}

// ---------------------------------------------------------------- the folding menu

// A camera canvas (1920 x 1080 from a 1920 x 1080 reference: a canvas unit is a pixel and 0.01 world
// units) holding the menu at the centre: its background collider 600 x 800 around the origin, an
// item that opens 2 places down, one that opens 1 place along x, the settings button to the left and
// the cancel button to the right, both outside the background.
struct Menu {
    TestEngine t;
    ButtonPackage* menu = nullptr;
    ButtonItem* down = nullptr;
    ButtonItem* along = nullptr;

    static GameObject* ButtonAt(const std::string& name, Transform* parent, Vector2 at) {
        GameObject* g = GameObject::CreateUI(name, parent);
        Rect(g)->SetSizeDelta({150, 100});
        Rect(g)->SetAnchoredPosition(at);
        g->AddComponent<Image>();
        g->AddComponent<Button>();
        return g;
    }

    Menu() {
        Screen::SetResolution(1920, 1080);
        t.Build([&] {
            GameObject* cam = GameObject::Create("Main Camera");
            cam->tag = "MainCamera";
            cam->transform()->SetPosition({0, 0, -10});
            auto* camera = cam->AddComponent<Camera>();
            camera->SetOrthographicSize(5.4f);
            GameObject* root = GameObject::CreateUI("Canvas");
            auto* canvas = root->AddComponent<Canvas>();
            root->AddComponent<CanvasScaler>()->SetReferenceResolution({1920, 1080});
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);

            GameObject* node = GameObject::CreateUI("Menu", root->transform());
            node->AddComponent<SceneChangeCtrl>();
            node->AddComponent<ViewItemDisplay>()->HideAtStart = false;  // (hiding would switch `bg` off)
            GameObject* bg = GameObject::CreateUI("MenuBG", node->transform());
            bg->AddComponent<BoxCollider2D>()->SetSize({600, 800});
            down = GameObject::CreateUI("Down", node->transform())->AddComponent<ButtonItem>();
            down->displayInfo2 = {ButtonItem::Direction::vertical, 2, true};
            along = GameObject::CreateUI("Along", node->transform())->AddComponent<ButtonItem>();
            along->displayInfo1 = {ButtonItem::Direction::horizonta, 0, true};
            along->displayInfo2 = {ButtonItem::Direction::horizonta, 1, true};
            menu = node->AddComponent<ButtonPackage>();
            menu->bg = bg->GetComponent<BoxCollider2D>();
            menu->settingBtn = ButtonAt("Settings", root->transform(), {-700, 0})->GetComponent<Button>();
            menu->cancelBtn = ButtonAt("Cancel", root->transform(), {700, 0})->GetComponent<Button>();
        });
        t.Step();
    }

    void AdvanceTo(float at) { t.Advance(at - Time::time()); }
    static float TurnZ(Transform* node) {
        const float z = node->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST(ButtonPackage, StartsFoldedAndChangeDisplayWithTimeZeroPlacesAtOnce) {
    Menu m;
    EXPECT_EQ(ButtonPackage::Instance(), m.menu);
    EXPECT_EQ(m.menu->items.size(), 2u);  // every ButtonItem below it
    EXPECT_FALSE(m.menu->isOpen);
    EXPECT_EQ(Alpha(m.down->transform()), 0);
    EXPECT_FALSE(m.down->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_EQ(Alpha(m.along->transform()), 1);

    m.menu->ChangeDisplay(true, 0);
    EXPECT_TRUE(m.menu->isOpen);
    EXPECT_EQ(m.down->transform()->localPosition(), (Vector3{0, -400, 0}));
    EXPECT_EQ(m.along->transform()->localPosition(), (Vector3{200, 0, 0}));
    EXPECT_EQ(Alpha(m.down->transform()), 1);
    EXPECT_TRUE(m.down->GetComponent<CanvasGroup>()->blocksRaycasts());
    EXPECT_FLOAT_EQ(Menu::TurnZ(m.down->transform()), 0);
    m.t.Step();
    EXPECT_FALSE(Tweens::IsTweening(m.down->transform()));

    m.menu->ChangeDisplay(0);  // toggles
    EXPECT_FALSE(m.menu->isOpen);
    EXPECT_EQ(m.down->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(Alpha(m.down->transform()), 0);
}

TEST(ButtonPackage, AnItemSlidesOutIn03SecondsTiltingInTheSecondHalfAndTurnsBackIn015) {
    Menu m;
    m.menu->DisplayType1();
    const float start = Time::time();
    Transform* node = m.down->transform();
    EXPECT_EQ(Alpha(node), 1);  // shown before it moves
    float peak = 0;
    float tiltBeforeHalf = 0;
    while (Time::time() < start + 0.29f) {
        m.t.Step();
        if (Time::time() < start + 0.14f) tiltBeforeHalf = std::max(tiltBeforeHalf, std::fabs(Menu::TurnZ(node)));
        peak = std::max(peak, Menu::TurnZ(node));
    }
    EXPECT_LT(tiltBeforeHalf, 1e-3f);
    m.AdvanceTo(start + 0.31f);
    EXPECT_NEAR(node->localPosition().y, -400, 1e-3f);
    peak = std::max(peak, Menu::TurnZ(node));
    EXPECT_NEAR(peak, 60, 0.5f);
    m.AdvanceTo(start + 0.4f);
    EXPECT_GT(Menu::TurnZ(node), 1);  // turning back
    m.AdvanceTo(start + 0.49f);
    EXPECT_NEAR(Menu::TurnZ(node), 0, 1e-3f);
    EXPECT_EQ(Alpha(node), 1);

    // Folding: the item hidden in the folded layout lets presses through once it has turned back.
    m.menu->DisplayType2();
    m.AdvanceTo(Time::time() + 0.4f);
    EXPECT_EQ(Alpha(node), 1);
    m.AdvanceTo(Time::time() + 0.1f);
    EXPECT_EQ(node->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(Alpha(node), 0);
    EXPECT_FALSE(node->GetComponent<CanvasGroup>()->blocksRaycasts());
}

TEST(ButtonPackage, SettingsOpensAndCancelOrAPressOutsideTheBackgroundFolds) {
    Menu m;
    m.t.Click({960 - 700, 540});  // settings
    EXPECT_TRUE(m.menu->isOpen);
    m.t.Click({960 + 700, 540});  // cancel: outside the background too
    EXPECT_FALSE(m.menu->isOpen);
    EXPECT_EQ(m.t.LogCount("unTouch"), 1u);

    m.menu->DisplayType1();
    m.t.PointerDown({960 + 250, 540 + 350});  // inside the background, near its corner
    m.t.PointerUp();
    EXPECT_TRUE(m.menu->isOpen);
    EXPECT_EQ(m.t.LogCount("touch"), 1u);
    EXPECT_EQ(m.t.LogCount("unTouch"), 1u);

    m.t.PointerDown({960 + 320, 540});  // just outside
    m.t.PointerUp();
    EXPECT_FALSE(m.menu->isOpen);
    EXPECT_EQ(m.t.LogCount("unTouch"), 2u);
    m.t.Click({960, 540});  // folded: presses are not tested
    EXPECT_EQ(m.t.LogCount("touch"), 1u);
    EXPECT_EQ(m.t.LogCount("unTouch"), 2u);
}

}  // namespace
