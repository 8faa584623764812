// The one table of the supermarket's stations, by key: the dirty flag and its index in the daily
// dirt draw, the restock flag, the shelf level field and its preference key, the station scene, the
// customer figure's anchor, and the hall's shelf art and buttons of the station. Empty entries mean
// the station has none of that kind.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine
class SupermarketGameManager;
class CustomerDisplayCtrl;
class SupermarketDisplayCtrl;

struct StationRow {
    const char* key;
    int dirtIndex;                                   // -1: never dirty
    bool SupermarketGameManager::*dirty;             // the dirty flag
    bool SupermarketGameManager::*restock;           // the restock flag (shelves)
    int SupermarketGameManager::*level;              // the shelf level (shelves)
    const char* levelKey;                            // its preference key
    const char* scene;                               // "" for the games inside the hall
    engine::Ref<engine::Transform> CustomerDisplayCtrl::*anchor;
    std::vector<engine::Ref<engine::Transform>> SupermarketDisplayCtrl::*art;  // one node per level
    engine::Ref<engine::Button> SupermarketDisplayCtrl::*cleanBtn;
    engine::Ref<engine::Button> SupermarketDisplayCtrl::*restockBtn;
    engine::Ref<engine::Button> SupermarketDisplayCtrl::*buyBtn;
    engine::Ref<engine::Button> SupermarketDisplayCtrl::*lvUpBtn;
};

namespace stations {

// Every station: the ten that can be dirty in the order of their dirt index, then the three shelves
// that never are.
std::span<const StationRow> All();
// The row of a key, compared exactly (or ignoring case); nullptr for a key outside the table.
const StationRow* Find(std::string_view key, bool ignoreCase = false);
// The row of a dirt index 0..9; nullptr outside.
const StationRow* ByDirtIndex(int index);
// Whether the texts are equal ignoring the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace stations
