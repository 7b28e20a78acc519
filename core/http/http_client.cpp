#include "core/http/http_client.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "core/http/http_transfers.h"
#include "core/http/public_host.h"
#include "core/http/url.h"
#include "core/logger.h"

namespace korvane {

namespace {

const Logger& netLog() {
    static const Logger logger("app.korvane", "net");
    return logger;
}

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
    void operator()(CURLM* handle) const { curl_multi_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using MultiHandle = std::unique_ptr<CURLM, MultiDeleter>;
using HeaderList = std::unique_ptr<curl_slist, ListDeleter>;

// ---- checking the request before anything goes out -------------------------------------------

std::string withDefaultScheme(std::string_view url, std::string_view scheme) {
    if (url.find("://") != std::string_view::npos)
        return std::string(url);
    return fmt::format("{}://{}", scheme, url);
}

std::string schemeOf(std::string_view url) {
    const auto end = url.find("://");
    std::string scheme(url.substr(0, end));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

bool isTokenCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

std::optional<Error> checkRequest(const HttpRequest& request) {
    const auto scheme = schemeOf(request.url);
    if (request.url.find("://") == std::string::npos || (scheme != "http" && scheme != "https") ||
        !urlOrigin(request.url)) {
        return Error{"invalid-url", "The address is not a valid web address."};
    }
    if (request.proxy && !request.proxy->empty()) {
        const auto proxy = withDefaultScheme(*request.proxy, "http");
        static constexpr std::string_view proxySchemes[] = {"http",    "https",  "socks4",
                                                            "socks4a", "socks5", "socks5h"};
        if (std::find(std::begin(proxySchemes), std::end(proxySchemes), schemeOf(proxy)) ==
                std::end(proxySchemes) ||
            !urlOrigin(proxy)) {
            return Error{"invalid-url", "The proxy address is not valid."};
        }
    }
    for (const auto& header : request.headers) {
        const bool nameOk = !header.name.empty() &&
                            std::all_of(header.name.begin(), header.name.end(), isTokenCharacter);
        // A line break in a value would start a header (or a request) of its own.
        const bool valueOk =
            header.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
        if (!nameOk || !valueOk) {
            return Error{"invalid-request", "The request has a header that cannot be sent."};
        }
    }
    const bool takesBody = request.method == HttpMethod::Post || request.method == HttpMethod::Put;
    if (!takesBody && !request.body.empty()) {
        return Error{"invalid-request", fmt::format("A {} request cannot carry a body.",
                                                    httpMethodName(request.method))};
    }
    return std::nullopt;
}

// ---- one transfer ------------------------------------------------------------------------------

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

struct Transfer {
    const HttpRequest& request;
    CURL* easy;
    std::vector<CancellationToken> tokens;
    HttpResponse response;
    bool headDelivered = false;
    bool stoppedByReceiver = false;
    // An address a request for public addresses only did not connect to.
    bool refusedAddress = false;
    // When a byte last moved either way, for the idle limit.
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t lastReceived = 0;
    curl_off_t lastSent = 0;

    bool cancelled() const {
        return std::any_of(tokens.begin(), tokens.end(),
                           [](const CancellationToken& token) { return token.cancelled(); });
    }

    void readFinalUrl() {
        char* url = nullptr;
        if (curl_easy_getinfo(easy, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url) {
            response.finalUrl = url;
        }
    }

    void deliverHead() {
        if (headDelivered)
            return;
        headDelivered = true;
        readFinalUrl();
        if (request.onResponse)
            request.onResponse(response);
    }
};

// Called once per header line of every response on the way (1xx, redirects, the final one); a
// status line starts a new response, so only the final one's headers remain.
size_t onHeaderLine(char* data, size_t size, size_t count, void* user) noexcept {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    transfer.lastActivity = std::chrono::steady_clock::now();
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        const auto space = line.find(' ');
        int status = 0;
        for (size_t i = space == std::string_view::npos ? line.size() : space + 1;
             i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
            status = status * 10 + (line[i] - '0');
        }
        transfer.response.status = status;
        transfer.response.headers.clear();
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        // An obsolete folded continuation of the previous field.
        if (!transfer.response.headers.empty()) {
            auto entries = transfer.response.headers.entries();
            entries.back().value += ' ';
            entries.back().value += trim(line);
            transfer.response.headers.clear();
            for (auto& entry : entries) {
                transfer.response.headers.add(std::move(entry.name), std::move(entry.value));
            }
        }
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        transfer.response.headers.add(std::string(trim(line.substr(0, colon))),
                                      std::string(trim(line.substr(colon + 1))));
    }
    return length;
}

size_t onBodyData(char* data, size_t size, size_t count, void* user) noexcept {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t length = size * count;
    transfer.lastActivity = std::chrono::steady_clock::now();
    transfer.deliverHead();
    if (transfer.request.onData) {
        const std::span chunk(reinterpret_cast<const std::byte*>(data), length);
        if (!transfer.request.onData(chunk)) {
            transfer.stoppedByReceiver = true;
            return CURL_WRITEFUNC_ERROR;
        }
    } else {
        transfer.response.body.append(data, length);
    }
    return length;
}

int onProgress(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent) noexcept {
    auto& transfer = *static_cast<Transfer*>(user);
    if (received != transfer.lastReceived || sent != transfer.lastSent) {
        transfer.lastReceived = received;
        transfer.lastSent = sent;
        transfer.lastActivity = std::chrono::steady_clock::now();
    }
    return transfer.cancelled() ? 1 : 0;
}

// Opens the socket of each connection libcurl makes for a request that may reach public addresses
// only: called with the address itself, after every name has been mapped and resolved, so it
// judges where the connection goes whatever the URL spelled. A refused address gets no socket,
// and libcurl goes on to the host's next address.
curl_socket_t openPublicSocket(void* user, curlsocktype, curl_sockaddr* address) noexcept {
    auto& transfer = *static_cast<Transfer*>(user);
    if (!isPublicAddress(&address->addr, address->addrlen)) {
        transfer.refusedAddress = true;
        return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

// Lets a cancelling thread interrupt the transfer's wait at once. The multi handle is dropped
// under the lock before it is cleaned up, since a cancel callback can still be running on another
// thread after its subscription is gone.
struct Waker {
    std::mutex mutex;
    CURLM* multi = nullptr;

    void wake() {
        std::lock_guard guard(mutex);
        if (multi)
            curl_multi_wakeup(multi);
    }
    void detach() {
        std::lock_guard guard(mutex);
        multi = nullptr;
    }
};

HeaderList buildHeaderList(const HttpHeaders& headers) {
    HeaderList list;
    for (const auto& header : headers) {
        // "Name:" would tell curl to drop the header; "Name;" sends it with an empty value.
        const auto line = header.value.empty() ? fmt::format("{};", header.name)
                                               : fmt::format("{}: {}", header.name, header.value);
        curl_slist* extended = curl_slist_append(list.get(), line.c_str());
        if (!extended)
            return nullptr;
        (void)list.release();
        list.reset(extended);
    }
    return list;
}

// The receive buffer of a streamed body: as large as the curl program's (100 KiB) and still
// within the processor's second-level cache, which a larger one gains nothing over.
constexpr long kStreamedBodyBufferBytes = 128L * 1024;

long clampedMilliseconds(std::chrono::milliseconds limit) {
    // curl reads 0 as "no limit", but a caller's zero means no time at all: the shortest limit.
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(limit.count(), 1));
}

void configure(CURL* easy, const HttpRequest& request, Transfer& transfer, curl_slist* headers,
               char* errorText) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Headers the caller set (API keys) must not follow a redirect into plain text.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     schemeOf(request.url) == "https" ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(request.maxRedirects, 0)));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // An empty proxy switches proxies off, including those named in the environment.
    curl_easy_setopt(easy, CURLOPT_PROXY, request.proxy ? request.proxy->c_str() : "");
    if (request.publicAddressesOnly && !(request.proxy && !request.proxy->empty())) {
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openPublicSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &transfer);
    }
    if (request.totalTimeout) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, clampedMilliseconds(*request.totalTimeout));
    }
    if (request.connectTimeout) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         clampedMilliseconds(*request.connectTimeout));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBodyData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // A streamed body is usually a large file: libcurl's 16 KiB default receive buffer costs a
    // socket read per 16 KiB, which caps the throughput on fast links.
    if (request.onData)
        curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kStreamedBodyBufferBytes);
    switch (request.method) {
        case HttpMethod::Get:
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method == HttpMethod::Put) {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            }
            break;
        case HttpMethod::Delete:
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
}

