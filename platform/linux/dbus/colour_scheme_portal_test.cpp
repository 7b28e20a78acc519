// The settings portal's colour scheme: its answers as the portal gives them (the value in one or
// two variants), and a bus without a portal, which is light.

#include "platform/linux/dbus/colour_scheme_portal.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>
#include <QVariant>

#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

QVariant wrapped(const QVariant& value) {
    return QVariant::fromValue(QDBusVariant(value));
}

TEST(ColourSchemePortalTest, OnlyAnUnsignedOneIsDarkInEitherOfThePortalsForms) {
    const struct {
        const char* name;
        QVariant value;
        ColourScheme scheme;
    } cases[] = {
        {.name = "dark, ReadOne", .value = wrapped(uint{1}), .scheme = ColourScheme::dark},
        {.name = "dark, Read", .value = wrapped(wrapped(uint{1})), .scheme = ColourScheme::dark},
        {.name = "no preference",
         .value = wrapped(wrapped(uint{0})),
         .scheme = ColourScheme::light},
        {.name = "light", .value = wrapped(uint{2}), .scheme = ColourScheme::light},
        {.name = "signed one", .value = wrapped(int{1}), .scheme = ColourScheme::light},
        {.name = "text",
         .value = wrapped(QStringLiteral("prefer-dark")),
         .scheme = ColourScheme::light},
        {.name = "three variants deep",
         .value = wrapped(wrapped(wrapped(uint{1}))),
         .scheme = ColourScheme::light},
        {.name = "nothing", .value = QVariant(), .scheme = ColourScheme::light},
    };
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.name);
        EXPECT_EQ(colourSchemeOfPortalValue(answer.value), answer.scheme);
    }
}

TEST(ColourSchemePortalTest, ABusWithoutAPortalIsLight) {
    testing::coreApplication();
    testing::PrivateSessionBus session;
    QDBusConnection bus =
        QDBusConnection::connectToBus(QString::fromStdString(session.address()), "portal-test");
    ASSERT_TRUE(bus.isConnected());
    EXPECT_EQ(readPortalColourScheme(bus), ColourScheme::light);
    bus = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus("portal-test");
}

}  // namespace
}  // namespace korvane::platform
