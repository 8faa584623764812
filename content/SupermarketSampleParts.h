// Small components of the sample supermarket: the first run's gift of diamonds, the placeholder
// cleaning game of a station and a log of what the hall and a station show, which the sample's
// scripts and tests read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class ViewItemDisplay;

namespace content {

// Gives 20 diamonds once per store (the mode earns none): at its first start while
// "SupermarketSampleGift" is not stored.
class SupermarketSampleGift : public engine::Behaviour {
    ENGINE_COMPONENT(SupermarketSampleGift, engine::Behaviour)
public:
    static constexpr int kDiamonds = 20;

protected:
    void Start() override;
};

// A station's placeholder cleaning game: "Init" shows it, "Play" makes its "Clean" button work; the
// first tap after that ends the visit (GouWuManager::Finish), once.
class StationCleanPlaceholder : public engine::Behaviour {
    ENGINE_COMPONENT(StationCleanPlaceholder, engine::Behaviour)
public:
    StationCleanPlaceholder() = default;
    StationCleanPlaceholder(const StationCleanPlaceholder&) = default;

    engine::Ref<engine::Button> cleanBtn;

    void Init();
    void Play();

    static void Reflect(engine::TypeBuilder<StationCleanPlaceholder>& t);

protected:
    void Start() override;

private:
    void Clean();
    bool playing_ = false;
    bool done_ = false;
};

// Logs "<name> shown" each time one of the watched objects becomes active in the hierarchy, the day
// banner ("Day banner: 2") and the summary ("Summary: X 4 | - 2 | + 16") as they show, and in a station
// scene the shopping list, the kinds to restock (with the screen pixel of each copy) and the counter's
// copies once they are set up.
class SupermarketSampleLog : public engine::Behaviour {
    ENGINE_COMPONENT(SupermarketSampleLog, engine::Behaviour)
public:
    SupermarketSampleLog() = default;
    SupermarketSampleLog(const SupermarketSampleLog&) = default;

    std::vector<engine::Ref<engine::GameObject>> watched;
    engine::Ref<ViewItemDisplay> banner;
    engine::Ref<engine::Text> bannerTxt;
    engine::Ref<ViewItemDisplay> summary;
    std::vector<engine::Ref<engine::Text>> summaryTxts;

protected:
    // The scene's counters show the kept values from the start.
    void Start() override;
    void Update() override;

private:
    std::vector<bool> shown_;
    bool bannerShown_ = false;
    bool summaryShown_ = false;
    int frames_ = 0;
};

}  // namespace content
