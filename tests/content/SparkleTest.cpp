// The sparkle that tells the player a purchase is affordable sits on the
// start screen's pink and purple buttons: it has to stand out from them.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "ContentFiles.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color32;

std::unique_ptr<engine::Texture2D> LoadPicture(const std::string& resourcePath) {
    std::ifstream in(content_test::ContentDir() / (resourcePath + ".png"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = std::make_unique<engine::Texture2D>(2, 2);
    EXPECT_TRUE(picture->LoadImage(bytes)) << resourcePath;
    return picture;
}

double Luminance(double r, double g, double b) {
    auto lin = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The average colour of a picture's opaque pixels: the button's face.
double FaceLuminance(const engine::Texture2D& picture) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            Color32 c = picture.GetPixel32(x, y);
            if (c.a < 250) continue;
            r += c.r, g += c.g, b += c.b, ++n;
        }
    EXPECT_GT(n, 0);
    return Luminance(r / n, g / n, b / n);
}

TEST(AffordableSparkle, HasAnOutlineThatStandsOutOnTheShopAndSkinsButtons) {
    const auto picture = LoadPicture("Texture/UI/Sparkle");
    const engine::Texture2D& sparkle = *picture;
    for (const char* button : {"Texture/UI/Button/Store", "Texture/UI/Button/Skin"}) {
        SCOPED_TRACE(button);
        const double face = FaceLuminance(*LoadPicture(button));
        // Opaque pixels of the sparkle at a contrast of 3:1 or more with the
        // button: an outline all round, not a few stray pixels.
        int standOut = 0, opaque = 0;
        for (int y = 0; y < sparkle.height(); ++y)
            for (int x = 0; x < sparkle.width(); ++x) {
                Color32 c = sparkle.GetPixel32(x, y);
                if (c.a < 230) continue;
                ++opaque;
                standOut += Contrast(Luminance(c.r, c.g, c.b), face) >= 3.0;
            }
        EXPECT_GT(opaque, 1000);
        EXPECT_GT(standOut, opaque / 5) << standOut << " of " << opaque;
    }
}

}  // namespace
