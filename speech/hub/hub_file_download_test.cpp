#include "speech/hub/hub_file_download.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <random>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/event_deadline.h"
#include "platform/testing/temp_folder.h"
#include "speech/hub/hub_artifact.h"
#include "speech/hub/testing/hub_test_server.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using testing::HubTestServer;

std::string body(std::size_t size) {
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 23);
    return text;
}

// A hub serving one file at /Tamberforge/demo/resolve/main/<path> with ranges and validators, as
// the real hub does; tests replace `handler` to misbehave.
class HubFileDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry_.setBaseURL(hub_.base());
        context_.registry = &registry_;
        context_.session = &session_;
        context_.environment = fixedEnvironment({{"HF_TOKEN", "secret"}});
        context_.sleeper = [this](Duration delay, const CancellationToken&) {
            waits_.push_back(std::chrono::duration<double>(delay).count());
            return true;
        };
        hub_.server().Get("/Tamberforge/demo/resolve/main/.*",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              const int n = ++requests_;
                              if (handler_)
                                  handler_(n, request, response);
                              else
                                  serve(request, response);
                          });
        request_.path = "weights/model.bin";
        request_.size = static_cast<std::int64_t>(content_.size());
        request_.repoID = "Tamberforge/demo";
        request_.destination = folder_.path() / "repo" / "weights" / "model.bin";
    }
    void TearDown() override { release(); }

    // Serves content_ with ETag etag_, honouring Range only when If-Range matches.
    void serve(const httplib::Request& request, httplib::Response& response) {
        response.set_header("ETag", etag_);
        const auto range = request.get_header_value("Range");
        if (!range.empty() && request.get_header_value("If-Range") == etag_) {
            const auto from = std::stoul(range.substr(6));
            if (from >= content_.size()) {
                response.status = 416;
                return;
            }
            response.status = 206;
            response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                     std::to_string(content_.size() - 1) + "/" +
                                                     std::to_string(content_.size()));
            sendChunked(response, content_.substr(from));
            return;
        }
        sendChunked(response, content_);
    }

    // Chunked bodies: cpp-httplib would otherwise apply the Range header on its own, ignoring
    // If-Range, and hide what the client does with a full answer.
    static void sendChunked(httplib::Response& response, std::string bytes) {
        response.set_chunked_content_provider(
            "application/octet-stream",
            [bytes = std::move(bytes)](std::size_t offset, httplib::DataSink& sink) {
                if (offset < bytes.size())
                    sink.write(bytes.data() + offset,
                               std::min<std::size_t>(65536, bytes.size() - offset));
                if (offset + 65536 >= bytes.size())
                    sink.done();
                return true;
            });
    }

    void release() {
        std::lock_guard guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    void waitForRelease() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, korvane::testing::kEventDeadline, [this] { return released_; });
    }

    fs::path partial() const { return partialPathFor(request_.destination); }
    fs::path sidecar() const { return sidecarPathFor(partial()); }
    void seedPartial(std::string_view bytes, std::optional<std::string> validator) {
        fs::create_directories(partial().parent_path());
        std::ofstream(partial(), std::ios::binary) << bytes;
        if (validator)
            std::ofstream(sidecar()) << *validator;
    }
    HubResult<FileDownloadOutcome> download() { return downloadHubFile(request_, context_); }
    std::string destinationContent() { return readFile(request_.destination).valueOr("<none>"); }

    // What the server threads use is declared first, so it outlives the servers.
    platform::testing::TempFolder folder_;
    std::string content_ = body(200'000);
    std::string etag_ = "\"v1\"";
    std::atomic<int> requests_{0};
    std::function<void(int, const httplib::Request&, httplib::Response&)> handler_;
    std::vector<double> waits_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    HubTestServer hub_;
    HubTestServer mirror_;
    ModelRegistry registry_{fixedEnvironment({})};
    HttpClient client_;
    DownloadSession session_{client_};
    HubContext context_;
    HubFileRequest request_;
};

