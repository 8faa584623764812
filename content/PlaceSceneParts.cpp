/*
 * Builds small UI pieces in code and returns the component or object a scene needs to wire
 * further. Sign and ButtonPicture put a picture and a Label together, and CardView combines those
 * with View into a full-screen card. Pictures meant as decoration go through NoPress, so taps go
 * past them to what lies behind. UnlockBurst, BuildBurst and BuildWord give objects that carry
 * their own effect components; the last two are made without a parent, as templates.
 */
#include "content/PlaceSceneParts.h"

#include "content/BurstPicture.h"
#include "content/SceneParts.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/progress/ProgressBarDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/words/WordFlowEffect.h"

namespace content::place {

// The object must already carry an Image, since the component is used without a check; objects
// made by Picture meet this.
engine::Image* NoPress(engine::GameObject* g) {
    auto* image = g->GetComponent<engine::Image>();
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color colour) {
    engine::GameObject* g = engine::GameObject::CreateUI(name, parent);
    Rect(g)->SetAnchoredPosition(at);
    Rect(g)->SetSizeDelta(size);
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetColor(colour);
    label->SetRaycastTarget(false);
    return label;
}

engine::GameObject* Sign(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                         engine::Color32 colour, const std::string& text, int fontSize) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    NoPress(g);
    // Empty text makes no child at all, which UnlockBurst relies on: it passes "" and a font size
    // of 0.
    if (!text.empty()) Label(name + "Text", g->transform(), {0, 0}, size, text, fontSize);
    return g;
}

engine::Button* ButtonPicture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize) {
    engine::GameObject* g = Picture(name, parent, at, size, colour);
    // The label ignores taps, so a press on the words reaches the picture beneath and counts for
    // the button.
    Label(name + "Text", g->transform(), {0, 0}, size, text, fontSize);
    return g->AddComponent<engine::Button>();
}

ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type, float soundDelay) {
    auto* view = g->AddComponent<ViewItemDisplay>();
    view->displayAnimType = type;
    view->SoundDelayTime = soundDelay;
    return view;
}

ViewItemDisplay* CardView(const std::string& name, engine::Transform* parent, const std::string& title,
                          const std::string& buttonText, engine::Color32 card, engine::Button** button) {
    engine::GameObject* root = engine::GameObject::CreateUI(name, parent);
    FillParent(root);
    engine::GameObject* dim = Picture(name + "Dim", root->transform(), {0, 0}, {0, 0}, {20, 20, 40, 150});
    FillParent(dim);
    NoPress(dim);
    // The card spans y -150 to 270 (60 plus or minus 210) and the button -305 to -175, so 25 units
    // stay free between them. Moving or resizing one means adjusting the other.
    Sign(name + "Card", root->transform(), {0, 60}, {900, 420}, card, title, 96);
    *button = ButtonPicture(name + "Btn", root->transform(), {0, -240}, {380, 130}, {255, 255, 255, 255}, buttonText, 60);
    return View(root, DisplayAnimType::Fade);
}

ProgressBar2* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 at, float width) {
    engine::GameObject* barObject = Picture(name, parent, at, {width, 36}, {70, 80, 110, 255});
    NoPress(barObject);
    auto* bar = barObject->AddComponent<ProgressBar2>();
    // The view sits on the bar's root object, so the fill and the head, being its children, appear
    // and vanish with it.
    barObject->AddComponent<ViewItemDisplay>()->displayAnimType = DisplayAnimType::Fade;
    engine::GameObject* fill = Picture(name + "Fill", barObject->transform(), {0, 0}, {0, 0}, {110, 210, 110, 255});
    FillParent(fill);
    engine::Image* fillImage = NoPress(fill);
    fillImage->SetType(engine::Image::ImageType::Filled);
    fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // The bar starts empty. This fill amount is also what ProgressBarLog reads, through the bar's
    // display.
    fillImage->SetFillAmount(0);
    auto* display = fill->AddComponent<ProgressBarDisplay>();
    display->fill = fillImage;
    bar->display = display;
    // The two markers are the ends of the head's path, measured from the bar's centre: a width of
    // 600 gives -300 and 300. The head is created on the start marker, matching the empty fill.
    bar->headImgStartPos = Marker(name + "HeadStart", barObject->transform(), {-width / 2, 0});
    bar->headImgEndPos = Marker(name + "HeadEnd", barObject->transform(), {width / 2, 0});
    engine::GameObject* head = Picture(name + "Head", barObject->transform(), {-width / 2, 0}, {50, 50}, {255, 255, 255, 255});
    NoPress(head);
    bar->headImg = head->transform();
    return bar;
}

engine::ParticleSystem* UnlockBurst(engine::Transform* parent) {
    engine::GameObject* g = Sign("UnlockBurst", parent, {0, 0}, {300, 300}, {255, 240, 140, 200}, "", 0);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 0.8f;
    g->AddComponent<BurstPicture>();
    // The group starts at alpha 0, so the star is unseen while the menu is merely open. BuildBurst
    // adds no such group.
    g->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    return ps;
}

engine::GameObject* BuildBurst() {
    engine::GameObject* g = Picture("StarBurst", nullptr, {0, 0}, {260, 260}, {255, 240, 140, 200});
    NoPress(g);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->main().loop = false;
    ps->main().duration = 1.0f;
    g->AddComponent<BurstPicture>();
    return g;
}

engine::GameObject* BuildWord(const std::string& text) {
    engine::GameObject* root = engine::GameObject::CreateUI("Word");
    Rect(root)->SetSizeDelta({300, 90});
    // Both markers hang on the root, beside Move and not inside it, so they stay put while the
    // word travels. The path runs from y 60 to y 220, a rise of 160 units.
    engine::Transform* start = Marker("Start", root->transform(), {0, 60});
    engine::Transform* end = Marker("End", root->transform(), {0, 220});
    engine::GameObject* move = engine::GameObject::CreateUI("Move", root->transform());
    Rect(move)->SetSizeDelta({300, 90});
    Label("WordText", move->transform(), {0, 0}, {300, 90}, text, 64, {1, 0.5f, 0.1f, 1});
    // The group sits on the moving node, so its alpha covers the text inside.
    move->AddComponent<engine::CanvasGroup>();
    auto* word = root->AddComponent<WordFlowEffect>();
    word->MoveItem = move->transform();
    word->startPos = start;
    word->endPos = end;
    return root;
}

}  // namespace content::place
