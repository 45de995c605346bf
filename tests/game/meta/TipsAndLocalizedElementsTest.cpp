// Tip pop-ups, interface elements that show localized texts and pictures,
// and the text gradient.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/SystemLanguage.h"
#include "game/meta/TipsUI.h"
#include "game/meta/XLocalization.h"
#include "game/meta/XLocalize.h"
#include "game/support/GameFixture.h"
#include "game/util/XGradient.h"

using salon::TipBase;
using salon::TipsType;
using salon::TipsUI;

namespace {

// Checks three kinds of interface text: tip pop-ups raised through static hooks, elements that
// follow the current language, and a colour gradient over text vertices. TipsTest builds a TipsUI
// with three panels, and the tests raise tips through the hooks or directly and read the panel
// that answers. LocalizedElementTest writes its own language files and pictures to a temporary
// folder before choosing a language. The gradient test needs neither and passes vertex lists
// straight to the component.
class TipsTest : public GameTest {
protected:
    // A tip panel as the scene holds it: "title", "info" and "close" children.
    TipBase* MakePanel(const char* name, engine::Transform* parent) {
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        for (const char* child : {"title", "info"}) {
            auto* c = engine::GameObject::Create(child, go->transform());
            c->AddComponent<engine::RectTransform>();
            c->AddComponent<engine::Text>();
        }
        auto* close = engine::GameObject::Create("close", go->transform());
        close->AddComponent<engine::RectTransform>();
        close->AddComponent<engine::Image>();
        close->AddComponent<engine::Button>();
        // The children are in place and the object is inactive before TipBase is added, so the
        // panel starts out hidden, and its texts and button are there to be found.
        go->SetActive(false);
        return go->AddComponent<TipBase>();
    }
    TipsUI* MakeTips() {
        auto* go = engine::GameObject::Create("Tips");
        go->AddComponent<engine::RectTransform>();
        auto* tips = go->AddComponent<TipsUI>();
        tips->textUI = MakePanel("textUI", go->transform());
        tips->buySucc = MakePanel("buySucc", go->transform());
        tips->butFail = MakePanel("butFail", go->transform());
        return tips;
    }
    // Returns title and info as a pair, so one comparison covers both and a failure prints both.
    static std::pair<std::string, std::string> Texts(TipBase* p) {
        return {p->titleText()->text, p->infoText()->text};
    }
};

TEST_F(TipsTest, PurchaseTipsInThePlayersLanguage) {
    struct Case {
        const char* language;
        TipsType type;
        const char* title;
        const char* info;
    };
    const Case cases[] = {
        {"English", TipsType::PurchaseSuccessful, "Great!", "Purchase successful!"},
        {"Japanese", TipsType::PurchaseFailed, "Tips", "Sorry, your credit is running low"},
        {"ChineseSimplified", TipsType::PurchaseSuccessful, "恭喜!", "支付成功!"},
        {"ChineseTraditional", TipsType::PurchaseFailed, "提示", "余额不足"},
        {"Chinese", TipsType::PurchaseFailed, "提示", "余额不足"},
    };
    TipsUI* tips = MakeTips();
    for (const auto& c : cases) {
        // The language must be overridden before the tip is raised, since the texts are picked
        // when it is shown. The same panels serve several cases, so a text left from an earlier
        // case would be noticed.
        salon::SystemLanguage::SetOverride(c.language);
        TipsUI::OnShowTips.Invoke(c.type);
        // Success and failure have separate panels, and the type decides which one is examined.
        TipBase* panel = c.type == TipsType::PurchaseSuccessful ? tips->buySucc.get() : tips->butFail.get();
        SCOPED_TRACE(c.language);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
        EXPECT_EQ(Texts(panel), (std::pair<std::string, std::string>{c.title, c.info}));
    }
    engine::Debug::Capture log;
    // The value 7 names no tip type. It is logged with its number after two question marks.
    tips->ShowTipsByType(static_cast<TipsType>(7));
    EXPECT_TRUE(log.Contains("??7"));
}

TEST_F(TipsTest, FreeTextTipsFillInEmptyTexts) {
    TipsUI* tips = MakeTips();
    TipsUI::OnTipsText("", "");
    EXPECT_EQ(Texts(tips->textUI.get()), (std::pair<std::string, std::string>{"Tips", "..."}));
    // The second tip goes to the same panel as the first, and given texts replace the earlier ones
    // unchanged.
    TipsUI::OnTipsText("Store", "Not yet");
    EXPECT_EQ(Texts(tips->textUI.get()), (std::pair<std::string, std::string>{"Store", "Not yet"}));
}

TEST_F(TipsTest, ATipShownAgainRestartsItsTimerWithTheNewTexts) {
    TipsUI* tips = MakeTips();
    TipBase* panel = tips->textUI.get();
    tips->ShowTipsText("First", "one");
    // Seven frames make 0.7 seconds, so one frame stands for a tenth of a second.
    Frames(7);  // 0.7 s
    tips->ShowTipsText("Second", "two");
    Frames(7);  // 1.4 s after the first, 0.7 s after the second
    // A timer still running from the first tip would have hidden the panel by now. It is visible
    // because the second call started the time anew.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Texts(panel).first, "Second");
    // Four more frames make 1.1 seconds since the second tip, by which time the panel must have
    // hidden itself.
    Frames(4);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(TipsTest, TheCloseButtonHidesAndAGoneScreenListensNoMore) {
    TipsUI* tips = MakeTips();
    tips->ShowTipsText("A", "B");
    TipBase* panel = tips->textUI.get();
    panel->transform()->Find("close")->gameObject()->GetComponent<engine::Button>()->Press();
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    engine::Destroy(tips->gameObject());
    // Destruction takes effect with the next frame, so the hooks are checked after it.
    Frames(1);
    // Both hooks are static and outlive the screen. If they kept pointing at it, a later tip would
    // call into a destroyed object.
    EXPECT_FALSE(TipsUI::OnShowTips.HasListeners());
    EXPECT_FALSE(TipsUI::OnTipsText);
}

class LocalizedElementTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The folders must exist before the files are written, because an output stream doesn't
        // create directories.
        std::filesystem::create_directories(root_.path() / "Localization" / "Sprite" / "zh");
        std::ofstream(root_.path() / "Localization" / "English.txt") << "FREE = Free\nBadge = badge\n";
        // The Chinese file also maps the picture folder itself to another folder, while the
        // English file has no such entry. This is how one picture key leads to two files.
        std::ofstream(root_.path() / "Localization" / "Chinese.txt")
            << "FREE = 免费\nBadge = badge\nLocalization/Sprite/ = Localization/Sprite/zh/\n";
        // Both picture files receive the same bytes, so the test below tells them apart by sprite
        // object and not by content.
        auto tex = std::make_shared<engine::Texture2D>(3, 2);
        auto png = tex->EncodeToPNG();
        for (const char* file : {"Localization/Sprite/badge.png", "Localization/Sprite/zh/badge.png"})
            std::ofstream(root_.path() / file, std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // The folder has to be registered as a resource root before the language is chosen,
        // because the language file is looked up beneath it.
        engine::Resources::AddRoot(root_.path());
        salon::XLocalization::SetLanguage("English");
    }
    TempDir root_{"salon-localized"};
};

TEST_F(LocalizedElementTest, TextsAndPicturesFollowTheLanguage) {
    auto* label = engine::GameObject::Create("Label");
    // The label is inactive while its key is set, so the component has the key by the time it is
    // enabled and looks up the text.
    label->SetActive(false);
    label->AddComponent<engine::RectTransform>();
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<salon::XLocalize>()->Key = "FREE";
    label->SetActive(true);
    EXPECT_EQ(text->text, "Free");

    auto* badge = engine::GameObject::Create("Badge");
    badge->SetActive(false);
    badge->AddComponent<engine::RectTransform>();
    auto* image = badge->AddComponent<engine::Image>();
    auto* loc = badge->AddComponent<salon::XLocalize>();
    loc->Key = "Badge";
    badge->SetActive(true);
    ASSERT_NE(image->sprite, nullptr);
    // English has no entry for this path, so the path itself is used as it stands.
    EXPECT_EQ(loc->filePath, "Localization/Sprite/");
    auto english = image->sprite;

    // Both objects stay active here, so the change has to reach them through the language switch
    // and not through being enabled again.
    salon::XLocalization::SetLanguage("Chinese");
    EXPECT_EQ(text->text, "免费");
    EXPECT_EQ(loc->filePath, "Localization/Sprite/zh/");
    // The key still gives "badge", but the folder is now the mapped one, so another sprite is
    // loaded.
    EXPECT_NE(image->sprite, english);
}

class XGradientTest : public EngineTest {};

TEST_F(XGradientTest, VerticesAreBlendedByHeightAndTextsTakeTheGradient) {
    auto* go = engine::GameObject::Create("Title");
    go->AddComponent<engine::RectTransform>();
    auto* text = go->AddComponent<engine::Text>();
    auto* g = go->AddComponent<salon::XGradient>();
    // Adding the component is enough to mark the text as having a gradient, before any mesh is
    // modified.
    EXPECT_TRUE(text->hasGradient());
    g->topColor = {255, 255, 255, 255};
    g->bottomColor = {0, 0, 0, 255};
    std::vector<salon::UIVertex> v(3);
    // The heights run from -10 to 10. Height 0 is halfway, and half of 255 is 127.5, rounded to
    // 128. The x values differ but have no effect.
    v[0].position = {0, -10, 0};
    v[1].position = {5, 0, 0};
    v[2].position = {9, 10, 0};
    g->ModifyMesh(v);
    EXPECT_EQ(v[0].color, (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(v[1].color, (engine::Color32{128, 128, 128, 255}));
    EXPECT_EQ(v[2].color, (engine::Color32{255, 255, 255, 255}));

    std::vector<salon::UIVertex> flat(2);
    g->ModifyMesh(flat);
    // Both vertices have the same height, so there is no range to divide by; the top colour is
    // used.
    EXPECT_EQ(flat[0].color, g->topColor);

    std::vector<salon::UIVertex> untouched(2);
    untouched[0].color = {1, 2, 3, 4};
    g->SetEnabled(false);
    g->ModifyMesh(untouched);
    // A disabled component leaves vertex colours as they were and also takes the gradient back
    // from the text.
    EXPECT_EQ(untouched[0].color, (engine::Color32{1, 2, 3, 4}));
    EXPECT_FALSE(text->hasGradient());
}

}  // namespace
