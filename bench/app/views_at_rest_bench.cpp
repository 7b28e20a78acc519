// Every view of the screenshot registry at rest: each is loaded as the screenshot tool loads it
// (over the sims, offscreen, under Qt Quick's software renderer with the program's frame clock
// driving the animations and frames drawn as soon as a change asks, as the program draws where
// the X server has no direct rendering), left to settle (its own settle time and two seconds),
// and then left alone for 2 s while its window's frames are counted. Nothing is touched.
//
// It prints each view that drew in those 2 s, with its frames a second and what kept it drawing:
// its running animations (by type, with the item and file that hold them), its running timers,
// the signals its view model and the objects it holds sent, and what changed in its items from
// one frame to the next (which also finds what runs unseen: a behaviour, a list's highlight).
// Goal: a view at rest draws only when what it shows changes, at most 2 frames a second (a clock
// when its digits change, a caret at its blink); a view showing a motion that never ends (a
// spinner turning, voice bars stepped by a timer under half a second) at most at the display's
// rate, 62.5 frames a second (the frame clock's 16 ms). A view that rested for a quarter of the
// watch drew a change it shows (a confirmation lapsing), at most at the display's rate (judge()).
// Views are watched a batch at a time, each in its window.
//
// Usage: views_at_rest_bench [regular expression of view names]; KORVANE_BENCH_BATCH (8 by
// default) views are shown at once, each for KORVANE_BENCH_WATCH_SECONDS (2 by default). Exits
// with 1 when a view misses its goal or does not load.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/previews/all_views.h"
#include "app/root/sim_program_platform.h"
#include "app/view_registry/program_qml_modules.h"
#include "app/view_registry/view_loader.h"
#include "platform/linux/windows/frame_clock_animation_driver.h"
#include "platform/linux/windows/quick_renderer_choice.h"
#include "ui/text/program_font.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// Past its own settle time, a view's first motions run out: a scroll bar flashed as its content is
// laid out fades 1.65 s later.
constexpr auto kSettleExtra = 2s;
// How long each view is watched: 2 s, or KORVANE_BENCH_WATCH_SECONDS.
std::chrono::milliseconds watchTime() {
    const char* seconds = std::getenv("KORVANE_BENCH_WATCH_SECONDS");
    return seconds ? std::chrono::milliseconds(std::lround(std::atof(seconds) * 1000)) : 2s;
}
constexpr double kRestGoal = 2;       // frames a second: a caret's blink, a clock's digits
constexpr double kMotionGoal = 62.5;  // the frame clock's rate
// A repeating timer faster than this steps a motion, as a clock's second does not.
constexpr int kMotionTimerMs = 500;

