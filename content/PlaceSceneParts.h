// Building blocks of the sample gym and restaurant: labels, buttons with their words, views, a
// progress bar, a burst template, the floating success word and the full-screen views with a button.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/views/DisplayAnimType.h"

namespace engine {
class ParticleSystem;
}
class ProgressBar2;
class ViewItemDisplay;

namespace content::place {

// The picture stops taking taps; gives its image.
engine::Image* NoPress(engine::GameObject* g);
// A centred text of the size given, taking no taps.
engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                    const std::string& text, int fontSize, engine::Color colour = {0.15f, 0.15f, 0.2f, 1});
// A picture that takes no taps, with its words on it.
engine::GameObject* Sign(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                         engine::Color32 colour, const std::string& text, int fontSize);
// A picture that is a button, with its words on it.
engine::Button* ButtonPicture(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize);
ViewItemDisplay* View(engine::GameObject* g, DisplayAnimType type, float soundDelay = -1);
// A full-screen view: a dim layer and a card with a title and one button under it.
ViewItemDisplay* CardView(const std::string& name, engine::Transform* parent, const std::string& title,
                          const std::string& buttonText, engine::Color32 card, engine::Button** button);
// A filled bar with a travelling head at `at`, hidden until shown.
ProgressBar2* Bar(const std::string& name, engine::Transform* parent, engine::Vector2 at, float width);
// The unlock burst placed in a menu: a star picture seen while its particle system plays (0.8 s).
engine::ParticleSystem* UnlockBurst(engine::Transform* parent);
// A pale star burst seen for the 1 s its particle system plays: the template of success bursts.
engine::GameObject* BuildBurst();
// A floating word showing `text`.
engine::GameObject* BuildWord(const std::string& text);

}  // namespace content::place
