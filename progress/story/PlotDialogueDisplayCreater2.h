// A story of two speakers: the background and the first speaker show, 0.5 s later the first
// speaker's dialogue plays; at its end the second speaker shows and 0.5 s later the second dialogue
// plays; at its end both speakers and the background hide and 0.5 s later `finEvent` is raised. The
// waits are calls by method name on this behaviour: a scene change's cancelling of delayed calls
// leaves them, and they die with the story.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class PlotDialogueDisplayCreater;
class ViewItemDisplay;

class PlotDialogueDisplayCreater2 : public engine::Behaviour {
    ENGINE_COMPONENT(PlotDialogueDisplayCreater2, engine::Behaviour)
public:
    PlotDialogueDisplayCreater2() = default;
    PlotDialogueDisplayCreater2(const PlotDialogueDisplayCreater2&) = default;

    static constexpr float kWait = 0.5f;

    engine::Ref<ViewItemDisplay> BG;
    engine::Ref<ViewItemDisplay> peopleView1;
    engine::Ref<PlotDialogueDisplayCreater> plot1;
    engine::Ref<ViewItemDisplay> peopleView2;
    engine::Ref<PlotDialogueDisplayCreater> plot2;
    engine::Event<> finEvent;

    void Play();
    void Finish();
    // The steps, called by name after their waits.
    void PlayPlot1();
    void PlayPlot2();

    static void Reflect(engine::TypeBuilder<PlotDialogueDisplayCreater2>& t);

private:
    void Plot1Finished();
    void Plot2Finished();
};
