// The wiping game: the player drags a tool (rag, mop, vacuum cleaner) onto dirty spots and rubs; the
// shared progress bar follows the mean cleanness of the spots, and the game ends with a big success
// once the tool has no spot left (its finEvent). Without spots the mean is 0.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItem;
class MaBuCaAnim2;

class MaBuGame : public engine::Behaviour {
    ENGINE_COMPONENT(MaBuGame, engine::Behaviour)
public:
    MaBuGame() = default;
    MaBuGame(const MaBuGame&) = default;

    static constexpr float kBarTime = 0.2f;

    engine::Ref<DragItem> maBu;
    std::vector<engine::Ref<MaBuCaAnim2>> maBuCaAnim2s;
    float lastValue = 0;
    bool isPlaying = false;
    engine::Event<> finEvent;

    void Play();
    void Finish();
    // The spots' mean cleanness (0 without spots).
    float Mean() const;

    static void Reflect(engine::TypeBuilder<MaBuGame>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Collect();
    bool collected_ = false;
};
