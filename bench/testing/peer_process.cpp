#include "bench/testing/peer_process.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace korvane::bench {

namespace {

// The kernel counts, in a child's peak memory, the memory of the process it was started from
// (fork or vfork and exec keep the larger of the two), so a child started from a benchmark that
// holds hundreds of megabytes would seem to hold them too. GNU time, a small program, starts the
// command from itself and reports the command's own peak.
constexpr const char* kTimeProgram = "/usr/bin/time";

}  // namespace

ProcessRun runProcess(const std::vector<std::string>& argv,
                      const std::vector<std::string>& environment) {
    ProcessRun run;
    char accounting[] = "/tmp/korvane-bench-time-XXXXXX";
    const int accountingFile = ::mkstemp(accounting);
    if (accountingFile < 0)
        return run;
    ::close(accountingFile);
    std::vector<std::string> command = {kTimeProgram, "-q",       "-f", "%M %U %S",
                                        "-o",         accounting, "--"};
    command.insert(command.end(), argv.begin(), argv.end());
    std::vector<char*> arguments;
    for (const auto& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        variables.emplace_back(*entry);
    std::vector<char*> envp;
    for (auto& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned =
        posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        ::unlink(accounting);
        return run;
    }
    char buffer[4096];
    for (;;) {
        const auto got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got > 0)
            run.output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // GNU time writes "Command exited with non-zero status N" before the figures when N != 0.
    if (FILE* figures = std::fopen(accounting, "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, figures) != nullptr) {
            double user = 0.0;
            double system = 0.0;
            if (std::sscanf(line, "%ld %lf %lf", &run.peakKiB, &user, &system) == 3)
                run.cpuSeconds = user + system;
        }
        std::fclose(figures);
    }
    ::unlink(accounting);
    return run;
}

int runBenchmarksThenPeers(int argc, char** argv, const std::function<void()>& againstPeers) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    againstPeers();
    return 0;
}

std::string selfPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

std::string loadAverageText() {
    double load[3] = {};
    if (::getloadavg(load, 3) != 3)
        return "load average unknown";
    char text[64];
    std::snprintf(text, sizeof text, "load average %.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

std::optional<PeerSession> PeerSession::start(const std::vector<std::string>& argv) {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0)
        return std::nullopt;
    if (pipe(fromChild) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return std::nullopt;
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return std::nullopt;
    }
    return PeerSession(pid, fdopen(toChild[1], "w"), fdopen(fromChild[0], "r"));
}

PeerSession::PeerSession(PeerSession&& other) noexcept
    : pid_(other.pid_), in_(other.in_), out_(other.out_) {
    other.pid_ = -1;
    other.in_ = nullptr;
    other.out_ = nullptr;
}

PeerSession::~PeerSession() {
    if (in_)
        fclose(in_);
    if (out_)
        fclose(out_);
    if (pid_ > 0) {
        // The child ends when its input closes; one that does not is stopped.
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_)
                return;
            usleep(50000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<std::string> PeerSession::ask(const std::string& line) {
    if (!in_ || fprintf(in_, "%s\n", line.c_str()) < 0 || fflush(in_) != 0)
        return std::nullopt;
    return readLine();
}

std::optional<std::string> PeerSession::readLine() {
    if (!out_)
        return std::nullopt;
    std::string line;
    for (int c = fgetc(out_); c != EOF; c = fgetc(out_)) {
        if (c == '\n')
            return line;
        line.push_back(static_cast<char>(c));
    }
    return line.empty() ? std::nullopt : std::optional<std::string>(line);
}

}  // namespace korvane::bench
