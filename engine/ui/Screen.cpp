#include "engine/ui/Screen.h"

#include "engine/ui/Canvas.h"

namespace engine {

void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = width < 1 ? 1 : width;
    s.height = height < 1 ? 1 : height;
    ++detail::gPlacementEpoch;  // screen points of every placement move
    ++detail::gViewEpoch;
    Canvas::ForceUpdateCanvases();
}

}  // namespace engine
