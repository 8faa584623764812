// The screen-fade step a VR scene change puts on every camera: after the camera has drawn, a
// full-screen rectangle in the colour of the shared fade material. The engine draws nothing itself
// yet; the step keeps the material and its enabled state for the renderer that will draw it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The colour a VR fade shows, shared by the scene loader and the fade steps of all cameras.
struct ScreenFadeMaterial {
    engine::Color color{0, 0, 0, 0};
};

class ScreenFadeControl : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenFadeControl, engine::Behaviour)
public:
    std::shared_ptr<ScreenFadeMaterial> fadeMaterial;
};
