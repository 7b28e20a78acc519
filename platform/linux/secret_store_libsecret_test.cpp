#include "platform/linux/secret_store_libsecret.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "core/logger.h"
#include "core/testing/log_capture.h"

namespace korvane::platform {
namespace {

constexpr std::string_view kSecret = "sk-do-not-log-0123456789";

// Whether org.freedesktop.secrets is running or can be started on the session bus.
bool secretServiceOnBus() {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return false;
    }
    bool found = false;
    for (const char* method : {"ListNames", "ListActivatableNames"}) {
        GVariant* reply = g_dbus_connection_call_sync(
            bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
            nullptr, G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (!reply)
            continue;
        GVariantIter* names = nullptr;
        g_variant_get(reply, "(as)", &names);
        const gchar* name = nullptr;
        while (g_variant_iter_loop(names, "&s", &name)) {
            if (std::string_view(name) == "org.freedesktop.secrets")
                found = true;
        }
        g_variant_iter_free(names);
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return found;
}

class SecretStoreLibsecretTest : public ::testing::Test {
protected:

    void expectSecretNeverLogged() const {
        for (const auto& line : logs_.messages()) {
            EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        }
    }

    SecretStoreLibsecret store_;
    korvane::testing::LogCapture logs_;
};

TEST_F(SecretStoreLibsecretTest, ReportsEveryCallAsFailedWhenNoSecretServiceRuns) {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "needs the test session bus";
    if (secretServiceOnBus())
        GTEST_SKIP() << "a secret service runs on this bus";

    auto written = store_.write("app.korvane.remote-llm", "0D1E5A4B-TEST", kSecret);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, "unavailable");
    EXPECT_FALSE(written.error().message.empty());
    EXPECT_EQ(written.error().message.find(kSecret), std::string::npos);

    // A failed read is an error, not "no key stored".
    auto read = store_.read("app.korvane.remote-llm", "0D1E5A4B-TEST");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, "unavailable");

    auto removed = store_.remove("app.korvane.remote-llm", "0D1E5A4B-TEST");
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().code, "unavailable");
    expectSecretNeverLogged();
}

TEST_F(SecretStoreLibsecretTest, RefusesTextThatWouldBeCutShortAtANul) {
    const std::string_view withNul("key\0rest", 8);
    auto written = store_.write("app.korvane.remote-llm", "account", withNul);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().code, "invalid-argument");
    auto read = store_.read(withNul, "account");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().code, "invalid-argument");
}

}  // namespace
}  // namespace korvane::platform
