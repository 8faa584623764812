// The figure's drop target: switching pieces by message and by trigger, the chain, the change effect
// and the name of the piece shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DressUpSystem/ChangeDisplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "interaction/drag/DragItem.h"
#include "interaction/triggers/TriggerActivation.h"
#include "ui/particles/DIYParticle.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.01f;

float Alpha(Transform* node) {
    auto* g = node->gameObject()->GetComponent<CanvasGroup>();
    return g ? g->alpha() : 1.0f;
}

// Counts the plays of its effect copies.
class CountingParticle : public DIYParticle {
    ENGINE_COMPONENT(CountingParticle, DIYParticle)
public:
    static inline int plays = 0;
    void Play(Transform*) override { ++plays; }
};

// A figure slot with the pieces "hat", "cap" and "bow" (the last two start hidden) and a choice
// object carrying a GameObjectInfo.
struct Figure {
    TestEngine t;
    ChangeDisplayManager* slot = nullptr;
    std::vector<Transform*> pieces;
    int changes = 0;

    Figure() {
        t.Build([&] {
            GameObject* g = GameObject::CreateUI("Figure");
            g->AddComponent<TriggerActivation>();
            slot = g->AddComponent<ChangeDisplayManager>();
            for (const char* piece : {"hat", "cap", "bow"}) pieces.push_back(GameObject::CreateUI(piece, g->transform())->transform());
        });
        slot->changeDisplayEvent.AddListener([this] { ++changes; });
        pieces[1]->gameObject()->SetActive(false);
        pieces[2]->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0);
        t.Step(kFrame);
    }
    GameObject* Choice(const std::string& piece) {
        GameObject* g = GameObject::CreateUI("Choice " + piece);
        g->AddComponent<GameObjectInfo>()->valueName = piece;
        return g;
    }
    size_t Plays(const std::string& sound) const { return t.LogCount("play sound:" + sound); }
};

}  // namespace

TEST(ChangeDisplayManager, AMessageShowsTheNamedPieceAndMakesTheOthersTransparent) {
    Figure f;
    EXPECT_EQ(f.slot->GetActiveName(), "hat");
    MyMessage::SendMessageOneTime(f.slot->gameObject(), "ChangeDisplay", "", Value(f.Choice("cap")));
    EXPECT_EQ(f.changes, 1);
    EXPECT_TRUE(f.pieces[1]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(f.pieces[1]), 1);
    for (int other : {0, 2}) {
        EXPECT_TRUE(f.pieces[other]->gameObject()->activeSelf());  // the others stay active
        EXPECT_FLOAT_EQ(Alpha(f.pieces[other]), 0);
    }
    EXPECT_EQ(f.slot->GetActiveName(), "cap");

    // An object without a GameObjectInfo still raises the change but switches nothing.
    f.slot->ChangeDisplay(GameObject::CreateUI("Plain"));
    EXPECT_EQ(f.changes, 2);
    EXPECT_EQ(f.slot->GetActiveName(), "cap");

    // A name no piece has leaves every piece transparent; pieces at 0.3 count as not shown.
    f.slot->ChangeDisplay(f.Choice("scarf"));
    EXPECT_EQ(f.slot->GetActiveName(), "");
    for (Transform* p : f.pieces) p->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.3f);
    EXPECT_EQ(f.slot->GetActiveName(), "");
    f.pieces[2]->gameObject()->GetComponent<CanvasGroup>()->SetAlpha(0.31f);
    EXPECT_EQ(f.slot->GetActiveName(), "bow");
}

TEST(ChangeDisplayManager, TheEffectShowsAtMostOncePerQuarterSecondAndTheChainSwitchesWithoutIt) {
    Figure f;
    // A chain of three managers in one scene, the last pointing back at the first.
    ChangeDisplayManager* second = nullptr;
    ChangeDisplayManager* third = nullptr;
    int secondChanges = 0;
    f.t.Build([&] {
        second = GameObject::CreateUI("Second")->AddComponent<ChangeDisplayManager>();
        GameObject::CreateUI("cap", second->transform());
        third = GameObject::CreateUI("Third")->AddComponent<ChangeDisplayManager>();
        GameObject::CreateUI("cap", third->transform());
    });
    f.slot->Association = second;
    second->Association = third;
    third->Association = f.slot;  // a cycle: followed once
    second->changeDisplayEvent.AddListener([&] { ++secondChanges; });

    f.slot->ChangeDisplay(f.Choice("cap"));
    EXPECT_EQ(f.changes, 1);
    EXPECT_EQ(secondChanges, 1);
    EXPECT_EQ(second->GetActiveName(), "cap");
    EXPECT_EQ(third->GetActiveName(), "cap");
    EXPECT_EQ(f.Plays("换装小件"), 1u);  // no template: the shared burst and the preset sound

    f.t.Advance(0.2f, kFrame);
    f.slot->ChangeDisplay(f.Choice("bow"));  // switches, but within 0.25 s: no effect
    EXPECT_EQ(f.slot->GetActiveName(), "bow");
    EXPECT_EQ(f.Plays("换装小件"), 1u);
    f.t.Advance(0.1f, kFrame);
    f.slot->ChangeDisplay(f.Choice("hat"));
    EXPECT_EQ(f.Plays("换装小件"), 2u);
}