// ---- errors ------------------------------------------------------------------------------------

Error errorFor(CURLcode code, const HttpRequest& request, bool stoppedByReceiver) {
    const auto origin = redactedOrigin(request.url);
    const bool viaProxy = request.proxy && !request.proxy->empty();
    const auto proxy = viaProxy ? redactedOrigin(withDefaultScheme(*request.proxy, "http")) : "";
    switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            return {"cancelled", "The request was canceled."};
        case CURLE_WRITE_ERROR:
            if (stoppedByReceiver)
                return {"stopped", "The transfer was stopped."};
            break;
        case CURLE_OPERATION_TIMEDOUT:
            return {"timeout", fmt::format("{} did not answer in time.", origin)};
        case CURLE_COULDNT_RESOLVE_PROXY:
            return {"connection", fmt::format("The proxy {} could not be found.", proxy)};
        case CURLE_COULDNT_RESOLVE_HOST:
            return {"connection", fmt::format("The server {} could not be found.", origin)};
        case CURLE_COULDNT_CONNECT:
        case CURLE_PROXY:
            if (viaProxy) {
                return {"connection", fmt::format("Could not connect to {} through the proxy {}.",
                                                  origin, proxy)};
            }
            return {"connection", fmt::format("Could not connect to {}.", origin)};
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_WEIRD_SERVER_REPLY:
            return {
                "connection",
                fmt::format("The connection to {} broke before the answer was complete.", origin)};
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return {"tls",
                    fmt::format("A trusted secure connection to {} could not be made.", origin)};
        case CURLE_TOO_MANY_REDIRECTS:
            return {"redirect", fmt::format("{} redirected too many times.", origin)};
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The first URL's scheme was checked before sending, so a redirect led here.
            return {"redirect",
                    fmt::format("{} redirected to an address that is not allowed.", origin)};
        case CURLE_URL_MALFORMAT:
            return {"invalid-url", fmt::format("{} redirected to an invalid address.", origin)};
        default:
            break;
    }
    return {"network",
            fmt::format("The request to {} failed ({}).", origin, curl_easy_strerror(code))};
}

