#pragma once

// AssistantTemplateEditorModel: the sheet that edits one session template
// (AssistantTemplateEditorView.qml): its heading, the draft's name, scenario, series label, role,
// other participants and extra context, each control writing straight into the draft, and Save
// (only while the trimmed name is not empty) and Cancel. The sheet stores nothing: Save hands the
// edited template, its id unchanged and its name trimmed, to `onSave` once and then closes the
// sheet; Cancel only closes it. When `onSave` refuses the template (the settings cannot take one
// that large), the sheet stays open with the draft as it was and shows why (saveError) until the
// draft changes or a later Save goes through. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

#include "core/result.h"
#include "settings/assistant/assistant_template.h"

namespace korvane {

// A scenario of the sheet's menu: its title and symbol.
struct AssistantScenarioRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title{};
    QString symbol{};

    bool operator==(const AssistantScenarioRow&) const = default;
};

class AssistantTemplateEditorModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the template editor's window")
    Q_PROPERTY(QString heading READ heading CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY draftChanged)
    Q_PROPERTY(int scenarioIndex READ scenarioIndex WRITE setScenarioIndex NOTIFY draftChanged)
    Q_PROPERTY(QString defaultLabel READ defaultLabel WRITE setDefaultLabel NOTIFY draftChanged)
    // The most the label's field holds: a label's length.
    Q_PROPERTY(int labelBound READ labelBound CONSTANT)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY draftChanged)
    Q_PROPERTY(QString attendees READ attendees WRITE setAttendees NOTIFY draftChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY draftChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY draftChanged)
    // Why the last Save did not store the template; empty when it did or nothing was saved yet.
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)
    // Every scenario, in declaration order.
    Q_PROPERTY(QList<korvane::AssistantScenarioRow> scenarios READ scenarios CONSTANT)

public:
    struct Callbacks {
        // Stores the template; a refusal keeps the sheet open with its message.
        std::function<Result<void>(const AssistantTemplate&)> onSave;
        // Closes the sheet.
        std::function<void()> dismiss;
    };

    AssistantTemplateEditorModel(AssistantTemplate assistantTemplate, bool isNew,
                                 Callbacks callbacks, QObject* parent = nullptr);

    const AssistantTemplate& draft() const { return draft_; }
    QString heading() const;
    QString name() const;
    void setName(const QString& name);
    int scenarioIndex() const;
    void setScenarioIndex(int index);
    QString defaultLabel() const;
    void setDefaultLabel(const QString& label);
    static int labelBound();
    QString role() const;
    void setRole(const QString& role);
    QString attendees() const;
    void setAttendees(const QString& attendees);
    QString context() const;
    void setContext(const QString& context);
    bool canSave() const;
    QString saveError() const { return saveError_; }
    QList<AssistantScenarioRow> scenarios() const;

    // Save hands the draft back and closes; it does nothing while the name is blank, as the
    // disabled button and its Return shortcut do.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

signals:
    void draftChanged();
    void saveErrorChanged();

private:
    void edit(std::string AssistantTemplate::*field, std::string value);
    void changed();
    void setSaveError(QString error);

    AssistantTemplate draft_;
    bool isNew_;
    Callbacks callbacks_;
    QString saveError_;
};

}  // namespace korvane
