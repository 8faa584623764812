/*
 * Opens and closes a comic panel with a text view over it, in two staggered steps each way. Start
 * hooks the close area's button to CloseBtnClick, Play runs the opening, and an accepted tap runs
 * the closing and then sends the message. The delayed steps look their views up again when they
 * fire, and a missing view is skipped while the rest of the sequence goes on. EditorInit builds
 * the nodes the other methods work on.
 */
#include "minigames/countdown/ComicShow.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
ViewItemDisplay* ViewOf(engine::Transform* node) { return node ? node->GetComponent<ViewItemDisplay>() : nullptr; }

// A stretched transparent picture that is a button, each part added only when missing.
void MakeCloseArea(engine::Transform* node) {
    MyUGUI::ToFullScreen(node);
    engine::GameObject* g = node->gameObject();
    // Alpha 0 keeps the added picture invisible; an Image that is already there keeps its colour.
    if (!g->GetComponent<engine::Image>()) g->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    if (!g->GetComponent<engine::Button>()) g->AddComponent<engine::Button>();
}
}  // namespace

void ComicShow::Reflect(engine::TypeBuilder<ComicShow>& t) {
    t.Method("Play", &ComicShow::Play)
        .Method("CloseBtnClick", &ComicShow::CloseBtnClick)
        .Method("EditorInit", &ComicShow::EditorInit);
}

void ComicShow::Start() {
    if (engine::Transform* node = wenZiViewCloseBtn.Get())
        if (auto* button = node->GetComponent<engine::Button>())
            button->onClick.AddListener(engine::Action<>::Method(this, &ComicShow::CloseBtnClick));
}

void ComicShow::Play() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* view = ViewOf(wenZiView.Get())) view->Show();
                       }));
}

void ComicShow::CloseBtnClick() {
    const float now = engine::Time::time();
    // The stamp is written for accepted taps only, so ignored ones don't extend the wait: after a
    // tap accepted at 5.0 s, one at 5.9 s is dropped and one at 6.0 s passes.
    if (now - lastClickTime < 1.0f) return;
    lastClickTime = now;
    MyPlaySound::Play("click_btn");
    if (ViewItemDisplay* view = ViewOf(wenZiView.Get())) view->Hide();
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [this] {
                           if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide();
                       }));
    // Both delays count from the tap, so the message goes out 0.5 s after the panel is told to
    // hide.
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [this] { finMsg.SendMessage(); }));
}

void ComicShow::EditorInit() {
    auto* view = GetComponent<ViewItemDisplay>();
    if (!view) view = gameObject()->AddComponent<ViewItemDisplay>();
    view->displayAnimType = DisplayAnimType::Fade;
    MyUGUI::ToFullScreen(transform());
    // A second run finds the stored area and reuses it, so no further "nextBtn" is created.
    if (!wenZiViewCloseBtn) {
        engine::GameObject* area = engine::GameObject::CreateUI("nextBtn", transform());
        MakeCloseArea(area->transform());
        wenZiViewCloseBtn = area->transform();
    } else {
        MakeCloseArea(wenZiViewCloseBtn.Get());
    }
    if (engine::Transform* text = wenZiView.Get())
        if (!text->GetComponent<ViewItemDisplay>()) text->gameObject()->AddComponent<ViewItemDisplay>();
}
