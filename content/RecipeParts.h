// Building blocks of the sample restaurant's real recipes: a step's page with its title, pictures
// that take the finger, target boxes, ingredients, arrow rows, the
// stirring game and the drag hints.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ArrowOrbitBtn;
class DragItemWithArrowBtn;
class DragItem;
class MixGame;

namespace content::recipe {

constexpr engine::Color32 kBackdrop{255, 248, 235, 255};

// A full-screen step page named `name`: a backdrop that takes no taps and the title at the top.
engine::GameObject* Step(const std::string& name, engine::Transform* parent, const std::string& title,
                         engine::Color32 backdrop = kBackdrop);
// A picture that takes taps (a drag item, a tool, an arrow), with its words on it when given.
engine::GameObject* Pressable(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                              engine::Color32 colour, const std::string& text, int fontSize);
// A picture that takes the finger, with its name on it, at its parent's centre.
engine::GameObject* Grab(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Color32 colour,
                         int fontSize);
// An ingredient resting at `home` (under a marker "<name>Home"), dragged to `target` (none when null)
// within 120 units and seen through a group; with `withView` it is shown by its view when its turn
// comes. The shorter forms write the name on it, and make it 150 units square.
DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Vector2 size,
                     engine::Color32 colour, const std::string& text, engine::Transform* target, bool withView);
DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Vector2 size,
                     engine::Color32 colour, engine::Transform* target, bool withView);
DragItem* Ingredient(const std::string& name, engine::Transform* parent, engine::Vector2 home, engine::Color32 colour,
                     engine::Transform* target, bool withView);
// A drop spot: the dragged item plays its arrival there and comes back home.
engine::Transform* DropTarget(engine::GameObject* g);
// `count` places on an ellipse of radii `rx`, `ry` around `centre`, from its right end anticlockwise.
std::vector<engine::Vector2> Ring(engine::Vector2 centre, float rx, float ry, int count);
// The stirring game on `step`: `stars` stars from one template at the ring's places in turn, reached
// with the spoon held down (a kept drag item at the lower right); `mixture` shows the stirred food.
MixGame* Stirring(engine::Transform* step, const std::vector<engine::Vector2>& ring, int stars, engine::GameObject* mixture,
                  engine::Vector2 flyAt = {0, 340});
// The object seen through a group at `alpha`.
engine::GameObject* Faded(engine::GameObject* g, float alpha);
// A target box: a dragged item drops in and stays ("拿物品").
engine::Transform* Box(engine::GameObject* box);
// A knife resting at `home` (under a marker "<name>Home") that carries an arrow chain while held and
// stays live for the next chain; shown by its view.
DragItemWithArrowBtn* Knife(const std::string& name, engine::Transform* parent, engine::Vector2 home);
// The recipe's final dish page "FinalDish" over the whole screen, with its backdrop; hidden until
// the dish is served.
engine::GameObject* DishPage(engine::Transform* root);
// A kept row of five arrows traced left to right, centred at `at`.
ArrowOrbitBtn* ArrowRow(const std::string& name, engine::Transform* parent, engine::Vector2 at);
// The drag hints: a hand, a circle and an arrow over the next target.
void Hints(engine::Transform* parent);

}  // namespace content::recipe
