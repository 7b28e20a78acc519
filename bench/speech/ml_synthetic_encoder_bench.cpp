// A speech encoder of realistic size through the whole ML runtime (Model::load of a compiled model
// folder and one prediction per pass), side by side with the peers a user could pick instead:
// onnxruntime and PyTorch running the same network, op for op with the same weights
// (bench/peers/encoder_peer.py builds it from the generated model.mil and weight file and exports
// it to ONNX). The encoder is described in synthetic_encoder_model.h; its input is 10 s of mel
// frames.
//
//   ml_synthetic_encoder_bench [--threads 1,4] [--rounds 5] [--cpus 0,1,2,3] [--no-peers]
//                              [--only onnxruntime|pytorch] [--l2-kib 512]
//
// For each thread count and peer the benchmark runs itself again pinned to that many cores (the
// runtime takes its thread budget from the process's CPU affinity), beside that one peer, on the
// same cores with as many threads. Passes run in turn, the peer's first in one round and ours
// first in the next, so a machine whose speed drifts moves both alike, and each ratio is the
// median of the ratios of one round. Every pass starts after a short pause: onnxruntime's and
// PyTorch's thread pools spin for a while after a pass, and would otherwise share the cores with
// whichever pass follows. Reported per thread count and peer: seconds per pass (median, min,
// max) and per second of audio, peak resident memory (VmHWM of each process) against the weight
// file, the ratio, how far the peer's outputs are from ours (the peers compute in fp32, the
// program in fp16), the load average while measuring, and the FLOP count of a pass beside the
// machine's sgemm figure on the same cores, so the share of the peak each engine reaches reads
// off.
// The peers' packages come from scripts/bootstrap-bench (`make bench`); without them the
// benchmark measures the runtime alone. Run with LD_PRELOAD set to the AVX2 preload library
// (build/bench/bench/libavx2_processor_preload.so, bench/testing/avx2_processor_preload.cpp),
// every process of the run sees the processor without AVX-512, and each engine measures its AVX2
// kernels; the line of each thread count names the kernels ours and OpenBLAS took. With
// --l2-kib our kernels cut their products into the blocks they choose on a processor with that
// much L2 a core, not this one's (the peers keep their own choice); the line names the blocks.

#include <cblas.h>
#include <fmt/format.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/testing/peer_process.h"
#include "bench/testing/synthetic_encoder_model.h"
#include "platform/ml/dictionary_feature_provider.h"
#include "platform/ml/model.h"
#include "platform/ml/multi_array.h"
#include "platform/ml/runtime/mil_runtime_backend.h"
#include "platform/ml/runtime/ops/kernels/half_weight_blocks.h"
#include "platform/ml/runtime/ops/kernels/half_weight_kernel.h"

namespace {

namespace fs = std::filesystem;
using namespace korvane::platform::ml;
using korvane::bench::kAudioSeconds;
using korvane::bench::kMelBins;
using korvane::bench::kMelFrames;
using korvane::bench::median;
using korvane::bench::PeerSession;

struct Options {
    std::vector<int> threads = {1, 4};
    int rounds = 5;
    std::vector<int> cpus;
    bool peers = true;
    // The one peer to compare with ("" for both).
    std::string only;
    // Set in the pinned child run: the one peer it measures beside ours ("" for none).
    std::string peer;
    // Set in the pinned child run.
    int measureThreads = 0;
    // Set in the run that measures the sgemm figure alone.
    int sgemmThreads = 0;
    fs::path root;
    double weightMiB = 0;
    double gflops = 0;  // of one pass
    // The L2 a core our kernels choose their blocks for (0: this processor's).
    std::int64_t l2Kib = 0;
};

std::vector<int> numberList(const std::string& text) {
    std::vector<int> numbers;
    std::size_t at = 0;
    while (at < text.size()) {
        numbers.push_back(std::atoi(text.c_str() + at));
        at = text.find(',', at);
        if (at == std::string::npos)
            break;
        ++at;
    }
    return numbers;
}

double statusMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0)
            return std::strtod(line.c_str() + key.size() + 1, nullptr) / 1024.0;
    }
    return 0;
}

double loadAverage() {
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : 0;
}

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<float> readFloats(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<float> values;
    float value;
    while (in.read(reinterpret_cast<char*>(&value), sizeof value))
        values.push_back(value);
    return values;
}

