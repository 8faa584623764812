/*
 * Drops a batch of template copies over an area and then trims the pile. Play makes, hides and
 * places the whole batch at once, and a delayed action reveals each piece. The children of
 * entityParent are the record of earlier pieces, so the trim counts whatever sits there.
 */
#include "minigames/sprinkle/SaGuoLiAnim.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"

void SaGuoLiAnim::Start() {
    if (!prefabs.empty()) return;
    if (engine::Transform* parent = prefabParent.Get())
        for (int i = 0; i < parent->childCount(); ++i) prefabs.emplace_back(parent->GetChild(i)->gameObject());
}

void SaGuoLiAnim::Play() {
    engine::Transform* center = centerPos.Get();
    engine::Transform* parent = entityParent.Get();
    std::vector<engine::GameObject*> templates;
    for (auto& p : prefabs)
        if (engine::GameObject* g = p.Get()) templates.push_back(g);
    if (!center || !parent || templates.empty()) {
        engine::Log::Error("SaGuoLiAnim: no pieces to drop");
        return;
    }
    const engine::Vector3 c = center->position();
    // Without outPos r is 0 and the batch lands exactly on the centre. With r at 100, x varies by
    // up to 180 either side and y by up to 100.
    const float r = outPos.Get() ? engine::Vector3::Distance(c, outPos->position()) : 0;
    for (int i = 0; i < addCount; ++i) {
        engine::GameObject* piece =
            GameObjectTools::CreateEntity(templates[engine::Random::Range(0, static_cast<int>(templates.size()))],
                                          parent);
        if (!piece) continue;
        // The piece exists during its random delay and would otherwise show before its drop
        // begins.
        MyUGUI::FadeImmediate(piece, 0);
        const float a = engine::Random::Range(-1.0f, 1.0f);
        const float b = engine::Random::Range(-1.0f, 1.0f);
        piece->transform()->SetPosition(c + engine::Vector3{kWidthFactor * a * r, b * r, 0});
        const float delay = engine::Random::Range(0.0f, kDelayMax);
        const float fall = engine::Random::Range(kFallMin, kFallMax);
        const float height = engine::Random::Range(kHeightMin, kHeightMax);
        MySuperInvoke::Run(delay, engine::Action<>::Owned(piece, [piece, fall, height] {
                               MyUGUI::AnchorMoveToWithDisplay(piece->transform(), {0, -height}, fall, true);
                           }));
    }
    const int extra = parent->childCount() - entityMax;
    std::vector<engine::GameObject*> oldest;
    // Collected first, because destroying a child at once shifts the indexes of those after it.
    // With 90 children before a call that adds 15, extra is 5 and the first five go; a negative
    // extra removes nothing.
    for (int i = 0; i < extra; ++i) oldest.push_back(parent->GetChild(i)->gameObject());
    for (engine::GameObject* g : oldest) engine::DestroyImmediate(g);
}

void SaGuoLiAnim::Reflect(engine::TypeBuilder<SaGuoLiAnim>& t) {
    t.Method("Play", &SaGuoLiAnim::Play).Method("Finish", &SaGuoLiAnim::Finish);
}
