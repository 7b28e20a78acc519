// The notifications mirror's speed: another program's Notify call, over a session bus of the
// bench's own with a notification server on it, to the record in the island's history (goal:
// under 5 ms, the bus's and the server's hops included); a banner's texts made plain (its markup
// taken out, white space tidied) for a body of 1 KB; and the card's height of one banner measured
// in the card's fonts.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QGuiApplication>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/scheduling/manual_scheduler.h"
#include "island/views/notices/island_app_notification_measure.h"
#include "platform/linux/dbus/notification_monitor_dbus.h"
#include "platform/sim/windows/workspace_sim.h"
#include "platform/testing/child_process.h"
#include "platform/testing/bus/notification_server.h"
#include "platform/testing/private_session_bus.h"
#include "tools/app_notification_service.h"
#include "tools/mirrored_notification_text.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

std::string kilobyteOfMarkup() {
    std::string body;
    while (body.size() < 1024)
        body += "<b>Ana</b> &amp; Ben said: <i>see you</i>   at <a href=\"x\">noon</a>\n";
    return body;
}

void BM_NotifyToHistory(benchmark::State& state) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    platform::testing::ChildProcess daemon({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                            "--print-address=" + std::to_string(pipe[1])});
    ::close(pipe[1]);
    const std::string address = platform::testing::readLine(pipe[0], 10s);
    ::close(pipe[0]);
    if (address.empty()) {
        state.SkipWithError("dbus-daemon did not start");
        return;
    }
    platform::testing::NotificationServer server(address);
    ManualScheduler main;
    platform::WorkspaceSim workspace;
    platform::NotificationMonitorDbus monitor(address, main);
    AppNotificationService service(main, workspace);
    service.mirrorThrough(AppNotificationMirror{.monitor = &monitor});
    std::size_t posted = 0;
    // Called once the record is in the history.
    service.post = [&](const IslandAppNotification&) {
        ++posted;
        return true;
    };
    service.start();
    QDBusConnection sender =
        QDBusConnection::connectToBus(QString::fromStdString(address), "bench-sender");
    std::size_t sent = 0;
    for (auto _ : state) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
            "org.freedesktop.Notifications", "Notify");
        call << QString("Mail") << 0u << QString() << QString("Lunch at noon?")
             << QString("<b>Ana</b> is coming") << QStringList() << QVariantMap() << -1;
        sender.asyncCall(call);
        ++sent;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (posted < sent && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents();
            main.runPending();
        }
    }
    monitor.stop();
}
BENCHMARK(BM_NotifyToHistory)->Unit(benchmark::kMillisecond)->Iterations(150)->UseRealTime();

void BM_BannerTextsMadePlain(benchmark::State& state) {
    const std::string body = kilobyteOfMarkup();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            mirroredNotification("n/1", "  Mail\n", "  Lunch   at\tnoon?  ", body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_BannerTextsMadePlain)->Unit(benchmark::kMicrosecond);

void BM_CardHeightOfABanner(benchmark::State& state) {
    const IslandAppNotification banner = mirroredNotification(
        "n/1", "Mail", "Lunch at noon?",
        "Shall we try the new place by the river? I can book a table for noon, or later.");
    for (auto _ : state)
        benchmark::DoNotOptimize(measuredAppNotification(banner));
}
BENCHMARK(BM_CardHeightOfABanner)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