// The instructions the runtime's weight kernel took on this processor (as the processor shows
// itself: through the AVX2 preload library, without AVX-512).
const char* kernelName(runtime::ops::HalfWeightInstructions instructions) {
    switch (instructions) {
        case runtime::ops::HalfWeightInstructions::Avx512:
            return "AVX-512";
        case runtime::ops::HalfWeightInstructions::Avx2:
            return "AVX2";
        case runtime::ops::HalfWeightInstructions::None:
            break;
    }
    return "plain";
}

fs::path peersFolder() {
    return KORVANE_BENCH_PEERS_DIR;
}

// The peers are there when scripts/bootstrap-bench has installed their packages.
bool peersInstalled() {
    return fs::exists(peersFolder() / "node_modules" / "onnxruntime-node") &&
           std::system("/usr/bin/python3 -c 'import torch, onnx' >/dev/null 2>&1") == 0;
}

struct Peer {
    std::string name;
    std::optional<PeerSession> process;
    std::vector<double> passes;
    double loadSeconds = 0;
    double peakMiB = 0;
    fs::path output;
};

std::optional<Peer> startPeer(const std::string& name, const std::vector<std::string>& argv,
                              fs::path output) {
    auto process = PeerSession::start(argv);
    if (!process)
        return std::nullopt;
    const auto ready = process->readLine();
    if (!ready || ready->rfind("ready ", 0) != 0) {
        fmt::print("  {} did not start: {}\n", name, ready.value_or("(no output)"));
        return std::nullopt;
    }
    Peer peer{name, std::move(process), {}, std::strtod(ready->c_str() + 6, nullptr),
              0,    std::move(output)};
    return peer;
}

// Lets the threads the last pass left spinning go idle before the next pass starts.
void settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

std::optional<double> runPeer(Peer& peer) {
    settle();
    const auto answer = peer.process->ask("run");
    if (!answer || answer->empty())
        return std::nullopt;
    return std::strtod(answer->c_str(), nullptr);
}

