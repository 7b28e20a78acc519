#include "platform/linux/web/mermaid_drawer_webengine.h"

#include <unicode/locid.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QTimer>
#include <QVariantMap>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/linux/web/mermaid_pdf_picture.h"

namespace korvane::platform {
namespace {

constexpr int kPollMilliseconds = 15;
// Page loads, page calls and PDFs each give up then.
constexpr auto kLimit = std::chrono::seconds(10);
// The page gives its memory back after this long without a drawing.
constexpr auto kIdleTime = std::chrono::seconds(60);

constexpr char kScriptsMissing[] = "The diagram renderer could not start.";
constexpr char kTooLong[] = "Drawing the diagram took too long.";
constexpr char kPageEnded[] = "The diagram page stopped unexpectedly.";
constexpr char kNotDrawn[] = "The diagram could not be drawn.";
constexpr char kNoSize[] = "The diagram has no size.";

// The page itself: no script, nothing fetched; the bridge works in its two corner elements.
constexpr char kPageText[] =
    "<!doctype html><html><head><meta charset=\"utf-8\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src "
    "'unsafe-inline'; img-src data: blob:\">\n"
    "<style>html, body { margin: 0; padding: 0 } #host, #stage { position: absolute; left: 0; "
    "top: 0 }</style>\n"
    "</head><body><div id=\"host\"></div><div id=\"stage\"></div></body></html>";

const Logger& mermaidWebEngineLogger() {
    static const Logger logger("platform", "Mermaid");
    return logger;
}

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// At document end, in the main frame only: the library first, then the bridge.
QWebEngineScript pageScript(const QString& name, const QString& text) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(text);
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    return script;
}

// Lets through only the page's own inline content (data: URLs, which never leave the process).
class LocalOnlyInterceptor final : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (info.requestUrl().scheme() == QLatin1String("data"))
            return;
        info.block(true);
        refused.fetch_add(1);
    }

    std::atomic<std::size_t> refused{0};
};

// Accepts only its own first main-frame load, of the page text; every later navigation, of any
// frame and to any address, is refused. Keeps the page's console to itself (diagram text must
// not reach the program's log).
class DiagramPage final : public QWebEnginePage {
public:
    DiagramPage(QWebEngineProfile* profile, std::size_t& refusedNavigations)
        : QWebEnginePage(profile), refusedNavigations_(refusedNavigations) {
        QObject::connect(this, &QWebEnginePage::loadStarted, [this] { firstLoadOpen_ = false; });
    }

    void loadPageText() {
        firstLoadOpen_ = true;
        setHtml(QString::fromUtf8(kPageText), QUrl());
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        if (firstLoadOpen_ && isMainFrame && url.scheme() == QLatin1String("data")) {
            firstLoadOpen_ = false;
            return true;
        }
        ++refusedNavigations_;
        return false;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

private:
    std::size_t& refusedNavigations_;
    bool firstLoadOpen_ = false;
};

// One page and the off-the-record profile it lives in (a profile made without a storage name
// keeps nothing on disk). The page is destroyed before its profile, as WebEngine requires.
struct PageHost {
    PageHost(QWebEngineUrlRequestInterceptor* interceptor, std::size_t& refusedNavigations)
        : page(&profile, refusedNavigations) {
        profile.setUrlRequestInterceptor(interceptor);
        profile.setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile.setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile.setSpellCheckEnabled(false);
        QWebEngineSettings* settings = page.settings();
        settings->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
        settings->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, true);
    }

    QWebEngineProfile profile;
    DiagramPage page;
};

std::optional<double> positiveNumber(const QVariant& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    const bool isNumber = value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int ||
                          value.typeId() == QMetaType::LongLong;
    if (!isNumber || !ok || !(number > 0))
        return std::nullopt;
    return number;
}

// WebEngine's start makes Chromium's own language ICU's default locale ("en-US" whatever the
// program's), which would write every date, number and list after the first diagram in that
// language: the format locale the program chose is put back once the page is made and once it
// has loaded.
class FormatLocaleKept {
public:
    FormatLocaleKept() : kept_(icu::Locale::getDefault()) {}
    void restore() const {
        if (icu::Locale::getDefault() == kept_)
            return;
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(kept_, status);
    }

private:
    icu::Locale kept_;
};

bool makesImage(const QByteArray& png) {
    QImage image;
    return image.loadFromData(png, "PNG");
}

}  // namespace

class MermaidDrawerWebEngine::Engine {
public:
    // The poll reads the page's answer as soon as it is there, on Qt's own timer; the limits
    // follow the main queue's clock.
    explicit Engine(Scheduler& mainQueue) : mainQueue_(mainQueue) {
        poll_.setInterval(kPollMilliseconds);
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
    }

