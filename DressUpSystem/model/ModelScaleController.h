// The doll's zoom: a "ChangeType" to a face or jewellery category zooms the doll's rectangle in
// (scale and anchored position tweened over `durationTime`), any other category returns it.
#pragma once

#include "DressUpSystem/model/DressUpManagerBase.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ModelScaleController : public DressUpManagerBase {
    ENGINE_COMPONENT(ModelScaleController, DressUpManagerBase)
public:
    ModelScaleController() = default;
    ModelScaleController(const ModelScaleController&) = default;

    engine::Vector3 normalScale{1, 1, 1};
    engine::Vector3 zoomScale{1, 1, 1};
    engine::Vector3 normalPos{0, 0, 0};
    engine::Vector3 zoomPos{0, 0, 0};
    engine::Ref<engine::RectTransform> targetRect;
    float durationTime = 1;

    void OnDressUpEvent(const DressUpEvent& event) override;
    void ToZoom();
    void ToNormal();
    // True for the categories shown zoomed in.
    static bool IsZoomType(DressType t);

    static void Reflect(engine::TypeBuilder<ModelScaleController>& t);

protected:
    void Start() override;

private:
    void TweenTo(engine::Vector3 scale, engine::Vector3 pos);
};
