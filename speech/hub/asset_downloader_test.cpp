#include "speech/hub/asset_downloader.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/logger.h"
#include "core/testing/event_deadline.h"
#include "core/testing/log_capture.h"
#include "core/testing/loopback_http_server.h"
#include "platform/testing/temp_folder.h"

namespace korvane::speech {
namespace {

namespace fs = std::filesystem;
using Mode = AssetDownloader::TransferMode::Kind;

const std::string kLexicon = "abandon\t@b{nd@n\nabbey\t{bi\n";

using LoopbackServer = korvane::testing::LoopbackHttpServer;

class AssetDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMinimumLogLevel(LogLevel::Debug);
        auto& s = server_.server();
        s.Get("/lexicon.txt", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content(kLexicon, "text/plain");
        });
        s.Get("/moved", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_redirect("/lexicon.txt");
        });
        s.Get("/empty", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.status = 204;
        });
        s.Get(R"(/status/(\d+))",
              [this](const httplib::Request& request, httplib::Response& response) {
                  ++requests_;
                  response.status = std::stoi(request.matches[1]);
                  response.set_content("<html>error page</html>", "text/html");
              });
        // Promises 1000 bytes, sends 500 and closes the connection.
        s.Get("/truncated", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content_provider(1000, "application/octet-stream",
                                          [](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset > 0)
                                                  return false;
                                              const std::string half(500, 'x');
                                              sink.write(half.data(), half.size());
                                              return true;
                                          });
        });
        // Sends one chunk, says so, then hangs until released.
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_chunked_content_provider("application/octet-stream",
                                                  [this](size_t offset, httplib::DataSink& sink) {
                                                      if (offset > 0) {
                                                          server_.waitForRelease();
                                                          return false;
                                                      }
                                                      const std::string part(4096, 'y');
                                                      sink.write(part.data(), part.size());
                                                      firstChunkSent_ = true;
                                                      firstChunkSent_.notify_all();
                                                      return true;
                                                  });
        });
    }
    void TearDown() override {
        setMinimumLogLevel(LogLevel::Info);
    }

    AssetDownloader::TransferMode modeFor(Mode mode) const {
        return mode == Mode::data ? AssetDownloader::TransferMode::data()
                                  : AssetDownloader::TransferMode::file();
    }
    AssetDownloader::Descriptor descriptor(std::string path, Mode mode, bool skipIfExists = false,
                                           fs::path destination = {}) const {
        if (destination.empty())
            destination = folder_.path() / "lexicons" / "en" / "lexicon.txt";
        return {"English lexicon", server_.url(path), destination, skipIfExists, modeFor(mode)};
    }
    Result<fs::path> download(const AssetDownloader::Descriptor& descriptor,
                              const CancellationToken& token = {}) {
        return AssetDownloader::download(descriptor, session_, logger_, token);
    }
    // Every entry in `folder`, so that a temporary file left behind shows up.
    static std::vector<std::string> entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    platform::testing::TempFolder folder_;
    LoopbackServer server_;
    std::atomic<int> requests_{0};
    std::atomic<bool> firstChunkSent_{false};
    HttpClient client_;
    DownloadSession session_{client_};
    AppLogger logger_{"AssetDownloaderTest"};
    korvane::testing::LogCapture logs_{"AssetDownloaderTest"};
};

class AssetDownloaderModeTest : public AssetDownloaderTest,
                                public ::testing::WithParamInterface<Mode> {};

INSTANTIATE_TEST_SUITE_P(BothModes, AssetDownloaderModeTest,
                         ::testing::Values(Mode::data, Mode::file), [](const auto& info) {
                             return info.param == Mode::data ? "data" : "file";
                         });

TEST_P(AssetDownloaderModeTest, FetchesIntoNewFoldersAndLogsTheTwoLines) {
    const auto wanted = descriptor("/lexicon.txt", GetParam());
    auto result = download(wanted);

    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(*result, wanted.destinationURL);
    EXPECT_EQ(readFile(wanted.destinationURL).value(), kLexicon);
    EXPECT_EQ(fs::status(wanted.destinationURL).permissions() & fs::perms::all, fs::perms(0644));
    EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
              std::vector<std::string>{"lexicon.txt"});
    EXPECT_EQ(logs_.messages(), (std::vector<std::string>{"Downloading English lexicon…",
                                                          "Cached English lexicon at <private>"}));
}