    ~Engine() {
        *alive_ = false;
        retired_.clear();
    }

    void enqueue(MermaidDrawing drawing, Done done) {
        queue_.push_back({std::move(drawing), std::move(done)});
        startNext();
    }

    std::size_t refusedRequests() const { return interceptor_.refused.load(); }
    std::size_t refusedNavigations() const { return refusedNavigations_; }
    std::size_t blockedByPage() const { return blockedByPage_; }
    std::size_t pagesStarted() const { return pagesStarted_; }
    long long renderProcess() const { return host_ ? host_->page.renderProcessPid() : 0; }
    void runInPage(const std::string& script) {
        if (host_)
            host_->page.runJavaScript(QString::fromStdString(script));
    }

private:
    struct Job {
        MermaidDrawing drawing;
        Done done;
    };
    using Answer = Result<MermaidDrawn, MermaidDrawFailure>;

    void startNext() {
        if (current_ || queue_.empty())
            return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        idle_.reset();
        if (!host_ && !startPage())
            return;
        if (loaded_)
            run();
    }

    bool startPage() {
        const QString library = resourceText(QStringLiteral(":/korvane/mermaid/mermaid.min.js"));
        const QString bridge = resourceText(QStringLiteral(":/korvane/mermaid/mermaid_page.js"));
        if (library.isEmpty() || bridge.isEmpty()) {
            mermaidWebEngineLogger().error("Mermaid's scripts are missing from the program");
            finish(fail(MermaidDrawFailure{kScriptsMissing, false}));
            return false;
        }
        mermaidWebEngineLogger().debug("Starting the diagram page");
        ++pagesStarted_;
        const FormatLocaleKept formatLocale;
        host_ = std::make_unique<PageHost>(&interceptor_, refusedNavigations_);
        formatLocale.restore();
        loaded_ = false;
        PageHost* host = host_.get();
        host->page.scripts().insert(pageScript(QStringLiteral("mermaid"), library));
        host->page.scripts().insert(pageScript(QStringLiteral("korvane-mermaid"), bridge));
        // Only the page's own load counts: a later navigation's end (refused, it ends failed)
        // leaves the loaded page as it was.
        QObject::connect(&host->page, &QWebEnginePage::loadFinished,
                         [this, host, formatLocale](bool ok) {
                             formatLocale.restore();
                             if (host == host_.get() && !loaded_)
                                 pageLoaded(ok);
                         });
        // Some navigations (to "about:blank") are committed inside the render process without
        // asking the page or the interceptor: the document that replaced the page text has none
        // of its content policy, so the page is dropped at once and never drawn in again.
        const auto leftPage = [this, host] {
            if (host != host_.get() || !loaded_)
                return;
            mermaidWebEngineLogger().error(
                "The diagram page navigated away; it will be started again for the next diagram");
            tearDown();
            finish(fail(MermaidDrawFailure{kNotDrawn, false}));
        };
        QObject::connect(&host->page, &QWebEnginePage::loadStarted, leftPage);
        QObject::connect(&host->page, &QWebEnginePage::urlChanged, leftPage);
        QObject::connect(&host->page, &QWebEnginePage::renderProcessTerminated,
                         [this, host](QWebEnginePage::RenderProcessTerminationStatus, int) {
                             if (host != host_.get())
                                 return;
                             mermaidWebEngineLogger().error(
                                 "The diagram page's web process ended; it will be started again "
                                 "for the next diagram");
                             tearDown();
                             finish(fail(MermaidDrawFailure{kPageEnded, false}));
                         });
        loadLimit_ = mainQueue_.after(kLimit, [this] {
            mermaidWebEngineLogger().error("The diagram page didn't load within {} s",
                                           kLimit.count());
            tearDown();
            finish(fail(MermaidDrawFailure{kScriptsMissing, false}));
        });
        host->page.loadPageText();
        return true;
    }

    void pageLoaded(bool ok) {
        loadLimit_.reset();
        if (!ok) {
            mermaidWebEngineLogger().error("The diagram page failed to load");
            tearDown();
            finish(fail(MermaidDrawFailure{kScriptsMissing, false}));
            return;
        }
        loaded_ = true;
        if (current_)
            run();
    }

