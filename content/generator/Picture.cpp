#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace salon::gen {

namespace fs = std::filesystem;

fs::path Output::Prepare(const std::string& resourcePath, const std::string& extension) const {
    fs::path file = root_ / (resourcePath + extension);
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    return file;
}

void Output::WritePng(const std::string& resourcePath, cairo_surface_t* surface) const {
    fs::path file = Prepare(resourcePath, ".png");
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
    ++written_;
}

void Output::WriteText(const std::string& relativeFile, const std::string& text) const {
    fs::path file = root_ / relativeFile;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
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

Placement RenderFamily(const Output& out, const std::vector<Member>& members, double pixelScale, double pad) {
    std::vector<cairo_surface_t*> recs;
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Member& m : members) {
        cairo_surface_t* rec = Record(m.draw);
        Bounds b = Extents(rec);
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
        p.width = std::max(2, int(std::ceil((x1 + pad - x0) / pixelScale)));
        p.height = std::max(2, int(std::ceil((y1 + pad - y0) / pixelScale)));
        p.cx = x0 + p.width * pixelScale / 2;
        p.cy = y0 + p.height * pixelScale / 2;
        p.empty = false;
        for (size_t i = 0; i < members.size(); ++i) {
            cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.width, p.height);
            cairo_t* cr = cairo_create(img);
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
        if (background) {
            cairo_save(cr);
            background(cr);
            cairo_restore(cr);
        }
        if (b.w <= 0 || b.h <= 0) return;
        double k = std::min((width - 2 * margin) / b.w, (height - 2 * margin) / b.h);
        cairo_translate(cr, width / 2.0, height / 2.0);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -(b.x + b.w / 2), -(b.y + b.h / 2));
        cairo_set_source_surface(cr, rec, 0, 0);
        cairo_paint(cr);
    });
    cairo_surface_destroy(rec);
}

}  // namespace salon::gen
