// Framing before a photo: one value 0..1, set by a slider or by a vertical swipe over a touch area
// (500 px upwards from 0 to 1), scales the people between 0.7 and 1 and the backgrounds between 0.55
// and 0.6 (x and y; z kept) and slides the chosen items between their two marks. Every change plays
// "咔" (a swipe frame twice: for the movement and for the value). An empty entry logs "item is null"
// and the others still follow. CaptureScreenshot writes the screen to "Photo.png" in the app's data
// folder.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "services/framing/ScreenShotItemPos.h"

namespace engine {
class Slider;
}
class TouchAreaBase;

class ScreenShotScale : public engine::Behaviour {
    ENGINE_COMPONENT(ScreenShotScale, engine::Behaviour)
public:
    ScreenShotScale() = default;
    ScreenShotScale(const ScreenShotScale&) = default;

    static constexpr float kSwipeRange = 500;  // pixels of upward swipe from 0 to 1
    static constexpr const char* kPhotoFile = "Photo.png";

    static ScreenShotScale* Instance() { return instance.Get(); }
    static inline engine::Ref<ScreenShotScale> instance;

    engine::Ref<engine::Transform> item;
    engine::Ref<engine::Transform> itemPos1;
    engine::Ref<engine::Transform> itemPos2;
    std::vector<engine::Ref<engine::Transform>> peopleTrans;
    std::vector<ScreenShotItemPos> ItemArray;
    std::vector<engine::Ref<engine::Transform>> bgTrans;
    float scaleMin = 0.55f;
    float scaleMax = 0.6f;
    float peopleScaleMin = 0.7f;
    float peopleScaleMax = 1;
    float changeValue = 0.001f;  // kept for scene data; not used
    float scaleValue = 0.5f;
    engine::Ref<TouchAreaBase> touchArea;
    engine::Ref<engine::Slider> scaleSlider;

    // A swipe frame: the pointer's movement in screen pixels.
    void ScaleChange(engine::Vector3 movement);
    void ScaleValueChange(float value);
    void CaptureScreenshot();
    void ToMap() {}
    void ToNext() {}
    void Restart() {}
    void Step1End() {}

    static void Reflect(engine::TypeBuilder<ScreenShotScale>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
