#pragma once

// HttpTransfers: the one door through which every HTTP transfer of the process goes into libcurl,
// and the program's way to close it as it quits. A transfer enters before its first libcurl call
// and leaves once it has done with the library; libcurl's global start runs inside, once, for the
// first transfer. endAll() closes the door for good, cancels every transfer inside and waits
// until the last has left. So the process's exit handlers never run while a thread is inside
// libcurl: OpenSSL's, which libcurl's global start registers, tears the TLS library down under a
// thread still starting it or using it (a quit while the first web request started ended so).
// Any thread.

#include <chrono>
#include <functional>
#include <optional>

#include "core/scheduling/cancellation.h"

namespace korvane {

class HttpTransfers {
public:
    // A transfer's stay inside: while one is held, endAll() waits. Move only.
    class Pass {
    public:
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&&) = delete;
        Pass(const Pass&) = delete;
        ~Pass();

        // Whether libcurl is open and started; false, for every transfer, when it cannot be.
        bool libraryReady() const { return libraryReady_; }
        // Cancelled once endAll() is called: the transfer stops at once.
        const CancellationToken& ending() const { return ending_; }

    private:
        friend class HttpTransfers;
        Pass(bool libraryReady, CancellationToken ending);

        bool libraryReady_ = false;
        CancellationToken ending_;
        bool held_ = true;
    };

    // Lets a transfer in, starting libcurl first when no transfer has; none once endAll() has
    // been called, and the transfer then fails as cancelled without touching the library.
    static std::optional<Pass> enter();

    // Closes the door for good and cancels every transfer inside; returns once none is inside
    // (libcurl's global start included), or false when `limit` passed first. Calls after the
    // first wait the same way.
    static bool endAll(std::chrono::milliseconds limit);

    // Runs `hook` on each transfer's thread as the transfer comes to the door, before it knows
    // whether the door is open (nothing when empty): a test holds a request there, about to enter
    // libcurl, and ends the transfers meanwhile.
    static void atTheDoorForTest(std::function<void()> hook);
    // Whether libcurl's global start has run in this process.
    static bool libraryStartedForTest();
};

}  // namespace korvane
