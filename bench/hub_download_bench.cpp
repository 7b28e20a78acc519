// Model-file download over loopback: throughput of a fresh streamed download, of a download
// resumed from half a partial file (checked byte for byte against the served content), and of a
// folder of 16 files fetched one or four at a time.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/atomic_file.h"
#include "core/http_client.h"
#include "speech/hub/hub_artifact.h"
#include "speech/hub/hub_file_download.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/model_hub.h"

namespace {

namespace fs = std::filesystem;
using namespace korvane;
using namespace korvane::speech;

const std::string& content() {
    static const std::string bytes = [] {
        std::string text(64u << 20, '\0');
        for (std::size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char>((i * 131) % 251);
        return text;
    }();
    return bytes;
}

class Hub {
public:
    Hub() {
        server_.Get("/Tamberforge/bench/resolve/main/.*", [](const httplib::Request& request,
                                                             httplib::Response& response) {
            const std::string etag = "\"bench\"";
            response.set_header("ETag", etag);
            const auto range = request.get_header_value("Range");
            if (!range.empty() && request.get_header_value("If-Range") == etag) {
                const auto from = std::stoul(range.substr(6));
                response.status = 206;
                response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                         std::to_string(content().size() - 1) +
                                                         "/" + std::to_string(content().size()));
                response.set_content(content().substr(from), "application/octet-stream");
                return;
            }
            response.set_content(content(), "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~Hub() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

void runDownload(benchmark::State& state, bool resume) {
    Hub hub;
    ModelRegistry registry{fixedEnvironment({})};
    registry.setBaseURL(hub.base());
    HttpClient client;
    DownloadSession session{client};
    HubContext context;
    context.registry = &registry;
    context.session = &session;
    context.environment = fixedEnvironment({});
    const auto folder = fs::temp_directory_path() / "korvane-hub-bench";
    fs::create_directories(folder);
    HubFileRequest file;
    file.path = "model.bin";
    file.size = static_cast<std::int64_t>(content().size());
    file.repoID = "Tamberforge/bench";
    file.destination = folder / "model.bin";
    const auto half = content().size() / 2;

    std::int64_t mismatches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(file.destination);
        discardPartialDownload(partialPathFor(file.destination));
        if (resume) {
            std::ofstream(partialPathFor(file.destination), std::ios::binary)
                << std::string_view(content()).substr(0, half);
            std::ofstream(sidecarPathFor(partialPathFor(file.destination))) << "\"bench\"";
        }
        state.ResumeTiming();
        auto outcome = downloadHubFile(file, context);
        state.PauseTiming();
        if (!outcome || readFile(file.destination).valueOr("") != content())
            ++mismatches;
        state.ResumeTiming();
    }
    const auto transferred = resume ? content().size() - half : content().size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * transferred));
    state.counters["mismatches"] = static_cast<double>(mismatches);
    fs::remove_all(folder);
}

void BM_HubDownloadFresh(benchmark::State& state) {
    runDownload(state, false);
}
void BM_HubDownloadResumedFromHalf(benchmark::State& state) {
    runDownload(state, true);
}

// 16 files of 4 MiB below "voices", fetched into a fresh folder per iteration.
void BM_HubFolderDownload(benchmark::State& state) {
    testing::HubRepositoryServer hub;
    constexpr int kFiles = 16;
    const std::string_view bytes = std::string_view(content()).substr(0, 4u << 20);
    for (int i = 0; i < kFiles; ++i)
        hub.put("Tamberforge/campplus-coreml", "voices/v" + std::to_string(i) + ".bin",
                std::string(bytes));
    ModelRegistry registry{fixedEnvironment({})};
    registry.setBaseURL(hub.base());
    HttpClient client;
    DownloadSession session{client};
    HubContext context;
    context.registry = &registry;
    context.session = &session;
    context.environment = fixedEnvironment({});
    DownloadConfig config;
    config.maxConcurrentFiles = static_cast<int>(state.range(0));
    const auto folder = fs::temp_directory_path() / "korvane-hub-folder-bench";

    std::int64_t mismatches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        state.ResumeTiming();
        auto done =
            ModelHub::downloadFolder(Repo::campPlus, "voices", folder, config, {}, {}, context);
        state.PauseTiming();
        for (int i = 0; i < kFiles; ++i) {
            if (!done ||
                readFile(folder / "voices" / ("v" + std::to_string(i) + ".bin")).valueOr("") !=
                    bytes) {
                ++mismatches;
            }
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kFiles * bytes.size()));
    state.counters["mismatches"] = static_cast<double>(mismatches);
    fs::remove_all(folder);
}

BENCHMARK(BM_HubDownloadFresh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HubDownloadResumedFromHalf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HubFolderDownload)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