void runFor(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// A QML type's name without the engine's suffix ("ProgressSpinner_QMLTYPE_12").
std::string typeOf(const QObject* object) {
    QByteArray name = object->metaObject()->className();
    const int suffix = name.indexOf("_QML");
    if (suffix > 0)
        name.truncate(suffix);
    return name.toStdString();
}

// Where `object` sits: the nearest object up its parents that one of the program's QML files
// made, by its type, its id there and the file.
std::string placeOf(const QObject* object) {
    for (const QObject* at = object; at; at = at->parent()) {
        const QQmlContext* context = qmlContext(at);
        if (!context)
            continue;
        const QString file = context->baseUrl().toString();
        if (!file.contains(QLatin1String("/Korvane/")))
            continue;
        const QString id = context->nameForObject(at);
        std::string place = typeOf(at);
        if (!id.isEmpty())
            place += " '" + id.toStdString() + "'";
        return place + " in " + file.section(QLatin1Char('/'), -1).toStdString();
    }
    return "outside the program's files";
}

// An item by its own type, and where it sits when a file of the program did not make it itself
// (a list's content item).
std::string itemPlace(const QQuickItem* item) {
    const QQmlContext* context = qmlContext(item);
    if (context && context->baseUrl().toString().contains(QLatin1String("/Korvane/")))
        return placeOf(item);
    return typeOf(item) + " of " +
           (item->parentItem() ? itemPlace(item->parentItem()) : "the window");
}

bool isShown(const QObject* object) {
    for (const QObject* at = object; at; at = at->parent()) {
        if (const auto* item = qobject_cast<const QQuickItem*>(at))
            return item->isVisible() && item->opacity() > 0;
    }
    return true;
}

// Every object of the window (the items, what they hold, the objects they own) and of the view
// model: an item's children by QObject and by the item tree, as a view put in a window is a child
// of its content item only by the latter.
std::vector<QObject*> objectsOf(QQuickWindow& window, QObject* viewModel) {
    std::vector<QObject*> objects;
    std::set<QObject*> seen;
    std::vector<QObject*> pending{&window, window.contentItem()};
    if (viewModel)
        pending.push_back(viewModel);
    while (!pending.empty()) {
        QObject* object = pending.back();
        pending.pop_back();
        if (!object || !seen.insert(object).second)
            continue;
        objects.push_back(object);
        for (QObject* child : object->children())
            pending.push_back(child);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            for (QQuickItem* child : item->childItems())
                pending.push_back(child);
    }
    return objects;
}

struct Reasons {
    std::vector<std::string> lines;
    bool endlessMotionInSight = false;
};

// What runs in the window and its view model now: animations (the outermost of a group), QML
// timers and Qt's timers.
Reasons runningIn(QQuickWindow& window, QObject* viewModel) {
    Reasons reasons;
    std::map<std::string, int> counted;
    for (QObject* object : objectsOf(window, viewModel)) {
        if (object->inherits("QQuickAbstractAnimation")) {
            if (!object->property("running").toBool() || object->property("paused").toBool())
                continue;
            // The animations of a group run with it; the group says it.
            if (object->parent() && object->parent()->inherits("QQuickAnimationGroup"))
                continue;
            const int loops = object->property("loops").toInt();
            const bool endless = loops < 0;
            if (endless && isShown(object->parent()))
                reasons.endlessMotionInSight = true;
            ++counted["animation " + typeOf(object) + (endless ? " (endless)" : "") + " on " +
                      placeOf(object->parent() ? object->parent() : object)];
        } else if (object->inherits("QQmlTimer")) {
            if (!object->property("running").toBool())
                continue;
            // A timer that steps a mark several times a second (voice bars, thinking dots) moves
            // it as an endless animation would.
            if (object->property("repeat").toBool() &&
                object->property("interval").toInt() < kMotionTimerMs && isShown(object->parent()))
                reasons.endlessMotionInSight = true;
            ++counted["timer every " + std::to_string(object->property("interval").toInt()) +
                      " ms" + (object->property("repeat").toBool() ? "" : " (once)") + " in " +
                      placeOf(object)];
        } else if (auto* timer = qobject_cast<QTimer*>(object); timer && timer->isActive()) {
            ++counted["Qt timer every " + std::to_string(timer->interval()) + " ms in " +
                      typeOf(object->parent() ? object->parent() : object)];
        }
    }
    for (const auto& [line, count] : counted)
        reasons.lines.push_back(count > 1 ? std::to_string(count) + " x " + line : line);
    return reasons;
}

// Counts every signal a view model and the objects it holds send.
class SignalCounter {
public:
    explicit SignalCounter(QObject* viewModel) {
        if (!viewModel)
            return;
        std::vector<QObject*> objects{viewModel};
        for (QObject* child : viewModel->findChildren<QObject*>())
            objects.push_back(child);
        for (QObject* object : objects) {
            const QMetaObject* meta = object->metaObject();
            for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
                const QMetaMethod method = meta->method(i);
                if (method.methodType() != QMetaMethod::Signal)
                    continue;
                spies_.push_back({typeOf(object) + "." + method.name().toStdString(),
                                  std::make_unique<QSignalSpy>(object, method)});
            }
        }
    }

    void clear() {
        for (auto& [name, spy] : spies_)
            spy->clear();
    }

    std::vector<std::string> sent() const {
        std::vector<std::string> lines;
        for (const auto& [name, spy] : spies_)
            if (spy->count() > 0)
                lines.push_back("signal " + name + " " + std::to_string(spy->count()) + " x");
        return lines;
    }

private:
    std::vector<std::pair<std::string, std::unique_ptr<QSignalSpy>>> spies_;
};

// What changed in a window's items from one frame to the next: before each of its first frames
// it reads every plain property (numbers, texts, colours, geometry, enums) of every item, and
// counts each that differs from the frame before, by the item's place and the property's name.
class ChangeTracker {
public:
    static constexpr int kFrames = 20;

    explicit ChangeTracker(QQuickWindow& window) : window_(window) {
        connection_ = QObject::connect(
            &window, &QQuickWindow::beforeSynchronizing, &window, [this] { frame(); },
            Qt::DirectConnection);
    }
    ~ChangeTracker() { QObject::disconnect(connection_); }
    ChangeTracker(const ChangeTracker&) = delete;
    ChangeTracker& operator=(const ChangeTracker&) = delete;

    std::vector<std::string> changes() const {
        std::vector<std::pair<std::string, int>> sorted(changed_.begin(), changed_.end());
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < std::min<std::size_t>(sorted.size(), 6); ++i) {
            lines.push_back("changed in " + std::to_string(sorted[i].second) + " of " +
                            std::to_string(std::max(0, frames_ - 1)) +
                            " frames: " + sorted[i].first);
        }
        return lines;
    }

