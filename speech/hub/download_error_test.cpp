#include "speech/hub/download_error.h"

#include <gtest/gtest.h>

namespace korvane::speech {
namespace {

TEST(DownloadErrorTest, DescriptionsReadAsTheUserSeesThem) {
    struct Case {
        DownloadError error;
        std::string expected;
    };
    const Case cases[] = {
        {DownloadError::rateLimited(429, "Rate limited while listing files (HTTP 429)"),
         "Hugging Face rate limit encountered: Rate limited while listing files (HTTP 429)"},
        {DownloadError::downloadFailed("a/b.bin", UnderlyingError::httpStatus(404)),
         "Failed to download a/b.bin: HTTP error 404"},
        {DownloadError::modelNotFound("Encoder.mlmodelc"),
         "Model file not found: Encoder.mlmodelc"},
        {DownloadError::htmlErrorResponse("sub", "<html>"),
         "HuggingFace returned HTML instead of JSON for sub (rate limit or server issue): <html>"},
        {DownloadError::invalidArtifact("w.bin", "empty file"),
         "Downloaded artifact for w.bin is invalid (empty file); refusing to cache it."},
        {DownloadError::stalled("w.bin", 120),
         "Download of w.bin stalled (no meaningful progress for 120s); canceled for retry."},
        {DownloadError::stalled("w.bin", 90.9),
         "Download of w.bin stalled (no meaningful progress for 90s); canceled for retry."},
        {DownloadError::networkDisabled("download(w.bin)"),
         "Tamberlune offline mode: download(w.bin) blocked"},
        {DownloadError::modelMissing("Tamberforge/x", {"a", "b"}),
         "Tamberlune offline mode: required models missing for Tamberforge/x: a, b"},
        {DownloadError::invalidResponse(), "Received an invalid response from Hugging Face."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.description(), c.expected);
}

TEST(DownloadErrorTest, HubErrorKeepsItsCauseAndRetryHint) {
    const HubError rateLimited = DownloadError::rateLimited(503, "busy");
    const HubError hinted = rateLimited.withRetryAfter(-4);
    EXPECT_TRUE(hinted.is(DownloadError::Kind::rateLimited));
    EXPECT_EQ(hinted.retryAfter(), 0.0);  // never negative
    EXPECT_EQ(hinted.withoutRetryAfter(), rateLimited);
    EXPECT_EQ(rateLimited.toError().code, "download.rate-limited");

    const HubError transport = Error{"timeout", "The request timed out."};
    EXPECT_EQ(transport.download(), nullptr);
    EXPECT_EQ(transport.toError(), (Error{"timeout", "The request timed out."}));
    const HubError registry = ModelRegistryError{ModelRegistryError::Code::invalidURL, "x y"};
    EXPECT_EQ(registry.description(), "Invalid URL construction: x y");
}

}  // namespace
}  // namespace korvane::speech
