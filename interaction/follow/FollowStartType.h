// When a pointer follower starts following: from the start of its step, or from a press on its item.
#pragma once

enum class FollowStartType { AutoStart = 0, ClickStart = 1 };
