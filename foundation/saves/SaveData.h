// Play counts of seven levels (1..7). Nothing creates or stores it; it answers questions about the
// counts it holds.
#pragma once

struct SaveData {
    int lv1Count = 0, lv2Count = 0, lv3Count = 0, lv4Count = 0, lv5Count = 0, lv6Count = 0, lv7Count = 0;

    // The count of level 1..7; 0 for any other index.
    int GetCount(int levelIndex) const;
    // The count is at most 0.
    bool IsNewLevel(int levelIndex) const;
    // One of the new levels, each with equal chance; 0 when every level has been played.
    int GetRandomNewLevel() const;
    // Every count is above 0.
    bool AllLevelIsFinish() const;
};
