// Sets up a typed dress-up doll from its named hierarchy while a scene is prepared: collects the
// packages (SetFilePath), makes empty menu assets (CreateData, in memory only: no file is written),
// fills the doll's DressModelManager and adds the category buttons and the two menus (AddUI), and
// dresses the doll in every category's first item (SetDefaultModel).
#pragma once

#include <string>
#include <vector>

#include "DressUpSystem/authoring/DressUpPackages.h"
#include "DressUpSystem/model/DressData.h"
#include "engine/core/GameObject.h"

class DressUpSystemCreate : public engine::Behaviour {
    ENGINE_COMPONENT(DressUpSystemCreate, engine::Behaviour)
public:
    DressUpSystemCreate() = default;
    DressUpSystemCreate(const DressUpSystemCreate&) = default;

    static constexpr const char* kList1Resource = "Prefab/List/List1Quillet";
    static constexpr const char* kList2Resource = "Prefab/List/List2Quillet";
    static constexpr const char* kClass1BtnResource = "Prefab/Button/Class1Btn";
    static constexpr const char* kClass2BtnResource = "Prefab/Button/Class2Btn";

    std::string path = "Assets/DressUpSystem/TempPath/Resources/DressUpData";
    bool CreateList1 = false;
    bool CreateAllButton1 = true;
    std::vector<DressUpTypePackage> typePackageList;
    std::vector<DressUpResourcePackage> PackageList;
    engine::Asset<DressTypeCorrespondence> correspondence;
    engine::Asset<DressData> dressData;
    engine::Asset<DressClass1Data> dressClass1Data;
    engine::Asset<DressClass2Data> dressClass2Data;
    engine::Ref<engine::GameObject> spriteEffectPrefab;  // not used

    void SetFilePath();
    void FindAllChildTransform(engine::Transform* node, const std::string& prefix, std::vector<engine::Transform*>& result) {
        DressUpPackages::FindAllChildTransform(node, prefix, result);
    }
    DressUpResourcePackage* GetDressUpResourcePackage(DressType type) { return DressUpPackages::Find(PackageList, type); }

    void CreateData();
    void CreateDressClass1Data();
    void CreateDressClass2Data(const engine::Asset<DressData>& data);
    engine::Asset<DressData> CreateMainData() { return dressData; }
    DressDataList CreateDataList(DressType type, engine::Transform* iconParent, engine::Transform* layer1,
                                 engine::Transform* layer2, engine::Transform* layer3);
    engine::GameObject* CreatePrefab() { return nullptr; }
    engine::GameObject* CreateEntityPrefab() { return nullptr; }
    engine::GameObject* CreateClass1IconPrefab() { return nullptr; }
    void AddUI();
    void CreateModelManager(const engine::Asset<DressData>& data);
    void AddList(const engine::Asset<DressData>& data, const engine::Asset<DressClass2Data>& class2);
    void SetDefaultModel();
    void SetRandomModel() {}
    void DisableGameObject(engine::GameObject* g);

    static void Reflect(engine::TypeBuilder<DressUpSystemCreate>& t);

protected:
    void Start() override;
};
