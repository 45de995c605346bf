#pragma once
// Turning drawings into the PNG files of the content tree.
//
// Face pictures are drawn in "face space": pixels at 100 per world unit,
// origin at the face's root, y pointing down. A drawing is recorded first so
// its ink bounds are known; the picture is then cropped to those bounds and
// rendered at the wanted resolution. The object that shows it sits at the
// centre of the bounds with its scale set to the face pixels per texture
// pixel, so every picture lands exactly where it was drawn.
#include <cairo.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace salon::gen {

using Draw = std::function<void(cairo_t*)>;

// Where pictures and other files go; counts what was written.
class Output {
public:
    explicit Output(std::filesystem::path root) : root_(std::move(root)) {}
    const std::filesystem::path& Root() const { return root_; }
    // Resource path ("Texture/x") plus extension (".png") to a file path,
    // creating its folder.
    std::filesystem::path Prepare(const std::string& resourcePath, const std::string& extension) const;
    void WritePng(const std::string& resourcePath, cairo_surface_t* surface) const;
    void WriteText(const std::string& relativeFile, const std::string& text) const;
    void WriteBytes(const std::string& relativeFile, const std::vector<uint8_t>& bytes) const;
    int FilesWritten() const { return written_.load(); }

private:
    std::filesystem::path root_;
    mutable std::atomic<int> written_{0};
};

// Where a face picture landed, in face space.
struct Placement {
    double cx = 0, cy = 0;   // centre of the picture
    double scale = 1;        // face pixels per texture pixel
    int width = 0, height = 0;  // texture size in pixels
    bool empty = true;       // nothing was drawn: no file written
};

struct Member {
    std::string path;  // resource path without extension
    Draw draw;
};

// Renders pictures that one object swaps between (a default look and its
// style variants) over one shared rectangle: the union of their ink.
Placement RenderFamily(const Output& out, const std::vector<Member>& members, double pixelScale, double pad = 2);
Placement RenderPicture(const Output& out, const std::string& path, const Draw& draw, double pixelScale = 1,
                        double pad = 2);

// A fixed-size picture drawn in its own pixel coordinates (interface art).
void RenderCanvas(const Output& out, const std::string& path, int width, int height, const Draw& draw);

// A drawing of any size scaled to fit a width x height box with a margin,
// over an optional background drawn in box pixels (icons of ornaments,
// options, themes).
void RenderFitted(const Output& out, const std::string& path, int width, int height, double margin,
                  const Draw& background, const Draw& content);

// The ink bounds of a drawing (x, y, w, h); zero size when it draws nothing.
struct Bounds {
    double x = 0, y = 0, w = 0, h = 0;
};
Bounds InkBounds(const Draw& draw);

}  // namespace salon::gen
