// The authoring tools: packages collected from a named doll hierarchy, the doll's paths, the menus
// added from the registered templates and the default dressing.
#include <gtest/gtest.h>

#include "DressUpSystem/authoring/DressUpSystemCreate.h"
#include "DressUpSystem/authoring/MyDressUpManager.h"
#include "DressUpSystem/menus/Class1Btn.h"
#include "DressUpSystem/menus/DressClass2Manager.h"
#include "DressUpSystem/model/DressModelManager.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestEngine.h"
#include "foundation/scene/DataInt.h"

using namespace engine;

namespace {

GameObject* Node(const std::string& name, Transform* parent) { return GameObject::CreateUI(name, parent); }

// Doll
//   Class1_头发耳环, Class1_鞋, Class1_帽子 (no category)
//   Menus/Class2_头发 (2 icons), Class2_鞋 (1 icon)
//   Body/Entity1_头发 (2 pieces), Entity2_头发, Entity1_鞋, Entity2_衣服 (no Class2_), Entity1_裤子 (no Class2_)
struct Doll {
    TestEngine t;
    GameObject* root = nullptr;
    Transform* hairPieces = nullptr;
    // Building is a separate step from construction so that a test can first register resources on
    // `t`, as the second test does for its two templates.
    void Build() {
        t.Build([&] {
            root = Node("Doll", nullptr);
            for (const char* n : {"Class1_头发耳环", "Class1_鞋", "Class1_帽子"}) Node(n, root->transform());
            Transform* menus = Node("Menus", root->transform())->transform();
            Transform* hairIcons = Node("Class2_头发", menus)->transform();
            Node("a", hairIcons);
            Node("b", hairIcons);
            Node("a", Node("Class2_鞋", menus)->transform());
            Transform* body = Node("Body", root->transform())->transform();
            hairPieces = Node("Entity1_头发", body)->transform();
            for (int i = 0; i < 2; ++i) {
                GameObject* p = Node("hair" + std::to_string(i), hairPieces);
                // TypeId equals the child index and both pieces start hidden, so a piece found
                // active later was switched on by the code under test, and its index tells which
                // one.
                p->AddComponent<DataInt>()->TypeId = i;
                p->SetActive(false);
            }
            for (const char* n : {"Entity2_头发", "Entity1_鞋", "Entity2_衣服", "Entity1_裤子"}) Node(n, body);
        });
    }
};

}  // namespace

TEST(DressUpAuthoringTest, PackagesComeFromNamesInTheTablesOrder) {
    Doll d;
    d.Build();
    auto* create = d.root->AddComponent<DressUpSystemCreate>();
    create->SetFilePath();  // no standard table registered
    EXPECT_TRUE(d.t.LogContains("找不到参照关系数据,请手动设置 \n correspondence can't find,please manual setting", LogLevel::Error));
    EXPECT_TRUE(create->PackageList.empty());

    // Registered only after the first failed call: the same component must look the table up again
    // on its next SetFilePath, not remember that it was absent.
    RegisterAsset(DressTypeCorrespondence::kBaseResource, [] { return std::make_shared<DressTypeCorrespondence>(); });
    for (int pass = 0; pass < 2; ++pass) {  // twice: the same packages
        // The log is emptied on each pass so that the Pants and Coat checks below judge this pass
        // alone, and the error from the call without a table is gone.
        Log::Clear();
        create->SetFilePath();
        // Three Class1_ nodes give two entries, since 帽子 matches no category. On the second pass a
        // count of 4 would mean that the list was appended to instead of rebuilt.
        ASSERT_EQ(create->typePackageList.size(), 2u) << pass;
        EXPECT_EQ(create->typePackageList[0].dressType, DressType::Earring);  // "耳环" comes first in the table
        EXPECT_EQ(create->typePackageList[1].dressType, DressType::Shoe);
        // Hair and Shoe are the two that have a Class2_ node. Coat and Pants have only body
        // pieces, so they get no package.
        ASSERT_EQ(create->PackageList.size(), 2u);
        const DressUpResourcePackage* hair = create->GetDressUpResourcePackage(DressType::Hair);
        ASSERT_TRUE(hair);
        EXPECT_EQ(hair->prefab1Package.Get(), d.hairPieces);
        EXPECT_EQ(hair->prefab2Package->gameObject()->name, "Entity2_头发");
        EXPECT_FALSE(hair->prefab3Package);
        EXPECT_TRUE(d.t.LogContains("dressUpResourcePackage is null:Pants"));
        EXPECT_FALSE(d.t.LogContains("dressUpResourcePackage is null:Coat"));  // an Entity2_ without Class2_: silent
    }
    EXPECT_EQ(create->GetDressUpResourcePackage(DressType::Coat), nullptr);

    // The second tool sits on the same doll and collects for itself, reaching the same counts of 2
    // and 2 from the same names.
    auto* mine = d.root->AddComponent<MyDressUpManager>();
    mine->SetFilePath();
    EXPECT_EQ(mine->PackageList.size(), 2u);
    EXPECT_EQ(mine->typePackageList.size(), 2u);
}

