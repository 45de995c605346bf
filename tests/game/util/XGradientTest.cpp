// The text gradient follows the element's colour: the fades and colour
// tweens of the screens, and a colour set on the element itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiScene.h"
#include "game/util/XGradient.h"

namespace {

using engine::Color;
using engine::Color32;

// Puts one gradient text on the canvas. The top is white and the bottom blue, so red and green can
// only come from the top colour, while blue is present at both ends.
class XGradientFollowsColour : public engine::testing::UiScene {
protected:
    void SetUp() override {
        UiScene::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Title", canvasObject->transform());
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({180, 60});
        text = go->AddComponent<engine::Text>();
        text->text = "截屏了一张照片";
        text->fontSize = 28;
        text->alignment = engine::TextAnchor::MiddleCenter;
        gradient = go->AddComponent<salon::XGradient>();
        gradient->topColor = {255, 255, 255, 255};
        gradient->bottomColor = {0, 0, 255, 255};
    }
    // The brightest value of each channel in a band of the text, above or
    // below its middle line.
    Color32 Brightest(bool upper) const {
        // Each channel keeps its own maximum, so the result may combine different pixels and need
        // not be a colour that was drawn. Alpha is fixed at 255.
        Color32 most{0, 0, 0, 0};
        const int mid = screenHeight / 2;
        // The upper band covers mid + 3 to mid + 29 and the lower one mid - 30 to mid - 4. The gap
        // between them leaves out the rows where the two gradient colours are mixed about evenly.
        for (int y = upper ? mid + 3 : mid - 30; y < (upper ? mid + 30 : mid - 3); ++y)
            for (int x = screenWidth / 2 - 90; x < screenWidth / 2 + 90; ++x) {
                Color32 c = At(x, y);
                most = {std::max(most.r, c.r), std::max(most.g, c.g), std::max(most.b, c.b), 255};
            }
        return most;
    }
    engine::Text* text = nullptr;
    salon::XGradient* gradient = nullptr;
};

TEST_F(XGradientFollowsColour, DrawnTextTakesTheElementsColourAndFade) {
    struct Case {
        const char* name;
        std::function<void(engine::Text*)> change;
        // Each pair holds the lowest and the highest accepted value, both inclusive.
        int topRed[2], topGreen[2], bottomBlue[2];  // ranges of the brightest values
    };
    // The element's colour tints the top but leaves the bottom's blue alone, whereas its alpha
    // fades both ends. At half alpha a full channel lands near 128, inside 100 to 150.
    const Case cases[] = {
        {"white and opaque: the gradient as set", [](engine::Text*) {}, {200, 255}, {200, 255}, {200, 255}},
        {"faded out by a tween", [](engine::Text* t) { engine::Tween::DOFade(t, 0.0f, 0.2f); }, {0, 8}, {0, 8}, {0, 8}},
        {"tinted red by a tween: the top turns red, the bottom stays blue",
         [](engine::Text* t) { engine::Tween::DOColor(t, Color::red(), 0.2f); }, {200, 255}, {0, 8}, {200, 255}},
        {"the element's own colour at half alpha",
         [](engine::Text* t) { t->color = Color(1, 1, 1, 0.5f); }, {100, 150}, {100, 150}, {100, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one text element, so without this reset the alpha of 0 left by the fade
        // would carry over into the next case.
        text->color = Color::white();
        c.change(text);
        Frames(3);  // the tweens run to their end
        Render();
        const Color32 top = Brightest(true), bottom = Brightest(false);
        EXPECT_GE(top.r, c.topRed[0]);
        EXPECT_LE(top.r, c.topRed[1]);
        EXPECT_GE(top.g, c.topGreen[0]);
        EXPECT_LE(top.g, c.topGreen[1]);
        EXPECT_GE(bottom.b, c.bottomBlue[0]);
        EXPECT_LE(bottom.b, c.bottomBlue[1]);
    }
}

TEST_F(XGradientFollowsColour, HandedOverVerticesTakeTheElementsColour) {
    text->color = Color(1.0f, 0.0f, 0.0f, 0.5f);
    // The blend follows each vertex's height within the range passed in, here -10 to 10, and the
    // differing x values have no effect. The vertex at y = 0 is halfway between blue and the
    // tinted top, so red and blue are both 127.5, rounded to 128. Alpha 0.5 likewise becomes 128
    // on all three.
    std::vector<salon::UIVertex> v(3);
    v[0].position = {0, -10, 0};
    v[1].position = {5, 0, 0};
    v[2].position = {9, 10, 0};
    gradient->ModifyMesh(v);
    EXPECT_EQ(v[0].color, (Color32{0, 0, 255, 128}));
    EXPECT_EQ(v[1].color, (Color32{128, 0, 128, 128}));
    EXPECT_EQ(v[2].color, (Color32{255, 0, 0, 128}));
}

}  // namespace
