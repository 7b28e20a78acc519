#pragma once

// The Dictate, Microphone, AI Assistant and Chat widgets on Home, each over what the island
// already follows of its feature (island/home/widgets/voice/island_voice_widget_faces.h): the dictation
// indicator and the dictation settings, the microphone mute, the assistant's glance, the settings
// that name the chat's engine. Each redraws on every change it follows, and once a second while
// its running time shows, on the whole seconds since that time began. Each button sends one
// action through the island's actions: a dictation toggle, a mute toggle, live answers started
// (the leading mode stopped while the assistant listens), or a question asked in the chat.
// Main thread; the services, settings, actions and scheduler outlive the models.

#include <vector>

#include "core/observable.h"
#include "core/scheduling/second_ticks.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class AppSettings;
class DictationIndicator;
class IslandActionsObject;
class IslandAssistantGlance;
class MicrophoneService;
class Scheduler;

class IslandDictateWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandDictateWidgetModel(DictationIndicator& indicator, AppSettings& settings,
                             IslandActionsObject& actions, Scheduler& scheduler,
                             QObject* parent = nullptr);
    ~IslandDictateWidgetModel() override;

    void pressButton() override;

private:
    void follow();
    void redraw();

    DictationIndicator& indicator_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    Scheduler& scheduler_;
    SecondTicks ticks_{scheduler_};
    std::vector<Subscription> watches_;
};

class IslandMicrophoneWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandMicrophoneWidgetModel(MicrophoneService& microphone, AppSettings& settings,
                                IslandActionsObject& actions, QObject* parent = nullptr);
    ~IslandMicrophoneWidgetModel() override;

    void pressButton() override;

private:
    void redraw();

    MicrophoneService& microphone_;
    AppSettings& settings_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

class IslandAssistantWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandAssistantWidgetModel(IslandAssistantGlance& assistant, IslandActionsObject& actions,
                               Scheduler& scheduler, QObject* parent = nullptr);
    ~IslandAssistantWidgetModel() override;

    void pressButton() override;

private:
    void follow();
    void redraw();

    IslandAssistantGlance& assistant_;
    IslandActionsObject& actions_;
    Scheduler& scheduler_;
    SecondTicks ticks_{scheduler_};
    std::vector<Subscription> watches_;
};

class IslandChatWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")

public:
    IslandChatWidgetModel(AppSettings& settings, IslandActionsObject& actions,
                          QObject* parent = nullptr);
    ~IslandChatWidgetModel() override;

    void pressButton() override;

private:
    void redraw();

    AppSettings& settings_;
    IslandActionsObject& actions_;
    std::vector<Subscription> watches_;
};

}  // namespace korvane
