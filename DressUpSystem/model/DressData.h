// The data assets of the typed dress model: the catalogue (DressData: per category the items with
// their icon templates), the category menu (DressClass1Data) and the item order per category
// (DressClass2Data). The records are values; the assets are shared.
#pragma once

#include <vector>

#include "DressUpSystem/model/DressType.h"
#include "engine/core/DataAsset.h"
#include "engine/core/GameObject.h"

// One item of a category: its number, its menu icon and up to three worn pieces (not read at run time).
struct DressDataItem {
    int id = 0;
    engine::Ref<engine::GameObject> iconPrefab;
    engine::Ref<engine::GameObject> prefab1;
    engine::Ref<engine::GameObject> prefab2;
    engine::Ref<engine::GameObject> prefab3;
};

struct DressDataList {
    DressType type = DressType::Error;
    std::vector<DressDataItem> dressItems;
};

class DressData : public engine::DataAsset {
public:
    std::vector<DressDataList> dataList;

    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    void AddItem(DressDataList list) { dataList.push_back(std::move(list)); }
    // nullptr outside the list.
    DressDataList* GetItem(int index);
    void Clear() { dataList.clear(); }
    // The first item with the id in the first list of the type that has one; nullptr (and the log
    // "dressItem is not exist") when none.
    const DressDataItem* GetItemWithId(DressType type, int id) const;
};

struct DressClass1 {
    DressType type = DressType::Error;
    engine::Ref<engine::GameObject> iconPrefab;
};

class DressClass1Data : public engine::DataAsset {
public:
    std::vector<DressClass1> dataList;
    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    void AddItem(DressClass1 c) { dataList.push_back(std::move(c)); }
    DressClass1* GetItem(int index);
};

struct DressClass2 {
    DressType type = DressType::Error;
    std::vector<int> dressItems;
};

class DressClass2Data : public engine::DataAsset {
public:
    std::vector<DressClass2> dataList;
    int GetDataCount() const { return static_cast<int>(dataList.size()); }
    void AddItem(DressClass2 c) { dataList.push_back(std::move(c)); }
    DressClass2* GetItem(int index);
};
