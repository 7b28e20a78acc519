// Model-file download over loopback: in-process throughput of a fresh download, of a download
// resumed from half a partial file (a real resume: the server answers 206 from the middle) and of
// a folder of 16 files fetched one or four at a time; then the same 256 MiB file downloaded fresh
// and resumed by the project and by the curl command line against one server, pair by pair, with
// the throughput ratio. The server serves a memory-mapped file in large pieces, so that it is not
// what limits either client.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "bench/testing/peer_process.h"
#include "core/files/atomic_file.h"
#include "core/http/http_client.h"
#include "core/testing/loopback_http_server.h"
#include "speech/hub/hub_artifact.h"
#include "speech/hub/hub_file_download.h"
#include "speech/hub/testing/hub_repository_server.h"
#include "speech/models/model_hub.h"

namespace {

namespace fs = std::filesystem;
using namespace korvane;
using namespace korvane::speech;

constexpr std::size_t kFileBytes = 256u << 20;
constexpr std::string_view kRepo = "Tamberforge/bench";
constexpr std::string_view kETag = "\"bench\"";

// The served file, written once into a private folder and mapped read-only.
class ServedFile {
public:
    ServedFile() : folder_(fs::temp_directory_path() / ("korvane-download-bench-" +
                                                        std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        const auto path = folder_ / "served.bin";
        {
            std::ofstream out(path, std::ios::binary);
            std::string block(1u << 20, '\0');
            for (std::size_t at = 0; at < kFileBytes; at += block.size()) {
                for (std::size_t i = 0; i < block.size(); ++i)
                    block[i] = static_cast<char>(((at + i) * 131) % 251);
                out.write(block.data(), static_cast<std::streamsize>(block.size()));
            }
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        void* mapped = ::mmap(nullptr, kFileBytes, PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        bytes_ = {static_cast<const char*>(mapped), kFileBytes};
    }
    ~ServedFile() {
        ::munmap(const_cast<char*>(bytes_.data()), bytes_.size());
        fs::remove_all(folder_);
    }
    std::string_view bytes() const { return bytes_; }
    const fs::path& folder() const { return folder_; }

    // True when `path` holds exactly the served bytes.
    bool matches(const fs::path& path) const {
        std::error_code error;
        if (fs::file_size(path, error) != bytes_.size() || error)
            return false;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        void* mapped = ::mmap(nullptr, bytes_.size(), PROT_READ, MAP_SHARED, fd, 0);
        ::close(fd);
        const bool same =
            mapped != MAP_FAILED && std::memcmp(mapped, bytes_.data(), bytes_.size()) == 0;
        if (mapped != MAP_FAILED)
            ::munmap(mapped, bytes_.size());
        return same;
    }

private:
    fs::path folder_;
    std::string_view bytes_;
};

const ServedFile& servedFile() {
    static const ServedFile file;
    return file;
}

// The hub's file address on a loopback server: the whole file with its length, or from a byte
// offset on ("Range: bytes=N-" with the matching If-Range), in pieces of 4 MiB written straight
// from the mapping. Counts the body bytes it sends, so that a resume can be told from a fresh
// download that happens to end with the same file.
class FileHub {
public:
    FileHub() {
        server_.server().Get(
            "/Tamberforge/bench/resolve/main/model.bin",
            [this](const httplib::Request& request, httplib::Response& response) {
                const std::string_view bytes = servedFile().bytes();
                response.set_header("ETag", std::string(kETag));
                std::size_t from = 0;
                if (const auto range = request.get_header_value("Range"); !range.empty()) {
                    if (request.get_header_value("If-Range") != kETag) {
                        response.status = 412;
                        return;
                    }
                    from = std::stoul(range.substr(6));
                    response.status = 206;
                    response.set_header("Content-Range",
                                        "bytes " + std::to_string(from) + "-" +
                                            std::to_string(bytes.size() - 1) + "/" +
                                            std::to_string(bytes.size()));
                }
                // Chunked, so that cpp-httplib leaves the Range to this handler.
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, rest = bytes.substr(from)](std::size_t offset,
                                                      httplib::DataSink& sink) {
                        constexpr std::size_t kPiece = 4u << 20;
                        const std::size_t piece = std::min(kPiece, rest.size() - offset);
                        served_ += piece;  // before the client can have read it
                        if (piece > 0 && !sink.write(rest.data() + offset, piece))
                            return false;
                        if (offset + piece >= rest.size())
                            sink.done();
                        return true;
                    });
            });
    }
    std::string base() const { return server_.url(""); }
    std::string fileURL() const { return server_.url("/Tamberforge/bench/resolve/main/model.bin"); }
    // The body bytes sent since the last call.
    std::uint64_t takeServedBytes() { return served_.exchange(0); }

private:
    std::atomic<std::uint64_t> served_{0};
    korvane::testing::LoopbackHttpServer server_;
};

// Leaves `destination` absent with, for a resume, its partial file holding the first half and
// the validator that lets it continue.
void prepareOurs(const fs::path& destination, bool resume) {
    fs::remove(destination);
    discardPartialDownload(partialPathFor(destination));
    if (resume) {
        const auto half = servedFile().bytes().substr(0, kFileBytes / 2);
        std::ofstream(partialPathFor(destination), std::ios::binary)
            .write(half.data(), static_cast<std::streamsize>(half.size()));
        std::ofstream(sidecarPathFor(partialPathFor(destination))) << kETag;
    }
}

// True when the server sent only the bytes the client lacked: all of them for a fresh
// download, the second half for a resume (a refused range that starts over sends more).
bool sentWhatWasMissing(FileHub& hub, bool resume) {
    return hub.takeServedBytes() == (resume ? kFileBytes - kFileBytes / 2 : kFileBytes);
}

// One download of the served file by the project into `destination`; seconds, or a negative value
// when it failed or the file differs.
double oursOnce(FileHub& hub, const fs::path& destination, bool resume) {
    prepareOurs(destination, resume);
    hub.takeServedBytes();
    ModelRegistry registry{fixedEnvironment({})};
    registry.setBaseURL(hub.base());
    HttpClient client;
    DownloadSession session{client};
    HubContext context;
    context.registry = &registry;
    context.session = &session;
    context.environment = fixedEnvironment({});
    HubFileRequest file;
    file.path = "model.bin";
    file.size = static_cast<std::int64_t>(kFileBytes);
    file.repoID = std::string(kRepo);
    file.destination = destination;
    const auto start = std::chrono::steady_clock::now();
    auto outcome = downloadHubFile(file, context);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome && sentWhatWasMissing(hub, resume) && servedFile().matches(destination)
               ? seconds
               : -1.0;
}

void runDownload(benchmark::State& state, bool resume) {
    FileHub hub;
    const auto destination = servedFile().folder() / "in-process.bin";
    std::int64_t failures = 0;
    for (auto _ : state) {
        const double seconds = oursOnce(hub, destination, resume);
        if (seconds < 0)
            ++failures;
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    const auto transferred = resume ? kFileBytes - kFileBytes / 2 : kFileBytes;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * transferred));
    state.counters["failures"] = static_cast<double>(failures);
    fs::remove(destination);
}

void BM_HubDownloadFresh(benchmark::State& state) {
    runDownload(state, false);
}
void BM_HubDownloadResumedFromHalf(benchmark::State& state) {
    runDownload(state, true);
}

// 16 files of 4 MiB below "voices", fetched into a fresh folder per iteration.
void BM_HubFolderDownload(benchmark::State& state) {
    speech::testing::HubRepositoryServer hub;
    constexpr int kFiles = 16;
    const std::string_view bytes = servedFile().bytes().substr(0, 4u << 20);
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
    const auto folder = servedFile().folder() / "folder";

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

BENCHMARK(BM_HubDownloadFresh)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HubDownloadResumedFromHalf)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_HubFolderDownload)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- against curl -------------------------------------------------------------------------------

