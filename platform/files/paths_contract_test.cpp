// The paths port's contract, over the sim and over the XDG conventions of the Linux adapter.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "core/files/atomic_file.h"
#include "platform/files/paths.h"
#include "platform/linux/files/paths_xdg.h"
#include "platform/sim/files/paths_sim.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace paths_contract {

namespace fs = std::filesystem;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    Paths& port() { return paths; }

    testing::TempFolder temp;
    PathsSim paths{temp.path() / "root"};
};

struct XdgBackend {
    static constexpr const char* kName = "Xdg";
    XdgBackend() {
        fs::create_directories(temp.path() / "home");
        ::mkdir((temp.path() / "run").c_str(), 0700);
    }
    Paths& port() { return paths; }

    testing::TempFolder temp;
    PathsXdg paths{{{"HOME", (temp.path() / "home").string()},
                    {"TMPDIR", temp.path().string()},
                    {"XDG_RUNTIME_DIR", (temp.path() / "run").string()}}};
};

template <class Backend>
using PathsContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, XdgBackend>;
TYPED_TEST_SUITE(PathsContractTest, Backends, testing::BackendNames);

fs::perms modeOf(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

TYPED_TEST(PathsContractTest, BaseFoldersAreAbsoluteAndUserFoldersDefaultUnderHome) {
    const Paths& paths = this->port();
    const fs::path bases[] = {paths.home(), paths.configHome(), paths.dataHome(),
                              paths.cacheHome()};
    for (const auto& base : bases)
        EXPECT_TRUE(base.is_absolute()) << base;
    EXPECT_EQ(std::set<fs::path>(std::begin(bases), std::end(bases)).size(), 4u);
    for (const auto directory :
         {UserDirectory::Desktop, UserDirectory::Downloads, UserDirectory::Pictures,
          UserDirectory::Documents, UserDirectory::Music, UserDirectory::Videos}) {
        EXPECT_EQ(paths.userDirectory(directory),
                  paths.home() / userDirectoryDefaultName(directory));
    }
}

TYPED_TEST(PathsContractTest, TemporaryContentFolderIsCreatedPrivateAndReused) {
    const Paths& paths = this->port();
    const auto runtime = paths.runtimeDirectory();
    ASSERT_TRUE(runtime.ok()) << runtime.error().message;
    EXPECT_EQ(modeOf(*runtime), fs::perms::owner_all);

    const mode_t previous = ::umask(0);  // even a permissive umask gives 0700
    const auto created = paths.temporaryContentFolder();
    ::umask(previous);
    ASSERT_TRUE(created.ok()) << created.error().message;
    EXPECT_EQ(*created, *runtime / "korvane");
    EXPECT_EQ(modeOf(*created), fs::perms::owner_all);

    const auto again = paths.temporaryContentFolder();
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(*again, *created);
}

TYPED_TEST(PathsContractTest, TemporaryContentFolderThatIsNotPrivateIsRefused) {
    const Paths& paths = this->port();
    const auto runtime = paths.runtimeDirectory();
    ASSERT_TRUE(runtime.ok());
    const fs::path folder = *runtime / "korvane";
    const fs::path elsewhere = *runtime / "elsewhere";
    fs::create_directories(elsewhere);
    auto plantFolder = [&](mode_t mode) {
        ASSERT_EQ(::mkdir(folder.c_str(), mode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    };
    struct Case {
        const char* what;
        std::function<void()> plant;
    };
    const Case cases[] = {
        {"group-readable", [&] { plantFolder(0750); }},
        {"world-writable", [&] { plantFolder(0777); }},
        {"a link to another folder", [&] { fs::create_directory_symlink(elsewhere, folder); }},
        {"a file", [&] { ASSERT_TRUE(writeFileAtomically(folder, "x").ok()); }},
        {"owned by someone else",
         [&] {
             plantFolder(0700);
             // Only root can give a folder away; elsewhere this case cannot be set up.
             if (::chown(folder.c_str(), ::geteuid() + 1000, -1) != 0)
                 fs::remove_all(folder);
         }},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        c.plant();
        if (!fs::exists(fs::symlink_status(folder)))
            continue;
        const auto planted = modeOf(folder);
        const auto result = paths.temporaryContentFolder();
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.error().code, "unsafe-folder") << c.what;
        EXPECT_EQ(modeOf(folder), planted) << c.what << ": a refused folder is left as it was";
    }
}

}  // namespace paths_contract
}  // namespace korvane::platform
