#pragma once

// AssistantCodeBlockModel: a fenced code block of an answer: its code as plain text with the
// search term marked, its language word as written, and the copy button. Copying puts the code
// exactly as the block holds it (no fences, fence indentation removed, no final line break) on
// the pasteboard as text and shows "Copied" for 1.5 seconds; each press ends its own look, so
// the first of several quick presses ends it. Without a pasteboard (no diagrams environment in
// the program) the block cannot copy and shows no button. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

namespace platform {
class Pasteboard;
}
class Scheduler;

class AssistantCodeBlockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by AssistantAnswerModel")
    Q_PROPERTY(QString code READ code NOTIFY changed)
    // The code as rich text: escaped, its white space as written, the search term marked.
    Q_PROPERTY(QString richCode READ richCode NOTIFY changed)
    Q_PROPERTY(QString language READ language NOTIFY changed)
    Q_PROPERTY(bool hasLanguage READ hasLanguage NOTIFY changed)
    Q_PROPERTY(bool canCopy READ canCopy CONSTANT)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)

public:
    // How long "Copied" shows after a press.
    static constexpr double kCopiedSeconds = 1.5;

    // `pasteboard` and `timers` are both present or both absent.
    AssistantCodeBlockModel(platform::Pasteboard* pasteboard, Scheduler* timers,
                            QObject* parent = nullptr);

    void setContent(const std::string& code, const std::optional<std::string>& language,
                    const std::string& highlightTerm);

    QString code() const { return QString::fromStdString(code_); }
    QString richCode() const { return richCode_; }
    QString language() const { return QString::fromStdString(language_.value_or("")); }
    bool hasLanguage() const { return language_.has_value(); }
    bool canCopy() const { return pasteboard_ != nullptr; }
    bool copied() const { return copied_; }

    Q_INVOKABLE void copyCode();

signals:
    void changed();

private:
    platform::Pasteboard* pasteboard_;
    Scheduler* timers_;
    std::string code_;
    std::optional<std::string> language_;
    std::string highlightTerm_;
    QString richCode_;
    bool copied_ = false;
    std::vector<Subscription> copyResets_;
};

}  // namespace korvane
