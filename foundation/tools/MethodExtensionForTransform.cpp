/*
 * Finds, creates, picks and destroys child nodes. Creation goes through Attach, which puts a new
 * object under its parent and resets its placement; the find-or-add methods look first and create
 * only on a miss. Prefix searches share one recursive worker that appends to a caller's list. An
 * empty node is accepted throughout and gives nullptr, an empty list or no action, and only
 * GetRandomChild logs it.
 */
#include "foundation/tools/MethodExtensionForTransform.h"

#include <functional>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
// A string shorter than the prefix compares unequal, so no length check is needed; an empty prefix
// matches every string.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test must come first: without it the subtraction would wrap round for a string
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

engine::Transform* Attach(engine::GameObject* g, engine::Transform* node) {
    engine::Transform* t = g->transform();
    t->SetParent(node, true);
    // Scale and position are set after SetParent, because attaching with the world placement kept
    // would otherwise leave local values worked out from the parent. Rotation is not reset here.
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPosition(engine::Vector3::zero());
    return t;
}
}  // namespace

std::string MethodExtensionForTransform::ToLower(std::string s) {
    // Works byte by byte on A to Z, so the bytes of multi-byte UTF-8 characters are never altered
    // and the length stays the same.
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

engine::Transform* MethodExtensionForTransform::GetRoot(engine::Transform* node) { return node ? node->root() : nullptr; }

engine::Transform* MethodExtensionForTransform::AddChild(engine::Transform* node, const std::string& childName) {
    if (!node) return nullptr;
    return Attach(engine::GameObject::Create(childName), node);
}

engine::RectTransform* MethodExtensionForTransform::AddChildRect(engine::Transform* node, const std::string& childName) {
    if (!node) return nullptr;
    // The unchecked cast relies on CreateUI giving the object a rectangle node; Attach returns
    // that same node.
    return static_cast<engine::RectTransform*>(Attach(engine::GameObject::CreateUI(childName), node));
}

engine::Transform* MethodExtensionForTransform::FindOrAddChild(engine::Transform* node, const std::string& childName) {
    if (!node) return nullptr;
    if (engine::Transform* t = node->Find(childName)) return t;
    return AddChild(node, childName);
}

engine::RectTransform* MethodExtensionForTransform::FindOrAddChildRect(engine::Transform* node,
                                                                       const std::string& childName) {
    if (!node) return nullptr;
    // A found child may be a plain node, so the cast is checked. In that case the result is
    // nullptr and no second child of the same name is added.
    if (engine::Transform* t = node->Find(childName)) return dynamic_cast<engine::RectTransform*>(t);
    return AddChildRect(node, childName);
}

std::vector<engine::Transform*> MethodExtensionForTransform::FindChilds(engine::Transform* node,
                                                                        const std::string& childName) {
    std::vector<engine::Transform*> out;
    if (!node) return out;
    // The lambda calls itself for each child, which is why it is held in a named std::function.
    // The starting node's own name is not tested.
    std::function<void(engine::Transform*)> visit = [&](engine::Transform* t) {
        for (engine::Transform* c : t->Children()) {
            if (c->gameObject()->name == childName) out.push_back(c);
            visit(c);
        }
    };
    visit(node);
    return out;
}

engine::Transform* MethodExtensionForTransform::FindFuzzy(engine::Transform* node, const std::vector<std::string>& names) {
    if (!node) return nullptr;
    // With names {"Head", "Body"} the lookups run Head, head, Body, body, so the lower-case form
    // of an earlier name wins over an exact match of a later one.
    for (const std::string& n : names) {
        if (engine::Transform* t = node->Find(n)) return t;
        if (engine::Transform* t = node->Find(ToLower(n))) return t;
    }
    return nullptr;
}

engine::Transform* MethodExtensionForTransform::GetClosestChild(engine::Transform* node,
                                                                const std::vector<engine::Transform*>& nodes) {
    if (!node) return nullptr;
    engine::Vector3 here = node->position();
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (engine::Transform* t : nodes) {
        if (!t) continue;
        float d = engine::Vector3::Distance(here, t->position());
        // The first non-empty entry is taken whatever its distance; after that the strict
        // comparison keeps the earlier entry on a tie. If the node itself is in the list it counts
        // too, at distance 0.
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<engine::RectTransform*> MethodExtensionForTransform::GetAllChild(engine::RectTransform* node) {
    std::vector<engine::RectTransform*> out;
    if (!node) return out;
    // Children without a rectangle are kept as nullptr, so an index in the result equals the
    // child's index; callers must test each entry.
    for (engine::Transform* c : node->Children()) out.push_back(dynamic_cast<engine::RectTransform*>(c));
    return out;
}

std::vector<engine::Transform*> MethodExtensionForTransform::GetAllChild(engine::Transform* node) {
    if (!node) return {};
    return node->Children();
}

std::vector<engine::GameObject*> MethodExtensionForTransform::GetAllChildGO(engine::Transform* node) {
    std::vector<engine::GameObject*> out;
    if (!node) return out;
    for (engine::Transform* c : node->Children()) out.push_back(c->gameObject());
    return out;
}

engine::Transform* MethodExtensionForTransform::GetRandomChild(engine::Transform* node) {
    if (!node || node->childCount() == 0) {
        engine::Log::Error("GetRandomChild: the node has no child");
        return nullptr;
    }
    // Relies on Range leaving out its upper bound, since childCount() is one past the last valid
    // index.
    return node->GetChild(engine::Random::Range(0, node->childCount()));
}

engine::Transform* MethodExtensionForTransform::GetRandomTran(const std::vector<engine::Transform*>& nodes) {
    if (nodes.empty()) return nullptr;
    return nodes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(nodes.size())))];
}

