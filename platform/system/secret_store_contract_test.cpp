// The secret store's contract, over the sim and over libsecret talking to GNOME Keyring on a
// private bus.

#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <memory>

#include "core/testing/log_capture.h"
#include "platform/linux/dbus/secret_store_libsecret.h"
#include "platform/sim/system/secret_store_sim.h"
#include "platform/system/secret_store.h"
#include "platform/testing/bus/secret_service.h"
#include "platform/testing/port_contract.h"

namespace korvane::platform {
// The contract suites of every port share their backends' names; each keeps them in a
// namespace of its own.
namespace secret_store_contract {

constexpr std::string_view kSecret = "sk-do-not-log-0123456789";
constexpr std::string_view kService = "app.korvane.remote-llm";

struct SimBackend {
    static constexpr const char* kName = "Sim";
    SecretStore& port() { return store; }
    void makeServiceUnavailable() {
        store.setFailure(Error{"unavailable", "The secret store could not be reached."});
    }

    SecretStoreSim store;
};

struct LibsecretBackend {
    static constexpr const char* kName = "Libsecret";
    // libsecret keeps its connection to the service for the process; dropping it lets the next
    // test's store find that test's own bus.
    ~LibsecretBackend() { secret_service_disconnect(); }
    std::string problem() const {
        return service.ready() ? "" : "GNOME Keyring could not be started on a private bus";
    }
    SecretStore& port() { return store; }
    void makeServiceUnavailable() { service.stop(); }

    testing::SecretService service;
    SecretStoreLibsecret store;
};

template <class Backend>
using SecretStoreContractTest = testing::PortContractTest<Backend>;
using Backends = ::testing::Types<SimBackend, LibsecretBackend>;
TYPED_TEST_SUITE(SecretStoreContractTest, Backends, testing::BackendNames);

TYPED_TEST(SecretStoreContractTest, ItemsAreWrittenReplacedAndRemovedByServiceAndAccount) {
    SecretStore& store = this->port();
    auto missing = store.read(kService, "model-a");
    ASSERT_TRUE(missing.ok()) << missing.error().message;
    EXPECT_EQ(*missing, std::nullopt) << "no item is no error";

    ASSERT_TRUE(store.write(kService, "model-a", kSecret).ok());
    ASSERT_TRUE(store.write(kService, "model-b", "other key").ok());
    ASSERT_TRUE(store.write("app.korvane.other", "model-a", "third key").ok());
    EXPECT_EQ(store.read(kService, "model-a").value(), std::string(kSecret));
    ASSERT_TRUE(store.write(kService, "model-a", "replaced ✓").ok());
    EXPECT_EQ(store.read(kService, "model-a").value(), "replaced ✓");
    EXPECT_EQ(store.read(kService, "model-b").value(), "other key");
    EXPECT_EQ(store.read("app.korvane.other", "model-a").value(), "third key");

    ASSERT_TRUE(store.write(kService, "empty", "").ok());
    EXPECT_EQ(store.read(kService, "empty").value(), "") << "an empty secret is no missing one";

    ASSERT_TRUE(store.remove(kService, "model-a").ok());
    EXPECT_EQ(store.read(kService, "model-a").value(), std::nullopt);
    EXPECT_TRUE(store.remove(kService, "model-a").ok()) << "removing a missing item succeeds";
    EXPECT_EQ(store.read(kService, "model-b").value(), "other key");
}

TYPED_TEST(SecretStoreContractTest, RefusesTextThatWouldBeCutShortAtANul) {
    SecretStore& store = this->port();
    const std::string_view withNul("key\0rest", 8);
    auto written = store.write(kService, "account", withNul);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, "invalid-argument");
    EXPECT_EQ(store.read(kService, "account").value(), std::nullopt) << "nothing was stored";
    const auto codeOf = [](const auto& result) {
        return result.ok() ? std::string("ok") : result.error().code;
    };
    EXPECT_EQ(codeOf(store.read(withNul, "account")), "invalid-argument");
    EXPECT_EQ(codeOf(store.write(kService, withNul, "key")), "invalid-argument");
    EXPECT_EQ(codeOf(store.remove(kService, withNul)), "invalid-argument");
}

TYPED_TEST(SecretStoreContractTest, EveryCallFailsWhenTheServiceIsGone) {
    korvane::testing::LogCapture logs;
    SecretStore& store = this->port();
    ASSERT_TRUE(store.write(kService, "model-a", "stored before").ok());
    this->backend().makeServiceUnavailable();

    auto written = store.write(kService, "model-a", kSecret);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, "unavailable");
    EXPECT_FALSE(written.error().message.empty());
    EXPECT_EQ(written.error().message.find(kSecret), std::string::npos);
    // A failed read is an error, not "no key stored".
    auto read = store.read(kService, "model-a");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, "unavailable");
    auto removed = store.remove(kService, "model-a");
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().code, "unavailable");
    // The program shows the message inside a sentence of its own: it is a whole sentence.
    for (const Error& error : {written.error(), read.error(), removed.error()})
        EXPECT_TRUE(!error.message.empty() && error.message.back() == '.') << error.message;
    for (const auto& line : logs.messages())
        EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
}

}  // namespace secret_store_contract
}  // namespace korvane::platform
