/*
 * Prepares a doll object in separate steps that share this component's package lists and data
 * assets. SetFilePath fills the two package lists, CreateData makes new category and item menu
 * assets, and AddUI passes all of these to the doll's model manager and the menus. AddUI therefore
 * has to come after the other two, and SetDefaultModel after AddUI, which adds the model manager
 * it needs. The dressData asset is only read and passed on here, so it must be assigned
 * beforehand.
 */
#include "DressUpSystem/authoring/DressUpSystemCreate.h"

#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/DressClass1Manager.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/model/DressModelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"

void DressUpSystemCreate::Start() { engine::Log::Info("DressUpSystemCreate on " + gameObject()->name); }

void DressUpSystemCreate::SetFilePath() {
    DressUpPackages::SetFilePath(transform(), correspondence, typePackageList, PackageList);
}

// An empty path stops the run before either asset is replaced; otherwise the path is not used
// here.
void DressUpSystemCreate::CreateData() {
    if (path.empty()) {
        engine::Log::Info("Path is empty");
        return;
    }
    CreateDressClass1Data();
    CreateDressClass2Data(dressData);
    engine::Log::Info("Finish");
}

void DressUpSystemCreate::CreateDressClass1Data() {
    engine::Log::Info("Start CreateDressClass1Data");
    dressClass1Data = engine::DataAsset::Create<DressClass1Data>();
}

void DressUpSystemCreate::CreateDressClass2Data(const engine::Asset<DressData>&) {
    engine::Log::Info("Start CreateDressClass2Data");
    dressClass2Data = engine::DataAsset::Create<DressClass2Data>();
}

// Makes one record per child of iconParent, with the child's index as its id and the other fields
// left empty: three children give ids 0, 1 and 2. A null parent gives a list that has its type and
// no records.
DressDataList DressUpSystemCreate::CreateDataList(DressType type, engine::Transform* iconParent, engine::Transform*,
                                                  engine::Transform*, engine::Transform*) {
    DressDataList list;
    list.type = type;
    if (iconParent)
        for (int i = 0; i < iconParent->childCount(); ++i) list.dressItems.push_back({i, {}, {}, {}, {}});
    return list;
}

void DressUpSystemCreate::AddUI() {
    CreateModelManager(dressData);
    AddList(dressData, dressClass2Data);
}

// Reuses the doll's manager when there is one, so a repeated call replaces its paths and data and
// adds no second component. The paths are copied out of PackageList, so a later SetFilePath
// reaches the manager only through another call.
void DressUpSystemCreate::CreateModelManager(const engine::Asset<DressData>& data) {
    auto* doll = GetComponent<DressModelManager>();
    if (!doll) doll = gameObject()->AddComponent<DressModelManager>();
    std::vector<EntityPath> paths;
    for (const DressUpResourcePackage& p : PackageList)
        paths.push_back({p.dressType, p.prefab1Package, p.prefab2Package, p.prefab3Package});
    doll->entityPaths = std::move(paths);
    doll->dressData = data;
}

void DressUpSystemCreate::AddList(const engine::Asset<DressData>& data, const engine::Asset<DressClass2Data>& class2) {
    if (CreateList1) {
        engine::GameObject* list = engine::Instantiate(engine::Resources::Load(kList1Resource), transform(), false);
        // The search includes inactive children, and a list that could not be instantiated ends in
        // the same warning as one without a manager.
        if (auto* m = list ? list->GetComponentInChildren<DressClass1Manager>(true) : nullptr) {
            m->dressClass1Data = dressClass1Data;
            m->btnPrefab = engine::Resources::Load(kClass1BtnResource);
        } else {
            engine::Log::Warning(std::string("DressUpSystemCreate: no DressClass1Manager in ") + kList1Resource);
        }
    }
    if (CreateAllButton1) {
        // Packages whose sprite transform is gone are skipped; an existing Class1Btn is kept and
        // only its data is overwritten.
        for (const DressUpTypePackage& p : typePackageList) {
            engine::Transform* t = p.spriteTran.Get();
            if (!t) continue;
            auto* b = t->gameObject()->GetComponent<Class1Btn>();
            if (!b) b = t->gameObject()->AddComponent<Class1Btn>();
            b->data = DressClass1{p.dressType, {}};
        }
    }
    // Unlike the category list, the item list depends on no flag, so each call adds another copy.
    engine::GameObject* list = engine::Instantiate(engine::Resources::Load(kList2Resource), transform(), false);
    if (auto* m = list ? list->GetComponentInChildren<DressClass2Manager>(true) : nullptr) {
        m->dressClass2Data = class2;
        m->dressData = data;
        m->btnPrefab = engine::Resources::Load(kClass2BtnResource);
    } else {
        engine::Log::Warning(std::string("DressUpSystemCreate: no DressClass2Manager in ") + kList2Resource);
    }
}

// Does nothing until the model manager and dressData both exist. Categories without records are
// passed over, so item 0 is requested only where there is one.
void DressUpSystemCreate::SetDefaultModel() {
    auto* doll = GetComponent<DressModelManager>();
    if (!doll || !dressData) return;
    for (const DressDataList& list : dressData->dataList)
        if (!list.dressItems.empty()) doll->ChangeDressUpItem(list.type, 0, false);
}

void DressUpSystemCreate::DisableGameObject(engine::GameObject* g) {
    if (g) g->SetActive(false);
}

void DressUpSystemCreate::Reflect(engine::TypeBuilder<DressUpSystemCreate>& t) {
    t.Method("SetFilePath", &DressUpSystemCreate::SetFilePath);
    t.Method("CreateData", &DressUpSystemCreate::CreateData);
    t.Method("AddUI", &DressUpSystemCreate::AddUI);
    t.Method("SetDefaultModel", &DressUpSystemCreate::SetDefaultModel);
    t.Method("SetRandomModel", &DressUpSystemCreate::SetRandomModel);
}