TEST_P(AssetDownloaderModeTest, ReplacesAnExistingFileWhenNotSkipping) {
    const auto wanted = descriptor("/lexicon.txt", GetParam());
    ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "stale lexicon").ok());

    ASSERT_TRUE(download(wanted).ok());
    EXPECT_EQ(readFile(wanted.destinationURL).value(), kLexicon);
    EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
              std::vector<std::string>{"lexicon.txt"});
    EXPECT_EQ(requests_, 1);
}

TEST_P(AssetDownloaderModeTest, FollowsRedirectsAndAcceptsAnEmptySuccess) {
    const auto moved = descriptor("/moved", GetParam());
    ASSERT_TRUE(download(moved).ok());
    EXPECT_EQ(readFile(moved.destinationURL).value(), kLexicon);

    const auto empty = descriptor("/empty", GetParam(), false, folder_.path() / "empty.bin");
    ASSERT_TRUE(download(empty).ok());
    EXPECT_EQ(readFile(empty.destinationURL).value(), "");
}

TEST_P(AssetDownloaderModeTest, SkipsAPresentFileWithoutAnyRequestOrLogLine) {
    const auto wanted = descriptor("/lexicon.txt", GetParam(), /*skipIfExists=*/true);
    ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "kept").ok());

    auto result = download(wanted);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(*result, wanted.destinationURL);
    EXPECT_EQ(readFile(wanted.destinationURL).value(), "kept");
    EXPECT_EQ(requests_, 0);
    EXPECT_TRUE(logs_.messages().empty());

    // With nothing there yet, skipping does not apply.
    const auto absent = descriptor("/lexicon.txt", GetParam(), true, folder_.path() / "new.txt");
    ASSERT_TRUE(download(absent).ok());
    EXPECT_EQ(readFile(absent.destinationURL).value(), kLexicon);
}

TEST_P(AssetDownloaderModeTest, AnswersOutsideTheSuccessRangeFailAndKeepTheOldFile) {
    for (const int status : {404, 500, 304, 403}) {
        SCOPED_TRACE(status);
        const auto wanted = descriptor("/status/" + std::to_string(status), GetParam());
        ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "previous").ok());
        logs_.clear();

        auto result = download(wanted);
        ASSERT_FALSE(result.ok());
        EXPECT_TRUE(AssetDownloaderError::matches(result.error(),
                                                  AssetDownloaderError::Kind::invalidResponse));
        EXPECT_EQ(result.error().message, "Unexpected response (status " + std::to_string(status) +
                                              ") while downloading English lexicon");
        EXPECT_EQ(readFile(wanted.destinationURL).value(), "previous");
        EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
                  std::vector<std::string>{"lexicon.txt"});
        EXPECT_EQ(logs_.messages(), std::vector<std::string>{"Downloading English lexicon…"});
    }
}

TEST_P(AssetDownloaderModeTest, AnInformationalStatusAsTheAnswerFailsAndKeepsTheOldFile) {
    // The HTTP client reads a 1xx line as an interim answer and the bytes after it as a broken
    // reply, so a 199 ends as the client's error rather than invalidResponse; either way the
    // download fails and the old file stays.
    const auto wanted = descriptor("/status/199", GetParam());
    ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "previous").ok());

    auto result = download(wanted);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(readFile(wanted.destinationURL).value(), "previous");
    EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
              std::vector<std::string>{"lexicon.txt"});
}

TEST_P(AssetDownloaderModeTest, ALocationThatIsNotAWebAddressFailsWithStatusMinusOne) {
    const fs::path local = folder_.path() / "secret.txt";
    ASSERT_TRUE(writeFileAtomically(local, "local content").ok());
    auto wanted = descriptor("", GetParam());
    for (const std::string& location :
         {"file://" + local.string(), local.string(), std::string("ftp://127.0.0.1/lexicon.txt")}) {
        SCOPED_TRACE(location);
        wanted.remoteURL = location;
        auto result = download(wanted);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error().message,
                  "Unexpected response (status -1) while downloading English lexicon");
        EXPECT_FALSE(fs::exists(wanted.destinationURL));
    }
}

