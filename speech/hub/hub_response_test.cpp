#include "speech/hub/hub_response.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/testing/temp_folder.h"
#include "speech/hub/hub_artifact.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;

HttpResponse head(int status, HttpHeaders headers = {}) {
    HttpResponse response;
    response.status = status;
    response.headers = std::move(headers);
    return response;
}

TEST(HubResponseTest, MarkupSniff) {
    struct Case {
        std::string body;
        bool markup;
    };
    const Case cases[] = {
        {"\n\n<!DOCTYPE HTML><html>", true},
        {"  <html lang=en>", true},
        {"<?xml version=\"1.0\"?><Error/>", true},
        {"[{\"path\":\"a\"}]", false},
        {"", false},
        {std::string(600, ' ') + "<html>", false},  // beyond the first 512 bytes
        {"\xff<html>", false},                      // a bad byte is not blank
    };
    for (const auto& c : cases)
        EXPECT_EQ(looksLikeHTML(c.body), c.markup) << c.body;
}

TEST(HubResponseTest, ListingBodyCheck) {
    EXPECT_TRUE(rejectHTMLListingBody("[]", ""));
    // The cut at 512 bytes falls inside a two-byte character: strict decoding fails, the sniff
    // finds no markup, the JSON passes.
    std::string json = "[{\"path\":\"" + std::string(511 - 10, 'a') + "\xc3\xa9\"}]";
    ASSERT_GT(json.size(), 512u);
    EXPECT_TRUE(rejectHTMLListingBody(json, "sub"));

    auto tag = rejectHTMLListingBody("   <Error>denied</Error>", "a/b");
    ASSERT_FALSE(tag);
    EXPECT_EQ(tag.error(),
              HubError(DownloadError::htmlErrorResponse("a/b", "<Error>denied</Error>")));
    auto longPage = rejectHTMLListingBody("<p>" + std::string(200, 'x'), "");
    ASSERT_FALSE(longPage);
    EXPECT_EQ(longPage.error().download()->text.size(), 100u);
    auto undecodable = rejectHTMLListingBody("<html>\xff", "");
    ASSERT_FALSE(undecodable);
    EXPECT_EQ(undecodable.error().download()->text, "");
}

TEST(HubResponseTest, RetryAfter) {
    const WallTime now = std::chrono::system_clock::from_time_t(1'700'000'000);  // 2023-11-14
    struct Case {
        std::optional<std::string> header;
        std::optional<double> seconds;
    };
    const Case cases[] = {
        {"120", 120.0},
        {"-3", 0.0},
        {"1.5", 1.5},
        {"1e1", 10.0},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"soon", std::nullopt},
        {"Sun, 06 Nov 1994 08:49:37 GMT", 0.0},
        {"Tue, 14 Nov 2023 22:15:00 GMT", 100.0},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        HttpHeaders headers;
        if (c.header)
            headers.add("Retry-After", *c.header);
        EXPECT_EQ(retryAfterSeconds(headers, now), c.seconds) << c.header.value_or("(none)");
    }
}

TEST(HubResponseTest, ResumeValidatorPrefersAStrongTag) {
    EXPECT_EQ(resumeValidator({{"ETag", "\"abc\""}, {"Last-Modified", "d"}}), "\"abc\"");
    EXPECT_EQ(resumeValidator({{"ETag", "W/\"abc\""}, {"Last-Modified", "d"}}), "d");
    EXPECT_EQ(resumeValidator({{"ETag", "W/\"abc\""}}), std::nullopt);
    EXPECT_EQ(resumeValidator({}), std::nullopt);
}

