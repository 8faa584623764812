// A progress bar drawn as a filled picture with a head icon travelling from `headImgStartPos` (0) to
// `headImgEndPos` (1). The head moves in its parent's space, so it lands on its points under a
// scaled canvas too. Value updates raise `valueChangeEvent` at most once each 0.5 s.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "ui/progress/ProgressBar.h"

class ProgressBarDisplay;

class ProgressBar2 : public ProgressBar {
    ENGINE_COMPONENT(ProgressBar2, ProgressBar)
public:
    ProgressBar2() = default;
    ProgressBar2(const ProgressBar2&) = default;

    engine::Ref<ProgressBarDisplay> display;
    engine::Ref<engine::Transform> headImg;  // optional
    engine::Ref<engine::Transform> headImgStartPos;
    engine::Ref<engine::Transform> headImgEndPos;
    engine::Event<> valueChangeEvent;

    // The head to its start point; when the bar was hidden, the fill to 0 at once. The slider is
    // not touched.
    void ShowWithZero() override;
    void UpdateValue(float value, float duration) override;
    void Hide(bool check) override;

    static void Reflect(engine::TypeBuilder<ProgressBar2>& t);
};