TEST_P(AssetDownloaderModeTest, ABodyCutShortFailsAndLeavesNoPartialFile) {
    const auto wanted = descriptor("/truncated", GetParam());
    ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "previous").ok());

    auto result = download(wanted);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "connection");
    EXPECT_EQ(readFile(wanted.destinationURL).value(), "previous");
    EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
              std::vector<std::string>{"lexicon.txt"});
    EXPECT_EQ(logs_.messages(), std::vector<std::string>{"Downloading English lexicon…"});
}

TEST_P(AssetDownloaderModeTest, CancellingMidTransferLeavesNoPartialFile) {
    const auto wanted = descriptor("/slow", GetParam());
    ASSERT_TRUE(writeFileAtomically(wanted.destinationURL, "previous").ok());
    CancellationSource cancel;

    std::optional<Result<fs::path>> result;
    std::thread worker([&] { result.emplace(download(wanted, cancel.token())); });
    firstChunkSent_.wait(false);
    if (GetParam() == Mode::file) {
        // The body is on its way into a temporary file beside the destination by now.
        const auto limit = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (entries(wanted.destinationURL.parent_path()).size() < 2 &&
               std::chrono::steady_clock::now() < limit) {
            std::this_thread::yield();
        }
        EXPECT_EQ(entries(wanted.destinationURL.parent_path()).size(), 2u);
    }
    cancel.cancel();
    worker.join();

    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(result->ok());
    EXPECT_EQ(result->error().code, "cancelled");
    EXPECT_EQ(readFile(wanted.destinationURL).value(), "previous");
    EXPECT_EQ(entries(wanted.destinationURL.parent_path()),
              std::vector<std::string>{"lexicon.txt"});
}

TEST_P(AssetDownloaderModeTest, AParentFolderThatCannotBeMadeFailsBeforeAnyRequest) {
    ASSERT_TRUE(writeFileAtomically(folder_.path() / "blocker", "a file, not a folder").ok());
    const auto wanted =
        descriptor("/lexicon.txt", GetParam(), false, folder_.path() / "blocker" / "lexicon.txt");

    auto result = download(wanted);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "io");
    EXPECT_EQ(requests_, 0);
    EXPECT_TRUE(logs_.messages().empty());
}

TEST_F(AssetDownloaderTest, TheCallersActionsReceiveTheBytesAndTheirErrorsComeBack) {
    const Error refused{"disk-full", "No space left for the lexicon."};
    const fs::path destination = folder_.path() / "assets" / "g2p.bin";

    std::string seenBody;
    auto dataMode = AssetDownloader::TransferMode::data(
        [&](std::string_view body, const fs::path& to) -> Result<void> {
            seenBody = body;
            EXPECT_EQ(to, destination);
            return fail(refused);
        });
    auto result =
        download({"G2P asset", server_.url("/lexicon.txt"), destination, false, dataMode});
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error(), refused);
    EXPECT_EQ(seenBody, kLexicon);
    EXPECT_EQ(logs_.messages(), std::vector<std::string>{"Downloading G2P asset…"});

    // A file action gets the complete temporary file beside the destination; one it leaves
    // behind (it copied instead of moving) is removed afterwards.
    auto fileMode = AssetDownloader::TransferMode::file(
        [&](const fs::path& temporary, const fs::path& to) -> Result<void> {
            EXPECT_EQ(temporary.parent_path(), to.parent_path());
            EXPECT_EQ(readFile(temporary).value(), kLexicon);
            fs::copy_file(temporary, to);
            return {};
        });
    ASSERT_TRUE(
        download({"G2P asset", server_.url("/lexicon.txt"), destination, false, fileMode}).ok());
    EXPECT_EQ(readFile(destination).value(), kLexicon);
    EXPECT_EQ(entries(destination.parent_path()), std::vector<std::string>{"g2p.bin"});
}

