// A Java class of the app's Android side, reached by static calls by method name with text
// arguments (through the platform backend, Platform.h):
//
//   JavaClass ads("com.example.Plugin");
//   ads.CallStatic("ShowBanner");
//   std::string country = ads.CallStaticString("GetCountry");
#pragma once

#include <string>
#include <vector>

namespace engine {

class JavaClass {
public:
    explicit JavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }

    void CallStatic(const std::string& method, const std::vector<std::string>& args = {}) const;
    std::string CallStaticString(const std::string& method, const std::vector<std::string>& args = {}) const;
    int CallStaticInt(const std::string& method, const std::vector<std::string>& args = {}) const;
    bool CallStaticBool(const std::string& method, const std::vector<std::string>& args = {}) const;

private:
    std::string className_;
};

}  // namespace engine
