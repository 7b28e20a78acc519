#pragma once

// PasteTaker: a view model that takes apart a paste its field cannot hold, in place of the field
// cutting it where its bound falls (TextBound.pasteTaker). A field of names makes a name of each
// piece between the paste's separators: cut at the bound, a list of names would lose every name
// after it and leave a broken one in the field. Main thread.

#include <QString>
#include <QtPlugin>

namespace korvane {

class PasteTaker {
public:
    virtual ~PasteTaker() = default;

    // Takes `text`, pasted past the field's bound: the paste's first TextBound.longest code units
    // at most, `cut` when the paste went on past them. Returns what the field then says at once:
    // why part of the paste was left out or cut ("A name holds at most 100 characters."), or the
    // empty text when all of it was taken.
    virtual QString takePaste(const QString& text, bool cut) = 0;
};

}  // namespace korvane

Q_DECLARE_INTERFACE(korvane::PasteTaker, "app.korvane.Korvane.PasteTaker/1")
