/*
 * Connects components to their object and to the engine, which does the actual scheduling.
 * Coroutines and delayed calls are handed over with the behaviour itself as their owner, so
 * stopping or querying them can be limited to that behaviour.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace engine {

const TypeInfo& Component::StaticType() { return TypeInfo::Build<Component, Component>("Component"); }

// A copy has the fields of the original and a fresh lifecycle.
Component::Component(const Component& o) : Object(o), enabled_(o.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Needs an owning object, unlike transform() and SendMessage, which accept its absence.
const std::string& Component::name() const { return gameObject_->name; }

// Follows the lifecycle hooks, so it can differ from enabled().
bool Component::isActiveAndEnabled() const { return enableCalled_; }

bool Component::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) const {
    return gameObject_ ? gameObject_->SendMessage(method, arg, requireReceiver) : false;
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::HierarchyChanged();
    // Without an object there is no lifecycle to run, and just the flag changes.
    if (gameObject()) Engine::Get().OnBehaviourEnabledChanged(this);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine c) { return Engine::Get().StartCoroutine(this, c.Release()); }
void Behaviour::StopCoroutine(CoroutineHandle h) { Engine::Get().StopCoroutine(h); }
void Behaviour::StopAllCoroutines() { Engine::Get().StopCoroutines(this); }

void Behaviour::Invoke(const std::string& method, float delay) { Engine::Get().InvokeByName(this, method, delay, -1); }
void Behaviour::InvokeRepeating(const std::string& method, float delay, float rate) {
    // Invoke passes -1 for a single call, so a negative rate is raised to 0 to stay a repeating
    // one.
    Engine::Get().InvokeByName(this, method, delay, rate < 0 ? 0 : rate);
}
void Behaviour::CancelInvoke(const std::string& method) { Engine::Get().CancelInvoke(this, &method); }
// A null name stands for every method of this behaviour.
void Behaviour::CancelInvoke() { Engine::Get().CancelInvoke(this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return Engine::Get().IsInvoking(this, &method); }
bool Behaviour::IsInvoking() const { return Engine::Get().IsInvoking(this, nullptr); }

}  // namespace engine
