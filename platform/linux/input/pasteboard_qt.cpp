#include "platform/linux/input/pasteboard_qt.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <optional>

#include "core/logger.h"

// After Qt's headers, as every X header.
#include <xcb/xcb.h>

namespace korvane::platform {

namespace {

const Logger& clipboardLog() {
    static const Logger logger("app.korvane", "Pasteboard");
    return logger;
}

// Clipboard content that counts how often its bytes are fetched: Qt reads them through
// retrieveData() when another application asks for the clipboard.
class FetchCountingMimeData final : public QMimeData {
public:
    explicit FetchCountingMimeData(std::shared_ptr<std::atomic<std::int64_t>> fetches)
        : fetches_(std::move(fetches)) {}

protected:
    QVariant retrieveData(const QString& type, QMetaType preferred) const override {
        if ((*fetches_)++ == 0)
            clipboardLog().debug("The clipboard's content was fetched ({})", type.toStdString());
        return QMimeData::retrieveData(type, preferred);
    }

private:
    std::shared_ptr<std::atomic<std::int64_t>> fetches_;
};

}  // namespace
namespace {

QClipboard& clipboard() {
    return *QGuiApplication::clipboard();
}

QString qtFromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the X server names a window of this program's own connection as the owner of the
// CLIPBOARD selection: the ids a connection makes lie in its resource range. Qt's own answer
// (ownsClipboard) stays true after a claim the server turned down, which it does when another
// client claimed the selection with a newer time than the last one this program saw. Without X
// (another platform of Qt's), Qt's answer stands.
std::optional<bool> serverNamesThisProgramAsOwner() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    static constexpr char kName[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
    if (!atom)
        return std::nullopt;
    xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
    std::free(atom);
    if (!owner)
        return std::nullopt;
    const xcb_window_t window = owner->owner;
    std::free(owner);
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return window != XCB_NONE && (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

}  // namespace

PasteboardQt::PasteboardQt() : listener_(std::make_unique<QObject>()) {
    QObject::connect(&clipboard(), &QClipboard::changed, listener_.get(),
                     [this](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard)
                             ++changeCount_;
                     });
}

PasteboardQt::~PasteboardQt() = default;

std::vector<std::string> PasteboardQt::types() const {
    std::vector<std::string> types;
    const QMimeData* mime = clipboard().mimeData(QClipboard::Clipboard);
    if (!mime)
        return types;
    for (const auto& format : mime->formats())
        types.push_back(format.toStdString());
    return types;
}

std::optional<std::string> PasteboardQt::data(std::string_view type) const {
    // This program reading its own content is no paste elsewhere.
    const std::int64_t fetchedBefore = fetches_->load();
    auto bytes = readData(type);
    fetches_->store(fetchedBefore);
    return bytes;
}

std::optional<std::string> PasteboardQt::readData(std::string_view type) const {
    const QMimeData* mime = clipboard().mimeData(QClipboard::Clipboard);
    if (!mime)
        return std::nullopt;
    // Qt gathers the X11 text targets (UTF8_STRING, text/plain;charset=utf-8, ...) into text().
    // Its text() also writes out a file list's addresses: a clipboard offering files alone holds
    // no text.
    if (type == kTextType) {
        if (!mime->hasFormat(
                QString::fromUtf8(kTextType.data(), static_cast<qsizetype>(kTextType.size()))))
            return std::nullopt;
        return mime->text().toStdString();
    }
    const auto format = qtFromUtf8(type);
    if (!mime->hasFormat(format))
        return std::nullopt;
    const QByteArray bytes = mime->data(format);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::optional<std::int64_t> PasteboardQt::fetchesOfOwnContent() const {
    return fetches_->load();
}

bool PasteboardQt::holdsOwnWrite() const {
    return clipboard().ownsClipboard() && serverNamesThisProgramAsOwner().value_or(true);
}

std::int64_t PasteboardQt::write(std::vector<PasteboardRepresentation> contents) {
    const std::int64_t before = changeCount_;
    // A new count for each write: what Qt still serves of an earlier content counts elsewhere.
    fetches_ = std::make_shared<std::atomic<std::int64_t>>(0);
    if (contents.empty()) {
        clipboard().clear(QClipboard::Clipboard);
    } else {
        auto* mime = new FetchCountingMimeData(fetches_);
        for (const auto& [type, bytes] : contents) {
            if (type == kTextType) {
                mime->setText(qtFromUtf8(bytes));
            } else {
                mime->setData(qtFromUtf8(type),
                              QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
            }
        }
        clipboard().setMimeData(mime, QClipboard::Clipboard);  // takes ownership
    }
    // Qt reports its own writes as changes; should a platform not do so, the write still counts.
    if (changeCount_ == before)
        ++changeCount_;
    return changeCount_;
}

}  // namespace korvane::platform
