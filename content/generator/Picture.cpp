/*
 * Turns drawing callbacks into PNG files and writes text and byte files below the output root.
 * RenderFamily and RenderFitted first replay a callback into a recording surface to learn its ink
 * bounds, then paint that recording into an image of the final size; RenderCanvas draws straight
 * into an image. Pictures end in Output::WritePng, which converts the pixels row by row and hands
 * them to libpng. Failed writes are thrown as runtime_error, and written_ goes up only after a
 * file has passed its checks.
 */
#include "Picture.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <fstream>
#include <cstring>
#include <stdexcept>

namespace salon::gen {

namespace fs = std::filesystem;

// The extension is appended to the path text, so dots already in the name survive. A folder error
// is dropped here and shows up when the caller opens the file.
fs::path Output::Prepare(const std::string& resourcePath, const std::string& extension) const {
    fs::path file = root_ / (resourcePath + extension);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return file;
}

namespace {

// Cairo keeps premultiplied BGRA words; PNG wants straight RGBA bytes.
void Unpremultiply(const uint8_t* src, int width, std::vector<uint8_t>& row) {
    for (int x = 0; x < width; ++x) {
        uint32_t p;
        // Loading a whole native word lets the shifts below find the channels whatever the byte
        // order of the machine.
        std::memcpy(&p, src + 4 * x, 4);
        uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        uint8_t* d = &row[size_t(x) * 4];
        // Alpha is the divisor below, so fully clear pixels take this branch.
        if (a == 0) {
            d[0] = d[1] = d[2] = d[3] = 0;
        } else {
            // Adding a / 2 rounds to nearest instead of down: stored red 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128.
            d[0] = uint8_t((r * 255 + a / 2) / a);
            d[1] = uint8_t((g * 255 + a / 2) / a);
            d[2] = uint8_t((b * 255 + a / 2) / a);
            d[3] = uint8_t(a);
        }
    }
}

}  // namespace

void Output::WritePng(const std::string& resourcePath, cairo_surface_t* surface) const {
    fs::path file = Prepare(resourcePath, ".png");
    // Cairo may still hold pending drawing; the flush has to come before the pixel memory is read.
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> row(size_t(w) * 4);  // before setjmp: a long jump must not skip its destructor
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp with a non-zero value, so a failure in
    // any png call below lands in this cleanup too. The null tests come first because png_jmpbuf
    // needs a valid struct.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        throw std::runtime_error("cannot encode " + file.string());
    }
    png_init_io(png, f);
    // Fast settings: the content is rebuilt on every fresh build, so speed
    // matters more than the last few percent of size.
    png_set_compression_level(png, 3);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, not by 4 * w, since cairo may pad them.
        Unpremultiply(data + size_t(y) * size_t(stride), w, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes the last buffered bytes, so a full disk may only be noticed here.
    if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + file.string());
    ++written_;
}

void Output::WriteText(const std::string& relativeFile, const std::string& text) const {
    fs::path file = root_ / relativeFile;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Binary mode keeps line ends as given, so output is the same on each platform. If the file
    // can't be opened, the stream stays failed and the test below throws.
    std::ofstream f(file, std::ios::binary);
    f << text;
    if (!f) throw std::runtime_error("cannot write " + file.string());
    ++written_;
}

void Output::WriteBytes(const std::string& relativeFile, const std::vector<uint8_t>& bytes) const {
    fs::path file = root_ / relativeFile;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + file.string());
    ++written_;
}

namespace {

// Replays the callback into an unbounded vector recording, with the same round joins and caps as
// RenderCanvas. The caller owns the returned surface and must destroy it.
cairo_surface_t* Record(const Draw& draw) {
    cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(rec);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    return rec;
}

Bounds Extents(cairo_surface_t* rec) {
    Bounds b;
    cairo_recording_surface_ink_extents(rec, &b.x, &b.y, &b.w, &b.h);
    return b;
}

}  // namespace

Bounds InkBounds(const Draw& draw) {
    cairo_surface_t* rec = Record(draw);
    Bounds b = Extents(rec);
    cairo_surface_destroy(rec);
    return b;
}