    void run() {
        const MermaidDrawing& drawing = current_->drawing;
        const QJsonObject options{
            {QStringLiteral("dark"), drawing.dark},
            {QStringLiteral("background"),
             drawing.dark ? QStringLiteral("#161618") : QStringLiteral("#FFFFFF")},
            {QStringLiteral("fontSize"), drawing.fontSize},
            {QStringLiteral("width"), drawing.width},
            {QStringLiteral("scale"), kPixelRatio},
            {QStringLiteral("output"), drawing.output == MermaidOutput::pdf
                                           ? QStringLiteral("pdf")
                                           : QStringLiteral("both")}};
        ++callId_;
        // The source goes in inside a JSON array, so it is data to the script and never code.
        const QJsonArray arguments{callId_, QString::fromStdString(drawing.source), options};
        host_->page.runJavaScript(
            QStringLiteral("korvaneMermaid.begin.apply(null, %1)")
                .arg(QString::fromUtf8(QJsonDocument(arguments).toJson(QJsonDocument::Compact))));
        waitingForPoll_ = false;
        poll_.start();
        callLimit_ = mainQueue_.after(kLimit, [this] {
            mermaidWebEngineLogger().error(
                "A diagram took longer than {} s; the renderer was reset", kLimit.count());
            tearDown();
            finish(fail(MermaidDrawFailure{kTooLong, false}));
        });
    }

    void poll() {
        if (waitingForPoll_ || !current_ || !host_)
            return;
        waitingForPoll_ = true;
        const int id = callId_;
        host_->page.runJavaScript(QStringLiteral("korvaneMermaid.take(%1)").arg(id),
                                  [this, alive = alive_, id](const QVariant& value) {
                                      if (!*alive || id != callId_)
                                          return;
                                      waitingForPoll_ = false;
                                      if (!current_ || value.isNull() || !value.isValid())
                                          return;
                                      poll_.stop();
                                      callLimit_.reset();
                                      replied(value.toMap());
                                  });
    }

    void replied(const QVariantMap& reply) {
        if (const auto blocked = positiveNumber(reply.value(QStringLiteral("blocked")))) {
            blockedByPage_ += static_cast<std::size_t>(*blocked);
            mermaidWebEngineLogger().info("The diagram page turned away {} network request(s)",
                                          static_cast<long>(*blocked));
        }
        if (const QVariant thrown = reply.value(QStringLiteral("thrown"));
            thrown.typeId() == QMetaType::QString) {
            mermaidWebEngineLogger().error("The diagram page failed: {}",
                                           privateValue(thrown.toString().toStdString()));
            finish(fail(MermaidDrawFailure{thrown.toString().toStdString(), false}));
            return;
        }
        if (const QVariant error = reply.value(QStringLiteral("error"));
            error.typeId() == QMetaType::QString) {
            finish(fail(MermaidDrawFailure{error.toString().toStdString(), true}));
            return;
        }
        const auto width = positiveNumber(reply.value(QStringLiteral("width")));
        const auto height = positiveNumber(reply.value(QStringLiteral("height")));
        if (!width || !height) {
            finish(fail(MermaidDrawFailure{kNoSize, true}));
            return;
        }
        const Size size{*width, *height};
        const QVariant stagedValue = reply.value(QStringLiteral("staged"));
        const bool staged = stagedValue.typeId() == QMetaType::Bool && stagedValue.toBool();
        const auto decoded =
            QByteArray::fromBase64Encoding(reply.value(QStringLiteral("png")).toString().toLatin1(),
                                           QByteArray::AbortOnBase64DecodingErrors);
        const QByteArray png = decoded ? decoded.decoded : QByteArray();
        const bool havePng = !png.isEmpty();

        if (current_->drawing.output == MermaidOutput::pdf) {
            if (!staged) {
                clearPage();
                finish(MermaidDrawn{{}, size, {}});
                return;
            }
            makePdf(size, [this, size](std::string pdf) {
                if (pdf.empty())
                    mermaidWebEngineLogger().error("A diagram drew, but its PDF couldn't be made");
                finish(MermaidDrawn{{}, size, std::move(pdf)});
            });
            return;
        }
        if (!staged) {
            if (havePng && makesImage(png))
                finish(MermaidDrawn{png.toStdString(), size, {}});
            else
                finish(fail(MermaidDrawFailure{kNotDrawn, false}));
            return;
        }
        std::string picture = havePng ? png.toStdString() : std::string();
        makePdf(size, [this, size, picture = std::move(picture)](std::string pdf) mutable {
            // With no PNG from the page, the PDF drawn at the PNG's scale stands in for it.
            if (picture.empty() && !pdf.empty())
                picture = pngFromPdfWithQtPdf(pdf, kPixelRatio).value_or(std::string());
            if (picture.empty() || !makesImage(QByteArray::fromStdString(picture)))
                finish(fail(MermaidDrawFailure{kNotDrawn, false}));
            else
                finish(MermaidDrawn{std::move(picture), size, std::move(pdf)});
        });
    }