TEST(DressUpAuthoringTest, AddUIFillsTheDollAndAddsTheMenusThenTheDefaultModelIsWorn) {
    Doll d;
    d.t.engine().RegisterResource(DressUpSystemCreate::kList2Resource, [] {
        GameObject* g = GameObject::CreateUI("List2Quillet");
        g->AddComponent<DressClass2Manager>();
        return g;
    });
    d.t.engine().RegisterResource(DressUpSystemCreate::kClass2BtnResource, [] { return GameObject::CreateUI("Class2Btn"); });
    d.Build();
    auto* create = d.root->AddComponent<DressUpSystemCreate>();
    // Here the table is set by hand, the way the error message in the test above asks for, so this
    // test needs no registered standard table.
    create->correspondence = DataAsset::Create<DressTypeCorrespondence>();
    create->SetFilePath();
    create->CreateData();
    EXPECT_TRUE(d.t.LogContains("Start CreateDressClass1Data"));
    EXPECT_TRUE(d.t.LogContains("Finish"));
    ASSERT_TRUE(create->dressClass2Data);
    create->dressData = DataAsset::Create<DressData>();
    // Only the icon node is passed, with null for the three entity nodes. Ids follow the order of
    // the icon children: Hair's "a" and "b" become 0 and 1, which is why dressItems[1].id is 1
    // below.
    for (const DressUpResourcePackage& p : create->PackageList)
        create->dressData->AddItem(create->CreateDataList(p.dressType, p.iconPackage.Get(), nullptr, nullptr, nullptr));
    ASSERT_EQ(create->dressData->GetDataCount(), 2);
    EXPECT_EQ(create->dressData->GetItem(0)->dressItems.size(), 2u);
    EXPECT_EQ(create->dressData->GetItem(0)->dressItems[1].id, 1);

    // The data assets must be in place before this call, because the doll and the item list are
    // checked below for holding the very same `dressData` and `dressClass2Data`.
    create->AddUI();
    auto* doll = d.root->GetComponent<DressModelManager>();
    ASSERT_TRUE(doll);
    ASSERT_EQ(doll->entityPaths.size(), 2u);
    EXPECT_EQ(doll->entityPaths[0].dressType, DressType::Hair);
    EXPECT_EQ(doll->dressData, create->dressData);
    auto* btn = d.root->transform()->Find("Class1_鞋")->gameObject()->GetComponent<Class1Btn>();
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->data.type, DressType::Shoe);
    // The test puts no DressClass2Manager on the doll itself, so one found below the root comes
    // from the registered list template.
    auto* list2 = d.root->GetComponentInChildren<DressClass2Manager>();
    ASSERT_TRUE(list2);
    EXPECT_EQ(list2->dressClass2Data, create->dressClass2Data);
    EXPECT_TRUE(list2->btnPrefab);

    // Both hair pieces were built hidden, so the first one being active shows that the default was
    // put on, and the second that only one piece of the category is worn.
    create->SetDefaultModel();
    EXPECT_TRUE(d.hairPieces->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(d.hairPieces->GetChild(1)->gameObject()->activeSelf());
}
