/*
 * Copies the positions of two transforms into a two-point line every frame; if any of the three
 * references is empty, the frame is skipped and the line keeps its last points.
 */
#include "minigames/props/MyLine.h"

#include "engine/effects/LineRenderer.h"

void MyLine::Update() {
    engine::LineRenderer* l = line.Get();
    engine::Transform* a = tran1.Get();
    engine::Transform* b = tran2.Get();
    if (!l || !a || !b) return;
    engine::Vector3 p1 = a->position(), p2 = b->position();
    p1.z = p2.z = 0;
    if (l->positionCount() != 2) l->SetPositionCount(2);
    l->SetPosition(0, p1);
    l->SetPosition(1, p2);
}

void MyLine::Stop() {
    if (engine::LineRenderer* l = line.Get()) l->gameObject()->SetActive(false);
}

void MyLine::Reflect(engine::TypeBuilder<MyLine>& t) { t.Method("Stop", &MyLine::Stop); }
