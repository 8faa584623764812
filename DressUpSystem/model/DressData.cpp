/*
 * Finds records of the data assets by position or by type and id, answering nullptr for a miss.
 */
#include "DressUpSystem/model/DressData.h"

#include "engine/core/Log.h"

namespace {
// The pointer leads into the vector itself, so adding to the list or clearing it can invalidate
// the result.
template <class T>
T* At(std::vector<T>& v, int index) {
    return index >= 0 && index < static_cast<int>(v.size()) ? &v[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

DressDataList* DressData::GetItem(int index) { return At(dataList, index); }
DressClass1* DressClass1Data::GetItem(int index) { return At(dataList, index); }
DressClass2* DressClass2Data::GetItem(int index) { return At(dataList, index); }

const DressDataItem* DressData::GetItemWithId(DressType type, int id) const {
    for (const DressDataList& list : dataList) {
        if (list.type != type) continue;
        for (const DressDataItem& item : list.dressItems)
            if (item.id == id) return &item;
    }
    engine::Log::Info("dressItem is not exist");
    return nullptr;
}
