// Display texts: reading language files, lookups, the language chosen from
// the system language, and re-localizing on a language switch.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/meta/NumberManager.h"
#include "game/meta/SystemLanguage.h"
#include "game/meta/XLocalization.h"
#include "game/support/GameFixture.h"

using salon::XLocalization;

namespace {

// Stands in for a localized interface text: it asks for its key and keeps
// the answer, and re-asks when told to.
class FakeLabel : public engine::Component {
public:
    std::string Key;
    std::string shown;
    int loads = 0;
    // Passing its own game object along with the key is what enters the label among the localized
    // objects, so a later language switch can reach it again. The counter tells the first, direct
    // load from the ones a switch causes.
    void LoadKey() {
        ++loads;
        shown = XLocalization::Get(gameObject(), Key);
    }
    // Makes the method reachable by its name. The switch test sees a second load without calling
    // LoadKey itself, so the re-ask has to arrive through this entry, and renaming the string
    // would cut it off.
    static void RegisterMethods(engine::MethodTable& t) { t.Add("LoadKey", &FakeLabel::LoadKey); }
};

class LocalizationTest : public GameTest {
protected:
    // The folder has to exist before WriteLanguage runs, because an output stream creates files
    // but no directories. Adding the root lets a resource name such as Localization/English
    // resolve to the temporary folder.
    void SetUp() override {
        GameTest::SetUp();
        engine::TypeRegistry::Register<FakeLabel>("Test.FakeLabel");
        std::filesystem::create_directories(root_.path() / "Localization");
        engine::Resources::AddRoot(root_.path());
    }
    // Binary mode keeps line ends and byte order marks exactly as the test spells them on every
    // platform. The stream is a temporary, so the file is flushed and closed before the next
    // statement reads it.
    void WriteLanguage(const std::string& name, const std::string& text) {
        std::ofstream(root_.path() / "Localization" / (name + ".txt"), std::ios::binary) << text;
    }
    TempDir root_{"salon-localization"};
};

// Eight lines go in and five entries come out: two lines lack the spaced separator and the second
// "level" is a duplicate. Keys are case-sensitive, so "level" and "LEVEL" both stay.
TEST_F(LocalizationTest, LinesAreKeyThenTextAfterTheFirstSeparator) {
    WriteLanguage("English",
                  "Title = Score = 3\n"
                  "no separator here\n"
                  "Key=NoSpaces\n"
                  "level = Level\n"
                  "level = Second\n"
                  "Multi = one\\ntwo\n"
                  "Empty = \n"
                  "LEVEL = LEVEL %d");
    engine::Debug::Capture log;
    XLocalization::SetLanguage("English");
    ASSERT_TRUE(XLocalization::localizationLoaded);
    // The split happens at the first " = " only, so the second one stays part of the text.
    EXPECT_EQ(XLocalization::Get("Title"), "Score = 3");
    // The first of two identical keys wins; the later one is only logged.
    EXPECT_EQ(XLocalization::Get("level"), "Level");
    EXPECT_TRUE(log.Contains("[Localization] Identical keys (level) found while loading localization"));
    // The file holds a backslash and an n here, two characters, which the loader turns into one
    // real line feed.
    EXPECT_EQ(XLocalization::Get("Multi"), "one\ntwo");
    EXPECT_EQ(XLocalization::Get("Empty"), "");
    EXPECT_EQ(XLocalization::Get("LEVEL"), "LEVEL %d");  // the last line needs no line feed
    EXPECT_EQ(XLocalization::dictionary.size(), 5u);
    // Asks the dictionary directly, since Get would answer the key itself for a missing entry and
    // so could not show that the line was skipped.
    EXPECT_FALSE(XLocalization::dictionary.Contains("Key=NoSpaces"));
    EXPECT_EQ(XLocalization::Get("FREE"), "FREE");  // unknown keys answer themselves
}

TEST_F(LocalizationTest, WindowsLineEndsAndByteOrderMarkLeaveNoTrace) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, and the F of FREE is one. If the mark stayed in the first key, Get("FREE") would
    // find nothing and answer "FREE" instead of "Free".
    WriteLanguage("English", "\xEF\xBB\xBF" "FREE = Free\r\nGet = Get it\r\n\r\n");
    XLocalization::SetLanguage("English");
    EXPECT_EQ(XLocalization::Get("FREE"), "Free");
    EXPECT_EQ(XLocalization::Get("Get"), "Get it");
    // The lookups cover two known keys; walking the whole table also catches a stray entry made
    // from the blank line's carriage return.
    for (const auto& [key, text] : XLocalization::dictionary.entries()) {
        EXPECT_EQ(key.find('\r'), std::string::npos);
        EXPECT_EQ(text.find('\r'), std::string::npos);
    }
}

