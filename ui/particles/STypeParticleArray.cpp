/*
 * Fits a pair of sparkle paths to a target rectangle and plays them once. The points are moved
 * first because each sparkle reads its own points when it starts.
 */
#include "ui/particles/STypeParticleArray.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "foundation/ui/CoordinateConversion.h"

void STypeParticleArray::Play(engine::Transform* target) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(target)) {
        const float k = CoordinateConversion::UIDistance2World();
        const engine::Rect r = rect->rect();
        const engine::Vector3 p = rect->position();
        // Half sizes in world units, measured from the position as the centre. A 200 x 100
        // rectangle with k 0.01 gives 1 and 0.5, so at the origin the paths start at (0, 0.5) and
        // end at (-1, -0.5) and (1, -0.5).
        const float halfW = r.width / 2 * k, halfH = r.height / 2 * k;
        auto place = [](const engine::Ref<engine::Transform>& node, engine::Vector3 at) {
            if (engine::Transform* t = node.Get()) t->SetPosition(at);
        };
        place(pos1_1, {p.x, p.y + halfH, p.z});
        place(pos1_2, {p.x, p.y + halfH, p.z});
        place(pos2_1, {p.x - halfW, p.y - halfH, p.z});
        place(pos2_2, {p.x + halfW, p.y - halfH, p.z});
    } else {
        engine::Log::Warning("STypeParticleArray: the target is not a rectangle; the sparkles keep their points");
    }
    Play();
}

void STypeParticleArray::Play() {
    for (const auto& sparkle : particleArray)
        if (STypeParticle* s = sparkle.Get()) s->Play();
    // A sparkle with the default time of 2 stops its emitters at 4 s, one second before this
    // removal.
    engine::Destroy(gameObject(), 5.0f);
}

void STypeParticleArray::Reflect(engine::TypeBuilder<STypeParticleArray>& t) {
    // The cast picks the overload without a target.
    t.Method("Play", static_cast<void (STypeParticleArray::*)()>(&STypeParticleArray::Play));
}
