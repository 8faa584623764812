/*
 * Tries the exact name before the lower-case one, and FindWithExpand repeats that for each
 * candidate until one matches.
 */
#include "foundation/scene/TransformSelecter.h"

#include "engine/core/Log.h"
#include "foundation/tools/MethodExtensionForTransform.h"

engine::Transform* TransformSelecter::FindChild(engine::Transform* parent, const std::string& name) {
    if (!parent) {
        engine::Log::Warning("TransformSelecter.FindChild: no parent to look under for " + name);
        return nullptr;
    }
    if (engine::Transform* t = parent->Find(name)) return t;
    // The whole text is lowered, so "A/B" falls back to "a/b" only, not to "A/b".
    return parent->Find(MethodExtensionForTransform::ToLower(name));
}

engine::Transform* TransformSelecter::FindWithExpand(engine::Transform* parent, const std::vector<std::string>& expandNames) {
    for (const std::string& name : expandNames)
        if (engine::Transform* t = FindChild(parent, name)) return t;
    return nullptr;
}
