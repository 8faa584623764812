/*
 * Answers questions about seven level counters; GetCount maps a level number to its field and the
 * other methods build on it.
 */
#include "foundation/saves/SaveData.h"

#include <vector>

#include "foundation/tools/ArrayTools.h"

int SaveData::GetCount(int levelIndex) const {
    switch (levelIndex) {
        case 1: return lv1Count;
        case 2: return lv2Count;
        case 3: return lv3Count;
        case 4: return lv4Count;
        case 5: return lv5Count;
        case 6: return lv6Count;
        case 7: return lv7Count;
        default: return 0;
    }
}

// An index outside 1..7 has the count 0 and therefore reads as new.
bool SaveData::IsNewLevel(int levelIndex) const { return GetCount(levelIndex) <= 0; }

int SaveData::GetRandomNewLevel() const {
    // With levels 1 to 5 played, the list is {6, 7} and one of them is returned.
    std::vector<int> fresh;
    for (int level = 1; level <= 7; ++level)
        if (IsNewLevel(level)) fresh.push_back(level);
    // Checked first, so an all-played record answers 0 without the pick's empty-list error.
    if (fresh.empty()) return 0;
    return ArrayTools::GetRandomItem(fresh);
}

bool SaveData::AllLevelIsFinish() const {
    for (int level = 1; level <= 7; ++level)
        if (GetCount(level) <= 0) return false;
    return true;
}
