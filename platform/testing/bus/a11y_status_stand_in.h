#pragma once

// A11yStatusStandIn: the part of the accessibility bus's launcher the program reads, on a bus the
// test chose: org.a11y.Bus at /org/a11y/bus with the ScreenReaderEnabled property of
// org.a11y.Status, answered to Get and GetAll, and PropertiesChanged sent when the test changes
// it. Test code only; link Qt6::DBus and run a QCoreApplication.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <string>

#include "platform/testing/bus/single_property_object.h"
#include "platform/testing/bus/stand_in_bus_connection.h"

namespace korvane::platform::testing {

class A11yStatusStandIn final : public StandInBusConnection, public QDBusVirtualObject {
public:
    A11yStatusStandIn(const std::string& address, bool screenReaderEnabled)
        : StandInBusConnection(address, "a11y-status-stand-in"),
          screenReaderEnabled_(screenReaderEnabled) {
        ready_ =
            connection_.registerVirtualObject(kPath, this) && connection_.registerService(kService);
    }
    ~A11yStatusStandIn() override {
        connection_.unregisterService(kService);
        connection_.unregisterObject(kPath);
    }
    A11yStatusStandIn(const A11yStatusStandIn&) = delete;
    A11yStatusStandIn& operator=(const A11yStatusStandIn&) = delete;

    bool ready() const { return ready_; }

    void setScreenReaderEnabled(bool enabled) {
        screenReaderEnabled_ = enabled;
        sendSinglePropertyChanged(connection_, kPath, kInterface, kProperty, enabled);
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        return answerSingleProperty(message, connection, kInterface, kProperty,
                                    screenReaderEnabled_);
    }

private:
    static inline const QString kService = QStringLiteral("org.a11y.Bus");
    static inline const QString kPath = QStringLiteral("/org/a11y/bus");
    static inline const QString kInterface = QStringLiteral("org.a11y.Status");
    static inline const QString kProperty = QStringLiteral("ScreenReaderEnabled");

    bool screenReaderEnabled_;
    bool ready_ = false;
};

}  // namespace korvane::platform::testing
