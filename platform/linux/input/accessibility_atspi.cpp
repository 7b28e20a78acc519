#include "platform/linux/input/accessibility_atspi.h"

#include <atspi/atspi.h>
#include <gio/gio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/linux/bounded_call_thread.h"

namespace korvane::platform {
namespace atspi {

// The search for the focused element looks at no more elements than this.
constexpr int kSearchBudget = 3000;

// The libatspi side: initialised on the worker thread, with a main context of its own, so that
// nothing of it runs on the program's main loop. The thread starts, and libatspi connects to the
// accessibility bus, at the first request: a program that never reads another application's
// text keeps neither.
class Worker {
public:
    explicit Worker(std::chrono::milliseconds limit) : limit_(limit) {}

    template <class R>
    std::optional<R> call(std::function<R()> task) {
        return thread().call<R>(std::move(task));
    }
    // Drops a reference on the worker, where the object was made.
    void release(gpointer object) {
        thread().post([object] { g_object_unref(object); });
    }
    bool available() {
        thread();
        return available_;
    }

private:
    BoundedCallThread& thread() {
        std::call_once(started_, [this] {
            thread_.emplace("app.korvane.atspi", limit_, [this] { start(); });
            // Tasks run after start(): this one's answer says libatspi's set-up is done (a few
            // tens of milliseconds on a bus that has to be started first).
            thread_->call<bool>([] { return true; });
        });
        return *thread_;
    }

    void start() {
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        // atspi_init() answers 2 when there is no accessibility bus; nothing else may be asked
        // of libatspi then.
        available_ = atspi_init() != 2;
        if (!available_)
            return;
        atspi_set_main_context(context);
        // libatspi's own wait on an application, after which the worker is free again.
        const int timeout = static_cast<int>(limit_.count()) * 4;
        atspi_set_timeout(timeout, timeout);
    }

    std::chrono::milliseconds limit_;
    std::atomic<bool> available_{false};
    std::once_flag started_;
    std::optional<BoundedCallThread> thread_;
};

namespace {

AccessibilityStatus statusOf(const GError* error) {
    if (!error)
        return AccessibilityStatus::success;
    const std::string message = error->message ? error->message : "";
    if (message.find("NoReply") != std::string::npos ||
        message.find("Timeout") != std::string::npos ||
        message.find("timeout") != std::string::npos) {
        return AccessibilityStatus::cannotComplete;
    }
    if (message.find("UnknownObject") != std::string::npos ||
        message.find("ServiceUnknown") != std::string::npos ||
        message.find("UnknownMethod") != std::string::npos) {
        return AccessibilityStatus::invalidElement;
    }
    return AccessibilityStatus::failure;
}

// Takes ownership of a GError and gives its status.
AccessibilityStatus consume(GError*& error) {
    const auto status = statusOf(error);
    g_clear_error(&error);
    return status;
}

std::optional<std::string> takeText(gchar* text) {
    if (!text)
        return std::nullopt;
    std::string result(text);
    g_free(text);
    return result;
}

bool hasState(AtspiAccessible* accessible, AtspiStateType state) {
    AtspiStateSet* states = atspi_accessible_get_state_set(accessible);
    if (!states)
        return false;
    const bool has = atspi_state_set_contains(states, state);
    g_object_unref(states);
    return has;
}

// The first application on the desktop that `matches`, with a reference; none when none does.
AtspiAccessible* findApplication(const std::function<bool(AtspiAccessible*)>& matches) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop)
        return nullptr;
    AtspiAccessible* found = nullptr;
    const gint applications = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < applications && !found; ++i) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!application)
            continue;
        // The program's own windows answer on its main thread, which may be the one waiting for
        // this very call; its own fields are read in-process.
        const bool own =
            static_cast<pid_t>(atspi_accessible_get_process_id(application, nullptr)) == ::getpid();
        if (!own && matches(application))
            found = static_cast<AtspiAccessible*>(g_object_ref(application));
        g_object_unref(application);
    }
    g_object_unref(desktop);
    return found;
}

// The application whose window is active.
AtspiAccessible* activeApplication() {
    return findApplication([](AtspiAccessible* application) {
        bool active = false;
        const gint windows = atspi_accessible_get_child_count(application, nullptr);
        for (gint j = 0; j < windows && !active; ++j) {
            AtspiAccessible* window = atspi_accessible_get_child_at_index(application, j, nullptr);
            if (!window)
                continue;
            active = hasState(window, ATSPI_STATE_ACTIVE);
            g_object_unref(window);
        }
        return active;
    });
}

AtspiAccessible* applicationWithPid(int pid) {
    return findApplication([pid](AtspiAccessible* application) {
        return static_cast<int>(atspi_accessible_get_process_id(application, nullptr)) == pid;
    });
}

