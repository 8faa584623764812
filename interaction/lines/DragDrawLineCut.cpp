/*
 * Cuts along a row of points, with two variants of the cut animation. Play hands the points to the
 * drag item, and each AddScore call moves index on by one; from the second point on it passes the
 * segment just completed to the variant's Cut. Cut hides the item and the band while a carrier
 * travels the segment, and a delayed CutDone undoes this and gives the success feedback at the
 * piece. The item's finish event leads to End, which sends the item home and raises finEvent. N
 * points need N - 1 display pieces.
 */
#include "interaction/lines/DragDrawLineCut.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/SuccessFeedback.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DragDrawLineItemAnim.h"
#include "interaction/lines/DragDrawLineManager2.h"
#include "interaction/lines/DragDrawLineManager3.h"
#include "interaction/lines/DrawLineManager.h"
#include "minigames/JianDaoCtrl.h"
#include "ui/views/ViewItemDisplay.h"

using engine::Transform;

namespace {
constexpr float kFirstPointWait = 0.1f;
constexpr float kHomeSeconds = 0.5f;

// The cut of manager 2: the carrier's move, the scissors' second cut, the item shown again.
constexpr float kScissorsMove = 0.7f;
constexpr float kScissorsSecondCut = 0.5f;
// Must stay above the 0.7 s of the move, because CutDone switches the carrier off.
constexpr float kScissorsDone = 0.8f;

// The cut of manager 3: the carrier's move, the "AnimPlay" beats, the item shown again.
constexpr float kAnimMove = 1.5f;
constexpr float kAnimBeat = 0.5f;
constexpr int kAnimBeats = 4;
// The last beat falls at 1.5 s, together with the end of the move, which leaves 0.5 s before
// CutDone hides the carrier.
constexpr float kAnimDone = 2.0f;

// Places the carrier on `from` and moves it to `to` over the duration, linear.
void MoveCarrier(Transform* carrier, Transform* from, Transform* to, float duration) {
    if (!carrier) return;
    carrier->gameObject()->SetActive(true);
    // Set before the tween, so the move starts at this segment and not where the last cut left the
    // carrier.
    carrier->SetPosition(from->position());
    engine::Tweens::Move(carrier, to->position(), duration).SetEase(engine::Ease::Linear);
}
}  // namespace

Transform* DragDrawLineCut::PointAt(int i) const {
    // An index out of range and an empty reference both give null, so callers need a single check.
    return i >= 0 && i < static_cast<int>(pointArray.size()) ? pointArray[i].Get() : nullptr;
}

Transform* DragDrawLineCut::PieceAt(int i) const {
    return i >= 0 && i < static_cast<int>(displayArray.size()) ? displayArray[i].Get() : nullptr;
}

engine::GameObject* DragDrawLineCut::BandObject() const {
    DrawLineManager* band = drawLineManager.Get();
    return band ? band->gameObject() : nullptr;
}

void DragDrawLineCut::Start() {
    std::vector<DragDrawLineItemAnim*> points = gameObject()->GetComponentsInChildren<DragDrawLineItemAnim>();
    for (DragDrawLineItemAnim* point : points) point->animTime = PointWait();
    // Has to follow the loop, which gives this point the same wait as the others. No cut is played
    // on reaching the first point.
    if (!points.empty()) points.front()->animTime = kFirstPointWait;
    if (Transform* carrier = jianDaoMoveSlot.Get()) carrier->gameObject()->SetActive(false);
    for (auto& piece : displayArray) MyUGUI::FadeImmediate(piece.Get(), 0);
    if (DrawLineManager* band = drawLineManager.Get()) MyUGUI::FadeImmediate(band->transform(), 0);
    // ListensFromStart decides whether End is hooked here or in Play.
    if (ListensFromStart())
        if (DragItem* item = dragItem.Get()) item->finEvent.AddListener(engine::Action<>::Method(this, &DragDrawLineCut::End));
}

void DragDrawLineCut::Play() {
    DragItem* item = dragItem.Get();
    if (item && !ListensFromStart())
        MethodExtensionForVextaEvent::ChangeListener(item->finEvent, engine::Action<>::Method(this, &DragDrawLineCut::End));
    // Reset before the item starts, so that the first AddScore stands for point 0.
    index = 0;
    if (item) {
        std::vector<Transform*> points;
        // Empty entries go in as null, so the target order keeps matching pointArray.
        for (auto& p : pointArray) points.push_back(p.Get());
        item->ChangeTarget(points);
        item->Play();
    }
    if (DrawLineManager* band = drawLineManager.Get()) {
        band->startPos = PointAt(0);
        MyUGUI::FadeImmediate(band->transform(), 0);
    }
}

