// One character of the save-data manager: its index, price, whether it is owned, whether it is
// locked behind a facility and the lock's text. Only `isOwn` is stored.
#pragma once

#include <string>

struct RenWuData {
    int index = 0;
    int price = 10;
    bool isOwn = false;
    bool isLock = false;
    std::string lockInfo;
};