TEST_F(HubFileDownloadTest, FreshDownloadLandsAtTheDestinationWithProgress) {
    // A plain answer with Content-Length, so the expected total is known from the start.
    handler_ = [this](int, const httplib::Request&, httplib::Response& response) {
        response.set_header("ETag", etag_);
        response.set_content(content_, "application/octet-stream");
    };
    std::int64_t lastWritten = 0;
    std::int64_t lastTotal = 0;
    request_.progress = [&](std::int64_t written, std::int64_t total) {
        lastWritten = written;
        lastTotal = total;
    };
    auto outcome = download();
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(*outcome, FileDownloadOutcome::downloaded);
    EXPECT_EQ(destinationContent(), content_);
    EXPECT_FALSE(fs::exists(partial()));
    EXPECT_FALSE(fs::exists(sidecar()));
    EXPECT_EQ(lastWritten, request_.size);
    EXPECT_EQ(lastTotal, request_.size);
    ASSERT_EQ(hub_.seen().size(), 1u);
    EXPECT_EQ(hub_.seen()[0].path, "/Tamberforge/demo/resolve/main/weights/model.bin");
    EXPECT_EQ(hub_.seen()[0].authorization, "Bearer secret");
}

TEST_F(HubFileDownloadTest, PresentFilesAndEmptyFilesNeedNoRequest) {
    fs::create_directories(request_.destination.parent_path());
    std::ofstream(request_.destination) << "wrong size";
    EXPECT_EQ(*download(), FileDownloadOutcome::alreadyPresent);
    request_.destination = folder_.path() / "repo" / "empty.txt";
    request_.size = 0;
    EXPECT_EQ(*download(), FileDownloadOutcome::createdEmpty);
    EXPECT_EQ(destinationContent(), "");
    EXPECT_EQ(requests_.load(), 0);
}

