// The end of a place by the game's rule: once the game is over the level-complete view; otherwise the
// visit's end story, when there is one, and the next-place button when the story ends; without a
// story `noStory` runs (the place's own way to the next-place button).
#pragma once

#include "engine/core/Event.h"

class PlotDialogueDisplayCreater;

struct PlaceEnding {
    static void Run(PlotDialogueDisplayCreater* plotEnd, engine::Action<> noStory);
    // The next-place button of the scene.
    static void ShowNext();
};
