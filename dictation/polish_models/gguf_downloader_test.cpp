#include "dictation/polish_models/gguf_downloader.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sys/resource.h>

#include <mutex>
#include <thread>

#include "core/http/http_client.h"
#include "core/testing/loopback_http_server.h"
#include "core/testing/temp_folder.h"
#include "dictation/polish_models/polish_download_error.h"
#include "dictation/polish_models/testing/polish_model_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using testing::readFile;
using testing::writeFile;

// A model file of 256 KiB whose every byte depends on its position, so a misplaced slice shows.
std::string modelBytes() {
    std::string bytes(256 * 1024, '\0');
    for (std::size_t index = 0; index < bytes.size(); ++index)
        bytes[index] = static_cast<char>((index * 7 + index / 251) & 0xff);
    return bytes;
}

// Serves the model file in chunks of 16 KiB: honouring an open-ended Range at /file, ignoring it
// at /ignores-range, misplacing it at /wrong-range, and "not found" at /missing. /stalls sends a
// quarter of the file and then nothing; /slow sends it all in pauses shorter than the idle limit.
class ModelServer {
public:
    ModelServer() {
        auto& server = loopback.server();
        server.Get("/file", [this](const auto& request, auto& response) {
            serve(request, response, rangeStart(request), rangeStart(request));
        });
        server.Get("/ignores-range", [this](const auto& request, auto& response) {
            serve(request, response, 0, std::nullopt);
        });
        server.Get("/wrong-range",
                   [this](const auto& request, auto& response) { serve(request, response, 0, 0); });
        server.Get("/missing", [this](const auto& request, auto& response) {
            remember(request);
            response.status = 404;
            // Streamed, so that the server library does not answer the Range itself (416).
            response.set_chunked_content_provider("text/html", [](size_t, httplib::DataSink& sink) {
                sink.write("<html>Not found</html>", 22);
                sink.done();
                return true;
            });
        });
        server.Get("/stalls", [this](const auto& request, auto& response) {
            remember(request);
            response.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    if (!sink.write(bytes.data(), bytes.size() / 4))
                        return false;
                    loopback.waitForRelease();
                    sink.done();
                    return true;
                });
        });
        server.Get("/slow", [this](const auto& request, auto& response) {
            remember(request);
            response.set_chunked_content_provider(
                "application/octet-stream", [this](size_t, httplib::DataSink& sink) {
                    for (std::size_t at = 0; at < bytes.size(); at += bytes.size() / 8) {
                        if (!sink.write(bytes.data() + at, bytes.size() / 8))
                            return false;
                        std::this_thread::sleep_for(100ms);
                    }
                    sink.done();
                    return true;
                });
        });
    }

    std::string url(std::string_view path) const { return loopback.url(path); }
    std::vector<std::optional<std::string>> ranges() {
        std::lock_guard lock(mutex);
        return requestRanges;
    }

    const std::string bytes = modelBytes();
    korvane::testing::LoopbackHttpServer loopback;

private:
    static std::size_t rangeStart(const httplib::Request& request) {
        const auto value = request.get_header_value("Range");
        return value.rfind("bytes=", 0) == 0 ? std::stoul(value.substr(6)) : 0;
    }
    void remember(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        requestRanges.push_back(request.has_header("Range")
                                    ? std::optional(request.get_header_value("Range"))
                                    : std::nullopt);
    }
    // Sends bytes from `from`; as a 206 claiming to start at `claimed` when that is set.
    void serve(const httplib::Request& request, httplib::Response& response, std::size_t from,
               std::optional<std::size_t> claimed) {
        remember(request);
        // Set explicitly: the server library would call any answer to a Range request a 206.
        response.status = 200;
        if (claimed && request.has_header("Range")) {
            response.status = 206;
            response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", *claimed,
                                                             bytes.size() - 1, bytes.size()));
        }
        response.set_chunked_content_provider(
            "application/octet-stream", [this, from](size_t, httplib::DataSink& sink) {
                for (std::size_t at = from; at < bytes.size(); at += 16 * 1024) {
                    if (!sink.write(bytes.data() + at,
                                    std::min<std::size_t>(16 * 1024, bytes.size() - at)))
                        return false;
                }
                sink.done();
                return true;
            });
    }

    std::mutex mutex;
    std::vector<std::optional<std::string>> requestRanges;
};

