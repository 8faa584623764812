// Where the maker's two servers and the brands' privacy pages are, and what an exchange with them may
// take. Every address is empty by default: nothing is asked of a server that is not set (the caller
// logs it). An exchange ends within `timeout` seconds with at most `maxBodyBytes` (pictures
// `maxPictureBytes`, at most `maxPictureSide` pixels a side) and is never retried.
//
// Links passed on to the Android side ("onApp", "onDownApp", "ShowNewGame") are checked by CheckLink:
// a package id (two or more dot-separated parts, each a letter then letters, digits or "_"), or an
// absolute link of at most 2 KiB without spaces or control characters whose parsed scheme is in
// `linkSchemes`. Anything else logs "Link refused: <link>" and must not go out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/io/WebRequest.h"

struct ServerSettings {
    // Scheme and host (and port) of each server, without a trailing "/".
    static inline std::string domesticBase;
    static inline std::string overseasBase;
    // The privacy-policy web page of each publisher brand.
    static inline std::string privacyPage_tarvosen;
    static inline std::string privacyPage_Brumelt;
    static inline std::string privacyPage_dowlinapps;
    static inline std::vector<std::string> linkSchemes = {"market", "https"};

    static inline float timeout = 15;
    static inline size_t maxBodyBytes = size_t{1} << 20;
    static inline size_t maxPictureBytes = size_t{4} << 20;
    static inline int maxPictureSide = 4096;

    // Base + path, or "" (logged "ServerSettings: no <which> server set; <path> not asked") when the
    // base is empty.
    static std::string DomesticUrl(const std::string& path);
    static std::string OverseasUrl(const std::string& path);

    // Options of a text exchange and of a picture download.
    static engine::WebOptions TextOptions();
    static engine::WebOptions PictureOptions();

    static bool IsPackageId(const std::string& text);
    // True when the link may go out; otherwise logs "Link refused: <link>".
    static bool CheckLink(const std::string& link);

    // Back to the defaults above (tests).
    static void Reset();
};
