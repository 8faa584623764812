#include "engine/io/Png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "engine/io/Files.h"

namespace engine {

static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1, "textures are handed to libpng as packed RGBA bytes");

namespace {

std::atomic<long long>& MaxPixels() {
    static std::atomic<long long> cap{Png::kDefaultMaxPixels};
    return cap;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& file) {
    const int e = errno;
    return what + " " + file.string() + ": " + std::strerror(e);
}

// Encoding and decoding go through libpng's full API: for the encoder's speed settings, and so that
// the decoder checks the declared size between the header and the first pixel allocation and writes
// the rows through row pointers. libpng reports errors by a long jump back to the set-jump point in
// WriteRgba or ReadRgba; those functions and the callbacks hold no C++ object with a destructor while
// libpng runs, so the jump skips no destructor, and no C++ exception ever passes through libpng (the
// callbacks catch their own and turn them into a libpng error).
struct WriteState {
    std::vector<uint8_t>* out;
    bool outOfMemory;
    char message[128];
};

void OnPngError(png_structp png, png_const_charp text) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, size_t size) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    try {
        state->out->insert(state->out->end(), data, data + size);
    } catch (...) {
        state->outOfMemory = true;
    }
    if (state->outOfMemory) png_error(png, "out of memory");
}

void OnPngFlush(png_structp) {}

// Decoding. The texture and its row pointers live in the caller's frame (Png::Decode); the set-jump
// function only holds plain pointers.
struct ReadState {
    const uint8_t* data;
    size_t size;
    size_t pos;
    long long maxPixels;
    std::shared_ptr<Texture2D>* texture;
    std::vector<png_bytep>* rows;
    enum Stage { Starting, Header, TooLarge, OutOfMemory, Data, Done } stage;
    png_uint_32 width, height;
    char message[128];
};

void OnPngReadError(png_structp png, png_const_charp text) {
    auto* state = static_cast<ReadState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", text ? text : "unknown error");
    png_longjmp(png, 1);
}

void OnPngRead(png_structp png, png_bytep out, size_t n) {
    auto* state = static_cast<ReadState*>(png_get_io_ptr(png));
    if (n > state->size - state->pos) png_error(png, "read beyond end of data");
    std::memcpy(out, state->data + state->pos, n);
    state->pos += n;
}

// The texture and one row pointer per file row: the file's first row is the texture's top row, its
// last one. Null when memory is short (the exception stays here, outside libpng).
png_bytep* AllocateRows(ReadState* state) noexcept {
    try {
        const int w = static_cast<int>(state->width), h = static_cast<int>(state->height);
        *state->texture = std::make_shared<Texture2D>(w, h);
        state->rows->resize(static_cast<size_t>(h));
        auto* pixels = reinterpret_cast<png_bytep>((*state->texture)->MutablePixels().data());
        for (int i = 0; i < h; ++i)
            (*state->rows)[static_cast<size_t>(i)] = pixels + static_cast<size_t>(h - 1 - i) * static_cast<size_t>(w) * 4;
        return state->rows->data();
    } catch (...) {
        state->texture->reset();
        std::vector<png_bytep>().swap(*state->rows);
        return nullptr;
    }
}

// Header, size check, the transformations to RGBA 8 bits, the pixels. Errors jump out of it.
void ReadBody(png_structp png, png_infop info, ReadState* state) {
    png_set_read_fn(png, state, &OnPngRead);
    state->stage = ReadState::Header;
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, nullptr, nullptr, nullptr);
    state->width = w;
    state->height = h;
    const auto side = static_cast<png_uint_32>(Png::kMaxSide);
    if (w == 0 || h == 0 || w > side || h > side || static_cast<long long>(w) * h > state->maxPixels) {
        state->stage = ReadState::TooLarge;
        return;
    }
    // Every form becomes 8-bit RGBA: palettes and small greys expand, transparency becomes alpha,
    // 16-bit channels are scaled to 8, grey is copied to RGB, an opaque alpha is added where none is.
    const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (hasTransparency) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colour & PNG_COLOR_MASK_ALPHA) == 0 && !hasTransparency) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4 || png_get_bit_depth(png, info) != 8)
        png_error(png, "unexpected pixel layout after conversion");
    png_bytep* rows = AllocateRows(state);
    if (!rows) {
        state->stage = ReadState::OutOfMemory;
        return;
    }
    state->stage = ReadState::Data;
    png_read_image(png, rows);
    state->stage = ReadState::Done;
}

