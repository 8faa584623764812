/*
 * Turns pot presses and a held pointer into painted parts. A press sets `colorIndex` through
 * SelectColor; Update then calls Paint each frame, which hands the colour to the YouQiItem parts
 * under the pointer. The first part painted calls back the static ChangeColor, whose shared event
 * reaches `ff` and ends the hint. Painting and hints run only between Play and Finish.
 */
#include "minigames/paint/YouQiTongGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Button.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/ui/CoordinateConversion.h"
#include "interaction/guide/Guide.h"
#include "minigames/paint/YouQiItem.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
const std::string kGuideKey = "Guide";
}

void YouQiTongGame::Start() {
    changeColorCount = 0;
    for (size_t i = 0; i < ColorSelectBtns.size(); ++i) {
        engine::Transform* pot = ColorSelectBtns[i].Get();
        if (!pot) continue;
        // Copied for the lambda, which runs long after the loop; empty pots are skipped but keep
        // their number, so the colours still match the layers.
        const int index = static_cast<int>(i);
        pot->gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(
            engine::Action<>::Owned(this, [this, index] { SelectColor(index); }));
    }
    if (engine::Transform* cursor = dragItem.Get()) cursor->gameObject()->SetActive(false);
    if (engine::Button* button = finBtn.Get())
        button->onClick.AddListener(engine::Action<>::Method(this, &YouQiTongGame::FinishClicked));
    changeColorEvent.AddListener(engine::Action<>::Method(this, &YouQiTongGame::ff));
}

// The event is static and outlives the game, so a listener left behind would point to a destroyed
// object. Removal relies on an Action built from the same object and method matching the one added
// in Start.
void YouQiTongGame::OnDestroy() { changeColorEvent.RemoveListener(engine::Action<>::Method(this, &YouQiTongGame::ff)); }

void YouQiTongGame::FinishClicked() {
    // Clears all listeners of the button, not just this game's, before finishing, so a second
    // press has no effect.
    if (engine::Button* button = finBtn.Get()) button->onClick.RemoveAllListeners();
    Finish();
}

void YouQiTongGame::Play() {
    isPlaying = true;
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
}

void YouQiTongGame::Update() {
    if (!isPlaying) return;
    if (colorIndex >= 0) Paint();
    // The limit is keyed to this game, so two games do not use up each other's 2 s. GuideIsOver is
    // tested first and ends the asking for good.
    if (!GuideIsOver && LimitExec::Instance()->IsUsable(kGuideKey, kGuideInterval, this)) {
        engine::Transform* at = (colorSelected ? tiShiPos2 : tiShiPos1).Get();
        if (at) Guide::Instance()->CreateAt(at);
    }
}

void YouQiTongGame::Paint() {
    engine::Transform* cursor = dragItem.Get();
    if (!engine::Input::GetMouseButton(0)) {
        if (cursor) cursor->gameObject()->SetActive(false);
        return;
    }
    const engine::Vector3 point = CoordinateConversion::Screen2World(engine::Input::mousePosition());
    // Overlapping parts are all painted, not just the topmost; colliders without a YouQiItem are
    // passed over.
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({point.x, point.y}, kPaintRadius)) {
        engine::GameObject* part = hit->gameObject();
        engine::Log::Info(part->name);
        if (auto* item = part->GetComponent<YouQiItem>()) item->ChangeColor(colorIndex);
    }
    // Painting does not depend on the cursor, which is only decoration and may be missing.
    if (!cursor) return;
    cursor->gameObject()->SetActive(true);
    cursor->SetPosition({point.x, point.y, 0});
    const engine::Vector3 local = cursor->localPosition();
    // The world position is set first, then the local depth is zeroed, so the cursor lies in its
    // parent's plane whatever depth the parent has.
    cursor->SetLocalPosition({local.x, local.y, 0});
    if (auto* particles = cursor->gameObject()->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void YouQiTongGame::SelectColor(int index) {
    colorIndex = index;
    colorSelected = true;
    // Removes the hand at the pots; until the first paint, Update brings it back at the picture.
    Guide::Instance()->End();
}

// Since the event is shared, a first paint ends the hint in every game listening at that moment.
void YouQiTongGame::ff() {
    GuideIsOver = true;
    Guide::Instance()->End();
}

void YouQiTongGame::Finish() {
    isPlaying = false;
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
    finEvent.Invoke();
}

void YouQiTongGame::ChangeColor() {
    // Counted before the event is raised, so a part painted by a listener would not raise it
    // again.
    ++changeColorCount;
    changeColorEvent.Invoke();
}

void YouQiTongGame::Reflect(engine::TypeBuilder<YouQiTongGame>& t) {
    t.Method("Play", &YouQiTongGame::Play)
        .Method("SelectColor", &YouQiTongGame::SelectColor)
        .Method("Finish", &YouQiTongGame::Finish)
        .Method("ff", &YouQiTongGame::ff);
}
