// Fits its rectangle's height to the preferred height of what sits on the same object: a Text (with
// its wrapping) or a layout group. Only the vertical axis is fitted; the width stays as set. Runs in
// every LateUpdate, after the layout groups of the same object, and on demand with SetLayoutVertical.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
    ENGINE_COMPONENT(ContentSizeFitter, Behaviour)
public:
    enum class FitMode { Unconstrained, PreferredSize };

    ContentSizeFitter() = default;
    ContentSizeFitter(const ContentSizeFitter&) = default;

    FitMode verticalFit = FitMode::PreferredSize;

    void SetLayoutVertical();

protected:
    void LateUpdate() override { SetLayoutVertical(); }
};

}  // namespace engine
