/*
 * Drives timed shows and movements on scene objects, started through methods that Reflect
 * registers by name. SlideProjector and MyScreenShowCtrl wait through Invoke, DisplayWithSmoke and
 * MulImageChangeCreater through MySuperInvoke, and tweens do the sliding and fading. Callbacks
 * that outlive the call that made them hold a Ref and look the object up again when they run.
 * Several classes report their end by a message, an event or NextStep. The classes share no state
 * with one another; flags and indexes inside them decide whether a repeated call does anything.
 */
#include "ui/display/DisplayShows.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypewriterText.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/reveal/ImageChange2.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

// ---- SlideProjector ----

void SlideProjector::Reflect(engine::TypeBuilder<SlideProjector>& t) {
    // The strings given to Invoke and CancelInvoke in this class match names registered here, so a
    // rename has to change both places.
    t.Method("Play", &SlideProjector::Play)
        .Method("Show", &SlideProjector::Show)
        .Method("PlayInvoke", &SlideProjector::PlayInvoke)
        .Method("PlayNext", &SlideProjector::PlayNext)
        .Method("Skip", &SlideProjector::Skip)
        .Method("Finish", &SlideProjector::Finish)
        .Method("MoveTo", &SlideProjector::MoveTo)
        .Method("Init", &SlideProjector::Init)
        .Method("EditorInit", &SlideProjector::EditorInit);
}

// Puts the typewriter on the text's own object and keeps a target that was already set there.
// Without messageTxt, typer_ stays empty: PlayNext then types nothing but keeps the same slide
// timing.
void SlideProjector::Start() {
    if (engine::Text* text = messageTxt.Get()) {
        auto* typer = text->gameObject()->GetOrAddComponent<engine::TypewriterText>();
        if (!typer->target.Get()) typer->target = text;
        typer_ = typer;
    }
}

// Fills the public field on first use. The cast gives null when the node has no rect transform,
// which is why MoveTo and Init check the result.
engine::RectTransform* SlideProjector::Content() {
    if (!content.Get()) content = dynamic_cast<engine::RectTransform*>(transform());
    return content.Get();
}

void SlideProjector::Show() {
    // Play calls Show as well, so a direct Show beforehand turns that second call into a no-op.
    if (isShowing_) return;
    isShowing_ = true;
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>())
        if (!view->isShowing()) view->Show();
}

void SlideProjector::Play() {
    Show();
    Invoke("PlayInvoke", 1);
}

void SlideProjector::PlayInvoke() {
    MyPlaySound::Play("放映机");
    // PlayNext increments before it reads the index, so -1 makes slide 0 the first one. Clearing
    // finished_ lets Finish run again for this pass.
    currentIndex_ = -1;
    finished_ = false;
    PlayNext();
}

void SlideProjector::PlayNext() {
    // The size is cast to int before the subtraction, because an unsigned 0 - 1 would wrap to a
    // huge number. With no items the test is -1 >= -1 and the show finishes at once; with 3 items
    // it finishes when the index is already 2.
    if (currentIndex_ >= static_cast<int>(items.size()) - 1) {
        Finish();
        return;
    }
    ++currentIndex_;
    MoveTo();
    const auto i = static_cast<size_t>(currentIndex_);
    const std::string caption = i < texts.size() ? texts[i] : std::string();
    const float seconds = i < durationTimes.size() ? static_cast<float>(durationTimes[i]) : 0.0f;
    if (engine::TypewriterText* typer = typer_.Get()) typer->Play(caption, seconds);
    // Each slide schedules the next call itself. A time of 4 with paddingTime 1 gives 5 s until
    // the next slide; after the last slide this same call is the one that reaches Finish.
    Invoke("PlayNext", paddingTime + seconds);
}

void SlideProjector::MoveTo() {
    engine::RectTransform* box = Content();
    if (!box || currentIndex_ < 0 || currentIndex_ >= static_cast<int>(items.size())) return;
    engine::RectTransform* slide = items[static_cast<size_t>(currentIndex_)].Get();
    if (!slide) return;
    // A slide can be shorter than kMoveTime (no caption time and 1 s of padding, against a 1.5 s
    // move), so the earlier tween is killed before two of them drive the same x.
    move_.Kill();
    // Moving the content by the negated slide position brings that slide to the origin: a slide at
    // local x 1920 sends the content to -1920. The positions are read from the slides, so they
    // need not be evenly spaced.
    move_ = engine::Tweens::LocalMoveX(box, -slide->localPosition().x, kMoveTime);
}

