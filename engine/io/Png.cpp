#include "engine/io/Png.h"

#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {

static_assert(sizeof(Color32) == 4 && alignof(Color32) == 1, "textures are handed to libpng as packed RGBA bytes");

namespace {

// Decoding uses libpng's simplified API, which catches its own errors (its set-jump point is inside
// libpng) and reports them in `message`.
std::string Message(const png_image& image, const char* fallback) {
    return image.message[0] ? std::string(image.message) : std::string(fallback);
}

struct ImageGuard {
    png_image& image;
    ~ImageGuard() { png_image_free(&image); }
};

std::string ErrnoText(const std::string& what, const std::filesystem::path& file) {
    const int e = errno;
    return what + " " + file.string() + ": " + std::strerror(e);
}

// Encoding goes through libpng's full API for its speed settings. libpng reports errors by a long
// jump back to the set-jump point in WriteRgba; that function and the callbacks hold no C++ object
// with a destructor while libpng runs, so the jump skips no destructor, and no C++ exception ever
// passes through libpng (the write callback catches its own and turns it into a libpng error).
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
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        r.error = "PNG header unreadable: " + Message(image, "unknown error");
        return r;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
        image.height > static_cast<png_uint_32>(kMaxSide) ||
        static_cast<long long>(image.width) * image.height > kMaxPixels) {
        r.error = "PNG too large: " + std::to_string(image.width) + "x" + std::to_string(image.height);
        return r;
    }
    image.format = PNG_FORMAT_RGBA;
    auto tex = std::make_shared<Texture2D>(static_cast<int>(image.width), static_cast<int>(image.height));
    // A negative stride asks for bottom-up rows: the first row in memory is the picture's bottom row.
    const auto stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    if (!png_image_finish_read(&image, nullptr, tex->MutablePixels().data(), stride, nullptr)) {
        r.error = "PNG data unreadable: " + Message(image, "unknown error");
        return r;
    }
    r.texture = std::move(tex);
    return r;
}

Png::DecodeResult Png::Load(const std::filesystem::path& file) {
    DecodeResult r;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        r.error = ErrnoText("cannot open", file);
        return r;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        r.error = ErrnoText("cannot read", file);
        return r;
    }
    r = Decode(bytes);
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
    r.bytes.reserve(static_cast<size_t>(texture.width()) * texture.height() + 1024);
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
