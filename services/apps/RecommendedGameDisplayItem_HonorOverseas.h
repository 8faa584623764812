// A simple overseas app tile beside a button: a tap asks the Android side to show the app ("ShowNewGame")
// when its link passes the link check. Scene data or another caller fills it.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class RecommendedGameDisplayItem_HonorOverseas : public engine::Behaviour {
    ENGINE_COMPONENT(RecommendedGameDisplayItem_HonorOverseas, engine::Behaviour)
public:
    RecommendedGameDisplayItem_HonorOverseas() = default;
    RecommendedGameDisplayItem_HonorOverseas(const RecommendedGameDisplayItem_HonorOverseas&) = default;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> txt;
    std::string link;

    void Click();
    void ChangeData(const std::shared_ptr<engine::Texture2D>& picture);
    void ChangeData(const std::string& name, const std::string& newLink);

    static void Reflect(engine::TypeBuilder<RecommendedGameDisplayItem_HonorOverseas>& t) {
        t.Method("Click", &RecommendedGameDisplayItem_HonorOverseas::Click);
    }

protected:
    void Start() override;
};
