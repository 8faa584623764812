/*
 * Turns a move between two positions into one list of points and hands it to the move path, which
 * does the walking. currentPathIndex is the start of the next move, and callers may set it first.
 */
#include "progress/maps/PathMovementItem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "ui/moves/UIMovePath.h"

void PathMovementItem::MoveTo(int position) {
    if (position == currentPathIndex) return;
    const int lo = std::min(position, currentPathIndex), hi = std::max(position, currentPathIndex);
    // Three pieces join four positions, so hi may equal the list size.
    if (lo < 0 || hi > static_cast<int>(pathPackArray.size())) {
        engine::Log::Warning("PathMovementItem " + gameObject()->name + ": no path pieces from " +
                             std::to_string(currentPathIndex) + " to " + std::to_string(position) + ", no move");
        return;
    }
    std::vector<engine::Ref<engine::Transform>> points;
    // Going from 4 to 2 collects pieces 2 and 3 in ascending order; the reversal below then makes
    // the walk run from 4 down.
    for (int piece = lo; piece < hi; ++piece)
        if (engine::Transform* p = pathPackArray[static_cast<size_t>(piece)].Get())
            for (engine::Transform* c : p->Children()) points.emplace_back(c);
    if (position < currentPathIndex) std::reverse(points.begin(), points.end());
    currentPathIndex = position;
    UIMovePath* path = movePath.Get();
    if (!path) {
        engine::Log::Warning("PathMovementItem " + gameObject()->name + ": no move path");
        return;
    }
    path->posArray = std::move(points);
    path->Move();
}

void PathMovementItem::Reflect(engine::TypeBuilder<PathMovementItem>& t) {
    t.Method("MoveTo", &PathMovementItem::MoveTo);
    t.Method("MoveTest", &PathMovementItem::MoveTest);
    t.Method("Play", &PathMovementItem::Play);
}