TEST_F(AssetDownloaderTest, TheReadyMadeFileActionKeepsTheOldFileWhenTheMoveFails) {
    // A folder in the destination's place cannot be replaced by a file: the move fails, and the
    // folder with its content stays as it was.
    const fs::path destination = folder_.path() / "model.bin";
    ASSERT_TRUE(writeFileAtomically(destination / "inside.txt", "keep me").ok());
    auto result = download({"Model file", server_.url("/lexicon.txt"), destination, false,
                            AssetDownloader::TransferMode::file()});
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, "io");
    EXPECT_EQ(readFile(destination / "inside.txt").value(), "keep me");
    EXPECT_EQ(entries(folder_.path()), std::vector<std::string>{"model.bin"});
}

TEST_F(AssetDownloaderTest, FetchDataReturnsTheBodyWritesNothingAndLogsOnlyTheOrigin) {
    auto body = AssetDownloader::fetchData(server_.url("/lexicon.txt?token=s3cret"),
                                           "Mandarin dictionary", session_, logger_);
    ASSERT_TRUE(body.ok()) << body.error().message;
    EXPECT_EQ(*body, kLexicon);
    EXPECT_TRUE(entries(folder_.path()).empty());
    EXPECT_EQ(logs_.messages(),
              std::vector<std::string>{"Fetching Mandarin dictionary from http://127.0.0.1:" +
                                       std::to_string(server_.port())});

    auto missing = AssetDownloader::fetchData(server_.url("/status/404"), "Mandarin dictionary",
                                              session_, logger_);
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error(), (AssetDownloaderError{AssetDownloaderError::Kind::invalidResponse,
                                                     "Mandarin dictionary", 404}
                                    .toError()));
}

TEST_F(AssetDownloaderTest, DownloadsGoThroughTheSessionsProxyForTheirScheme) {
    // The loopback server stands in for the proxy: it sees the absolute address of the asset.
    std::string proxiedTarget;
    server_.server().Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        proxiedTarget = request.target;
        response.set_content(kLexicon, "text/plain");
    });
    const DownloadSession proxied(
        client_, ProxyConfiguration{std::nullopt,
                                    ProxySettings{ProxyScheme::http, "127.0.0.1", server_.port()}});
    const fs::path destination = folder_.path() / "proxied.txt";

    auto result =
        AssetDownloader::download({"Proxied lexicon", "http://assets.invalid/lexicon.txt",
                                   destination, false, AssetDownloader::TransferMode::file()},
                                  proxied, logger_);
    ASSERT_TRUE(result.ok()) << result.error().message;
    EXPECT_EQ(proxiedTarget, "http://assets.invalid/lexicon.txt");
    EXPECT_EQ(readFile(destination).value(), kLexicon);
}

TEST(DownloadSessionTest, PicksTheProxyByTheAddressScheme) {
    HttpClient client;
    const ProxyConfiguration both{ProxySettings{ProxyScheme::https, "::1", 3128},
                                  ProxySettings{ProxyScheme::http, "proxy.lan", 8080}};
    const ProxyConfiguration httpOnly{std::nullopt,
                                      ProxySettings{ProxyScheme::http, "proxy.lan", 8080}};
    struct Case {
        std::optional<ProxyConfiguration> proxies;
        std::string url;
        std::optional<std::string> proxy;
    } cases[] = {
        {both, "https://hub.example/x", "http://[::1]:3128"},
        {both, "HTTP://hub.example/x", "http://proxy.lan:8080"},
        {httpOnly, "https://hub.example/x", std::nullopt},
        {std::nullopt, "http://hub.example/x", std::nullopt},
        {both, "ftp://hub.example/x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const DownloadSession session(client, c.proxies);
        EXPECT_EQ(session.proxyFor(c.url), c.proxy);
        const auto request = session.get(c.url);
        EXPECT_EQ(request.url, c.url);
        EXPECT_EQ(request.proxy, c.proxy);
    }
}

}  // namespace
}  // namespace korvane::speech
