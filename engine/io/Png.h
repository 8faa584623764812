// PNG encoding and decoding of textures (RGBA, 8 bits a channel) through libpng.
//
// Errors are results, never exceptions: every call returns a record whose `error` is empty on
// success and says what went wrong otherwise (not a PNG, cut short, corrupt, too large, a file that
// cannot be read or written, a picture that does not fit in memory). libpng's error jumps are
// contained (see Png.cpp): no jump skips a C++ destructor and no exception passes through libpng. The
// calls log nothing and touch no engine state, so any thread may use them (web downloads decode on
// their worker thread).
//
// Rows: a texture's row 0 is its bottom row, a PNG's first row is its top row; encoding and decoding
// turn the picture the right way up, so a saved texture looks as it is drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Texture.h"

namespace engine {

class Png {
public:
    // A picture declaring more pixels than the pixel cap (a process-wide setting; by default
    // 4096 x 4096, a phone's largest texture), or more than kMaxSide on a side, is refused from its
    // header, before any pixel memory is taken: a 70-byte file cannot make the game allocate 256 MiB.
    static constexpr int kMaxSide = 16384;
    static constexpr long long kDefaultMaxPixels = 4096LL * 4096LL;
    // Caps above kMaxSide x kMaxSide are taken as that.
    static void SetMaxPixels(long long pixels);
    static long long maxPixels();

    struct DecodeResult {
        std::shared_ptr<Texture2D> texture;  // null on failure
        std::string error;                   // empty on success
        bool ok() const { return error.empty(); }
        explicit operator bool() const { return ok(); }
    };
    struct EncodeResult {
        std::vector<uint8_t> bytes;  // empty on failure
        std::string error;
        bool ok() const { return error.empty(); }
        explicit operator bool() const { return ok(); }
    };
    struct SaveResult {
        std::string error;
        bool ok() const { return error.empty(); }
        explicit operator bool() const { return ok(); }
    };

    // True when the bytes start with the PNG signature (says nothing about the rest).
    static bool HasSignature(const void* data, size_t size);

    // Any PNG (grey, palette, RGB, with or without alpha, 8 or 16 bits) becomes an RGBA texture.
    static DecodeResult Decode(const void* data, size_t size);
    static DecodeResult Decode(const std::vector<uint8_t>& bytes) { return Decode(bytes.data(), bytes.size()); }
    static DecodeResult Decode(const std::string& bytes) { return Decode(bytes.data(), bytes.size()); }
    // Reads the file (refused above Files::readCap()) and decodes it.
    static DecodeResult Load(const std::filesystem::path& file);

    // An RGBA PNG of the whole texture. A texture of zero width or height cannot be encoded.
    static EncodeResult Encode(const Texture2D& texture);
    // Encodes and writes the file, replacing an older one atomically (a temporary file beside it,
    // then a rename), so a reader never sees half a picture. The folder must exist.
    static SaveResult Save(const Texture2D& texture, const std::filesystem::path& file);
};

}  // namespace engine
