#include "platform/linux/web/mermaid_drawer_module.h"

#include <QLibrary>
#include <QOpenGLContext>
#include <filesystem>

#include "core/loading/program_module_paths.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/linux/web/mermaid_drawer_entry.h"

// Qt's global shared context, exported by Qt Gui; Qt sets it itself only at start, when
// Qt::AA_ShareOpenGLContexts was asked for before the application was made.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace korvane::platform {
namespace {

const Logger& log() {
    static const Logger logger("platform", "MermaidDrawer");
    return logger;
}

void makeGlobalShareContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    // Kept for the life of the process, as Qt keeps the one it makes.
    auto* context = new QOpenGLContext();
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

MermaidDrawerModule::MermaidDrawerModule(Scheduler& mainQueue) : mainQueue_(mainQueue) {}

MermaidDrawerModule::~MermaidDrawerModule() = default;

void MermaidDrawerModule::draw(MermaidDrawing drawing, Done done) {
    if (!tried_)
        failure_ = load();
    if (drawer_) {
        drawer_->draw(std::move(drawing), std::move(done));
        return;
    }
    mainQueue_.post([done = std::move(done), failure = failure_]() mutable {
        done(korvane::fail(MermaidDrawFailure{failure, false}));
    });
}

std::string MermaidDrawerModule::scriptFingerprint() const {
    return KORVANE_MERMAID_SCRIPT_FINGERPRINT;
}

std::optional<std::string> MermaidDrawerModule::pngFromPdf(std::string_view pdf, double scale) {
    if (!tried_)
        failure_ = load();
    return drawer_ ? drawer_->pngFromPdf(pdf, scale) : std::nullopt;
}

std::string MermaidDrawerModule::load() {
    tried_ = true;
    QString problem;
    for (const auto& path :
         programModulePaths(KORVANE_DIAGRAM_DRAWER_MODULE, KORVANE_DIAGRAM_DRAWER_DIR)) {
        if (!std::filesystem::exists(path))
            continue;
        makeGlobalShareContext();
        // Never unloaded: WebEngine cannot be started twice in one process.
        auto* library = new QLibrary(QString::fromStdString(path.string()));
        const auto make =
            reinterpret_cast<MakeMermaidDrawer>(library->resolve(kMakeMermaidDrawerEntry));
        if (make) {
            drawer_.reset(make(mainQueue_));
            log().info("Loaded the diagram drawer");
            return {};
        }
        problem = library->errorString();
        delete library;
    }
    if (problem.isEmpty())
        problem =
            QStringLiteral("%1 is missing").arg(QStringLiteral(KORVANE_DIAGRAM_DRAWER_MODULE));
    log().error("The diagram drawer could not be loaded: {}", privateValue(problem.toStdString()));
    return "Diagrams cannot be drawn: the diagram drawer could not be loaded.";
}

}  // namespace korvane::platform