// The first lookup must come before SetLanguage, as it exercises a table that has not been loaded.
// Both failures end the same way for the player: the key is shown in place of a text.
TEST_F(LocalizationTest, MissingLanguageFileAndUnloadedTableAreReported) {
    engine::Debug::Capture log;
    EXPECT_EQ(XLocalization::Get("LEVEL"), "LEVEL");
    EXPECT_TRUE(log.Contains("[Localization] Localization hasn't been loaded yet."));
    XLocalization::SetLanguage("Klingon");
    EXPECT_TRUE(log.Contains("[Localization] Localization not found: Localization/Klingon"));
    EXPECT_FALSE(XLocalization::localizationLoaded);
    EXPECT_EQ(XLocalization::Get("LEVEL"), "LEVEL");
}

TEST_F(LocalizationTest, ADamagedLanguageFileIsALogLineAndTheEnglishTexts) {
    // A folder of our own, so the content's language files stay out of it.
    std::filesystem::create_directories(root_.path() / "Damaged");
    // The path is static and outlives this test, so it is put back on the last line. The checks in
    // between are EXPECTs, which carry on after a failure; an ASSERT would return early and leave
    // the changed path to later tests.
    const std::string kept = XLocalization::filePath;
    XLocalization::filePath = "Damaged/";
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(root_.path() / "Damaged" / (name + ".txt"), std::ios::binary) << text;
    };
    write("English", "FREE = Free\nLEVEL = Level %d\n");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // "FREE = " fills bytes 0 to 6, so a bad first text byte is reported at 7, and in "Gr\xE4tis"
    // the G and r move it to 9. The offset names the start of a broken sequence, not the byte
    // where it fails. Texts holding a zero byte carry an explicit length, 16 and 13, because a
    // plain literal would end at the zero.
    const Case cases[] = {
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "invalid UTF-8 at byte 0"},
        {"Latin-1 text", "FREE = Gr\xE4tis\n", "invalid UTF-8 at byte 9"},
        {"a cut sequence", "FREE = \xE5\x85", "invalid UTF-8 at byte 7"},
        {"an overlong slash", "FREE = \xC0\xAF\n", "invalid UTF-8 at byte 7"},
        {"a surrogate", "FREE = \xED\xA0\x80\n", "invalid UTF-8 at byte 7"},
        {"beyond U+10FFFF", "FREE = \xF4\x90\x80\x80\n", "invalid UTF-8 at byte 7"},
        {"a zero byte", std::string("FREE = F\0ree\n", 13), "control character at byte 8"},
        {"words with no texts", "just some words\nand more words\n", "no \"key = text\" line"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The names run from Korean0 to Korean7, so text already loaded for one case cannot answer
        // for the next.
        const std::string language = "Korean" + std::to_string(n++);
        write(language, c.text);
        engine::Debug::Capture log;
        XLocalization::SetLanguage(language);
        EXPECT_TRUE(log.Contains("[Localization] Language file Damaged/" + language + " is damaged (" +
                                 std::string(c.reason) + "); showing English"))
            << c.what;
        // The table counts as loaded because the English texts fill it, even though the chosen
        // file was rejected.
        EXPECT_TRUE(XLocalization::localizationLoaded) << c.what;
        EXPECT_EQ(XLocalization::Get("FREE"), "Free") << c.what;
        EXPECT_EQ(XLocalization::language(), language) << "the choice stays for a mended file";
    }
    // Good UTF-8 of every length is read as it is.
    write("Korean", "FREE = \xEB\xAC\xB4\xEB\xA3\x8C \xC3\xA9 \xF0\x9F\x92\x84\n");
    // Begins after the loop, so the reports about the damaged cases are not in it when the absence
    // of "damaged" is checked.
    engine::Debug::Capture log;
    XLocalization::SetLanguage("Korean");
    EXPECT_EQ(XLocalization::Get("FREE"), "\xEB\xAC\xB4\xEB\xA3\x8C \xC3\xA9 \xF0\x9F\x92\x84");
    EXPECT_FALSE(log.Contains("damaged"));
    // English itself damaged: the keys show, with a line.
    engine::Resources::UnloadAll();
    // English was already read as the fallback, so loaded resources are dropped before the file is
    // overwritten; otherwise the good text could be served again. With no further fallback, the
    // table stays unloaded.
    write("English", "FREE = \xFF\n");
    XLocalization::SetLanguage("English");
    EXPECT_TRUE(log.Contains("Damaged/English is damaged (invalid UTF-8 at byte 7); texts show their keys"));
    EXPECT_FALSE(XLocalization::localizationLoaded);
    EXPECT_EQ(XLocalization::Get("FREE"), "FREE");
    XLocalization::filePath = kept;
}

