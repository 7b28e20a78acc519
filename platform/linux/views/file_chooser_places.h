#pragma once

// What the file chooser shows around a folder's entries, as the desktop's own choosers do: the
// user's folders in its side bar (Home, then Desktop, Documents, Downloads, Music, Pictures and
// Videos where they are there, each with the icon the desktop gives it), the shown folder written
// from the home folder ("~/Pictures/Wallpapers"), and the icon theme's pictures of folders and of
// each file's type. Main thread only.

#include <QString>
#include <functional>
#include <vector>

namespace korvane::platform {

struct FileChooserPlace {
    // Absolute and clean.
    QString path;
    // The desktop's icon name for it ("folder-pictures").
    QString iconName;
};

struct FileChooserSurroundings {
    QString home;
    // Home first.
    std::vector<FileChooserPlace> places;
    // The picture of an icon theme's icon (an image URL the views load); empty where the theme
    // has none or no theme is known.
    std::function<QString(const QString& iconName)> icon;

    // The process user's home and folders (their XDG user folders), with `icon` drawing them.
    static FileChooserSurroundings ofUser(std::function<QString(const QString&)> icon = {});
};

// `folder` as the chooser's path line writes it: "~" for the home folder, "~/…" inside it, else
// as it is.
QString shownFolderPath(const QString& folder, const QString& home);

// A place's name in the side bar: "Home" for the home folder, else the folder's own name.
QString placeName(const FileChooserPlace& place, const QString& home);

}  // namespace korvane::platform