void SlideProjector::Skip() {
    CancelInvoke("PlayNext");
    Finish();
}

// Reached from PlayNext after the last slide, from Skip or by name. The flag is set before
// anything else happens, so a call made in response to finMsg returns early instead of sending the
// message again.
void SlideProjector::Finish() {
    if (finished_) return;
    finished_ = true;
    CancelInvoke("PlayNext");
    if (!stayWhenFinish)
        if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    MyPlaySound::Stop("放映机");
    finMsg.SendMessage();
}

// Rebuilds items from the content's children and lays them out in a row. With a reference width of
// 1920 the first three stand at 1920, 3840 and 5760, which leaves the slot at the origin free. A
// child without a rect transform is left out of items but still uses up its slot, and without a
// CanvasScaler the width is 0 and the slides stack at x 0.
void SlideProjector::Init() {
    engine::RectTransform* box = Content();
    if (!box) return;
    items.clear();
    float width = 0;
    if (auto* scaler = box->gameObject()->GetComponentInParent<engine::CanvasScaler>(true))
        width = scaler->referenceResolution().x;
    for (int i = 0; i < box->childCount(); ++i) {
        auto* slide = dynamic_cast<engine::RectTransform*>(box->GetChild(i));
        if (!slide) continue;
        slide->SetAnchoredPosition({width * static_cast<float>(i + 1), 0});
        items.emplace_back(slide);
    }
}

// ---- MyScreenShowCtrl ----

void MyScreenShowCtrl::Reflect(engine::TypeBuilder<MyScreenShowCtrl>& t) {
    t.Method("Play", &MyScreenShowCtrl::Play)
        .Method("PlayInvoke", &MyScreenShowCtrl::PlayInvoke)
        .Method("End", &MyScreenShowCtrl::End)
        .Method("AfterHideMsgInvoke", &MyScreenShowCtrl::AfterHideMsgInvoke);
}

void MyScreenShowCtrl::Play() {
    if (isShowing_) return;
    isShowing_ = true;
    // A true result from SendMessage gives the message 1 s before the view appears; otherwise the
    // delay is 0.
    Invoke("PlayInvoke", BeforeShowMsg.SendMessage() ? 1.0f : 0.0f);
}

void MyScreenShowCtrl::PlayInvoke() {
    if (auto* view = gameObject()->GetComponent<ViewDisplay>()) view->Show();
}

// Does nothing unless Play came first. AfterHideMsg is sent 1 s after Hide is called, not when the
// view reports that it is hidden.
void MyScreenShowCtrl::End() {
    if (!isShowing_) return;
    isShowing_ = false;
    if (auto* view = gameObject()->GetComponent<ViewDisplay>()) view->Hide();
    Invoke("AfterHideMsgInvoke", 1);
}

// ---- SpriteRendererShowHide ----

void SpriteRendererShowHide::Reflect(engine::TypeBuilder<SpriteRendererShowHide>& t) {
    t.Method("Show", &SpriteRendererShowHide::Show)
        .Method("ShowImmediately", &SpriteRendererShowHide::ShowImmediately)
        .Method("Hide", &SpriteRendererShowHide::Hide)
        .Method("HideImmediately", &SpriteRendererShowHide::HideImmediately);
}

void SpriteRendererShowHide::FadeTo(float alpha, float duration) {
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Besides the Immediately forms, this branch serves a time of 0 or less from scene data,
        // and the alpha is set within the call.
        if (duration <= 0) {
            engine::Color c = r->color();
            c.a = alpha;
            r->SetColor(c);
            continue;
        }
        // The tween runs on after this method returns, so both callbacks go through a Ref and
        // tolerate a renderer that has been destroyed meanwhile.
        engine::Ref<engine::SpriteRenderer> ref(r);
        engine::Tweens::To(
            r, [ref] { auto* s = ref.Get(); return s ? s->color().a : 0.0f; },
            [ref](float a) {
                if (auto* s = ref.Get()) {
                    // The colour is read afresh at each step and only its alpha replaced, so a
                    // tint changed during the fade is kept.
                    engine::Color c = s->color();
                    c.a = a;
                    s->SetColor(c);
                }
            },
            alpha, duration);
    }
}

