#include "platform/testing/pulse_audio_server.h"

#include <fcntl.h>
#include <pulse/simple.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "core/testing/event_deadline.h"
#include "platform/testing/espeak_speech.h"

extern char** environ;

namespace korvane::platform::testing {

namespace {

std::string& failureReason() {
    static std::string reason;
    return reason;
}

// Runs a program to its end with `environment`; its standard output in `output`.
int runProgram(const std::vector<std::string>& arguments, std::string* output,
               char* const* environment = environ) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned =
        ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    std::string text;
    char chunk[4096];
    ssize_t got;
    while ((got = ::read(pipeEnds[0], chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(child, &status, 0);
    if (output)
        *output = std::move(text);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

PulseAudioServer* PulseAudioServer::shared() {
    static std::unique_ptr<PulseAudioServer> server = [] {
        std::unique_ptr<PulseAudioServer> made(new PulseAudioServer());
        std::string pattern =
            (std::filesystem::temp_directory_path() / "korvane-pulse.XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            failureReason() = "no temporary folder";
            return std::unique_ptr<PulseAudioServer>();
        }
        made->folder_ = pattern;
        made->address_ = "unix:" + pattern + "/native";
        ::setenv("PULSE_SERVER", made->address_.c_str(), 1);
        // Client settings (cookie, client.conf) come from the test's folder, never the user's.
        ::setenv("PULSE_COOKIE", (pattern + "/cookie").c_str(), 1);
        ::setenv("PULSE_CLIENTCONFIG", "/dev/null", 1);
        if (!made->startDaemon())
            return std::unique_ptr<PulseAudioServer>();
        return made;
    }();
    return server.get();
}

const std::string& PulseAudioServer::reason() {
    return failureReason();
}

PulseAudioServer::~PulseAudioServer() {
    stopDaemon();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool PulseAudioServer::startDaemon() {
    const std::string runtime = folder_ + "/run";
    std::filesystem::create_directories(runtime);
    std::filesystem::create_directories(folder_ + "/state");
    // The daemon's environment: only what it needs, with no session bus to register on, so
    // daemons of tests running side by side never meet.
    std::vector<std::string> variables = {
        "HOME=" + folder_,
        "XDG_RUNTIME_DIR=" + runtime,
        "PULSE_RUNTIME_PATH=" + runtime,
        "PULSE_STATE_PATH=" + folder_ + "/state",
        "PATH=/usr/bin:/bin",
        "DBUS_SESSION_BUS_ADDRESS=disabled:",
    };

    std::vector<std::string> arguments = {
        "pulseaudio",
        "-n",
        "--daemonize=no",
        "--system=false",
        "--exit-idle-time=-1",
        "--disable-shm=yes",
        "--use-pid-file=no",
        "--realtime=no",
        "--high-priority=no",
        "--log-target=file:" + folder_ + "/daemon.log",
        "-L",
        "module-native-protocol-unix socket=" + folder_ + "/native auth-anonymous=1",
        "-L",
        std::string("module-null-sink sink_name=") + kNullSink +
            " sink_properties=device.description=Korvane_Null",
        "-L",
        std::string("module-remap-source master=") + kMonitor + " source_name=" + kMicrophone +
            " source_properties=device.description=Korvane_Microphone",
    };
    if (runProgram({"pulseaudio", "--version"}, nullptr) != 0) {
        failureReason() = "pulseaudio is not installed (scripts/bootstrap installs it)";
        return false;
    }
    daemon_ = ChildProcess(std::move(arguments), -1, -1, std::move(variables));
    if (!waitUntilAnswering()) {
        failureReason() = "the pulseaudio daemon did not start; see " + folder_ + "/daemon.log";
        stopDaemon();
        return false;
    }
    return pactl({"set-default-source", kMicrophone}) && pactl({"set-default-sink", kNullSink});
}

bool PulseAudioServer::waitUntilAnswering() {
    const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::exists(folder_ + "/native") && pactl({"info"}))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void PulseAudioServer::stopDaemon() {
    daemon_ = ChildProcess();
    std::error_code ignored;
    std::filesystem::remove(folder_ + "/native", ignored);
}

bool PulseAudioServer::pactl(const std::vector<std::string>& arguments, std::string* output) {
    std::vector<std::string> command = {"pactl", "--server=" + address_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return runProgram(command, output) == 0;
}

std::optional<int> PulseAudioServer::loadModule(const std::string& name,
                                                const std::string& arguments) {
    std::string output;
    if (!pactl({"load-module", name, arguments}, &output))
        return std::nullopt;
    return std::stoi(output);
}

bool PulseAudioServer::unloadModule(int index) {
    return pactl({"unload-module", std::to_string(index)});
}

std::optional<int> PulseAudioServer::microphoneModule() {
    std::string output;
    if (!pactl({"list", "short", "modules"}, &output))
        return std::nullopt;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        if (line.find("module-remap-source") != std::string::npos &&
            line.find(kMicrophone) != std::string::npos)
            return std::stoi(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return std::nullopt;
}

int PulseAudioServer::clientRecordStreams() {
    std::string output;
    if (!pactl({"list", "short", "source-outputs"}, &output))
        return -1;
    // Columns: index, source, client ("-" for a module's own stream), sample spec.
    int count = 0;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = output.find('\n', start);
        const std::string line = output.substr(start, end - start);
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second != std::string::npos && line.compare(second + 1, 2, "-\t") != 0)
            ++count;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return count;
}

void PulseAudioServer::restore() {
    if (!pactl({"info"}))
        startDaemon();
    if (!microphoneModule()) {
        loadModule("module-remap-source",
                   std::string("master=") + kMonitor + " source_name=" + kMicrophone +
                       " source_properties=device.description=Korvane_Microphone");
        pactl({"set-default-source", kMicrophone});
    }
}

bool PulseAudioServer::play(std::span<const float> samples, double sampleRate, const char* sink) {
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(sampleRate), 1};
    int error = 0;
    pa_simple* player = pa_simple_new(address_.c_str(), "korvane-test", PA_STREAM_PLAYBACK, sink,
                                      "test signal", &spec, nullptr, nullptr, &error);
    if (!player)
        return false;
    const std::vector<float> lead(static_cast<std::size_t>(sampleRate / 10), 0.0f);
    const bool played =
        pa_simple_write(player, lead.data(), lead.size() * sizeof(float), &error) == 0 &&
        pa_simple_write(player, samples.data(), samples.size_bytes(), &error) == 0 &&
        pa_simple_drain(player, &error) == 0;
    pa_simple_free(player);
    return played;
}

std::optional<double> PulseAudioServer::speak(const std::string& text) {
    const std::vector<float> speech = espeakSpeech(text, 0.0, 0.0);
    if (speech.empty() || !play(speech, 16000.0))
        return std::nullopt;
    return static_cast<double>(speech.size()) / 16000.0;
}

}  // namespace korvane::platform::testing