private:
    using Snapshot = std::map<std::pair<QQuickItem*, int>, QVariant>;

    static bool plain(const QMetaProperty& property) {
        if (property.isEnumType())
            return true;
        switch (property.metaType().id()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::QString:
            case QMetaType::QColor:
            case QMetaType::QRectF:
            case QMetaType::QPointF:
            case QMetaType::QSizeF:
            case QMetaType::QUrl:
                return true;
            default:
                return false;
        }
    }

    void frame() {
        if (frames_ >= kFrames)
            return;
        ++frames_;
        Snapshot now;
        std::vector<QQuickItem*> pending{window_.contentItem()};
        while (!pending.empty()) {
            QQuickItem* item = pending.back();
            pending.pop_back();
            const QMetaObject* meta = item->metaObject();
            for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount();
                 ++i) {
                const QMetaProperty property = meta->property(i);
                if (property.isReadable() && plain(property))
                    now[{item, i}] = property.read(item);
            }
            for (QQuickItem* child : item->childItems())
                pending.push_back(child);
        }
        if (!last_.empty()) {
            std::set<std::string> thisFrame;
            for (const auto& [key, value] : now) {
                const auto before = last_.find(key);
                if (before == last_.end() || before->second == value)
                    continue;
                thisFrame.insert(std::string(key.first->metaObject()->property(key.second).name()) +
                                 " of " + itemPlace(key.first));
            }
            for (const std::string& change : thisFrame)
                ++changed_[change];
        }
        last_ = std::move(now);
    }

    QQuickWindow& window_;
    QMetaObject::Connection connection_;
    Snapshot last_;
    int frames_ = 0;
    std::map<std::string, int> changed_;
};

struct Watched {
    const ViewEntry* entry;
    std::unique_ptr<LoadedView> view;
    std::unique_ptr<SignalCounter> counter;
    std::unique_ptr<ChangeTracker> changes;
    int frames = 0;
    // When its first and last frames of the watch came, in ns of the watch's clock.
    qint64 firstFrameNs = 0;
    qint64 lastFrameNs = 0;
    // Its frames in each quarter of the watch.
    std::array<int, 4> quarters{};
    // What ran as the watch began: a change under way then may have run out by its end.
    Reasons atStart;
    QMetaObject::Connection counting;
};

struct Verdict {
    bool steady = false;  // it drew in every quarter of the watch
    double rate = 0;      // frames a second
    double goal = 0;
    bool met = false;
};

// A view that drew in every quarter of the watch draws at rest, steadily: its frames over the
// watch (one more for a frame at its start) keep to the goal, 2 a second or, for a motion in sight,
// the display's rate. One that rested for a quarter of it drew a change it shows (a confirmation
// lapsing, a scroll bar fading): its frames from the first to the last keep to the display's rate
// (but for the frame of the change itself). Qt's timers keep to about a millisecond: a frame
// clock of 16 ms shows as 62-63 frames a second.
Verdict judge(const Watched& one, double seconds, bool motionInSight) {
    constexpr double kTimerSlack = 1.02;
    Verdict verdict;
    verdict.steady = std::all_of(one.quarters.begin(), one.quarters.end(),
                                 [](int frames) { return frames > 0; });
    if (verdict.steady) {
        verdict.goal = motionInSight ? kMotionGoal : kRestGoal;
        verdict.rate = one.frames / seconds;
        verdict.met = one.frames <= verdict.goal * seconds * kTimerSlack + 1;
        return verdict;
    }
    verdict.goal = kMotionGoal;
    const double span = static_cast<double>(one.lastFrameNs - one.firstFrameNs) / 1e9;
    verdict.rate = one.frames > 1 && span > 0 ? (one.frames - 1) / span : 0;
    verdict.met = one.frames <= 2 || (one.frames - 2) / span <= verdict.goal * kTimerSlack;
    return verdict;
}

struct Totals {
    int views = 0;
    int changes = 0;
    int drawing = 0;
    int missed = 0;
    int failed = 0;
};

