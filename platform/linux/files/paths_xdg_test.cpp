#include "platform/linux/files/paths_xdg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

class PathsXdgTest : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = temp_.path() / "home";
        fs::create_directories(home_);
    }
    PathsXdg::Environment environment() const {
        return {{"HOME", home_.string()}, {"TMPDIR", temp_.path().string()}};
    }
    fs::perms modeOf(const fs::path& path) const {
        return fs::symlink_status(path).permissions() & fs::perms::all;
    }
    fs::path makeFolder(const std::string& name, mode_t mode) const {
        const fs::path folder = temp_.path() / name;
        fs::create_directories(folder);
        ::chmod(folder.c_str(), mode);
        return folder;
    }

    testing::TempFolder temp_;
    fs::path home_;
};

TEST_F(PathsXdgTest, BaseFoldersFollowTheEnvironmentWithDefaultsUnderHome) {
    const PathsXdg defaults(environment());
    EXPECT_EQ(defaults.home(), home_);
    EXPECT_EQ(defaults.configHome(), home_ / ".config");
    EXPECT_EQ(defaults.dataHome(), home_ / ".local/share");
    EXPECT_EQ(defaults.cacheHome(), home_ / ".cache");

    auto environment = this->environment();
    environment["XDG_CONFIG_HOME"] = "/srv/config/";
    environment["XDG_DATA_HOME"] = "/srv/data";
    // A relative or empty value is ignored, as the convention requires.
    environment["XDG_CACHE_HOME"] = "relative/cache";
    const PathsXdg set(environment);
    EXPECT_EQ(set.configHome(), fs::path("/srv/config"));
    EXPECT_EQ(set.dataHome(), fs::path("/srv/data"));
    EXPECT_EQ(set.cacheHome(), home_ / ".cache");
}

TEST_F(PathsXdgTest, UserDirectoriesComeFromUserDirsDirs) {
    struct Case {
        const char* what;
        std::string file;  // empty: no file at all
        UserDirectory directory;
        fs::path expected;  // relative: under home
    };
    const std::vector<Case> cases = {
        {"no file", "", UserDirectory::Downloads, "Downloads"},
        {"home-relative", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n", UserDirectory::Desktop,
         "Schreibtisch"},
        {"absolute", "XDG_PICTURES_DIR=\"/media/photos\"\n", UserDirectory::Pictures,
         "/media/photos"},
        {"with spaces and escapes", "XDG_MUSIC_DIR=\"$HOME/My \\\"Music\\\"\"\n",
         UserDirectory::Music, "My \"Music\""},
        {"commented out", "# XDG_VIDEOS_DIR=\"$HOME/Filme\"\n", UserDirectory::Videos, "Videos"},
        {"home itself", "XDG_DESKTOP_DIR=\"$HOME/\"\n", UserDirectory::Desktop, ""},
        {"relative is ignored", "XDG_DOCUMENTS_DIR=\"Docs\"\n", UserDirectory::Documents,
         "Documents"},
        {"unknown variable is ignored", "XDG_DOCUMENTS_DIR=\"$SOMEWHERE/Docs\"\n",
         UserDirectory::Documents, "Documents"},
        {"other entries only", "XDG_DESKTOP_DIR=\"$HOME/D\"\n", UserDirectory::Downloads,
         "Downloads"},
        {"the later line wins", "XDG_DOWNLOAD_DIR=\"$HOME/a\"\nXDG_DOWNLOAD_DIR=\"$HOME/b\"\n",
         UserDirectory::Downloads, "b"},
        {"a typical file",
         "# This file is written by xdg-user-dirs-update\n"
         "# If you want to change or add directories, just edit the line you're\n"
         "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\n"
         "XDG_PUBLICSHARE_DIR=\"$HOME/Public\"\nXDG_VIDEOS_DIR=\"$HOME/Videos\"\n",
         UserDirectory::Videos, "Videos"},
    };
    auto environment = this->environment();
    environment["XDG_CONFIG_HOME"] = (temp_.path() / "config").string();
    const PathsXdg paths(environment);
    for (const auto& c : cases) {
        fs::remove(temp_.path() / "config" / "user-dirs.dirs");
        if (!c.file.empty()) {
            ASSERT_TRUE(
                writeFileAtomically(temp_.path() / "config" / "user-dirs.dirs", c.file).ok());
        }
        const fs::path expected = c.expected.is_absolute()
                                      ? c.expected
                                      : (c.expected.empty() ? home_ : home_ / c.expected);
        EXPECT_EQ(paths.userDirectory(c.directory), expected) << c.what;
    }
}

TEST_F(PathsXdgTest, RuntimeFolderIsTheEnvironmentsWhenItIsPrivate) {
    const fs::path runtime = makeFolder("run", 0700);
    auto environment = this->environment();
    environment["XDG_RUNTIME_DIR"] = runtime.string();
    EXPECT_EQ(PathsXdg(environment).runtimeDirectory().value(), runtime);
}

TEST_F(PathsXdgTest, WithoutAUsableRuntimeFolderAPrivateOneIsMade) {
    const fs::path expected = temp_.path() / ("korvane-runtime-" + std::to_string(::geteuid()));
    const fs::path open = makeFolder("open-run", 0755);
    struct Case {
        const char* what;
        std::optional<std::string> runtime;
    };
    const Case cases[] = {
        {"unset", std::nullopt},
        {"relative", "run"},
        {"missing", (temp_.path() / "missing").string()},
        {"open to others", open.string()},
    };
    for (const auto& c : cases) {
        auto environment = this->environment();
        if (c.runtime)
            environment["XDG_RUNTIME_DIR"] = *c.runtime;
        const auto runtime = PathsXdg(environment).runtimeDirectory();
        ASSERT_TRUE(runtime.ok()) << c.what << ": " << runtime.error().message;
        EXPECT_EQ(*runtime, expected) << c.what;
        EXPECT_EQ(modeOf(expected), fs::perms::owner_all) << c.what;
    }
}

TEST_F(PathsXdgTest, RuntimeFallbackPlantedByOthersIsRefused) {
    const fs::path fallback = temp_.path() / ("korvane-runtime-" + std::to_string(::geteuid()));
    ASSERT_EQ(::mkdir(fallback.c_str(), 0777), 0);
    ::chmod(fallback.c_str(), 0777);
    const auto runtime = PathsXdg(environment()).runtimeDirectory();
    ASSERT_FALSE(runtime.ok());
    EXPECT_EQ(runtime.error().code, "unsafe-folder");
}

TEST_F(PathsXdgTest, PrivateFoldersMustBelongToTheUserTheyAreFor) {
    // For another user, neither this user's runtime folder nor a fallback made by this process
    // counts as private.
    const fs::path runtime = makeFolder("run", 0700);
    auto environment = this->environment();
    environment["XDG_RUNTIME_DIR"] = runtime.string();
    const PathsXdg paths(environment, ::geteuid() + 1000);
    const auto result = paths.temporaryContentFolder();
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "unsafe-folder");
    EXPECT_FALSE(fs::exists(runtime / "korvane"));
}

}  // namespace
}  // namespace korvane::platform
