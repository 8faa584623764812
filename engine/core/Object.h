// Base of scene objects and components, the process-wide slot registry and weak handles.
//
// Every Object takes a slot (index + generation). A Ref<T> stores the slot and generation and reads
// empty once the object is destroyed, so stale references are skipped instead of crashing. The
// registry is shared by every Engine instance of the process and never reuses a generation, so a
// handle kept in a static across engines (tests) can never resolve to a newer object.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

namespace detail {
// Change counters for caches derived from the scene (the UI draw order compares them before reuse).
// The hierarchy counter rises with every object or component made or ended and every change of a
// parent, a sibling order, an active or enabled flag; the placement counter with every write of a
// transform's placement.
inline uint64_t gHierarchyEpoch = 1;
inline uint64_t gPlacementEpoch = 1;
// Rises when the screen or a camera's size changes: every screen point of every placement moves.
inline uint64_t gViewEpoch = 1;
inline void HierarchyChanged() { ++gHierarchyEpoch; }
}  // namespace detail

struct ObjectId {
    uint32_t index = 0;  // 0 means "no object"
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

struct ObjectIdHash {
    size_t operator()(const ObjectId& id) const {
        return (static_cast<size_t>(id.index) << 32) ^ id.generation;
    }
};

class ObjectRegistry {
public:
    static ObjectId Add(Object* o);  // nullptr reserves a slot for a later Claim
    static void Claim(ObjectId id, Object* o);
    static void Remove(ObjectId id);
    static Object* Resolve(ObjectId id) {
        auto& s = Slots();
        if (id.index == 0 || id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static size_t LiveCount();

    // While a copy is made, references into the original are redirected into the copy.
    static const std::unordered_map<ObjectId, ObjectId, ObjectIdHash>* cloneMap;

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeList();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&);  // a copy gets its own slot
    Object& operator=(const Object&) { return *this; }

    ObjectId Id() const { return id_; }
    // Marked for destruction (still findable until the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    friend class Engine;
    ObjectId id_;
    bool destroyPending_ = false;
};

// Weak handle to an Object (or subclass). Copying a Ref while a copy of a template is being made
// redirects it into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(const T* p) : id_(p ? p->Id() : ObjectId{}) {}  // NOLINT: implicit from a pointer
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& o) : id_(o.Id()) {}  // NOLINT
    Ref(const Ref& o) noexcept : id_(Remap(o.id_)) {}
    Ref& operator=(const Ref& o) = default;
    Ref& operator=(const T* p) {
        id_ = p ? p->Id() : ObjectId{};
        return *this;
    }

    T* Get() const {
        Object* o = ObjectRegistry::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    static ObjectId Remap(ObjectId id) noexcept {
        if (!ObjectRegistry::cloneMap || !id) return id;
        auto it = ObjectRegistry::cloneMap->find(id);
        return it == ObjectRegistry::cloneMap->end() ? id : it->second;
    }
    ObjectId id_;
};

}  // namespace engine
