/*
 * Translates category names into dress types by a linear search through an ordered table. OnEnable
 * fills the table only when it is empty, so entries already in the asset are kept. GetDress
 * answers for one name, while GetAllRelationship flattens the table into pairs and reports
 * duplicates.
 */
#include "DressUpSystem/model/DressTypeCorrespondence.h"

#include <algorithm>

#include "engine/core/Log.h"

void DressTypeCorrespondence::OnEnable() {
    if (!dataList.empty()) return;
    const std::pair<const char*, DressType> kDefault[] = {
        {"衣服", DressType::Coat},    {"耳环", DressType::Earring},   {"眉毛", DressType::Eyebrow},
        {"睫毛", DressType::Eyelash}, {"眼影", DressType::EyeShadow}, {"头发", DressType::Hair},
        {"项链", DressType::Necklace}, {"裤子", DressType::Pants},     {"美瞳", DressType::Pupil},
        {"鞋", DressType::Shoe},
    };
    for (const auto& [name, type] : kDefault) dataList.push_back({type, {name}});
}

DressType DressTypeCorrespondence::GetDress(const std::string& name) const {
    for (const DressTypeCorrespondenceItem& item : dataList)
        for (const std::string& n : item.customNameList)
            if (n == name) return item.dressType;
    // Error doubles as the answer for an unknown name.
    return DressType::Error;
}

const DressTypeCorrespondence::NameMap& DressTypeCorrespondence::GetAllRelationship() {
    result.clear();
    for (const DressTypeCorrespondenceItem& item : dataList) {
        for (const std::string& n : item.customNameList) {
            auto found = std::find_if(result.begin(), result.end(), [&](const auto& p) { return p.first == n; });
            if (found != result.end()) {
                engine::Log::Error("定义错误，有重复的customName:" + n + ",dressType1:" + DressTypeName(found->second) +
                                   ",dressType2:" + DressTypeName(item.dressType));
                continue;
            }
            result.emplace_back(n, item.dressType);
        }
    }
    // The reference is to the member, so the next call rewrites what an earlier caller holds.
    return result;
}
