// Where the game keeps its data and the player's photos.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "IoTestSupport.h"
#include "engine/core/Debug.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnv;
using testing::TempFolder;

// The chosen folders are process-wide, so TearDown sets them back to empty, which selects the
// defaults again. The environment variables come back afterwards, when the members are destroyed.
class PathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        Paths::SetDataDir({});
        Paths::SetPicturesDir({});
    }
    TempFolder folder_;
    // Keep the user's real folders out of every case.
    ScopedEnv home_{"HOME", (folder_ / "home").string()};
    ScopedEnv config_{"XDG_CONFIG_HOME", std::nullopt};
    ScopedEnv data_{"XDG_DATA_HOME", std::nullopt};
    ScopedEnv pictures_{"XDG_PICTURES_DIR", std::nullopt};
};

TEST_F(PathsTest, ChosenFoldersAreCreatedAndHaveNoTrailingSlash) {
    const std::string data = (folder_ / "save" / "slot").string();
    const std::string pictures = (folder_ / "gallery").string();
    Paths::SetDataDir(data);
    // The extra slash is there to be dropped: PicturesDir must answer without it.
    Paths::SetPicturesDir(pictures + "/");

    EXPECT_EQ(Paths::DataDir(), data);
    EXPECT_EQ(Paths::PicturesDir(), pictures);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_TRUE(fs::is_directory(pictures));

    // A file in the way is reported; the path is still the chosen one.
    File::WriteAllText(folder_ / "blocked", "x");
    Debug::Capture log;
    Paths::SetDataDir(folder_ / "blocked");
    EXPECT_EQ(Paths::DataDir(), (folder_ / "blocked").string());
    EXPECT_TRUE(log.Contains("cannot create the data folder"));
}

TEST_F(PathsTest, TheDefaultDataFolderIsThePlatformPreferenceFolder) {
    // Overrides the fixture's removal of the variable for this test only. It must be set before
    // the default folder is asked for, which is derived from it.
    ScopedEnv xdgData("XDG_DATA_HOME", (folder_ / "share").string());
    Paths::SetDataDir({});
    EXPECT_EQ(Paths::DataDir(), (folder_ / "share" / "RougeStudio" / "Salon").string());
    EXPECT_TRUE(fs::is_directory(Paths::DataDir()));
}

TEST_F(PathsTest, TheDefaultPicturesFolderFollowsTheDesktopSettings) {
    const std::string home = (folder_ / "home").string();
    struct Case {
        const char* name;
        std::optional<std::string> environment;  // $XDG_PICTURES_DIR
        std::optional<std::string> userDirs;     // content of user-dirs.dirs
        std::string expected;
    };
    // The entry's $HOME is expanded, a trailing slash is dropped, and commented lines and other
    // keys are skipped. A value in the environment beats the file.
    const Case cases[] = {
        {"nothing set", std::nullopt, std::nullopt, home + "/Pictures"},
        {"home-relative entry", std::nullopt, "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home + "/Bilder"},
        {"absolute entry", std::nullopt, "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"/srv/photos/\"\n",
         "/srv/photos"},
        {"commented entry", std::nullopt, "#XDG_PICTURES_DIR=\"$HOME/Old\"\n", home + "/Pictures"},
        {"environment wins", std::string("/mnt/pics"), "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/mnt/pics"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so that no user-dirs.dirs from an earlier case is found.
        TempFolder config;
        if (c.userDirs) File::WriteAllText(config / "user-dirs.dirs", *c.userDirs);
        ScopedEnv configHome("XDG_CONFIG_HOME", config.path().string());
        // For nullopt this removes the variable, which leaves the decision to the file.
        ScopedEnv picturesEnv("XDG_PICTURES_DIR", c.environment);
        EXPECT_EQ(Paths::UserPicturesFolder(), c.expected);
    }

    Paths::SetPicturesDir({});
    // The loop's variables are gone again, so the result rests on HOME alone. The default adds a
    // "Salon" folder of its own below the user's pictures folder; a chosen folder is used as it
    // is.
    EXPECT_EQ(Paths::PicturesDir(), home + "/Pictures/Salon");
}

}  // namespace
}  // namespace engine
