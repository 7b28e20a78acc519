#pragma once

// What the file chooser lists of a folder for a request: its folders (always, to walk through),
// and its files when files are chosen and their MIME type is one the request takes; hidden
// entries are left out. Folders come first, then files, each by name as people sort them.

#include <QList>
#include <QString>

#include "platform/files/file_chooser.h"

class QMimeType;

namespace korvane::platform {

struct FileChooserEntry {
    QString name;
    // Absolute and clean.
    QString path;
    bool isFolder = false;
    // The type's description in the interface language ("PNG image", "folder").
    QString kind;
};

QList<FileChooserEntry> listFolder(const QString& folder, const FileChooserRequest& request);

// Whether the file at `path` is of a type `request` takes: "image/*" takes every image type,
// "*/*" every type, and an exact name its own type and the types that inherit it (a C source is
// plain text). No types: every file.
bool admitsFileType(const QString& path, const FileChooserRequest& request);

// The MIME type the shared MIME database gives files ending in `.extension` ("md":
// "text/markdown"), or "text/plain" when it knows none.
QString savedFileType(const std::string& extension);

}  // namespace korvane::platform
