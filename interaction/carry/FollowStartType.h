// How a pointer follower starts: following from the start of its step (AutoStart), or from a press
// (ClickStart), in which case it stops following when the pointer is released.
#pragma once

enum class FollowStartType { AutoStart = 0, ClickStart = 1 };
