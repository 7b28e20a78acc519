#pragma once

// IslandMicrophonePageModel: the island's Microphone page as QML sees it (IslandMicrophonePage):
// the big mute button with its caption, the "Dictate With" list (System Default, then every
// input, the chosen one checked) and the applications listening now (the first three, each with
// its icon when it has one and a dot that greys while muted). While the page shows (between
// shown(true) and shown(false)) the service reads its devices again and keeps the listening
// applications current. A tap sends its intent through the island's microphone actions. Main
// thread; the service, the settings and the actions outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class IslandActionsObject;
class MicrophoneService;
struct DictationSettings;

// A row of "Dictate With": the device's UID (empty: System Default), its name and whether
// dictation records from it.
struct IslandMicrophoneDeviceRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString uid MEMBER uid)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool chosen MEMBER chosen)

public:
    QString uid{};
    QString title{};
    bool chosen = false;

    bool operator==(const IslandMicrophoneDeviceRow&) const = default;
};

// An application listening now: its name and its icon (empty: none).
struct IslandMicrophoneAppRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QUrl icon MEMBER icon)

public:
    QString name{};
    QUrl icon{};

    bool operator==(const IslandMicrophoneAppRow&) const = default;
};

class IslandMicrophonePageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content")

    Q_PROPERTY(bool muted READ muted NOTIFY changed)
    Q_PROPERTY(QString muteSymbol READ muteSymbol NOTIFY changed)
    // "Unmute" or "Mute": the button's tooltip and name.
    Q_PROPERTY(QString muteHelp READ muteHelp NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QList<korvane::IslandMicrophoneDeviceRow> devices READ devices NOTIFY changed)
    // Three devices or more scroll.
    Q_PROPERTY(bool devicesScroll READ devicesScroll NOTIFY changed)
    Q_PROPERTY(QList<korvane::IslandMicrophoneAppRow> listening READ listening NOTIFY changed)

public:
    // The icon file of the application a listening program belongs to; empty: none.
    using IconOf = std::function<std::string(const std::string& program)>;

    IslandMicrophonePageModel(MicrophoneService& microphone, DictationSettings& settings,
                              IslandActionsObject& actions, IconOf iconOf,
                              QObject* parent = nullptr);
    ~IslandMicrophonePageModel() override;

    bool muted() const;
    QString muteSymbol() const;
    QString muteHelp() const;
    QString title() const;
    QString caption() const;
    QList<IslandMicrophoneDeviceRow> devices() const;
    bool devicesScroll() const;
    QList<IslandMicrophoneAppRow> listening() const;

    // The page came (true) or went (false).
    Q_INVOKABLE void shown(bool shown);
    Q_INVOKABLE void toggleMute();
    // Dictation records from the device with this UID (empty: the system's default input).
    Q_INVOKABLE void select(const QString& uid);

signals:
    void changed();

private:
    MicrophoneService& microphone_;
    DictationSettings& settings_;
    IslandActionsObject& actions_;
    IconOf iconOf_;
    int shown_ = 0;
    Subscription tracking_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
