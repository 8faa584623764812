// The name table: category names (as they appear in object names) to dress types. Enabled with no
// entries it gets the default table of ten names. Lookups keep the table's order: the first entry
// holding a name wins, and the map of all names lists them in the order they were added.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DressUpSystem/model/DressType.h"
#include "engine/core/DataAsset.h"

struct DressTypeCorrespondenceItem {
    DressType dressType = DressType::Error;
    std::vector<std::string> customNameList;
};

class DressTypeCorrespondence : public engine::DataAsset {
public:
    // Names in the order they were added, each once.
    using NameMap = std::vector<std::pair<std::string, DressType>>;

    static constexpr const char* kBaseResource = "BaseData/DressTypeCorrespondenceBase";

    std::vector<DressTypeCorrespondenceItem> dataList;
    NameMap result;

    void OnEnable() override;
    DressType GetDress(const std::string& name) const;
    // Refills `result` with every name and its type; a name met again is logged as an error and
    // keeps its first type.
    const NameMap& GetAllRelationship();
};