// The focused elements a search meets: the first one with text wins over the first one at all.
class FocusedFinds {
public:
    FocusedFinds() = default;
    FocusedFinds(const FocusedFinds&) = delete;
    FocusedFinds& operator=(const FocusedFinds&) = delete;
    ~FocusedFinds() {
        for (AtspiAccessible* kept : {withText_, anyFocused_}) {
            if (kept)
                g_object_unref(kept);
        }
    }

    // Records a focused element; true once one with text is found.
    bool add(AtspiAccessible* focused) {
        if (withText_)
            return true;
        if (AtspiText* text = atspi_accessible_get_text_iface(focused)) {
            g_object_unref(text);
            withText_ = static_cast<AtspiAccessible*>(g_object_ref(focused));
            return true;
        }
        if (!anyFocused_)
            anyFocused_ = static_cast<AtspiAccessible*>(g_object_ref(focused));
        return false;
    }
    bool foundText() const { return withText_ != nullptr; }
    // The element with text, else the other one, else none; its reference passes to the caller.
    AtspiAccessible* take() { return std::exchange(withText_ ? withText_ : anyFocused_, nullptr); }

private:
    AtspiAccessible* withText_ = nullptr;
    AtspiAccessible* anyFocused_ = nullptr;
};

// The focused element under `root` as the application itself finds it (its Collection
// interface): one request, where walking the tree asks the application about every element on the
// way. The first showing one with text, else the first showing one at all, with a reference.
// Unanswered when the application has no Collection interface, fails it or finds nothing focused
// (the walk then looks itself).
std::optional<AtspiAccessible*> focusedByCollection(AtspiAccessible* root) {
    AtspiCollection* collection = atspi_accessible_get_collection_iface(root);
    if (!collection)
        return std::nullopt;
    AtspiStateSet* focused = atspi_state_set_new(nullptr);
    atspi_state_set_add(focused, ATSPI_STATE_FOCUSED);
    AtspiMatchRule* rule = atspi_match_rule_new(
        focused, ATSPI_Collection_MATCH_ALL, nullptr, ATSPI_Collection_MATCH_NONE, nullptr,
        ATSPI_Collection_MATCH_NONE, nullptr, ATSPI_Collection_MATCH_NONE, FALSE);
    g_object_unref(focused);
    GError* error = nullptr;
    GArray* matches = atspi_collection_get_matches(
        collection, rule, ATSPI_Collection_SORT_ORDER_CANONICAL, 0, TRUE, &error);
    g_object_unref(rule);
    g_object_unref(collection);
    if (!matches) {
        g_clear_error(&error);
        return std::nullopt;
    }
    FocusedFinds finds;
    for (guint i = 0; i < matches->len; ++i) {
        AtspiAccessible* match = g_array_index(matches, AtspiAccessible*, i);
        if (!finds.foundText() && hasState(match, ATSPI_STATE_SHOWING))
            finds.add(match);
        g_object_unref(match);
    }
    g_array_free(matches, TRUE);
    if (AtspiAccessible* found = finds.take())
        return found;
    return std::nullopt;
}

// The focused element under `root` (pre-order, through showing elements only): the first one
// with text, else the first one at all; with a reference.
AtspiAccessible* focusedUnder(AtspiAccessible* root) {
    if (const auto found = focusedByCollection(root))
        return *found;
    FocusedFinds finds;
    int budget = kSearchBudget;
    std::function<void(AtspiAccessible*, bool)> visit = [&](AtspiAccessible* node, bool isRoot) {
        if (finds.foundText() || --budget < 0)
            return;
        if (!isRoot && !hasState(node, ATSPI_STATE_SHOWING))
            return;
        if (hasState(node, ATSPI_STATE_FOCUSED) && finds.add(node))
            return;
        const gint children = atspi_accessible_get_child_count(node, nullptr);
        for (gint i = 0; i < children && !finds.foundText() && budget >= 0; ++i) {
            if (AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr)) {
                visit(child, false);
                g_object_unref(child);
            }
        }
    };
    visit(root, true);
    return finds.take();
}

// Qt counts text offsets in UTF-16 units; GTK and the others in characters (code points).
TextOffsetUnit unitOf(AtspiAccessible* accessible) {
    // The toolkit is a property of the application object only.
    AtspiAccessible* application = atspi_accessible_get_application(accessible, nullptr);
    if (!application)
        return TextOffsetUnit::codePoint;
    const auto toolkit = takeText(atspi_accessible_get_toolkit_name(application, nullptr));
    g_object_unref(application);
    return toolkit && *toolkit == "Qt" ? TextOffsetUnit::utf16 : TextOffsetUnit::codePoint;
}

