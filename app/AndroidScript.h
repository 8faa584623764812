// A script of the Android side's answers for the game program (--android FILE): one call in a line,
// "<seconds> <method> [text]", the text being the rest of the line after one blank. Each call is
// posted to the ad manager's object ("ADManager") so that it is delivered at the start of frame
// FrameAt(seconds) (frame 1 for one at 0). Blank lines and lines starting with # are skipped.
#pragma once

#include <istream>
#include <string>
#include <vector>

namespace app {

struct AndroidCallIn {
    float time = 0;
    std::string method;
    std::string text;
};

inline constexpr const char* kAndroidObject = "ADManager";

// False with `error` naming the line when a line has no time of 0 or more or no method.
bool ParseAndroidScript(std::istream& in, std::vector<AndroidCallIn>& out, std::string& error);

}  // namespace app
