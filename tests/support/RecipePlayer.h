// Plays a recipe as a player who does whatever is offered, without aiming: each frame, once a thing
// has been on offer for `reactTime`, it is completed — a live drag item finishes (its own PlayNext),
// a shown arrow chain finishes (its own Finish), a shown, interactable button is clicked. Things only
// the test knows how to complete (a scooping game, a knob) are added as `extras`: a check of "is it
// offered" and the completion. Everything the player did is kept as a (time, what) table, with the
// lines of the log the test asks it to watch, so a whole recipe reads as one table.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"

class RecipePlayer {
public:
    struct Extra {
        std::string name;
        std::function<bool()> offered;
        std::function<void()> complete;
        bool once = true;
    };
    struct Entry {
        float time;
        std::string what;
    };

    explicit RecipePlayer(engine::TestEngine& t) : t_(t), t0_(engine::Time::timeAsDouble()) {}

    float reactTime = 0.3f;
    std::vector<Extra> extras;
    std::vector<std::string> watched;  // log texts noted each time a new line holds them
    std::vector<Entry> table;
    std::function<void()> onFrame;  // after each frame, before the player acts (the test may Note)

    // The stirring game's stars, each reached while the stick is live: the newest star leaves the
    // trigger's targets and plays its arrival with the stick, as a stir onto it does.
    static Extra StirringStars(MixGame* mix) {
        return {"star",
                [mix] { return !mix->starActionTrigger->targetTrans.empty() && mix->jiaoBanBang->isActive; },
                [mix] {
                    engine::Transform* star = mix->starActionTrigger->targetTrans.back().Get();
                    mix->starActionTrigger->targetTrans.pop_back();
                    star->gameObject()->GetComponent<MixStarItem>()->AnimPlay(mix->jiaoBanBang->gameObject());
                },
                false};
    }

    float Now() const { return static_cast<float>(engine::Time::timeAsDouble() - t0_); }

    // Steps `seconds` of frames, acting and noting as it goes.
    void Run(float seconds) {
        const float end = Now() + seconds;
        while (Now() < end) {
            t_.Step();
            Watch();
            if (onFrame) onFrame();
            Act();
        }
    }

    // The times of the table's entries whose text starts with `prefix`.
    std::vector<float> TimesOf(const std::string& prefix) const {
        std::vector<float> out;
        for (const Entry& e : table)
            if (e.what.rfind(prefix, 0) == 0) out.push_back(e.time);
        return out;
    }

    void Note(const std::string& what) { table.push_back({Now(), what}); }

private:
    static bool Shown(engine::Component* c) {
        if (!c->gameObject()->activeInHierarchy()) return false;
        for (engine::Transform* n = c->transform(); n; n = n->parent())
            if (auto* g = n->gameObject()->GetComponent<engine::CanvasGroup>(); g && g->alpha() < 0.5f) return false;
        return true;
    }

    // True once `key` has been on offer for reactTime (the clock restarts whenever it is not).
    bool Ready(const std::string& key, bool offered) {
        if (!offered) {
            since_.erase(key);
            return false;
        }
        auto [it, added] = since_.emplace(key, Now());
        return !added && Now() - it->second >= reactTime;
    }

    void Watch() {
        for (const std::string& text : watched) {
            const size_t n = engine::Log::Count(text, engine::LogLevel::Info);
            for (size_t& seen = seen_[text]; seen < n; ++seen) Note(text);
        }
    }

    void Act() {
        engine::Engine& e = engine::Engine::Get();
        std::vector<ArrowOrbitBtn*> toolChains;
        for (DragItemWithArrowBtn* tool : e.FindObjectsOfType<DragItemWithArrowBtn>())
            if (ArrowOrbitBtn* c = tool->btn.Get()) toolChains.push_back(c);
        for (ArrowOrbitBtn* chain : e.FindObjectsOfType<ArrowOrbitBtn>()) {
            if (std::find(toolChains.begin(), toolChains.end(), chain) != toolChains.end()) continue;
            const std::string key = "chain " + std::to_string(chain->Id().index) + " " + chain->gameObject()->name;
            const bool offered = Shown(chain) && chain->currentIndex < static_cast<int>(chain->btns.size());
            if (Ready(key, offered)) {
                since_.erase(key);
                Note("chain " + chain->gameObject()->name);
                chain->Finish();
            }
        }
        for (DragItem* item : e.FindObjectsOfType<DragItem>()) {
            // A tool on a chain is completed by tracing its chain (shown only while the tool is held).
            auto* withChain = dynamic_cast<DragItemWithArrowBtn*>(item);
            ArrowOrbitBtn* chain = withChain ? withChain->btn.Get() : nullptr;
            const bool live = item->isActive && !item->isInAction && Shown(item);
            const std::string key = "item " + std::to_string(item->Id().index) + " " + item->gameObject()->name;
            if (Ready(key, live && (chain || !item->playForever))) {
                since_.erase(key);
                if (chain) {
                    Note("chain " + chain->gameObject()->name);
                    chain->Finish();
                } else {
                    Note("item " + item->gameObject()->name);
                    item->PlayNext();
                }
            }
        }
        for (engine::Button* button : e.FindObjectsOfType<engine::Button>()) {
            const std::string key = "button " + std::to_string(button->Id().index) + " " + button->gameObject()->name;
            if (Ready(key, Shown(button) && button->IsInteractable())) {
                since_.erase(key);
                Note("button " + button->gameObject()->name);
                button->onClick.Invoke();
            }
        }
        for (Extra& x : extras) {
            if (x.once && done_[x.name]) continue;
            if (Ready("extra " + x.name, x.offered())) {
                since_.erase("extra " + x.name);
                done_[x.name] = true;
                Note(x.name);
                x.complete();
            }
        }
    }

    engine::TestEngine& t_;
    double t0_;
    std::map<std::string, float> since_;
    std::map<std::string, size_t> seen_;
    std::map<std::string, bool> done_;
};
