// Hand-made PNG bytes for the picture and download tests.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace iotest {

inline uint32_t PngCrc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

inline void PutBigEndian32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

inline void AppendChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    uint8_t head[8];
    PutBigEndian32(head, static_cast<uint32_t>(data.size()));
    std::memcpy(head + 4, type, 4);
    out.insert(out.end(), head, head + 8);
    out.insert(out.end(), data.begin(), data.end());
    uint8_t tail[4];
    PutBigEndian32(tail, PngCrc(out.data() + out.size() - data.size() - 4, data.size() + 4));
    out.insert(out.end(), tail, tail + 4);
}

// A valid header declaring w x h RGBA pixels, then an empty compressed stream: under 70 bytes that
// promise any size and hold no pixel.
inline std::vector<uint8_t> HeaderOnlyPng(uint32_t w, uint32_t h) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr(13, 0);
    PutBigEndian32(&ihdr[0], w);
    PutBigEndian32(&ihdr[4], h);
    ihdr[8] = 8;  // bits
    ihdr[9] = 6;  // RGBA
    AppendChunk(out, "IHDR", ihdr);
    AppendChunk(out, "IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    AppendChunk(out, "IEND", {});
    return out;
}

}  // namespace iotest