// An offset as the bus carries it (a 32-bit integer), or none when it does not fit.
std::optional<gint> busOffset(std::int64_t value) {
    if (value < 0 || value > INT_MAX)
        return std::nullopt;
    return static_cast<gint>(value);
}

}  // namespace

class Element final : public AccessibleElement {
public:
    // Takes over a reference to `accessible`.
    Element(std::shared_ptr<Worker> worker, AtspiAccessible* accessible, TextOffsetUnit unit)
        : worker_(std::move(worker)), accessible_(accessible), unit_(unit) {}
    ~Element() override { worker_->release(accessible_); }

    TextOffsetUnit offsetUnit() const override { return unit_; }

    std::optional<std::string> role() override {
        return onWorker<std::string>([](AtspiAccessible* accessible) -> std::optional<std::string> {
            // An element whose application has gone reads as the role "invalid": unreadable.
            GError* error = nullptr;
            const AtspiRole role = atspi_accessible_get_role(accessible, &error);
            if (consume(error) != AccessibilityStatus::success || role == ATSPI_ROLE_INVALID)
                return std::nullopt;
            return takeText(atspi_accessible_get_role_name(accessible, nullptr));
        });
    }

    AccessibilityResult<TextSpan> selectedTextRange() override {
        auto result = worker_->call<AccessibilityResult<TextSpan>>(
            [accessible = accessible_]() -> AccessibilityResult<TextSpan> {
                AtspiText* text = atspi_accessible_get_text_iface(accessible);
                if (!text)
                    return {AccessibilityStatus::attributeUnsupported, std::nullopt};
                GError* error = nullptr;
                AccessibilityResult<TextSpan> range;
                const gint selections = atspi_text_get_n_selections(text, &error);
                if (!error && selections > 0) {
                    AtspiRange* selection = atspi_text_get_selection(text, 0, &error);
                    if (selection) {
                        const auto [start, end] =
                            std::minmax(selection->start_offset, selection->end_offset);
                        range.value = TextSpan{start, end - start};
                        g_free(selection);
                    }
                } else if (!error) {
                    const gint caret = atspi_text_get_caret_offset(text, &error);
                    range.value = TextSpan{caret, 0};
                }
                range.status = consume(error);
                if (range.status != AccessibilityStatus::success)
                    range.value.reset();
                g_object_unref(text);
                return range;
            });
        return result.value_or(
            AccessibilityResult<TextSpan>{AccessibilityStatus::cannotComplete, std::nullopt});
    }

    std::optional<std::int64_t> numberOfCharacters() override {
        return onText<std::int64_t>([](AtspiText* text, GError** error) -> std::int64_t {
            return atspi_text_get_character_count(text, error);
        });
    }

    std::optional<std::string> stringForRange(TextSpan range) override {
        const auto start = busOffset(range.location);
        const auto end = busOffset(range.location + std::min<std::int64_t>(range.length, INT_MAX));
        if (!start || !end)
            return std::nullopt;
        // Captured by value: after a time-out the task still runs when this call has returned.
        return onText<std::string>([start = *start, end = *end](AtspiText* text, GError** error) {
            return takeText(atspi_text_get_text(text, start, end, error)).value_or("");
        });
    }

    std::optional<std::string> value() override {
        return onText<std::string>([](AtspiText* text, GError** error) {
            return takeText(atspi_text_get_text(text, 0, -1, error)).value_or("");
        });
    }

    // Offsets name one place in the text, so the insertion point is on the line of the
    // selection's start; lines are numbered by the offset where they start.
    std::optional<std::int64_t> insertionPointLineNumber() override {
        const auto selection = selectedTextRange();
        if (!selection.value)
            return std::nullopt;
        return lineForIndex(selection.value->location);
    }

    std::optional<std::int64_t> lineForIndex(std::int64_t index) override {
        const auto offset = busOffset(index);
        if (!offset)
            return std::nullopt;
        return onText<std::int64_t>([offset = *offset](AtspiText* text,
                                                       GError** error) -> std::int64_t {
            AtspiTextRange* line =
                atspi_text_get_string_at_offset(text, offset, ATSPI_TEXT_GRANULARITY_LINE, error);
            std::int64_t start = -1;
            if (line) {
                start = line->start_offset;
                g_free(line->content);
                g_free(line);
            }
            if (start >= 0)
                return start;
            // Without line boundaries from the application (Qt answers the request with an
            // error): the number of line breaks before. One that hangs or has gone stays an
            // error.
            if (error && *error) {
                if (statusOf(*error) != AccessibilityStatus::failure)
                    return start;
                g_clear_error(error);
            }
            const auto before = takeText(atspi_text_get_text(text, 0, offset, error));
            return before
                       ? static_cast<std::int64_t>(std::count(before->begin(), before->end(), '\n'))
                       : -1;
        });
    }

private:
    template <class R>
    std::optional<R> onWorker(std::function<std::optional<R>(AtspiAccessible*)> task) {
        auto result = worker_->call<std::optional<R>>(
            [task = std::move(task), accessible = accessible_] { return task(accessible); });
        return result ? *result : std::nullopt;
    }

