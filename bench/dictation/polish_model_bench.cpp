// Polish-model files: SHA-256 of a 1 GiB file by the project (OpenSSL, 64 KiB reads), with how
// far the process's resident memory rose above where it stood while the digest ran (goal: within
// one read chunk, the file never held in memory), against
// `sha256sum` and `openssl dgst` on the same file (goal: at most openssl's time), and a 256 MiB
// model file fetched over loopback by the project's resumable downloader against the curl command
// line from the same server, pair by pair, each with the throughput ratio (goals: at least 0.9x for
// the digest, 0.8x for the download); and how many progress reports of that download reach the
// main queue per second (goal: at most 20). The files live in /dev/shm where there is one, so that
// the disk limits neither side.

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

#include "bench/testing/peer_process.h"
#include "core/http/http_client.h"
#include "core/scheduling/executor.h"
#include "core/sha256.h"
#include "core/testing/loopback_http_server.h"
#include "dictation/polish_models/download_progress_throttle.h"
#include "dictation/polish_models/gguf_downloader.h"

namespace {

namespace fs = std::filesystem;
using namespace korvane;

constexpr std::size_t kDigestBytes = 1u << 30;
constexpr std::size_t kDownloadBytes = 256u << 20;
constexpr int kPairs = 9;

fs::path benchFolder() {
    static const fs::path folder = [] {
        const fs::path base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        auto path = base / ("korvane-polish-model-bench-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// A file of `size` bytes of a fixed pattern, written once.
fs::path patternFile(const std::string& name, std::size_t size) {
    const auto path = benchFolder() / name;
    if (fs::exists(path) && fs::file_size(path) == size)
        return path;
    std::ofstream out(path, std::ios::binary);
    std::string block(1u << 20, '\0');
    for (std::size_t at = 0; at < size; at += block.size()) {
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>(((at + i) * 131) % 251);
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    return path;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- SHA-256 ------------------------------------------------------------------------------------

// A "VmRSS" or "VmHWM" line of /proc/self/status, in KiB; -1 when it cannot be read.
long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    return -1;
}

// Lowers the process's peak resident size to what it holds now, so that the next peak read is
// the peak of what runs after; false where the kernel has no such reset.
bool resetPeakResidentSize() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return clear.good();
}

void BM_Sha256Of1GiB(benchmark::State& state) {
    const auto file = patternFile("digest.bin", kDigestBytes);
    // OpenSSL loads its digest once per process: that is not the digest's memory.
    benchmark::DoNotOptimize(sha256Hex(patternFile("warm-up.bin", 1u << 20)));
    long rise = 0;
    const bool peakReadable = resetPeakResidentSize();
    const long before = statusKiB("VmRSS");
    for (auto _ : state)
        benchmark::DoNotOptimize(sha256Hex(file));
    if (peakReadable && before >= 0)
        rise = statusKiB("VmHWM") - before;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDigestBytes));
    state.counters["peak_rise_KiB"] = peakReadable ? static_cast<double>(rise) : -1;
}
BENCHMARK(BM_Sha256Of1GiB)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- download -----------------------------------------------------------------------------------

// The model file on a loopback server, mapped and written in pieces of 4 MiB, honouring an
// open-ended Range.
class ModelServer {
public:
    ModelServer() : path_(patternFile("served.bin", kDownloadBytes)) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        mapped_ =
            static_cast<const char*>(::mmap(nullptr, kDownloadBytes, PROT_READ, MAP_SHARED, fd, 0));
        ::close(fd);
        server_.server().Get(
            "/model.gguf", [this](const httplib::Request& request, httplib::Response& response) {
                std::size_t from = 0;
                response.status = 200;
                if (const auto range = request.get_header_value("Range"); !range.empty()) {
                    from = std::stoul(range.substr(6));
                    response.status = 206;
                    response.set_header("Content-Range", "bytes " + std::to_string(from) + "-" +
                                                             std::to_string(kDownloadBytes - 1) +
                                                             "/" + std::to_string(kDownloadBytes));
                }
                // Chunked, so that cpp-httplib leaves the Range to this handler.
                response.set_chunked_content_provider(
                    "application/octet-stream",
                    [this, from](std::size_t offset, httplib::DataSink& sink) {
                        constexpr std::size_t kPiece = 4u << 20;
                        const std::size_t at = from + offset;
                        const std::size_t piece = std::min(kPiece, kDownloadBytes - at);
                        if (piece > 0 && !sink.write(mapped_ + at, piece))
                            return false;
                        if (at + piece >= kDownloadBytes)
                            sink.done();
                        return true;
                    });
            });
    }
    ~ModelServer() { ::munmap(const_cast<char*>(mapped_), kDownloadBytes); }
    std::string url() const { return server_.url("/model.gguf"); }
    bool matches(const fs::path& path) const {
        std::error_code error;
        if (fs::file_size(path, error) != kDownloadBytes || error)
            return false;
        std::ifstream in(path, std::ios::binary);
        std::string block(4u << 20, '\0');
        for (std::size_t at = 0; at < kDownloadBytes; at += block.size()) {
            in.read(block.data(), static_cast<std::streamsize>(block.size()));
            if (std::memcmp(block.data(), mapped_ + at, block.size()) != 0)
                return false;
        }
        return true;
    }

private:
    fs::path path_;
    const char* mapped_ = nullptr;
    korvane::testing::LoopbackHttpServer server_;
};

// One fresh download by the project; seconds, or a negative value when it failed or differs.
double oursOnce(const ModelServer& server, const fs::path& partial) {
    fs::remove(partial);
    HttpClient client;
    const auto start = std::chrono::steady_clock::now();
    const auto result = GGUFDownloader(client).download(
        server.url(), partial, static_cast<std::int64_t>(kDownloadBytes), [](double) {});
    const double seconds = secondsSince(start);
    return result.ok() && server.matches(partial) ? seconds : -1.0;
}

void BM_ModelDownload256MiB(benchmark::State& state) {
    ModelServer server;
    const auto partial = benchFolder() / "in-process.part";
    std::int64_t failures = 0;
    for (auto _ : state) {
        const double seconds = oursOnce(server, partial);
        failures += seconds < 0 ? 1 : 0;
        state.SetIterationTime(std::max(seconds, 0.0));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kDownloadBytes));
    state.counters["failures"] = static_cast<double>(failures);
    fs::remove(partial);
}
BENCHMARK(BM_ModelDownload256MiB)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- progress posts -----------------------------------------------------------------------------

