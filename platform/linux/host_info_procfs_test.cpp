#include "platform/linux/host_info_procfs.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <map>

#include "core/files/atomic_file.h"
#include "platform/testing/temp_folder.h"

namespace korvane::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCpuinfo =
    "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i7-1165G7 @ "
    "2.80GHz\n\nprocessor\t: 1\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) "
    "i7-1165G7 @ 2.80GHz\n\n";

class HostInfoProcfsTest : public ::testing::Test {
protected:
    void write(const std::map<std::string, std::string>& files) {
        for (const auto& [path, content] : files) {
            ASSERT_TRUE(writeFileAtomically(temp_.path() / path, content).ok()) << path;
        }
    }
    HostFacts facts() const { return HostInfoProcfs(temp_.path()).facts(); }

    testing::TempFolder temp_;
};

TEST_F(HostInfoProcfsTest, ReadsAFullFixture) {
    write({
        {"etc/os-release",
         "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
         "VERSION_ID=\"12\"\nID=debian\n"},
        {"proc/sys/kernel/osrelease", "6.1.0-18-amd64\n"},
        {"proc/cpuinfo", std::string(kCpuinfo)},
        {"proc/meminfo", "MemTotal:       16318540 kB\nMemFree:         1234 kB\n"},
        {"sys/class/dmi/id/product_name", "ThinkPad X1 Carbon Gen 9\n"},
        {"sys/firmware/devicetree/base/model", std::string("Raspberry Pi 4\0", 15)},
        {"sys/devices/system/cpu/present", "0-7\n"},
        {"sys/devices/system/cpu/online", "0-3,6\n"},
    });
    const HostFacts facts = this->facts();
    EXPECT_EQ(facts.osName, "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(facts.kernelRelease, "6.1.0-18-amd64");
    EXPECT_EQ(facts.osVersionText(), "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64");
    EXPECT_EQ(facts.cpuName, "Intel(R) Core(TM) i7-1165G7 @ 2.80GHz");
    EXPECT_EQ(facts.machineModel, "ThinkPad X1 Carbon Gen 9");
    EXPECT_EQ(facts.physicalMemoryBytes, std::uint64_t{16318540} * 1024);
    EXPECT_EQ(facts.processorCount, 8u);
    EXPECT_EQ(facts.activeProcessorCount, 5u);
}

TEST_F(HostInfoProcfsTest, FallsBackWhereFilesAreMissingOrEmpty) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        std::string osName;
        std::string machineModel;
        unsigned processors;
    };
    const std::vector<Case> cases = {
        {"nothing at all", {}, "Linux", "Unknown", 1},
        {"os-release in /usr/lib, device-tree model, processors from cpuinfo",
         {{"usr/lib/os-release", "NAME=Fedora\nVERSION=\"40 (Workstation Edition)\"\n"},
          {"sys/class/dmi/id/product_name", "\n"},
          {"sys/firmware/devicetree/base/model", std::string("Raspberry Pi 4 Model B\0", 23)},
          {"proc/cpuinfo", std::string(kCpuinfo)}},
         "Fedora 40 (Workstation Edition)",
         "Raspberry Pi 4 Model B",
         2},
        {"a malformed CPU list counts as none",
         {{"etc/os-release", "# comment\nNAME='Arch Linux'\n"},
          {"sys/devices/system/cpu/present", "0-x\n"},
          {"proc/cpuinfo", std::string(kCpuinfo)}},
         "Arch Linux",
         "Unknown",
         2},
        {"a CPU list past the kernel's processors counts as none",
         {{"sys/devices/system/cpu/present", "0-4294967295\n"},
          {"sys/devices/system/cpu/online", "0-4294967295\n"},
          {"proc/cpuinfo", std::string(kCpuinfo)}},
         "Linux",
         "Unknown",
         2},
    };
    for (const auto& c : cases) {
        fs::remove_all(temp_.path() / "etc");
        fs::remove_all(temp_.path() / "usr");
        fs::remove_all(temp_.path() / "proc");
        fs::remove_all(temp_.path() / "sys");
        write(c.files);
        const HostFacts facts = this->facts();
        EXPECT_EQ(facts.osName, c.osName) << c.what;
        EXPECT_EQ(facts.machineModel, c.machineModel) << c.what;
        EXPECT_EQ(facts.processorCount, c.processors) << c.what;
        EXPECT_EQ(facts.activeProcessorCount, c.processors) << c.what;
    }
    // With no cpuinfo there is no processor name, and no meminfo no memory size.
    fs::remove_all(temp_.path() / "proc");
    EXPECT_EQ(facts().cpuName, std::nullopt);
    EXPECT_EQ(facts().physicalMemoryBytes, std::nullopt);
    EXPECT_EQ(facts().kernelRelease, "");
    EXPECT_EQ(facts().osVersionText(), facts().osName);
}

TEST_F(HostInfoProcfsTest, ReadsResidentAndPeakMemoryFromProcStatus) {
    const std::string status = "Name:\tx\nVmHWM:\t  2048 kB\nVmRSS:\t  1024 kB\nThreads: 3\n";
    EXPECT_EQ(statusMemoryBytes(status, "VmRSS"), 1024u * 1024);
    EXPECT_EQ(statusMemoryBytes(status, "VmHWM"), 2048u * 1024);
    EXPECT_FALSE(statusMemoryBytes(status, "VmSwap"));
    EXPECT_FALSE(statusMemoryBytes("VmRSS: lots\n", "VmRSS"));

    write({{"proc/self/status", status}});
    EXPECT_EQ(HostInfoProcfs(temp_.path()).processMemory(),
              (ProcessMemory{1024u * 1024, 2048u * 1024}));
    fs::remove_all(temp_.path() / "proc");
    EXPECT_EQ(HostInfoProcfs(temp_.path()).processMemory(), ProcessMemory{});
}

TEST(HostInfoProcfsRealTest, ReadsThisMachine) {
    const HostFacts facts = HostInfoProcfs().facts();
    struct utsname names {};
    ASSERT_EQ(::uname(&names), 0);
    EXPECT_EQ(facts.kernelRelease, names.release);
    EXPECT_FALSE(facts.osName.empty());
    ASSERT_TRUE(facts.physicalMemoryBytes.has_value());
    EXPECT_EQ(
        *facts.physicalMemoryBytes / 4096,
        static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE) / 4096);
    EXPECT_EQ(facts.activeProcessorCount, static_cast<unsigned>(::sysconf(_SC_NPROCESSORS_ONLN)));

    // This process: resident memory is positive and never above its peak.
    const ProcessMemory memory = HostInfoProcfs().processMemory();
    ASSERT_TRUE(memory.residentBytes && memory.peakResidentBytes);
    EXPECT_GT(*memory.residentBytes, 0u);
    EXPECT_LE(*memory.residentBytes, *memory.peakResidentBytes);
}

}  // namespace
}  // namespace korvane::platform
