/*
 * Keeps the course of the game in one constant table and answers lookups on it. Places checks the
 * level, and Length and PlaceAt go through it, so neither indexes the table directly.
 */
#include "progress/player/LevelSchedule.h"

#include <array>

namespace {
using P = YeMianName;

// Built on the first call; level n is row n - 1. A row too many does not compile, but a missing
// one leaves the last levels with empty lists.
const std::array<std::vector<YeMianName>, LevelSchedule::kLevelCount>& Table() {
    static const std::array<std::vector<YeMianName>, LevelSchedule::kLevelCount> table = {{
        {P::TiJian, P::ZhaoXiang, P::JianShenFang, P::CanTing},                  // 1
        {P::JianShenFang, P::CanTing, P::JianShenFang},                          // 2
        {P::JianShenFang, P::CanTing, P::JianShenFang, P::JiangBei},             // 3
        {P::TiJian, P::HuaZhuang, P::ZhaoXiang, P::JianShenFang, P::CanTing},    // 4
        {P::JianShenFang, P::CanTing, P::JianShenFang, P::HuaZhuang},            // 5
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JiangBei},                // 6
        {P::TiJian, P::HuaZhuang, P::ZhaoXiang, P::JianShenFang},                // 7
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JianShenFang},            // 8
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JiangBei},                // 9
        {P::TiJian, P::HuaZhuang, P::ZhaoXiang, P::JianShenFang, P::CanTing},    // 10
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JianShenFang},            // 11
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JiangBei},                // 12
        {P::TiJian, P::HuaZhuang, P::ZhaoXiang, P::JianShenFang, P::CanTing},    // 13
        {P::JianShenFang, P::CanTing, P::HuaZhuang, P::JianShenFang},            // 14
        {P::TiJian, P::HuaZhuang, P::ZhaoXiang, P::JiangBei},                    // 15
    }};
    return table;
}
}  // namespace

// The static empty list lets the function return a reference that stays valid for a level out of
// range.
const std::vector<YeMianName>& LevelSchedule::Places(int level) {
    static const std::vector<YeMianName> none;
    return level >= 1 && level <= kLevelCount ? Table()[static_cast<size_t>(level - 1)] : none;
}

int LevelSchedule::Length(int level) { return static_cast<int>(Places(level).size()); }

std::optional<YeMianName> LevelSchedule::PlaceAt(int level, int step) {
    const std::vector<YeMianName>& places = Places(level);
    // The sign test must come before the cast to size_t, which would turn -1 into a huge index.
    // Level 1 has four places: step 3 gives CanTing, step 4 nothing.
    if (step < 0 || step >= static_cast<int>(places.size())) return std::nullopt;
    return places[static_cast<size_t>(step)];
}