// ---- DisplayWithSmoke ----

void DisplayWithSmoke::Reflect(engine::TypeBuilder<DisplayWithSmoke>& t) {
    t.Method("SmokeHide", &DisplayWithSmoke::SmokeHide)
        .Method("SmokeShow", &DisplayWithSmoke::SmokeShow)
        .Method("ShowSmokeParticle", &DisplayWithSmoke::ShowSmokeParticle);
}

void DisplayWithSmoke::ShowSmokeParticle() {
    MyPlaySound::Play("光魔法");
    if (engine::ParticleSystem* smoke = smokeParticle.Get()) {
        // Switching the object off and on takes smoke that is still active from an earlier call
        // through activation again before Play.
        smoke->gameObject()->SetActive(false);
        smoke->gameObject()->SetActive(true);
        smoke->Play();
    }
}

// Both delays count from this call, not from each other: the fade runs from 1.0 s to 1.2 s and
// finMsg follows at 2.0 s, 0.8 s after the fade ends. targetTran is read when the fade starts, so
// a target assigned during the first second is the one that fades.
void DisplayWithSmoke::SmokeSwap(float alpha) {
    ShowSmokeParticle();
    engine::Ref<DisplayWithSmoke> self(this);
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [self, alpha] {
        if (DisplayWithSmoke* s = self.Get()) MyUGUI::Fade(s->targetTran.Get(), alpha, 0.2f);
    }));
    MySuperInvoke::Run(2.0f, engine::Action<>::Owned(this, [self] {
        if (DisplayWithSmoke* s = self.Get()) s->finMsg.SendMessage();
    }));
}

// ---- MoveOutScreen ----

void MoveOutScreen::Reflect(engine::TypeBuilder<MoveOutScreen>& t) { t.Method("SetEnable", &MoveOutScreen::SetEnable); }

// The base class handles both values first; only enabling starts a slide.
void MoveOutScreen::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    engine::GameObject* item = This();
    if (!item) return;
    engine::Transform* node = item->transform();
    const engine::Vector3 p = node->position();
    // Converts 1.5 screen widths from pixels to world units: a 1000 pixel width at 0.01 units per
    // pixel gives 15. The width is used for Up and Down as well.
    const float d = 1.5f * static_cast<float>(engine::Screen::width()) * CoordinateConversion::UIDistance2World();
    engine::Vector3 offset;
    switch (direction) {
        case Direction::Left: offset = {-d, 0, 0}; break;
        case Direction::Right: offset = {d, 0, 0}; break;
        case Direction::Up: offset = {0, -d, 0}; break;  // as the scenes expect: Up leaves downwards
        case Direction::Down: offset = {0, d, 0}; break;
        case Direction::Null: break;
    }
    engine::Log::Info("MoveOutScreen");
    // This end point serves the slide in, back to where the node stood on entry; isOut replaces
    // it. Both ends have z 0, so the tween also brings the node's depth to 0.
    engine::Vector3 end{p.x, p.y, 0};
    if (isOut) {
        end = {p.x + offset.x, p.y + offset.y, 0};
        MyPlaySound::Play("chuxian");
    } else {
        // The node jumps to the far point before the tween starts, which is why its position had
        // to be read into p earlier. With p.x 2, d 15 and Right, sliding in goes from 17 to 2, and
        // sliding out from 2 to 17.
        node->SetPosition({p.x + offset.x, p.y + offset.y, p.z});
        MyPlaySound::Play("daojuchuxian");
    }
    move_.Kill();
    engine::Ref<MoveOutScreen> self(this);
    move_ = engine::Tweens::Move(node, end, 1).OnComplete([self] {
        if (MoveOutScreen* s = self.Get()) s->NextStep();
    });
}

// ---- PrefabCreater ----

void PrefabCreater::Reflect(engine::TypeBuilder<PrefabCreater>& t) { t.Method("Shot", &PrefabCreater::Shot); }

// Takes the longer screen side plus a fifth: 1000 by 600 pixels at 0.01 units per pixel gives 12
// units. It is computed once, so a later change of screen size does not alter the distance.
void PrefabCreater::Start() {
    const int larger = std::max(engine::Screen::width(), engine::Screen::height());
    moveDistance_ = CoordinateConversion::UIDistance2World() * static_cast<float>(larger) * 1.2f;
}

