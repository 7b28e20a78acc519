// The login item's contract, over the sim and over an XDG autostart entry in a settings folder of
// the test's own: registering turns it on, unregistering off, each as often as asked.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/atomic_file.h"
#include "platform/linux/files/applications/desktop_entries.h"
#include "platform/linux/files/applications/desktop_entry_command.h"
#include "platform/linux/system/login_item_autostart.h"
#include "platform/sim/system/login_item_sim.h"
#include "platform/system/login_item.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace login_item_contract {

namespace fs = std::filesystem;

struct SimBackend {
    static constexpr const char* kName = "Sim";
    LoginItem& port() { return item; }

    LoginItemSim item;
};

struct AutostartBackend {
    static constexpr const char* kName = "Autostart";
    LoginItem& port() { return item; }

    testing::TempFolder config;
    // A program that exists and may run, as the program's own file does.
    LoginItemAutostart item{config.path(), "/bin/true"};
};

template <class Backend>
using LoginItemContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, AutostartBackend>;
TYPED_TEST_SUITE(LoginItemContractTest, Backends, testing::BackendNames);

TYPED_TEST(LoginItemContractTest, RegisteringTurnsItOnAndUnregisteringOff) {
    EXPECT_EQ(this->port().status(), LoginItemStatus::notRegistered);
    ASSERT_TRUE(this->port().registerItem().ok());
    EXPECT_EQ(this->port().status(), LoginItemStatus::enabled);
    ASSERT_TRUE(this->port().registerItem().ok()) << "registering again is no failure";
    EXPECT_EQ(this->port().status(), LoginItemStatus::enabled);
    ASSERT_TRUE(this->port().unregisterItem().ok());
    EXPECT_EQ(this->port().status(), LoginItemStatus::notRegistered);
    EXPECT_TRUE(this->port().unregisterItem().ok()) << "nothing to remove is no failure";
}

// The entry as the desktop's session reads it.
std::string autostartEntryText(const LoginItemAutostart& item) {
    return readFile(item.entryFile()).valueOr("");
}

TEST(LoginItemAutostartTest, TheEntryStartsExactlyTheProgramWhateverItsPathHolds) {
    for (const std::string name : {"korvane", "Kor vane", "a\"b$c`d\\e", "odd\tname"}) {
        SCOPED_TRACE(name);
        testing::TempFolder config;
        const fs::path program = config.path() / "bin" / name;
        LoginItemAutostart item(config.path(), program);
        ASSERT_TRUE(item.registerItem().ok());
        const auto entry = parseDesktopEntry("korvane", autostartEntryText(item));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->name, "Korvane");
        const auto command = desktopEntryCommand(entry->exec, {});
        ASSERT_TRUE(command) << entry->exec;
        EXPECT_EQ(*command, std::vector<std::string>{program.string()});
        EXPECT_EQ(item.entryFile(), config.path() / "autostart" / "korvane.desktop");
    }
}

TEST(LoginItemAutostartTest, APercentSignIsWrittenAsTheEntrysEscapeOfIt) {
    // A lone percent sign would read as a field code ("%f": the files opened).
    EXPECT_EQ(autostartExecValue("/opt/a%f/korvane"), "\"/opt/a%%f/korvane\"");
}

TEST(LoginItemAutostartTest, StatusReadsWhatTheSessionWouldDoWithTheEntry) {
    struct Case {
        const char* name;
        const char* entry;
        LoginItemStatus status;
    };
    // Every entry as the program writes it; each case adds its own lines.
    const std::string head = "[Desktop Entry]\nType=Application\nName=Korvane\n";
    const Case cases[] = {
        {"on", "Exec=/bin/true\n", LoginItemStatus::enabled},
        {"hidden", "Exec=/bin/true\nHidden=true\n", LoginItemStatus::notRegistered},
        {"switched off by a session tool", "Exec=/bin/true\nX-GNOME-Autostart-enabled=false\n",
         LoginItemStatus::notRegistered},
        {"program gone", "Exec=/nowhere/korvane\n", LoginItemStatus::notFound},
        {"broken quoting", "Exec=\"/bin/true\n", LoginItemStatus::notFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempFolder config;
        LoginItemAutostart item(config.path(), "/bin/true");
        ASSERT_TRUE(writeFileAtomically(item.entryFile(), head + c.entry).ok());
        EXPECT_EQ(item.status(), c.status);
        if (c.status != LoginItemStatus::enabled) {
            // Registering mends what the session would not start.
            ASSERT_TRUE(item.registerItem().ok());
            EXPECT_EQ(item.status(), LoginItemStatus::enabled);
        }
    }
}

TEST(LoginItemAutostartTest, AFileThatIsNoEntryIsNotRegistered) {
    testing::TempFolder config;
    LoginItemAutostart item(config.path(), "/bin/true");
    ASSERT_TRUE(writeFileAtomically(item.entryFile(), "garbage without a group").ok());
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
}

TEST(LoginItemAutostartTest, WhatCannotBeDoneFailsAndLeavesTheFolderAsItWas) {
    testing::TempFolder config;
    LoginItemAutostart item(config.path(), "/bin/true");
    // A folder where the entry belongs is neither overwritten nor removed.
    fs::create_directories(item.entryFile());
    EXPECT_FALSE(item.registerItem().ok());
    EXPECT_FALSE(item.unregisterItem().ok());
    EXPECT_TRUE(fs::is_directory(item.entryFile()));

    LoginItemAutostart nowhere(config.path(), fs::path());
    const auto refused = nowhere.registerItem();
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().code, "no-program");
}

TEST(LoginItemAutostartTest, TheRunningProgramIsFoundByItsOwnFile) {
    const fs::path own = LoginItemAutostart::runningExecutable();
    ASSERT_TRUE(own.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(own));
}

}  // namespace login_item_contract
}  // namespace korvane::platform
