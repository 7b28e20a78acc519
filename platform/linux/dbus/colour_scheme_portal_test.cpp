// The settings portal's colour scheme: its values as the portal gives them (in one or two
// variants), and a follower of a stand-in portal on a private bus: light at once, then the
// portal's answer and every change it announces; light on a bus without a portal until one comes.

#include "platform/linux/dbus/colour_scheme_portal.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDBusVariant>
#include <QString>
#include <QVariant>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "platform/testing/child_process.h"
#include "platform/testing/event_wait.h"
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

// A private session bus and, once started, a stand-in portal on it; start() and switchTo() are
// false when the bus or the portal did not start or the switch was not told.
class PortalOnPrivateBus {
public:
    PortalOnPrivateBus() { testing::coreApplication(); }

    bool start(const char* answer) {
        int pipe[2];
        if (session_.address().empty() || ::pipe(pipe) != 0)
            return false;
        portal_ = testing::ChildProcess({KORVANE_SETTINGS_PORTAL_DAEMON, answer}, pipe[1]);
        ::close(pipe[1]);
        output_ = pipe[0];
        return portal_.pid() > 0 && readLine() == "ready";
    }
    ~PortalOnPrivateBus() {
        if (output_ >= 0)
            ::close(output_);
    }
    // Switches the portal and waits until it has told the bus.
    bool switchTo(ColourScheme scheme) {
        ::kill(portal_.pid(), scheme == ColourScheme::dark ? SIGUSR1 : SIGUSR2);
        return readLine() == (scheme == ColourScheme::dark ? "scheme 1" : "scheme 2");
    }
    const std::string& address() const { return session_.address(); }

private:
    std::string readLine() { return testing::readLine(output_, std::chrono::seconds(20)); }

    testing::PrivateSessionBus session_;
    testing::ChildProcess portal_;
    int output_ = -1;
};

// The followers' tests are a suite of their own, so that they run in a process where no other
// test has used the bus's variant type first.

// Every scheme a follower is told, in order.
struct SchemesSeen {
    std::vector<ColourScheme> schemes;
    bool reaches(ColourScheme scheme) {
        return testing::processEventsUntil(
            [&] { return !schemes.empty() && schemes.back() == scheme; });
    }
};

TEST(ColourSchemePortalFollowTest, ItIsLightAtOnceThenThePortalsAnswerAndEachChangeAfter) {
    PortalOnPrivateBus bus;
    ASSERT_TRUE(bus.start("1"));
    ColourSchemePortal portal(bus.address());
    SchemesSeen seen;
    const Subscription following =
        portal.follow([&](ColourScheme scheme) { seen.schemes.push_back(scheme); });
    // Told at once, before the portal could answer: nothing waits for it.
    ASSERT_EQ(seen.schemes, std::vector{ColourScheme::light});
    EXPECT_TRUE(seen.reaches(ColourScheme::dark));
    ASSERT_TRUE(bus.switchTo(ColourScheme::light));
    EXPECT_TRUE(seen.reaches(ColourScheme::light));
    ASSERT_TRUE(bus.switchTo(ColourScheme::dark));
    EXPECT_TRUE(seen.reaches(ColourScheme::dark));
    EXPECT_EQ(seen.schemes, (std::vector{ColourScheme::light, ColourScheme::dark,
                                         ColourScheme::light, ColourScheme::dark}));

    // A second follower is told the scheme known now, without asking again.
    SchemesSeen later;
    const Subscription alsoFollowing =
        portal.follow([&](ColourScheme scheme) { later.schemes.push_back(scheme); });
    EXPECT_EQ(later.schemes, std::vector{ColourScheme::dark});
}

TEST(ColourSchemePortalFollowTest, WithoutAPortalItIsLightAndAPortalThatComesLaterIsFollowed) {
    PortalOnPrivateBus bus;
    ColourSchemePortal portal(bus.address());
    SchemesSeen seen;
    const Subscription following =
        portal.follow([&](ColourScheme scheme) { seen.schemes.push_back(scheme); });
    ASSERT_EQ(seen.schemes, std::vector{ColourScheme::light});

    // The desktop's portal comes up after the window opened (started on demand by another
    // program): its setting is read as it takes its name, before any change is announced.
    ASSERT_TRUE(bus.start("1"));
    EXPECT_TRUE(seen.reaches(ColourScheme::dark));
    ASSERT_TRUE(bus.switchTo(ColourScheme::light));
    EXPECT_TRUE(seen.reaches(ColourScheme::light));
}

}  // namespace
}  // namespace korvane::platform
