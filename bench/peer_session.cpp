#include "bench/peer_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace korvane::bench {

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
