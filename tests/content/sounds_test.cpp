// The game's sound files in the content tree: every clip the game plays by
// name is there as a 16-bit mono WAV the engine can load, with headroom, no
// click at its ends (music: none where it loops), and the synthesiser makes
// the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "content/soundgen/SoundCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Checks the WAV files in the content tree against one table of clip names. The parameterised
// fixture reads a file, parses it with a small RIFF walker and keeps the raw bytes and decoded
// samples for the format, level, length and edge tests, which run once per table row. The
// catalogue tests compare the generator's list with the same table, and write fresh sets into
// temporary folders to compare their bytes with the content tree. A clip added to the generator
// therefore needs a row here too, or the comparison of names fails.
struct ClipCase {
    const char* name;
    bool music;
};

// The sound player's effect slots, the screens' click and coin, the two
// music clips and the mini-games' effects.
const ClipCase kClips[] = {
    {"Winner", false},        {"Shock", false},      {"Sikaimianmo", false},   {"Meibi", false},
    {"Tumomianbu", false},    {"brush", false},      {"Eyelash", false},       {"talcumPowder", false},
    {"jigao", false},         {"TearOffTheMask", false}, {"Lipstick", false},  {"FacialMask", false},
    {"AcneSquirting", false}, {"eyebrowPencil", false}, {"Shaver", false},     {"Click", false},
    {"Coin", false},          {"GameBgm", true},     {"HappyBgm", true},
    // The mini-games' own effects.
    {"EraseRub", false},      {"EraseWin", false},   {"BookCasePick", false},  {"BookCaseDrop", false},
    {"BookCaseWin", false},   {"ClassificationBack", false}, {"LineConnect", false}, {"LineWrong", false},
    {"LineRight", false},     {"BoxUpPick", false},  {"BoxUpPack", false},     {"BoxUpWin", false},
    {"PickOnFound", false},   {"PickOnWrong", false}, {"PickOnArrive", false}, {"JustDrawStep", false},
    {"JustDrawMiss", false},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClipCase; without it a failing case is shown as raw bytes.
void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

// A file that cannot be opened gives an empty vector, which callers take as missing. Binary mode
// keeps line-ending translation from altering the samples on Windows.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

fs::path ContentSound(const std::string& name) { return fs::path(SALON_TEST_CONTENT_DIR) / "Sound" / (name + ".wav"); }

// The top byte is widened to unsigned before its shift: as a promoted int, 0x80 or more shifted by
// 24 would run into the sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Check error before using the rest, since a parse that fails midway can leave fields partly
// filled. Samples are decoded as 16-bit whatever bits says; the format test checks that field
// separately.
struct Wav {
    std::string error;  // empty when the file is a well-formed WAV
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

// Walks the RIFF chunks; a file that lies about its sizes is an error.
Wav ParseWav(const std::vector<uint8_t>& b) {
    Wav w;
    // The size check must come first, because the comparisons read up to byte 11.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        w.error = "not RIFF/WAVE";
        return w;
    }
    // The RIFF size leaves out the eight bytes of tag and size field: a 144-byte file must store
    // 136.
    if (Le32(b.data() + 4) != b.size() - 8) {
        w.error = "RIFF size does not match the file";
        return w;
    }
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = Le32(b.data() + at + 4);
        // The size comes from the file, so this has to precede any read of the body.
        if (at + 8 + size > b.size()) {
            w.error = "chunk runs past the end";
            return w;
        }
        const uint8_t* body = b.data() + at + 8;
        // Sixteen bytes are needed because the bit depth is read at offset 14. A shorter fmt chunk
        // is passed over and ends as a missing one.
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            w.format = Le16(body);
            w.channels = Le16(body + 2);
            w.rate = static_cast<int>(Le32(body + 4));
            w.bits = Le16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            for (uint32_t i = 0; i + 1 < size; i += 2) w.samples.push_back(static_cast<int16_t>(Le16(body + i)));
            haveData = true;
        }
        // Chunks are padded to even length and the pad byte is not in their size: a chunk at 36
        // with size 5 is followed by one at 50.
        at += 8 + size + (size & 1);
    }
    if (!haveFormat || !haveData) w.error = "fmt or data chunk missing";
    return w;
}

// The floor keeps log10 away from zero, so pure silence reads as -180 dB. A fraction of 0.5 gives
// about -6 dB.
double Db(double fraction) { return 20 * std::log10(std::max(fraction, 1e-9)); }

class SoundFileTest : public ::testing::TestWithParam<ClipCase> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may divide by the
    // sample count and call front() and back() without checking for an empty clip.
    void SetUp() override {
        bytes = ReadBytes(ContentSound(GetParam().name));
        ASSERT_FALSE(bytes.empty()) << ContentSound(GetParam().name) << " is missing";
        wav = ParseWav(bytes);
        ASSERT_EQ(wav.error, "");
        ASSERT_FALSE(wav.samples.empty());
    }
    double Seconds() const { return double(wav.samples.size()) / wav.rate; }
    double Peak() const {
        int peak = 0;
        for (int16_t s : wav.samples) peak = std::max(peak, std::abs(int(s)));
        return peak / 32768.0;
    }
    double Rms() const {
        double sum = 0;
        for (int16_t s : wav.samples) sum += double(s) * s;
        return std::sqrt(sum / wav.samples.size()) / 32768.0;
    }
    std::vector<uint8_t> bytes;
    Wav wav;
};

