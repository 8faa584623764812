// Data assets: one instance per path, enabled once (made or first loaded), shared by object copies.
#include <gtest/gtest.h>

#include "engine/core/DataAsset.h"
#include "engine/core/Objects.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestEngine.h"

using namespace engine;

namespace {

struct Table : DataAsset {
    std::vector<int> values;
    int enables = 0;
    // The counter tells a second enable from the first. Only an empty table is filled, so the one
    // whose builder sets {7} still holds {7}, while one made by Create ends with {1, 2, 3}.
    void OnEnable() override {
        ++enables;
        if (values.empty()) values = {1, 2, 3};
    }
};
struct Other : DataAsset {};

class Holder : public Behaviour {
    ENGINE_COMPONENT(Holder, Behaviour)
public:
    Asset<Table> table;
};

}  // namespace

TEST(DataAssetTest, APathGivesOneEnabledInstanceOfItsType) {
    TestEngine t;
    int built = 0;
    RegisterAsset("Data/Table", [&] {
        ++built;
        auto a = std::make_shared<Table>();
        a->values = {7};
        return a;
    });
    // Both loads name the same path, so the second returns the instance that the first one built
    // and neither the builder nor OnEnable runs again.
    auto a = Resources::LoadAsset<Table>("Data/Table");
    auto b = Resources::LoadAsset<Table>("Data/Table");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(a->enables, 1);
    EXPECT_EQ(a->values, std::vector<int>{7});  // the builder's content is kept by OnEnable
    EXPECT_EQ(a->name, "Data/Table");
    EXPECT_FALSE(Resources::LoadAsset<Other>("Data/Table"));  // another type
    EXPECT_FALSE(Resources::LoadAsset<Table>("Data/Missing"));

    auto made = DataAsset::Create<Table>();
    EXPECT_EQ(made->enables, 1);
    EXPECT_EQ(made->values, (std::vector<int>{1, 2, 3}));
}

TEST(DataAssetTest, ObjectCopiesShareTheAsset) {
    TestEngine t;
    GameObject* g = GameObject::Create("Holder");
    auto* h = g->AddComponent<Holder>();
    h->table = DataAsset::Create<Table>();
    GameObject* copy = Instantiate(g);
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_TRUE(hc);
    EXPECT_EQ(hc->table, h->table);
    // Written through the copy's handle and read back through the original's: three defaults plus
    // one make 4. Had the copy been given a table of its own, the original would still show 3.
    hc->table->values.push_back(4);
    EXPECT_EQ(h->table->values.size(), 4u);
}
