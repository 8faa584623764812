/*
 * Raises the activation event of a marker object, retiring the marker first when it is meant for
 * one use, and can give an object a collider sized from its picture. Both Activation overloads end
 * in the one that takes a position.
 */
#include "interaction/triggers/TriggerActivation.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Texture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Image.h"

void TriggerActivation::Reflect(engine::TypeBuilder<TriggerActivation>& t) {
    t.Method("Activation", static_cast<void (TriggerActivation::*)(engine::GameObject*)>(&TriggerActivation::Activation));
    t.Method("EditorInit", &TriggerActivation::EditorInit);
}

void TriggerActivation::Activation(engine::GameObject* go) { Activation(engine::Vector3{0, 0, 0}, go); }

void TriggerActivation::Activation(engine::Vector3 pos, engine::GameObject* go) {
    if (oneTime) {
        // The marker and its collider go off before OnTrigger is raised, so listeners already find
        // the object spent.
        SetEnabled(false);
        if (auto* collider = GetComponent<engine::Collider2D>()) {
            // Disabled at once so that a cast later in this frame no longer sees it.
            collider->SetEnabled(false);
            engine::Destroy(collider);
        }
    }
    // The text is the same with and without oneTime; it counts nothing.
    engine::Log::Info("Activation 1 time");
    OnTrigger.Invoke(pos, go);
}

void TriggerActivation::EditorInit() {
    if (GetComponent<engine::BoxCollider2D>()) return;
    // The texture decides, not the size the image is shown at: a 256 x 128 texture gives a 256 x
    // 128 box.
    engine::Vector2 size{100, 100};
    if (auto* image = GetComponent<engine::Image>())
        if (image->sprite() && image->sprite()->texture())
            size = {static_cast<float>(image->sprite()->texture()->width()),
                    static_cast<float>(image->sprite()->texture()->height())};
    gameObject()->GetOrAddComponent<TriggerActivation>();
    gameObject()->GetOrAddComponent<engine::BoxCollider2D>()->SetSize(size);
}