void PrefabCreater::Shot() {
    if (prefabs.empty() || exports.empty()) {
        engine::Log::Warning("PrefabCreater: no templates or spawn points (" + gameObject()->name + ")");
        return;
    }
    // Using the result as an index relies on Range leaving out its upper bound: 3 entries must
    // give 0, 1 or 2. The template and the spawn point are drawn independently.
    engine::GameObject* prefab = prefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(prefabs.size())))].Get();
    engine::GameObject* spawn = exports[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(exports.size())))].Get();
    if (!prefab || !spawn) return;
    engine::GameObject* shot = GameObjectTools::CreateEntity(prefab, spawn->transform());
    if (!shot) return;
    engine::Transform* from = spawn->transform();
    // The spawn point's rotation aims the shot. The end is fixed at firing time, so turning the
    // spawn point later does not bend the flight.
    const engine::Vector3 end = from->position() + from->right() * moveDistance_;
    engine::Ref<engine::GameObject> ref(shot);
    engine::Tweens::Move(shot->transform(), end, engine::Random::Range(durationMin, durationMax)).OnComplete([ref] {
        engine::Destroy(ref.Get());
    });
}

// ---- TargetPos ----

void TargetPos::Awake() {
    if (!Auto2Root) return;
    engine::Transform* top = transform()->root();
    // A node that is already the root is left alone, since it cannot become its own parent.
    if (top && top != transform()) transform()->SetParent(top, true);
}

engine::GameObject* TargetPos::CreateTargetPosGO() {
    engine::GameObject* g = engine::GameObject::Create("targetPos");
    g->AddComponent<TargetPos>();
    return g;
}

engine::Transform* TargetPos::CreateNewTran(const std::string& name, engine::Transform* parent) {
    engine::GameObject* g = engine::GameObject::Create(name, parent);
    g->transform()->SetLocalPosition({0, 0, 0});
    g->AddComponent<TargetPos>();
    return g->transform();
}

// ---- MulImageChangeCreater ----

void MulImageChangeCreater::Reflect(engine::TypeBuilder<MulImageChangeCreater>& t) {
    t.Method("Play", &MulImageChangeCreater::Play)
        .Method("Finish", &MulImageChangeCreater::Finish)
        .Method("ChangeImage", &MulImageChangeCreater::ChangeImage)
        .Method("StartNewImage", &MulImageChangeCreater::StartNewImage)
        .Method("CompletionImage", &MulImageChangeCreater::CompletionImage);
}

// Buttons and pictures are paired by array position. An empty button entry is skipped without
// shifting the later ones, and a button beyond the last picture still gets its listener, so
// pressing it ends in the warning in ChangeImage.
void MulImageChangeCreater::Start() {
    if (imageSelectArray.size() > imageDisplayArray.size())
        engine::Log::Warning("MulImageChangeCreater: more buttons than pictures (" + gameObject()->name + ")");
    engine::Ref<MulImageChangeCreater> self(this);
    for (size_t i = 0; i < imageSelectArray.size(); ++i) {
        engine::GameObject* btn = imageSelectArray[i].Get();
        if (!btn) continue;
        const int index = static_cast<int>(i);
        btn->GetOrAddComponent<PointerDown>()->trigger.AddListener(engine::Action<>::Owned(this, [self, index] {
            if (MulImageChangeCreater* s = self.Get()) s->ChangeImage(index);
        }));
    }
}

// Gives null for the initial -1, for an index outside the array and for an empty entry;
// currentImageIndex is public, so it is checked on each read.
ImageChange2* MulImageChangeCreater::currentImage() const {
    if (currentImageIndex < 0 || currentImageIndex >= static_cast<int>(imageDisplayArray.size())) return nullptr;
    return imageDisplayArray[static_cast<size_t>(currentImageIndex)].Get();
}

void MulImageChangeCreater::Play() {
    for (auto* view : {&imageSelectView, &dragItemParent})
        if (engine::GameObject* g = view->Get())
            if (auto* d = g->GetComponent<ViewItemDisplay>())
                if (!d->isShowing()) d->Show();
}

