#pragma once

// FileTypesMime: file types from the desktop's shared MIME database through QMimeDatabase (which
// reads shared-mime-info's globs): an extension is a picture's when the type its glob names is
// image/* or inherits from such a type; a type is known when the database has it or an alias of
// it by that name. Each extension is looked up once and its answer kept
// (10,000 names of one folder cost a handful of look-ups). Any thread: a mutex guards what is
// kept, and QMimeDatabase answers from every thread.

#include <map>
#include <mutex>
#include <string>

#include "platform/files/file_types.h"

namespace korvane::platform {

class FileTypesMime final : public FileTypes {
public:
    bool isImageExtension(std::string_view extension) const override;
    bool isKnownType(std::string_view typeName) const override;

private:
    mutable std::mutex mutex_;
    mutable std::map<std::string, bool, std::less<>> answers_;
};

}  // namespace korvane::platform
