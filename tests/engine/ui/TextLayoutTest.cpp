/*
 * Checks text measuring, line breaking and rasterising against the installed default font.
 * Expected sizes come from the font size or from MeasureText, so the tests don't depend on exact
 * glyph metrics. The fixture loads the font before each test, and the settings are local to each
 * one.
 */
#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = Font::GetDefault();
        // A fatal failure here keeps the test body from running, so the bodies can dereference
        // font unchecked.
        ASSERT_NE(font, nullptr) << "the Chinese font (fonts-wqy-microhei) must be installed";
    }
    // Counts pixels more than half opaque, leaving out faint antialiased edges.
    int InkPixels(const TextRaster& r) {
        int n = 0;
        for (const Color32& c : r.pixels) n += c.a > 128;
        return n;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, TheDefaultFontIsFoundThroughFontconfigAndCoversChinese) {
    EXPECT_NE(font->path().find("wqy"), std::string::npos) << font->path();
}

TEST_F(TextLayoutTest, ChineseTextRendersInk) {
    TextSettings s;
    s.fontSize = 32;
    TextRaster r = RasterizeText(*font, "截屏了一张照片", s);
    ASSERT_FALSE(r.empty());
    // Seven characters of about 32 are some 224 wide; asking for over 192 leaves room for side
    // bearings.
    EXPECT_GT(r.width, 32 * 6);  // seven full-width characters
    EXPECT_GT(InkPixels(r), 200);
}

TEST_F(TextLayoutTest, LinesBreakBetweenWordsAndBetweenChineseCharacters) {
    TextSettings s;
    s.fontSize = 20;
    int oneWord = 0, h = 0;
    MeasureText(*font, "salon", s, &oneWord, &h);
    // Two words and the space between them are wider than two words, so each line holds one.
    s.boxWidth = static_cast<float>(oneWord * 2);
    auto latin = BreakLines(*font, "salon salon salon salon", s);
    for (const std::string& line : latin) EXPECT_EQ(line.find("salo "), std::string::npos);
    EXPECT_EQ(latin.front().substr(0, 5), "salon");
    EXPECT_GE(latin.size(), 2u);

    // 64 units: three characters take about 60, a fourth would need 80.
    s.boxWidth = 20.0f * 3.2f;  // about three Chinese characters
    auto chinese = BreakLines(*font, "一二三四五六七", s);
    ASSERT_GE(chinese.size(), 2u);
    EXPECT_EQ(chinese[0], "一二三");
}

TEST_F(TextLayoutTest, TruncationKeepsOnlyWholeLinesThatFit) {
    TextSettings s;
    s.fontSize = 20;
    int w = 0, oneLine = 0;
    MeasureText(*font, "A", s, &w, &oneLine);
    // Room for one and a half lines: the second would be cut, so it is dropped whole.
    s.boxHeight = static_cast<float>(oneLine) * 1.5f;
    EXPECT_EQ(BreakLines(*font, "one\ntwo\nthree", s).size(), 1u);
    s.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(BreakLines(*font, "one\ntwo\nthree", s).size(), 3u);
}

TEST_F(TextLayoutTest, AlignmentPlacesShortLinesInTheBlock) {
    TextSettings s;
    s.fontSize = 20;
    s.alignment = TextAnchor::UpperRight;
    TextRaster r = RasterizeText(*font, "WWWWWWWW\ni", s);
    ASSERT_FALSE(r.empty());
    // The short bottom line hugs the right edge: its left half is empty.
    int leftInk = 0;
    // Row 0 is the bottom of the raster, and a third of the height stays within the lower of the
    // two lines.
    for (int y = 0; y < r.height / 3; ++y)
        for (int x = 0; x < r.width / 2; ++x) leftInk += r.pixels[static_cast<size_t>(y) * r.width + x].a > 0;
    EXPECT_EQ(leftInk, 0);
}

}  // namespace
}  // namespace engine