class GGUFDownloaderTest : public ::testing::Test {
protected:
    Result<void> download(std::string_view path, std::int64_t expected,
                          const CancellationToken& token = {},
                          std::chrono::milliseconds idle = 5s) {
        progress.clear();
        return GGUFDownloader(client, idle)
            .download(
                server.url(path), partial, expected,
                [this](double fraction) { progress.push_back(fraction); }, token);
    }
    std::int64_t fullSize() const { return static_cast<std::int64_t>(server.bytes.size()); }

    ModelServer server;
    HttpClient client{"test.gguf-download"};
    korvane::testing::TempFolder folder;
    std::filesystem::path partial = folder.path() / "model.gguf.abc.part";
    std::vector<double> progress;
};

TEST_F(GGUFDownloaderTest, ResumesFromThePartialFileOrStartsOverWhenItCannotBeUsed) {
    const std::int64_t size = 256 * 1024;
    const struct {
        const char* name;
        std::optional<std::size_t> onDisk;
        std::int64_t expected;
        std::optional<std::string> range;  // of the one request; "none" when no request is made
        bool requested;
        double firstReport;
    } cases[] = {
        {"nothing on disk", std::nullopt, size, std::nullopt, true, 0.0},
        {"a shorter partial file", 100'000, size, "bytes=100000-", true, 100'000.0 / size},
        {"a complete partial file", static_cast<std::size_t>(size), size, std::nullopt, false, 1.0},
        {"a longer partial file", static_cast<std::size_t>(size) + 10, size, std::nullopt, true,
         0.0},
        {"no expected size", 100'000, 0, std::nullopt, true, 0.0},
    };
    for (const auto& testCase : cases) {
        std::filesystem::remove(partial);
        if (testCase.onDisk) {
            // The bytes on disk are the file's own, so a correct resume gives the whole file.
            std::string prefix = server.bytes.substr(0, *testCase.onDisk);
            prefix.resize(*testCase.onDisk, 'x');
            writeFile(partial, prefix);
        }
        const auto requestsBefore = server.ranges().size();
        const auto result = download("/file", testCase.expected);
        ASSERT_TRUE(result.ok()) << testCase.name << ": " << result.error().message;
        EXPECT_EQ(readFile(partial), server.bytes) << testCase.name;
        const auto ranges = server.ranges();
        ASSERT_EQ(ranges.size() - requestsBefore, testCase.requested ? 1u : 0u) << testCase.name;
        if (testCase.requested) {
            EXPECT_EQ(ranges.back(), testCase.range) << testCase.name;
        }
        ASSERT_FALSE(progress.empty()) << testCase.name;
        EXPECT_DOUBLE_EQ(progress.front(), testCase.firstReport) << testCase.name;
        if (testCase.expected > 0) {
            EXPECT_DOUBLE_EQ(progress.back(), 1.0) << testCase.name;
            EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << testCase.name;
        } else {
            // Without a size only the first report of 0 is made.
            EXPECT_EQ(progress, std::vector<double>{0.0}) << testCase.name;
        }
    }
}

TEST_F(GGUFDownloaderTest, AServerIgnoringTheRangeMakesTheFileStartOver) {
    writeFile(partial, std::string(100'000, 'x'));
    const auto result = download("/ignores-range", fullSize());
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(server.ranges().back(), "bytes=100000-");
    EXPECT_EQ(readFile(partial), server.bytes);
    // The first chunk after the 200 counts from the start again.
    ASSERT_GE(progress.size(), 2u);
    EXPECT_DOUBLE_EQ(progress[0], 100'000.0 / fullSize());
    EXPECT_DOUBLE_EQ(progress[1], 16.0 * 1024 / fullSize());
}

TEST_F(GGUFDownloaderTest, RefusedAnswersEndWithTheServerErrorAndWriteNothing) {
    const struct {
        const char* path;
        std::int64_t status;
    } cases[] = {{"/wrong-range", 206}, {"/missing", 404}};
    for (const auto& testCase : cases) {
        writeFile(partial, server.bytes.substr(0, 100'000));
        const auto result = download(testCase.path, fullSize());
        ASSERT_FALSE(result.ok()) << testCase.path;
        EXPECT_EQ(result.error(), PolishDownloadError::serverError(testCase.status).toError());
        EXPECT_EQ(result.error().message,
                  fmt::format("The model server returned an error ({}).", testCase.status));
        EXPECT_EQ(readFile(partial), server.bytes.substr(0, 100'000)) << testCase.path;
    }
}

TEST_F(GGUFDownloaderTest, CancellingKeepsTheBytesReceivedSoFar) {
    CancellationSource source;
    progress.clear();
    // The server sends a quarter of the file and then waits: the cancellation ends the wait.
    const auto result = GGUFDownloader(client).download(
        server.url("/stalls"), partial, fullSize(),
        [&](double fraction) {
            if (fraction > 0)
                source.cancel();
        },
        source.token());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "cancelled");
    const auto kept = readFile(partial);
    EXPECT_GT(kept.size(), 0u);
    EXPECT_LE(kept.size(), server.bytes.size() / 4);
    EXPECT_EQ(kept, server.bytes.substr(0, kept.size()));
}

TEST_F(GGUFDownloaderTest, TheTimeLimitIsOnSilenceNotOnTheWholeTransfer) {
    // 8 pieces 100 ms apart take longer than the 300 ms idle limit in all, and still arrive.
    ASSERT_TRUE(download("/slow", fullSize(), {}, 300ms).ok());
    EXPECT_EQ(readFile(partial), server.bytes);

    std::filesystem::remove(partial);
    const auto stalled = download("/stalls", fullSize(), {}, 300ms);
    ASSERT_FALSE(stalled.ok());
    // Not the short body the stalled server ends with once the test lets it go: the idle limit.
    EXPECT_EQ(stalled.error().code, "timeout");
    EXPECT_EQ(readFile(partial), server.bytes.substr(0, server.bytes.size() / 4));
}

TEST_F(GGUFDownloaderTest, AFullDiskEndsTheTransferWithTheWriteError) {
    // The process may write no file past 64 KiB: a write beyond fails (EFBIG), as on a full disk.
    const auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const auto result = download("/file", fullSize());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    ::signal(SIGXFSZ, previousHandler);

    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "io");
    EXPECT_NE(result.error().message.find(std::strerror(EFBIG)), std::string::npos)
        << result.error().message;
    EXPECT_EQ(readFile(partial), server.bytes.substr(0, 64 * 1024));
}

TEST(ContentRangeTest, AResumedReplyMustBeA206StartingAtTheOffset) {
    const struct {
        int status;
        std::optional<std::string> header;
        std::int64_t offset;
        bool matches;
    } cases[] = {
        {206, "bytes 100-199/200", 100, true},
        {206, "bytes 0-9/*", 0, true},
        {206, "100-199/200", 100, true},
        {206, "bytes  +1000-1999/2000 ", 1000, true},
        {206, "bytes 999-1999/2000", 1000, false},
        {206, "bytes 100-199/200", 0, false},
        {206, "bytes */200", 0, false},
        {206, "bytes x-1/2", 0, false},
        {206, "bytes 1e3-1999/2000", 1000, false},
        {206, "", 0, false},
        {206, std::nullopt, 0, false},
        {200, "bytes 100-199/200", 100, false},
        {416, "bytes */200", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(contentRangeMatches(c.status, c.header, c.offset), c.matches)
            << c.status << " " << c.header.value_or("(none)") << " at " << c.offset;
    }
}

}  // namespace
}  // namespace korvane
