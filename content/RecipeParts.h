// Building blocks of the sample restaurant's real recipes: a step's page with its title, pictures
// that take the finger, target boxes, arrow rows and the drag hints.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ArrowOrbitBtn;

namespace content::recipe {

constexpr engine::Color32 kBackdrop{255, 248, 235, 255};

// A full-screen step page named `name`: a backdrop that takes no taps and the title at the top.
engine::GameObject* Step(const std::string& name, engine::Transform* parent, const std::string& title,
                         engine::Color32 backdrop = kBackdrop);
// A picture that takes taps (a drag item, a tool, an arrow), with its words on it when given.
engine::GameObject* Pressable(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize);
// The object seen through a group at `alpha`.
engine::GameObject* Faded(engine::GameObject* g, float alpha);
// A target box: a dragged item drops in and stays ("拿物品").
engine::Transform* Box(engine::GameObject* box);
// A kept row of five arrows traced left to right, centred at `at`.
ArrowOrbitBtn* ArrowRow(const std::string& name, engine::Transform* parent, engine::Vector2 at);
// The drag hints: a hand, a circle and an arrow over the next target.
void Hints(engine::Transform* parent);

}  // namespace content::recipe
