// The content generator: the same inputs give the same bytes, and an unusable
// catalogue stops it with a clear message instead of half a content tree.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "ContentFiles.h"

using namespace content_test;
namespace fs = std::filesystem;

namespace {

// Runs the generator program as a separate process into throwaway directories and judges it by its
// exit code, its log and the files it leaves. One test compares two complete output trees byte by
// byte, the other feeds it catalogues it must refuse.
fs::path Generator() { return ContentDir().parent_path() / "salon_content_gen"; }
fs::path CatalogueSource() { return SourceDir() / "content/data/Data/LevelCatalogue.json"; }

// Owns a directory for the length of a test. The process id in the name keeps test runs that
// overlap apart, and the name argument separates directories within one process.
class TempDir {
public:
    explicit TempDir(const std::string& name) {
        path_ = fs::temp_directory_path() / ("salon_content_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// The quotes keep paths with spaces whole, and both output streams go to the log, so messages are
// found whichever stream they were written to.
int RunGenerator(const fs::path& out, const fs::path& catalogue, const fs::path& log) {
    std::string cmd = "\"" + Generator().string() + "\" --out \"" + out.string() + "\" --catalogue \"" +
                      catalogue.string() + "\" > \"" + log.string() + "\" 2>&1";
    int rc = std::system(cmd.c_str());
    // system() gives a wait status, not the exit code, so it has to be unpacked. A run ended by a
    // signal becomes -1 and cannot pass for success.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Keys are paths relative to the root, so trees in different directories can be compared by name.
std::map<std::string, std::string> Tree(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) files[fs::relative(e.path(), dir).string()] = ReadText(e.path());
    return files;
}

}  // namespace

TEST(ContentGenerator, GivesTheSameBytesEveryRun) {
    ASSERT_TRUE(fs::exists(Generator())) << Generator();
    TempDir a("a"), b("b");
    // The log sits beside the content directory, not in it, so it stays out of the compared trees.
    ASSERT_EQ(RunGenerator(a.Path() / "content", CatalogueSource(), a.Path() / "log.txt"), 0) << ReadText(a.Path() / "log.txt");
    ASSERT_EQ(RunGenerator(b.Path() / "content", CatalogueSource(), b.Path() / "log.txt"), 0) << ReadText(b.Path() / "log.txt");
    auto first = Tree(a.Path() / "content"), second = Tree(b.Path() / "content");
    // Without a floor, two runs that wrote almost nothing would agree and pass.
    ASSERT_GT(first.size(), 1000u);
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) {
        auto it = second.find(name);
        ASSERT_NE(it, second.end()) << name << " only in the first run";
        // Comparing inside EXPECT_TRUE keeps whole file contents, pictures included, out of the
        // failure message.
        EXPECT_TRUE(it->second == bytes) << name << " differs between runs";
    }
    // It reports each group it finished.
    std::string log = ReadText(a.Path() / "log.txt");
    EXPECT_NE(log.find("face KoreaGirlFace"), std::string::npos);
    EXPECT_NE(log.find("interface art"), std::string::npos);
}

TEST(ContentGenerator, RefusesAMissingOrBrokenCatalogue) {
    TempDir dir("bad");
    fs::path broken = dir.Path() / "broken.json";
    {
        // The inner block closes the stream, so the text is on disk before the generator reads it.
        // The JSON stops in the middle of a record.
        std::ofstream f(broken);
        f << "{ \"_LevelInfo\": [ {\"levelId\": 1, ";
    }
    struct Case {
        fs::path catalogue;
        const char* message;
    };
    for (const Case& c : {Case{dir.Path() / "none.json", "not found"}, Case{broken, "not valid JSON"}}) {
        fs::path out = dir.Path() / "out";
        EXPECT_NE(RunGenerator(out, c.catalogue, dir.Path() / "log.txt"), 0) << c.catalogue;
        EXPECT_NE(ReadText(dir.Path() / "log.txt").find(c.message), std::string::npos) << ReadText(dir.Path() / "log.txt");
        EXPECT_FALSE(fs::exists(out / "Prefab")) << "nothing is written from a bad catalogue";
    }
}
