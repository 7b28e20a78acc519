#pragma once

// AssistantDiagramViewModel: the view model of a diagram card in an answer (AssistantDiagramView):
// the card's rules (assistant/diagrams/assistant_diagram_card.h) as Qt properties, with the picture
// decoded once per drawing and the code as escaped rich text with the search matches marked.
// AssistantDiagrams: what the cards draw and copy with, handed to answer views, or set on a QML
// engine for every answer that engine draws (the program sets its own on the engines that draw
// answers). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QObject>
#include <QString>
#include <memory>

#include "assistant/diagrams/assistant_diagram_card.h"
#include "ui/pictures/picture.h"

class QQmlEngine;

namespace korvane {

class AssistantDiagrams : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program and by previews")

public:
    explicit AssistantDiagrams(AssistantDiagramCardEnvironment environment,
                               QObject* parent = nullptr)
        : QObject(parent), environment_(std::move(environment)) {}

    const AssistantDiagramCardEnvironment& environment() const { return environment_; }

    // The diagrams the answers `engine` draws use when none are handed to them; they stop being
    // used when `diagrams` goes.
    static void setOn(QQmlEngine& engine, AssistantDiagrams& diagrams);
    // What setOn() set on `engine` while it lasts; none before (answers then show their code).
    static AssistantDiagrams* of(const QQmlEngine& engine);

private:
    AssistantDiagramCardEnvironment environment_;
};

class AssistantDiagramViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the answer view's model")
    Q_PROPERTY(double availableWidth READ availableWidth WRITE setAvailableWidth NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    Q_PROPERTY(double textSize READ textSize WRITE setTextSize NOTIFY changed)
    Q_PROPERTY(QString highlightTerm READ highlightTerm WRITE setHighlightTerm NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString failureSummary READ failureSummary NOTIFY changed)
    Q_PROPERTY(bool showsCode READ showsCode NOTIFY changed)
    Q_PROPERTY(bool showsPicture READ showsPicture NOTIFY changed)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY changed)
    Q_PROPERTY(bool canOpenFullSize READ canOpenFullSize NOTIFY changed)
    Q_PROPERTY(korvane::Picture picture READ picture NOTIFY changed)
    Q_PROPERTY(double pictureWidth READ pictureWidth NOTIFY changed)
    Q_PROPERTY(double pictureHeight READ pictureHeight NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(double codeFontSize READ codeFontSize NOTIFY changed)

public:
    AssistantDiagramViewModel(const AssistantDiagramCardEnvironment& environment,
                              std::string source, double textSize, QObject* parent = nullptr);

    double availableWidth() const { return card_.availableWidth(); }
    void setAvailableWidth(double width) { card_.setAvailableWidth(width); }
    bool dark() const { return dark_; }
    void setDark(bool dark);
    double textSize() const { return textSize_; }
    void setTextSize(double size);
    QString highlightTerm() const { return highlightTerm_; }
    void setHighlightTerm(const QString& term);

    bool failed() const { return card_.failed(); }
    QString failureSummary() const { return QString::fromStdString(card_.failureSummary()); }
    bool showsCode() const { return card_.showsCode(); }
    bool showsPicture() const { return card_.showsPicture(); }
    bool showsPlaceholder() const { return card_.showsPlaceholder(); }
    bool copied() const { return card_.copied(); }
    bool canOpenFullSize() const { return showsPicture() && static_cast<bool>(openFullSize_); }
    Picture picture() const;
    double pictureWidth() const { return fitted().width; }
    double pictureHeight() const { return fitted().height; }
    QString code() const;
    double codeFontSize() const { return card_.codeFontSize(); }

    // The card came on screen or left it.
    Q_INVOKABLE void appear() { card_.appear(); }
    Q_INVOKABLE void disappear() { card_.disappear(); }
    Q_INVOKABLE void showDiagram() { card_.chooseCode(false); }
    Q_INVOKABLE void showCode() { card_.chooseCode(true); }
    Q_INVOKABLE void copy() { card_.copy(); }
    Q_INVOKABLE void openFullSize() { card_.openFullSize(); }

    AssistantDiagramCard& cardForTest() { return card_; }

signals:
    void changed();

private:
    Size fitted() const;

    AssistantDiagramCard card_;
    std::function<void(const MermaidRequest&, const MermaidPicture&)> openFullSize_;
    bool dark_ = true;
    double textSize_;
    QString highlightTerm_;
    // The decoded picture and the PNG it was decoded from.
    mutable std::string decodedPng_;
    mutable QImage decoded_;
};

}  // namespace korvane
