#include "core/logger.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

struct CapturingSink : LogSink {
    struct Line {
        LogLevel level;
        std::string subsystem, category, message;
    };
    std::vector<Line> lines;
    void write(LogLevel level, std::string_view subsystem, std::string_view category,
               std::string_view message) override {
        lines.push_back({level, std::string(subsystem), std::string(category), std::string(message)});
    }
};

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = setLogSink(sink_); }
    void TearDown() override {
        setLogSink(previous_);
        setPrivateLoggingEnabled(false);
        setMinimumLogLevel(LogLevel::Info);
    }
    std::shared_ptr<CapturingSink> sink_ = std::make_shared<CapturingSink>();
    std::shared_ptr<LogSink> previous_;
};

TEST_F(LoggerTest, RedactsPrivateValuesUnlessPrivateLoggingIsOn) {
    Logger log("app.korvane", "dictation");
    log.info("inserted {} characters: {}", 5, privateValue(std::string("hello")));
    setPrivateLoggingEnabled(true);
    log.info("inserted {} characters: {}", 5, privateValue(std::string("hello")));
    ASSERT_EQ(sink_->lines.size(), 2u);
    EXPECT_EQ(sink_->lines[0].message, "inserted 5 characters: <private>");
    EXPECT_EQ(sink_->lines[1].message, "inserted 5 characters: hello");
    EXPECT_EQ(sink_->lines[0].subsystem, "app.korvane");
    EXPECT_EQ(sink_->lines[0].category, "dictation");
}

TEST_F(LoggerTest, DropsMessagesBelowTheMinimumLevel) {
    Logger log("app.korvane", "test");
    setMinimumLogLevel(LogLevel::Warning);
    log.debug("hidden");
    log.info("hidden");
    log.error("shown {}", 1);
    ASSERT_EQ(sink_->lines.size(), 1u);
    EXPECT_EQ(sink_->lines[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace korvane
