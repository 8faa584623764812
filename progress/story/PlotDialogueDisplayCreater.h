// One story dialogue: backgrounds, characters and a row of speech bubbles shown one after another,
// advanced by taps on the full-screen `nextBtn` or, in auto mode, every `autoPlayWaitTime` seconds.
// Every part is shown and hidden through its ViewItemDisplay (added when missing; in scene data the
// parts' views are made before this component, so that they have woken when it wakes).
//
// Play shows the characters and, 0.4 s later (at once without characters), the first bubble. Each
// advance hides the bubble showing and shows the next 0.5 s later; the advance after the last bubble
// clears the dialogue away, and Finish (the root stops blocking the pointer, `finMsg` is sent,
// `finEvent` raised) comes 0.5 s later with backgrounds, at once without. So n bubbles take n
// advances. Advances closer than 0.5 s of game time are ignored. The bubble and finish delays are
// calls by method name on this behaviour: a scene change's cancelling of delayed calls leaves them,
// and they die with the dialogue. Listeners added to `finEvent` stay and fire at every end.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/messages/MyMessage.h"

class ViewItemDisplay;

class PlotDialogueDisplayCreater : public engine::Behaviour {
    ENGINE_COMPONENT(PlotDialogueDisplayCreater, engine::Behaviour)
public:
    PlotDialogueDisplayCreater() = default;
    PlotDialogueDisplayCreater(const PlotDialogueDisplayCreater&) = default;

    bool peopleStay = false;  // the characters stay after the end
    bool bgDisplay = true;    // backgrounds shown from creation (else hidden then and shown by Play)
    bool isAutoPlay = false;
    float autoPlayWaitTime = 1.5f;
    MyMessage finMsg;
    engine::Event<> finEvent;
    std::vector<engine::Ref<engine::Transform>> characters;
    std::vector<engine::Ref<engine::Transform>> texts;  // the bubbles, in the order shown
    std::vector<engine::Ref<engine::Transform>> bgs;
    engine::Ref<engine::Button> nextBtn;  // the full-screen tap area; its object carries a view
    int index = 0;  // bubbles shown so far
    float lastClickTime = std::numeric_limits<float>::lowest();
    bool isPlaying = false;

    void Play();
    // One advance: the tap action of `nextBtn` and the auto timer's action.
    void ShowNextText();
    // Shows the bubble at `index` and counts it; with every bubble shown, Stop.
    void ShowItem();
    // False for a negative index, one past the list or a bubble not showing; else hides it.
    bool HideItem(int i);
    // Clears the dialogue away and schedules Finish.
    void Stop();
    // Hides every character; "daojuchuxian" when there are any.
    void HideChar();
    void Finish();
    void ShowBG() {}
    // Authoring: fills the lists from the root's direct children by name ("C"/"Char" a character,
    // else "T"/"Txt"/"Text" a bubble, else "BG" a background, each also in lower case), stretches the
    // root over its parent with a canvas group, makes the tap area "nextBtn" when there is none and
    // sets the parts' view types and sounds. Run it inside a build (as the editor does, before the
    // scene runs), so the views it adds wake with the types it sets.
    void EditorInit();
    // The name begins with one of the prefixes or with a prefix's lower-case form.
    static bool StartWith(const std::string& name, const std::vector<std::string>& prefixes);

    static void Reflect(engine::TypeBuilder<PlotDialogueDisplayCreater>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static ViewItemDisplay* ViewOf(engine::Transform* part);
    ViewItemDisplay* NextBtnView() const;
};
