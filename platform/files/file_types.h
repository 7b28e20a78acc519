#pragma once

// FileTypes: what a file's name says it holds, as the desktop's shared MIME database tells it
// from the name's extension (shared-mime-info's globs, letter case aside where the glob allows):
// whether an extension names a picture type, image/* or a type that is a kind of one; and whether
// the database knows a type by its name at all. A port:
// QMimeDatabase on Linux (linux/files/file_types_mime.h), a fixed list in the sim
// (sim/files/file_types_sim.h). Any thread; nothing is opened.

#include <string_view>

namespace korvane::platform {

class FileTypes {
public:
    virtual ~FileTypes() = default;

    // Whether a file named "<anything>.<extension>" holds a picture. An empty extension names
    // no type.
    virtual bool isImageExtension(std::string_view extension) const = 0;
    // Whether the database knows a type of that name ("application/pdf", or an alias of one such
    // as "application/x-pdf"); an empty name, and one the database lacks, names none.
    virtual bool isKnownType(std::string_view typeName) const = 0;
};

}  // namespace korvane::platform
