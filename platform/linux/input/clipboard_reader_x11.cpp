#include "platform/linux/input/clipboard_reader_x11.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <string>

namespace korvane::platform {

namespace {

using ReaderClock = std::chrono::steady_clock;

constexpr auto kAnswerLimit = std::chrono::seconds(2);
constexpr auto kTransferLimit = std::chrono::seconds(10);
// Property data is fetched in pieces of this many 32-bit units (1 MiB).
constexpr std::uint32_t kPieceUnits = 256 * 1024;

template <class T>
struct FreeDeleter {
    void operator()(T* pointer) const { std::free(pointer); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeDeleter<T>>;

}  // namespace

struct ClipboardReaderX11::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t clipboard = 0;
    xcb_atom_t targetsAtom = 0;
    xcb_atom_t incr = 0;
    xcb_atom_t property = 0;
    std::map<std::string, xcb_atom_t, std::less<>> atoms;
    std::map<xcb_atom_t, std::string> names;

    ~Connection() {
        if (xcb)
            xcb_disconnect(xcb);
    }

    xcb_atom_t atom(std::string_view name) {
        if (const auto found = atoms.find(name); found != atoms.end())
            return found->second;
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            xcb, xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr));
        xcb_atom_t value = XCB_ATOM_NONE;
        if (reply)
            value = reply->atom;
        atoms.emplace(std::string(name), value);
        return value;
    }

    std::optional<std::string> nameOf(xcb_atom_t value) {
        if (const auto found = names.find(value); found != names.end())
            return found->second;
        Reply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(xcb, xcb_get_atom_name(xcb, value), nullptr));
        if (!reply)
            return std::nullopt;
        std::string name(xcb_get_atom_name_name(reply.get()),
                         static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        names.emplace(value, name);
        return name;
    }

    // Waits for an event that `wanted` accepts, until `deadline`; other events are dropped.
    template <class Wanted>
    Reply<xcb_generic_event_t> waitFor(ReaderClock::time_point deadline, Wanted wanted) {
        while (true) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(xcb)) {
                Reply<xcb_generic_event_t> event(raw);
                if (wanted(*event))
                    return event;
            }
            if (xcb_connection_has_error(xcb))
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - ReaderClock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd poller{xcb_get_file_descriptor(xcb), POLLIN, 0};
            ::poll(&poller, 1, static_cast<int>(left.count()));
        }
    }

    // The whole property, deleted afterwards; none when it passes `limit` bytes.
    std::optional<std::pair<xcb_atom_t, std::string>> takeProperty(std::size_t limit) {
        std::string bytes;
        xcb_atom_t type = XCB_ATOM_NONE;
        std::uint32_t offset = 0;
        while (true) {
            Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
                xcb,
                xcb_get_property(xcb, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset,
                                 kPieceUnits),
                nullptr));
            if (!reply)
                return std::nullopt;
            type = reply->type;
            const auto length =
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
            if (bytes.size() + length > limit) {
                xcb_delete_property(xcb, window, property);
                xcb_flush(xcb);
                return std::nullopt;
            }
            bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
            offset += static_cast<std::uint32_t>(length / 4);
            if (reply->bytes_after == 0)
                break;
        }
        xcb_delete_property(xcb, window, property);
        xcb_flush(xcb);
        return std::pair{type, std::move(bytes)};
    }

    // Converts the clipboard to `target` and takes what its owner puts in the property.
    std::optional<std::pair<xcb_atom_t, std::string>> convert(xcb_atom_t target,
                                                              std::size_t limit) {
        // Whatever an earlier, abandoned transfer left there.
        xcb_delete_property(xcb, window, property);
        xcb_convert_selection(xcb, window, clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(xcb);
        const auto notified = waitFor(ReaderClock::now() + kAnswerLimit, [&](const auto& event) {
            if ((event.response_type & 0x7F) != XCB_SELECTION_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return notify.requestor == window && notify.selection == clipboard &&
                   notify.target == target;
        });
        if (!notified)
            return std::nullopt;
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*notified).property ==
            XCB_ATOM_NONE) {
            return std::nullopt;
        }
        auto first = takeProperty(limit);
        if (!first || first->first != incr)
            return first;
        // INCR: the owner writes piece after piece, each once the last was deleted, and ends
        // with an empty one.
        std::string bytes;
        xcb_atom_t type = XCB_ATOM_NONE;
        const auto deadline = ReaderClock::now() + kTransferLimit;
        while (true) {
            const auto changed = waitFor(deadline, [&](const auto& event) {
                if ((event.response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
                    return false;
                const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return notify.window == window && notify.atom == property &&
                       notify.state == XCB_PROPERTY_NEW_VALUE;
            });
            if (!changed)
                return std::nullopt;
            auto piece = takeProperty(limit - bytes.size());
            if (!piece)
                return std::nullopt;
            if (piece->second.empty())
                return std::pair{type, std::move(bytes)};
            type = piece->first;
            bytes += piece->second;
        }
    }
};

ClipboardReaderX11::ClipboardReaderX11() {
    xcb_connection_t* xcb = xcb_connect(nullptr, nullptr);
    if (!xcb || xcb_connection_has_error(xcb)) {
        if (xcb)
            xcb_disconnect(xcb);
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->xcb = xcb;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(xcb)).data;
    if (!screen)
        return;
    connection->window = xcb_generate_id(xcb);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(xcb, XCB_COPY_FROM_PARENT, connection->window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    connection->clipboard = connection->atom("CLIPBOARD");
    connection->targetsAtom = connection->atom("TARGETS");
    connection->incr = connection->atom("INCR");
    connection->property = connection->atom("KORVANE_CLIPBOARD_READ");
    connection_ = std::move(connection);
}

ClipboardReaderX11::~ClipboardReaderX11() = default;

bool ClipboardReaderX11::connected() const {
    return connection_ != nullptr;
}

std::vector<std::string> ClipboardReaderX11::targets() {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    if (!connection_)
        return names;
    const auto list = connection_->convert(connection_->targetsAtom, 64 * 1024);
    if (!list || list->first != XCB_ATOM_ATOM)
        return names;
    const auto* atoms = reinterpret_cast<const xcb_atom_t*>(list->second.data());
    for (std::size_t i = 0; i < list->second.size() / sizeof(xcb_atom_t); ++i) {
        auto name = connection_->nameOf(atoms[i]);
        // The selection's own bookkeeping targets hold no content.
        if (!name || *name == "TARGETS" || *name == "MULTIPLE" || *name == "TIMESTAMP" ||
            *name == "SAVE_TARGETS" || *name == "DELETE")
            continue;
        names.push_back(std::move(*name));
    }
    return names;
}

std::optional<std::string> ClipboardReaderX11::read(std::string_view target, std::size_t limit) {
    const std::lock_guard lock(mutex_);
    if (!connection_)
        return std::nullopt;
    const xcb_atom_t atom = connection_->atom(target);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    auto converted = connection_->convert(atom, limit);
    // An owner that names a property but writes none (Qt, for a target it does not offer) has
    // refused as surely as one that names no property.
    if (!converted || converted->first == XCB_ATOM_NONE)
        return std::nullopt;
    return std::move(converted->second);
}

}  // namespace korvane::platform
