// Transforms: local position, rotation and scale, the parent and ordered children; world placement
// is derived on demand. RectTransform adds the UI rectangle (anchors, pivot, anchored position,
// size delta) measured in the parent rectangle.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform : public Component {
    ENGINE_COMPONENT(Transform, Component)
public:
    Transform() = default;
    Transform(const Transform& o);  // copies the local placement, not the place in the hierarchy
    ~Transform() override = default;

    // ---- local placement ----
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        Moved();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        Moved();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }

    // ---- world placement ----
    Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition()) : localPosition(); }
    void SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(Quaternion q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (exact without rotated non-uniform scales).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    // The inverse of TransformPoint; an axis scaled to zero maps to 0 instead of NaN.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(Vector3 v) const { return TransformPoint(v) - TransformPoint(Vector3{}); }
    Vector3 InverseTransformVector(Vector3 v) const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 d) { SetPosition(position() + d); }
    void Rotate(Vector3 eulers) {
        localRotation_ = (localRotation_ * Quaternion::Euler(eulers)).Normalized();
        Moved();
    }
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    void LookAt(Vector3 target, Vector3 up = Vector3::up());

    // The placement counter at this transform's last change (detail::gPlacementEpoch): caches of
    // placements recompute what changed after the count they saw.
    uint64_t placedAt() const { return placedAt_; }
    // For code that rewrote a placement with the values it had: keeps the older count.
    void KeepPlacedAt(uint64_t count) { placedAt_ = count; }

    // ---- hierarchy ----
    Transform* parent() const { return parent_; }
    // With `worldPositionStays` the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Child by name, or by a "a/b/c" path of names.
    Transform* Find(std::string_view path) const;
    Transform* root() const;
    bool IsChildOf(const Transform* t) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

protected:
    friend class Engine;
    friend class GameObject;
    // Called when this transform or an ancestor changes parent (rect children recompute).
    virtual void OnParentChanged() {}
    // Every change of a placement is counted (see detail::gPlacementEpoch), and the transform notes
    // the count of its last change.
    void Moved() { placedAt_ = ++detail::gPlacementEpoch; }

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t placedAt_ = 0;
};

class RectTransform : public Transform {
    ENGINE_COMPONENT(RectTransform, Transform)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform& o) = default;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, z_}; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v) {
        anchorMin_ = v;
        Moved();
    }
    void SetAnchorMax(Vector2 v) {
        anchorMax_ = v;
        Moved();
    }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
        Moved();
    }
    // Moving the pivot keeps the anchored position (the rectangle moves), as the editor's raw edit.
    void SetPivot(Vector2 v) {
        pivot_ = v;
        Moved();
    }
    void SetAnchoredPosition(Vector2 v) {
        anchoredPosition_ = v;
        Moved();
    }
    void SetAnchoredPosition3D(Vector3 v) {
        anchoredPosition_ = {v.x, v.y};
        z_ = v.z;
        Moved();
    }
    void SetSizeDelta(Vector2 v) {
        sizeDelta_ = v;
        Moved();
    }

    // The rectangle in local space: position is the lower-left corner relative to the pivot.
    Rect rect() const;
    Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 offsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2{1, 1} - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    void GetLocalCorners(Vector3 out[4]) const;
    // The parent's rectangle in the parent's local space (zero when the parent is no rectangle).
    Rect ParentRect() const;

private:
    Vector2 AnchorReference() const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    float z_ = 0;
    Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