class AcceptTransferTest : public ::testing::Test {
protected:
    std::string contents() {
        std::ifstream in(partial_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    platform::testing::TempFolder folder_;
    fs::path partial_ = folder_.path() / "w.bin.partial";
};

TEST_F(AcceptTransferTest, PartialContentAppendsAndReadsTheTotalFromContentRange) {
    std::ofstream(partial_) << std::string(1000, 'a');
    int observed = 0;
    auto start = acceptTransferResponse(
        head(206, {{"Content-Range", "bytes 1000-1999/5000"}, {"Content-Length", "1000"}}),
        partial_, 1000, [&](const HttpResponse&) { ++observed; });
    ASSERT_EQ(start.kind, TransferStart::Kind::allowWithFile);
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(start.startingBytes, 1000);
    EXPECT_EQ(start.expectedTotal, 5000);
    ASSERT_TRUE(start.handle->write("b"));
    start.handle->close();
    EXPECT_EQ(contents(), std::string(1000, 'a') + "b");
}

TEST_F(AcceptTransferTest, FullAnswerToAResumedRequestStartsOver) {
    std::ofstream(partial_) << "stale";
    auto start = acceptTransferResponse(head(200, {{"Content-Length", "7"}}), partial_, 5, {});
    ASSERT_EQ(start.kind, TransferStart::Kind::allowWithFile);
    EXPECT_EQ(start.startingBytes, 0);
    EXPECT_EQ(start.expectedTotal, 7);
    start.handle->close();
    EXPECT_EQ(contents(), "");
}

TEST_F(AcceptTransferTest, TotalFallsBackToContentLengthOrUnknown) {
    auto star = acceptTransferResponse(
        head(206, {{"Content-Range", "bytes 5-9/*"}, {"Content-Length", "5"}}), partial_, 5, {});
    EXPECT_EQ(star.expectedTotal, 10);
    auto unknown = acceptTransferResponse(head(200), partial_, 0, {});
    EXPECT_EQ(unknown.expectedTotal, -1);
}

TEST_F(AcceptTransferTest, ErrorAnswersTouchNoFileAndUnwritableFilesCancel) {
    auto notFound = acceptTransferResponse(head(404), partial_, 0, {});
    EXPECT_EQ(notFound.kind, TransferStart::Kind::allowWithoutFile);
    EXPECT_FALSE(fs::exists(partial_));
    auto blocked =
        acceptTransferResponse(head(200), folder_.path() / "missing" / "x.partial", 0, {});
    EXPECT_EQ(blocked.kind, TransferStart::Kind::cancelWithError);
    EXPECT_EQ(blocked.error->code, "io");
}

class ArtifactTest : public AcceptTransferTest {
protected:
    HubResult<void> validate(const std::string& body, std::int64_t expected,
                             const HttpResponse* response = nullptr) {
        std::ofstream(partial_, std::ios::binary | std::ios::trunc) << body;
        return validateDownloadedArtifact(partial_, response, "w.bin", expected);
    }
    static std::string reason(const HubResult<void>& result) {
        return result ? "" : result.error().download()->text;
    }
};

TEST_F(ArtifactTest, FinishedFileChecks) {
    EXPECT_EQ(reason(validate("", 0)), "empty file");
    EXPECT_EQ(reason(validate("0123456789", 0)), "");
    EXPECT_EQ(reason(validate("0123456789", 12)), "size mismatch (expected 12 bytes, got 10)");
    EXPECT_EQ(reason(validate("\n<!doctype html>", -1)), "response body begins with HTML markup");
    const HttpResponse html = head(200, {{"Content-Type", "Text/HTML; charset=utf-8"}});
    EXPECT_EQ(reason(validate("0123456789", 10, &html)),
              "server returned Content-Type: text/html; charset=utf-8");
    fs::remove(partial_);
    EXPECT_EQ(reason(validateDownloadedArtifact(partial_, nullptr, "w.bin", 0)), "empty file");
}

TEST_F(ArtifactTest, DiscardRemovesPartialAndSidecarEvenWhenOneIsMissing) {
    std::ofstream(sidecarPathFor(partial_)) << "\"tag\"";
    discardPartialDownload(partial_);
    EXPECT_FALSE(fs::exists(sidecarPathFor(partial_)));
    EXPECT_EQ(sidecarPathFor(partialPathFor("/m/w.bin")), fs::path("/m/w.bin.partial.etag"));
    EXPECT_EQ(fileSize(partial_), 0);
}

}  // namespace
}  // namespace korvane::speech
