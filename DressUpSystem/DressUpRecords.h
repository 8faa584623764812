// Small records of the dress-up screens: the change event and the exclusive groups of types.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Event.h"

// Raised with the type and item names each time an item is worn.
class DressUpChangeEvent : public engine::Event<std::string, std::string> {};

// Two sides of types that exclude each other: wearing a type of one side shows the parents of its
// side and fades out those of the other.
struct MutuallyExclusiveDressUpItem {
    std::vector<std::string> type1List;
    std::vector<std::string> type2List;

    bool Contain(const std::string& type) const {
        return std::find(type1List.begin(), type1List.end(), type) != type1List.end() ||
               std::find(type2List.begin(), type2List.end(), type) != type2List.end();
    }
    void GetList(const std::string& type, std::vector<std::string>& sameList, std::vector<std::string>& difList) const {
        sameList.clear();
        difList.clear();
        const bool first = std::find(type1List.begin(), type1List.end(), type) != type1List.end();
        sameList = first ? type1List : type2List;
        difList = first ? type2List : type1List;
    }
};
