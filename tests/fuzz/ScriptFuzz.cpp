// libFuzzer harness of the game program's press-script parser: any bytes are read as a script.
// Besides the sanitizers it checks that a script is either read whole, its presses in frame order with
// finite numbers and no negative time, or refused with a reason.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/PressScript.h"  // the press-script parser

namespace {
void Check(bool condition) {
    if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<app::ScriptPress> presses;
    std::string error;
    const bool ok = app::ParseScript(in, presses, error);
    if (!ok) {
        Check(!error.empty());
        return 0;
    }
    for (size_t i = 0; i < presses.size(); ++i) {
        const app::ScriptPress& p = presses[i];
        Check(std::isfinite(p.time) && p.time >= 0 && std::isfinite(p.point.x) && std::isfinite(p.point.y));
        // In frame order (times past the last countable frame all fall on it, in file order).
        Check(i == 0 || app::FrameAt(presses[i - 1].time) <= app::FrameAt(p.time));
    }
    return 0;
}
