#pragma once

// PasteTaker: a view model that takes apart a paste its field cannot hold, in place of the field
// cutting it where its bound falls (TextBound.pasteTaker), and a paste it names a list. A field
// of names makes a name of each piece between the paste's separators: cut at the bound, a list of
// names would lose every name after it and leave a broken one in the field, and held whole, a
// short list ("a, b; c\nd") would leave its last name typed. Main thread.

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
    // Whether a paste of `text` that fits the field is still the view model's to take apart: a
    // list rather than one item. The field holds any other as it is.
    virtual bool takesApart(const QString& text) const = 0;
};

}  // namespace korvane

Q_DECLARE_INTERFACE(korvane::PasteTaker, "app.korvane.Korvane.PasteTaker/1")