void DragDrawLineCut::AddScore() {
    // Call 0 only marks the first point. Call 1 cuts from point 0 to point 1 with piece 0, call 2
    // from point 1 to point 2 with piece 1.
    const int i = index++;
    Transform* point = PointAt(i);
    Transform* previous = i > 0 ? PointAt(i - 1) : nullptr;
    Transform* piece = i > 0 ? PieceAt(i - 1) : nullptr;
    // The index has already moved on here, so after this return the next call deals with the
    // following point.
    if (!point || (i > 0 && (!previous || !piece))) {
        engine::Log::Warning(gameObject()->name + ": AddScore " + std::to_string(i) + " has no point or display piece");
        return;
    }
    if (i > 0) Cut(previous, point, piece);
    DrawLineManager* band = drawLineManager.Get();
    if (band) band->startPos = point;
    if (DragItem* item = dragItem.Get()) item->ChangeParent(point);
    // After a cut the band's object is still inactive, so this alpha shows only once CutDone
    // activates it. At the first point, where there is no cut, it takes effect at once.
    if (band) MyUGUI::FadeImmediate(band->transform(), 1);
}

void DragDrawLineCut::CutDone(Transform* piece) {
    if (DragItem* item = dragItem.Get()) {
        // Needed for the variant that switches the item off; the other one only makes it
        // transparent.
        item->gameObject()->SetActive(true);
        MyUGUI::FadeImmediate(item->transform(), 1);
    }
    if (Transform* carrier = jianDaoMoveSlot.Get()) carrier->gameObject()->SetActive(false);
    if (engine::GameObject* band = BandObject()) band->SetActive(true);
    if (piece) interaction::SmallSuccessAt(piece, true, true);
}

void DragDrawLineCut::End() {
    if (DrawLineManager* band = drawLineManager.Get()) MyUGUI::FadeImmediate(band->transform(), 0);
    if (DragItem* item = dragItem.Get()) {
        // The parent changes first, because the move to zero below is in local space and is meant
        // to end on the slot.
        item->ChangeParent(dragItemSlot.Get());
        engine::Tweens::LocalMove(item->transform(), {0, 0, 0}, kHomeSeconds);
    }
    if (ViewItemDisplay* view = gongJuView.Get()) view->Hide();
    finEvent.Invoke();
}

// Raises the event alone; hiding the band, sending the item home and closing the view belong to
// End.
void DragDrawLineCut::Finish() { finEvent.Invoke(); }

// ---------------------------------------------------------------- the two cuts

void DragDrawLineManager2::Cut(Transform* from, Transform* to, Transform* piece) {
    if (DragItem* item = dragItem.Get()) {
        // Switched off as well as faded; CutDone has to undo both.
        item->gameObject()->SetActive(false);
        MyUGUI::FadeImmediate(item->transform(), 0);
    }
    if (engine::GameObject* band = BandObject()) band->SetActive(false);
    MoveCarrier(jianDaoMoveSlot.Get(), from, to, kScissorsMove);
    if (JianDaoCtrl* scissors = jianDaoCtrl.Get()) {
        scissors->AnimPlay();
        // The second cut comes at 0.5 s, while the carrier is still on its 0.7 s way.
        MySuperInvoke::Run(kScissorsSecondCut, engine::Action<>::Method(scissors, &JianDaoCtrl::AnimPlay));
    }
    // Kept as a Ref, as it is read only after the delay, when CutDone checks it for null.
    engine::Ref<Transform> pieceRef(piece);
    MySuperInvoke::Run(kScissorsDone, engine::Action<>::Owned(this, [this, pieceRef] { CutDone(pieceRef.Get()); }));
}

void DragDrawLineManager3::Cut(Transform* from, Transform* to, Transform* piece) {
    // The item stays active here and is only made transparent.
    if (DragItem* item = dragItem.Get()) MyUGUI::FadeImmediate(item->transform(), 0);
    MoveCarrier(jianDaoMoveSlot.Get(), from, to, kAnimMove);
    // A local copy for the delayed beats to capture, so they keep this target even if the field
    // changes meanwhile.
    engine::Ref<engine::GameObject> animator(dragItemAnimCtrl);
    MyMessage::SendMessageOneTime(animator.Get(), "AnimPlay", "", {});
    // Beat 0 has just been sent, so the loop starts at 1 and schedules the other three at 0.5, 1.0
    // and 1.5 s.
    for (int beat = 1; beat < kAnimBeats; ++beat)
        MySuperInvoke::Run(kAnimBeat * static_cast<float>(beat), engine::Action<>::Owned(this, [animator] {
                               MyMessage::SendMessageOneTime(animator.Get(), "AnimPlay", "", {});
                           }));
    if (engine::GameObject* band = BandObject()) band->SetActive(false);
    engine::Ref<Transform> pieceRef(piece);
    MySuperInvoke::Run(kAnimDone, engine::Action<>::Owned(this, [this, pieceRef] { CutDone(pieceRef.Get()); }));
}
