#include "app/previews/platform_views.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "app/view_registry/preview_links.h"
#include "core/logger.h"
#include "platform/linux/files/icons/desktop_icons_theme.h"
#include "platform/linux/views/file_chooser_view_model.h"

namespace korvane::app {
namespace {

// Keeps the folder the previewed chooser lists for as long as the chooser lives: a made-up home
// with the user's folders, drawn with the icons of Debian's desktop theme.
class PreviewFolder : public QObject {
public:
    PreviewFolder() {
        const QDir home(folder_.path());
        for (const char* name : {"Desktop", "Documents", "Downloads", "Pictures"})
            home.mkdir(QLatin1String(name));
    }
    QString path() const { return folder_.path(); }
    QString pictures() const { return folder_.filePath(QStringLiteral("Pictures")); }
    QString documents() const { return folder_.filePath(QStringLiteral("Documents")); }

    platform::FileChooserSurroundings surroundings() {
        const QString home = QDir::cleanPath(folder_.path());
        platform::FileChooserSurroundings around;
        around.home = home;
        around.places = {{home, QStringLiteral("user-home")},
                         {home + QStringLiteral("/Desktop"), QStringLiteral("user-desktop")},
                         {home + QStringLiteral("/Documents"), QStringLiteral("folder-documents")},
                         {home + QStringLiteral("/Downloads"), QStringLiteral("folder-download")},
                         {home + QStringLiteral("/Pictures"), QStringLiteral("folder-pictures")}};
        around.icon = [icons = icons_.get()](const QString& name) {
            const auto picture = icons->namedIcon(name.toStdString(), 32);
            return picture ? QStringLiteral("data:image/png;base64,") +
                                 QString::fromLatin1(QByteArray::fromStdString(*picture).toBase64())
                           : QString();
        };
        return around;
    }

private:
    QTemporaryDir folder_;
    std::unique_ptr<platform::DesktopIconsTheme> icons_ =
        platform::DesktopIconsTheme::forDesktop("Adwaita");
};

std::unique_ptr<QObject> fileChooserPreview(const platform::PlatformPorts&) {
    auto* folder = new PreviewFolder();
    const QDir root(folder->pictures());
    for (const char* name : {"Holidays", "Screenshots", "Wallpapers"})
        root.mkdir(QLatin1String(name));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // All written as PNG: the JPEG writer's library upsets the leak checker at exit, and the
    // chooser tells types by name.
    for (const char* name : {"Aurora.png", "Dunes.jpg", "Lighthouse.png", "Meadow.png"})
        picture.save(root.filePath(QLatin1String(name)), "PNG");
    QFile notes(root.filePath(QStringLiteral("Notes.txt")));
    if (notes.open(QIODevice::WriteOnly))
        notes.write("not a picture\n");

    platform::FileChooserRequest request;
    request.chooseFiles = true;
    request.chooseFolders = true;
    request.multipleSelection = true;
    request.canCreateFolders = true;
    request.fileTypes = {"image/*"};
    request.startFolder = folder->pictures().toStdString();
    request.prompt = "Add";
    request.message = "Choose pictures or folders of pictures for your wallpaper.";
    auto* links = new PreviewLinks(folder);
    auto viewModel = std::make_unique<platform::FileChooserViewModel>(
        request, links->link<std::vector<std::filesystem::path>>(), folder->surroundings());
    folder->setParent(viewModel.get());
    viewModel->select(2, false);
    viewModel->select(4, true);
    return viewModel;
}

// The chooser saving meeting notes as Markdown, with an older write-up beside the new name.
std::unique_ptr<QObject> saveChooserPreview(const platform::PlatformPorts&) {
    auto* folder = new PreviewFolder();
    const QDir root(folder->documents());
    for (const char* name : {"Meetings", "Projects"})
        root.mkdir(QLatin1String(name));
    for (const char* name : {"2026-06-04 Notes.md", "2026-06-09 Full Minutes.md", "Todo.txt"}) {
        QFile file(root.filePath(QLatin1String(name)));
        if (file.open(QIODevice::WriteOnly))
            file.write("# Notes\n");
    }
    platform::FileChooserRequest request;
    request.saving = true;
    request.suggestedName = "2026-06-11 Notes.md";
    request.saveExtension = "md";
    request.startFolder = folder->documents().toStdString();
    request.prompt = "Save";
    request.message = "Save as Markdown…";
    auto* links = new PreviewLinks(folder);
    auto viewModel = std::make_unique<platform::FileChooserViewModel>(
        request, links->link<std::vector<std::filesystem::path>>(), folder->surroundings());
    folder->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerPlatformViews(ViewRegistry& registry) {
    if (auto added =
            registry.add({"FileChooser",
                          QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Platform/FileChooserView.qml")),
                          fileChooserPreview,
                          {}});
        !added)
        Logger("app", "views").error("{}", added.error().message);
    if (auto added =
            registry.add({"FileChooser-save",
                          QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Platform/FileChooserView.qml")),
                          saveChooserPreview,
                          {}});
        !added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app
