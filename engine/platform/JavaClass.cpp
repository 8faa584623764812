/*
 * Forwards static Java calls to the current platform backend, each inside PlatformGuard under the
 * label "class.method". The lambdas write to a local by reference, so when the backend throws, the
 * caller gets the value that local started with.
 */
#include "engine/platform/JavaClass.h"

#include "engine/platform/Platform.h"

namespace engine {

void JavaClass::CallStatic(const std::string& method, const std::vector<std::string>& args) const {
    PlatformBackend& b = Platform::Backend();
    detail::PlatformGuard(className_ + "." + method, [&] { b.CallStatic(className_, method, args); });
}

std::string JavaClass::CallStaticString(const std::string& method, const std::vector<std::string>& args) const {
    // Fetched outside the guard, so an exception from getting the backend itself is not caught
    // here but reaches the caller.
    PlatformBackend& b = Platform::Backend();
    std::string r;
    detail::PlatformGuard(className_ + "." + method, [&] { r = b.CallStaticString(className_, method, args); });
    return r;
}

int JavaClass::CallStaticInt(const std::string& method, const std::vector<std::string>& args) const {
    PlatformBackend& b = Platform::Backend();
    // Stays 0 if the backend throws, so a caller cannot tell that from a real 0.
    int r = 0;
    detail::PlatformGuard(className_ + "." + method, [&] { r = b.CallStaticInt(className_, method, args); });
    return r;
}

bool JavaClass::CallStaticBool(const std::string& method, const std::vector<std::string>& args) const {
    PlatformBackend& b = Platform::Backend();
    bool r = false;
    detail::PlatformGuard(className_ + "." + method, [&] { r = b.CallStaticBool(className_, method, args); });
    return r;
}

}  // namespace engine
