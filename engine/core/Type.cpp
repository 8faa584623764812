/*
 * Keeps the name-to-record table of component types and answers questions about a record by
 * following its base links. Build registers each record here, after which ByName and All can find
 * it.
 */
#include "engine/core/Type.h"

#include <map>

namespace engine {

namespace {
std::map<std::string, const TypeInfo*, std::less<>>& Names() {
    // Created on first call, so registration during static initialization works in any order.
    static std::map<std::string, const TypeInfo*, std::less<>> names;
    return names;
}
}  // namespace

const MethodEntry* TypeInfo::FindMethod(std::string_view method) const {
    // Starting at the most derived type lets its entry hide a base entry of the same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        auto it = t->methods.find(std::string(method));
        if (it != t->methods.end()) return &it->second;
    }
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

const TypeInfo* TypeInfo::ByName(std::string_view name) {
    auto& n = Names();
    auto it = n.find(name);
    return it == n.end() ? nullptr : it->second;
}

// Stores a pointer, so the record must outlive the table; emplace keeps the first record for a
// name.
void TypeInfo::Register(const TypeInfo& t) { Names().emplace(t.name, &t); }

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> all;
    all.reserve(Names().size());
    for (const auto& [name, type] : Names()) all.push_back(type);
    return all;
}

bool ArgFits(ArgKind kind, const Value& v) {
    switch (kind) {
        case ArgKind::None: return true;
        // An int fits because the float invoker converts it.
        case ArgKind::Float: return std::holds_alternative<float>(v) || std::holds_alternative<int>(v);
        case ArgKind::Int: return std::holds_alternative<int>(v);
        case ArgKind::Bool: return std::holds_alternative<bool>(v);
        case ArgKind::String: return std::holds_alternative<std::string>(v);
        case ArgKind::Object:
            // An empty value fits and reaches the method as a null object.
            return std::holds_alternative<Ref<GameObject>>(v) || std::holds_alternative<std::monostate>(v);
    }
    return false;
}

}  // namespace engine
