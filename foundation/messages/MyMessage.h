// A call by method name, as scene data records it: the method `MessageName` is called on every
// component of `TargetGO` that has it, with `value` passed to methods taking one argument. The
// receiver need not exist and need not have the method. The call runs before SendMessage returns.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"

struct MyMessage {
    engine::Ref<engine::GameObject> TargetGO;
    std::string MessageName = "Play";
    std::string ComponentName = "";  // "" sends to the object; else a component type the target must hold
    engine::Ref<engine::GameObject> value;

    MyMessage() = default;
    MyMessage(const MyMessage&) = default;
    MyMessage& operator=(const MyMessage&) = default;
    MyMessage(engine::GameObject* target, std::string messageName, std::string componentName, engine::GameObject* value);

    // False, and nothing sent, when the target is empty (never set, or destroyed); else true.
    bool SendMessage() const;

    // Calls `message` on every component of the target that has it. With a component name the
    // target must hold a component of that type: without one nothing is delivered, a warning is
    // logged and the result is false.
    static bool SendMessageOneTime(engine::GameObject* target, const std::string& message,
                                   const std::string& componentName, const engine::Value& value);
    static void SendMessageOneTime(engine::Transform* target, const std::string& message,
                                   const std::string& componentName, const engine::Value& value);
};
