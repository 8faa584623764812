// Run-time type records of components: the type name, the base type, a factory and the table of
// methods that can be called by name. A component class declares itself with ENGINE_COMPONENT and
// may list its callable methods in a static Reflect(TypeBuilder<Self>&). A type is known by name once
// its record is built: each module's registration function builds its types' records at program start
// (RegisterComponentTypes), so scene data can name a type before any component of it exists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Value.h"

namespace engine {

class Component;

struct MethodEntry {
    ArgKind arg = ArgKind::None;
    std::function<void(Component*, const Value&)> invoke;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> factory;  // empty for abstract types
    std::unordered_map<std::string, MethodEntry> methods;  // this type's own methods

    // Looks the method up on this type, then on its bases.
    const MethodEntry* FindMethod(std::string_view method) const;
    bool IsA(const TypeInfo& other) const;

    // Types known by name: every type whose record has been built (on first use) or registered.
    static const TypeInfo* ByName(std::string_view name);
    static void Register(const TypeInfo& t);
    // Every type known by name, ordered by name.
    static std::vector<const TypeInfo*> All();

    template <class T, class B>
    static const TypeInfo& Build(const char* name);
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& t) : type_(t) {}

    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)()) {
        type_.methods[name] = {ArgKind::None, [m](Component* c, const Value&) { (static_cast<T*>(c)->*m)(); }};
        return *this;
    }
    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)(float)) {
        type_.methods[name] = {ArgKind::Float, [m](Component* c, const Value& v) {
                                   (static_cast<T*>(c)->*m)(std::holds_alternative<int>(v)
                                                                ? static_cast<float>(std::get<int>(v))
                                                                : std::get<float>(v));
                               }};
        return *this;
    }
    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)(int)) {
        type_.methods[name] = {ArgKind::Int, [m](Component* c, const Value& v) { (static_cast<T*>(c)->*m)(std::get<int>(v)); }};
        return *this;
    }
    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)(bool)) {
        type_.methods[name] = {ArgKind::Bool, [m](Component* c, const Value& v) { (static_cast<T*>(c)->*m)(std::get<bool>(v)); }};
        return *this;
    }
    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)(const std::string&)) {
        type_.methods[name] = {ArgKind::String, [m](Component* c, const Value& v) {
                                   (static_cast<T*>(c)->*m)(std::get<std::string>(v));
                               }};
        return *this;
    }
    template <class U>
        requires std::is_base_of_v<U, T>
    TypeBuilder& Method(const std::string& name, void (U::*m)(GameObject*)) {
        type_.methods[name] = {ArgKind::Object, [m](Component* c, const Value& v) {
                                   GameObject* g = std::holds_alternative<Ref<GameObject>>(v)
                                                       ? std::get<Ref<GameObject>>(v).Get()
                                                       : nullptr;
                                   (static_cast<T*>(c)->*m)(g);
                               }};
        return *this;
    }

private:
    TypeInfo& type_;
};

template <class T, class B>
const TypeInfo& TypeInfo::Build(const char* name) {
    static TypeInfo t = [name] {
        TypeInfo info;
        info.name = name;
        if constexpr (!std::is_same_v<T, B>) info.base = &B::StaticType();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.factory = [] { return std::unique_ptr<Component>(new T()); };
        if constexpr (requires(TypeBuilder<T>& b) { T::Reflect(b); }) {
            TypeBuilder<T> b(info);
            T::Reflect(b);
        }
        return info;
    }();
    static bool registered = (Register(t), true);
    (void)registered;
    return t;
}

// Makes each listed component type known by name. Registering a type again changes nothing.
template <class... T>
void RegisterComponentTypes() {
    (T::StaticType(), ...);
}

// Whether an argument of this kind can be passed to a method taking `kind`.
bool ArgFits(ArgKind kind, const Value& v);

}  // namespace engine

// Declares a component class: its type record, its name and how it is copied.
#define ENGINE_COMPONENT(T, B)                                                                     \
public:                                                                                            \
    using Super = B;                                                                               \
    static const ::engine::TypeInfo& StaticType() { return ::engine::TypeInfo::Build<T, B>(#T); } \
    const ::engine::TypeInfo& Type() const override { return StaticType(); }                     \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                         \
        return ::engine::CloneAs<T>(*this);                                                        \
    }                                                                                              \
                                                                                                   \
private:
