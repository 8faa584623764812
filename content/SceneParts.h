// Building blocks of the sample scenes: a 1920 x 1080 canvas seen through an orthographic camera,
// placeholder pictures of one colour, empty marker nodes, the reward-star effect and its star, and
// the sound groups the scenes play. Positions are canvas units from the parent's centre; with the
// camera canvas one canvas unit is one screen pixel and 0.01 world units.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ui/views/DisplayAnimType.h"

class ProgressBar;

namespace content {

engine::RectTransform* Rect(engine::GameObject* g);

// A UI rectangle of one colour at an anchored position.
engine::GameObject* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                            engine::Vector2 size, engine::Color32 colour);

// An empty UI node marking a place.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector2 at);

// Stretches the object's rectangle over its parent.
engine::RectTransform* FillParent(engine::GameObject* g);

// The camera "Main Camera" and a screen-space canvas named `name` drawn through it, scaled from
// 1920 x 1080; gives the canvas node.
engine::Transform* CameraCanvas(const std::string& name);

// One reward star: a small picture that spins on its way and fades through its group.
engine::GameObject* BuildRewardStar(const std::string& name);

// The scene's reward-star effect over the whole canvas, its markers in the middle of the screen,
// the stars made from the template at `starTemplate`.
engine::GameObject* RewardStarEffect(engine::Transform* canvas, const std::string& starTemplate);

// The heroine "Heroine" at `at`: an NvDisplay over her five looks ("Look1".."Look5", one picture each,
// taller with each look), of which the one for the current level shows.
engine::GameObject* HeroineLooks(engine::Transform* parent, engine::Vector2 at);

// The shared progress bar of the mini-games (`IsInstance`): a slider filling over a dark 800 x 40 track
// at `at`, shown and hidden by its view of type `show` (its sound `soundDelay` s in, none when negative);
// with `logged` it writes its fills in the log.
ProgressBar* SharedProgressBar(engine::Transform* parent, engine::Vector2 at, DisplayAnimType show, bool logged,
                               float soundDelay = 0.1f);

// Registers the sound groups not registered yet, each with one placeholder clip.
void RegisterSoundGroups(std::initializer_list<const char*> names);

}  // namespace content