// Works in two passes: record all members and join their ink boxes, then paint each recording into
// an image of that shared size. A member without ink still gets a fully clear picture as long as
// another member has some.
Placement RenderFamily(const Output& out, const std::vector<Member>& members, double pixelScale, double pad) {
    std::vector<cairo_surface_t*> recs;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Member& m : members) {
        cairo_surface_t* rec = Record(m.draw);
        Bounds b = Extents(rec);
        // An empty drawing reports a zero box, which would otherwise stretch the union to the
        // origin.
        if (b.w > 0 && b.h > 0) {
            x0 = std::min(x0, b.x);
            y0 = std::min(y0, b.y);
            x1 = std::max(x1, b.x + b.w);
            y1 = std::max(y1, b.y + b.h);
        }
        recs.push_back(rec);
    }
    Placement p;
    p.scale = pixelScale;
    if (x1 > x0 && y1 > y0) {
        x0 = std::floor(x0 - pad);
        y0 = std::floor(y0 - pad);
        // Sizes round up so no ink is cut off. Ink from x 10.5 to 110.2 with pad 2 and scale 2
        // gives x0 = 8, width = ceil(104.2 / 2) = 53 and cx = 8 + 53 = 61.
        p.width = std::max(2, int(std::ceil((x1 + pad - x0) / pixelScale)));
        p.height = std::max(2, int(std::ceil((y1 + pad - y0) / pixelScale)));
        // The centre comes from the rounded size, not from the ink, so the shown picture doesn't
        // shift by part of a pixel.
        p.cx = x0 + p.width * pixelScale / 2;
        p.cy = y0 + p.height * pixelScale / 2;
        p.empty = false;
        for (size_t i = 0; i < members.size(); ++i) {
            cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
            cairo_t* cr = cairo_create(img);
            // The later call applies first to a point: it is moved by -x0, -y0 in face units and
            // then divided by pixelScale.
            cairo_scale(cr, 1.0 / pixelScale, 1.0 / pixelScale);
            cairo_translate(cr, -x0, -y0);
            cairo_set_source_surface(cr, recs[i], 0, 0);
            cairo_paint(cr);
            cairo_destroy(cr);
            out.WritePng(members[i].path, img);
            cairo_surface_destroy(img);
        }
    }
    for (cairo_surface_t* rec : recs) cairo_surface_destroy(rec);
    return p;
}

Placement RenderPicture(const Output& out, const std::string& path, const Draw& draw, double pixelScale, double pad) {
    return RenderFamily(out, {Member{path, draw}}, pixelScale, pad);
}

void RenderCanvas(const Output& out, const std::string& path, int width, int height, const Draw& draw) {
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(img);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    draw(cr);
    cairo_destroy(cr);
    out.WritePng(path, img);
    cairo_surface_destroy(img);
}

void RenderFitted(const Output& out, const std::string& path, int width, int height, double margin,
                  const Draw& background, const Draw& content) {
    cairo_surface_t* rec = Record(content);
    Bounds b = Extents(rec);
    RenderCanvas(out, path, width, height, [&](cairo_t* cr) {
        // An empty std::function tests false, which is how a caller leaves the background out.
        if (background) {
            cairo_save(cr);
            background(cr);
            cairo_restore(cr);
        }
        if (b.w <= 0 || b.h <= 0) return;
        // The tighter side decides, keeping the proportions: ink of 200 x 100 in a 128 x 128 box
        // with margin 14 gives min(0.5, 1) = 0.5.
        double k = std::min((width - 2 * margin) / b.w, (height - 2 * margin) / b.h);
        cairo_translate(cr, width / 2.0, height / 2.0);
        cairo_scale(cr, k, k);
        // Applied first to the content: its ink centre goes to the origin, is scaled there, and
        // then moves to the middle of the box.
        cairo_translate(cr, -(b.x + b.w / 2), -(b.y + b.h / 2));
        cairo_set_source_surface(cr, rec, 0, 0);
        cairo_paint(cr);
    });
    cairo_surface_destroy(rec);
}

}  // namespace salon::gen
