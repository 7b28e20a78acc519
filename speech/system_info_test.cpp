#include "speech/system_info.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/logger.h"
#include "platform/sim/system/host_info_sim.h"
#include "speech/testing/sim_speech_environment.h"

namespace korvane::speech {
namespace {

platform::HostFacts facts() {
    platform::HostFacts f;
    f.osName = "Debian GNU/Linux 12 (bookworm)";
    f.kernelRelease = "6.1.0-18-amd64";
    f.cpuName = "AMD Ryzen 7 7840U";
    f.machineModel = "ThinkPad";
    f.physicalMemoryBytes = 16ull << 30;
    f.processorCount = 16;
    f.activeProcessorCount = 8;
    return f;
}

TEST(SystemInfo, SummaryNamesOsArchitectureChipCoresAndMemory) {
    const platform::HostInfoSim host(facts());
    EXPECT_EQ(SystemInfo::summary(host),
              "Debian GNU/Linux 12 (bookworm), kernel 6.1.0-18-amd64, arch=" +
                  std::string(SystemInfo::buildArchitecture()) +
                  ", chip=AMD Ryzen 7 7840U, cores=8/16, mem=16 GB, rosetta=false");
}

TEST(SystemInfo, ChipFallsBackToMachineModelThenUnknownChip) {
    auto f = facts();
    f.cpuName.reset();
    EXPECT_NE(SystemInfo::summary(platform::HostInfoSim(f)).find(", chip=ThinkPad,"),
              std::string::npos);
    f.machineModel = "Unknown";
    const std::string summary = SystemInfo::summary(platform::HostInfoSim(f));
    EXPECT_NE(summary.find(", chip=UnknownChip,"), std::string::npos);
    EXPECT_TRUE(summary.ends_with(", rosetta=false"));
}

TEST(SystemInfo, MemoryIsFormattedInBinaryUnits) {
    const std::pair<std::uint64_t, const char*> cases[] = {
        {16ull << 30, "16 GB"}, {(31ull << 29), "15.5 GB"}, {512ull << 20, "512 MB"},
        {1023, "1023 bytes"},   {2ull << 40, "2 TB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(SystemInfo::formatMemory(bytes), text);
}

TEST(SystemInfo, MemoryReadingsComeFromTheInstalledHost) {
    EXPECT_EQ(SystemInfo::residentMemoryBytes(), std::nullopt) << "no host installed";
    const testing::SimSpeechEnvironment environment(
        platform::HostInfoSim(facts(), {1024u * 1024, 2048u * 1024}));
    EXPECT_EQ(SystemInfo::residentMemoryBytes(), 1024u * 1024);
    EXPECT_EQ(SystemInfo::peakResidentMemoryBytes(), 2048u * 1024);
}

struct CountingSink : LogSink {
    std::atomic<int> hostLines{0};
    void write(LogLevel, std::string_view, std::string_view, std::string_view message) override {
        if (message.starts_with("Host environment: "))
            ++hostLines;
    }
};

TEST(SystemInfoReporter, WritesTheHostLineOncePerReporter) {
    auto sink = std::make_shared<CountingSink>();
    auto previous = setLogSink(sink);
    const platform::HostInfoSim host(facts());
    SystemInfoReporter reporter(host);
    const AppLogger asr("ASR");
    const AppLogger diarizer("Diarizer");
    {
        std::thread a([&] { reporter.logOnce(asr); });
        std::thread b([&] { reporter.logOnce(diarizer); });
        a.join();
        b.join();
    }
    reporter.logOnce(asr);
    setLogSink(previous);

    EXPECT_EQ(sink->hostLines.load(), 1);
}

TEST(SystemInfoReporter, TheSharedReporterIsTheInstalledOne) {
    auto sink = std::make_shared<CountingSink>();
    auto previous = setLogSink(sink);
    {
        const testing::SimSpeechEnvironment first;
        EXPECT_EQ(&SystemInfoReporter::shared(), first.environment().systemInfoReporter);
        SystemInfoReporter::shared().logOnce(AppLogger("ASR"));
        SystemInfoReporter::shared().logOnce(AppLogger("ASR"));
    }
    {
        // A test of its own gets a reporter of its own, which logs its line again.
        const testing::SimSpeechEnvironment second;
        SystemInfoReporter::shared().logOnce(AppLogger("ASR"));
    }
    setLogSink(previous);
    EXPECT_EQ(sink->hostLines.load(), 2);
}

}  // namespace
}  // namespace korvane::speech
