/*
 * Runs up to four cutting parts as a chain of callbacks. Play starts part 1, and each PartNStart
 * hands Transition the number of its part and the member function that follows it. Transition
 * swaps the visible part under the cover and then calls PlayPart, which waits for the part's
 * finEvent before taking the next step. The last link is Finish, which shows the victory view and
 * raises this component's own finEvent.
 */
#include "minigames/universal/UniversalGameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "progress/fruit/Lv2QieShuiGuoCtrl.h"
#include "progress/places/VictoryView.h"
#include "ui/transitions/BlackViewTransition.h"

// Numbers are 1-based. An empty Ref or a number outside 1..4 gives nullptr, which SetOn skips and
// PlayPart treats as a finished part.
Lv2QieShuiGuoCtrl* UniversalGameManager::Part(int n) const {
    switch (n) {
        case 1: return part1Ctrl.Get();
        case 2: return part2Ctrl.Get();
        case 3: return part3Ctrl.Get();
        case 4: return part4Ctrl.Get();
        default: return nullptr;
    }
}

void UniversalGameManager::SetOn(int n, bool on) {
    if (Lv2QieShuiGuoCtrl* p = Part(n)) p->gameObject()->SetActive(on);
}

void UniversalGameManager::Start() {
    SetOn(1, true);
    for (int n = 2; n <= 4; ++n) SetOn(n, false);
}

// `next` is a pointer to a member function, so one routine serves each link of the chain. With
// part 3 missing, its cover still plays, and then Part4Start is called from here.
void UniversalGameManager::PlayPart(int n, void (UniversalGameManager::*next)()) {
    Lv2QieShuiGuoCtrl* part = Part(n);
    if (!part) {
        engine::Log::Warning("UniversalGameManager: part " + std::to_string(n) + " is missing; done at once");
        (this->*next)();
        return;
    }
    // The listener goes on before Play, so a part that ends inside its own Play call still leads
    // on to `next`.
    part->finEvent.AddListener(engine::Action<>::Method(this, next));
    part->Play();
}

void UniversalGameManager::Transition(int n, void (UniversalGameManager::*next)()) {
    BlackViewTransition* cover = BlackViewTransition::Instance();
    // Turns off all the parts below n, not just the one before it: for n = 3, parts 1 and 2 go
    // off, then part 3 comes on.
    auto centre = engine::Action<>::Owned(this, [this, n] {
        for (int i = 1; i < n; ++i) SetOn(i, false);
        SetOn(n, true);
    });
    // The part starts only from the end callback, after `centre` has made its object active.
    auto end = engine::Action<>::Owned(this, [this, n, next] { PlayPart(n, next); });
    if (cover) {
        cover->Play(centre, end);
    } else {
        // Without a cover the same two steps run back to back in the same order, so the chain does
        // not stall.
        centre();
        end();
    }
}

void UniversalGameManager::Play() { PlayPart(1, &UniversalGameManager::Part2Start); }
void UniversalGameManager::Part2Start() { Transition(2, &UniversalGameManager::Part3Start); }
void UniversalGameManager::Part3Start() { Transition(3, &UniversalGameManager::Part4Start); }
void UniversalGameManager::Part4Start() { Transition(4, &UniversalGameManager::Finish); }

void UniversalGameManager::Finish() {
    if (VictoryView* view = VictoryView::Instance.Get()) view->Victory();
    else engine::Log::Warning("UniversalGameManager: no VictoryView in the scene");
    finEvent.Invoke();
}

void UniversalGameManager::Reflect(engine::TypeBuilder<UniversalGameManager>& t) {
    t.Method("Play", &UniversalGameManager::Play)
        .Method("Part2Start", &UniversalGameManager::Part2Start)
        .Method("Part3Start", &UniversalGameManager::Part3Start)
        .Method("Part4Start", &UniversalGameManager::Part4Start)
        .Method("Finish", &UniversalGameManager::Finish);
}
