/*
 * Sets up and scores a game of matching plugs to terminals. Init wires each plug's drag events to
 * the shared cable and the looping sound, and gives each terminal a JieXianZhuAnim with its pair
 * of cables. That component judges an arriving plug by name; here a plug's finEvent only raises
 * the score, ends the hint and, at the last plug, calls Finish. Init has to run before the plugs
 * play, so both Start and Play call it and a flag lets it work only once.
 */
#include "minigames/wiring/DianXianGame.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LoopExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/guide/Guide.h"
#include "interaction/lines/DrawLineManager.h"
#include "minigames/wiring/JieXianZhuAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// SoundStart adds the loop under this key and SoundEnd removes it by the same key. It is shared by
// all plugs, as is the guide key between GuideStart and GuideEnd.
const std::string kSoundKey = "DianXianDragSound";
const std::string kGuideKey = "DianXianGuideStart";

// An index past the end gives nullptr just like an empty Ref, so the cable arrays may be shorter
// than the plug list.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
}  // namespace

void DianXianGame::Init() {
    // A second pass would add the listeners again, and each connection would then count twice in
    // `score`.
    if (inited_) return;
    inited_ = true;
    std::vector<engine::Transform*> terminals;
    for (auto& t : jieXianZhuArray)
        if (t) terminals.push_back(t.Get());
    for (size_t i = 0; i < dragItems.size(); ++i) {
        DragItem* plug = dragItems[i].Get();
        if (!plug) continue;
        // Each plug gets the whole terminal list, not just its own terminal, so a wrong drop is
        // possible and is answered by JieXianZhuAnim.
        plug->ChangeTarget(terminals);
        const int index = static_cast<int>(i);
        // The start listener keeps a Ref and looks the plug up at the time of the drag, so a plug
        // that is gone merely shows no cable.
        engine::Ref<DragItem> plugRef(plug);
        plug->ChildActionStartEvent.AddListener(engine::Action<>::Owned(this, [this, plugRef, index] {
            if (DragItem* p = plugRef.Get()) ShowLine(p->transform(), index);
            DragStartAction();
        }));
        // A connected plug both scores and silences the loop; the stop event below silences it
        // without scoring.
        plug->finEvent.AddListener(engine::Action<>::Owned(this, [this] {
            DragItemEnd();
            DragEndAction();
        }));
        plug->ChildActionStopEvent.AddListener(engine::Action<>::Method(this, &DianXianGame::DragEndAction));
        // Looks in the original array, not in `terminals`, which has its gaps closed. With entries
        // A, empty, C, `terminals` is A, C, but plug 2 still gets C.
        engine::Transform* terminal = At(jieXianZhuArray, i);
        if (!terminal) continue;
        auto* anim = terminal->gameObject()->GetOrAddComponent<JieXianZhuAnim>();
        anim->dragLine = drawLineManager;
        anim->beforeXian = At(beforeDianXianArray, i);
        anim->afterXian = At(afterDianXianArray, i);
        MyUGUI::FadeImmediate(anim->afterXian.Get(), 0);
    }
    DragItem* first = dragItems.empty() ? nullptr : dragItems[0].Get();
    if (!first) return;
    // The hint runs from the first plug's parent to the first terminal with the plug's name. The
    // match is by name here, while the cables above are paired by index.
    guidePos1 = first->transform()->parent();
    for (engine::Transform* terminal : terminals)
        if (terminal->gameObject()->name == first->gameObject()->name) {
            guidePos2 = terminal;
            break;
        }
    // guidePos2 may also have been set beforehand; it is kept when no name matches. GuideStart
    // does nothing while either end is empty.
    if (!guidePos2) engine::Log::Info("DianXianGame: no terminal named " + first->gameObject()->name + ", no hint");
}

// Repoints the one shared cable at the held plug: it starts at the plug's parent and ends at the
// plug itself.
void DianXianGame::ShowLine(engine::Transform* dragItemTran, int index) {
    DrawLineManager* line = drawLineManager.Get();
    if (!line || !dragItemTran) return;
    line->startPos = dragItemTran->parent();
    line->endPos = dragItemTran;
    if (engine::Image* image = line->image.Get())
        if (index >= 0 && index < static_cast<int>(colors.size())) image->SetColor(colors[index]);
    line->Show();
}

void DianXianGame::SoundStart() {
    // An empty sound name switches the loop off, and SoundEnd has the same test so that the two
    // stay paired. The name is read again at each beat, so a changed name is heard from the next
    // beat on.
    if (dragSoundName.empty()) return;
    LoopExec::Instance()->Add(engine::Action<>::Owned(this, [this] { MyPlaySound::Play(dragSoundName, 0); }),
                              kSoundInterval, kSoundKey);
}

void DianXianGame::SoundEnd() {
    if (dragSoundName.empty()) return;
    LoopExec::Instance()->Remove(kSoundKey);
}

void DianXianGame::Play() {
    // Play may be called before Start has run; the plugs need their targets and listeners before
    // they play.
    Init();
    if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    for (auto& p : dragItems)
        if (DragItem* plug = p.Get()) plug->Play();
    MySuperInvoke::Run(kGuideDelay, engine::Action<>::Method(this, &DianXianGame::GuideStart));
}

void DianXianGame::GuideStart() {
    if (!guidePos1 || !guidePos2) return;
    Guide::Instance()->CreateAtLoop(guidePos1.Get(), guidePos2.Get(), kGuideKey);
}

void DianXianGame::GuideEnd() { Guide::Instance()->Cancel(kGuideKey); }

void DianXianGame::DragItemEnd() {
    ++score;
    GuideEnd();
    // The count is checked against the size of the plug list: with 4 entries, the fourth
    // connection calls Finish.
    if (score >= static_cast<int>(dragItems.size())) Finish();
}

void DianXianGame::Finish() {
    ParticleManager::BigSuccess();
    MyPlaySound::SmallSuccess();
    // Listeners run while the view is still showing, since the hide is only scheduled after them.
    finEvent.Invoke();
    MySuperInvoke::Run(kHideDelay, engine::Action<>::Owned(this, [this] {
                           if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
                       }));
}

void DianXianGame::Reflect(engine::TypeBuilder<DianXianGame>& t) {
    t.Method("Init", &DianXianGame::Init)
        .Method("Play", &DianXianGame::Play)
        .Method("DragStartAction", &DianXianGame::DragStartAction)
        .Method("DragEndAction", &DianXianGame::DragEndAction)
        .Method("SoundStart", &DianXianGame::SoundStart)
        .Method("SoundEnd", &DianXianGame::SoundEnd)
        .Method("DragItemEnd", &DianXianGame::DragItemEnd)
        .Method("GuideStart", &DianXianGame::GuideStart)
        .Method("GuideEnd", &DianXianGame::GuideEnd)
        .Method("Finish", &DianXianGame::Finish);
}
