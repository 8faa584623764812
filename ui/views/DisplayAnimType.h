// The preset animation of a ViewItemDisplay, read once when the view wakes.
#pragma once

enum class DisplayAnimType {
    Move = 0,       // slides in from the left (out-back) and out to the left
    Move2 = 1,      // slides in from the left turning 180 degrees about x, and back out so
    MoveUp = 2,     // from and to the top
    MoveDown = 3,   // from and to the bottom
    MoveRight = 4,  // from and to the right
    Fade = 5,       // fades in and out over 0.7 s
    FadeFast = 6,   // fades in and out at once
    Scale = 7,      // grows from nothing (out-back) and shrinks back (in-back)
    DIY = 99,       // the records of the view item given in scene data
};
