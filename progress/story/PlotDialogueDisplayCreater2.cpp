/*
 * Plays two dialogues in a row by listening for the end of each. Control alternates between waits,
 * made with Invoke by method name, and the `finEvent` of `plot1` and `plot2`, which call
 * Plot1Finished and Plot2Finished. An empty view reference is skipped, while a missing dialogue
 * logs an error and stops the story there.
 */
#include "progress/story/PlotDialogueDisplayCreater2.h"

#include "engine/core/Log.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/views/ViewItemDisplay.h"

// PlayPlot1, PlayPlot2 and Finish must stay registered under these exact names, because Invoke is
// given them as strings.
void PlotDialogueDisplayCreater2::Reflect(engine::TypeBuilder<PlotDialogueDisplayCreater2>& t) {
    t.Method("Play", &PlotDialogueDisplayCreater2::Play)
        .Method("Finish", &PlotDialogueDisplayCreater2::Finish)
        .Method("PlayPlot1", &PlotDialogueDisplayCreater2::PlayPlot1)
        .Method("PlayPlot2", &PlotDialogueDisplayCreater2::PlayPlot2);
}

void PlotDialogueDisplayCreater2::Play() {
    if (ViewItemDisplay* v = BG.Get()) v->Show();
    if (ViewItemDisplay* v = peopleView1.Get()) v->Show();
    Invoke("PlayPlot1", kWait);
}

void PlotDialogueDisplayCreater2::PlayPlot1() {
    PlotDialogueDisplayCreater* plot = plot1.Get();
    if (!plot) {
        engine::Log::Error("PlotDialogueDisplayCreater2: no plot1 on " + gameObject()->name);
        return;
    }
    // Added once however often the story plays: one end, one step on.
    MethodExtensionForVextaEvent::AddListener1Time(plot->finEvent,
                                                   engine::Action<>::Method(this, &PlotDialogueDisplayCreater2::Plot1Finished));
    plot->Play();
}

void PlotDialogueDisplayCreater2::Plot1Finished() {
    if (ViewItemDisplay* v = peopleView2.Get()) v->Show();
    Invoke("PlayPlot2", kWait);
}

void PlotDialogueDisplayCreater2::PlayPlot2() {
    PlotDialogueDisplayCreater* plot = plot2.Get();
    if (!plot) {
        engine::Log::Error("PlotDialogueDisplayCreater2: no plot2 on " + gameObject()->name);
        return;
    }
    // The dialogue keeps its listeners after it ends, so a plain add on each replay would make
    // Plot2Finished run several times for one end.
    MethodExtensionForVextaEvent::AddListener1Time(plot->finEvent,
                                                   engine::Action<>::Method(this, &PlotDialogueDisplayCreater2::Plot2Finished));
    plot->Play();
}

void PlotDialogueDisplayCreater2::Plot2Finished() {
    for (const auto& ref : {peopleView1, peopleView2, BG})
        if (ViewItemDisplay* v = ref.Get()) v->Hide();
    // Gives the three views half a second to hide before the listeners hear of the end.
    Invoke("Finish", kWait);
}

void PlotDialogueDisplayCreater2::Finish() { finEvent.Invoke(); }