// The machine's sgemm figure on the cores of this process: `threads` threads each multiplying
// square float32 matrices of their own with OpenBLAS (single-threaded, as the runtime runs it),
// the best of a few products each, summed. A pass's FLOP count over its time against this figure
// is the share of the peak the runtime reaches. Run in a process of its own (`--sgemm`), so its
// matrices do not count in the measuring process's peak memory.
double sgemmGflops(int threads) {
    constexpr int kSide = 1536;
    constexpr int kProducts = 3;
    std::vector<double> rates(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&rates, t] {
            const std::vector<float> a(std::size_t{kSide} * kSide, 0.5f);
            const std::vector<float> b(std::size_t{kSide} * kSide, 0.25f);
            std::vector<float> c(std::size_t{kSide} * kSide);
            double best = 0;
            for (int i = 0; i < kProducts; ++i) {
                const auto start = std::chrono::steady_clock::now();
                cblas_sgemm(CblasRowMajor, CblasNoTrans, CblasNoTrans, kSide, kSide, kSide, 1.0f,
                            a.data(), kSide, b.data(), kSide, 0.0f, c.data(), kSide);
                best = std::max(best, 2.0 * kSide * kSide * kSide / seconds(start) / 1e9);
            }
            rates[static_cast<std::size_t>(t)] = best;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    double sum = 0;
    for (const double rate : rates)
        sum += rate;
    return sum;
}

// The sgemm figure from a run of this program on the same cores (0 when it fails).
double sgemmGflopsApart(int threads) {
    std::fflush(stdout);
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    FILE* run = popen(fmt::format("'{}' --sgemm {}", program, threads).c_str(), "r");
    if (run == nullptr)
        return 0;
    double figure = 0;
    if (std::fscanf(run, "%lf", &figure) != 1)
        figure = 0;
    pclose(run);
    return figure;
}

// One thread count, in a process pinned to that many cores.
int measure(const Options& options) {
    const int threads = options.measureThreads;
    const fs::path folder = options.root / "Encoder.mlmodelc";
    const fs::path input = options.root / "input.f32";
    const double loadBefore = loadAverage();

    std::vector<Peer> peers;
    if (options.peer == "onnxruntime") {
        const std::string count = std::to_string(threads);
        auto onnx = startPeer("onnxruntime",
                              {"node", (peersFolder() / "onnxruntime_peer.mjs").string(),
                               (options.root / "encoder.onnx").string(), input.string(),
                               (options.root / ("onnxruntime-" + count + ".f32")).string(), count},
                              options.root / ("onnxruntime-" + count + ".f32"));
        if (onnx)
            peers.push_back(std::move(*onnx));
    }
    if (options.peer == "pytorch") {
        const std::string count = std::to_string(threads);
        auto torch = startPeer("pytorch",
                               {"/usr/bin/python3", (peersFolder() / "encoder_peer.py").string(),
                                "serve", folder.string(), input.string(),
                                (options.root / ("pytorch-" + count + ".f32")).string(), count},
                               options.root / ("pytorch-" + count + ".f32"));
        if (torch)
            peers.push_back(std::move(*torch));
    }

    if (options.l2Kib > 0) {
        runtime::ops::useHalfWeightBlocks(runtime::ops::halfWeightBlocksFor(options.l2Kib * 1024));
    }
    korvane::platform::ml::setModelBackendFactory(
        korvane::platform::ml::runtime::makeMilRuntimeBackend);
    const auto loadStart = std::chrono::steady_clock::now();
    auto model = Model::load(folder);
    const double loadSeconds = seconds(loadStart);
    if (!model) {
        fmt::print("  the model does not load: {}\n", model.error().message);
        return 1;
    }
    auto mel = MultiArray::create({1, 1, kMelFrames, kMelBins}, MultiArrayDataType::Float32);
    {
        std::ifstream in(input, std::ios::binary);
        in.read(reinterpret_cast<char*>((*mel)->dataAs<float>()),
                static_cast<std::streamsize>(kMelFrames * kMelBins * sizeof(float)));
    }
    const DictionaryFeatureProvider features({{"mel", FeatureValue::fromMultiArray(*mel)}});
    std::vector<float> ours;
    auto pass = [&]() -> std::optional<double> {
        settle();
        const auto start = std::chrono::steady_clock::now();
        auto outputs = (*model)->prediction(features);
        const double elapsed = seconds(start);
        if (!outputs) {
            fmt::print("  prediction failed: {}\n", outputs.error().message);
            return std::nullopt;
        }
        const auto encoded = (*outputs)->featureValue("encoded")->multiArrayValue();
        ours.assign(encoded->dataAs<float>(), encoded->dataAs<float>() + encoded->count());
        return elapsed;
    };
    // The first pass reads every weight page from the file: timed on its own, as is each peer's.
    const auto first = pass();
    if (!first)
        return 1;
    for (Peer& peer : peers)
        runPeer(peer);

    // The sgemm figure before, amid and after the rounds, as the machine's load drifts.
    std::vector<double> sgemmFigures = {sgemmGflopsApart(threads)};
    std::vector<double> ourPasses;
    std::map<std::string, std::vector<double>> ratios;
    for (int round = 0; round < options.rounds; ++round) {
        if (round == options.rounds / 2)
            sgemmFigures.push_back(sgemmGflopsApart(threads));
        std::optional<double> theirs;
        if (!peers.empty() && round % 2 == 0)
            theirs = runPeer(peers.front());
        const auto mine = pass();
        if (!mine)
            return 1;
        if (!peers.empty() && round % 2 == 1)
            theirs = runPeer(peers.front());
        ourPasses.push_back(*mine);
        if (theirs) {
            peers.front().passes.push_back(*theirs);
            ratios[peers.front().name].push_back(*mine / *theirs);
        }
    }
    sgemmFigures.push_back(sgemmGflopsApart(threads));
    const double loadAfter = loadAverage();
    const double ourPeak = statusMiB("VmHWM");
    for (Peer& peer : peers) {
        const auto answer = peer.process->ask("quit");
        if (answer && answer->rfind("peak ", 0) == 0)
            peer.peakMiB = std::strtod(answer->c_str() + 5, nullptr);
        peer.process.reset();
    }

    auto row = [&](const std::string& name, const std::vector<double>& passes, double load,
                   double peak) {
        const auto [low, high] = std::minmax_element(passes.begin(), passes.end());
        fmt::print(
            "  {:<12} {:7.3f} s a pass (min {:.3f}, max {:.3f}), {:.4f} s per second of "
            "audio, load {:.1f} s, peak {:6.1f} MiB = {:.2f}x the weight file\n",
            name, median(passes), *low, *high, median(passes) / kAudioSeconds, load, peak,
            peak / options.weightMiB);
    };
    const runtime::ops::HalfWeightBlocks blocks = runtime::ops::halfWeightBlocks();
    fmt::print(
        "{} thread{}{} (load average {:.1f} at the start, {:.1f} at the end; our kernels {} in "
        "blocks of {} x {}{}, OpenBLAS kernel {})\n",
        threads, threads == 1 ? "" : "s", peers.empty() ? "" : ", beside " + peers.front().name,
        loadBefore, loadAfter, kernelName(runtime::ops::halfWeightInstructions()), blocks.rows,
        blocks.columns,
        options.l2Kib > 0
            ? fmt::format(" as for {} KiB of L2", options.l2Kib)
            : fmt::format(" for this L2 of {} KiB", runtime::ops::levelTwoCacheBytes() / 1024),
        openblas_get_corename());
    row("ours", ourPasses, loadSeconds, ourPeak);
    for (const Peer& peer : peers)
        row(peer.name, peer.passes, peer.loadSeconds, peer.peakMiB);
    const double sgemm = median(sgemmFigures);
    fmt::print(
        "  {:.2f} GFLOP a pass; sgemm on these {} core{} {:.1f} GFLOP/s (median of {}); ours "
        "{:.1f} GFLOP/s = {:.2f} of it",
        options.gflops, threads, threads == 1 ? "" : "s", sgemm, sgemmFigures.size(),
        options.gflops / median(ourPasses), options.gflops / median(ourPasses) / sgemm);
    for (const Peer& peer : peers) {
        if (!peer.passes.empty())
            fmt::print(", {} {:.2f}", peer.name, options.gflops / median(peer.passes) / sgemm);
    }
    fmt::print("\n");
    for (const Peer& peer : peers) {
        const std::vector<float> theirs = readFloats(peer.output);
        double largest = 0;
        double error = 0;
        double energy = 0;
        for (std::size_t i = 0; i < theirs.size() && i < ours.size(); ++i) {
            const double difference = double(ours[i]) - double(theirs[i]);
            largest = std::max(largest, std::fabs(difference));
            error += difference * difference;
            energy += double(theirs[i]) * double(theirs[i]);
        }
        fmt::print(
            "  ours / {:<12} {:.2f}x (median of the rounds' ratios); outputs differ by at "
            "most {:.3g}, relative RMS {:.3g}{}\n",
            peer.name, median(ratios[peer.name]), largest,
            energy > 0 ? std::sqrt(error / energy) : 0.0,
            theirs.size() == ours.size() ? "" : " (OUTPUT SIZES DIFFER)");
    }
    return 0;
}

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (arg == "--threads") {
            options.threads = numberList(value);
            ++i;
        } else if (arg == "--rounds") {
            options.rounds = std::max(1, std::atoi(value.c_str()));
            ++i;
        } else if (arg == "--cpus") {
            options.cpus = numberList(value);
            ++i;
        } else if (arg == "--only") {
            options.only = value;
            ++i;
        } else if (arg == "--no-peers") {
            options.peers = false;
        } else if (arg == "--peer") {
            options.peer = value;
            ++i;
        } else if (arg == "--measure") {
            options.measureThreads = std::atoi(value.c_str());
            ++i;
        } else if (arg == "--root") {
            options.root = value;
            ++i;
        } else if (arg == "--weight-mib") {
            options.weightMiB = std::strtod(value.c_str(), nullptr);
            ++i;
        } else if (arg == "--sgemm") {
            options.sgemmThreads = std::atoi(value.c_str());
            ++i;
        } else if (arg == "--l2-kib") {
            options.l2Kib = std::max(0, std::atoi(value.c_str()));
            ++i;
        } else if (arg == "--gflops") {
            options.gflops = std::strtod(value.c_str(), nullptr);
            ++i;
        }
    }
    return options;
}