bool MulImageChangeCreater::CompleteCurrent() {
    ImageChange2* current = currentImage();
    // Both bounds are excluded: a picture at 0 is untouched and one at 1 is already done, while
    // one at 0.4 is completed with the success effects.
    if (!current || !(current->completion > 0 && current->completion < 1)) return false;
    current->DisplayOriginColor();
    ParticleManager::Success(current->gameObject());
    MyPlaySound::SmallSuccess();
    return true;
}

// The index is checked before anything changes, so a bad button leaves the current picture as it
// was. CompleteCurrent has to run while currentImageIndex still names the old picture, and
// startNewEvent is raised only if that picture was partly painted.
void MulImageChangeCreater::ChangeImage(int index) {
    if (index == currentImageIndex) return;
    if (index < 0 || index >= static_cast<int>(imageDisplayArray.size()) || !imageDisplayArray[static_cast<size_t>(index)].Get()) {
        engine::Log::Warning("MulImageChangeCreater: no picture for button " + std::to_string(index));
        return;
    }
    if (CompleteCurrent()) startNewEvent.Invoke();
    engine::Ref<MulImageChangeCreater> self(this);
    for (size_t i = 0; i < imageDisplayArray.size(); ++i) {
        ImageChange2* picture = imageDisplayArray[i].Get();
        if (!picture) continue;
        // Clearing the listeners on each picture keeps a left one from reporting completion and
        // stops listeners piling up when a picture is chosen again.
        picture->finishEvent.RemoveAllListeners();
        if (static_cast<int>(i) == index) {
            picture->gameObject()->SetActive(true);
            picture->transform()->SetAsLastSibling();
            engine::Ref<ImageChange2> pic(picture);
            picture->finishEvent.AddListener(engine::Action<>::Owned(this, [self, pic] {
                if (MulImageChangeCreater* s = self.Get()) s->CompletionImage();
                if (ImageChange2* p = pic.Get()) p->finishEvent.RemoveAllListeners();
            }));
        } else {
            // currentImageIndex still holds the previous choice here, so that picture stays
            // visible beneath the new one. Going from 0 to 2 among four pictures leaves 2 on top,
            // 0 under it, and 1 and 3 off.
            picture->gameObject()->SetActive(static_cast<int>(i) == currentImageIndex);
        }
    }
    currentImageIndex = index;
}

void MulImageChangeCreater::CompletionImage() {
    engine::Log::Info("CompletionImage");
    completionEvent.Invoke();
}

// The result of CompleteCurrent is ignored, so finishing does not raise startNewEvent. finEvent
// comes 0.5 s after the views are told to hide.
void MulImageChangeCreater::Finish() {
    CompleteCurrent();
    for (auto* view : {&imageSelectView, &dragItemParent})
        if (engine::GameObject* g = view->Get())
            if (auto* d = g->GetComponent<ViewItemDisplay>())
                if (d->isShowing()) d->Hide();
    engine::Ref<MulImageChangeCreater> self(this);
    MySuperInvoke::Run(0.5f, engine::Action<>::Owned(this, [self] {
        if (MulImageChangeCreater* s = self.Get()) s->finEvent.Invoke();
    }));
}

// ---- Image2SpriteRenderer ----

void Image2SpriteRenderer::Reflect(engine::TypeBuilder<Image2SpriteRenderer>& t) {
    t.Method("Exec", &Image2SpriteRenderer::Exec).Method("Exec2", &Image2SpriteRenderer::Exec2);
}

void Image2SpriteRenderer::Exec() {
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>()) {
        auto* r = image->gameObject()->GetOrAddComponent<engine::SpriteRenderer>();
        // The sprite must be taken before the image is destroyed below. Nothing else, such as the
        // image's colour, is carried over.
        r->SetSprite(image->sprite());
        engine::DestroyImmediate(image);
    }
}

// A node's rect is its transform here, so it cannot be removed from a live node.
void Image2SpriteRenderer::Exec2() {
    engine::Log::Warning("Image2SpriteRenderer: rect transforms stay (" + gameObject()->name + ")");
}

// ---- closedemo ----

void closedemo::Reflect(engine::TypeBuilder<closedemo>& t) { t.Method("CloseDemo", &closedemo::CloseDemo); }

void closedemo::CloseDemo() { engine::Platform::Quit(); }
