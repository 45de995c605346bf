#pragma once
// The screen the game draws on, in pixels. Headless runs have the size they
// were given; a window reports its current drawable size (it can be resized).
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Dots per inch; the desktop reports what the display says, headless 160.
    static float dpi() { return dpi_; }

    // The render layer keeps these up to date (and tests may set them).
    static void SetSize(int w, int h) {
        width_ = w;
        height_ = h;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline float dpi_ = 160.0f;
};

}  // namespace engine
