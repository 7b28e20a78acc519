#pragma once

// TextBound: the most text a field holds, and the one place that keeps a field to it. Every
// editable TextField, TextInput, TextArea and TextEdit of the program names its bound on its own
// item, the most its store keeps (a label's 32 characters, a folder name's 255), or
// `TextBound.longest` where the store keeps more than a field lays out at once:
//     TextField { TextBound.length: viewModel.labelBound }
// Lengths count what Qt counts (UTF-16 code units: "é" is one, an emoji two).
//
// The bound watches the field's input before Qt takes it: a paste (Ctrl+V, Shift+Insert, and
// Shift+Ctrl+Insert or a middle click from the selection) and an input method's commit that would
// carry the field past its bound are cut to what fits (never inside a character) and only that is
// inserted, so that Qt never lays out the rest: a 40 MB paste into a text area had held the
// program in Qt's text layout for minutes. (Qt Quick's text items take no dropped text.) A paste
// of a clipboard without text (nothing copied, a picture) changes nothing, where Qt's would take
// the selection away. A one-line field (a TextField or TextInput) takes a paste or commit as a
// line without control characters and with a direction it leaves open closed at its end
// (core/text/outside_line.h). A typed character past the bound is refused, and a line break that
// Return typed there is taken back.
// Each time the field says at once why ("This field holds at most 4,000 characters.") in a tip
// over it (TextBoundTip.qml), which goes after a few seconds (kRefusalShown), with the next change
// that fits, as the field loses the keyboard, or as its window closes, and moves with the field
// as its view scrolls. A read-only field takes no input and is left alone; a text the program itself puts in
// the field (its `text`) is not cut.
//
// A field of a number names `digits` too: a typed key, paste or commit holding anything but the
// digits 0 to 9 is refused whole. A field whose store keeps a rule beyond its length names it
// (`rule`, "The port must be a whole number from 1 to 65535."), which every refusal then says in
// place of the bound's own words. A field that takes a list apart hands a paste past its bound to
// its view model (`pasteTaker`, paste_taker.h) in place of cutting it, and says what the view
// model answers.
//
// Attached to any other item, it warns and does nothing. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <optional>

class QEvent;
class QMimeData;
class QQuickItem;
class QTimer;

namespace korvane {

class PasteTaker;

class TextBound : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to text fields: TextBound.length")
    QML_ATTACHED(korvane::TextBound)
    // The most UTF-16 code units the field holds; at most `longest`. -1 until set.
    Q_PROPERTY(int length READ length WRITE setLength NOTIFY lengthChanged)
    // The most any field holds: what a text area still lays out between two key presses, and the
    // most Qt's one-line fields hold.
    Q_PROPERTY(int longest READ longest CONSTANT)
    // Whether the field takes only the digits 0 to 9.
    Q_PROPERTY(bool digits READ digits WRITE setDigits NOTIFY digitsChanged)
    // What the field holds in the words of its store, said by every refusal; empty for the
    // bound's own words.
    Q_PROPERTY(QString rule READ rule WRITE setRule NOTIFY refusalChanged)
    // The view model that takes a paste past the bound apart (a PasteTaker); none to cut it.
    Q_PROPERTY(QObject* pasteTaker READ pasteTaker WRITE setPasteTaker NOTIFY pasteTakerChanged)
    // Whether the field has just refused or cut an input, and the words that say so.
    Q_PROPERTY(bool refused READ refused NOTIFY refusedChanged)
    Q_PROPERTY(QString refusal READ refusal NOTIFY refusalChanged)

public:
    static constexpr int kLongestText = 32'767;
    // How long a refusal is said: time to read it twice, not so long that it stands over what
    // the user does next.
    static constexpr std::chrono::milliseconds kRefusalShown{6000};

    explicit TextBound(QObject* attachee);
    static TextBound* qmlAttachedProperties(QObject* object);

    int length() const { return length_; }
    void setLength(int length);
    int longest() const { return kLongestText; }
    bool digits() const { return digits_; }
    void setDigits(bool digits);
    QString rule() const { return rule_; }
    void setRule(const QString& rule);
    QObject* pasteTaker() const { return pasteTaker_; }
    void setPasteTaker(QObject* taker);
    bool refused() const { return refused_; }
    QString refusal() const;

    // The first characters of `text` that take at most `room` code units, cut between two
    // user-perceived characters: a character made of several code points (a flag, an emoji with
    // its skin tone, a letter with its accents) is kept whole or left out whole.
    static QString fittingStart(const QString& text, int room);

signals:
    void lengthChanged();
    void digitsChanged();
    void pasteTakerChanged();
    void refusedChanged();
    void refusalChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void textChanged();

private:
    // What the last refusal was about: the bound, a character that is no digit, or a paste the
    // view model took apart (its words in takenWords_).
    enum class Refusal { length, character, taken };

    // The code units the field has room for: beside its text, or in place of its selection where
    // the input replaces it (a paste, a typed key; a middle click keeps it).
    int room(bool replacesSelection) const;
    // Handles a paste of `mime`'s text: false when it fits and Qt should take it as it does;
    // true when it was refused, taken apart by the paste taker, or cut to fit and inserted (at
    // `position`, else at the cursor), and when there is no text, which changes nothing.
    bool pasted(const QMimeData* mime, std::optional<int> position);
    // Hands a paste to the paste taker and says what it answered.
    void take(PasteTaker& taker, const QString& text);
    bool keyTyped(QEvent* event);
    bool composed(QEvent* event);
    // Replaces the selection with `text` (at `position` where given), as a paste does.
    void insert(const QString& text, std::optional<int> position);
    // Sends `event` on to the field, past this filter; false when the field went meanwhile.
    bool deliver(QEvent* event);
    void refuse(Refusal refusal);
    void setRefused(bool refused);
    void showTip();

    QPointer<QQuickItem> field_;
    bool editsText_ = false;
    // A TextInput (TextField): one line, which takes no control characters.
    bool oneLine_ = false;
    int length_ = -1;
    bool digits_ = false;
    QString rule_;
    QPointer<QObject> pasteTaker_;
    bool refused_ = false;
    Refusal refusal_ = Refusal::length;
    QString takenWords_;
    // While an input this filter let through is being handled, or while it edits the field.
    bool delivering_ = false;
    bool changedWhileDelivering_ = false;
    QPointer<QObject> tip_;
    // Ends the refusal once it has been said for kRefusalShown.
    QTimer* shown_;
};

}  // namespace korvane
