#include "speech/app_logger.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <vector>

#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

// A pipe standing in for standard error and standard output of the console mirror.
class Pipe {
public:
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            read_ = fds[0];
            write_ = fds[1];
        }
    }
    ~Pipe() {
        ::close(read_);
        ::close(write_);
    }
    int readEnd() const { return read_; }
    int writeEnd() const { return write_; }
    std::string drain() const {
        std::string text;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(read_, buffer, sizeof buffer)) > 0)
            text.append(buffer, n);
        return text;
    }

private:
    int read_ = -1;
    int write_ = -1;
};

class AppLoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMinimumLogLevel(LogLevel::Debug);
        AppLogger::setConsoleDescriptorsForTest(error_.writeEnd(), output_.writeEnd());
    }
    void TearDown() override {
        AppLogger::setConsoleDescriptorsForTest(-1, -1);
        AppLogger::setMinimumLevel(AppLogger::Level::debug);
        AppLogger::setMirrorsToConsole(true);
        setMinimumLogLevel(LogLevel::Info);
    }

    korvane::testing::LogCapture logs_;
    Pipe error_;
    Pipe output_;
};

TEST_F(AppLoggerTest, DefaultsLetEveryLevelThroughAndMirrorWarningsAndWorse) {
    EXPECT_EQ(AppLogger::minimumLevel(), AppLogger::Level::debug);
    EXPECT_TRUE(AppLogger::mirrorsToConsole());
    EXPECT_EQ(AppLogger("AudioConverter").subsystem(), "com.tamberforge");
}

struct FilterCase {
    AppLogger::Level minimum;
    bool mirrors;
    AppLogger::Level level;
    bool logged;
    const char* consoleName;  // null when nothing reaches the console
};

TEST_F(AppLoggerTest, MinimumLevelAndMirrorDecideBothOutputs) {
    using L = AppLogger::Level;
    const FilterCase cases[] = {
        {L::debug, true, L::debug, true, nullptr},    {L::debug, true, L::info, true, nullptr},
        {L::debug, true, L::notice, true, nullptr},   {L::debug, true, L::warning, true, "WARN"},
        {L::debug, true, L::error, true, "ERROR"},    {L::debug, true, L::fault, true, "FAULT"},
        {L::error, true, L::warning, false, nullptr}, {L::error, true, L::error, true, "ERROR"},
        {L::debug, false, L::fault, true, nullptr},
    };
    const AppLogger logger("AudioConverter");
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "minimum " << static_cast<int>(c.minimum) << " level "
                                        << static_cast<int>(c.level) << " mirrors " << c.mirrors);
        logs_.clear();
        AppLogger::setMinimumLevel(c.minimum);
        AppLogger::setMirrorsToConsole(c.mirrors);
        logger.log(c.level, "converted 3 buffers");
        EXPECT_EQ(logs_.lines().size(), c.logged ? 1u : 0u);
        const std::string console = error_.drain();
        if (!c.consoleName) {
            EXPECT_EQ(console, "");
            continue;
        }
        const std::regex line(R"(\[\d\d:\d\d:\d\d\.\d\d\d\] \[)" + std::string(c.consoleName) +
                              R"(\] \[Tamberlune\.AudioConverter\] converted 3 buffers\n)");
        EXPECT_TRUE(std::regex_match(console, line)) << console;
    }
}

TEST_F(AppLoggerTest, WritesSubsystemCategoryAndLevelToTheCoreLog) {
    const AppLogger logger("com.tamberlune.tts", "G2PModel");
    logger.warning("vocabulary missing");
    logger.notice("loaded");
    ASSERT_EQ(logs_.lines().size(), 2u);
    EXPECT_EQ(logs_.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(logs_.lines()[0].subsystem, "com.tamberlune.tts");
    EXPECT_EQ(logs_.lines()[0].category, "G2PModel");
    EXPECT_EQ(logs_.lines()[0].message, "vocabulary missing");
    EXPECT_EQ(logs_.lines()[1].level, LogLevel::Notice);
    // The console prefix is the package's, whatever the subsystem.
    EXPECT_NE(error_.drain().find("] [WARN] [Tamberlune.G2PModel] vocabulary missing\n"),
              std::string::npos);
}

TEST_F(AppLoggerTest, MessagesAreWrittenAsIsWithOneLineFeedAdded) {
    const AppLogger logger("ASR");
    logger.error("first\nsecond\n");
    const std::string console = error_.drain();
    EXPECT_TRUE(console.ends_with("[Tamberlune.ASR] first\nsecond\n\n")) << console;
    // Plain text that looks like a format string is not expanded.
    logger.log(AppLogger::Level::error, "{} %s");
    EXPECT_TRUE(error_.drain().ends_with("{} %s\n"));
    EXPECT_EQ(logs_.lines().back().message, "{} %s");
}

TEST_F(AppLoggerTest, PrivateValuesAreRedactedInBothOutputs) {
    const AppLogger logger("AsrModels");
    logger.warning("Vocabulary file not found at {}",
                   privateValue(std::string("/home/ada/x.json")));
    EXPECT_EQ(logs_.lines().back().message, "Vocabulary file not found at <private>");
    EXPECT_TRUE(error_.drain().ends_with("Vocabulary file not found at <private>\n"));

    // Below the minimum level nothing is formatted or written.
    AppLogger::setMinimumLevel(AppLogger::Level::error);
    logger.warning("dropped {}", 1);
    EXPECT_EQ(logs_.lines().size(), 1u);
}

TEST_F(AppLoggerTest, DefaultSubsystemAppliesOnlyToLaterLoggers) {
    const AppLogger before("VadManager");
    AppLogger::setDefaultSubsystem("com.example.other");
    const AppLogger after("VadManager");
    AppLogger::setDefaultSubsystem("com.tamberforge");
    EXPECT_EQ(before.subsystem(), "com.tamberforge");
    EXPECT_EQ(after.subsystem(), "com.example.other");
}

TEST_F(AppLoggerTest, FailedConsoleWriteIsReportedOnStandardOutput) {
    // The read end of a pipe cannot be written to.
    AppLogger::setConsoleDescriptorsForTest(error_.readEnd(), output_.writeEnd());
    AppLogger("Diarizer").fault("lost");
    EXPECT_EQ(output_.drain(), "Failed to write to stderr: Bad file descriptor\n");
    ASSERT_EQ(logs_.lines().size(), 1u);
}

}  // namespace
}  // namespace korvane::speech
