#pragma once

// The view models of the assistant panel's setup, model and language cards, as QML draws them.
// Each redraws when what it shows changes and writes its choice at the click or keystroke: the
// setup card the template choice (assistantTemplateID) and the coordinator's session setup in
// place, the model card assistantEngineID, the language card assistantLanguage. Closing is the
// host's: the cards only call the callbacks they were given. `maxHeight` is the room the host
// leaves below the opener; each card caps its scrolling part from it. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "core/observable.h"
#include "settings/dictation/translation_language.h"

namespace korvane {

class AppSettings;
struct AssistantPanelInputs;

// A template the setup card offers: its id, title and whether it is the one in use.
struct AssistantTemplateChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString id;
    QString title;
    bool selected = false;

    bool operator==(const AssistantTemplateChoiceRow&) const = default;
};

// A scenario the setup card offers: its title, symbol and whether it is the one in use.
struct AssistantScenarioChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    QString symbol;
    bool selected = false;

    bool operator==(const AssistantScenarioChoiceRow&) const = default;
};

// A model the model card offers: its engine id, title and whether it is the one in use.
struct AssistantModelChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString engineID MEMBER engineID)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString engineID;
    QString title;
    bool selected = false;

    bool operator==(const AssistantModelChoiceRow&) const = default;
};

// A language the language card offers: its code, title and whether it is the one in use.
struct AssistantLanguageChoiceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString code;
    QString title;
    bool selected = false;

    bool operator==(const AssistantLanguageChoiceRow&) const = default;
};

// What the three cards share: the room their host leaves (`maxHeight`) and one change signal.
class AssistantChoiceCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    Q_PROPERTY(double maxHeight READ maxHeight WRITE setMaxHeight NOTIFY viewChanged)

public:
    using QObject::QObject;

    double maxHeight() const { return maxHeight_; }
    void setMaxHeight(double height);

signals:
    void viewChanged();

private:
    double maxHeight_ = 400;
};

// The base is named in full: QML's type tools find it by that name.
class AssistantSetupCardModel : public korvane::AssistantChoiceCardModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    Q_PROPERTY(
        QList<korvane::AssistantTemplateChoiceRow> templates READ templates NOTIFY viewChanged)
    // In the scenarios' order.
    Q_PROPERTY(
        QList<korvane::AssistantScenarioChoiceRow> scenarios READ scenarios NOTIFY viewChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY viewChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY viewChanged)
    Q_PROPERTY(double scrollHeight READ scrollHeight NOTIFY viewChanged)

public:
    // `inputs` outlive the model.
    AssistantSetupCardModel(AssistantPanelInputs& inputs, std::function<void()> onClose,
                            std::function<void()> onManageTemplates, QObject* parent = nullptr);

    QList<AssistantTemplateChoiceRow> templates() const { return templates_; }
    QList<AssistantScenarioChoiceRow> scenarios() const { return scenarios_; }
    QString role() const;
    void setRole(const QString& role);
    QString context() const;
    void setContext(const QString& context);
    double scrollHeight() const;

    Q_INVOKABLE void chooseTemplate(const QString& id);
    Q_INVOKABLE void chooseScenario(int index);
    Q_INVOKABLE void close();
    Q_INVOKABLE void manageTemplates();

private:
    void redraw();

    AssistantPanelInputs& inputs_;
    std::function<void()> onClose_;
    std::function<void()> onManageTemplates_;
    QList<AssistantTemplateChoiceRow> templates_;
    QList<AssistantScenarioChoiceRow> scenarios_;
    std::vector<Subscription> watches_;
};

// The base is named in full: QML's type tools find it by that name.
class AssistantModelCardModel : public korvane::AssistantChoiceCardModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    Q_PROPERTY(QList<korvane::AssistantModelChoiceRow> rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY viewChanged)

public:
    // `settings` outlive the model.
    AssistantModelCardModel(AppSettings& settings, std::function<void()> onPick,
                            std::function<void()> onManageModels, QObject* parent = nullptr);

    QList<AssistantModelChoiceRow> rows() const { return rows_; }
    double listHeight() const;

    // Sets assistantEngineID to the row's engine id, then calls `onPick`.
    Q_INVOKABLE void pick(const QString& engineID);
    Q_INVOKABLE void manageModels();

private:
    void redraw();

    AppSettings& settings_;
    std::function<void()> onPick_;
    std::function<void()> onManageModels_;
    QList<AssistantModelChoiceRow> rows_;
    std::vector<Subscription> watches_;
};

// The base is named in full: QML's type tools find it by that name.
class AssistantLanguageCardModel : public korvane::AssistantChoiceCardModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel header")
    Q_PROPERTY(QList<korvane::AssistantLanguageChoiceRow> rows READ rows NOTIFY viewChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY viewChanged)

public:
    // `settings` and `languages` (the panel's list) outlive the model.
    AssistantLanguageCardModel(AppSettings& settings,
                               Observable<std::vector<TranslationLanguage>>& languages,
                               std::function<void()> onPick, QObject* parent = nullptr);

    QList<AssistantLanguageChoiceRow> rows() const { return rows_; }
    double listHeight() const;

    // Sets assistantLanguage to the code, then calls `onPick`.
    Q_INVOKABLE void pick(const QString& code);

private:
    void redraw();

    AppSettings& settings_;
    Observable<std::vector<TranslationLanguage>>& languages_;
    std::function<void()> onPick_;
    QList<AssistantLanguageChoiceRow> rows_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