// The main queue of the settings row, counting what the transfer posts to it.
class CountingQueue final : public Executor {
public:
    void post(std::function<void()> task) override {
        ++posts;
        task();
    }
    std::atomic<std::int64_t> posts{0};
};

// The 256 MiB download with the progress the polish-model manager gives its transfers: how many
// reports the transfer makes per second, and how many of them reach the main queue (goal: at most
// 20 a second, and one more for the end of the file).
void BM_DownloadProgressPosts(benchmark::State& state) {
    ModelServer server;
    const auto partial = benchFolder() / "progress.part";
    double reports = 0, posts = 0, seconds = 0;
    for (auto _ : state) {
        fs::remove(partial);
        CountingQueue mainQueue;
        std::int64_t calls = 0;
        HttpClient client;
        const auto start = std::chrono::steady_clock::now();
        bool ok = false;
        {
            ThrottledProgress throttled(mainQueue, [](double) {});
            ok = GGUFDownloader(client)
                     .download(server.url(), partial, static_cast<std::int64_t>(kDownloadBytes),
                               [&](double fraction) {
                                   ++calls;
                                   throttled.report(fraction);
                               })
                     .ok();
        }
        const double elapsed = secondsSince(start);
        if (!ok) {
            state.SkipWithError("download failed");
            break;
        }
        state.SetIterationTime(elapsed);
        reports += static_cast<double>(calls);
        posts += static_cast<double>(mainQueue.posts.load());
        seconds += elapsed;
    }
    state.counters["reports_per_s"] = seconds > 0 ? reports / seconds : 0;
    state.counters["posts_per_s"] = seconds > 0 ? posts / seconds : 0;
    state.counters["posts_per_download"] =
        state.iterations() > 0 ? posts / static_cast<double>(state.iterations()) : 0;
    fs::remove(partial);
}
BENCHMARK(BM_DownloadProgressPosts)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- against the peers --------------------------------------------------------------------------