engine::Transform* MethodExtensionForTransform::FindWithStartName(engine::Transform* node, const std::string& startName) {
    if (!node) return nullptr;
    // Only the child's name is lowered: "btn" finds "Btn_Close", while a startName holding a
    // capital A to Z can match nothing.
    for (engine::Transform* c : node->Children())
        if (StartsWith(ToLower(c->gameObject()->name), startName)) return c;
    return nullptr;
}

std::vector<engine::Transform*> MethodExtensionForTransform::FindAllChildWithStartName(engine::Transform* node,
                                                                                       const std::string& startName) {
    std::vector<engine::Transform*> out;
    // The prefix is lowered once here because the worker compares it as given at every level.
    GetAllChildWithStartNameOneLayer(node, ToLower(startName), out);
    return out;
}

void MethodExtensionForTransform::GetAllChildWithStartNameOneLayer(engine::Transform* node, const std::string& startName,
                                                                   std::vector<engine::Transform*>& result) {
    if (!node) return;
    for (engine::Transform* c : node->Children()) {
        if (StartsWith(ToLower(c->gameObject()->name), startName)) result.push_back(c);
        // Goes down whether or not the child matched, so matches nested under other matches are
        // listed too, parent first.
        GetAllChildWithStartNameOneLayer(c, startName, result);
    }
}

std::vector<engine::Transform*> MethodExtensionForTransform::FindAllChildWith(engine::Transform* node,
                                                                              const std::string& startName,
                                                                              const std::string& endName) {
    std::vector<engine::Transform*> out;
    // The two ends differ in case handling: for "Btn_Close", start "BTN" with end "Close" matches,
    // but end "close" does not. An empty endName keeps the whole list.
    for (engine::Transform* t : FindAllChildWithStartName(node, startName))
        if (EndsWith(t->gameObject()->name, endName)) out.push_back(t);
    return out;
}

void MethodExtensionForTransform::DestoryAllChild(engine::Transform* node) {
    if (!node) return;
    // The children are gathered before any is destroyed, so the loop does not depend on a child
    // list that changes under it. Ref handles let an object that went away along with an earlier
    // one be skipped.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* c : node->Children()) children.emplace_back(c->gameObject());
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (engine::GameObject* g = it->Get()) engine::DestroyImmediate(g);
}
