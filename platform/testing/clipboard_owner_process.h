#pragma once

// ClipboardOwnerProcess: runs the clipboard_owner fixture, another application that copies the
// given representations to the test display's clipboard and serves them until it loses the
// clipboard or the object goes. Each representation's bytes go through a file in `folder`.
// Test code only; the fixture's path comes from KORVANE_CLIPBOARD_OWNER.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

class ClipboardOwnerProcess {
public:
    // Starts the owner and waits up to ten seconds for it to hold the clipboard (and the primary
    // selection too, with `alsoSelection`).
    ClipboardOwnerProcess(const std::vector<std::pair<std::string, std::string>>& representations,
                          const std::filesystem::path& folder, bool alsoSelection = false) {
        std::vector<std::string> arguments{KORVANE_CLIPBOARD_OWNER};
        if (alsoSelection)
            arguments.push_back("--selection");
        int index = 0;
        for (const auto& [type, bytes] : representations) {
            const std::filesystem::path file = folder / ("clipboard-" + std::to_string(index++));
            std::ofstream(file, std::ios::binary) << bytes;
            arguments.push_back(type + "=" + file.string());
        }
        int pipe[2];
        int commands[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0) return;
        if (::pipe2(commands, O_CLOEXEC) != 0) {
            ::close(pipe[0]);
            ::close(pipe[1]);
            return;
        }
        process_ = ChildProcess(std::move(arguments), pipe[1], commands[0]);
        ::close(pipe[1]);
        ::close(commands[0]);
        output_ = pipe[0];
        input_ = commands[1];
        ready_ = hears("ready\n");
    }
    ~ClipboardOwnerProcess() {
        if (output_ >= 0) ::close(output_);
        if (input_ >= 0) ::close(input_);
    }
    ClipboardOwnerProcess(const ClipboardOwnerProcess&) = delete;
    ClipboardOwnerProcess& operator=(const ClipboardOwnerProcess&) = delete;

    bool ready() const { return ready_; }

    // Has the owner claim the clipboard again with a server time later than now, which the test's
    // program has not seen; true once it has. A claim of the test's program stamped with the
    // last time it saw is then turned down by the server.
    bool claimAgain() {
        return ::write(input_, "claim\n", 6) == 6 && hears("claimed\n");
    }

    // Whether the owner has ended (it ends when it loses the clipboard); waits up to the event
    // deadline.
    bool ends() {
        pollfd poller{output_, POLLIN, 0};
        char buffer[64];
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (std::chrono::steady_clock::now() < deadline) {
            if (::poll(&poller, 1, 100) > 0 && ::read(output_, buffer, sizeof buffer) <= 0)
                return true;
        }
        return false;
    }

private:
    // Reads the owner's output until it says `line`; false when it ends or has not said it by the
    // event deadline.
    bool hears(const std::string& line) {
        std::string said;
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (said.find(line) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd poller{output_, POLLIN, 0};
            if (::poll(&poller, 1, 100) <= 0) continue;
            char buffer[64];
            const auto count = ::read(output_, buffer, sizeof buffer);
            if (count <= 0) break;
            said.append(buffer, static_cast<std::size_t>(count));
        }
        return said.find(line) != std::string::npos;
    }

    ChildProcess process_;
    int output_ = -1;
    int input_ = -1;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
