/*
 * Delivers a method call by name to an object. The instance method resolves its stored handle and
 * the Transform overload takes its node's object; both then go through the static GameObject
 * version, which sends directly or first checks for a required component.
 */
#include "foundation/messages/MyMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

MyMessage::MyMessage(engine::GameObject* target, std::string messageName, std::string componentName,
                     engine::GameObject* value_)
    : TargetGO(target), MessageName(std::move(messageName)), ComponentName(std::move(componentName)), value(value_) {}

// The result of the static call is not passed on: a target lacking the named component is warned
// about, yet this still returns true.
bool MyMessage::SendMessage() const {
    engine::GameObject* target = TargetGO.Get();
    if (!target) return false;
    SendMessageOneTime(target, MessageName, ComponentName, engine::Value(value));
    return true;
}

bool MyMessage::SendMessageOneTime(engine::GameObject* target, const std::string& message,
                                   const std::string& componentName, const engine::Value& value) {
    if (!target) return false;
    if (componentName.empty()) {
        target->SendMessage(message, value, false);
        return true;
    }
    // The named component acts as a condition, not as the sole receiver: once it is found, the
    // other components of the object are called too.
    engine::Component* through = target->GetComponent(componentName);
    if (!through) {
        engine::Log::Warning("SendMessageOneTime: " + target->name + " has no component " + componentName +
                             ", " + message + " not sent");
        return false;
    }
    // A call through a component reaches every component of its object.
    through->SendMessage(message, value, false);
    return true;
}

void MyMessage::SendMessageOneTime(engine::Transform* target, const std::string& message,
                                   const std::string& componentName, const engine::Value& value) {
    // A null target is ignored, and the delivery result is dropped because this overload returns
    // nothing.
    if (target) SendMessageOneTime(target->gameObject(), message, componentName, value);
}