// curl's own error text can quote the proxy URL or the full address; only origins may be logged.
std::string scrubbed(std::string text, const HttpRequest& request) {
    std::vector<std::pair<std::string, std::string>> secrets;
    secrets.emplace_back(request.url, redactedOrigin(request.url));
    for (auto& credential : urlCredentials(request.url))
        secrets.emplace_back(credential, "<private>");
    if (request.proxy && !request.proxy->empty()) {
        const auto proxy = withDefaultScheme(*request.proxy, "http");
        secrets.emplace_back(*request.proxy, redactedOrigin(proxy));
        for (auto& credential : urlCredentials(proxy))
            secrets.emplace_back(credential, "<private>");
    }
    for (const auto& [secret, replacement] : secrets) {
        for (auto at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + replacement.size())) {
            text.replace(at, secret.size(), replacement);
        }
    }
    return text;
}

Result<HttpResponse> performTransfer(const HttpRequest& request,
                                     std::vector<CancellationToken> tokens) {
    const auto started = std::chrono::steady_clock::now();
    const auto method = httpMethodName(request.method);
    auto failWith = [&](Error error, std::string_view detail = {}) -> Result<HttpResponse> {
        if (error.code == "cancelled") {
            netLog().debug("{} {} cancelled", method, redactedOrigin(request.url));
        } else {
            netLog().info("{} {} failed: {} ({})", method, redactedOrigin(request.url), error.code,
                          detail.empty() ? std::string_view(error.message) : detail);
        }
        return fail(std::move(error));
    };

    // Held until every libcurl handle below has gone. The check reads the request's URLs with
    // libcurl too, so it comes after.
    const auto pass = HttpTransfers::enter();
    if (!pass) {
        // Its URL can no longer be read: the log line goes without it.
        netLog().debug("{} request cancelled: the program is ending", method);
        return fail(Error{"cancelled", "The request was canceled."});
    }
    if (!pass->libraryReady())
        return failWith({"network", "The network library could not be started."});
    if (auto problem = checkRequest(request))
        return failWith(std::move(*problem));
    Transfer transfer{request, nullptr, std::move(tokens), {}};
    if (transfer.cancelled())
        return failWith({"cancelled", "The request was canceled."});
    transfer.tokens.push_back(pass->ending());

    EasyHandle easy(curl_easy_init());
    MultiHandle multi(curl_multi_init());
    HeaderList headers = buildHeaderList(request.headers);
    if (!easy || !multi || (!headers && !request.headers.empty())) {
        return failWith({"network", "The request could not be prepared."});
    }
    transfer.easy = easy.get();
    char errorText[CURL_ERROR_SIZE] = {};
    configure(easy.get(), request, transfer, headers.get(), errorText);

    // A multi handle, though there is one transfer, so that cancelling can interrupt the wait for
    // the network at once instead of at curl's next progress call.
    auto waker = std::make_shared<Waker>();
    waker->multi = multi.get();
    std::vector<Subscription> cancelWatches;
    for (const auto& token : transfer.tokens) {
        cancelWatches.push_back(token.onCancel([waker] { waker->wake(); }));
    }

    curl_multi_add_handle(multi.get(), easy.get());
    bool cancelled = false;
    bool idle = false;
    CURLMcode multiStatus = CURLM_OK;
    transfer.lastActivity = std::chrono::steady_clock::now();
    for (;;) {
        int running = 0;
        multiStatus = curl_multi_perform(multi.get(), &running);
        if (multiStatus != CURLM_OK || running == 0)
            break;
        if (transfer.cancelled()) {
            cancelled = true;
            break;
        }
        int waitMilliseconds = 1000;
        if (request.idleTimeout) {
            // Checked here rather than through curl's low-speed limit, which averages over
            // seconds-long windows and so cannot tell a silent connection from a slow one.
            const auto left = *request.idleTimeout -
                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now() - transfer.lastActivity);
            if (left.count() <= 0) {
                idle = true;
                break;
            }
            waitMilliseconds = static_cast<int>(std::min<std::int64_t>(left.count(), 1000));
        }
        multiStatus = curl_multi_poll(multi.get(), nullptr, 0, waitMilliseconds, nullptr);
        if (multiStatus != CURLM_OK)
            break;
    }
    CURLcode code = CURLE_OK;
    if (!cancelled && multiStatus == CURLM_OK) {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            if (message->msg == CURLMSG_DONE)
                code = message->data.result;
        }
    }
    cancelWatches.clear();
    waker->detach();
    curl_multi_remove_handle(multi.get(), easy.get());

    if (cancelled)
        return failWith({"cancelled", "The request was canceled."});
    if (idle) {
        return failWith(
            {"timeout", fmt::format("{} stopped sending data.", redactedOrigin(request.url))});
    }
    if (multiStatus != CURLM_OK) {
        return failWith(
            {"network", fmt::format("The request to {} failed.", redactedOrigin(request.url))},
            curl_multi_strerror(multiStatus));
    }
    if (code != CURLE_OK) {
        const std::string detail =
            errorText[0] ? scrubbed(errorText, request) : curl_easy_strerror(code);
        Error error = errorFor(code, request, transfer.stoppedByReceiver);
        if (transfer.refusedAddress && code == CURLE_COULDNT_CONNECT) {
            return failWith(
                {"refused", fmt::format("{} is on this computer or its network, which this request "
                                        "may not reach.",
                                        redactedOrigin(request.url))},
                detail);
        }
        // A host the system has no route to (no network, or one that blocks the connection)
        // is told apart from a server that refused, so callers can say which network is missing.
        long osError = 0;
        if (code == CURLE_COULDNT_CONNECT && !(request.proxy && !request.proxy->empty()) &&
            curl_easy_getinfo(easy.get(), CURLINFO_OS_ERRNO, &osError) == CURLE_OK &&
            (osError == ENETUNREACH || osError == EHOSTUNREACH)) {
            error = {"no-network",
                     fmt::format("There is no network route to {}.", redactedOrigin(request.url))};
        }
        return failWith(std::move(error), detail);
    }

    transfer.deliverHead();
    transfer.readFinalUrl();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    netLog().debug("{} {} answered {} in {} ms", method, redactedOrigin(transfer.response.finalUrl),
                   transfer.response.status, elapsed.count());
    return std::move(transfer.response);
}

}  // namespace

HttpClient::HttpClient(std::string workerName) : worker_(std::move(workerName)) {}

HttpClient::~HttpClient() {
    shutdown_.cancel();
}

Result<HttpResponse> HttpClient::perform(const HttpRequest& request,
                                         const CancellationToken& token) const {
    return performTransfer(request, {token});
}

void HttpClient::performAsync(HttpRequest request, CancellationToken token, Executor& callbackQueue,
                              std::function<void(Result<HttpResponse>)> callback) {
    worker_.post([this, request = std::move(request), token = std::move(token), &callbackQueue,
                  callback = std::move(callback)]() mutable {
        auto result = performTransfer(request, {token, shutdown_.token()});
        callbackQueue.post([callback = std::move(callback), result = std::move(result)]() mutable {
            callback(std::move(result));
        });
    });
}

}  // namespace korvane
