#pragma once

// Runs a benchmark's event loop until a condition holds, checking it every 5 ms, for at most
// `limit`; whether it held. The loop goes on handling the windows' events and frames meanwhile.
// Benchmark code only.

#include <QEventLoop>
#include <QTimer>
#include <chrono>

namespace korvane::bench {

template <class Done>
bool runEventLoopUntil(Done done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || std::chrono::steady_clock::now() > deadline)
            loop.quit();
    });
    check.start();
    loop.exec();
    return done();
}

}  // namespace korvane::bench