// One download by the curl command line into `destination` (resumed from its first half with
// "-C -"): curl's own transfer time, or a negative value when it failed or the file differs.
double curlOnce(FileHub& hub, const fs::path& destination, bool resume) {
    fs::remove(destination);
    if (resume) {
        const auto half = servedFile().bytes().substr(0, kFileBytes / 2);
        std::ofstream(destination, std::ios::binary)
            .write(half.data(), static_cast<std::streamsize>(half.size()));
    }
    std::vector<std::string> command = {"curl", "-sS", "-f", "-o", destination.string(),
                                        "-w", "%{time_total}"};
    if (resume)
        command.insert(command.end(), {"-C", "-", "-H", "If-Range: " + std::string(kETag)});
    command.push_back(hub.fileURL());
    hub.takeServedBytes();
    const auto run = bench::runProcess(command);
    if (run.exitCode != 0 || !sentWhatWasMissing(hub, resume) || !servedFile().matches(destination))
        return -1.0;
    return std::stod(run.output);
}

void compareWithCurl() {
    FileHub hub;
    const auto ours = servedFile().folder() / "ours.bin";
    const auto theirs = servedFile().folder() / "curl.bin";
    std::printf("\n256 MiB over loopback against the curl command line (transfer time: curl's "
                "own, ours in process; median of pairs; %s)\n",
                bench::loadAverageText().c_str());
    std::printf("%-8s %14s %14s %8s\n", "download", "ours MB/s", "curl MB/s", "ratio");
    constexpr int kPairs = 15;
    for (bool resume : {false, true}) {
        std::vector<double> oursRates;
        std::vector<double> curlRates;
        std::vector<double> ratios;
        const double megabytes =
            static_cast<double>(resume ? kFileBytes - kFileBytes / 2 : kFileBytes) / 1e6;
        for (int pair = 0; pair < kPairs; ++pair) {
            // Each side goes first in every other pair, so that neither always finds the page
            // cache warmed or emptied by the other.
            double mine = 0.0;
            double peer = 0.0;
            if (pair % 2 == 0) {
                mine = oursOnce(hub, ours, resume);
                peer = curlOnce(hub, theirs, resume);
            } else {
                peer = curlOnce(hub, theirs, resume);
                mine = oursOnce(hub, ours, resume);
            }
            if (mine <= 0 || peer <= 0) {
                std::printf("%-8s failed (ours %s, curl %s)\n", resume ? "resumed" : "fresh",
                            mine <= 0 ? "failed" : "ok", peer <= 0 ? "failed" : "ok");
                break;
            }
            oursRates.push_back(megabytes / mine);
            curlRates.push_back(megabytes / peer);
            ratios.push_back(peer / mine);
        }
        if (ratios.size() == kPairs) {
            std::printf("%-8s %14.0f %14.0f %7.2fx\n", resume ? "resumed" : "fresh",
                        bench::median(oursRates), bench::median(curlRates),
                        bench::median(ratios));
        }
    }
    std::printf("(%s at the end)\n", bench::loadAverageText().c_str());
    fs::remove(ours);
    discardPartialDownload(partialPathFor(ours));
    fs::remove(theirs);
}

}  // namespace

int main(int argc, char** argv) {
    return korvane::bench::runBenchmarksThenPeers(argc, argv, compareWithCurl);
}
