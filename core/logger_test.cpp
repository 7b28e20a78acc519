#include "core/logger.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/testing/log_capture.h"

namespace korvane {
namespace {

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override {
        setPrivateLoggingEnabled(false);
        setMinimumLogLevel(LogLevel::Info);
    }
    testing::LogCapture logs_;
};

TEST_F(LoggerTest, RedactsPrivateValuesUnlessPrivateLoggingIsOn) {
    Logger log("app.korvane", "dictation");
    log.info("inserted {} characters: {}", 5, privateValue(std::string("hello")));
    setPrivateLoggingEnabled(true);
    log.info("inserted {} characters: {}", 5, privateValue(std::string("hello")));
    ASSERT_EQ(logs_.lines().size(), 2u);
    EXPECT_EQ(logs_.lines()[0].message, "inserted 5 characters: <private>");
    EXPECT_EQ(logs_.lines()[1].message, "inserted 5 characters: hello");
    EXPECT_EQ(logs_.lines()[0].subsystem, "app.korvane");
    EXPECT_EQ(logs_.lines()[0].category, "dictation");
}

TEST_F(LoggerTest, DropsMessagesBelowTheMinimumLevel) {
    Logger log("app.korvane", "test");
    setMinimumLogLevel(LogLevel::Warning);
    log.debug("hidden");
    log.info("hidden");
    log.error("shown {}", 1);
    ASSERT_EQ(logs_.lines().size(), 1u);
    EXPECT_EQ(logs_.lines()[0].level, LogLevel::Error);
}

}  // namespace
}  // namespace korvane
