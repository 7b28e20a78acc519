// The screen lock's contract, over the sim and over logind: a private bus where a stand-in of
// logind owns the program's login session and locks it, or refuses to.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/display/screen_lock.h"
#include "platform/linux/dbus/logind/screen_lock_logind.h"
#include "platform/sim/display/screen_lock_sim.h"
#include "platform/testing/bus/login_manager_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/port_contract.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace screen_lock_contract {

struct SimBackend {
    static constexpr const char* kName = "Sim";
    ScreenLock& port() { return lock; }
    int locks() const { return lock.locked; }
    void refuse() { lock.locks = false; }

    ScreenLockSim lock;
};

struct LogindBackend {
    static constexpr const char* kName = "Logind";
    LogindBackend() {
        testing::coreApplication();
        if (bus_.address().empty()) {
            problem_ = "no private bus";
            return;
        }
        login_ = std::make_unique<testing::LoginManagerStandIn>(bus_.address());
        if (!login_->ready() || !bus_.waitForOwner("org.freedesktop.login1")) {
            problem_ = "the logind stand-in did not start";
            return;
        }
        lock_ = std::make_unique<ScreenLockLogind>(ScreenLockLogind::Options{bus_.address()});
    }
    std::string problem() const { return problem_; }
    ScreenLock& port() { return *lock_; }
    int locks() const { return login_->locks(); }
    void refuse() { login_->setRefusesLock(true); }

private:
    std::string problem_;
    testing::PrivateSessionBus bus_;
    std::unique_ptr<testing::LoginManagerStandIn> login_;
    std::unique_ptr<ScreenLockLogind> lock_;
};

template <class Backend>
class ScreenLockContractTest : public testing::PortContractTest<Backend> {
protected:
    std::optional<bool> lockNow() {
        std::optional<bool> answer;
        int answers = 0;
        this->port().lockScreenNow([&](bool locked) {
            answer = locked;
            ++answers;
        });
        testing::processEventsUntil([&] { return answer.has_value(); });
        EXPECT_LE(answers, 1);
        return answer;
    }
};

using Backends = ::testing::Types<SimBackend, LogindBackend>;
TYPED_TEST_SUITE(ScreenLockContractTest, Backends, testing::BackendNames);

TYPED_TEST(ScreenLockContractTest, LocksTheSessionAndSaysSo) {
    EXPECT_EQ(this->lockNow(), true);
    EXPECT_EQ(this->backend().locks(), 1);
}

TYPED_TEST(ScreenLockContractTest, ARefusalAnswersFalse) {
    this->backend().refuse();
    EXPECT_EQ(this->lockNow(), false);
    EXPECT_EQ(this->backend().locks(), 0);
}

TEST(ScreenLockLogindTest, WithoutLogindTheAnswerIsFalse) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;  // a bus where nobody owns org.freedesktop.login1
    ASSERT_FALSE(bus.address().empty());
    ScreenLockLogind lock({bus.address()});
    std::optional<bool> answer;
    lock.lockScreenNow([&](bool locked) { answer = locked; });
    ASSERT_TRUE(testing::processEventsUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
}

}  // namespace screen_lock_contract
}  // namespace korvane::platform