void watchBatch(QQmlEngine& engine, const platform::PlatformPorts& ports,
                const std::vector<const ViewEntry*>& batch, Totals& totals) {
    std::vector<Watched> watched;
    std::chrono::milliseconds settle{0};
    for (const ViewEntry* entry : batch) {
        auto view = loadView(engine, *entry, ports);
        ++totals.views;
        if (!view) {
            ++totals.failed;
            std::printf("%s: did not load\n%s\n", entry->name.c_str(),
                        view.error().message.c_str());
            continue;
        }
        platform::FrameClockAnimationDriver::followFramesOf((*view)->window());
        settle = std::max(settle, entry->settle);
        watched.push_back({entry, std::move(*view), nullptr, 0, {}});
    }
    runFor(settle + kSettleExtra);
    for (Watched& one : watched) {
        one.counter = std::make_unique<SignalCounter>(one.view->viewModel());
        one.changes = std::make_unique<ChangeTracker>(one.view->window());
    }
    const qint64 watchNs = std::chrono::nanoseconds(watchTime()).count();
    QElapsedTimer clock;
    clock.start();
    for (Watched& one : watched) {
        one.atStart = runningIn(one.view->window(), one.view->viewModel());
        one.counting = QObject::connect(
            &one.view->window(), &QQuickWindow::frameSwapped, &one.view->window(),
            [&one, &clock, watchNs] {
                one.lastFrameNs = clock.nsecsElapsed();
                if (one.frames++ == 0)
                    one.firstFrameNs = one.lastFrameNs;
                const auto quarter = static_cast<std::size_t>(4 * one.lastFrameNs / watchNs);
                ++one.quarters[std::min<std::size_t>(quarter, 3)];
            });
    }
    runFor(watchTime());
    const qint64 watchedNs = clock.nsecsElapsed();
    const double seconds = static_cast<double>(watchedNs) / 1e9;
    for (Watched& one : watched) {
        QObject::disconnect(one.counting);
        if (one.frames == 0)
            continue;
        ++totals.drawing;
        Reasons reasons = runningIn(one.view->window(), one.view->viewModel());
        for (const std::string& line : one.atStart.lines)
            if (std::find(reasons.lines.begin(), reasons.lines.end(), line) == reasons.lines.end())
                reasons.lines.push_back(line + " (as the watch began)");
        reasons.endlessMotionInSight =
            reasons.endlessMotionInSight || one.atStart.endlessMotionInSight;
        for (std::string& line : one.counter->sent())
            reasons.lines.push_back(std::move(line));
        if (reasons.lines.empty())
            reasons.lines.push_back("nothing of its own running (the window asked for frames)");
        for (std::string& line : one.changes->changes())
            reasons.lines.push_back(std::move(line));
        const Verdict verdict = judge(one, seconds, reasons.endlessMotionInSight);
        totals.missed += verdict.met ? 0 : 1;
        totals.changes += verdict.steady ? 0 : 1;
        std::printf("%s: %d frames in %.1f s, %.1f a second%s (goal at most %.1f: %s) %s\n",
                    one.entry->name.c_str(), one.frames, seconds, verdict.rate,
                    verdict.steady ? "" : " while it changed", verdict.goal,
                    reasons.endlessMotionInSight ? "a motion in sight"
                    : verdict.steady             ? "at rest"
                                                 : "a change it shows",
                    verdict.met ? "met" : "NOT met");
        for (const std::string& line : reasons.lines)
            std::printf("    %s\n", line.c_str());
    }
    std::fflush(stdout);
}

}  // namespace
}  // namespace korvane::app

int main(int argc, char* argv[]) {
    using namespace korvane;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The diagram cards draw in a WebEngine page, whose sandbox refuses to start as root.
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 0);
    // As the program draws without direct rendering: the software renderer, each frame as soon
    // as a change asks for it.
    platform::useSoftwareRenderer();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    ui::installProgramFont("en-US");
    const QRegularExpression only(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    const char* batchText = std::getenv("KORVANE_BENCH_BATCH");
    const std::size_t batchSize = std::max(1, batchText ? std::atoi(batchText) : 8);

    app::SimProgramPlatform sim;
    QQmlEngine engine;
    app::configureQmlEngine(engine);
    const auto registry = app::allViews();
    std::vector<const app::ViewEntry*> chosen;
    for (const auto& entry : registry.entries())
        if (only.match(QString::fromStdString(entry.name)).hasMatch())
            chosen.push_back(&entry);

    std::printf(
        "Views at rest: %zu views, %zu at a time, each watched for %.1f s after its "
        "settle\n",
        chosen.size(), batchSize, static_cast<double>(app::watchTime().count()) / 1000);
    app::Totals totals;
    for (std::size_t first = 0; first < chosen.size(); first += batchSize) {
        const std::vector<const app::ViewEntry*> batch(
            chosen.begin() + static_cast<std::ptrdiff_t>(first),
            chosen.begin() +
                static_cast<std::ptrdiff_t>(std::min(first + batchSize, chosen.size())));
        app::watchBatch(engine, sim.ports(), batch, totals);
    }
    std::printf(
        "%d views: %d drew at rest (%d of them a change that came and went), %d over their goal, "
        "%d did not load: goal %s\n",
        totals.views, totals.drawing, totals.changes, totals.missed, totals.failed,
        totals.missed == 0 && totals.failed == 0 ? "met" : "NOT met");
    return totals.missed == 0 && totals.failed == 0 ? 0 : 1;
}
