// The course of the game: for each level 1 to 15 the places visited in order. The index in a level's
// list is the step: the map lights the place at index step, a place's next-place button offers the
// one at index step + 1. Both read this one table.
#pragma once

#include <optional>
#include <vector>

#include "progress/places/YeMianName.h"

struct LevelSchedule {
    static constexpr int kLevelCount = 15;

    // The places of the level in order; empty outside 1 to 15.
    static const std::vector<YeMianName>& Places(int level);
    // The number of places of the level (0 outside 1 to 15).
    static int Length(int level);
    // The place at the step of the level; nothing for a step below 0 or at or past the list's end,
    // or a level outside 1 to 15.
    static std::optional<YeMianName> PlaceAt(int level, int step);
};
