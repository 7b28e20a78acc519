#pragma once

// IslandCalculatorPageModel: the island's Calculator page as QML sees it, over the calculator
// service. The display: the toolbar's typing chip (typing, refused or waiting for a click), the
// Insert button naming the application the result is typed into, paste, copy and the two-step
// Clear History (which folds back after four seconds); the tape of records with their texts; the
// entry line (the answer, a dim "0", or the line with a dim ")" for each bracket still open) and
// the preview line (the angle badge beside a trigonometric function, the error's text, or the
// live result). The keypad: both blocks of keys with their faces, colours, tooltips and the count
// that flashes a key typed on the keyboard. Every click starts typing first, as the keys do.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "core/observable.h"

namespace korvane {

class CapturingCalculatorService;
class KeyedListModel;
class Scheduler;
struct CalculatorKeypadKey;

class IslandCalculatorPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model")

    // The typing chip.
    Q_PROPERTY(bool typing READ typing NOTIFY changed)
    Q_PROPERTY(QString chipSymbol READ chipSymbol NOTIFY changed)
    Q_PROPERTY(QString chipTitle READ chipTitle NOTIFY changed)
    Q_PROPERTY(QString chipTooltip READ chipTooltip NOTIFY changed)
    // The Insert button.
    Q_PROPERTY(bool insertEnabled READ insertEnabled NOTIFY changed)
    Q_PROPERTY(QString insertTooltip READ insertTooltip NOTIFY changed)
    Q_PROPERTY(bool clearEnabled READ clearEnabled NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)
    // The tape, oldest first, each a map: expression, value ("= 14"), tooltip, accessibleName.
    Q_PROPERTY(QVariantList tape READ tape NOTIFY changed)
    // The same rows newest first, by their record's id, each with its place in the tape as
    // `recordIndex`: a row keeps its delegate as records come, so the scrolled tape can glide.
    Q_PROPERTY(korvane::KeyedListModel* newestFirst READ newestFirst CONSTANT)
    // The entry line: the text, the dim closing brackets after it, whether the text itself is
    // dim (the "0" of an empty line), and what a screen reader reads as its value.
    Q_PROPERTY(QString entryText READ entryText NOTIFY changed)
    Q_PROPERTY(QString entryClosers READ entryClosers NOTIFY changed)
    // The text with its dim closing brackets, as styled text.
    Q_PROPERTY(QString entryStyled READ entryStyled NOTIFY changed)
    Q_PROPERTY(bool entryDim READ entryDim NOTIFY changed)
    Q_PROPERTY(QString entryValue READ entryValue NOTIFY changed)
    // The preview line: the badge ("DEG", "" for none) with its tooltip, and the text, an error's
    // in the accent colour.
    Q_PROPERTY(QString badge READ badge NOTIFY changed)
    Q_PROPERTY(QString badgeTooltip READ badgeTooltip NOTIFY changed)
    Q_PROPERTY(QString previewText READ previewText NOTIFY changed)
    Q_PROPERTY(bool previewIsError READ previewIsError NOTIFY changed)
    // The keypad's rows, each a list of keys (see keyOf in the source).
    Q_PROPERTY(QVariantList scientificRows READ scientificRows NOTIFY changed)
    Q_PROPERTY(QVariantList basicRows READ basicRows NOTIFY changed)

public:
    // `locale` names the locale the numbers are shown in. The service and the scheduler outlive
    // the model.
    IslandCalculatorPageModel(CapturingCalculatorService& calculator, Scheduler& timers,
                              std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandCalculatorPageModel() override;

    bool typing() const;
    QString chipSymbol() const;
    QString chipTitle() const;
    QString chipTooltip() const;
    bool insertEnabled() const;
    QString insertTooltip() const;
    bool clearEnabled() const;
    bool confirmingClear() const { return confirmingClear_; }
    QVariantList tape() const;
    KeyedListModel* newestFirst() const { return newestFirst_; }
    QString entryText() const;
    QString entryClosers() const;
    QString entryStyled() const;
    bool entryDim() const;
    QString entryValue() const;
    QString badge() const;
    QString badgeTooltip() const;
    QString previewText() const;
    bool previewIsError() const;
    QVariantList scientificRows() const;
    QVariantList basicRows() const;

    // The page came on screen: the Insert button names the application the user works in now.
    Q_INVOKABLE void appeared();
    // A click on the display card.
    Q_INVOKABLE void startTyping();
    // The chip: ends typing, or takes the keyboard (again, after a refusal).
    Q_INVOKABLE void toggleTyping();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void insert();
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void confirmClear();
    // A tape row: its value goes into the line; its copy button copies the value.
    Q_INVOKABLE void useRecord(int index);
    Q_INVOKABLE void copyRecord(int index);
    // A click on the key with that id (the delete key's tap included).
    Q_INVOKABLE void pressKey(const QString& id);
    // The delete key held for half a second: everything is cleared, and the click that ends the
    // hold within a second does nothing more.
    Q_INVOKABLE void holdDelete();

signals:
    void changed();

private:
    void refresh();
    std::string locale() const;
    std::optional<CalculatorKeypadKey> keyNamed(const QString& id) const;
    QVariantList rowsOf(const std::vector<std::vector<CalculatorKeypadKey>>& rows) const;
    QVariantMap keyOf(const CalculatorKeypadKey& key) const;

    CapturingCalculatorService& calculator_;
    Scheduler& timers_;
    std::function<std::string()> locale_;
    bool confirmingClear_ = false;
    std::optional<MonotonicTime> deleteHeldAt_;
    std::vector<Subscription> watches_;
    KeyedListModel* newestFirst_;
    Subscription clearFold_;
};

}  // namespace korvane
