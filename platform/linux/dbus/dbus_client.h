#pragma once

// DbusClient: an adapter's client object together with the bus connection it listens on. The
// connection is opened before the client and closed after it. Qt tells a connection that an
// object listening on it (a signal's receiver, a served object) is gone as that object goes, on
// the connection's own thread; a connection closed first may be freed by then, and that news
// would reach freed memory. Holding both here makes the order right by construction.
//
// The client is made as `Client(DbusBusConnection&, arguments...)` and keeps the connection by
// reference. Only the declaration of DbusBusConnection is needed where this is a member; its
// definition where the holder is made and destroyed. Main thread only.

#include <memory>
#include <utility>

namespace korvane::platform {

class DbusBusConnection;

template <typename Client>
class DbusClient {
public:
    template <typename... Arguments>
    explicit DbusClient(std::unique_ptr<DbusBusConnection> connection, Arguments&&... arguments)
        : connection_(std::move(connection)),
          client_(std::make_shared<Client>(*connection_, std::forward<Arguments>(arguments)...)) {}
    DbusClient(const DbusClient&) = delete;
    DbusClient& operator=(const DbusClient&) = delete;

    Client* operator->() const { return client_.get(); }
    Client& operator*() const { return *client_; }
    // For the weak references the client's subscriptions hold. No other strong reference may be
    // kept: the client must not outlive its connection.
    const std::shared_ptr<Client>& shared() const { return client_; }

private:
    std::unique_ptr<DbusBusConnection> connection_;
    std::shared_ptr<Client> client_;
};

}  // namespace korvane::platform
