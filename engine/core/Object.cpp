#include "engine/core/Object.h"

namespace engine {

const std::unordered_map<ObjectId, ObjectId, ObjectIdHash>* ObjectRegistry::cloneMap = nullptr;

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeList() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Add(Object* o) {
    auto& s = Slots();
    auto& f = FreeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
    }
    Slot& slot = s[index];
    slot.object = o;
    detail::HierarchyChanged();
    return {index, slot.generation};
}

void ObjectRegistry::Remove(ObjectId id) {
    auto& s = Slots();
    if (id.index == 0 || id.index >= s.size() || s[id.index].generation != id.generation) return;
    s[id.index].object = nullptr;
    detail::HierarchyChanged();
    ++s[id.index].generation;  // every handle to the old object reads empty from now on
    FreeList().push_back(id.index);
}

size_t ObjectRegistry::LiveCount() {
    size_t n = 0;
    for (const auto& slot : Slots())
        if (slot.object) ++n;
    return n;
}

Object::Object() : id_(ObjectRegistry::Add(this)) {}

Object::Object(const Object& o) {
    // A copy made while a template is copied takes the slot reserved for it, so that references
    // redirected into the copy resolve to this object.
    if (ObjectRegistry::cloneMap) {
        auto it = ObjectRegistry::cloneMap->find(o.id_);
        if (it != ObjectRegistry::cloneMap->end()) {
            id_ = it->second;
            ObjectRegistry::Claim(id_, this);
            return;
        }
    }
    id_ = ObjectRegistry::Add(this);
}

Object::~Object() { ObjectRegistry::Remove(id_); }

void ObjectRegistry::Claim(ObjectId id, Object* o) {
    auto& s = Slots();
    if (id.index < s.size() && s[id.index].generation == id.generation) s[id.index].object = o;
}

}  // namespace engine
