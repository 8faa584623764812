// The wire to the app's Android side, in one place. Requests go out as static calls by method name on
// the Java class below, with no argument or one text, and return nothing: the game never waits for
// an answer. Answers come back later as calls in on the ad manager's object (MyADManager's Reflect).
// The readers turn the answer texts into values.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace AndroidBridge {

inline constexpr const char* kClass = "com.vexta.androidplugin.ADManager";

// Method names of the calls out.
namespace Out {
inline constexpr const char* GetCountry = "GetCountry";
inline constexpr const char* GetPara = "GetPara";
inline constexpr const char* GetAppList = "GetAppList";
inline constexpr const char* UMengStart = "UMengStart";
inline constexpr const char* ShowOpen = "showOpen";
inline constexpr const char* ShowOpenBack = "showOpenBack";
inline constexpr const char* ShowSplash = "ShowSplash";
inline constexpr const char* ShowBanner = "ShowBanner";
inline constexpr const char* HideBanner = "HideBanner";
inline constexpr const char* ShowAdmobInterstitial = "ShowAdmobInterstitial";
inline constexpr const char* ShowChartBoostInterstitial = "ShowChartBoostInterstitial";
inline constexpr const char* IsRewardVideoReady = "IsRewardVideoReady";
inline constexpr const char* IsInterViewReady = "IsInterViewReady";
inline constexpr const char* ShowRewardVideo = "ShowRewardVideo";
inline constexpr const char* RewardReload = "RewardReload";
inline constexpr const char* InterReload = "InterReload";
inline constexpr const char* OnApp = "onApp";
inline constexpr const char* OnDownApp = "onDownApp";
inline constexpr const char* ShowNewGame = "ShowNewGame";
inline constexpr const char* RateUs = "RateUs";
inline constexpr const char* ShowCommon = "ShowCommon";
inline constexpr const char* ShowExit = "ShowExit";
}  // namespace Out

// A request with no argument, or with one text. A backend that throws is logged by the platform
// layer and the caller goes on.
void Call(const char* method);
void Call(const char* method, const std::string& text);

// The channel parameter: app code, "|", package id. Without a "|" the whole text is the app code and
// `split` is false (the caller keeps its previous package id).
struct ChannelParameter {
    std::string appCode;
    std::string packageId;
    bool split = false;
};
ChannelParameter ReadChannelParameter(const std::string& text);

// The installed-app list: package ids separated by ",", empty entries dropped.
std::vector<std::string> ReadAppList(const std::string& text);

// The banner height in screen pixels: a decimal integer (an optional sign, digits, nothing else);
// empty for any other text.
std::optional<long> ReadBannerHeight(const std::string& text);

}  // namespace AndroidBridge