TEST(ChangeDisplayManager, EffectTemplatesPlayWithTheSlotsSound) {
    struct Row {
        const char* what;
        bool diy;
    };
    for (Row r : {Row{"custom effect", true}, Row{"particle template", false}}) {
        SCOPED_TRACE(r.what);
        Figure f;
        f.t.Build([&] {
            GameObject* tpl = GameObject::CreateUI("Effect");
            if (r.diy) f.slot->dIYParticlePrefab = tpl->AddComponent<CountingParticle>();
            else f.slot->particlePrefab = tpl->AddComponent<ParticleSystem>();
        });
        f.slot->soundName = "ding";
        CountingParticle::plays = 0;
        f.slot->ChangeDisplay(f.Choice("cap"));
        EXPECT_EQ(f.Plays("ding"), 1u);
        EXPECT_EQ(f.Plays("换装小件"), 0u);
        if (r.diy) {
            EXPECT_EQ(CountingParticle::plays, 1);
        } else {
            int playing = 0;
            for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
                if (ps->isPlaying()) ++playing;
            EXPECT_EQ(playing, 1);  // the copy, not the template
        }
    }
}

TEST(ChangeDisplayManager, ATriggerEntrySwitchesAtOnceOrAfterAnimTime) {
    struct Row {
        float animTime;
        bool switchedAtOnce;
    };
    for (Row r : {Row{-1, true}, Row{0, true}, Row{0.5f, false}}) {
        SCOPED_TRACE(r.animTime);
        Figure f;
        f.slot->animTime = r.animTime;
        std::vector<GameObject*> announced;
        f.slot->animEvent.AddListener([&](GameObject* g) { announced.push_back(g); });
        GameObject* choice = f.Choice("bow");
        f.slot->GetComponent<TriggerActivation>()->Activation(choice);
        EXPECT_EQ(f.slot->GetActiveName(), r.switchedAtOnce ? "bow" : "hat");
        EXPECT_EQ(announced.size(), r.switchedAtOnce ? 0u : 1u);
        Destroy(choice);  // a dropped copy destroys itself at once; the delayed switch still happens
        f.t.Advance(0.45f, kFrame);
        EXPECT_EQ(f.slot->GetActiveName(), r.switchedAtOnce ? "bow" : "hat");
        f.t.Advance(0.1f, kFrame);
        EXPECT_EQ(f.slot->GetActiveName(), "bow");
        EXPECT_EQ(f.changes, 1);
    }
}

TEST(ChangeDisplayManager, ADroppedItemGoesHomeAndTheSwitchByNameCanHideTheOthers) {
    Figure f;
    // A drop: the item is home at once and its piece shows with the effect.
    GameObject* choice = f.Choice("cap");
    DragItem* item = choice->AddComponent<DragItem>();
    choice->transform()->SetLocalPosition({40, 30, 0});
    f.slot->AnimPlay(choice);
    EXPECT_EQ(item->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(f.slot->GetActiveName(), "cap");
    EXPECT_EQ(f.slot->GetActiveGO(), f.pieces[1]->gameObject());
    EXPECT_EQ(f.Plays("换装小件"), 1u);

    // By name without the effect: the others stay active but transparent.
    f.t.Advance(0.3f, kFrame);
    f.slot->ChangeDisplay(std::string("bow"), false);
    EXPECT_EQ(f.slot->GetActiveName(), "bow");
    EXPECT_TRUE(f.pieces[1]->gameObject()->activeSelf());
    EXPECT_EQ(f.Plays("换装小件"), 1u);

    // With deactivation the others are hidden; "" hides all and shows the default.
    Transform* def = nullptr;
    f.t.Build([&] { def = GameObject::CreateUI("Default")->transform(); });
    def->gameObject()->SetActive(false);
    f.slot->defSelected = def;
    f.slot->ChangeDisplayWithName("hat", true);
    EXPECT_EQ(f.slot->GetActiveName(), "hat");
    for (int other : {1, 2}) EXPECT_FALSE(f.pieces[other]->gameObject()->activeSelf());
    EXPECT_FALSE(def->gameObject()->activeSelf());
    f.slot->ChangeDisplayWithName("", true);
    EXPECT_EQ(f.slot->GetActiveGO(), nullptr);
    EXPECT_EQ(f.slot->GetActiveName(), "");
    EXPECT_TRUE(def->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(def), 1);
    EXPECT_EQ(f.changes, 4);
}