bool ReadRgba(ReadState* state) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, state, &OnPngReadError, &OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    ReadBody(png, info, state);
    png_destroy_read_struct(&png, &info, nullptr);
    return state->stage == ReadState::Done;
}

bool WriteRgba(const Color32* pixels, int width, int height, WriteState* state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, &OnPngError, &OnPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, state, &OnPngWrite, &OnPngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Fast settings (measured): a quarter of the time of the default ones for files about a quarter larger.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    // The file's first row is the picture's top row, the texture's last.
    for (int y = height - 1; y >= 0; --y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + static_cast<size_t>(y) * width));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool Png::HasSignature(const void* data, size_t size) {
    return data && size >= 8 && png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) == 0;
}

Png::DecodeResult Png::Decode(const void* data, size_t size) {
    DecodeResult r;
    if (!HasSignature(data, size)) {
        r.error = size < 8 ? "not a PNG: too short (" + std::to_string(size) + " bytes)" : "not a PNG: no PNG signature";
        return r;
    }
    std::shared_ptr<Texture2D> texture;
    std::vector<png_bytep> rows;
    ReadState state{static_cast<const uint8_t*>(data), size, 0, maxPixels(), &texture, &rows, ReadState::Starting, 0, 0, {}};
    if (ReadRgba(&state)) {
        r.texture = std::move(texture);
        return r;
    }
    const std::string message = state.message[0] ? state.message : "unknown error";
    const std::string dimensions = std::to_string(state.width) + "x" + std::to_string(state.height);
    switch (state.stage) {
        case ReadState::Starting: r.error = "PNG decoding failed: libpng could not start"; break;
        case ReadState::Header: r.error = "PNG header unreadable: " + message; break;
        case ReadState::TooLarge:
            r.error = "PNG too large: " + dimensions + " (at most " + std::to_string(state.maxPixels) + " pixels, " +
                      std::to_string(kMaxSide) + " on a side)";
            break;
        case ReadState::OutOfMemory: r.error = "PNG too large for the free memory: " + dimensions; break;
        case ReadState::Data:
        case ReadState::Done: r.error = "PNG data unreadable: " + message; break;
    }
    return r;
}

void Png::SetMaxPixels(long long pixels) { MaxPixels() = pixels; }
long long Png::maxPixels() { return MaxPixels(); }

Png::DecodeResult Png::Load(const std::filesystem::path& file) {
    DecodeResult r;
    Files::ReadResult read = Files::ReadQuietly(file.string(), Files::readCap());
    if (!read.ok()) {
        r.error = std::move(read.error);
        return r;
    }
    r = Decode(read.bytes);
    if (!r.ok()) r.error = file.string() + ": " + r.error;
    return r;
}

Png::EncodeResult Png::Encode(const Texture2D& texture) {
    EncodeResult r;
    if (texture.width() <= 0 || texture.height() <= 0) {
        r.error = "cannot encode an empty picture (" + std::to_string(texture.width()) + "x" +
                  std::to_string(texture.height()) + ")";
        return r;
    }
    try {
        r.bytes.reserve(static_cast<size_t>(texture.width()) * texture.height() + 1024);
    } catch (...) {
        // Only a guess at the size: the write callback reports memory that is really short.
    }
    WriteState state{&r.bytes, false, {}};
    if (!WriteRgba(texture.Pixels().data(), texture.width(), texture.height(), &state)) {
        r.bytes.clear();
        r.error = std::string("PNG encoding failed: ") + (state.message[0] ? state.message : "libpng could not start");
        return r;
    }
    return r;
}

Png::SaveResult Png::Save(const Texture2D& texture, const std::filesystem::path& file) {
    SaveResult r;
    EncodeResult e = Encode(texture);
    if (!e.ok()) {
        r.error = e.error;
        return r;
    }
    static std::atomic<unsigned> counter{0};
    std::filesystem::path tmp = file;
    tmp += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        r.error = ErrnoText("cannot create", tmp);
        return r;
    }
    size_t done = 0;
    while (done < e.bytes.size()) {
        ssize_t n = ::write(fd, e.bytes.data() + done, e.bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            r.error = ErrnoText("cannot write", tmp);
            ::close(fd);
            ::unlink(tmp.c_str());
            return r;
        }
        done += static_cast<size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        r.error = ErrnoText("cannot write", tmp);
        ::unlink(tmp.c_str());
        return r;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        r.error = ErrnoText("cannot replace", file);
        ::unlink(tmp.c_str());
        return r;
    }
    return r;
}

}  // namespace engine