TEST_F(LocalizationTest, SetReplacesInPlaceOrAppends) {
    WriteLanguage("English", "a = 1\nb = 2\nc = 3\n");
    // Assigning the field chooses a language without loading it, which leaves the loading to the
    // first Set. Without that load only b and d would be in the table.
    XLocalization::currentLanguage = "English";
    XLocalization::Set("b", "two");  // loads first
    XLocalization::Set("d", "4");
    std::vector<std::string> order;
    // Key and text are joined into one string, so a single comparison checks both the contents and
    // the order.
    for (const auto& [k, v] : XLocalization::dictionary.entries()) order.push_back(k + v);
    EXPECT_EQ(order, (std::vector<std::string>{"a1", "btwo", "c3", "d4"}));
}

TEST_F(LocalizationTest, LanguageSwitchReappliesRegisteredTexts) {
    WriteLanguage("English", "FREE = Free\n");
    WriteLanguage("Chinese", "FREE = 免费\n");
    XLocalization::SetLanguage("English");
    auto* kept = engine::GameObject::Create("Kept")->AddComponent<FakeLabel>();
    kept->Key = "FREE";
    kept->LoadKey();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<FakeLabel>();
    gone->Key = "FREE";
    gone->LoadKey();
    engine::Destroy(gone->gameObject());
    // A frame passes so the destruction can take effect before the switch walks the registered
    // objects.
    Frames(1);

    XLocalization::SetLanguage("Chinese");
    EXPECT_EQ(kept->shown, "免费");
    // One load by hand and one from the switch. Registering the label anew on each lookup would
    // push the count higher.
    EXPECT_EQ(kept->loads, 2);
    ASSERT_EQ(XLocalization::localizedObjects.size(), 1u);  // registered once, the gone one dropped
}

TEST_F(LocalizationTest, SystemLanguagePicksTheLanguageFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "English"},
        {"ChineseSimplified", "Chinese"},
        {"Chinese", "Chinese"},
        {"ChineseTraditional", "ChineseTraditional"},
        {"Korean", "Korean"},
        {"Japanese", "English"},
        {"Unknown", "English"},
    };
    for (const auto& [system, file] : cases) EXPECT_EQ(salon::NumberManager::LanguageFileFor(system), file) << system;

    // For Chinese the country decides: TW and HK give the traditional name, CN the simplified one,
    // and no country the plain one. Chained with the table above, zh_CN becomes ChineseSimplified
    // and then the file Chinese, while xx becomes Unknown and then English.
    const std::tuple<const char*, const char*, const char*> locales[] = {
        {"zh", "CN", "ChineseSimplified"}, {"zh", "TW", "ChineseTraditional"}, {"zh", "HK", "ChineseTraditional"},
        {"zh", "", "Chinese"},             {"ja", "JP", "Japanese"},           {"en", "GB", "English"},
        {"ko", "KR", "Korean"},            {"xx", "", "Unknown"},
    };
    for (const auto& [lang, country, name] : locales)
        EXPECT_EQ(salon::SystemLanguage::NameForLocale(lang, country), name) << lang << "_" << country;
}

TEST_F(LocalizationTest, AJapanesePhoneGetsEnglishAtStart) {
    WriteLanguage("English", "LEVEL = LEVEL\n");
    // Set before the component exists, because the language is picked when it starts, within the
    // one frame below. What gets stored is the file's language, English, not the phone's Japanese.
    salon::SystemLanguage::SetOverride("Japanese");
    engine::Debug::Capture log;
    engine::GameObject::Create("NumberManager")->AddComponent<salon::NumberManager>();
    Frames(1);
    EXPECT_TRUE(log.Contains("本地语言English"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameLanguage"), "English");
    EXPECT_EQ(XLocalization::language(), "English");
    EXPECT_TRUE(XLocalization::localizationLoaded);
}

}  // namespace
