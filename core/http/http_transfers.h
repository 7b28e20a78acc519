#pragma once

// HttpTransfers: the one door through which the process goes into libcurl, its HTTP transfers and
// its URL parser alike, and the program's way to close it as it quits. A transfer or a reading of
// URLs enters before its first libcurl call (the opening of the library included) and leaves once
// it has done with the library; libcurl's global start runs inside, once, for the first transfer.
// endAll() closes the door for good, cancels every transfer inside and waits until the last has
// left. So the process's exit handlers never run while a thread is inside libcurl: OpenSSL's,
// which libcurl's global start registers, tears the TLS library down under a thread still
// starting it or using it (a quit while the first web request started ended so), and the log a
// first opening of the library writes to is gone by then. Any thread.

#include <chrono>
#include <functional>
#include <optional>

#include "core/scheduling/cancellation.h"

namespace korvane {

class HttpTransfers {
public:
    // A transfer's stay inside: while one is held, endAll() waits. Move only, and kept on the
    // thread that entered: that thread may still enter once the door has closed (a transfer
    // inside reads its URLs), as endAll() waits for it anyway.
    class Pass {
    public:
        Pass(Pass&& other) noexcept;
        Pass& operator=(Pass&&) = delete;
        Pass(const Pass&) = delete;
        ~Pass();

        // Whether libcurl is open and, for a transfer, started; false, for every one, when it
        // cannot be.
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
    // Lets a reading of URLs in (libcurl parses them), opening libcurl first when nothing has; its
    // global start, which only transfers need, is not waited for. None once endAll() has been
    // called: the URL then reads as none, without touching the library.
    static std::optional<Pass> enterToReadUrls();

    // Closes the door for good and cancels every transfer inside; returns once none is inside
    // (libcurl's global start included), or false when `limit` passed first. Calls after the
    // first wait the same way.
    static bool endAll(std::chrono::milliseconds limit);

    // Runs `hook` on each thread as it comes to the door (a transfer or a reading of URLs), before
    // it knows whether the door is open (nothing when empty): a test holds a request there, about
    // to enter libcurl, and ends the transfers meanwhile.
    static void atTheDoorForTest(std::function<void()> hook);
    // Whether libcurl's global start has run in this process.
    static bool libraryStartedForTest();

private:
    static std::optional<Pass> enterFor(bool transfer);
};

}  // namespace korvane