double curlOnce(const ModelServer& server, const fs::path& destination) {
    fs::remove(destination);
    const auto run = bench::runProcess(
        {"curl", "-sS", "-f", "-o", destination.string(), "-w", "%{time_total}", server.url()});
    if (run.exitCode != 0 || !server.matches(destination))
        return -1.0;
    return std::stod(run.output);
}

// `sha256sum` on the file: its wall time, or a negative value when its digest differs from ours.
double sha256sumOnce(const fs::path& file, const std::string& expected) {
    const auto run = bench::runProcess({"sha256sum", file.string()});
    if (run.exitCode != 0 || run.output.substr(0, 64) != expected)
        return -1.0;
    return run.wallSeconds;
}

// `openssl dgst -sha256` on the file, timed and checked the same way.
double opensslDigestOnce(const fs::path& file, const std::string& expected) {
    const auto run = bench::runProcess({"openssl", "dgst", "-sha256", "-r", file.string()});
    if (run.exitCode != 0 || run.output.substr(0, 64) != expected)
        return -1.0;
    return run.wallSeconds;
}

// Runs `kPairs` pairs, each side first in every other pair; prints the medians and the ratio of
// throughputs (ours over the peer's; above 1 is faster).
template <class Ours, class Peer>
void comparePairs(const char* what, double megabytes, Ours ours, Peer peer) {
    std::vector<double> oursRates, peerRates, ratios;
    for (int pair = 0; pair < kPairs; ++pair) {
        double mine = 0.0, theirs = 0.0;
        if (pair % 2 == 0) {
            mine = ours();
            theirs = peer();
        } else {
            theirs = peer();
            mine = ours();
        }
        if (mine <= 0 || theirs <= 0) {
            std::printf("%-10s failed (ours %s, peer %s)\n", what, mine <= 0 ? "failed" : "ok",
                        theirs <= 0 ? "failed" : "ok");
            return;
        }
        oursRates.push_back(megabytes / mine);
        peerRates.push_back(megabytes / theirs);
        ratios.push_back(theirs / mine);
    }
    std::printf("%-10s %12.0f %12.0f %8.2fx\n", what, bench::median(oursRates),
                bench::median(peerRates), bench::median(ratios));
}

void compareWithPeers() {
    std::printf("\nAgainst the peers on the same files (%s; median of %d pairs; files in %s)\n",
                bench::loadAverageText().c_str(), kPairs, benchFolder().c_str());
    std::printf("%-10s %12s %12s %9s\n", "", "ours MB/s", "peer MB/s", "ratio");

    const auto digestFile = patternFile("digest.bin", kDigestBytes);
    const auto expected = sha256Hex(digestFile).value_or("");
    const auto oursDigest = [&] {
        const auto start = std::chrono::steady_clock::now();
        const auto digest = sha256Hex(digestFile);
        const double seconds = secondsSince(start);
        return digest == expected ? seconds : -1.0;
    };
    comparePairs("sha256sum", static_cast<double>(kDigestBytes) / 1e6, oursDigest,
                 [&] { return sha256sumOnce(digestFile, expected); });
    comparePairs("openssl", static_cast<double>(kDigestBytes) / 1e6, oursDigest,
                 [&] { return opensslDigestOnce(digestFile, expected); });

    ModelServer server;
    const auto ours = benchFolder() / "ours.part";
    const auto theirs = benchFolder() / "curl.bin";
    comparePairs(
        "curl", static_cast<double>(kDownloadBytes) / 1e6, [&] { return oursOnce(server, ours); },
        [&] { return curlOnce(server, theirs); });
    std::printf("(%s at the end)\n", bench::loadAverageText().c_str());
    fs::remove_all(benchFolder());
}

}  // namespace

int main(int argc, char** argv) {
    return korvane::bench::runBenchmarksThenPeers(argc, argv, compareWithPeers);
}
