// encodeSixel: the cairo picture reduced to a palette and encoded by
// libsixel. A plot holds the 16 screen colours on black and the antialiased
// edges between them, so its palette is fixed: black and each PC colour at
// four intensities (61 entries); every pixel takes its nearest entry, found
// through a table of 32768 colours (5 bits a channel) built once. A figure
// holds any colour on white (colour maps, light tints), so libsixel chooses
// its 256 colours from the picture itself, without dithering so that text
// and lines stay crisp.
#include <sixel.h>

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/encoders.hpp"
#include "graphics/picture.hpp"

namespace fd {

namespace {

constexpr int LEVELS = 4;
constexpr int FIGURE_COLOURS = 256;

struct SixelPalette {
    std::vector<unsigned char> rgb;             // 3 bytes an entry
    std::array<std::uint8_t, 32768> nearest{};  // index of each 5-5-5 colour
    int size() const { return static_cast<int>(rgb.size() / 3); }
};

int channel(double v) { return static_cast<int>(v * 255 + 0.5); }

void add(SixelPalette& p, int r, int g, int b) {
    p.rgb.push_back(static_cast<unsigned char>(r));
    p.rgb.push_back(static_cast<unsigned char>(g));
    p.rgb.push_back(static_cast<unsigned char>(b));
}

void fillNearest(SixelPalette& p);

SixelPalette makePalette() {
    SixelPalette p;
    add(p, 0, 0, 0);
    for (int c = 1; c < 16; ++c) {
        const Rgb full = paletteRgb(c, Palette::Screen);
        for (int k = 1; k <= LEVELS; ++k) {
            const double f = static_cast<double>(k) / LEVELS;
            add(p, channel(full.r * f), channel(full.g * f), channel(full.b * f));
        }
    }
    fillNearest(p);
    return p;
}

void fillNearest(SixelPalette& p) {
    for (int key = 0; key < 32768; ++key) {
        const int r = (key >> 10) * 255 / 31, g = (key >> 5 & 31) * 255 / 31,
                  b = (key & 31) * 255 / 31;
        int best = 0, bestDist = 1 << 30;
        for (int e = 0; e < p.size(); ++e) {
            const int dr = r - p.rgb[3 * e], dg = g - p.rgb[3 * e + 1], db = b - p.rgb[3 * e + 2];
            const int dist = dr * dr + dg * dg + db * db;
            if (dist < bestDist) {
                bestDist = dist;
                best = e;
            }
        }
        p.nearest[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(best);
    }
}

const SixelPalette& sixelPalette() {
    static const SixelPalette palette = makePalette();
    return palette;
}

// The image's pixels as palette indices (cairo RGB24: one 32-bit word per
// pixel, 0x00RRGGBB, rows `stride` bytes apart).
std::vector<unsigned char> indexPixels(cairo_surface_t* image, const SixelPalette& p) {
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::size_t k = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = row[x] & 0xFFFFFF;
            out[k++] = p.nearest[(v >> 9 & 0x7C00) | (v >> 6 & 0x3E0) | (v >> 3 & 0x1F)];
        }
    }
    return out;
}

int appendSixel(char* data, int size, void* priv) {
    static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
    return 0;
}

// cairo RGB24 (0x00RRGGBB words) as packed RGB bytes.
std::vector<unsigned char> rgbPixels(cairo_surface_t* image) {
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> out;
    out.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            out.push_back(static_cast<unsigned char>(row[x] >> 16 & 0xFF));
            out.push_back(static_cast<unsigned char>(row[x] >> 8 & 0xFF));
            out.push_back(static_cast<unsigned char>(row[x] & 0xFF));
        }
    }
    return out;
}

std::string figureSixel(cairo_surface_t* image) {
    std::string out;
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    std::vector<unsigned char> pixels = rgbPixels(image);
    sixel_output_t* output = nullptr;
    sixel_dither_t* dither = nullptr;
    if (SIXEL_SUCCEEDED(sixel_output_new(&output, appendSixel, &out, nullptr)) &&
        SIXEL_SUCCEEDED(sixel_dither_new(&dither, FIGURE_COLOURS, nullptr)) &&
        SIXEL_SUCCEEDED(sixel_dither_initialize(dither, pixels.data(), w, h,
                                                SIXEL_PIXELFORMAT_RGB888, SIXEL_LARGE_AUTO,
                                                SIXEL_REP_AUTO, SIXEL_QUALITY_AUTO))) {
        sixel_dither_set_diffusion_type(dither, SIXEL_DIFFUSE_NONE);
        if (SIXEL_FAILED(sixel_encode(pixels.data(), w, h, 8, dither, output))) out.clear();
    } else {
        out.clear();
    }
    if (dither) sixel_dither_unref(dither);
    if (output) sixel_output_unref(output);
    return out;
}

}  // namespace

std::string encodeSixel(const DisplayList& list, int pixelWidth, int pixelHeight, bool colour) {
    std::string out;
    const CairoSurface image = screenImage(list, pixelWidth, pixelHeight, colour);
    if (!image) return out;
    if (list.figure) return figureSixel(image.get());
    const SixelPalette& palette = sixelPalette();
    std::vector<unsigned char> pixels = indexPixels(image.get(), palette);

    sixel_output_t* output = nullptr;
    sixel_dither_t* dither = nullptr;
    if (SIXEL_SUCCEEDED(sixel_output_new(&output, appendSixel, &out, nullptr)) &&
        SIXEL_SUCCEEDED(sixel_dither_new(&dither, palette.size(), nullptr))) {
        std::vector<unsigned char> rgb = palette.rgb;
        sixel_dither_set_palette(dither, rgb.data());
        sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
        if (SIXEL_FAILED(sixel_encode(pixels.data(), pixelWidth, pixelHeight, 8, dither, output)))
            out.clear();
    }
    if (dither) sixel_dither_unref(dither);
    if (output) sixel_output_unref(output);
    return out;
}

}  // namespace fd
