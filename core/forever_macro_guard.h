#pragma once

// Qt's keyword macro `forever` (QtCore/qforeach.h: `for (;;)`) would rewrite every use of the
// settings' retention cases named `forever` (HistoryRetention::forever,
// AssistantSessionRetention::forever) in a file or build batch that includes a Qt header. The
// headers that declare those cases include this one, so no other file needs to care: the macro
// becomes the name itself, whichever comes first. When a Qt header came first, its definition is
// dropped here; when it comes later, Qt defines `forever` only where it is not defined yet, so it
// keeps this one. A name that is its own macro stays as written (the preprocessor expands a macro
// within itself no further). The project writes its endless loops as `for (;;)`.

#undef forever
#define forever forever
