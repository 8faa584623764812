/*
 * Moves an insect back and forth with chained tweens. Play works out the end points and facing
 * angles from the current pose, StartMove launches one chain per axis that has an offset, and Leg
 * runs a single stretch whose completion starts the opposite one. The vertical chain lives in
 * tweener1 and the horizontal one in tweener2, so Stop can end both.
 */
#include "minigames/props/ChongMove.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"

// The two tweens are left out, so a copy starts with empty slots and cannot stop the original's
// movement.
ChongMove::ChongMove(const ChongMove& o)
    : Behaviour(o), OffsetY(o.OffsetY), OffsetX(o.OffsetX), startY(o.startY), endY(o.endY), startX(o.startX),
      endX(o.endX), timeMin(o.timeMin), timeMax(o.timeMax), StartTop(o.StartTop), StartLeft(o.StartLeft),
      ChangeLookAtTop(o.ChangeLookAtTop), ChangeLookAtLeft(o.ChangeLookAtLeft), shadow(o.shadow),
      rotateTop(o.rotateTop), rotateDown(o.rotateDown), rotateLeft(o.rotateLeft), rotateRight(o.rotateRight) {}

void ChongMove::Play() {
    engine::Vector3 p = transform()->localPosition();
    engine::Vector3 angles = transform()->localEulerAngles();
    if (OffsetY != 0) {
        // At y 100 with an offset of 25 the ends are 125 and 75. They stay fixed until the next
        // Play, which centres them on the position at that time.
        startY = p.y + OffsetY;
        endY = p.y - OffsetY;
        // The direction walked first gets the half turn; the opposite one keeps the current
        // angles.
        rotateTop = rotateDown = angles;
        (StartTop ? rotateTop : rotateDown).x += 180;
    }
    if (OffsetX != 0) {
        startX = p.x + OffsetX;
        endX = p.x - OffsetX;
        rotateLeft = rotateRight = angles;
        (StartLeft ? rotateLeft : rotateRight).y += 180;
    }
    StartMove();
}

// Uses the ends stored by Play, so an insect put down elsewhere walks back to its old range,
// beginning with the StartTop and StartLeft directions.
void ChongMove::StartMove() {
    if (OffsetY != 0) StartTop ? FlowTop() : FlowDown();
    if (OffsetX != 0) StartLeft ? FlowLeft() : FlowRight();
}

void ChongMove::Leg(engine::Tween& slot, bool vertical, float to, engine::Vector3 look, bool turn,
                    void (ChongMove::*next)()) {
    // The time does not depend on distance, so a short leg after a drop is walked more slowly.
    float seconds = engine::Random::Range(timeMin, timeMax);
    engine::Transform* t = transform();
    slot = (vertical ? engine::Tweens::LocalMoveY(t, to, seconds) : engine::Tweens::LocalMoveX(t, to, seconds))
               .SetEase(engine::Ease::Linear)
               .OnComplete([self = engine::Ref<ChongMove>(this), next] {  // small enough to be kept in place
                   if (ChongMove* move = self.Get()) (move->*next)();
               });
    if (turn) engine::Tweens::LocalRotate(t, look, kTurnSeconds);
}

void ChongMove::FlowTop() { Leg(tweener1, true, startY, rotateTop, ChangeLookAtTop, &ChongMove::FlowDown); }
void ChongMove::FlowDown() { Leg(tweener1, true, endY, rotateDown, ChangeLookAtTop, &ChongMove::FlowTop); }
void ChongMove::FlowLeft() { Leg(tweener2, false, startX, rotateLeft, ChangeLookAtLeft, &ChongMove::FlowRight); }
void ChongMove::FlowRight() { Leg(tweener2, false, endX, rotateRight, ChangeLookAtLeft, &ChongMove::FlowLeft); }

void ChongMove::Stop() {
    tweener1.Kill(false);
    tweener2.Kill(false);
}

void ChongMove::PickUp() {
    // A running leg would go on writing the position while the insect is held.
    Stop();
    MyPlaySound::Play("虫子惨叫");
    if (engine::Transform* s = shadow.Get()) MyUGUI::FadeImmediate(s, 0);
}

void ChongMove::PickDown() {
    StartMove();
    if (engine::Transform* s = shadow.Get()) MyUGUI::FadeImmediate(s, 1);
}

void ChongMove::BeKilled() {
    auto* g = GetComponent<engine::CanvasGroup>();
    if (!g) g = gameObject()->AddComponent<engine::CanvasGroup>();
    g->SetAlpha(0);
    MyPlaySound::Play("蚊子啊");
}

void ChongMove::Reflect(engine::TypeBuilder<ChongMove>& t) {
    t.Method("Play", &ChongMove::Play);
    t.Method("StartMove", &ChongMove::StartMove);
    t.Method("Stop", &ChongMove::Stop);
    t.Method("PickUp", &ChongMove::PickUp);
    t.Method("PickDown", &ChongMove::PickDown);
    t.Method("BeKilled", &ChongMove::BeKilled);
}
