// The language files in the content tree: each loads through the game's
// localization table without complaint, all four hold the same keys, the
// keys the game asks for by name are there, and each file is written in its
// own script (a text left in English, or Simplified characters in the
// Traditional file, is a fault).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/meta/XLocalization.h"

namespace {

namespace fs = std::filesystem;

// Reads each language file in two ways: as raw bytes, to check encoding, line ends and the "key =
// text" layout, and through the game's localization table, to check what the game ends up with.
// The parameterised tests run once per language, while the later ones compare languages with each
// other or look at the script the texts are written in. Loading goes through one helper that
// resets the shared localization state and the resource roots before and after, so the order of
// the tests does not matter.
const char* const kLanguages[] = {"English", "Chinese", "ChineseTraditional", "Korean"};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path LanguageFile(const std::string& language) {
    return fs::path(SALON_TEST_CONTENT_DIR) / "Localization" / (language + ".txt");
}

// A newline at the end of the file does not add an empty last line. Carriage returns would stay in
// the lines, but another test rules them out.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Code points of a UTF-8 text; false when the bytes are not valid UTF-8.
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte tell how many bytes follow: 110 means one, 1110 two,
        // 11110 three. A byte that fits none of these, such as a continuation byte out of place,
        // gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // Also stops a sequence cut off by the end of the text, before the loop below reads past
        // it.
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) return false;
        // The mask keeps the payload bits of the first byte, and each continuation byte adds six
        // more. EA B0 80 starts as A, becomes 2B0 and then AC00, the first Hangul syllable.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

// One character in the range is enough, so digits, Latin names and punctuation may stand beside
// it. The range is the basic block of Han characters, which the Simplified and Traditional scripts
// share.
bool HasHan(const std::vector<char32_t>& text) {
    for (char32_t c : text)
        if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
}

bool HasHangul(const std::vector<char32_t>& text) {
    for (char32_t c : text)
        if (c >= 0xAC00 && c <= 0xD7A3) return true;
    return false;
}

// A language file loaded the way the game loads it, with what it logged.
struct LoadedLanguage {
    std::vector<std::pair<std::string, std::string>> entries;
    bool loaded = false;
    std::vector<std::string> errors;
};

LoadedLanguage LoadLikeTheGame(const std::string& language) {
    LoadedLanguage result;
    engine::Prefab::RegisterLoaders();
    engine::Resources::ClearRoots();
    engine::Resources::AddRoot(SALON_TEST_CONTENT_DIR);
    // The localization table is static, so whatever an earlier load left must go before this one
    // is measured.
    salon::XLocalization::Reset();
    {
        // The capture covers only the language switch, and its lines are copied out while it still
        // exists.
        engine::Debug::Capture capture;
        salon::XLocalization::SetLanguage(language);
        for (const auto& line : capture.lines())
            if (line.level == engine::LogLevel::Error) result.errors.push_back(line.text);
    }
    // The flag and entries have to be taken before the Reset below, which is there to clear them
    // for the next caller.
    result.loaded = salon::XLocalization::localizationLoaded;
    result.entries = salon::XLocalization::dictionary.entries();
    salon::XLocalization::Reset();
    engine::Resources::UnloadAll();
    engine::Resources::ClearRoots();
    return result;
}

// A set loses order and repeats, which suits lookups. The test that cares about order builds a
// vector instead.
std::set<std::string> Keys(const LoadedLanguage& l) {
    std::set<std::string> keys;
    for (const auto& [key, text] : l.entries) keys.insert(key);
    return keys;
}

class LanguageFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(LanguageFileTest, IsCleanUtf8WithUnixLineEnds) {
    const std::string text = ReadText(LanguageFile(GetParam()));
    ASSERT_FALSE(text.empty()) << LanguageFile(GetParam()) << " is missing";
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF") << "byte-order mark";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "a line keeps a carriage return";
    std::vector<char32_t> decoded;
    EXPECT_TRUE(DecodeUtf8(text, decoded)) << "not valid UTF-8";
}

TEST_P(LanguageFileTest, EveryLineIsAnEntryACommentOrBlank) {
    // A mistyped separator ("key= text") would be skipped without a word.
    int number = 0;
    for (const std::string& line : Lines(ReadText(LanguageFile(GetParam())))) {
        ++number;
        if (line.empty()) continue;
        if (line[0] == '#') {
            EXPECT_EQ(line.find(" = "), std::string::npos) << "line " << number << ": a comment that reads as an entry";
            continue;
        }
        // The first separator splits the line, so a text may contain " = " itself but a key
        // cannot. For "LEVEL = Level" the cut is at 5 and the text starts at 8, past the three
        // characters of the separator.
        const size_t cut = line.find(" = ");
        ASSERT_NE(cut, std::string::npos) << "line " << number << ": " << line;
        const std::string key = line.substr(0, cut), text = line.substr(cut + 3);
        EXPECT_FALSE(key.empty()) << "line " << number;
        EXPECT_EQ(key.find(' '), std::string::npos) << "line " << number << ": key with a space";
        EXPECT_FALSE(text.empty()) << "line " << number << ": no text";
        EXPECT_NE(text.front(), ' ') << "line " << number;
        EXPECT_NE(text.back(), ' ') << "line " << number;
    }
}

