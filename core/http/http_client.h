#pragma once

// HttpClient: the project's one HTTP client, over libcurl.
//
// perform() runs a request on the calling thread and blocks until it ends; call it from a worker
// (a SerialQueue), never from the main queue. performAsync() runs the request on the client's own
// serial worker and posts the result to the caller's executor, the project's asynchronous style.
// Each client has one worker, so its asynchronous requests run one after another; a service whose
// requests must not wait behind others (a long download) keeps a client of its own.
//
// Any HTTP status is a successful exchange (check HttpResponse::status). Failures are Errors with
// a message fit for the user and one of these codes:
//   "invalid-url"      the URL (or proxy URL) is not an absolute http(s) address
//   "invalid-request"  a header name or value that would break the request, or a body on a
//                      method that takes none
//   "connection"       the server or proxy could not be found or reached, or the connection broke
//                      before the response was complete
//   "no-network"       the system has no network route to the server (no network is up, or the
//                      host is unreachable from it)
//   "tls"              no trusted secure connection (certificates are always verified)
//   "timeout"          a time limit of the request ran out
//   "redirect"         too many redirects, or a redirect to a scheme that is not allowed
//   "refused"          every address of the host is this computer or its network, and the
//                      request asked for public addresses only (nothing was sent to any)
//   "cancelled"        the cancellation token fired, the client was destroyed, or the process's
//                      transfers were ended as it quits (HttpTransfers::endAll)
//   "stopped"          the request's onData returned false
//   "network"          any other transport failure
// Neither messages nor log lines show a URL's user name, password, path or query: addresses
// appear as "scheme://host:port".

#include <functional>
#include <string>

#include "core/scheduling/cancellation.h"
#include "core/scheduling/executor.h"
#include "core/http/http_request.h"
#include "core/http/http_response.h"
#include "core/result.h"
#include "core/scheduling/serial_queue.h"

namespace korvane {

class HttpClient {
public:
    // `workerName` names the thread that runs performAsync's requests.
    explicit HttpClient(std::string workerName = "korvane.http");
    // Cancels the requests still queued or running; their callbacks are still posted, with
    // "cancelled". Returns once the worker has finished.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Performs `request` on this thread. A cancelled token stops the transfer within
    // milliseconds. Safe to call from any thread, also concurrently.
    Result<HttpResponse> perform(const HttpRequest& request,
                                 const CancellationToken& token = {}) const;

    // Performs `request` on the client's worker, then posts `callback` with the result to
    // `callbackQueue`, exactly once, also when cancelled. The request's streaming callbacks run on
    // the worker. `callbackQueue` must outlive the client.
    void performAsync(HttpRequest request, CancellationToken token, Executor& callbackQueue,
                      std::function<void(Result<HttpResponse>)> callback);

private:
    CancellationSource shutdown_;
    SerialQueue worker_;  // declared last: destroyed (and joined) before the members it uses
};

}  // namespace korvane
