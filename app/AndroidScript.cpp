/*
 * Reads a call script line by line, cutting each line into time, method and text. The calls
 * collect in a local list, are sorted by time and reach `out` only when every line was valid. A
 * bad line leaves `out` as it was and stops the reading.
 */
#include "app/AndroidScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace app {

bool ParseAndroidScript(std::istream& in, std::vector<AndroidCallIn>& out, std::string& error) {
    std::vector<AndroidCallIn> calls;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Drops the carriage return of a Windows line end, which would otherwise stick to the
        // method or the text.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const size_t timeEnd = line.find_first_of(" \t", first);
        const std::string timeText = line.substr(first, timeEnd == std::string::npos ? std::string::npos : timeEnd - first);
        char* end = nullptr;
        const float time = std::strtof(timeText.c_str(), &end);
        const size_t methodStart = timeEnd == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", timeEnd);
        // The whole token must be a number: 2x, nan and -1 are refused.
        if (end == timeText.c_str() || *end != '\0' || !std::isfinite(time) || time < 0 || methodStart == std::string::npos) {
            error = "line " + std::to_string(number) + ": expected \"<seconds> <method> [text]\"";
            return false;
        }
        const size_t methodEnd = line.find_first_of(" \t", methodStart);
        AndroidCallIn call;
        call.time = time;
        call.method = line.substr(methodStart, methodEnd == std::string::npos ? std::string::npos : methodEnd - methodStart);
        if (methodEnd != std::string::npos) call.text = line.substr(methodEnd + 1);
        calls.push_back(std::move(call));
    }
    // Calls with equal times keep their order in the file.
    std::stable_sort(calls.begin(), calls.end(), [](const AndroidCallIn& a, const AndroidCallIn& b) { return a.time < b.time; });
    out = std::move(calls);
    return true;
}

}  // namespace app
