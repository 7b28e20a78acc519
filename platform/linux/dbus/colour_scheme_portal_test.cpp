// The settings portal's colour scheme: its answers as the portal gives them (the value in one or
// two variants), a stand-in portal on a private bus answering dark, no preference or light, and a
// bus without a portal, which is light.

#include "platform/linux/dbus/colour_scheme_portal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <chrono>
#include <optional>
#include <string>

#include "platform/testing/child_process.h"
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

// What the reader makes of a private session bus with the stand-in portal answering `answer`
// (none: no portal); none when the bus or the portal did not start.
std::optional<ColourScheme> schemeOnABusWithPortal(const char* answer) {
    testing::coreApplication();
    testing::PrivateSessionBus session;
    testing::ChildProcess portal;
    if (answer) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return std::nullopt;
        portal = testing::ChildProcess({KORVANE_SETTINGS_PORTAL_DAEMON, answer}, pipe[1]);
        ::close(pipe[1]);
        const bool ready = testing::readLine(pipe[0], std::chrono::seconds(20)) == "ready";
        ::close(pipe[0]);
        if (!ready)
            return std::nullopt;
    }
    std::optional<ColourScheme> scheme;
    {
        const QDBusConnection bus =
            QDBusConnection::connectToBus(QString::fromStdString(session.address()), "portal-test");
        if (bus.isConnected())
            scheme = readPortalColourScheme(bus);
    }
    QDBusConnection::disconnectFromBus("portal-test");
    return scheme;
}

TEST(ColourSchemePortalTest, APortalsAnswerGivesTheSchemeAndABusWithoutOneIsLight) {
    const struct {
        const char* answer;
        ColourScheme scheme;
    } cases[] = {
        {.answer = "1", .scheme = ColourScheme::dark},
        {.answer = "0", .scheme = ColourScheme::light},
        {.answer = "2", .scheme = ColourScheme::light},
        {.answer = nullptr, .scheme = ColourScheme::light},
    };
    for (const auto& portal : cases) {
        SCOPED_TRACE(portal.answer ? portal.answer : "no portal");
        EXPECT_EQ(schemeOnABusWithPortal(portal.answer), portal.scheme);
    }
}

}  // namespace
}  // namespace korvane::platform
