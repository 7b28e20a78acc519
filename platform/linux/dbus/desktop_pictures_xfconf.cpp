#include "platform/linux/dbus/desktop_pictures_xfconf.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/display/display_outputs.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/display/internal/desktop_picture_file.h"
#include "platform/linux/x11/x_display_connection.h"
// Xlib last: its macros rewrite Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/linux/x11/x11_window_property.h"

namespace korvane::platform {

namespace {

constexpr int kXfconfCallTimeoutMs = 2000;
constexpr const char* kXfconfService = "org.xfce.Xfconf";
constexpr const char* kDesktopChannel = "xfce4-desktop";

struct XfceImageStyle {
    int style;
    int scaling;
    bool allowsClipping;
};
constexpr XfceImageStyle kXfceImageStyles[] = {
    {5, 3, true}, {4, 3, false}, {3, 1, false}, {1, 2, false}};

int xfceImageStyle(const DesktopPictureOptions& options) {
    switch (options.scaling.value_or(3)) {
        case 1:
            return 3;
        case 2:
            return 1;
        default:
            return options.allowsClipping == false ? 4 : 5;
    }
}

// A D-Bus reply's value: the variant's content, with an array of variants made a plain list.
QVariant xfconfValue(const QVariant& reply) {
    QVariant value =
        reply.canConvert<QDBusVariant>() ? reply.value<QDBusVariant>().variant() : reply;
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::ArrayType)
            return QVariant(qdbus_cast<QVariantList>(argument));
    }
    return value;
}

std::optional<DesktopPictureColor> xfceColor(const QVariant& value) {
    const QVariantList channels = value.toList();
    if (channels.size() != 4)
        return std::nullopt;
    double read[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QVariant channel = channels[i].canConvert<QDBusVariant>()
                                     ? channels[i].value<QDBusVariant>().variant()
                                     : channels[i];
        bool ok = false;
        read[i] = channel.toDouble(&ok);
        if (!ok || !std::isfinite(read[i]) || read[i] < 0 || read[i] > 1)
            return std::nullopt;
    }
    return DesktopPictureColor{read[0], read[1], read[2], read[3]};
}

}  // namespace

struct DesktopPicturesXfconf::Connection {
    Connection(const std::string& address, std::string displayName)
        : bus(DbusBusConnection::StandardBus::session, address, "xfconf"),
          x(std::move(displayName)) {}

    // The property's value; none when it is not set or the call fails.
    std::optional<QVariant> get(const QString& property, QString* error = nullptr) {
        QDBusMessage call = QDBusMessage::createMethodCall(kXfconfService, "/org/xfce/Xfconf",
                                                           kXfconfService, "GetProperty");
        call << QString(kDesktopChannel) << property;
        const QDBusMessage reply = bus.bus().call(call, QDBus::Block, kXfconfCallTimeoutMs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            if (error)
                *error = reply.errorName();
            return std::nullopt;
        }
        return xfconfValue(reply.arguments().constFirst());
    }

    // The bus's error name when the call fails; empty when it is set.
    QString set(const QString& property, const QVariant& value) {
        QDBusMessage call = QDBusMessage::createMethodCall(kXfconfService, "/org/xfce/Xfconf",
                                                           kXfconfService, "SetProperty");
        call << QString(kDesktopChannel) << property << QVariant::fromValue(QDBusVariant(value));
        const QDBusMessage reply = bus.bus().call(call, QDBus::Block, kXfconfCallTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return {};
        return reply.errorName().isEmpty() ? QStringLiteral("org.freedesktop.DBus.Error.NoReply")
                                           : reply.errorName();
    }

    // The workspace whose pictures are shown: xfdesktop's single one, else the current one.
    int workspace() {
        const auto single = get(QStringLiteral("/backdrop/single-workspace-mode"));
        if (single && single->toBool()) {
            if (const auto number = get(QStringLiteral("/backdrop/single-workspace-number")))
                return std::max(number->toInt(), 0);
        }
        Display* display = x.display();
        if (!display)
            return 0;
        const Atom current = XInternAtom(display, "_NET_CURRENT_DESKTOP", True);
        if (current == None)
            return 0;
        const auto items =
            windowProperty32(display, DefaultRootWindow(display), current, XA_CARDINAL, 1);
        return items && !items->empty()
                   ? static_cast<int>(std::min<unsigned long>((*items)[0], 1000))
                   : 0;
    }

    static QString base(const DisplayOutput& output, int workspace) {
        return QStringLiteral("/backdrop/screen0/monitor%1/workspace%2/")
            .arg(QString::fromStdString(output.connector))
            .arg(workspace);
    }

    DbusBusConnection bus;
    XDisplayConnection x;
};

DesktopPicturesXfconf::DesktopPicturesXfconf(DisplayOutputs& outputs, const PictureCodec& codec,
                                             std::string displayName, std::string busAddress)
    : outputs_(outputs),
      codec_(codec),
      connection_(std::make_unique<Connection>(busAddress, std::move(displayName))) {}

DesktopPicturesXfconf::~DesktopPicturesXfconf() = default;

bool DesktopPicturesXfconf::available() {
    QDBusConnectionInterface* names = connection_->bus.bus().interface();
    if (!names)
        return false;
    if (names->isServiceRegistered(kXfconfService))
        return true;
    const QDBusReply<QStringList> activatable = names->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kXfconfService);
}

std::vector<DesktopPictureScreen> DesktopPicturesXfconf::screens() {
    std::vector<DesktopPictureScreen> screens;
    const std::vector<DisplayOutput> outputs = desktopPictureOutputs(outputs_);
    const int workspace = outputs.empty() ? 0 : connection_->workspace();
    for (const DisplayOutput& output : outputs) {
        DesktopPictureScreen screen = desktopPictureScreen(output);
        const QString base = Connection::base(output, workspace);
        if (const auto image = connection_->get(base + "last-image")) {
            const std::string path = image->toString().toStdString();
            if (path.starts_with('/'))
                screen.pictureUrl = fileUrl(path);
        }
        if (const auto style = connection_->get(base + "image-style")) {
            for (const XfceImageStyle& known : kXfceImageStyles) {
                if (style->toInt() == known.style) {
                    screen.options.scaling = known.scaling;
                    screen.options.allowsClipping = known.allowsClipping;
                }
            }
        }
        if (const auto color = connection_->get(base + "rgba1"))
            screen.options.fillColor = xfceColor(*color);
        screens.push_back(std::move(screen));
    }
    return screens;
}

Result<void, DesktopPictureFailure> DesktopPicturesXfconf::setPicture(
    std::uint32_t number, const std::string& url, const DesktopPictureOptions& options) {
    auto target = desktopPictureTarget(outputs_, number, url, codec_, kXfconfService);
    if (!target)
        return fail(target.error());
    const QString base = Connection::base(target->output, connection_->workspace());
    std::vector<std::pair<QString, QVariant>> writes{
        {base + "image-style", QVariant(xfceImageStyle(options))}};
    if (const auto& fill = options.fillColor) {
        writes.emplace_back(base + "color-style", QVariant(0));
        writes.emplace_back(base + "rgba1", QVariant(QVariantList{fill->red, fill->green,
                                                                  fill->blue, fill->alpha}));
    }
    // The picture last: xfdesktop redraws as it changes, with the options already in place.
    writes.emplace_back(base + "last-image", QVariant(QString::fromStdString(target->path)));
    for (const auto& [property, value] : writes) {
        const QString error = connection_->set(property, value);
        if (!error.isEmpty())
            return fail(DesktopPictureFailure{kXfconfService, 2, error.toStdString()});
    }
    return {};
}

}  // namespace korvane::platform
