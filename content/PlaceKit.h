// Parts of the studio and photo-studio scenes: an overlay canvas, words, picture buttons, views,
// the next-place buttons and the level-complete banner.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/views/DisplayAnimType.h"

class ViewItemDisplay;
class VictoryView;
class YeMianTiaoZhuanBtnCtrl;

namespace content::kit {

engine::Transform* OverlayCanvas(const std::string& name);
// A picture that takes no taps.
engine::GameObject* Still(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                          engine::Color32 colour);
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize);
engine::Button* ButtonPicture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize);
ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type, float soundDelay = -1);
// The six next-place buttons, all at `at`.
YeMianTiaoZhuanBtnCtrl* NextPlaceButtons(engine::Transform* parent, engine::Vector2 at);
// A level-complete banner at the top of the screen; with `withNext` a "Map" button under it.
VictoryView* VictoryBanner(engine::Transform* parent, bool withNext);

}  // namespace content::kit
