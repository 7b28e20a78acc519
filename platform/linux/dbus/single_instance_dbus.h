#pragma once

// SingleInstanceDbus: SingleInstance over the session bus, through Qt D-Bus. A copy asks for the
// well-known name "org.korvane.Korvane", queued behind the copy that holds it and never taking it
// over, and serves the method Quit of the interface "org.korvane.Korvane" at the object
// "/org/korvane/Korvane"; asking a copy to quit calls that method on the copy's own connection,
// without waiting for its answer. Who holds the name comes from the bus (GetNameOwner, then
// NameOwnerChanged, which also tells a waiting copy that the name has passed to it), the holder's
// process from the bus too (GetConnectionUnixProcessID), with its start time from /proc so that a
// handle on it can never reach a process that later reused the pid. Without a session bus join()
// answers false. Main thread (the Qt event loop's).

#include <memory>
#include <string>
#include <string_view>

#include "platform/linux/dbus/dbus_client.h"
#include "platform/system/single_instance.h"

namespace korvane::platform {

class SingleInstanceDbus final : public SingleInstance {
public:
    static constexpr std::string_view kName = "org.korvane.Korvane";

    // On the session bus, or with `busAddress` set on the bus at that address (tests run a bus of
    // their own, and two copies in one test process each their own connection).
    explicit SingleInstanceDbus(std::string busAddress = {});
    ~SingleInstanceDbus() override;
    SingleInstanceDbus(const SingleInstanceDbus&) = delete;
    SingleInstanceDbus& operator=(const SingleInstanceDbus&) = delete;

    bool join(Handlers handlers) override;
    bool holdsName() const override;
    Result<void> askToQuit(const InstanceHolder& holder) override;
    void leave() override;

private:
    class Endpoint;
    DbusClient<Endpoint> endpoint_;
};

}  // namespace korvane::platform