TEST_P(SoundFileTest, IsSixteenBitMonoPcmAtTheGamesRate) {
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.bits, 16);
}

TEST_P(SoundFileTest, TheEngineLoadsItWithTheSameLength) {
    std::string error;
    auto clip = engine::AudioClip::FromBytes(GetParam().name, bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->samples(), static_cast<int>(wav.samples.size()));
    EXPECT_EQ(clip->channels(), 1);
}

TEST_P(SoundFileTest, LevelLeavesHeadroomAndIsAudible) {
    // In sample units these limits mean a peak below about 29204 and an RMS between about 583 and
    // 8231.
    EXPECT_LT(Db(Peak()), -1.0) << "peak too close to full scale";
    EXPECT_GT(Db(Rms()), -35.0) << "too quiet to hear over the music";
    EXPECT_LT(Db(Rms()), -12.0) << "too loud next to the other clips";
    double mean = 0;
    for (int16_t s : wav.samples) mean += s;
    EXPECT_LT(std::fabs(mean / wav.samples.size() / 32768.0), 0.005) << "DC offset";
}

TEST_P(SoundFileTest, LengthSuitsItsUse) {
    if (GetParam().music) {
        EXPECT_GE(Seconds(), 18.0);
        EXPECT_LE(Seconds(), 32.0);
    } else {
        EXPECT_GE(Seconds(), 0.03);
        EXPECT_LE(Seconds(), 3.0);
    }
}

TEST_P(SoundFileTest, NoClickWhereItStartsStopsOrLoops) {
    const auto& s = wav.samples;
    if (GetParam().music) {
        // The jump from the last sample back to the first must look like any
        // other step of the music, not stand out as a click.
        std::vector<int> steps;
        for (size_t i = 0; i + 1 < s.size(); ++i) steps.push_back(std::abs(s[i + 1] - s[i]));
        // Puts the 99th-percentile step at its sorted position without sorting the whole list,
        // which has some 800,000 entries for an 18 s clip. The loop's jump may be as large as that
        // step.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        const int typicalLargeStep = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), typicalLargeStep);
    } else {
        // 328 is about one percent of full scale (32768).
        EXPECT_LT(std::abs(s.front()), 328) << "starts with a click";
        EXPECT_LT(std::abs(s.back()), 328) << "stops with a click";
    }
}

// The clip name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryClip, SoundFileTest, ::testing::ValuesIn(kClips),
                         [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(SoundCatalogueTest, WritesExactlyTheClipsTheGamePlays) {
    std::set<std::string> expected, written;
    for (const ClipCase& c : kClips) expected.insert(c.name);
    for (const soundgen::SoundClip& c : soundgen::SoundClips()) {
        EXPECT_TRUE(written.insert(c.name).second) << c.name << " listed twice";
        // A name not in the table counts as not looping here; the set comparison below reports it.
        EXPECT_EQ(c.loops, std::find_if(std::begin(kClips), std::end(kClips), [&](const ClipCase& k) {
                               return k.name == std::string(c.name) && k.music;
                           }) != std::end(kClips))
            << c.name;
    }
    EXPECT_EQ(written, expected);
}

TEST(SoundCatalogueTest, TwoRunsGiveTheBytesTheBuildInstalled) {
    TempDir first("salon-sounds"), second("salon-sounds");
    std::string error;
    ASSERT_TRUE(soundgen::WriteAllSounds(first.path(), &error)) << error;
    ASSERT_TRUE(soundgen::WriteAllSounds(second.path(), &error)) << error;
    for (const ClipCase& c : kClips) {
        const std::string file = std::string(c.name) + ".wav";
        const auto a = ReadBytes(first.path() / "Sound" / file);
        ASSERT_FALSE(a.empty()) << file;
        EXPECT_TRUE(a == ReadBytes(second.path() / "Sound" / file)) << file << " differs between runs";
        // Fails when the generator has changed but the content tree still holds its earlier
        // output.
        EXPECT_TRUE(a == ReadBytes(ContentSound(c.name))) << file << " in the content tree is stale";
    }
}

TEST(SoundCatalogueTest, UnwritableFolderIsReportedNotHidden) {
    TempDir dir("salon-sounds");
    // A plain file where the content folder should be.
    const fs::path blocked = dir.path() / "content";
    // The temporary stream closes at the end of the statement, so the file exists on disk before
    // the writer runs.
    std::ofstream(blocked) << "not a folder";
    std::string error;
    EXPECT_FALSE(soundgen::WriteAllSounds(blocked, &error));
    EXPECT_NE(error.find("content"), std::string::npos) << error;
}

TEST(SoundCatalogueTest, RewritingReplacesOldFilesAndLeavesNoPartialOnes) {
    TempDir dir("salon-sounds");
    fs::create_directories(dir.path() / "Sound");
    std::ofstream(dir.path() / "Sound" / "Shaver.wav") << "old";
    std::string error;
    ASSERT_TRUE(soundgen::WriteAllSounds(dir.path(), &error)) << error;
    // The three bytes "old" would parse as "not RIFF/WAVE", so an empty error shows the file was
    // replaced.
    EXPECT_EQ(ParseWav(ReadBytes(dir.path() / "Sound" / "Shaver.wav")).error, "");
    for (const auto& entry : fs::directory_iterator(dir.path() / "Sound"))
        EXPECT_EQ(entry.path().extension(), ".wav") << entry.path();
}

}  // namespace
