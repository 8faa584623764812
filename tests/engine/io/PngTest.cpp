/*
 * Checks that pictures survive encoding and decoding exactly, that other PNG forms become RGBA,
 * and that broken or oversized input ends in an error without a texture. Textures count rows from
 * the bottom and PNG files from the top, so libpng is also used directly to write and read files
 * independently of the code under test. Inputs are built in memory, by libpng or by patching
 * bytes, and the size tests watch the largest allocation to show that a refusal comes before the
 * memory is taken. The pixel cap is shared by the whole process and is put back after it is
 * changed.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationProbe.h"
#include "FilesTestFolder.h"
#include "TestPictures.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A picture whose every pixel differs from its neighbours, with transparent and half-transparent
// pixels that keep their colour.
Texture2D Pattern(int w, int h) {
    // Pixel (0, 0) becomes {0, 5, 0, 0}: fully transparent, yet green is 5. A codec that
    // multiplied colour by alpha or cleared hidden pixels would lose that 5. The casts keep the
    // low 8 bits when a sum passes 255.
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y, {static_cast<uint8_t>(x * 7 + y), static_cast<uint8_t>(y * 13 + 5),
                                static_cast<uint8_t>(x ^ y), static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 255 - x)});
    return t;
}

std::vector<uint8_t> Bytes(const Texture2D& t) {
    auto e = Png::Encode(t);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one.
    EXPECT_TRUE(e.ok()) << e.error;
    return e.bytes;
}

// Writes a PNG of another colour form with libpng directly (rows top-down, as a file holds them).
std::vector<uint8_t> WriteRaw(png_uint_32 format, int w, int h, const std::vector<uint8_t>& pixels,
                              const std::vector<uint8_t>& colormap = {}, int entries = 0) {
    png_image image;
    // libpng requires the structure to be zeroed, with the version set, before its first use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = w;
    image.height = h;
    image.format = format;
    image.colormap_entries = entries;
    png_alloc_size_t size = 0;
    // The first call only works out the size and the second fills the buffer. A row stride of 0
    // means that the rows are packed without gaps.
    EXPECT_TRUE(png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, colormap.empty() ? nullptr : colormap.data()));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0,
                                          colormap.empty() ? nullptr : colormap.data()));
    // The write call stores the number of bytes it really used in size, so any spare room is
    // dropped.
    out.resize(size);
    return out;
}

// The CRC-32 that ends each PNG chunk, worked out bit by bit: start with all ones, shift right,
// and invert at the end.
uint32_t Crc(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the constant is
        // mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Highest byte first, as PNG stores its numbers: 60000 is 0x0000EA60 and becomes 00 00 EA 60.
void Put32(uint8_t* p, uint32_t v) {
    p[0] = v >> 24;
    p[1] = v >> 16;
    p[2] = v >> 8;
    p[3] = v;
}

// The process id in the name keeps parallel test processes apart. Within one process the path is
// the same each time, so two of these must not be alive together: the first destroyed would remove
// the other's files.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("png_test_" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(Png, EncodeDecodeKeepsEveryPixelExactly) {
    // From a single pixel up to a width of 257, where the pattern's 8-bit values wrap around.
    for (auto [w, h] : {std::pair{1, 1}, {3, 2}, {257, 13}, {64, 64}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        Texture2D original = Pattern(w, h);
        auto bytes = Bytes(original);
        EXPECT_TRUE(Png::HasSignature(bytes.data(), bytes.size()));
        auto d = Png::Decode(bytes);
        ASSERT_TRUE(d.ok()) << d.error;
        ASSERT_TRUE(d.texture);
        EXPECT_EQ(d.texture->width(), w);
        EXPECT_EQ(d.texture->height(), h);
        EXPECT_EQ(d.texture->Pixels(), original.Pixels());
    }
}

TEST(Png, FileRowsRunTopDownWhileTextureRowZeroIsTheBottom) {
    Texture2D t(2, 3, {0, 255, 0, 255});
    t.SetPixel32(0, 0, {255, 0, 0, 255});  // bottom-left
    t.SetPixel32(1, 2, {0, 0, 255, 255});  // top-right
    auto bytes = Bytes(t);

    // Read the file with libpng's natural top-down order.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()));
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rows(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr));
    // The picture is 2 pixels wide with 4 bytes each, so at(1, 0) starts at byte 4 and at(0, 2) at
    // byte 16.
    auto at = [&](int col, int fileRow) { return &rows[(fileRow * 2 + col) * 4]; };
    EXPECT_EQ(at(1, 0)[2], 255);  // first file row, right: the texture's top-right blue
    EXPECT_EQ(at(0, 2)[0], 255);  // last file row, left: the texture's bottom-left red
    EXPECT_EQ(at(0, 0)[1], 255);
}

TEST(Png, OtherColourFormsDecodeToRgba) {
    // 2x2, file rows top-down.
    auto grey = WriteRaw(PNG_FORMAT_GRAY, 2, 2, {10, 20, 30, 40});
    auto rgb = WriteRaw(PNG_FORMAT_RGB, 2, 1, {1, 2, 3, 4, 5, 6});
    // The pixels use the palette back to front, so the first pixel must get the second entry,
    // {100, 110, 120, 50}. Taking the entries in their stored order would fail.
    auto palette = WriteRaw(PNG_FORMAT_RGBA_COLORMAP, 2, 1, {1, 0}, {9, 8, 7, 255, 100, 110, 120, 50}, 2);

    auto g = Png::Decode(grey);
    ASSERT_TRUE(g.ok()) << g.error;
    EXPECT_EQ(g.texture->GetPixel32(0, 1), (Color32{10, 10, 10, 255}));  // file's top-left is the texture's top row
    EXPECT_EQ(g.texture->GetPixel32(1, 0), (Color32{40, 40, 40, 255}));

    auto c = Png::Decode(rgb);
    ASSERT_TRUE(c.ok()) << c.error;
    EXPECT_EQ(c.texture->GetPixel32(1, 0), (Color32{4, 5, 6, 255}));

    auto p = Png::Decode(palette);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(p.texture->GetPixel32(0, 0), (Color32{100, 110, 120, 50}));
    EXPECT_EQ(p.texture->GetPixel32(1, 0), (Color32{9, 8, 7, 255}));
}

TEST(Png, DataThatIsNotAWholePngGivesAnErrorAndNoTexture) {
    const auto good = Bytes(Pattern(40, 30));
    // n must not exceed the size of good. Cutting at 8 leaves just the signature; cutting at 20
    // ends after the width, before the height (8 + 4 + 4 + 4).
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
    auto corrupt = good;
    corrupt[good.size() / 2] ^= 0x5A;  // inside the pixel data: its checksum no longer matches
    const std::string json = R"({"status":"success"})";
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* errorPart;
    } cases[] = {
        {"empty", {}, "not a PNG"},
        {"text", std::vector<uint8_t>(json.begin(), json.end()), "not a PNG"},
        {"signature only", cut(8), "PNG"},
        {"header cut", cut(20), "PNG"},
        {"pixel data cut", cut(good.size() / 2), "PNG"},
        {"end cut", cut(good.size() - 20), "PNG"},
        {"corrupt pixel data", corrupt, "PNG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = Png::Decode(c.bytes);
        EXPECT_FALSE(d.ok());
        EXPECT_FALSE(d.texture);
        EXPECT_NE(d.error.find(c.errorPart), std::string::npos) << d.error;
    }
}

TEST(Png, AHugeDeclaredSizeIsRefusedBeforeAllocating) {
    auto bytes = Bytes(Texture2D(1, 1, {1, 2, 3, 4}));
    // IHDR: length(4) type(4) width(4) height(4) ... crc; starts after the 8-byte signature.
    Put32(&bytes[16], 60000);
    Put32(&bytes[20], 60000);
    // The checksum covers the chunk's type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right behind them at 29. Left as it was, it would no longer match the new size, and
    // the picture could be refused for that instead.
    Put32(&bytes[29], Crc(&bytes[12], 17));
    auto d = Png::Decode(bytes);
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("too large"), std::string::npos) << d.error;
}

TEST(Png, SaveReplacesTheFileWholeAndLoadReadsItBack) {
    TempDir dir;
    const fs::path file = dir.path / "picture.png";
    ASSERT_TRUE(Png::Save(Pattern(5, 4), file).ok());
    Texture2D second = Pattern(9, 7);
    // Saved over the first picture, which had another size, so the load below shows that the old
    // contents are gone.
    auto s = Png::Save(second, file);
    ASSERT_TRUE(s.ok()) << s.error;

    auto d = Png::Load(file);
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.texture->width(), 9);
    EXPECT_EQ(d.texture->Pixels(), second.Pixels());
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}), 1) << "a temporary file was left";
}

TEST(Png, FileErrorsAreReportedWithThePath) {
    TempDir dir;
    auto missing = Png::Load(dir.path / "none.png");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error.find("none.png"), std::string::npos) << missing.error;

    std::ofstream(dir.path / "text.png") << "hello";
    auto text = Png::Load(dir.path / "text.png");
    EXPECT_FALSE(text.ok());
    EXPECT_NE(text.error.find("not a PNG"), std::string::npos) << text.error;

    // Saving does not create missing folders; not even the first one, "no", may appear.
    auto noFolder = Png::Save(Pattern(2, 2), dir.path / "no" / "such" / "x.png");
    EXPECT_FALSE(noFolder.ok());
    EXPECT_FALSE(fs::exists(dir.path / "no"));

    // A picture with a width of 0 has no pixels to write, and the failed save must not leave an
    // empty file.
    auto empty = Png::Save(Texture2D(0, 3), dir.path / "empty.png");
    EXPECT_FALSE(empty.ok());
    EXPECT_FALSE(fs::exists(dir.path / "empty.png"));
}


// libpng's full writer, for forms the simplified one cannot make (interlaced, 16 bits). Rows top-down.
std::vector<uint8_t> WriteFull(int w, int h, int colourType, int depth, int interlace, const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports a failure by jumping back to this point, so the structures are freed here and
    // an empty result is returned.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        ADD_FAILURE() << "libpng could not write the test picture";
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, size_t n) {
            // The pointer handed over with the callback is the address of out, so each block
            // libpng produces is appended there.
            auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            v->insert(v->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, w, h, depth, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Taken from the data, so it suits every colour form: 81 bytes in 9 rows gives 9 per row for 3
    // RGB pixels.
    const size_t stride = rows.size() / static_cast<size_t>(h);
    std::vector<png_bytep> pointers;
    // libpng wants non-const row pointers even for writing; the cast is needed for the type only.
    for (int y = 0; y < h; ++y) pointers.push_back(const_cast<png_bytep>(rows.data() + y * stride));
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A sparse file of the given size (no disk blocks behind it).
void SparseFile(const std::string& path, off_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

TEST(PngLimits, ADeclaredSizeOverThePixelCapIsRefusedWithoutALargeAllocation) {
    TempDir dir;
    // 8192 x 8192 is 67108864 pixels, four times the default cap, declared by a file of fewer than
    // 70 bytes.
    const auto tiny = iotest::HeaderOnlyPng(8192, 8192);
    EXPECT_LT(tiny.size(), 70u);
    std::ofstream(dir.path / "tiny.png", std::ios::binary).write(reinterpret_cast<const char*>(tiny.data()), tiny.size());

    // Reset after the test file is written, so that only the decode and the load are measured.
    iotest::AllocationProbe::Reset();
    auto fromMemory = Png::Decode(tiny);
    auto fromFile = Png::Load(dir.path / "tiny.png");
    EXPECT_LT(iotest::AllocationProbe::largest(), size_t{1} << 20) << "pixel memory was taken for a refused picture";
    for (const auto* d : {&fromMemory, &fromFile}) {
        EXPECT_FALSE(d->ok());
        EXPECT_FALSE(d->texture);
        EXPECT_NE(d->error.find("PNG too large: 8192x8192"), std::string::npos) << d->error;
    }

    // At the cap and past it by one row or one column; a side over kMaxSide whatever the cap.
    struct Case {
        uint32_t w, h;
        bool refused;
    } cases[] = {{4097, 4096, true}, {4096, 4097, true}, {16385, 1, true}, {1, 16385, true}, {4096, 4096, false},
                 {16384, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        auto d = Png::Decode(iotest::HeaderOnlyPng(c.w, c.h));
        EXPECT_FALSE(d.ok());  // no pixels in any of them
        // Every case fails, so the wording is what separates a refused size from missing pixels.
        // 4096 x 4096 is exactly 16777216 pixels and passes the size check, while 16385 x 1 is
        // refused for its long side despite having few pixels.
        EXPECT_EQ(d.error.find("too large") != std::string::npos, c.refused) << d.error;
    }
}

TEST(PngLimits, APictureAtTheCapDecodesAndTheCapIsASetting) {
    Texture2D big(4096, 4096, {10, 20, 30, 255});
    // Marks in opposite corners, the first and the last pixel of the texture, would expose a
    // flipped or cut-off result at full size.
    big.SetPixel32(0, 0, {255, 0, 0, 255});
    big.SetPixel32(4095, 4095, {0, 0, 255, 128});
    auto d = Png::Decode(Bytes(big));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.texture->width(), 4096);
    EXPECT_EQ(d.texture->GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(d.texture->GetPixel32(4095, 4095), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(d.texture->GetPixel32(17, 4000), (Color32{10, 20, 30, 255}));

    EXPECT_EQ(Png::maxPixels(), 4096LL * 4096LL);
    Png::SetMaxPixels(100);
    // 11 x 10 is 110 pixels, over the cap of 100, while 10 x 10 meets it exactly and must pass.
    // Both run before the cap is restored, and the checks come after.
    auto over = Png::Decode(Bytes(Pattern(11, 10)));
    auto within = Png::Decode(Bytes(Pattern(10, 10)));
    Png::SetMaxPixels(Png::kDefaultMaxPixels);
    EXPECT_NE(over.error.find("too large"), std::string::npos) << over.error;
    EXPECT_TRUE(within.ok()) << within.error;
}

TEST(Png, InterlacedAndSixteenBitFilesDecodeToRgba) {
    // 3x9 RGB, interlaced: every pixel lands in its own row and column through the seven passes.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 3; ++x) rgb.insert(rgb.end(), {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 20), 7});
    auto interlaced = Png::Decode(WriteFull(3, 9, PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_ADAM7, rgb));
    ASSERT_TRUE(interlaced.ok()) << interlaced.error;
    // Red tells the column and green the row, so a misplaced pixel gives itself away. File row 0
    // is the top and so lands in texture row 8.
    for (int fileRow = 0; fileRow < 9; ++fileRow)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(interlaced.texture->GetPixel32(x, 8 - fileRow),
                      (Color32{static_cast<uint8_t>(x * 40), static_cast<uint8_t>(fileRow * 20), 7, 255}))
                << x << "," << fileRow;

    // 2x1 grey with alpha, 16 bits big-endian: channels are scaled to 8 bits.
    auto grey16 = Png::Decode(WriteFull(2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 16, PNG_INTERLACE_NONE,
                                        {0xFF, 0xFF, 0x80, 0x80, 0x00, 0x00, 0xFF, 0xFF}));
    ASSERT_TRUE(grey16.ok()) << grey16.error;
    // 0xFFFF becomes 255 and 0x8080 becomes 128, that is 32896 / 257. The single grey value fills
    // red, green and blue.
    EXPECT_EQ(grey16.texture->GetPixel32(0, 0), (Color32{255, 255, 255, 128}));
    EXPECT_EQ(grey16.texture->GetPixel32(1, 0), (Color32{0, 0, 0, 255}));
}

TEST(PngLimits, AFileOverTheReadCapIsRefusedBeforeItIsRead) {
    iotest::TempFolder dir;
    // An extended file reads as zeros, so it has no PNG signature either. The error must still be
    // about the size, which shows that this check comes first.
    SparseFile(dir / "huge.png", static_cast<off_t>(Files::kDefaultReadCap) + 1);
    iotest::AllocationProbe::Reset();
    auto d = Png::Load(dir / "huge.png");
    // A buffer for the whole file would take 64 MiB, far over this bound of 1 MiB.
    EXPECT_LT(iotest::AllocationProbe::largest(), size_t{1} << 20);
    EXPECT_FALSE(d.ok());
    EXPECT_NE(d.error.find("larger than the read cap"), std::string::npos) << d.error;
}

}  // namespace
