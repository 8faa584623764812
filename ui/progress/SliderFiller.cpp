/*
 * Watches a slider each frame and switches its fill object on or off when the value changes.
 */
#include "ui/progress/SliderFiller.h"

#include "engine/ui/Slider.h"
#include "foundation/objects/GameObjectTools.h"

void SliderFiller::FindSlider() {
    slider = GetComponent<engine::Slider>();
    if (engine::Slider* s = slider.Get())
        if (engine::RectTransform* fill = s->fillRect.Get()) filler = fill->gameObject();
}

void SliderFiller::OnEnable() {
    if (initialised_) return;
    initialised_ = true;
    FindSlider();
    GameObjectTools::SetActive(filler.Get(), sliderValue > threshold);
}

void SliderFiller::Update() {
    // Retried each frame until a slider is found.
    if (!slider) FindSlider();
    engine::Slider* s = slider.Get();
    if (!s) return;
    // With threshold 0, the initial 0.012 shows the fill on enable; a slider at 0 then differs,
    // and the fill is hidden here.
    if (s->value() != sliderValue) {
        sliderValue = s->value();
        changed = true;
    }
    if (changed) {
        GameObjectTools::SetActive(filler.Get(), sliderValue > threshold);
        changed = false;
    }
}
