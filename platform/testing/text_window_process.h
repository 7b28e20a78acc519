#pragma once

// TextWindowProcess: runs the text_window fixture (a Qt application whose focused text field
// reports its text) on the test's display, so a test can type or paste into another application
// and read what arrived. Test code only; the fixture's path comes from KORVANE_TEXT_WINDOW.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/testing/event_deadline.h"
#include "platform/testing/child_process.h"

namespace korvane::platform::testing {

class TextWindowProcess {
public:
    // Where the caret stands in the field's first text: before the character at `position`
    // (UTF-16 units).
    struct CaretAt {
        int position = 0;
    };

    // Starts the window with `text` in its field (all of it selected when `selected`, else the
    // caret at its end), and waits up to 20 seconds for it to have the keyboard focus.
    explicit TextWindowProcess(const std::string& text = {}, bool selected = false)
        : TextWindowProcess(text, selected ? std::string("selected") : std::string()) {}
    // The same with the caret inside the text.
    TextWindowProcess(const std::string& text, CaretAt caret)
        : TextWindowProcess(text, "caret=" + std::to_string(caret.position)) {}
    ~TextWindowProcess() {
        if (output_ >= 0)
            ::close(output_);
    }
    TextWindowProcess(const TextWindowProcess&) = delete;
    TextWindowProcess& operator=(const TextWindowProcess&) = delete;

    bool ready() const { return ready_; }

    // The field's text as last reported, after reading what the window said meanwhile.
    const std::string& text() {
        while (readLines(0)) {
        }
        return text_;
    }

    // Ends the application (its window closes with it).
    void close() { process_ = ChildProcess(); }

private:
    TextWindowProcess(const std::string& text, const std::string& placement) {
        int pipe[2];
        if (::pipe2(pipe, O_CLOEXEC) != 0)
            return;
        std::vector<std::string> arguments{KORVANE_TEXT_WINDOW, text};
        if (!placement.empty())
            arguments.push_back(placement);
        process_ = ChildProcess(std::move(arguments), pipe[1]);
        ::close(pipe[1]);
        output_ = pipe[0];
        text_ = text;
        const auto deadline = std::chrono::steady_clock::now() + korvane::testing::kEventDeadline;
        while (!ready_ && !ended_ && std::chrono::steady_clock::now() < deadline)
            readLines(100);
    }

    // Reads what is there (waiting up to `timeoutMs` for something); false when nothing came.
    bool readLines(int timeoutMs) {
        pollfd poller{output_, POLLIN, 0};
        if (output_ < 0 || ::poll(&poller, 1, timeoutMs) <= 0)
            return false;
        char buffer[4096];
        const auto count = ::read(output_, buffer, sizeof buffer);
        if (count <= 0) {
            ended_ = true;
            return false;
        }
        pending_.append(buffer, static_cast<std::size_t>(count));
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            const std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (line == "ready")
                ready_ = true;
            else if (line.rfind("text ", 0) == 0)
                text_ = QByteArray::fromHex(QByteArray::fromStdString(line.substr(5))).toStdString();
        }
        return true;
    }

    ChildProcess process_;
    int output_ = -1;
    bool ready_ = false;
    bool ended_ = false;
    std::string pending_;
    std::string text_;
};

}  // namespace korvane::platform::testing
