// The single-instance port's contract, over the sim and over D-Bus on private session buses (one
// dbus-daemon per session), with several copies in the test process, each its own connection.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/manual_scheduler.h"
#include "platform/linux/dbus/single_instance_dbus.h"
#include "platform/sim/system/single_instance_sim.h"
#include "platform/system/single_instance.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    using Session = std::shared_ptr<SingleInstanceSim::Session>;

    Session newSession() { return std::make_shared<SingleInstanceSim::Session>(mainQueue); }
    Session noSession() { return nullptr; }
    std::unique_ptr<SingleInstance> copyIn(const Session& session) {
        return std::make_unique<SingleInstanceSim>(
            session, RunningInstance{++lastPid, std::chrono::seconds(lastPid)});
    }
    // The process the next copy's holder notices name.
    int pidOfCopies() const { return lastPid; }
    template <class Condition>
    bool eventually(Condition condition) {
        mainQueue.runPending();
        return condition();
    }

    ManualScheduler mainQueue;
    int lastPid = 4000;
};

struct DbusBackend {
    static constexpr const char* kName = "Dbus";
    using Session = std::shared_ptr<testing::PrivateSessionBus>;

    DbusBackend() { testing::coreApplication(); }
    Session newSession() {
        auto bus = std::make_shared<testing::PrivateSessionBus>();
        EXPECT_FALSE(bus->address().empty()) << "dbus-daemon could not be started";
        buses.push_back(bus);
        return bus;
    }
    // A bus address nobody listens on.
    Session noSession() { return nullptr; }
    std::unique_ptr<SingleInstance> copyIn(const Session& session) {
        return std::make_unique<SingleInstanceDbus>(
            session ? session->address() : "unix:path=/nonexistent/korvane-test-bus");
    }
    // Every copy here is the test process.
    int pidOfCopies() const { return static_cast<int>(::getpid()); }
    template <class Condition>
    bool eventually(Condition condition) {
        return testing::processEventsUntil(condition);
    }

    std::vector<Session> buses;
};

// A copy with what it heard.
struct Copy {
    std::unique_ptr<SingleInstance> port;
    std::vector<InstanceHolder> holders;
    int quitRequests = 0;
    // How often it heard that the name passed to it, and whether it held the name each time.
    int tookOver = 0;
    bool heldNameWhenTold = true;

    bool join() {
        return port->join(
            {.quitRequested = [this] { ++quitRequests; },
             .heldByOther = [this](const InstanceHolder& holder) { holders.push_back(holder); },
             .tookOver =
                 [this] {
                     ++tookOver;
                     heldNameWhenTold = heldNameWhenTold && port->holdsName();
                 }});
    }
};

template <class Backend>
class SingleInstanceContractTest : public testing::PortContractTest<Backend> {
protected:
    std::unique_ptr<Copy> copyIn(const typename Backend::Session& session) {
        auto copy = std::make_unique<Copy>();
        copy->port = this->backend().copyIn(session);
        return copy;
    }
};
using Backends = ::testing::Types<SimBackend, DbusBackend>;
TYPED_TEST_SUITE(SingleInstanceContractTest, Backends, testing::BackendNames);

TYPED_TEST(SingleInstanceContractTest, ANewerCopyIsToldTheHolderAsksItToQuitAndHoldsTheNameNext) {
    auto& backend = this->backend();
    const auto session = backend.newSession();
    auto first = this->copyIn(session);
    ASSERT_TRUE(first->join());
    EXPECT_TRUE(backend.eventually([&] { return first->port->holdsName(); }));
    const int firstPid = backend.pidOfCopies();

    auto second = this->copyIn(session);
    EXPECT_TRUE(second->holders.empty()) << "nothing is told before the copy joined";
    ASSERT_TRUE(second->join());
    EXPECT_TRUE(second->holders.empty()) << "nothing is told from inside join()";
    ASSERT_TRUE(backend.eventually([&] { return !second->holders.empty(); }));
    EXPECT_FALSE(second->port->holdsName());
    const InstanceHolder holder = second->holders.front();
    EXPECT_FALSE(holder.connection.empty());
    EXPECT_EQ(holder.process.pid, firstPid);
    EXPECT_GT(holder.process.startTime.count(), 0);

    ASSERT_TRUE(second->port->askToQuit(holder).ok());
    EXPECT_TRUE(backend.eventually([&] { return first->quitRequests == 1; }));
    EXPECT_EQ(second->quitRequests, 0);
    EXPECT_TRUE(first->holders.empty()) << "the holder is told of nobody";

    // The first copy ends: its place goes with it, and the second hears that the name is its own.
    const int firstTookOver = first->tookOver;
    first.reset();
    EXPECT_TRUE(backend.eventually([&] { return second->tookOver == 1; }));
    EXPECT_TRUE(second->port->holdsName());
    EXPECT_TRUE(second->heldNameWhenTold);
    EXPECT_EQ(second->holders.size(), 1u);
    EXPECT_EQ(firstTookOver, 0) << "a copy that held the name from the start took over nothing";
}

