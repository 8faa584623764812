// A pourer of liquid, on the main item of a fly-in item: the stream (a vertically filled image)
// fills from the top in 0.5 s while the inside pictures swap; then for p = `pourTotalTime` - 1 s
// (0 when negative) the liquid inside fades by `waterAlphaChange` and the result fades in, with
// `startMsg` and `startEvent` at the start; then the stream runs out from the top down in 0.5 s and
// `finMsg` goes out. Its stay in the fly-in item becomes `pourTotalTime`; without a fly-in item
// above it logs "missing ItemFlyInOut" and still pours.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

namespace engine {
class Image;
}

class DaoYeTi : public engine::Behaviour {
    ENGINE_COMPONENT(DaoYeTi, engine::Behaviour)
public:
    DaoYeTi() = default;
    DaoYeTi(const DaoYeTi&) = default;

    static constexpr float kStreamTime = 0.5f;

    engine::Ref<engine::Transform> waterInsideIdleImage;
    engine::Ref<engine::Transform> waterInsidePouringImage;
    engine::Ref<engine::Image> waterOutsideImage;
    float waterAlphaChange = 1;
    float pourTotalTime = 2;
    std::string soundName = "倒牛奶";
    engine::Ref<engine::Transform> showItem;
    MyMessage startMsg;
    engine::Event<> startEvent;
    MyMessage finMsg;

    void Play();
    void Finish() { finMsg.SendMessage(); }
    // Authoring aid: the stream as a vertical fill from the top, empty.
    void EditorInit();

    static void Reflect(engine::TypeBuilder<DaoYeTi>& t);

protected:
    void Start() override;

private:
    void StreamFull(float pourTime);
};