    // A PDF of the page's top-left `size` points (the staged drawing), then the page cleared.
    void makePdf(Size size, std::function<void(std::string)> then) {
        pendingPdf_ = std::move(then);
        const int id = ++callId_;
        const QPageLayout layout(QPageSize(QSizeF(size.width, size.height), QPageSize::Point,
                                           QString(), QPageSize::ExactMatch),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
        pdfLimit_ = mainQueue_.after(kLimit, [this] { pdfMade({}); });
        host_->page.printToPdf(
            [this, alive = alive_, id](const QByteArray& pdf) {
                if (*alive && id == callId_)
                    pdfMade(pdf);
            },
            layout);
    }

    void pdfMade(const QByteArray& pdf) {
        pdfLimit_.reset();
        if (!pendingPdf_)
            return;
        auto then = std::exchange(pendingPdf_, {});
        clearPage();
        then(pdf.toStdString());
    }

    void clearPage() {
        if (host_ && loaded_)
            host_->page.runJavaScript(QStringLiteral("korvaneMermaid.clear()"));
    }

    // Drops the page; the next drawing starts a new one. Safe inside the page's own signals: the
    // page is destroyed later, from the main queue.
    void tearDown() {
        poll_.stop();
        callLimit_.reset();
        loadLimit_.reset();
        pdfLimit_.reset();
        idle_.reset();
        pendingPdf_ = {};
        ++callId_;
        loaded_ = false;
        if (!host_)
            return;
        host_->page.triggerAction(QWebEnginePage::Stop);
        retired_.push_back(std::move(host_));
        mainQueue_.post([this, alive = alive_] {
            if (*alive)
                retired_.clear();
        });
    }

    void finish(Answer answer) {
        if (!current_)
            return;
        Job job = std::move(*current_);
        current_.reset();
        mainQueue_.post([done = std::move(job.done), answer = std::move(answer)]() mutable {
            done(std::move(answer));
        });
        if (queue_.empty()) {
            if (host_)
                idle_ = mainQueue_.after(kIdleTime, [this] {
                    if (!current_)
                        tearDown();
                });
            return;
        }
        startNext();
    }

    Scheduler& mainQueue_;
    // Before the pages, which hold it, so that it outlives them.
    LocalOnlyInterceptor interceptor_;
    std::size_t refusedNavigations_ = 0;
    std::size_t blockedByPage_ = 0;
    std::size_t pagesStarted_ = 0;
    std::unique_ptr<PageHost> host_;
    std::vector<std::unique_ptr<PageHost>> retired_;
    bool loaded_ = false;
    QTimer poll_;
    Subscription loadLimit_;
    Subscription callLimit_;
    Subscription pdfLimit_;
    Subscription idle_;
    bool waitingForPoll_ = false;
    int callId_ = 0;
    std::function<void(std::string)> pendingPdf_;
    std::optional<Job> current_;
    std::deque<Job> queue_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

MermaidDrawerWebEngine::MermaidDrawerWebEngine(Scheduler& mainQueue)
    : engine_(std::make_unique<Engine>(mainQueue)) {}

MermaidDrawerWebEngine::~MermaidDrawerWebEngine() = default;

void MermaidDrawerWebEngine::draw(MermaidDrawing drawing, Done done) {
    engine_->enqueue(std::move(drawing), std::move(done));
}

std::string MermaidDrawerWebEngine::scriptFingerprint() const {
    return KORVANE_MERMAID_SCRIPT_FINGERPRINT;
}

std::optional<std::string> MermaidDrawerWebEngine::pngFromPdf(std::string_view pdf, double scale) {
    return pngFromPdfWithQtPdf(pdf, scale);
}

std::size_t MermaidDrawerWebEngine::refusedRequestsForTest() const {
    return engine_->refusedRequests();
}

std::size_t MermaidDrawerWebEngine::refusedNavigationsForTest() const {
    return engine_->refusedNavigations();
}

std::size_t MermaidDrawerWebEngine::blockedByPageForTest() const {
    return engine_->blockedByPage();
}

std::size_t MermaidDrawerWebEngine::pagesStartedForTest() const {
    return engine_->pagesStarted();
}

long long MermaidDrawerWebEngine::renderProcessForTest() const {
    return engine_->renderProcess();
}

void MermaidDrawerWebEngine::runInPageForTest(const std::string& script) {
    engine_->runInPage(script);
}

}  // namespace korvane::platform
