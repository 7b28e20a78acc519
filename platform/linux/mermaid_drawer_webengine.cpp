#include "platform/linux/mermaid_drawer_webengine.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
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
#include <deque>
#include <optional>

#include "core/executor.h"
#include "core/logger.h"

namespace korvane::platform {
namespace {

constexpr int kPollMilliseconds = 15;
// A diagram that has not drawn by then will not: mermaid's own limits keep real ones far below.
constexpr int kDeadlineMilliseconds = 30'000;

const Logger& mermaidDrawerWebengineLogger() {
    static const Logger logger("platform", "MermaidDrawer");
    return logger;
}

QString resourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mermaidDrawerWebengineLogger().error("The bundled script {} is missing",
                                             path.toStdString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QWebEngineScript pageScript(const QString& name, const QString& path) {
    QWebEngineScript script;
    script.setName(name);
    script.setSourceCode(resourceText(path));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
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

// Refuses every navigation but loading its own content, and keeps the page's console to itself
// (diagram text must not reach the program's log).
class DiagramPage final : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) override {
        return isMainFrame && url.scheme() == QLatin1String("data");
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

}  // namespace

class MermaidDrawerWebEngine::Page {
public:
    explicit Page(Executor& mainQueue) : mainQueue_(mainQueue), page_(&profile_) {
        profile_.setUrlRequestInterceptor(&interceptor_);
        profile_.setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_.setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_.setSpellCheckEnabled(false);
        QWebEngineSettings* settings = page_.settings();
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
        page_.scripts().insert(pageScript(QStringLiteral("mermaid"),
                                          QStringLiteral(":/korvane/mermaid/mermaid.min.js")));
        page_.scripts().insert(pageScript(QStringLiteral("korvane-drawer"),
                                          QStringLiteral(":/korvane/mermaid/mermaid_page.js")));
        QObject::connect(&page_, &QWebEnginePage::loadFinished, [this](bool ok) { loaded(ok); });
        QObject::connect(&page_, &QWebEnginePage::renderProcessTerminated,
                         [this](QWebEnginePage::RenderProcessTerminationStatus, int) {
                             mermaidDrawerWebengineLogger().error(
                                 "The diagram page's process ended; loading it again");
                             fail("The diagram page stopped unexpectedly.");
                             load();
                         });
        poll_.setInterval(kPollMilliseconds);
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        deadline_.setSingleShot(true);
        deadline_.setInterval(kDeadlineMilliseconds);
        QObject::connect(&deadline_, &QTimer::timeout, [this] {
            fail("Drawing the diagram took too long.");
            // A drawing that is still running would answer the next one's question; start afresh.
            load();
        });
        load();
    }

    void enqueue(MermaidDrawing drawing, Done done) {
        queue_.push_back({std::move(drawing), std::move(done)});
        startNext();
    }

    std::size_t refused() const { return interceptor_.refused.load(); }

private:
    struct Job {
        MermaidDrawing drawing;
        Done done;
    };

    void load() {
        ready_ = false;
        page_.setHtml(
            QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
                           "<body style=\"margin:0\"></body></html>"));
    }

    void loaded(bool ok) {
        if (!ok) {
            mermaidDrawerWebengineLogger().error("The diagram page did not load");
            while (!queue_.empty()) {
                answer(std::move(queue_.front()),
                       korvane::fail(std::string("The diagram page did not load.")));
                queue_.pop_front();
            }
            return;
        }
        ready_ = true;
        startNext();
    }

    void startNext() {
        if (!ready_ || current_ || queue_.empty())
            return;
        current_ = std::move(queue_.front());
        queue_.pop_front();
        ++id_;
        const MermaidDrawing& drawing = current_->drawing;
        const QJsonObject options{{QStringLiteral("dark"), drawing.dark},
                                  {QStringLiteral("fontSize"), drawing.fontSize},
                                  {QStringLiteral("width"), drawing.width},
                                  {QStringLiteral("scale"), kPixelRatio}};
        // The source goes in as a JSON string, so it is data to the script and never code.
        const QJsonDocument source(
            QJsonObject{{QStringLiteral("text"), QString::fromStdString(drawing.source)}});
        page_.runJavaScript(
            QStringLiteral("korvaneDraw(%1, (%2).text, %3)")
                .arg(id_)
                .arg(QString::fromUtf8(source.toJson(QJsonDocument::Compact)),
                     QString::fromUtf8(QJsonDocument(options).toJson(QJsonDocument::Compact))));
        waitingForPoll_ = false;
        poll_.start();
        deadline_.start();
    }

    void poll() {
        if (waitingForPoll_ || !current_)
            return;
        waitingForPoll_ = true;
        const int id = id_;
        page_.runJavaScript(QStringLiteral("korvaneTake(%1)").arg(id),
                            [this, id](const QVariant& value) {
                                waitingForPoll_ = false;
                                if (id != id_ || !current_ || value.isNull() || !value.isValid())
                                    return;
                                taken(value.toMap());
                            });
    }

    void taken(const QVariantMap& result) {
        if (!result.value(QStringLiteral("ok")).toBool()) {
            fail(result.value(QStringLiteral("message")).toString().toStdString());
            return;
        }
        const QByteArray png =
            QByteArray::fromBase64(result.value(QStringLiteral("png")).toString().toLatin1());
        const Size size{result.value(QStringLiteral("width")).toDouble(),
                        result.value(QStringLiteral("height")).toDouble()};
        finish(MermaidDrawn{png.toStdString(), size});
    }

    void fail(std::string message) {
        if (message.empty())
            message = "The diagram could not be drawn.";
        finish(korvane::fail(std::move(message)));
    }

    void finish(Result<MermaidDrawn, std::string> result) {
        poll_.stop();
        deadline_.stop();
        if (!current_)
            return;
        Job job = std::move(*current_);
        current_.reset();
        answer(std::move(job), std::move(result));
        startNext();
    }

    void answer(Job job, Result<MermaidDrawn, std::string> result) {
        mainQueue_.post([done = std::move(job.done), result = std::move(result)]() mutable {
            done(std::move(result));
        });
    }

    Executor& mainQueue_;
    LocalOnlyInterceptor interceptor_;
    // Off the record: a profile made without a storage name keeps nothing on disk. The page is
    // destroyed before it, as WebEngine requires.
    QWebEngineProfile profile_;
    DiagramPage page_;
    QTimer poll_;
    QTimer deadline_;
    bool ready_ = false;
    bool waitingForPoll_ = false;
    int id_ = 0;
    std::optional<Job> current_;
    std::deque<Job> queue_;
};

MermaidDrawerWebEngine::MermaidDrawerWebEngine(Executor& mainQueue) : mainQueue_(mainQueue) {}

MermaidDrawerWebEngine::~MermaidDrawerWebEngine() = default;

void MermaidDrawerWebEngine::draw(MermaidDrawing drawing, Done done) {
    if (!page_)
        page_ = std::make_unique<Page>(mainQueue_);
    page_->enqueue(std::move(drawing), std::move(done));
}

std::size_t MermaidDrawerWebEngine::refusedRequestsForTest() const {
    return page_ ? page_->refused() : 0;
}

}  // namespace korvane::platform
