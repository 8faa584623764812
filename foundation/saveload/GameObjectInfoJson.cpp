/*
 * Converts a placed object to a JSON record and back. Writing takes a snapshot of the transform's
 * local values; reading parses, converts and then checks the numbers, returning a record only if
 * all three steps succeed. Both directions rely on the field list in Fields, so a field added
 * there is both written and read.
 */
#include "foundation/saveload/GameObjectInfoJson.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/JsonNode.h"

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

GameObjectInfoJson GameObjectInfoJson::FromGameObject(const engine::GameObject* obj) {
    GameObjectInfoJson r;
    // A null object gives the default record, with an empty name and scale one, so ToJson(nullptr)
    // still writes a complete text.
    if (!obj) return r;
    const engine::Transform* t = obj->transform();
    r.name = obj->name;
    r.localPos = t->localPosition();
    r.localAngle = t->localEulerAngles();
    r.localScale = t->localScale();
    return r;
}

std::string GameObjectInfoJson::ToJson(const engine::GameObject* obj) { return FromGameObject(obj).ToJson(); }

std::string GameObjectInfoJson::ToJson() const { return engine::Json::ToJson(*this); }

// The record is filled locally, so a failure part way hands nothing half-read to the caller.
// whyNot is left untouched on success.
std::optional<GameObjectInfoJson> GameObjectInfoJson::FromJson(std::string_view text, std::string* whyNot) {
    const engine::JsonNode node = engine::JsonNode::Parse(text);
    GameObjectInfoJson r;
    if (!node.exists()) {
        if (whyNot) *whyNot = "malformed JSON";
        return std::nullopt;
    }
    if (!engine::Json::FromJson(node, r)) {
        if (whyNot) *whyNot = "not a placed-object record";
        return std::nullopt;
    }
    // Checked here because the caller puts these values straight into a transform.
    if (!Finite(r.localPos) || !Finite(r.localAngle) || !Finite(r.localScale)) {
        if (whyNot) *whyNot = "a number that is not finite";
        return std::nullopt;
    }
    return r;
}
