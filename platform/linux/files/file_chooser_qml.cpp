#include "platform/linux/files/file_chooser_qml.h"

#include <QIcon>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickView>
#include <algorithm>

#include "core/logger.h"
#include "platform/linux/files/icons/desktop_icons_theme.h"
#include "platform/linux/views/file_chooser_view_model.h"
#include "platform/linux/windows/asking_window.h"

namespace korvane::platform {

namespace {

// The side of an icon in the chooser's rows and side bar, drawn at twice that for sharp edges.
constexpr int kIconPixels = 32;

}  // namespace

// One request's window with its view model; Escape and the window manager's close cancel.
class FileChooserQml::Window final : public QObject {
public:
    using Done = std::function<void(std::vector<std::filesystem::path>)>;

    Window(FileChooserQml& chooser, const FileChooserRequest& request, Done done)
        : viewModel_(
              request,
              [this, &chooser](std::vector<std::filesystem::path> chosen) {
                  chooser.finish(this, std::move(chosen));
              },
              FileChooserSurroundings::ofUser(
                  [&chooser](const QString& name) { return chooser.icon(name); })),
          view_(std::make_unique<QQuickView>(&chooser.engine_(), nullptr)),
          done_(std::move(done)) {
        view_->setObjectName(QStringLiteral("fileChooser"));
        view_->setFlag(Qt::Dialog);
        // The chooser is what the user answers now: it stays in front of the program's windows
        // that are kept above the others (the first-run window, the panels) as well.
        view_->setFlag(Qt::WindowStaysOnTopHint);
        view_->setTitle(viewModel_.title());
        view_->setResizeMode(QQuickView::SizeRootObjectToView);
        view_->setInitialProperties(
            {{QStringLiteral("viewModel"), QVariant::fromValue(&viewModel_)}});
        view_->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Platform/FileChooserView.qml")));
        view_->installEventFilter(this);
    }

    ~Window() override {
        // The view goes before the view model its bindings read.
        view_.reset();
    }

    // Empty when the view loaded; else why not.
    QString problem() const {
        if (view_->status() == QQuickView::Ready && view_->rootObject())
            return {};
        QStringList errors;
        for (const QQmlError& error : view_->errors())
            errors << error.toString();
        return errors.join(QLatin1String("; "));
    }

    // `asking`: the window the request came from, which the chooser is kept in front of (the
    // window manager keeps a dialog above its parent); none when it came from no window.
    void show(QWindow* asking) {
        view_->setTransientParent(asking);
        view_->show();
        view_->raise();
        view_->requestActivate();
    }

    void hide() { view_->hide(); }
    Done takeDone() { return std::move(done_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (watched == view_.get() && (escape || event->type() == QEvent::Close)) {
            event->ignore();
            viewModel_.cancel();
            return true;
        }
        return false;
    }

private:
    FileChooserViewModel viewModel_;
    std::unique_ptr<QQuickView> view_;
    Done done_;
};

FileChooserQml::FileChooserQml(std::function<QQmlEngine&()> engine) : engine_(std::move(engine)) {}

QString FileChooserQml::icon(const QString& name) {
    // The desktop's icon theme, read on the first window's first icon.
    if (!icons_)
        icons_ = DesktopIconsTheme::forDesktop(QIcon::themeName().toStdString());
    const std::optional<std::string> picture = icons_->namedIcon(name.toStdString(), kIconPixels);
    if (!picture)
        return {};
    return QStringLiteral("data:image/png;base64,") +
           QString::fromLatin1(QByteArray::fromStdString(*picture).toBase64());
}

FileChooserQml::~FileChooserQml() = default;

void FileChooserQml::choose(const FileChooserRequest& request,
                            std::function<void(std::vector<std::filesystem::path>)> done) {
    auto window = std::make_unique<Window>(*this, request, std::move(done));
    if (const QString problem = window->problem(); !problem.isEmpty()) {
        Logger("platform", "files")
            .error("the file chooser could not be shown: {}", problem.toStdString());
        window->takeDone()({});
        return;
    }
    Window* shown = window.get();
    open_.push_back(std::move(window));
    shown->show(askingWindow());
}

void FileChooserQml::finish(Window* window, std::vector<std::filesystem::path> chosen) {
    const auto found = std::find_if(open_.begin(), open_.end(),
                                    [window](const auto& open) { return open.get() == window; });
    if (found == open_.end())
        return;
    std::unique_ptr<Window> closed = std::move(*found);
    open_.erase(found);
    auto done = closed->takeDone();
    closed->hide();
    // The answer comes from inside the window's own QML handler: it goes once that has returned.
    closed.release()->deleteLater();
    // Last: the answer may end the chooser itself.
    done(std::move(chosen));
}

}  // namespace korvane::platform
