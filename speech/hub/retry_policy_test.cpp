#include "speech/hub/retry_policy.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "core/logger.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"

namespace korvane::speech {
namespace {

class RetryLoopTest : public ::testing::Test {
protected:

    // Runs the loop over a scripted list of attempt results; records the waits instead of
    // sleeping.
    // Each step is the failure of that attempt, or nothing for a success with the value 7.
    HubResult<int> run(std::vector<std::optional<HubError>> script, bool cancelWaits = false) {
        std::function<HubResult<int>(int)> operation = [&, script](int attempt) -> HubResult<int> {
            attempts_.push_back(attempt);
            const auto& step = script.at(static_cast<std::size_t>(attempt - 1));
            if (step)
                return fail(*step);
            return 7;
        };
        RetrySleeper sleeper = [&](Duration delay, const CancellationToken&) {
            waits_.push_back(std::chrono::duration<double>(delay).count());
            return !cancelWaits;
        };
        return withDownloadRetry<int>("model.bin", 4, logger_, 1.0, operation, sleeper);
    }

    static HubError status(int code) {
        return DownloadError::downloadFailed("model.bin", UnderlyingError::httpStatus(code));
    }
    static HubError busy(std::optional<double> retryAfter) {
        HubError error = DownloadError::rateLimited(503, "busy");
        return retryAfter ? error.withRetryAfter(*retryAfter) : error;
    }

    korvane::testing::LogCapture logs_{"RetryPolicyTest"};
    AppLogger logger_{"RetryPolicyTest"};
    std::vector<int> attempts_;
    std::vector<double> waits_;
};

TEST_F(RetryLoopTest, BacksOffOneTwoFourThenReturnsTheLastError) {
    auto result = run({status(502), status(502), status(502), status(502)});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error(), status(502));
    EXPECT_EQ(attempts_, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(waits_, (std::vector<double>{1, 2, 4}));
    ASSERT_EQ(logs_.messages().size(), 3u);
    EXPECT_EQ(logs_.messages()[0],
              "Download attempt 1 for model.bin failed: <private>. Retrying in 1.0s.");
}

TEST_F(RetryLoopTest, ServerRetryAfterRaisesTheWaitUpToThirtySeconds) {
    struct Case {
        int failingAttempts;
        double retryAfter;
        double expectedLastWait;
        bool suffix;
    };
    const Case cases[] = {
        {1, 10, 10, true}, {1, 3600, 30, true}, {3, 2, 4, false}, {2, 2, 2, false}};
    for (const auto& c : cases) {
        attempts_.clear();
        waits_.clear();
        logs_.clear();
        std::vector<std::optional<HubError>> script(static_cast<std::size_t>(c.failingAttempts),
                                                    busy(c.retryAfter));
        script.push_back(std::nullopt);
        auto result = run(script);
        ASSERT_TRUE(result);
        EXPECT_EQ(*result, 7);
        ASSERT_FALSE(waits_.empty());
        EXPECT_EQ(waits_.back(), c.expectedLastWait) << c.retryAfter;
        const auto line = logs_.messages().back();
        EXPECT_EQ(line.find(" (server Retry-After).") != std::string::npos, c.suffix) << line;
        EXPECT_NE(line.find(fmt::format("Retrying in {:.1f}s", c.expectedLastWait)),
                  std::string::npos);
    }
}

TEST_F(RetryLoopTest, TheErrorAfterTheLastAttemptIsUnwrapped) {
    auto result = run({busy(1), busy(1), busy(1), busy(1)});
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.error().retryAfter());
    EXPECT_TRUE(result.error().is(DownloadError::Kind::rateLimited));
}

TEST_F(RetryLoopTest, PermanentErrorsEndAtOnceWithoutWarning) {
    for (const HubError& error : {status(404), status(600), HubError(Error{"cancelled", "x"}),
                                  HubError(DownloadError::networkDisabled("download(x)"))}) {
        attempts_.clear();
        auto result = run({error, std::nullopt});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), error);
        EXPECT_EQ(attempts_.size(), 1u);
    }
    EXPECT_TRUE(logs_.messages().empty());
}

TEST_F(RetryLoopTest, CancelledWaitEndsTheLoop) {
    auto result = run({status(500), std::nullopt}, /*cancelWaits=*/true);
    ASSERT_FALSE(result);
    EXPECT_TRUE(RetryPolicy::isCancellation(result.error()));
    EXPECT_EQ(attempts_.size(), 1u);
}

TEST(RetryPolicyTest, TransientErrors) {
    struct Case {
        HubError error;
        bool transient;
    };
    const Case cases[] = {
        {DownloadError::downloadFailed("p", UnderlyingError::httpStatus(500)), true},
        {DownloadError::downloadFailed("p", UnderlyingError::httpStatus(599)), true},
        {DownloadError::downloadFailed("p", UnderlyingError::httpStatus(600)), false},
        {DownloadError::downloadFailed("p", UnderlyingError::httpStatus(404)), false},
        {DownloadError::downloadFailed("p", {"Disk", 503, "other domain"}), false},
        {DownloadError::rateLimited(429, "m"), true},
        {HubError(DownloadError::rateLimited(429, "m")).withRetryAfter(3), false},
        {DownloadError::stalled("p", 120), true},
        {DownloadError::invalidArtifact("p", "empty file"), true},
        {DownloadError::invalidResponse(), false},
        {DownloadError::networkDisabled("x"), false},
        {Error{"timeout", "t"}, true},
        {Error{"connection", "c"}, true},
        {Error{"no-network", "n"}, true},
        {Error{"tls", "t"}, true},
        {Error{"cancelled", "c"}, false},
        {Error{"io", "disk full"}, false},
        {ModelRegistryError{ModelRegistryError::Code::invalidURL, "x"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RetryPolicy::isTransient(c.error), c.transient) << c.error.description();
}

TEST(RetryPolicyTest, RealSleeperWakesOnCancellation) {
    CancellationSource source;
    source.cancel();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(realRetrySleeper()(std::chrono::hours(1), source.token()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, korvane::testing::kEventDeadline)
        << "slept on, though cancelled";
    EXPECT_TRUE(realRetrySleeper()(std::chrono::milliseconds(1), CancellationToken{}));
}

}  // namespace
}  // namespace korvane::speech