    // Runs `task` with the element's text interface; none when it has none, the request fails
    // or the answer is negative.
    template <class R>
    std::optional<R> onText(std::function<R(AtspiText*, GError**)> task) {
        return onWorker<R>(
            [task = std::move(task)](AtspiAccessible* accessible) -> std::optional<R> {
                AtspiText* text = atspi_accessible_get_text_iface(accessible);
                if (!text)
                    return std::nullopt;
                GError* error = nullptr;
                R value = task(text, &error);
                g_object_unref(text);
                if (consume(error) != AccessibilityStatus::success)
                    return std::nullopt;
                if constexpr (std::is_arithmetic_v<R>) {
                    if (value < 0)
                        return std::nullopt;
                }
                return value;
            });
    }

    std::shared_ptr<Worker> worker_;
    AtspiAccessible* accessible_;
    TextOffsetUnit unit_;
};

}  // namespace atspi

namespace {

using atspi::Element;

struct Located {
    AtspiAccessible* accessible = nullptr;
    TextOffsetUnit unit = TextOffsetUnit::codePoint;
};

std::unique_ptr<AccessibleElement> elementOf(const std::shared_ptr<atspi::Worker>& worker,
                                             std::optional<Located> located) {
    if (!located || !located->accessible)
        return nullptr;
    return std::make_unique<Element>(worker, located->accessible, located->unit);
}

Located focusedIn(AtspiAccessible* application) {
    Located located;
    if (!application)
        return located;
    located.accessible = atspi::focusedUnder(application);
    if (located.accessible)
        located.unit = atspi::unitOf(located.accessible);
    g_object_unref(application);
    return located;
}

}  // namespace

namespace {

// libatspi keeps one connection per process, so every instance shares one worker; the first
// instance's time limit holds while any instance lives.
std::shared_ptr<atspi::Worker> sharedWorker(std::chrono::milliseconds callTimeLimit) {
    static std::mutex mutex;
    static std::weak_ptr<atspi::Worker> shared;
    std::lock_guard lock(mutex);
    auto worker = shared.lock();
    if (!worker) {
        worker = std::make_shared<atspi::Worker>(callTimeLimit);
        shared = worker;
    }
    return worker;
}

}  // namespace

AccessibilityAtspi::AccessibilityAtspi(std::chrono::milliseconds callTimeLimit)
    : worker_(sharedWorker(callTimeLimit)) {}

AccessibilityAtspi::~AccessibilityAtspi() = default;

std::unique_ptr<AccessibleElement> AccessibilityAtspi::focusedElement() {
    if (!worker_->available())
        return nullptr;
    return elementOf(worker_,
                     worker_->call<Located>([] { return focusedIn(atspi::activeApplication()); }));
}

std::unique_ptr<AccessibleElement> AccessibilityAtspi::focusedElement(
    const AccessibleApplication& application) {
    if (!worker_->available())
        return nullptr;
    return elementOf(worker_, worker_->call<Located>([pid = application.pid] {
        return focusedIn(atspi::applicationWithPid(pid));
    }));
}

std::optional<AccessibleApplication> AccessibilityAtspi::frontmostApplication() {
    if (!worker_->available())
        return std::nullopt;
    auto found = worker_->call<std::optional<AccessibleApplication>>(
        []() -> std::optional<AccessibleApplication> {
            AtspiAccessible* application = atspi::activeApplication();
            if (!application)
                return std::nullopt;
            AccessibleApplication result;
            result.pid = static_cast<int>(atspi_accessible_get_process_id(application, nullptr));
            result.name =
                atspi::takeText(atspi_accessible_get_name(application, nullptr)).value_or("");
            g_object_unref(application);
            return result;
        });
    return found ? *found : std::nullopt;
}

AccessibilityStatus AccessibilityAtspi::exposeTree(const AccessibleApplication&) {
    auto status = worker_->call<AccessibilityStatus>([] {
        GError* error = nullptr;
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
        if (!bus) {
            g_clear_error(&error);
            return AccessibilityStatus::permissionMissing;
        }
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
            g_variant_new("(ssv)", "org.a11y.Status", "IsEnabled", g_variant_new_boolean(TRUE)),
            nullptr, G_DBUS_CALL_FLAGS_NONE, 1000, nullptr, &error);
        if (reply)
            g_variant_unref(reply);
        g_object_unref(bus);
        return atspi::consume(error);
    });
    return status.value_or(AccessibilityStatus::cannotComplete);
}

}  // namespace korvane::platform
