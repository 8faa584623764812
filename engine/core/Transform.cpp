/*
 * Derives world placement on demand by walking parent links, and keeps parent and child lists in
 * step. World setters convert through the parent into local values, and positions are stored
 * through the virtual SetLocalPosition, so a RectTransform writes its anchored position instead.
 * Rectangles are resolved the same way, each asking its parent's rectangle first. Moved() stamps
 * only the transform that changed, not its descendants, whose world placement shifts too.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

void Transform::SetRotation(Quaternion q) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q).Normalized();
    Moved();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then translate: unrotated, with scale 2 and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0). The virtual localPosition() brings in a rectangle's anchors.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition();
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order, outermost parent first: 7 - 5 = 2, then 2 / 2 = 1.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 d = Quaternion::Inverse(localRotation_) * (p - localPosition());
    return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

Vector3 Transform::InverseTransformVector(Vector3 v) const {
    // Subtracting two converted points cancels the translation, leaving rotation and scale.
    return InverseTransformPoint(TransformPoint(Vector3{}) + v) - InverseTransformPoint(TransformPoint(Vector3{}));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion q = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - position(), up)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the upward walks, such as rotation() and root(), run forever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("SetParent: a transform can't become a child of itself or of its children");
        return;
    }
    // World values depend on parent_, so they must be read before it is relinked.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        // A world scale of 2 under a new parent of scale 4 gives a local scale of 0.5.
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        localScale_ = {SafeDiv(ws.x, ps.x), SafeDiv(ws.y, ps.y), SafeDiv(ws.z, ps.z)};
    }
    detail::HierarchyChanged();
    // Needed even when local values are kept, because the new parent changes the world placement.
    Moved();
    OnParentChanged();
    if (gameObject()) Engine::Get().OnParentChanged(gameObject());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        Log::Error("Transform child out of bounds");
        return nullptr;
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with a matching name wins and there is no backtracking: with two
        // children "a", the path "a/b" searches only the first.
        for (Transform* c : t->children_)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // An empty path never leaves this transform and yields null.
    return const_cast<Transform*>(t == this ? nullptr : t);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* t) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* p = this; p; p = p->parent_)
        if (p == t) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& c = parent_->children_;
    return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& c = parent_->children_;
    // Removed before clamping, so size() is the last valid slot: with three children, a huge index
    // becomes 2.
    std::erase(c, this);
    index = std::clamp(index, 0, static_cast<int>(c.size()));
    c.insert(c.begin() + index, this);
    detail::HierarchyChanged();
}

void Transform::DetachChildren() {
    // Iterates over a copy because SetParent erases each child from children_.
    std::vector<Transform*> kids = children_;
    for (Transform* k : kids) k->SetParent(nullptr, true);
}

// ---------------------------------------------------------------- RectTransform

Rect RectTransform::ParentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent_)) return p->rect();
    // With an empty parent rectangle, the size comes from sizeDelta_ alone.
    return {};
}

Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    // The pivot picks a point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, the
    // middle of the parent.
    Vector2 a = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 r = AnchorReference();
    return {r.x + anchoredPosition_.x, r.y + anchoredPosition_.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 r = AnchorReference();
    anchoredPosition_ = {p.x - r.x, p.y - r.y};
    z_ = p.z;
    Moved();
}

Rect RectTransform::rect() const {
    Rect pr = ParentRect();
    // A parent width of 200, anchors 0 to 1 and a sizeDelta_ of -20 give a width of 180.
    Vector2 size = Vector2::Scale(pr.size(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Moves the lower-left corner while the upper-right stays put. With size 100, pivot 0.5 and
// position 0, moving the minimum from -50 to -30 gives size 80 and position 10, so the maximum
// remains 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2{1, 1} - pivot_);
    Moved();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 offset = v - offsetMax();
    sizeDelta_ += offset;
    // The position shifts by the pivot's share of the growth, which holds the lower-left corner
    // still.
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    Moved();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Rect pr = ParentRect();
    float parentSize = i == 0 ? pr.width : pr.height;
    float span = i == 0 ? anchorMax_.x - anchorMin_.x : anchorMax_.y - anchorMin_.y;
    // For a size of 150 in a parent of 200 with anchors spanning 0.5, the delta is 50.
    float delta = size - parentSize * span;
    if (i == 0)
        sizeDelta_.x = delta;
    else
        sizeDelta_.y = delta;
    Moved();
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

}  // namespace engine
