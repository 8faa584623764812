// libFuzzer harness of the PNG decoder: any bytes are decoded. Besides the sanitizers it checks that
// a result is a texture or an error, never both or neither, that a texture stays within the pixel
// cap, and that a decoded picture survives encoding and decoding again pixel for pixel.
#include <cstddef>
#include <cstdint>

#include "engine/io/Png.h"

namespace {
void Check(bool condition) {
    if (!condition) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A smaller cap than the game's keeps each input fast; the cap itself is what is checked.
    engine::Png::SetMaxPixels(1024 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::Png::DecodeResult d = engine::Png::Decode(data, size);
    Check(d.ok() == static_cast<bool>(d.texture));
    if (!d.ok()) return 0;
    const engine::Texture2D& t = *d.texture;
    Check(t.width() > 0 && t.height() > 0);
    Check(static_cast<long long>(t.width()) * t.height() <= engine::Png::maxPixels());
    Check(t.Pixels().size() == static_cast<size_t>(t.width()) * static_cast<size_t>(t.height()));
    if (t.Pixels().size() <= 64 * 1024) {
        const engine::Png::EncodeResult e = engine::Png::Encode(t);
        Check(e.ok());
        const engine::Png::DecodeResult again = engine::Png::Decode(e.bytes);
        Check(again.ok() && again.texture->Pixels() == t.Pixels());
    }
    return 0;
}