TEST_F(HubFileDownloadTest, LeftoversOfAKilledValidatorWriteAreRemovedBeforeTheDownload) {
    seedPartial(content_.substr(0, 70'000), etag_);
    const fs::path folder = request_.destination.parent_path();
    const std::string name = request_.destination.filename().string();
    const fs::path stale = folder / ("." + name + ".partial.etag.tmp-Ab12Cd");
    const fs::path otherFile = folder / ".neighbour.bin.partial.etag.tmp-Ab12Cd";
    std::ofstream(stale) << "\"v0";
    std::ofstream(otherFile) << "\"v0";
    auto outcome = download();
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(destinationContent(), content_);
    EXPECT_EQ(hub_.seen()[0].range, "bytes=70000-");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(otherFile));  // another file's write is not this download's to judge
}

TEST_F(HubFileDownloadTest, ResumesWithRangeAndIfRange) {
    seedPartial(content_.substr(0, 70'000), etag_);
    auto outcome = download();
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(destinationContent(), content_);
    ASSERT_EQ(hub_.seen().size(), 1u);
    EXPECT_EQ(hub_.seen()[0].range, "bytes=70000-");
    EXPECT_EQ(hub_.seen()[0].ifRange, etag_);
}

// Several megabytes of bytes without a period, resumed at an odd offset: every byte after the
// partial's end arrives once and in place, however the transfer's reads are cut.
TEST_F(HubFileDownloadTest, LargeResumeIsByteExact) {
    std::mt19937 random(3);
    content_.resize((5u << 20) + 12345);
    for (char& byte : content_)
        byte = static_cast<char>(random());
    request_.size = static_cast<std::int64_t>(content_.size());
    constexpr std::size_t kHave = 1'234'567;
    seedPartial(std::string_view(content_).substr(0, kHave), etag_);
    auto outcome = download();
    ASSERT_TRUE(outcome) << outcome.error().description();
    ASSERT_EQ(hub_.seen().size(), 1u);
    EXPECT_EQ(hub_.seen()[0].range, "bytes=" + std::to_string(kHave) + "-");
    EXPECT_TRUE(destinationContent() == content_);
}

TEST_F(HubFileDownloadTest, ChangedValidatorRestartsFromByteZero) {
    seedPartial(std::string(70'000, 'Z'), std::string("\"old\""));
    request_.progress = [&](std::int64_t written, std::int64_t) {
        // The stale prefix must not count: the server answered 200 with the whole file.
        if (written == request_.size) {
            EXPECT_TRUE(fs::exists(sidecar()));
        }
    };
    ASSERT_TRUE(download());
    EXPECT_EQ(destinationContent(), content_);
}

TEST_F(HubFileDownloadTest, PartialWithoutUsableSidecarIsDiscarded) {
    for (std::optional<std::string> sidecarText :
         {std::optional<std::string>(), std::optional<std::string>(" \n")}) {
        fs::remove(request_.destination);
        seedPartial(std::string(70'000, 'Z'), sidecarText);
        ASSERT_TRUE(download());
        EXPECT_EQ(destinationContent(), content_);
        EXPECT_TRUE(hub_.seen().back().range.empty());
    }
}

TEST_F(HubFileDownloadTest, CompletePartialNeedsNoRequestAndABadOneIsFetchedAgain) {
    seedPartial(content_, etag_);
    ASSERT_TRUE(download());
    EXPECT_EQ(requests_.load(), 0);
    EXPECT_EQ(destinationContent(), content_);

    fs::remove(request_.destination);
    seedPartial("<!DOCTYPE html>" + std::string(content_.size(), ' '), etag_);
    ASSERT_TRUE(download());
    EXPECT_EQ(requests_.load(), 1);
    EXPECT_EQ(destinationContent(), content_);
}

TEST_F(HubFileDownloadTest, RangeRejectedWith416StartsOverOnTheNextAttempt) {
    handler_ = [this](int n, const httplib::Request& request, httplib::Response& response) {
        if (n == 1) {
            response.status = 416;
            return;
        }
        serve(request, response);
    };
    seedPartial(content_.substr(0, 1000), etag_);
    ASSERT_TRUE(download());
    EXPECT_EQ(destinationContent(), content_);
    EXPECT_EQ(waits_, (std::vector<double>{1}));
    EXPECT_TRUE(hub_.seen()[1].range.empty());
}

TEST_F(HubFileDownloadTest, StatusHandling) {
    struct Case {
        int status;
        std::string retryAfter;
        std::vector<double> waits;  // then success, or the error below
        std::optional<DownloadError::Kind> error;
    };
    const Case cases[] = {
        {404, "", {}, DownloadError::Kind::downloadFailed},
        {502, "", {1}, std::nullopt},
        {503, "10", {10}, std::nullopt},
        {429, "3600", {30}, std::nullopt},
    };
    for (const auto& c : cases) {
        fs::remove(request_.destination);
        requests_ = 0;
        waits_.clear();
        handler_ = [this, &c](int n, const httplib::Request& request, httplib::Response& response) {
            if (n > 1)
                return serve(request, response);
            response.status = c.status;
            if (!c.retryAfter.empty())
                response.set_header("Retry-After", c.retryAfter);
            response.set_content("{\"error\":\"nope\"}", "application/json");
        };
        auto outcome = download();
        EXPECT_EQ(waits_, c.waits) << c.status;
        if (c.error) {
            ASSERT_FALSE(outcome);
            EXPECT_TRUE(outcome.error().is(*c.error));
            EXPECT_EQ(requests_.load(), 1);
        } else {
            ASSERT_TRUE(outcome) << outcome.error().description();
            EXPECT_EQ(destinationContent(), content_);
        }
    }
}

TEST_F(HubFileDownloadTest, HtmlPageInPlaceOfTheFileIsNeverCached) {
    handler_ = [](int, const httplib::Request&, httplib::Response& response) {
        response.set_content("<!DOCTYPE html><p>Sign in</p>", "text/html; charset=utf-8");
    };
    auto outcome = download();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(),
              HubError(DownloadError::invalidArtifact(
                  "weights/model.bin", "server returned Content-Type: text/html; charset=utf-8")));
    EXPECT_EQ(requests_.load(), 4);
    EXPECT_EQ(waits_, (std::vector<double>{1, 2, 4}));
    EXPECT_FALSE(fs::exists(request_.destination));
    EXPECT_FALSE(fs::exists(partial()));
}

TEST_F(HubFileDownloadTest, StalledTransferIsCancelledAndResumed) {
    request_.config.stallWindow = 1.0;
    request_.config.minStallBytes = 1000;
    handler_ = [this](int n, const httplib::Request& request, httplib::Response& response) {
        if (n > 1)
            return serve(request, response);
        response.set_header("ETag", etag_);
        response.set_chunked_content_provider("application/octet-stream",
                                              [this](std::size_t, httplib::DataSink& sink) {
                                                  sink.write(content_.data(), 5000);
                                                  waitForRelease();  // then nothing more: a stall
                                                  return false;
                                              });
    };
    auto outcome = download();
    ASSERT_TRUE(outcome) << outcome.error().description();
    EXPECT_EQ(destinationContent(), content_);
    EXPECT_EQ(waits_, (std::vector<double>{1}));
    ASSERT_EQ(hub_.seen().size(), 2u);
    EXPECT_EQ(hub_.seen()[1].range, "bytes=5000-");
}

TEST_F(HubFileDownloadTest, CrossHostRedirectDropsTheTokenButKeepsTheRange) {
    mirror_.server().Get("/blob",
                         [this](const httplib::Request& request, httplib::Response& response) {
                             serve(request, response);
                         });
    handler_ = [this](int, const httplib::Request&, httplib::Response& response) {
        response.set_redirect(mirror_.url("/blob"), 302);
    };
    seedPartial(content_.substr(0, 1234), etag_);
    ASSERT_TRUE(download());
    EXPECT_EQ(destinationContent(), content_);
    EXPECT_EQ(hub_.seen()[0].authorization, "Bearer secret");
    ASSERT_EQ(mirror_.seen().size(), 1u);
    EXPECT_FALSE(mirror_.seen()[0].hasAuthorization);
    EXPECT_EQ(mirror_.seen()[0].range, "bytes=1234-");
}

TEST_F(HubFileDownloadTest, FileErrorEndsTheDownloadWithoutRetry) {
    fs::create_directories(partial());  // the partial file cannot be opened for writing
    auto outcome = download();
    ASSERT_FALSE(outcome);
    ASSERT_NE(outcome.error().general(), nullptr);
    EXPECT_EQ(outcome.error().general()->code, "io");
    EXPECT_EQ(requests_.load(), 1);
}

TEST_F(HubFileDownloadTest, RefusesOfflineUnsafePathsAndCancelledCallers) {
    setHubOfflineMode(true);
    auto offline = download();
    setHubOfflineMode(false);
    EXPECT_EQ(offline.error(),
              HubError(DownloadError::networkDisabled("download(weights/model.bin)")));

    request_.path = "../../etc/passwd";
    EXPECT_FALSE(download());

    request_.path = "weights/model.bin";
    CancellationSource cancel;
    cancel.cancel();
    context_.cancellation = cancel.token();
    auto cancelled = download();
    ASSERT_FALSE(cancelled);
    EXPECT_TRUE(RetryPolicy::isCancellation(cancelled.error()));
    EXPECT_TRUE(waits_.empty());
    EXPECT_EQ(requests_.load(), 0);
}

TEST_F(HubFileDownloadTest, InMemoryFetchChecks) {
    handler_ = [](int n, const httplib::Request&, httplib::Response& response) {
        if (n == 1) {
            response.status = 503;
            response.set_header("Retry-After", "7");
        } else if (n == 2) {
            response.set_content("", "application/json");
        } else {
            response.set_content("{\"a\":1}", "application/json");
        }
    };
    HttpRequest request;
    request.url = hub_.url("/Tamberforge/demo/resolve/main/vocab.json");
    auto limited = fetchFileAttempt(request, "vocab.json", context_);
    EXPECT_EQ(limited.error().retryAfter(), 7.0);
    auto empty = fetchFileAttempt(request, "vocab.json", context_);
    EXPECT_EQ(empty.error(), HubError(DownloadError::invalidArtifact("vocab.json", "empty file")));
    EXPECT_EQ(*fetchFileAttempt(request, "vocab.json", context_), "{\"a\":1}");
}

TEST(PercentEncodePathTest, KeepsSlashesAndEncodesTheRest) {
    EXPECT_EQ(percentEncodePath("a b/c%d/é.bin"), "a%20b/c%25d/%C3%A9.bin");
}

}  // namespace
}  // namespace korvane::speech
