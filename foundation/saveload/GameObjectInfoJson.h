// One placed object as a JSON record: the template name and the local position, rotation (Euler
// angles in degrees, as the transform reports them) and scale, written in that order as compact
// text: {"name":"Star","localPos":{"x":10.5,"y":-3.0,"z":0.0},"localAngle":{...},"localScale":{...}}.
// Numbers are written so that they read back to the same float.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace engine {
class GameObject;
}

struct GameObjectInfoJson {
    std::string name;
    engine::Vector3 localPos;
    engine::Vector3 localAngle;
    engine::Vector3 localScale = engine::Vector3::one();

    static void Fields(engine::JsonFields<GameObjectInfoJson>& f) {
        f.Field("name", &GameObjectInfoJson::name)
            .Field("localPos", &GameObjectInfoJson::localPos)
            .Field("localAngle", &GameObjectInfoJson::localAngle)
            .Field("localScale", &GameObjectInfoJson::localScale);
    }

    // The object's name and local placement.
    static GameObjectInfoJson FromGameObject(const engine::GameObject* obj);
    static std::string ToJson(const engine::GameObject* obj);
    std::string ToJson() const;
    // The record in the text; nothing when the text is not one: malformed JSON or a value of the
    // wrong kind (the JSON reader logs which), or a number that is not finite (1e39 overflows a
    // float). `whyNot`, when given, receives a short reason.
    static std::optional<GameObjectInfoJson> FromJson(std::string_view text, std::string* whyNot = nullptr);
};