TEST_P(LanguageFileTest, LoadsThroughTheGameWithoutErrors) {
    const LoadedLanguage l = LoadLikeTheGame(GetParam());
    EXPECT_TRUE(l.loaded);
    EXPECT_TRUE(l.errors.empty()) << l.errors.front();
    EXPECT_GT(l.entries.size(), 50u);
}

TEST_P(LanguageFileTest, HasTheKeysTheGameAsksForByName) {
    const std::set<std::string> keys = Keys(LoadLikeTheGame(GetParam()));
    // The level counters, store cards and rewards, and every ambience a level
    // may be judged against (the ambience card shows its name).
    for (const char* key : {"LEVEL", "level", "FREE", "Get", "Nightclub", "Restaurant", "Resort", "SnowMountain",
                            "templeFair", "Market", "prom", "School", "CarRace", "Home"})
        EXPECT_TRUE(keys.count(key)) << key;
}

// The language becomes the end of the test's name, as in
// EveryLanguage/LanguageFileTest.LoadsThroughTheGameWithoutErrors/Korean. Such names may hold only
// letters, digits and underscores, so a language code with a hyphen would not do here.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, LanguageFileTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(LanguageFilesTest, AllFourHoldTheSameKeysInTheSameOrder) {
    const LoadedLanguage english = LoadLikeTheGame("English");
    std::vector<std::string> englishKeys;
    for (const auto& [key, text] : english.entries) englishKeys.push_back(key);
    for (const char* language : kLanguages) {
        const LoadedLanguage other = LoadLikeTheGame(language);
        std::vector<std::string> keys;
        for (const auto& [key, text] : other.entries) keys.push_back(key);
        // The two loops name each missing or extra key one by one. The comparison of the vectors
        // after them adds what sets cannot see: order and repeated keys.
        for (const std::string& key : englishKeys)
            EXPECT_TRUE(Keys(other).count(key)) << language << " lacks " << key;
        for (const std::string& key : keys)
            EXPECT_TRUE(Keys(english).count(key)) << language << " has " << key << " that English lacks";
        EXPECT_EQ(keys, englishKeys) << language << ": keys out of order (translators compare files side by side)";
    }
}

TEST(LanguageFilesTest, EachTextIsWrittenInItsLanguagesScript) {
    struct ScriptCase {
        const char* language;
        bool (*hasScript)(const std::vector<char32_t>&);
    };
    // English has no row, since it has no check of its own here. The two Chinese files share one
    // check, which cannot tell them apart; the next test does that.
    const ScriptCase cases[] = {{"Chinese", HasHan}, {"ChineseTraditional", HasHan}, {"Korean", HasHangul}};
    // The entries are a direct member of the returned value, so the range-for keeps the whole
    // temporary alive until the loop ends.
    for (const ScriptCase& c : cases)
        for (const auto& [key, text] : LoadLikeTheGame(c.language).entries) {
            std::vector<char32_t> decoded;
            ASSERT_TRUE(DecodeUtf8(text, decoded)) << c.language << " " << key;
            EXPECT_TRUE(c.hasScript(decoded)) << c.language << " " << key << " = " << text << " (left untranslated?)";
        }
}

TEST(LanguageFilesTest, SimplifiedAndTraditionalCharactersStayInTheirOwnFile) {
    // Pairs of common characters that differ between the two scripts.
    const char* const simplified[] = {"这", "么", "门", "关", "级", "获", "币", "妆", "设", "选", "择", "发", "购",
                                      "买", "锁", "开", "击", "继", "续", "头", "饰", "项", "链", "环", "装", "换",
                                      "过", "点", "张", "还", "书", "线", "笔", "红", "载", "时", "们", "颜", "画"};
    const char* const traditional[] = {"這", "麼", "門", "關", "級", "獲", "幣", "妝", "設", "選", "擇", "發", "購",
                                       "買", "鎖", "開", "擊", "繼", "續", "頭", "飾", "項", "鍊", "環", "裝", "換",
                                       "過", "點", "張", "還", "書", "線", "筆", "紅", "載", "時", "們", "顏", "畫"};
    std::string chinese, chineseTraditional;
    // Texts are joined without a separator. That cannot create a false match, because in UTF-8 a
    // first byte never looks like a continuation byte, so a search finds only whole characters.
    for (const auto& [key, text] : LoadLikeTheGame("Chinese").entries) chinese += text;
    for (const auto& [key, text] : LoadLikeTheGame("ChineseTraditional").entries) chineseTraditional += text;
    for (const char* ch : simplified)
        EXPECT_EQ(chineseTraditional.find(ch), std::string::npos) << "Simplified " << ch << " in the Traditional file";
    for (const char* ch : traditional)
        EXPECT_EQ(chinese.find(ch), std::string::npos) << "Traditional " << ch << " in the Simplified file";
}

TEST(LanguageFilesTest, LineBreakMarksBecomeLineBreaks) {
    // The empty-album notice is written on two lines in every language.
    for (const char* language : kLanguages)
        for (const auto& [key, text] : LoadLikeTheGame(language).entries) {
            // This looks for a backslash followed by the letter n, the mark as typed in the file.
            // After loading, none may be left in a text.
            EXPECT_EQ(text.find("\\n"), std::string::npos) << language << " " << key;
            if (key == "AlbumEmpty") {
                // The notice must hold a real line break, which also catches a translation that
                // was written on one line.
                EXPECT_NE(text.find('\n'), std::string::npos) << language;
            }
        }
}

}  // namespace