// The cores to pin a run of `count` threads to: the ones given, else the first the process may
// use.
std::vector<int> coresFor(const Options& options, int count) {
    std::vector<int> allowed = options.cpus;
    if (allowed.empty()) {
        cpu_set_t set;
        CPU_ZERO(&set);
        sched_getaffinity(0, sizeof(set), &set);
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set))
                allowed.push_back(cpu);
        }
    }
    allowed.resize(std::min<std::size_t>(allowed.size(), static_cast<std::size_t>(count)));
    return allowed;
}

// Runs `measure` in a child process pinned to `threads` cores, beside `peer` ("" for none).
int measureInChild(const Options& options, const fs::path& root, double weightMiB, double gflops,
                   int threads, const std::string& peer) {
    const std::vector<int> cores = coresFor(options, threads);
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        cpu_set_t set;
        CPU_ZERO(&set);
        for (const int cpu : cores)
            CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof(set), &set);
        // OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE, where the machine sets them, hold OpenBLAS
        // to an older kernel: the measuring run (ours, and PyTorch's OpenBLAS) goes without
        // them, on the kernel OpenBLAS picks for the processor, which it prints.
        unsetenv("OPENBLAS_CORETYPE");
        unsetenv("OPENBLAS_L2_SIZE");
        std::vector<std::string> args = {"/proc/self/exe",
                                         "--measure",
                                         std::to_string(threads),
                                         "--root",
                                         root.string(),
                                         "--rounds",
                                         std::to_string(options.rounds),
                                         "--weight-mib",
                                         std::to_string(weightMiB),
                                         "--gflops",
                                         std::to_string(gflops),
                                         "--peer",
                                         peer,
                                         "--l2-kib",
                                         std::to_string(options.l2Kib)};
        std::vector<char*> raw;
        for (std::string& arg : args)
            raw.push_back(arg.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    int childStatus = 0;
    waitpid(child, &childStatus, 0);
    return WIFEXITED(childStatus) && WEXITSTATUS(childStatus) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options = parse(argc, argv);
    if (options.measureThreads > 0)
        return measure(options);
    if (options.sgemmThreads > 0) {
        openblas_set_num_threads(1);
        fmt::print("{}\n", sgemmGflops(options.sgemmThreads));
        return 0;
    }

    const korvane::bench::SyntheticEncoder model = korvane::bench::generateSyntheticEncoder();
    if (model.root.empty()) {
        fmt::print("could not create the temporary model folder\n");
        return 1;
    }
    struct Cleanup {
        fs::path root;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(root, ignored);
        }
    } cleanup{model.root};
    {
        std::ofstream input(model.root / "input.f32", std::ios::binary);
        for (int i = 0; i < kMelFrames * kMelBins; ++i) {
            const float value = static_cast<float>((i * 7919) % 2000) / 1000.0f - 1.0f;
            input.write(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }
    const double weightMiB = static_cast<double>(model.weightBytes) / (1024.0 * 1024.0);
    const double gflops = static_cast<double>(model.flops) / 1e9;
    fmt::print(
        "Synthetic encoder: {:.1f} M fp16 parameters, weight file {:.1f} MiB, {} s of "
        "audio a pass, {:.2f} GFLOP a pass\n",
        static_cast<double>(model.parameters) / 1e6, weightMiB, kAudioSeconds, gflops);
    if (options.peers && !peersInstalled()) {
        fmt::print(
            "The peers are not installed (scripts/bootstrap-bench): measuring the runtime "
            "alone.\n");
        options.peers = false;
    }
    if (options.peers) {
        const auto start = std::chrono::steady_clock::now();
        const std::string command = fmt::format(
            "/usr/bin/python3 '{}' export '{}' '{}' >'{}' 2>&1",
            (peersFolder() / "encoder_peer.py").string(), model.folder.string(),
            (model.root / "encoder.onnx").string(), (model.root / "export.log").string());
        if (std::system(command.c_str()) != 0) {
            fmt::print(
                "Exporting the peers' ONNX model failed (see below): measuring the runtime "
                "alone.\n");
            std::ifstream log(model.root / "export.log");
            fmt::print("{}\n", std::string(std::istreambuf_iterator<char>(log), {}));
            options.peers = false;
        } else {
            fmt::print("Exported the same network to ONNX with PyTorch in {:.1f} s\n",
                       seconds(start));
        }
    }
    // One pinned child per thread count and peer: PyTorch at several threads runs its own pool
    // and OpenBLAS's side by side (seven busy threads on four cores), and while its process was
    // there, even idle between its passes, our passes ran 15-25% slower and onnxruntime's up to
    // 10%. Each child starts only the peer it compares with.
    std::vector<std::string> peerNames = {""};
    if (options.peers)
        peerNames = options.only.empty() ? std::vector<std::string>{"onnxruntime", "pytorch"}
                                         : std::vector<std::string>{options.only};
    int status = 0;
    for (const int threads : options.threads) {
        for (const std::string& peer : peerNames) {
            if (measureInChild(options, model.root, weightMiB, gflops, threads, peer) != 0)
                status = 1;
        }
    }
    return status;
}