// A third copy, started while the second still waits, hears of each holder in turn, so that it
// can ask the second to quit too once the first has gone.
TYPED_TEST(SingleInstanceContractTest, EachWaitingCopyHearsOfEveryNewHolder) {
    auto& backend = this->backend();
    const auto session = backend.newSession();
    auto first = this->copyIn(session);
    ASSERT_TRUE(first->join());
    ASSERT_TRUE(backend.eventually([&] { return first->port->holdsName(); }));
    auto second = this->copyIn(session);
    ASSERT_TRUE(second->join());
    auto third = this->copyIn(session);
    ASSERT_TRUE(third->join());
    ASSERT_TRUE(backend.eventually(
        [&] { return second->holders.size() == 1 && third->holders.size() == 1; }));
    EXPECT_EQ(third->holders.front(), second->holders.front());

    first.reset();
    ASSERT_TRUE(
        backend.eventually([&] { return third->holders.size() == 2 && second->tookOver == 1; }));
    EXPECT_TRUE(second->port->holdsName());
    EXPECT_EQ(second->holders.size(), 1u) << "the new holder hears nothing of itself";
    EXPECT_EQ(third->tookOver, 0) << "the third still waits behind the second";
    ASSERT_TRUE(third->port->askToQuit(third->holders.back()).ok());
    EXPECT_TRUE(backend.eventually([&] { return second->quitRequests == 1; }))
        << "the request reached the second copy";
    EXPECT_EQ(third->quitRequests, 0);

    second.reset();
    EXPECT_TRUE(backend.eventually([&] { return third->tookOver == 1; }));
    EXPECT_TRUE(third->heldNameWhenTold);
}

// The holder, asked to quit, leaves the line as its quit ends, while its process runs on: the
// copy waiting behind it holds the name at once, and the one that left hears nothing more of the
// name, nor of quit requests, and holds it no longer.
TYPED_TEST(SingleInstanceContractTest, ACopyThatLeavesHandsTheNameOnWhileItStillRuns) {
    auto& backend = this->backend();
    const auto session = backend.newSession();
    auto first = this->copyIn(session);
    ASSERT_TRUE(first->join());
    ASSERT_TRUE(backend.eventually([&] { return first->port->holdsName(); }));
    auto second = this->copyIn(session);
    ASSERT_TRUE(second->join());
    ASSERT_TRUE(backend.eventually([&] { return second->holders.size() == 1; }));

    first->port->leave();
    EXPECT_TRUE(backend.eventually([&] { return second->tookOver == 1; }));
    EXPECT_TRUE(second->port->holdsName());
    EXPECT_FALSE(first->port->holdsName());
    first->port->leave();

    // A third copy joins behind the second and asks the one that left to quit: it no longer
    // answers, and hears of nobody.
    auto third = this->copyIn(session);
    ASSERT_TRUE(third->join());
    ASSERT_TRUE(backend.eventually([&] { return third->holders.size() == 1; }));
    (void)third->port->askToQuit(second->holders.front());
    ASSERT_TRUE(third->port->askToQuit(third->holders.front()).ok());
    EXPECT_TRUE(backend.eventually([&] { return second->quitRequests == 1; }));
    EXPECT_EQ(first->quitRequests, 0);
    EXPECT_TRUE(first->holders.empty());
    EXPECT_EQ(first->tookOver, 0);
}

TYPED_TEST(SingleInstanceContractTest, CopiesInDifferentSessionsBothHoldTheName) {
    auto& backend = this->backend();
    auto first = this->copyIn(backend.newSession());
    auto second = this->copyIn(backend.newSession());
    ASSERT_TRUE(first->join());
    ASSERT_TRUE(second->join());
    EXPECT_TRUE(
        backend.eventually([&] { return first->port->holdsName() && second->port->holdsName(); }));
    EXPECT_TRUE(first->holders.empty());
    EXPECT_TRUE(second->holders.empty());
}

TYPED_TEST(SingleInstanceContractTest, WithoutASessionBusNothingIsJoined) {
    auto copy = this->copyIn(this->backend().noSession());
    EXPECT_FALSE(copy->join());
    EXPECT_FALSE(copy->port->holdsName());
}

}  // namespace
}  // namespace korvane::platform
