<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>Die Transkriptions-Engine des Systems auf diesem Gerät. In Echtzeit, stromsparend und vom System gepflegt.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>NVIDIAs Parakeet v3, von Moondream für höhere Genauigkeit in seinen 25 Sprachen nachtrainiert – bei gleicher Geschwindigkeit.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>NVIDIAs Streaming-Spracherkennung der neuesten Generation mit automatischer Spracherkennung und hoher Genauigkeit in über 100 Sprachen.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Schnelle, schlanke mehrsprachige Spracherkennung, die auch Emotionen in der Stimme und Geräusche erkennt. Sehr gute Qualität für ihre Größe.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Mehrsprachig</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Englisch und 24 weitere europäische Sprachen</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Mehrsprachig (über 100 Sprachen)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Chinesisch, Englisch, Japanisch, Koreanisch, Kantonesisch</translation>
    </message>
    <message>
        <source>≈ 1.5 GB</source>
        <translation>≈ 1,5 GB</translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation>Version {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} kann installiert werden.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Geprüft: {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>KI</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Text in jeder App diktieren, übersetzen und korrigieren</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Ein Assistent für Gespräche, Meeting-Notizen und Chat</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Alltägliche Werkzeuge oben am Bildschirm</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Sprechen, wo immer Sie tippen können. Hilfe in jedem Gespräch. Alltägliche Werkzeuge oben am Bildschirm.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>Sprache wird auf diesem Computer erkannt. Ihre Stimme wird nie hochgeladen.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Version und Systemdetails für den Support kopieren</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Datenschutzdetails …</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Datenschutzdetails</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Über Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Spracherkennungsmodelle</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Als Konvertierungen von Tamberforge heruntergeladen und vollständig auf diesem Computer ausgeführt. Jedes Modell behält seine eigene Lizenz.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Basiert auf {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Sprachmodelle</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Als GGUF-Quantisierungen von Unsloth heruntergeladen und vollständig auf diesem Computer ausgeführt. Jedes Modell behält seine eigene Lizenz.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Open-Source-Komponenten</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Lizenz anzeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Um Sie zu hören.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Für das Tastenkürzel und um für Sie zu tippen.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Um Ihre Zwischenablage nach dem Einfügen wiederherzustellen.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Um die Gegenseite eines Gesprächs zu hören.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Für Bildschirmfotos, Aufnahmen und um der KI Ihren Bildschirm zu zeigen.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Um Aufnahmen mit Meetings zu verknüpfen und ihre Aufnahme anzubieten.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Für ein Banner, wenn ein Timer abläuft.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Auf diesem Computer nicht verfügbar.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Kein Mikrofon gefunden.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio bietet keinen Monitor der Ausgabe zum Mithören.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Kein Kalenderordner gefunden.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>Auf dem Sitzungsbus läuft kein Benachrichtigungsserver.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Das lokale Modell sieht keine Bildschirmfotos. Wählen Sie in den Einstellungen ein Modell mit Bildverständnis.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>In der Zwischenablage ist kein Bild.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Nicht beantwortet: Das lokale Modell ist noch nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Das lokale Modell wird heruntergeladen. Senden Sie die Frage erneut, sobald es fertig ist.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Bis zu {count, plural, one {# Bild} other {# Bilder}} pro Frage.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Erzeugung stoppen – nichts wird behalten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Antwortvorschlag</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Vorherige Antwort</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Nächste Antwort</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Nachfrage stellen …</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Nachfrage</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Zu dieser Antwort fragen</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Beantwortet von {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Die letzte Frage beantworten</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Diese Antwort kopieren</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>Der Automatikmodus ist an – eine Antwort erscheint hier, sobald Ihr Gegenüber eine Frage stellt.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Drücken Sie „Antworten“, um einen Antwortvorschlag auf die letzte Frage zu erhalten.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach …</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Kompaktmodus verlassen</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>Die Antwort wurde gestoppt.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>Was ist auf diesem Bild?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>Was ist auf diesen Bildern?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Bisher wurde nichts gesagt.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Spracherkennung wird vorbereitet …</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>Die Spracherkennung konnte nicht starten. Prüfen Sie die Sprache des Assistenten in den Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Das Spracherkennungsmodell wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Transkribiert auf {} – der Sprache, in der {} zu hören begann. Antworten verwenden weiterhin die Sprache dieses Reiters.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>Der Assistent benötigt Zugriff auf das Mikrofon.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Das Spracherkennungsmodell konnte nicht heruntergeladen werden. Prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Das Mikrofon konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Noch kein Systemton – neuer Versuch. Ihr Mikrofon funktioniert weiterhin. Prüfen Sie die Toneinstellungen dieses Computers.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Notizen · {} · {} · jüngster Teil</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Notizen · {} · {} · ganze Sitzung</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Dieses Meeting ist länger, als ein Satz Notizen abdecken kann – sie beschreiben seinen jüngsten Abschnitt. Ein Remote-Modell deckt weit mehr ab.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Dieses Meeting ist länger, als ein Durchlauf abdecken kann – er deckt seinen jüngsten Abschnitt ab. Ein Modell mit größerem Kontextfenster deckt weit mehr ab.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Art der Sitzung wird ermittelt …</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Das lokale Modell sieht keine Bildschirmfotos. Wählen Sie in den Einstellungen ein Modell mit Bildverständnis.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Dieses Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Code anzeigen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Code kopieren</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>In voller Größe öffnen</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Diagramm wird gezeichnet …</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Ohne Label</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Alle Sitzungen anzeigen</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Sitzungen, die Sie noch keiner Reihe zugeordnet haben</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Ein Label braucht mindestens einen Buchstaben, eine Ziffer oder ein Symbol.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>Weniger Reihen anzeigen</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Die übrigen Reihen anzeigen</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Jeder Reiter hat seine eigenen Reihen. Wird eine Reihe auf den Namen einer anderen desselben Reiters umbenannt, werden beide zusammengeführt; beim Löschen eines Labels werden die Sitzungen nur aus der Reihe genommen – nichts Aufgezeichnetes wird entfernt.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Noch keine Labels</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Versehen Sie im Assistenzbereich eine Sitzung mit einem Label – ein Daily, ein Refinement, eine Betriebsversammlung –, und die Reihe erscheint hier.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Zeigen, was in dieser Reihe noch offen ist</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Dieses Label löschen?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Die Sitzungen selbst bleiben erhalten – sie gehören nur nicht mehr zu dieser Reihe.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>{read, number} von {count, plural, one {# Meeting} other {# Meetings}} gelesen – die übrigen hatten keine erkennbare Überschrift für Aufgaben.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>Keine offenen Aufgaben in dieser Reihe.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# Sitzung} other {# Sitzungen}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Name der Reihe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Ausgewählt: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Diese Sitzungen mit einem Label versehen</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Label für diese Sitzung</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtern oder erstellen …</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>„{}“ erstellen</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Diese Reihe von allen ausgewählten Sitzungen entfernen</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Alle ausgewählten Sitzungen dieser Reihe zuordnen</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Diese Sitzung aus dieser Reihe nehmen</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Diese Sitzung dieser Reihe zuordnen</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Eine Sitzung kann höchstens {count, plural, one {# Reihe} other {# Reihen}} angehören.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Ausgelassen: {left, number} – bereits in {count, plural, one {# Reihe} other {# Reihen}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Gesprächssprache</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Vollständiges Protokoll</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Zusammenfassung, Entscheidungen und Aufgaben – das Ergebnis der Sitzung</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>Die ganze Sitzung als Dokument, der Reihe nach – jeder Punkt, jedes Argument, jede Zahl, auf etwa ein Drittel gekürzt</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Alles Gesagte, bereinigt und lesbar, in der Sprache, in der es gesprochen wurde</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Ein Zeitstrahl der Sitzung: was wann besprochen wurde, mit Uhrzeiten</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Das Meeting zusammenfassen – das Ergebnis: Zusammenfassung, Entscheidungen und Aufgaben</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Die ganze Sitzung als Dokument ausarbeiten, in der Reihenfolge des Geschehens</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Alles Gesagte zu einem lesbaren Transkript bereinigen</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Einen Zeitstrahl der Sitzung anlegen: was wann besprochen wurde</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Notizen werden geschrieben …</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Protokoll wird geschrieben …</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Transkript wird bereinigt …</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Kapitel werden gesucht …</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Meeting wird gelesen … Teil {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Protokoll wird geschrieben … Teil {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Transkript wird bereinigt … Teil {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Kapitel werden gesucht … Teil {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · jüngster Teil</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · ganze Sitzung</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Benennen Sie ein Gespräch, das Sie oft führen – Kundeninterviews, Bewerbergespräche –, und jedes davon wird als Reihe auffindbar.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Benennen Sie ein wiederkehrendes Meeting – ein Daily, ein Refinement, eine Betriebsversammlung –, und jedes davon wird als Reihe auffindbar.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Benennen Sie eine Art Chat, zu der Sie immer wieder zurückkehren – Bug-Triage, Release-Planung –, und jeder davon wird als Reihe auffindbar.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>z. B. Kundeninterviews</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>z. B. Daily Stand-up</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>z. B. Bug-Triage</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Modelle verwalten …</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Neues Gespräch</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Kompaktmodus verlassen</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Kompaktmodus</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Gespräch anzeigen</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Gespräch ausblenden</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Layout des Bereichs zurücksetzen</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Sitzungsdetails …</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Modelle verwalten …</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Einstellungen des Assistenten …</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Antworttext kleiner</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Antworttext größer</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Antworttextgröße zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Vorlesung oder Vortrag</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Einzelgespräch</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Vertriebs- oder Kundengespräch</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Zuhören starten oder stoppen</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Neues Gespräch</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Label für Sitzung</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Antwort kopieren</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Vorherige Antwort</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Nächste Antwort</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Kompaktmodus</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Sitzungen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Gespräch ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Bereich schließen</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Antworttext größer</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Antworttext kleiner</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Antworttextgröße zurücksetzen</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Sitzungsliste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Sitzung einrichten – das Szenario, wer Sie sind und zusätzlicher Kontext für diese Sitzung</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Modell für diesen Modus</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Gesprächssprache</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Automatisch antworten, wenn die andere Person eine Frage stellt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikro an</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Gespräch ausblenden</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Gespräch anzeigen</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Ihre Stimme wird nicht transkribiert – klicken, um die Stummschaltung aufzuheben</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Ihre Stimme wird transkribiert – klicken, um stummzuschalten</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Diese Antwort kopieren</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Kompaktmodus verlassen</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Kürzer</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Ausführlicher</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Einfacher</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Nach Thema</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>Zusammenfassung per E-Mail</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Fachbegriffe</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Lernhilfe</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Kürzer fassen</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Mit mehr Details ausführen</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Dieser Antwort ein konkretes Beispiel hinzufügen</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Diese Antwort einfacher formulieren</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Nur die Aufgaben behalten, mit Verantwortlichen und Fristen</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Die Notizen mit einer Überschrift pro Thema neu ordnen</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Die Notizen als Zusammenfassungs-E-Mail an die Teilnehmenden umschreiben</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Nur die Begriffe und ihre Definitionen behalten</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Aus den Notizen eine Lernhilfe machen</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Allgemeine Hilfe</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Vorstellungsgespräch</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Arbeitsbesprechung</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Verkaufsgespräch</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Kundensupport</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Prüfung oder Zertifizierung</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Fragerunde nach Präsentation</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Bildschirmfoto entfernen</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Im Transkript gefunden: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>In einer Antwort gefunden: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>In der Vorlage gefunden: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Entferntes Modell</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>Das Schreiben der Notizen wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Sitzungen durchsuchen</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Noch keine Sitzungen</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Gespräche mit dem Assistenten erscheinen hier, damit Sie Fragen und Antworten später nachlesen können.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Alle Assistenzsitzungen löschen?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Damit werden alle gespeicherten Assistenzsitzungen endgültig von diesem Computer gelöscht.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Die Sitzungen konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Sitzungen werden aufbewahrt, bis Sie sie löschen. Eine Sitzung reicht im Assistenzbereich von einem Leeren bis zum nächsten.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Sitzungen werden so lange aufbewahrt wie oben gewählt. Eine Sitzung reicht im Assistenzbereich von einem Leeren bis zum nächsten.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, one {# Sitzung} other {# Sitzungen}} nach {file} exportiert.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Keine Sitzungen passen zu „{}“.</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sitzungen des Korvane-Assistenten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Sitzung ohne Titel</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 Tage</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Sitzungen aufbewahren</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Ältere Sitzungen jetzt löschen?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Gespeicherte Sitzungen, die in der gewählten Zeit nicht verwendet wurden, werden jetzt samt ihren Bildschirmfotos gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Sitzungen löschen</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Gezählt ab der letzten Verwendung einer Sitzung. Eine abgelaufene Sitzung wird samt ihren Bildschirmfotos gelöscht, aber nie, solange sie geöffnet ist oder aufzeichnet.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Gespräch ausblenden</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Gespräch anzeigen</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Auswahl von Sitzungen beenden</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Mehrere Sitzungen auswählen, um sie mit einem Label zu versehen oder zu löschen – oder eine in der Liste gedrückt halten</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Neue Sitzung</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Das aktuelle Gespräch speichern und ein neues beginnen</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Sitzungen durchsuchen</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Noch keine Sitzungen – Gespräche erscheinen hier, sobald Sie den Assistenten verwenden.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Jede Sitzung in diesem Reiter hat ein Label.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>Das Speichern von Sitzungen ist aus – neue Gespräche werden nicht behalten. Schalten Sie es unter Einstellungen ▸ KI-Assistent ein.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Ausgewählt: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Gelöscht: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Im Transkript gefunden: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>In einer Antwort gefunden: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>In der Vorlage gefunden: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Keine Sitzungen passen zu „{}“.</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Keine Sitzungen ohne Label passen zu „{}“.</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Noch nichts trägt das Label „{}“.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Alle Sitzungen markieren, die die Liste zeigt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Alle Sitzungen abwählen</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Labels …</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Die ausgewählten Sitzungen löschen?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Eine Sitzung, die noch aufzeichnet, bleibt erhalten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Diese Sitzungen wiederherstellen</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Vorschlag verwerfen</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Dieses Modell muss eingerichtet werden, bevor es verwendet werden kann.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Das lokale Modell ist noch nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Gäste: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Erhalten Sie live Hilfe in Gesprächen und Vorstellungsgesprächen, oder lassen Sie Notizen zu Meetings schreiben. Der Assistent transkribiert das Gespräch, während es stattfindet – Assistenz schlägt in seinem Bereich vor, was Sie sagen können, und Meeting-Notizen schreibt Zusammenfassung, Entscheidungen und Aufgaben auf die Meetings-Seite der Insel. Ein einfaches Gespräch mit dem Modell ist der Chat, ebenfalls in der Insel.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Öffnen Sie Assistenz mit „KI-Assistent anzeigen“ im Menü des Statussymbols. Ihre Meetings finden Sie auf der Meetings-Seite der Insel.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Jeder Modus wählt sein eigenes Modell – das lokale oder eines Ihrer Modelle aus den Engine-Modellen. Ein größeres Remote-Modell gibt deutlich bessere Antworten und bewältigt längere Gespräche; für Bildschirmfotos braucht es ein Remote-Modell mit Bildverständnis. Sie können das Modell auch in der Werkzeugleiste des Bereichs wechseln.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat in der Insel</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Sitzungsvorlagen</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Eine Vorlage beschreibt dem Assistenten die Sitzung: die Art des Gesprächs, wer Sie darin sind und zusätzlichen Kontext. Wählen Sie eine im Assistenzbereich – ihre Felder werden Teil der Anweisungen des Assistenten. Sitzungen funktionieren auch ohne Vorlage.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Vorlage hinzufügen …</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Neue Meetings beginnen mit</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Alle außer Ihnen werden über einen einzigen Kanal aufgenommen, daher kann das Transkript Stimmen nicht unterscheiden. Erst wenn die Teilnehmenden benannt sind, kann eine Aufgabe sagen, wer sie übernimmt – die Notizen verwenden einen Namen nur, wenn das Meeting die Person tatsächlich nennt, und schreiben sonst „Nicht zugewiesen“. Jedes Meeting behält danach seine eigene Kopie dieser Einrichtung: Ändern Sie sie für ein Meeting im Reiter „Einrichtung“ auf der Meetings-Seite der Insel, und jedes andere Meeting bleibt, wie es aufgezeichnet wurde.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Meeting-Ergebnis</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Form der Notizen</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Wiederkehrende Reihe</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>z. B. Daily Stand-up</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Wer sonst am Meeting teilnimmt</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>z. B. Maya (PM), Jonas (Backend), Lea (Design)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Wer Sie sind</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>z. B. Produktmanagerin im Payments-Team</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Das Projekt, die Agenda, Produkt- oder Teamnamen, die die Transkription gerne verstümmelt.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Audioquellen</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Ihre Stimme wird über das Mikrofon oben aufgenommen. Die anderen Teilnehmenden werden über die Audioausgabe dieses Computers aufgenommen – wählen Sie das Gerät, über das Sie das Gespräch tatsächlich hören (z. B. Ihre Kopfhörer), oder lassen Sie „Systemstandard“, um der aktuellen Ausgabe zu folgen. Alle drei Einstellungen gelten ab dem nächsten Start des Zuhörens.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Ihre Stimme (Mikrofon)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Andere Personen (Systemton)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Lautsprecherecho unterdrücken</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Schaltet das Mikrofon stumm, während die Gegenseite aus Ihren Lautsprechern kommt, damit sie nicht ein zweites Mal transkribiert wird. Wenn Sie gleichzeitig sprechen, wird das währenddessen nicht erfasst; mit Kopfhörern brauchen Sie es nicht.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Jeder Zuhörmodus transkribiert Sprache und schreibt sein Ergebnis in seiner eigenen Sprache, unabhängig davon, was gesprochen wird – eine automatische Erkennung gibt es nicht. Der Chat folgt einfach der Sprache, in der Sie tippen.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatikmodus</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Fragen werden an der Zeichensetzung des Transkripts erkannt. Sie können dies auch im Bereich mit der Auto-Taste umschalten. Jede automatische Antwort nutzt die Engine des Assistenten, daher verbraucht dies mehr Akku oder API-Guthaben.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Fragen automatisch beantworten</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Wenn die andere Person eine Frage stellt, schlägt der Assistent von sich aus eine Antwort vor – ohne dass Sie „Antworten“ drücken müssen.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Sitzungsverlauf</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Assistenzsitzungen speichern</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Transkripte, Antworten und aufgenommene Bildschirmfotos werden nur auf diesem Computer gespeichert und mit der Sitzung gelöscht.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Deckkraft des Fensters</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Gespeicherte Sitzungen können Sie im Verlauf durchsehen und löschen.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Verlauf öffnen</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Sitzungsdetails</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Wer Sie sind</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>z. B. Senior-Java-Entwickler, 8 Jahre Backend-Erfahrung</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Zusätzlicher Kontext</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Diese Angaben prägen die Antworten des Assistenten nur für diese Sitzung. Speichern Sie eine wiederverwendbare Einrichtung als Vorlage unter Einstellungen ▸ KI-Assistent.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Vorlagen verwalten …</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Keine Vorlage</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>z. B. Java-Interviews</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Szenario</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Wiederkehrende Reihe</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Sitzungen, die mit dieser Vorlage begonnen werden, erhalten automatisch dieses Label, sodass ein ganzes Jahr davon als eine Reihe auffindbar bleibt. Für eine einmalige Sitzung leer lassen.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>z. B. Daily Stand-up</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Wer Sie sind</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>Der Assistent antwortet aus diesem Hintergrund – Erfahrung, Fähigkeiten und Sichtweise.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>z. B. Senior-Java-Entwickler, 8 Jahre Backend-Erfahrung</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Weitere Teilnehmende</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Alle außer Ihnen werden über einen einzigen Kanal aufgenommen, daher kann das Transkript Stimmen nicht unterscheiden. Erst wenn Sie die Personen hier benennen, kann der Assistent sie in seinen Texten auseinanderhalten.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>z. B. Priya (PM), Tom (Backend), Lena (Design)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Zusätzlicher Kontext</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Alles Weitere, was der Assistent wissen oder tun soll – das Unternehmen, die Stelle, Themen, die betont oder vermieden werden sollen. Wird Teil der Anweisungen des Assistenten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Hört zu … das Gespräch erscheint hier.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Starten Sie das Zuhören, um das Gespräch hier zu sehen.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Bildschirmfoto (nicht gespeichert)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Hört noch in der Sitzung zu, in der es begann – klicken, um dorthin zurückzukehren.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>Der Assistent transkribiert das Gespräch – klicken, um zu stoppen.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Weiter zuhören</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Dort weitermachen, wo dieses Transkript endete – neu Gesprochenes wird angefügt.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Zuhören starten</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Beginnen, dem Gespräch zuzuhören.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Bildschirm aufnehmen, damit der Assistent die Aufgabe darauf sieht</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Vorderes Fenster aufnehmen, damit der Assistent die Aufgabe darin sieht</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Vorderes Fenster aufnehmen</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Eingeladen</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Aufgezeichnet</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>von Hand bearbeitet</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Geschrieben von</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Ein Name hat höchstens {count, plural, one {# Zeichen} other {# Zeichen}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>Der eingefügte Text ist zu lang: Nur die Namen innerhalb der ersten {count, plural, one {# Zeichen} other {# Zeichen}} wurden hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Teilnehmer hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Klicken, um diesen Namen zu ändern</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>z. B. Maya (Design-Leitung), Tom (Backend), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>Das Mikrofon ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane darf das Mikrofon nicht verwenden.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Wird nicht geladen</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} bis voll</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Ladecase</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>{} KB</source>
        <translation>{} KB</translation>
    </message>
    <message>
        <source>{} MB</source>
        <translation>{} MB</translation>
    </message>
    <message>
        <source>{} GB</source>
        <translation>{} GB</translation>
    </message>
    <message>
        <source>{} TB</source>
        <translation>{} TB</translation>
    </message>
    <message>
        <source>{} PB</source>
        <translation>{} PB</translation>
    </message>
    <message>
        <source>{count, plural, one {# byte} other {# bytes}}</source>
        <translation>{count, plural, one {# Byte} other {# Bytes}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Fragen, ob aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Automatisch aufnehmen</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 Sekunden</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Fragen, dann stoppen</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Nach 1 Stunde fragen</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Nach 2 Stunden fragen</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Nach 3 Stunden fragen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane ordnet jede Aufnahme dem Meeting zu, zu dem sie gehört, und trägt ein, wer sonst dabei war. Alles wird aus den Kalendern gelesen, die auf diesem Computer bereits eingerichtet sind.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane ordnet jede Aufnahme dem Meeting zu, zu dem sie gehört, und trägt ein, wer sonst dabei war. Es liest die Kalender, die ein Synchronisationswerkzeug wie vdirsyncer auf diesem Computer ablegt, einen Ordner pro Kalender in {}, und meldet sich selbst nirgends an.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Der Kalenderzugriff ist für Korvane ausgeschaltet.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>In {} wurde kein Kalenderordner gefunden. Richten Sie ein Synchronisationswerkzeug wie vdirsyncer ein, das Ihre Kalender dort ablegt, und suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Keine Kalender gefunden. Fügen Sie in Ihrem Kalenderprogramm ein Konto hinzu, dann erscheinen sie hier.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>Keine Kalender in {} gefunden. Legen Sie Ihre Kalender dort mit einem Synchronisationswerkzeug wie vdirsyncer ab, einen Ordner pro Kalender, dann erscheinen sie hier.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane fragt nicht nach Ihren Meetings und nimmt sie nicht von selbst auf. Sie können eines weiterhin auf der Meetings-Seite der Insel aufnehmen.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Kurz vor jedem Meeting fragt ein Countdown nach, und nur „Jetzt aufnehmen“ startet eine Aufnahme. Wenn Sie nicht antworten, wird nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>Die Aufnahme startet kurz vor jedem Meeting von selbst, und Korvane zeigt das an. Stoppen Sie die Aufnahme eines Meetings zweimal hintereinander innerhalb von 30 Sekunden, nimmt Korvane dieses Meeting nicht mehr von selbst auf.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>Sie haben dieses selbst gewählt.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Nicht mehr gefragt – Sie haben es zweimal übersprungen.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>Sie haben dieses schon einmal aufgenommen.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>Sie haben dieses übersprungen.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Ein Meeting</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Meinen Kalender verbinden …</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane kann Ihren Kalender lesen. Es schreibt nie hinein.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Meinen Kalender verbinden</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Beobachtete Kalender</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Wenn Sie einen Kalender abwählen, sieht ein privater Termin nicht mehr wie ein Meeting aus. Korvane rät nie anhand des Namens eines Meetings – das würde nur in einer Sprache funktionieren.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Vor einem Meeting</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Bevor ein Meeting beginnt</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Vorlaufzeit</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Wenn eine Aufnahme weiterläuft</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane fragt immer zuerst und gibt Ihnen eine Minute, um sie weiterlaufen zu lassen. Wählen Sie „Weiter aufnehmen“, wartet es eine weitere Stunde, bevor es erneut fragt. Ihre Notizen werden in jedem Fall geschrieben.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Wenn das Meeting endet</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Ohne geplantes Meeting</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Einzelne Meetings</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Überspringen Sie ein Meeting zweimal, fragt Korvane bei diesem nicht mehr nach – alles andere läuft weiter wie bisher.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Gelerntes vergessen</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Nur wenn klar ist, welches Meeting es war. Bei zwei Meetings direkt hintereinander ist das meist nicht so, daher wird nichts verknüpft und Sie wählen selbst – eine Sitzung ohne Meeting ist mit einem Klick behoben, eine mit dem falschen Meeting fällt nie auf. Wird ein Termin später geändert oder gelöscht, ändert das nie eine bereits gemachte Aufnahme.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Meeting beim Ende einer Aufnahme verknüpfen</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Aus bedeutet: Namen aus Ihrem Kalender erreichen nur Modelle, die auf diesem Computer laufen. E-Mail-Adressen werden überhaupt nicht gespeichert, es gibt also nichts weiter zu senden.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Teilnehmernamen an Remote-Engines senden</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Kalender verbinden</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane liest Ihre Meetings, damit eine Aufnahme weiß, zu welchem sie gehört, und damit die Notizen sagen können, wer teilgenommen hat. Es schreibt nie in Ihren Kalender, und die Namen der Personen in einem Meeting erreichen nur Modelle auf diesem Computer, es sei denn, Sie erlauben sie Remote-Engines.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Bevor ein Meeting beginnt, fragt Korvane, ob es aufgenommen werden soll. Wenn Sie nicht antworten, wird nichts aufgenommen. Sie können das hier jederzeit ändern.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Kameraspiegel ausblenden</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Kameraspiegel anzeigen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Einstellungen des Kameraspiegels …</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Warten auf Kamerazugriff …</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane kann die Kamera nicht verwenden</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Kameraeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>Die Kamera ist nicht gestartet</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Bei Bildschirmfreigabe verborgen</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Bei Bildschirmfreigabe sichtbar</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Kameraspiegel verschieben</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Größe des Kameraspiegels ändern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Datei wird gelesen …</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Dateien werden gesucht …</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Projekt wird durchsucht …</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Befehl wird ausgeführt …</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Web wird durchsucht …</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Seite wird abgerufen …</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>{} wird gelesen …</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>{} wird gesucht …</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Suche nach {} …</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>{} wird ausgeführt …</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Web wird nach {} durchsucht …</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>{} wird verwendet …</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Befehl kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Niedrig – am schnellsten</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Mittel – ausgewogen</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Hoch – gründlicher</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Sehr hoch – am besten für Code</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Maximum – am langsamsten</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Claude Code wird gesucht …</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code ist installiert. Schlägt eine Prüfung mit einem Anmeldefehler fehl, führen Sie einmal „claude“ in einem Terminal aus und melden Sie sich an.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code ist auf diesem Computer nicht installiert.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Installieren Sie es in einem Terminal hiermit, führen Sie dann einmal „claude“ aus und melden Sie sich an:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Öffnen Sie dieses Fenster nach der Installation erneut.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Noch keine Antwort von Claude – neuer Versuch …</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude ist überlastet – neuer Versuch …</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude ist ratenbegrenzt – Warten auf neuen Versuch …</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Bei Claude ist ein Fehler aufgetreten – neuer Versuch …</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus ist am stärksten bei schwierigem Denken; Sonnet antwortet schneller. Der Aufwand legt fest, wie viel Claude liest und überlegt, bevor es antwortet – erhöhen Sie ihn für Tiefe, senken Sie ihn, wenn Sie mitten im Gespräch eine Antwort brauchen.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Claude-Modell</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Aufwand</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude liest diesen Ordner, bevor es antwortet, damit der Assistent über Ihr tatsächliches Projekt sprechen kann. Der Zugriff auf Ihre Dateien ist schreibgeschützt – Claude kann lesen und suchen, nie schreiben.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Dieser Ordner existiert nicht mehr. Wählen Sie ihn erneut.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Keiner gewählt</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Wählen Sie den Projektordner, den Claude lesen soll.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Transkriptionen bereinigen</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Füllwörter und Fehlstarts entfernen, Zeichensetzung und Großschreibung korrigieren. Ihre Wortwahl bleibt unangetastet.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Bereinigungs-Engine</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Wählen Sie, was Ihre Transkriptionen bereinigt – das lokale Modell oder eines Ihrer Modelle aus den Engine-Modellen. „Auswahl korrigieren“ und „Auswahl bearbeiten“ verwenden ebenfalls diese Engine.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Sie sagen</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane fügt ein</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Bereinigungsmodell bereithalten</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Lädt das Modell beim Start und hält es im Speicher, damit bereinigte Diktate sofort beginnen. Braucht mehr Arbeitsspeicher, solange Korvane läuft.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Richten Sie die gewählte Engine unter „Engine-Modelle“ ein, um die Bereinigung zu aktivieren.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Bereinigt von Ihrem gewählten Modell. Weicht ein Ergebnis von dem ab, was Sie gesagt haben, bleibt die ursprüngliche Transkription erhalten.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Bereinigt mit dem heruntergeladenen Modell auf diesem Computer. Weicht ein Ergebnis von dem ab, was Sie gesagt haben, bleibt die ursprüngliche Transkription erhalten.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>ähm also eigentlich finde ich wir sollten äh das das Meeting auf donnerstag verschieben weil freitag echt voll ist</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Ich finde, wir sollten das Meeting auf Donnerstag verschieben, weil Freitag echt voll ist.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Bild {} um {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Alle schreibgeschützten Werkzeuge</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Nur die Werkzeuge, die ich markiere</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Konnektoren</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Mit einem Stift markierte Werkzeuge können etwas verändern – ein Ticket anlegen oder bearbeiten, einen Kommentar posten. Der Assistent antwortet aus dem, was er in einem Gespräch hört; erlauben Sie diese also nur, wenn Sie damit leben können, dass etwas laut Gesagtes dazu führt.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Wie Konnektoren erlaubt werden</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Dieses Werkzeug kann Dinge verändern, nicht nur lesen.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Alle schreibgeschützten erlauben</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Auf diesem Computer registriert, aber noch nicht angemeldet – das Hinzufügen eines Konnektors autorisiert ihn nicht. Führen Sie „claude“ in einem Terminal aus, öffnen Sie /mcp, autorisieren Sie ihn dort und führen Sie dann die Funktionsprüfung erneut aus.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Verbunden, aber seine Werkzeuge erreichen keinen Hintergrundlauf: Ein über claude.ai eingerichteter Konnektor wird noch angebunden, wenn Claude die Werkzeugliste eines Laufs festlegt.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Führen Sie das in einem Terminal aus, dann einmal „claude“, und melden Sie sich mit /mcp an. Die Funktionsprüfung findet danach seine Werkzeuge.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Noch keine Konnektoren gefunden. Führen Sie eine Funktionsprüfung aus, um zu sehen, was dieser Ordner erreichen kann.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Jedes schreibgeschützte Werkzeug der Konnektoren unten ist erlaubt, auch solche, die ein Konnektor mit einer späteren Aktualisierung hinzufügt. Der Assistent antwortet aus dem, was er in einem Gespräch hört, daher kann ein laut gesagter Satz bestimmen, was er nachschlägt.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude kann nur die Konnektor-Werkzeuge verwenden, die Sie hier markieren. Alles andere wird abgelehnt, auch alles, was es mitten in einer Antwort haben möchte.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# nur lesend} other {# nur lesend}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# erlaubt} other {# erlaubt}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Der Text konnte nicht getippt werden; er liegt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Bereinigungsserver nicht erreichbar.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Laden Sie zuerst {} herunter.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Der LLM-Server ist nicht erreichbar. Läuft er?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Laden Sie zuerst das Übersetzungsmodell herunter.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Laden Sie zuerst das Bereinigungsmodell herunter.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Diktat verworfen.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Keine Sprache erkannt.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>Der Zugriff auf das Mikrofon ist verweigert.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>Für die Aufnahme ist Zugriff auf das Mikrofon nötig.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>Die Arbeitsumgebung lässt Korvane die Auswahl dieser App nicht lesen.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Sie haben die App gewechselt – nichts wurde korrigiert.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Der Text ist zu lang für die Verarbeitung.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Verbinden Sie Korvane zuerst mit den Erinnerungen.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>Das ist zu groß zum Speichern: Alle Einstellungen zusammen dürfen höchstens {} belegen. Nichts wurde geändert.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Bildlaufbereich und Bildlaufanzeige</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Jedes Diktat bleibt auf diesem Computer. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Fortschritt: teilweise, fertig, Anteil unbekannt</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>Teilweise</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Anteil unbekannt</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Symbolknopf: in Ruhe, gedrückt</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Sofortnachricht</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Angeschlossen</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>In Standard-App öffnen</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Keine Transkriptionen passen zu „{}“.</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Korvane-Verlauf</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Die Datei {} konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Bereinigt</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} von {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# Wort} other {# Wörter}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Dadurch werden {count, plural, one {# Transkription} other {# Transkriptionen}} endgültig von diesem Computer gelöscht.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>In die vorherige App einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Original ausblenden</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Original anzeigen (vor der Bereinigung)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINAL</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>Transkriptionsverlauf speichern</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Nur auf diesem Computer aufbewahrt und nie hochgeladen. Eine Cloud-Engine, die Sie für Bereinigung oder Übersetzung gewählt haben, erhält weiterhin den Text, den sie bearbeitet.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Transkriptionen aufbewahren</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptionen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Noch keine Transkriptionen</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Ihre Diktate erscheinen hier, damit Sie sie wiederfinden und erneut kopieren können.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Transkriptionen durchsuchen</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Alle Transkriptionen löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Der Verlauf konnte nicht exportiert werden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DictationRecordingPage</name>
    <message>
        <source>Stopping</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Bei Stille stoppen</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Die Aufnahme automatisch stoppen, wenn Sie verstummen.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Erhöhen Sie sie, wenn die Aufnahme stoppt, während Sie noch sprechen; senken Sie sie, wenn Hintergrundgeräusche sie weiterlaufen lassen. Sprache muss die Markierung auf der Eingangsanzeige erreichen.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Stoppen nach</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>Die Aufnahme stoppt nach so vielen Sekunden Stille.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Feineinstellung</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Mindestdauer der Sprache</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>So viele Sekunden müssen Sie mindestens sprechen, bevor ein automatisches Stoppen greifen kann.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc während der Aufnahme</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Toneffekt abspielen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorhören</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Text tippen statt einfügen</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Langsamer; für Apps, die das Einfügen blockieren.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Diktierten Text in der Zwischenablage behalten</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Ist dies aus, kommt das zuvor Kopierte zurück, nachdem Korvane eingefügt hat.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Stoppen und einfügen</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc verwirft die Aufnahme – nichts wird transkribiert oder getippt.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc stoppt die Aufnahme und fügt das Gesagte ein, wie Ihr Tastenkürzel.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc geht an die App, in der Sie sind, und die Aufnahme läuft weiter.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# Ersetzung} other {# Ersetzungen}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# gespeichert} other {# gespeichert}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} gespart</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Legen Sie die Sprache fest, die Sie sprechen, damit das Modell sie nicht als eine andere transkribiert (etwa Englisch, das als Ukrainisch erkannt wird). Wählen Sie „Automatisch erkennen“ nur, wenn Sie zwischen Diktaten die Sprache wechseln.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Von den Paketen des Systems bereitgestellt und aktualisiert. Korvane transkribiert in Ihrer Systemsprache.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Die gesprochene Sprache wird automatisch erkannt.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Hauptbildschirm</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>Der einzige eingeschaltete Bildschirm kann nicht ausgeschaltet werden.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Diese Arbeitsumgebung kann keinen Bildschirm ausschalten.</translation>
    </message>
</context>
<context>
    <name>DownloadTexts</name>
    <message>
        <source>{}/s</source>
        <translation>{}/s</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} von {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Noch nicht vorhanden</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Zur Insel hinzufügen</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Wählen Sie die Ordner, deren neue Dateien die Downloads-Seite zeigt.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane liest dort nur die Namen, Größen und Arten der Dateien und die Seiten, von denen sie heruntergeladen wurden. Nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Downloads in der Insel anzeigen</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Dateien, die in den Ordnern unten ankommen – und solche, die noch heruntergeladen werden, mit der verbleibenden Zeit –, werden auf der Downloads-Seite oben am Bildschirm aufgelistet, zum Öffnen oder Ziehen in jede App.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Fortschritt auf der Insel anzeigen</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Während eine Datei heruntergeladen wird, zeigt ein Ring oben am Bildschirm, wie weit sie ist. Zeigen Sie darauf, um Ihre Downloads zu sehen.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Melden, wenn ein Download fertig ist</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>Die Datei fällt für ein paar Sekunden oben aus dem Bildschirm. Ziehen Sie sie aus der Insel in jede App.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Lokale Modelle</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma läuft vollständig auf diesem Computer – Ihr Text verlässt nie Ihr Gerät. Es treibt Bereinigung, Übersetzung, die Werkzeuge für ausgewählten Text und den KI-Assistenten an, außer wo Sie unten ein Remote-Modell wählen.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Behalten Sie gerne beide – nur das als „In Verwendung“ markierte Modell wird in den Speicher geladen.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>Aus einer früheren Version von Korvane. Nichts verwendet diese.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Remote-Modelle</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Sie können auch Claude Code hinzufügen, das vor dem Antworten einen Projektordner auf diesem Computer liest – so kann der KI-Assistent über Ihren tatsächlichen Code sprechen. Dafür muss Claude Code installiert und angemeldet sein.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Noch keine Remote-Modelle hinzugefügt.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>{} Kontext</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} freigeben</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Dadurch werden {} Speicherplatz frei.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Fügen Sie einen OpenAI-kompatiblen Server wie Ollama oder LM Studio hinzu, auf diesem Computer oder anderswo in Ihrem Netzwerk. Ihr Text wird zur Verarbeitung an ihn gesendet – betreiben Sie ihn auf diesem Computer ({}), um ganz lokal zu bleiben.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · Sekunden bis Minuten</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Engine-Modelle öffnen</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Dieses Modell muss eingerichtet werden, bevor es verwendet werden kann.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Das lokale Modell ist noch nicht heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Ihr diktierter Text und der Text, den Sie korrigieren oder bearbeiten, geht an {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>Der Text, den Sie übersetzen – diktiert oder ausgewählt –, geht an {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>Das Transkript des Gesprächs, Ihre Fragen und alle Bildschirmfotos gehen an {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>Das Transkript des Meetings und Ihre Fragen dazu gehen an {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>Was Sie im Chat schreiben und alle Bilder, die Sie hinzufügen, gehen an {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1“ existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Ordnername</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Name oder Pfad</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Schlafen</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Fahren</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Unterbrechungen reduzieren</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Privat</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Arbeit</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Achtsamkeit</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Spielen</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Die Modelldatei konnte nicht geschrieben werden ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Nötig, um Ihre Stimme aufzunehmen.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Nötig für das globale Tastenkürzel und zum Einfügen oder Tippen des Ergebnisses.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Aus anderen Apps einfügen</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Damit kann Korvane Ihre Zwischenablage wiederherstellen, nachdem es das Gesagte eingefügt hat. Ohne dies bleiben Ihre Worte in der Zwischenablage.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Damit hören der KI-Assistent und die Meeting-Notizen die anderen Personen in einem Gespräch.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Für Bildschirmfotos und Bildschirmaufnahmen aus der Insel und um dem KI-Assistenten Ihren Bildschirm zu zeigen.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Nur lesend. Verknüpft eine Aufnahme mit dem Meeting, zu dem sie gehört, und bietet an, Meetings vor ihrem Beginn aufzunehmen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Damit kann ein Timer, der während Ihrer Abwesenheit abläuft, ein Banner zeigen. Sonst warten die Hinweise von Korvane still in der Benachrichtigungsliste.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>Die X11-Sitzung gibt dies jedem Programm: nichts zu erteilen.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Ein Benachrichtigungsserver am Sitzungsbus zeigt die Banner: nichts zu erteilen.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>Der Monitor der Ausgabe von PulseAudio trägt, was der Computer abspielt: nichts zu erteilen.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane liest die Kalender in {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Diese Sitzung gibt dies Programmen nicht: Korvane braucht eine X11-Sitzung, melden Sie sich also in einer an.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>In {} wurde kein Kalenderordner gefunden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>{} erneut versuchen</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Nicht geprüft</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>{} prüfen</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane öffnet sich erneut in {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>{} erlauben</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Wählen Sie die Sprache, in der die Oberfläche von Korvane erscheint. „Systemstandard“ folgt der Sprache Ihres Computers. Eine Änderung startet Korvane neu.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Status aktualisieren</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Korvane neu starten, um die Sprache zu ändern?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} von {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>An Fenster anpassen</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Jede fällt für ein paar Sekunden aus der Insel; zeigen Sie auf eine, damit sie bleibt.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Wenn Sie das Netzteil anschließen oder trennen: der Ladestand und wie lange er reicht.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Wenn der Akku den unten gewählten Stand erreicht – damit Sie wissen, wann Sie ihn trennen können.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Voll bei</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>Bei {} und erneut bei {}, mit der Restzeit.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Kabellose Kopfhörer</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Wenn sie sich verbinden, mit ihrem Ladestand.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Immer wenn die Feststelltaste ein- oder ausgeschaltet wird.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Wenn Sie ein Laufwerk oder eine Karte anschließen, mit einer Schaltfläche zum Auswerfen – und sobald es sicher entfernt werden kann.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach …</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Anwendungen werden gesucht …</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Keine Anwendungen installiert.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>App-Menü</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Nicht auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Aus der Insel entfernen</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Jetzt öffnen</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Nicht auf diesem Computer</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Klicken zum Öffnen · Ziehen zum Umordnen · Rechtsklick für mehr</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Aus der Insel entfernen</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Tippen zum Suchen</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Klicken zum Suchen</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>Was Sie tippen, sucht nach Apps. Esc leert die Suche und kehrt dann zu Ihren Apps zurück.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Ein anderes Programm belegt die Tastatur. Klicken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Klicken, dann den Namen einer App tippen – in Ihrer Sprache oder auf Englisch</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Eingabetaste: hinzufügen oder entfernen · Esc: zurück</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Klicken, um eine App hinzuzufügen oder zu entfernen</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Apps mit einem Klick</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Fügen Sie die Apps hinzu, die Sie am meisten nutzen. Ein Klick öffnet eine – oder holt sie nach vorne, wenn sie schon offen ist.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Lieblings-Apps hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Apps durchsuchen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Keine Apps gefunden</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Apps werden gesucht …</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>Die Seite „Apps“ gehört nicht zu dieser Ausgabe von Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Zur Insel hinzufügen</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Ein Klick auf der Seite „Apps“ – der ersten Schaltfläche rechts der Inselmitte – öffnet eine App oder holt sie nach vorn. Ziehen Sie die Apps dort, um ihre Reihenfolge zu ändern.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Noch keine Apps. Fügen Sie sie hier hinzu oder mit „Hinzufügen“ auf der Seite „Apps“ in der Insel.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Nicht auf diesem Computer</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Nicht auf diesem Computer</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Jetzt öffnen</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Apps mit einem Klick</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>KI-Assistent hört zu – halten zum Stoppen</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>KI-Assistent – halten, um das Zuhören zu starten</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Reiter wählen</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikro an</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} stoppen</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Einstellungen des KI-Assistenten …</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikro an</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Keine Geräte</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Kabellose Kopfhörer, Tastaturen und Mäuse erscheinen hier, wenn sie verbunden sind.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Wartung empfohlen</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Energiesparmodus</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maximale Kapazität</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Ladezyklen</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Leistungs­aufnahme</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Keine Geräte</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Dieser Computer</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>In Ruhe</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Überfahren</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Mehr Kontrast</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Weniger Bewegung</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Tastaturfokus</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Reiter</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Kapsel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>clip.png</source>
        <translation>clip.png</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorDisplay</name>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeyButton</name>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeypad</name>
    <message>
        <source>X Squared</source>
        <translation>x hoch 2</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>x hoch 3</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>x hoch y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Einen ersten Wert mit einem zweiten potenzieren (oder ^ drücken)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>y-te Wurzel aus x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Quadratwurzel</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Die Quadratwurzel eines Werts berechnen (oder Alt+V drücken)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Kubikwurzel</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Zehnerlogarithmus</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 hoch x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>x Fakultät</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Die Fakultät eines Werts berechnen (oder ! drücken)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Klammer auf</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Klammer zu</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Pi (3,14159…) eingeben (oder p drücken)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>𝑒 (2,71828…) eingeben</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Vorzeichen wechseln</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Vorzeichen eines Werts wechseln (oder Alt+Minus [-] drücken)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Prozent (oder % drücken)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Dividieren (oder / drücken)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Multiplizieren (oder * drücken)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Subtrahieren (oder - drücken)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Addieren</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Addieren (oder + drücken)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Gleich (oder Eingabetaste drücken)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Alles löschen (oder Esc drücken)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Letzte Ziffer oder Rechenart löschen (lang drücken löscht alles)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Zweitfunktionen</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Zweitfunktionen einiger Tasten anzeigen</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Winkeleinheit auf Bogenmaß umstellen</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Winkeleinheit auf Grad umstellen</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Komma</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division durch null nicht möglich</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>Keine reelle Zahl</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Zu groß für die Anzeige</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Unvollständige Rechnung</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Tippen aktiv</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Tippen erlauben</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Klicken zum Tippen</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>Was Sie tippen, geht an den Rechner. Esc bei leerer Anzeige oder ein Klick anderswo gibt die Tastatur zurück.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Ein anderes Programm belegt die Tastatur, daher kann Korvane Ihre Eingaben nicht annehmen. Klicken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>In den Rechner tippen: Ziffern, + − × ÷, Eingabetaste für =, ↑ für die letzte Rechnung</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Ergebnis in die App tippen, in der Sie arbeiten (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Ergebnis in {} tippen (Strg+Eingabe)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Klicken, um {} zu übernehmen</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Bogenmaß</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Kein Verlauf</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Zahl einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Ergebnis kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Ergebnis kopieren</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Die Kamera ist nur an, solange der Spiegel auf dem Bildschirm ist, und nie, während dieser Computer gesperrt ist. Nichts wird aufgenommen oder gespeichert. Tastenkürzel finden Sie unter Einstellungen ▸ Tastenkürzel.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Keine Kamera angeschlossen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Zeigt Sie wie ein Spiegel. Andere in einem Gespräch sehen Sie weiterhin seitenrichtig.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Linien, die das Bild in Drittel teilen, damit Sie sich für ein Gespräch ausrichten können.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Kamerazugriff</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Wird beim ersten Öffnen des Spiegels erfragt</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>Die Kamera verweigert Ihrem Konto den Zugriff. Fügen Sie sich der Gruppe „video“ hinzu, melden Sie sich dann ab und wieder an.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Zurück unter die Insel</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Kameraspiegel anzeigen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Kameraspiegel ausblenden</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Dieses Bildschirmfoto kann nicht mehr verwendet werden</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Noch keine Bildschirmfotos</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Bildschirmfotos aus</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Bereich aufzeichnen</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Aufnahme wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Design-Review</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane fragen …</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Bild aus der Zwischenablage hinzufügen (Strg+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Bild aus der Zwischenablage hinzufügen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Das vordere Fenster aufnehmen, damit Korvane sieht, was darin ist</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Den Bildschirm aufnehmen, damit Korvane sieht, was darauf ist</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Vorderes Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Fragen Sie, was Sie möchten – das Gespräch erscheint hier.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Eine Antwort in einer anderen Sitzung wird fertiggestellt …</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Denkt nach …</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane fragen …</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Zeile %1 der Frage</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>Was haben wir zum Launch entschieden?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane stellt eine andere Antwort fertig …</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Bild wird hinzugefügt …</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Bild hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Neuer Chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Chatverlauf</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>Chats durchsuchen</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Noch keine Chats</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Keine Chats passen zu „{}“.</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Zur neuesten Nachricht springen</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Bildschirmfoto (nicht gespeichert)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane fragen …</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Vorherige Frage</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Nächste Frage</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Ungelesen: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Fällig: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Bei Bildschirmfreigabe verborgen – nur Sie sehen die Insel und den KI-Assistenten. Klicken, um sie zu zeigen.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Bei Bildschirmfreigabe sichtbar – andere sehen die Insel und den KI-Assistenten. Klicken, um sie zu verbergen.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Bei Bildschirmfreigabe verbergen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>In Ruhe</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Überfahren</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Dieser Eintrag kann nicht mehr verwendet werden</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Kein Text in diesem Bild gefunden</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Der Text konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Kopiert – dieser Desktop lässt Korvane das Einfügen nicht tippen</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Klicken zum Einfügen</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Klicken zum Kopieren</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Klicken zum Einfügen oder in eine App ziehen</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Klicken zum Kopieren oder in eine App ziehen</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>Aus {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Text wird gelesen …</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Keine angehefteten Einträge</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Hier ist noch nichts</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Heften Sie einen Eintrag an, damit er hier bleibt, bis Sie ihn entfernen.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Kopieren Sie etwas, und es erscheint hier.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Der Verlauf der Zwischenablage ist pausiert.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Einen Verlauf des Kopierten führen</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Texte, Links, Bilder, Dateien und Farben, die Sie kopieren, warten hier auf diesem Computer darauf, mit einem Klick erneut eingefügt zu werden. Passwörter werden nie behalten.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Verlauf der Zwischenablage einschalten</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Korvane das Lesen der Zwischenablage erlauben</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Diese Sitzung lässt Programme nicht lesen, was Sie kopieren. Korvane führt einen Verlauf in einer X11-Sitzung: Melden Sie sich in einer an, um ihn zu führen.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Ignorierte Apps</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Angeheftete Einträge bleiben, bis Sie sie entfernen.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Verlauf der Zwischenablage führen</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Texte, Links, Bilder, Dateien und Farben, die Sie kopieren, bleiben auf diesem Computer, auf der Seite „Zwischenablage“ in der Insel. Passwörter – alles, was ein Passwortmanager als geheim markiert – werden nie behalten.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Zugriff auf die Zwischenablage</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Einträge aufbewahren</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 Tage</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 Tage</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Klick auf einen Eintrag</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Fügt ihn ein</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Kopiert ihn</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Verlauf leeren …</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Verlauf der Zwischenablage leeren?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Jeder nicht angeheftete Eintrag wird von diesem Computer entfernt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>Was Sie in diesen Apps kopieren, wird nie behalten. Die Passwortmanager stehen von Anfang an auf der Liste.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Ältere Einträge</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Neuere Einträge</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Kompakte Karten</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Große Karten</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Verlauf der Zwischenablage pausieren</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Verlauf der Zwischenablage fortsetzen</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Diese Sitzung lässt Korvane nicht lesen, was Sie kopieren: Es führt einen Verlauf in einer X11-Sitzung.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Entfernt jeden nicht angehefteten Eintrag</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Klicken zum Einfügen</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Klicken zum Kopieren</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Noch nichts kopiert</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>Der Verlauf der Zwischenablage ist aus.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Der Verlauf der Zwischenablage ist pausiert.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>Gewählte Farben werden als {} kopiert</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Gewählte Farben als {} kopieren</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Entfernt jede nicht angeheftete Farbe</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Eine Farbe von einer beliebigen Stelle des Bildschirms wählen</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Farben zeigen</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Farbwähler – klicken, um eine Farbe zu wählen, halten für Ihre Farben</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Jede gewählte Farbe kopieren</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>Die Farbe liegt in der Zwischenablage, sobald Sie klicken, im oben gewählten Format.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Hex-Codes in Kleinbuchstaben schreiben, wie viele Stylesheets es tun.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Jede Farbe auf der Insel zeigen</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Eine Karte mit der Farbe und ihren Werten fällt für ein paar Sekunden aus der Insel.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Farbverlauf leeren …</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Farbverlauf leeren?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Jede nicht angeheftete Farbe wird von der Seite „Farben“ entfernt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Zum Aufnehmen ist keine Berechtigung nötig: Der Zeiger wird zum Fadenkreuz, und Korvane sieht nur die Farbe, die Sie anklicken. Tastenkürzel finden Sie unter Einstellungen ▸ Tastenkürzel.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Noch keine Farben</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Erneut wählen</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Eine Farbe von einer beliebigen Stelle des Bildschirms wählen</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Alle Farben</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Jede gewählte Farbe, in jedem Format</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Kopiert als {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Klicken Sie auf einen Wert, um ihn zu kopieren</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Außerhalb von sRGB: HEX, RGB, HSL und HSB geben die nächstliegende sRGB-Farbe. Display P3, OKLCH und die Swift-Formate behalten sie exakt.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Klicken, um als {} zu kopieren</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Noch keine Farben</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Wählen Sie eine Farbe von einer beliebigen Stelle des Bildschirms. Jede gewählte Farbe wird hier aufbewahrt, bereit zum Kopieren in jedem Format.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 – erfüllt WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 – erfüllt WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 – nur großer Text (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 – zu niedrig für Text</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Weißer Text</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Schwarzer Text</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Erinnerung wird hinzugefügt …</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt …</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Hört zu – klicken zum Stoppen</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Diktieren – halten für Schnellsteuerung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Ihr Mikrofon ist stummgeschaltet</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Der Bildschirm konnte nicht ausgeschaltet werden</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Von Korvane abgedunkelt</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Bei diesem Bildschirm lässt sich die Helligkeit nicht selbst einstellen, daher dunkelt Korvane stattdessen das Bild ab.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>Die Helligkeit dieses Bildschirms lässt sich nicht ändern.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Aus lassen</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Wieder an in # s} other {Wieder an in # s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Ausschalten – seine Fenster wandern auf die anderen Bildschirme. Er geht wieder an, wenn Sie ihn hier einschalten oder Korvane beendet wird.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Keine Bildschirme gefunden</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Die Arbeitsumgebung meldet keinen Bildschirm, den Korvane zeigen kann. Bildschirme erscheinen hier, sobald sie angeschlossen sind.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Helligkeit von {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>{} ausschalten</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>{} einschalten</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Bildschirme ausschalten</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Alle Bildschirme gehen in den Ruhezustand. Bewegen Sie den Zeiger oder drücken Sie eine Taste, um sie aufzuwecken.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Bildschirmeinstellungen …</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Ordnen Sie die Bildschirme an und ändern Sie ihre Auflösung in den Einstellungen.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Nachtlicht</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Diese Datei ist nicht mehr da</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Die Datei konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Die Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Der Link konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>In den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Diese Datei ist noch unterwegs</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Klicken zum Öffnen oder in eine App ziehen. Strg+Klick zeigt die Datei in der Dateiverwaltung.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Download-Menü</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Download-Link kopieren</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download stoppen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>{} nicht gefunden</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane kann {} nicht sehen</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Der Ordner ist noch nicht da oder wurde verschoben, umbenannt oder ausgeworfen: Korvane zeigt ihn, sobald er da ist. Wählen Sie die beobachteten Ordner unter Einstellungen ▸ Insel ▸ Downloads.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane darf ihn nicht lesen. Wählen Sie die beobachteten Ordner unter Einstellungen ▸ Insel ▸ Downloads.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Downloads sehen, sobald sie ankommen</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Dateien, die in Ihrem Downloads-Ordner ankommen – und solche, die noch heruntergeladen werden, mit ihrer Geschwindigkeit –, warten hier darauf, geöffnet oder in eine App gezogen zu werden.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Downloads anzeigen</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Suche in {} …</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Alle Ordner</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Noch keine Downloads</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Dateien, die in {} ankommen, erscheinen hier – auch solche, die noch heruntergeladen werden.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Wird heruntergeladen: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Neue Dateien</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Als Symbole anzeigen</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Als Liste anzeigen</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>In Dateiverwaltung öffnen</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Klicken zum Öffnen oder in eine App ziehen. Strg+Klick zeigt die Datei in der Dateiverwaltung.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Neue Dateien im Blick</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Noch nichts</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Bildschirmfoto-Karte</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Ein Element wird gezogen</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Drei Elemente werden gezogen</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Keine Emojis gefunden</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Häufig verwendete leeren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>Häufig verwendet</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys &amp; Personen</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Tiere &amp; Natur</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Essen &amp; Trinken</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitäten</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Reisen &amp; Orte</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Standard-Hautton</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Heller Hautton</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Mittelheller Hautton</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Mittlerer Hautton</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Mitteldunkler Hautton</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Dunkler Hautton</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Tippen zum Suchen</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Klicken zum Suchen</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>Was Sie tippen, sucht nach Emoji. Esc leert die Suche und gibt dann die Tastatur zurück.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Ein anderes Programm belegt die Tastatur. Klicken, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Klicken, dann tippen, was Sie suchen – in jeder Sprache, die Sie verwenden, oder auf Englisch</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Eingabetaste zum Einfügen · Umschalt+Eingabe für mehr · Strg+C zum Kopieren</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Klicken zum Einfügen · Umschalt+Klick für mehr · Alt+Klick zum Kopieren</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Emojis durchsuchen</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Hautton</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Klicken zum Einfügen · Umschalt+Klick für mehr · Alt+Klick zum Kopieren</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Emojis werden geladen …</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Schwebende Karte</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>Was steht heute Nachmittag in meinem Kalender?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Um 14:00 ein Design-Review und um 16:30 ein Gespräch mit Priya.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Verschieb das Gespräch auf morgen früh.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Erledigt: Das Gespräch ist jetzt morgen um 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Danke!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Fokus wählen</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Nicht stören – halten, um einen Fokus zu wählen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} ist an – klicken zum Ausschalten</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>{} in den Systemeinstellungen einrichten</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} ausschalten</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} ausschalten</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Wählen Sie die Widgets der Startseite, ihre Reihenfolge und ihre Größen.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Die Startseite so zurücksetzen, wie Korvane sie anfangs hatte.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Zuerst {} in den Einstellungen einschalten</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>{} von der Startseite entfernen</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Alle Widgets sind auf der Startseite</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Weitere Widgets</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Ziehen zum Umordnen · − zum Entfernen · + zum Hinzufügen</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Ziehen zum Umordnen</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Startseite zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Klicken Sie unten bei einem Widget auf +, um es auf die Startseite zu legen.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>Keine Widgets auf der Startseite</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Fügen Sie die hinzu, die Sie am meisten nutzen, für einen Blick darauf bei jedem Öffnen der Insel.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>{} öffnen</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Die Widgets der Startseite der Insel, in dieser Reihenfolge. Ziehen Sie sie zum Umordnen, oder klicken Sie am Ende der Seite in der Insel auf „Widgets bearbeiten“.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Einschalten …</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Ausgeschaltet.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>Das Widget „Als Nächstes“ zeigt das Meeting, in dem Sie sind oder zu dem Sie gleich gehen, aus den Kalendern, die Korvane bereits beobachtet.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Kalender verbinden</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Jeder an Ihrem Computer kann den Sperrbildschirm sehen. Widgets mit privaten Inhalten wie Zwischenablage, Benachrichtigungen, Downloads und Chat erscheinen dort daher nie, ebenso wenig die Werkzeuge, die nur auf dem Desktop nutzbar sind. Sperren Sie den Computer mit dem Vorhängeschloss in der Insel.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Widgets auf dem Sperrbildschirm zeigen</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Sobald dieser Computer gesperrt ist, erscheinen Ihre Widgets der Startseite unter der Uhr, in derselben Reihenfolge, und funktionieren wie auf der Startseite. Was den Desktop braucht, etwa eine Seite öffnen oder einem Gespräch beitreten, geschieht, sobald Sie entsperren.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Wird nicht geladen</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Kann getrennt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Auswerfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Ihre Notizen sind fertig</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>Das Protokoll ist fertig</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>Das Transkript ist fertig</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Die Kapitel sind fertig</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Gestoppt, als das Meeting endete</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Nach langer Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Feststelltaste an</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Feststelltaste aus</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon an</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# Erinnerung} other {# Erinnerungen}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Dauer wählen</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Wach halten – halten, um die Dauer zu wählen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Zeigt Sie als aktiv – klicken zum Stoppen</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Hält diesen Computer wach – klicken zum Stoppen</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Bis zum Stoppen, zeigt Sie als aktiv</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Bis zum Stoppen</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} verbleibend, zeigt Sie als aktiv</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Aktiv bleiben</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Einstellungen für „Wach halten“ …</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Solange „Wach halten“ an ist, sehen Slack, Teams und andere Apps Sie als aktiv</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Solange „Wach halten“ mit „Aktiv bleiben“ läuft, sperrt sich dieser Computer auch nicht von selbst. „Wach halten“ selbst ist die Tasse in der Insel.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Aktiv bleiben</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Solange „Wach halten“ an ist, sehen Slack, Teams und andere Apps Sie als aktiv</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Zeigt Sie als aktiv</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Bis zum Stoppen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Dauer wählen</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Tastatur sperren – halten, um die Dauer zu wählen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Tastatur gesperrt – klicken zum Entsperren</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Bis zum Entsperren</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Weiter halten …</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Bildschirm reinigen</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Alle Bildschirme schwärzen und die Tastatur sperren, während Sie sie abwischen</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Esc halten zum Entsperren</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Bis zum Entsperren</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Tastatur entsperren</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>„Diktieren“ ist das erste Werkzeug der Insel – halten Sie es für die Schnellsteuerung. Der KI-Assistent ist in der oberen Reihe, nach „Chat“ und „Meetings“.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Diktat auf der Insel zeigen</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Während Sie diktieren, zeigt die Insel, dass Korvane zuhört – in der Farbe dessen, was Sie gerade tun –, dann arbeitet, dann fertig ist. Zeigen Sie darauf, um zu stoppen oder abzubrechen. Ohne Insel oder Pille, auf der es erscheinen kann, wird die schwebende Anzeige verwendet.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Meetings und KI-Assistent</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>Die Seite „Meetings“ neben „Chat“ ist das Zuhause der Meeting-Notizen: die Meetings des Tages und alle früheren, mit ihren Notizen, Transkripten und ihrer Einrichtung. Was sie zeigt, erscheint nie in einer Bildschirmfreigabe, und während die Insel nach einem Meeting fragt oder etwas aufgenommen wird, bleibt sie auch Bildschirmfreigaben und Aufnahmen fern, selbst wenn Sie ihnen erlaubt haben, Korvane zu sehen.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Bis zum nächsten Meeting herunterzählen</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>In den letzten fünf Minuten vor einem Meeting zählt die Insel herunter. Zeigen Sie darauf, um dem Gespräch beizutreten oder es aufzunehmen.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Auf der Insel nach Meetings fragen</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Ob ein Meeting zu Beginn aufgenommen und ob nach seinem Ende gestoppt werden soll, fragt die Insel – mit der Schaltfläche „Teilnehmen“ des Gesprächs –, und die Insel meldet, wenn die Notizen fertig sind. Ist dies aus, erscheinen die Fragen in einem eigenen Fenster und die Benachrichtigungsliste meldet den Rest.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>KI-Assistenten auf der Insel zeigen</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Während der Assistent zuhört, zeigt die Insel das und wie lange schon. Zeigen Sie darauf, um Ihre Seite stummzuschalten, den Assistenten zu öffnen oder zu stoppen.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Lautstärke und Helligkeit</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>Die Helligkeit ändert den Bildschirm, auf dem der Zeiger ist – den eingebauten, andere Monitore über ihr Kabel, wo sie es erlauben, und jeden anderen durch Abdunkeln. Die Tastaturbeleuchtung behält die eigene Einblendung der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Lautstärke und Helligkeit auf der Insel zeigen</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>Die Lautstärke- und Helligkeitstasten zeigen ihren Pegel in der Insel statt in der Einblendung der Arbeitsumgebung. Alt+Umschalt mit einer Taste ändert um einen Viertelschritt.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Bildschirm sperren</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Zum Fortfahren entsperren</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Liedtext wird gesucht …</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Kein synchronisierter Liedtext für diesen Titel</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Der Liedtext konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Liedtext anzeigen</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Liedtext neu laden</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>Liedtexte werden auf {} gesucht, einer freien Liedtext-Website. Sie sieht Titel, Interpret, Album und Länge des Lieds und welche Version von Korvane fragt, sonst nichts.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Cover von Liedern, die ohne kommen, werden auf {} gesucht; der Dienst sieht Titel und Interpret des Lieds und Ihre Region.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Dieser Computer</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Kapsel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Ein langer Titel bleibt auf einer Zeile</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Heute · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Gestern · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Morgen · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Aufnahme stoppen – die Notizen werden geschrieben, sobald sie gestoppt ist</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Hört noch in der Sitzung zu, in der es begann – klicken, um dorthin zurückzukehren.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Das Meeting in diese Sitzung aufnehmen</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Dort weitermachen, wo dieses Transkript endete – neu Gesprochenes wird angefügt.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Ihre Stimme wird nicht transkribiert – klicken, um die Stummschaltung aufzuheben</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Ihre Stimme wird transkribiert – klicken, um stummzuschalten</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikro an</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Teilnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane fragt zu Beginn, ob es aufgenommen werden soll.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane nimmt es zu Beginn auf.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nicht aufgenommen</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Eine Aufnahme aus dieser Zeit ist nicht damit verknüpft.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Zu diesem Meeting fragen …</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Zu dieser Antwort fragen</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Verknüpfen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Bildschirmfoto entfernen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Bearbeitet um {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Geschrieben von {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Diese Notizen kopieren</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Dieses Protokoll kopieren</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Dieses Transkript kopieren</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Diese Kapitel kopieren</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Vorherige Notizen</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Nächste Notizen</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Von Hand bearbeiten – einen Namen korrigieren, eine Zeile streichen, ergänzen, was das Modell übersehen hat</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Als Markdown speichern …</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>Die Ausarbeitung erscheint hier – erstellt, wenn Sie die Aufnahme stoppen, oder jederzeit mit der Schaltfläche oben.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Eine Antwort in einer anderen Sitzung wird fertiggestellt …</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown – genau das, was „Kopieren“ und „Speichern“ erzeugen</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Die Fassung des Modells wiederherstellen und Ihre Änderungen verwerfen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>„{}“ konnte nicht gespeichert werden: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} – in {count, plural, one {# Durchlauf} other {# Durchläufen}} gelesen, weil es länger ist als der Kontext dieses Modells. Ein Modell mit größerem Fenster schafft es in einem.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Meeting ausarbeiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Form der Notizen</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# Durchlauf} other {# Durchläufe}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Jetzt aufnehmen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Weiter aufnehmen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Teilnehmen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>In voller Größe öffnen</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Bildschirmfoto entfernen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Name der Sitzung</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Vorherige Aufnahme</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Nächste Aufnahme</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Label für diese Sitzung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Gäste: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>Aufnahme von selbst gestartet: Dieses Meeting ist für automatische Aufnahme eingestellt.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Als meine Standards speichern</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Neue Meetings mit dieser Einrichtung beginnen. Sie bleibt auch bei dieser Sitzung.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Meine Standards verwenden</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Zur Einrichtung zurückkehren, mit der neue Meetings beginnen, und die eigene dieser Sitzung verwerfen.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Meeting-Ergebnis</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Was Korvane schreibt, wenn Sie die Aufnahme stoppen und wenn Sie die Schaltfläche über den Notizen drücken.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Form der Notizen</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Eine Vorlesung hat keine Entscheidungen und keine Verantwortlichen, ein Meeting schon. Auf Automatik gestellt, wird jede Sitzung als das gelesen, was sie ist – und die Notizen sagen, welche Form sie verwendet haben, sodass eine falsche Einschätzung mit einer Änderung behoben ist.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Wer sonst am Meeting teilnimmt</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Aus dem Kalender</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>Der Kalender nannte keinen Namen für den Rest der Einladung</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Die eigene Personenliste des Meetings wiederherstellen</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (Design-Leitung), Tom (Backend), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Wer Sie sind</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>z. B. Produktmanagerin im Payments-Team</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Das Projekt, die Agenda, Produkt- oder Teamnamen, die die Transkription gerne verstümmelt.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Wiederkehrende Reihe</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>z. B. Daily Stand-up</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Neue Meetings erhalten automatisch dieses Label, sodass ein Jahr an Dailys als eine Reihe auffindbar bleibt. Für ein einmaliges Meeting leeren.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Meeting trennen</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Das ist nicht das richtige Meeting – diese Sitzung trennen</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Gesprächssprache</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Modelle verwalten …</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Diese Einrichtung gehört zu dieser Sitzung. Neue Meetings beginnen mit Ihren Standards, die Sie unter Einstellungen ▸ KI-Assistent ändern können.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Einstellungen des Assistenten …</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} von {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Ein Teil der Einladung hat im Kalender keinen Namen. Den Notizen wird mitgeteilt, dass die Liste unvollständig ist, damit sie niemandem eine Aufgabe zuweisen, nur weil er hier genannt ist.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Alle außer Ihnen werden auf einem Kanal aufgenommen, daher kann das Transkript die Stimmen nicht unterscheiden. Erst diese Namen erlauben es, bei einer Aufgabe zu sagen, wem sie gehört – die Notizen verwenden einen Namen nur, wenn das Meeting diese Person tatsächlich nennt.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Meine Standards</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Dieses Meeting</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Diese Sitzung ist noch nicht eingerichtet und folgt daher Ihren Standards. Wenn Sie hier etwas ändern, erhält sie ihre eigene Einrichtung.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Diese Einrichtung gehört nur zu dieser Sitzung. Ihre Standards für neue Meetings bleiben unverändert.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>in {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>begonnen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Meetings-Seite öffnen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Teilnehmen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Transkript</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>Hört allen außer Ihnen zu – schalten Sie das Mikro ein, damit auch Ihre Worte in die Notizen kommen.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Starten Sie das Zuhören, um das Meeting aufzunehmen. Ihre eigene Stimme bleibt aus, bis Sie das Mikro einschalten.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Hört zu … das Meeting erscheint hier.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Starten Sie das Zuhören, um das Meeting hier aufzunehmen.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Vorderes Fenster aufnehmen, damit der Assistent die Aufgabe darin sieht</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Bildschirm aufnehmen, damit der Assistent die Aufgabe darauf sieht</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Schreiben der Notizen stoppen – nichts wird behalten</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Andere Ausarbeitungen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Notizen werden geschrieben …</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nicht aufgenommen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>in {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# Aufnahme} other {# Aufnahmen}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Aufgenommene Meeting-Notizen erscheinen hier.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Meeting aufnehmen</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Meeting-Verlauf</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Meeting aufnehmen</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Keine Meetings.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Verbinden Sie Ihren Kalender, um hier Ihre Meetings zu sehen.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Kalender verbinden</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Alle Mikrofone sind stumm – klicken, um die Stummschaltung aufzuheben</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Alle Mikrofone stummschalten – halten für mehr</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Diktieren mit</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>Hört gerade zu</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Keine App verwendet ein Mikrofon</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon an</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Jede App hört Stille</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Für alle Apps auf einmal stummschalten</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Jede App hört Stille</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} hört Stille</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} hören Stille</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>IslandMonitorCpuCard</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>GPU</source>
        <translation>GPU</translation>
    </message>
</context>
<context>
    <name>IslandMonitorDiskTile</name>
    <message>
        <source>Disk</source>
        <translation>Datenträger</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Wird gemessen …</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Lautstärkemischer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Musiklautstärke</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Player anzeigen</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>In {} anzeigen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Musikplayer öffnen</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Aktuelle Wiedergabe zeigen</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Während Musik läuft, zeigt eine schmale Leiste um die Insel den Titel. Zeigen Sie darauf oder klicken Sie darauf, um Details zu sehen.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Cover online suchen</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Für Titel, deren Player kein Cover sendet, wird das Cover bei {} gesucht, das Titel und Interpret sieht. Nur solange „Aktuelle Wiedergabe zeigen“ an ist; Titel mit eigenem Cover zeigen es in jedem Fall.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Synchronisierte Liedtexte</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>Liedtexte werden bei {} gesucht, einer freien Liedtext-Website. Sie sieht Name, Interpret, Album und Länge des Titels und welche Version von Korvane fragt – sonst nichts.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Zugriff auf Musik</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Benachrichtigung von {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Wird nicht geladen</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Mit Strom verbunden</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Akkubetrieb</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Sie können das Netzteil trennen</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Auswerfen</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Kann getrennt werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Auswerfen fehlgeschlagen</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} wird noch verwendet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Feststelltaste an</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Feststelltaste aus</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon an</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Aus lassen</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} bis voll</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Verbunden</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Benachrichtigungen oben am Bildschirm sind aus</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Keine Benachrichtigungen</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Schalten Sie sie ein, um die Benachrichtigungen Ihrer Apps oben am Bildschirm zu sehen und sie hier zu finden, bis Korvane beendet wird. Sie werden auf diesem Computer gelesen und nie gesendet.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Benachrichtigungen, die oben am Bildschirm erscheinen, werden hier aufgelistet, bis Korvane beendet wird.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Ungelesen: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Ungelesen</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Als ungelesen markieren</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Als gelesen markieren</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Apps, die in der Ecke bleiben</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>Die „Nicht stören“-Einstellung Ihrer Arbeitsumgebung entscheidet weiterhin, was Sie sehen. Meldungen, die auf eine Antwort warten, bleiben in der Ecke, ebenso alles, was eintrifft, während Sie diktieren oder die Insel offen ist. Benachrichtigungen werden nie auf die Festplatte geschrieben, und die Insel hält sie aus Bildschirmfreigaben heraus.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Benachrichtigungen auf der Insel zeigen</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Banner Ihrer Apps fallen aus der Insel. Ihre Arbeitsumgebung zeichnet ihre eigenen Banner in ihrer Shell, wo Korvane sie nicht verschieben kann, daher erscheinen sie weiterhin auch in der Ecke. Klicken Sie auf eines in der Insel, um es zu öffnen, oder zeigen Sie darauf, damit es bleibt.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Banner Ihrer Apps fallen aus der Insel statt in die Bildschirmecke. Klicken Sie auf eines, um es zu öffnen, oder zeigen Sie darauf, damit es bleibt.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Liste der Benachrichtigungen führen</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>Die Glocke rechts der Inselmitte öffnet alle Benachrichtigungen seit dem Start von Korvane, die neueste zuerst, ungelesene markiert, damit keine verloren geht, wenn mehrere auf einmal eintreffen. Nur im Arbeitsspeicher gehalten: Beim Beenden von Korvane wird die Liste geleert.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Benachrichtigungen dieser Apps behalten das eigene Banner der Arbeitsumgebung in der Bildschirmecke – etwa für eine App, der Sie oft direkt aus dem Banner antworten.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Nichts Neues</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Lautstärkemischer</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nichts läuft</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Lautstärkemischer</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Wiedergabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Ihre Playlists werden gelesen …</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Ihre Playlists konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Noch keine Playlists. Erstellen Sie zuerst eine in Ihrem Musikplayer.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Noch keine Playlists. Erstellen Sie zuerst eine in {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>{} wird abgespielt</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Frei</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane fragen …</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Ein- oder ausblenden</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Lösen</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Bildschirm aufnehmen – halten für weitere Optionen</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Aufnahme beginnt – klicken zum Abbrechen</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Aufnahme pausiert – klicken zum Stoppen und Speichern</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Aufnahme – klicken zum Stoppen und Speichern</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Aufnahme wird gespeichert …</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Einstellungen für Bildschirmaufnahmen …</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Klicks zeigen</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Stoppen und speichern</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Stoppen und verwerfen</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Aufnahme wird gespeichert …</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Datenschutzeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Ordner ändern …</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Ordner zeigen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Aufnahme läuft …</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Mikrofon: an</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Mikrofon: aus</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Systemton: an</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Systemton: aus</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane braucht Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Diese Sitzung lässt Programme den Bildschirm nicht lesen. Korvane nimmt ihn in einer X11-Sitzung auf: Melden Sie sich in einer an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane kann das Mikrofon nicht verwenden</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Es ist kein Mikrofon angeschlossen. Schließen Sie eines an oder nehmen Sie ohne auf.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Bildschirm konnte nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Bei der Aufnahme ist etwas schiefgegangen. Nichts wurde gespeichert.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane kann nicht speichern in </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Geben Sie Ihrem Benutzer Schreibrechte für diesen Ordner oder wählen Sie unter Einstellungen ▸ Insel ▸ Bildschirmaufnahme einen anderen. Nichts wurde aufgenommen.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Geben Sie Ihrem Benutzer Schreibrechte für diesen Ordner und versuchen Sie es dann erneut. Nichts wurde aufgenommen.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>In eine App ziehen</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Klicken zum Abspielen oder in eine App ziehen</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF fertig</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>GIF erstellen</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Löschen – die Aufnahme kommt in den Papierkorb</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Aufnahme gespeichert in </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: an</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Alles erledigt</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# Erinnerung} other {# Erinnerungen}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {und # weitere …} other {und # weitere …}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Neue Erinnerung – etwa „Morgen um 5 Ann anrufen“</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Kein Datum – wählen Sie unten eine Zeit</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Erinnerung gesetzt</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Zurückgestellt</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Als nicht erledigt markieren</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane kann Ihre Erinnerungen nicht sehen</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Ihre Erinnerungen, in der Insel</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane kann Ihren Erinnerungsordner nicht lesen. Sorgen Sie dafür, dass der Ordner lesbar ist, dann erscheinen Ihre Erinnerungen hier wieder.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Sehen Sie, was fällig ist, haken Sie es ab und fügen Sie eine Erinnerung hinzu, indem Sie sie tippen oder sagen. Alles bleibt als Kalenderdateien in Ihrem Erinnerungsordner, sodass auch Ihre anderen Kalender-Apps es sehen.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Erinnerungsordner zeigen …</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Mit Erinnerungen verbinden</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Heute nichts fällig</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nichts geplant</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Nichts zu merken</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Tippen Sie oben eine ein, oder drücken Sie irgendwo {} und sagen Sie sie.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Tippen Sie oben eine ein – sagen Sie, wann, und sie wird für dann gesetzt.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Am letzten Tag nichts erledigt} other {In den letzten # Tagen nichts erledigt}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane speichert Ihre Erinnerungen auf diesem Computer, jede in einer eigenen Datei, in Ordnern, die Kalenderprogramme und Telefone synchronisieren können.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Zugriff auf Erinnerungen</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Mit Erinnerungen verbinden</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>Der Ordner der Erinnerungen kann nicht gelesen oder beschrieben werden. Prüfen Sie, ob er Ihnen gehört.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Eine ausgeschaltete Liste bleibt in den Erinnerungen, aber die Insel lässt sie aus: auf ihrer Seite, in ihrem Widget und bei den Erinnerungen, die sie bei Fälligkeit meldet.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>Die Standardliste</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Neue Erinnerungen in</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Wenn eine Erinnerung fällig ist</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Auf der Insel zeigen</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Erledigen und Zurückstellen sind nur einen Klick entfernt.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Ein kurzer Klang, wenn die Erinnerung aus der Insel fällt.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Per Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Drücken Sie die Taste, sagen Sie, woran und wann erinnert werden soll, und drücken Sie sie erneut – oder halten Sie sie, während Sie sprechen. Das funktioniert in jeder Sprache, die Korvane spricht, und die Insel zeigt, was sie verstanden hat, mit „Rückgängig“.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Morgen um 5 Mia anrufen</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>In 20 Minuten die Wäsche rausholen</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Jeden Montag um 9 den Bericht schicken</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Am Freitag die Miete zahlen</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Erinnerungen öffnen</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Sehen, was fällig ist, und abhaken</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Mit Erinnerungen verbinden</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Erinnerungen werden geladen</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Nichts geöffnet: Keine Dateiverwaltung installiert</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>Die Dateiverwaltung konnte den Ordner nicht öffnen</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>In {} gespeichert</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane darf nicht in {} speichern</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Das Bildschirmfoto konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Kein Text in diesem Bild gefunden</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Dieses Bildschirmfoto kann nicht mehr verwendet werden</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>In {} statt in {} gespeichert</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF neben der Aufnahme gespeichert</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Das GIF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Diese Aufnahme ist nicht mehr auffindbar</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Aufnahme verworfen</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Noch nichts zu kopieren</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>Keine Zahl in der Zwischenablage</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>Die Zahl in der Zwischenablage ist zu lang</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>{} nicht gefunden</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>{} konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} ist an</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Richten Sie {} zuerst in den Systemeinstellungen ein</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>Auf diesem Computer gibt es keinen Fokus „{}“</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Fokus ist aus</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Fokus konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Kopiert – dieser Desktop lässt Korvane das Einfügen nicht tippen</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Diese Anzeige kann nicht aufgenommen werden. Korvane nimmt X11-Sitzungen auf; starten Sie eine, um Bildschirmfotos und Aufnahmen zu machen.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Während eine Aufnahme läuft, zeigt die Insel einen roten Punkt und die Zeit: Zeigen Sie darauf, um zu pausieren, zu stoppen oder zu verwerfen.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Ihre Stimme über der Aufnahme – über das Mikrofon, das auch das Diktat verwendet.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Systemton aufnehmen</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>Was dieser Computer abspielt. Die eigenen Töne von Korvane bleiben außen vor.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Klicks zeigen</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Ein Ring, wo jeder Klick landet – für Anleitungen und Fehlerberichte.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Vor der Aufnahme herunterzählen</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Drei Sekunden zum Bereitmachen, heruntergezählt auf dem Bildschirm und auf der Insel.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Bildschirmfoto wird aufgenommen – klicken zum Abbrechen</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Bildschirmfoto – halten für weitere Optionen</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Text kopiert</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Klicken zum Bearbeiten oder in eine App ziehen</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Gespeichert in </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>An Bildschirm anheften</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Löschen – die gespeicherte Datei kommt in den Papierkorb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Kein Text gefunden</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>Nichts Lesbares in diesem Teil des Bildschirms. Versuchen Sie eine größere Auswahl.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Bildschirmfoto fehlgeschlagen</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Beim Aufnehmen des Bildschirms ist etwas schiefgegangen.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane braucht Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Diese Sitzung erlaubt Programmen nicht, den Bildschirm zu lesen. Korvane macht Bildschirmfotos in einer X11-Sitzung: Melden Sie sich bei einer an und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Ältere Bildschirmfotos</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Neuere Bildschirmfotos</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>Ganzen Bildschirm in {} aufnehmen</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Letzte Bildschirmfotos leeren</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Entfernt sie von dieser Seite. In einem Ordner gespeicherte Bildschirmfotos bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Letzte Bildschirmfotos behalten</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Bildschirmfotos werden in die Zwischenablage kopiert – klicken zum Beenden</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Jedes Bildschirmfoto in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Bildschirmfotos werden in {} gespeichert – klicken zum Beenden</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Jedes Bildschirmfoto in {} speichern</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Noch keine Bildschirmfotos</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Ihre Bildschirmfotos landen hier, bereit zum Ziehen in jede App.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Letzte Bildschirmfotos sind aus</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Klicken zum Einfügen oder in eine App ziehen</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Klicken zum Kopieren oder in eine App ziehen</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Bis Sie sie ändern, folgen diese den Bildschirmfoto-Einstellungen Ihrer Arbeitsumgebung. Tastenkürzel finden Sie unter Einstellungen ▸ Tastenkürzel.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Jedes Bildschirmfoto ist einfügebereit, sobald es aufgenommen ist.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>In einem Ordner speichern</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Jedes Bildschirmfoto zusätzlich als Datei behalten, benannt nach dem Zeitpunkt der Aufnahme.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Jedes Bildschirmfoto auf der Insel zeigen</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Eine Karte mit dem Bild fällt für ein paar Sekunden aus der Insel – ziehen Sie sie in eine App, heften Sie sie an oder versehen Sie sie mit Anmerkungen.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Fensterschatten einbeziehen</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Wenn Sie ein einzelnes Fenster aufnehmen.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Letzte Bildschirmfotos behalten</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {Das letzte bleibt} other {Die letzten # bleiben}} auf diesem Computer, auf der Seite „Bildschirmfotos“ in der Insel, zum erneuten Ziehen oder Kopieren.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Letzte Bildschirmfotos leeren …</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Letzte Bildschirmfotos leeren?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Sie werden von der Seite „Bildschirmfotos“ entfernt. In einem Ordner gespeicherte Bildschirmfotos bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Letzte Bildschirmfotos leeren</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Einstellungen der Startseite …</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Einstellungen des KI-Assistenten …</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Einstellungen für Erinnerungen …</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Einstellungen für Musik …</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Einstellungen für Akku …</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Einstellungen für Helligkeit …</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Einstellungen für Wetter …</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Einstellungen für Hintergrundbild …</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Einstellungen für Farbwähler …</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Einstellungen für Bildschirmfotos …</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Einstellungen für Zwischenablage …</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Einstellungen für Apps …</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Einstellungen für Downloads …</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Einstellungen für Diktat …</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Einstellungen für Benachrichtigungen …</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Einstellungen der Insel …</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Zugriff nötig</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# Widget} other {# Widgets}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# App} other {# Apps}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane kann die Tastatur noch nicht beobachten. Dafür braucht es eine X11-Sitzung mit den Erweiterungen XTest und XInput, und kein anderes Programm darf seine Tastenkürzel belegen.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Alltägliche Werkzeuge oben am Bildschirm</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Alltägliche Werkzeuge unten am Bildschirm</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Alltägliche Werkzeuge, wo immer Sie sie platzieren</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>„Insel“ wächst aus dem oberen Bildschirmrand. „Pille“ schwebt knapp unter dem oberen Bildschirmrand.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>„Insel“ wächst aus dem unteren Bildschirmrand oder aus der Oberkante des Panels, wenn unten ein Panel verläuft. „Pille“ schwebt etwas höher. Zum Öffnen lassen Sie den Zeiger auf der Mitte des unteren Rands ruhen.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Ziehen Sie die Insel an ihrer Oberkante an eine beliebige Stelle des Bildschirms; sie bleibt, wo Sie sie lassen. Sie öffnet sich nur, wenn Sie es wollen – mit ihrem Tastenkürzel {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Beim Überfahren öffnen</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Ist dies aus, klicken Sie auf die Insel, um sie zu öffnen.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Automatisch einklappen</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Schließt die Insel, sobald der Zeiger sie verlässt. Ist dies aus, klicken Sie irgendwo anders hin, um sie zu schließen.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Über Vollbild-Apps anzeigen</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Ist dies aus, hält sich die Insel aus Vollbild-Videos, Spielen und Präsentationen heraus.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Ziehen zum Umordnen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pille</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Gesprächssprache</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Englisch (Vereinigte Staaten)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Ein sehr langer Engine-Name, der Buchstaben in der Mitte verliert, nicht am Ende</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Form der Notizen</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Vorlesung oder Vortrag</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Einzelgespräch</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Vertriebs- oder Kundengespräch</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Ihre Rolle</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Produktmanagerin, Interviewer …</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Engineering-Lead</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Die Notizen konnten nicht geschrieben werden: Die Engine hat nicht rechtzeitig geantwortet. Versuchen Sie es erneut oder wählen Sie unter „Einrichtung“ eine andere Engine; das Transkript bleibt erhalten.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Bildschirmfoto entfernen</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Transkript kopieren</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Lautstärkemischer</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Stoppuhr – klicken zum Starten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Stoppuhr pausiert – klicken zum Fortsetzen, halten zum Zurücksetzen</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausiert, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Stoppuhr läuft – klicken zum Pausieren, halten zum Zurücksetzen</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>Läuft, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>Pausiert, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>Läuft, </translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} von {} belegt, Druck {}</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidgetLayout</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Speicher</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Systemmonitor</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Timer – klicken, um {} zu starten, halten, um die Dauer zu wählen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Timer läuft – klicken zum Pausieren, halten für eine andere Dauer</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Endet um {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Timer pausiert – klicken zum Fortsetzen, halten für eine andere Dauer</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausiert, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Die Zeit ist um – klicken zum Stoppen</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Timer für {} um {} abgelaufen</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Dauer wählen</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Zahl eingeben, dann Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Über einer Zahl scrollen oder sie anklicken und tippen</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Über einer Zahl scrollen, um sie zu ändern</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Endet um {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} verbleibend</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausiert, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>„Quartalsplanung mit dem Design-Team“ in Downloads gespeichert</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Musik erkennen</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} ist in dieser Version von Korvane noch nicht enthalten</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Dieser Computer kann wieder in den Ruhezustand</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Dieser Computer konnte nicht wach gehalten werden</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Zeigt Sie als aktiv</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Hält diesen Computer wach</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Zeigt Sie {} lang als aktiv</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Hält diesen Computer {} lang wach</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Tastatur entsperrt</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Tastatur konnte nicht gesperrt werden: Ein anderes Programm belegt sie</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Tastatur gesperrt – Esc halten zum Entsperren</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Tastatur für {} gesperrt</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Dieser Computer konnte nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Timer auf {} gestellt – endet um {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane kann Sie nicht als aktiv zeigen: Dieser Desktop lässt es den Zeiger nicht bewegen</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Teilweise bewölkt, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Tippen erlauben</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Kalender verbinden</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nichts geplant</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Teilnehmen</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Morgen · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {in # Min.} other {in # Min.}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>In {} wurde kein Kalenderordner gefunden. Legen Sie Ihre Kalender dort mit einem Synchronisationswerkzeug wie vdirsyncer ab und verbinden Sie dann erneut.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Der Kalenderzugriff ist für Korvane ausgeschaltet.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Meeting ohne Titel</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# später heute} other {+# später heute}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
</context>
<context>
    <name>IslandVoiceWidgets</name>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Hört zu – klicken zum Stoppen</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Jede App hört Stille</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stummschalten</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Hört nicht zu</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Zuhören starten</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} beenden</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Dieses Bild konnte nicht verwendet werden</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Zur Insel hinzufügen</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Wählen Sie Bilder für Ihren Hintergrund oder Ordner mit Bildern.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Hier gibt es keine Farben.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Hier gibt es keine Bilder.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Alle Bildschirme</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Vorheriges Hintergrundbild wiederherstellen</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Klicken Sie auf ein Bild, um es als Hintergrundbild zu verwenden.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Klicken Sie auf ein Bild, um es auf {} zu verwenden.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Klicken Sie auf ein Bild, um es auf allen Bildschirmen zu verwenden.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Dieser Ordner ist nicht mehr da.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux lässt Korvane die Bilder in diesem Ordner nicht sehen.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Datenschutzeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>In diesem Ordner sind noch keine Bilder.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>In Dateiverwaltung öffnen</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Zur Insel hinzufügen</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Wählen Sie Bilder für Ihren Hintergrund oder Ordner mit Bildern.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Wählen Sie die Bilderordner, die die Seite „Hintergrundbild“ zeigt.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>Die Seite „Hintergrundbild“ links der Inselmitte setzt die Bilder der Arbeitsumgebung, ihre Farben und Ihre eigenen Bilder.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Auf allen Arbeitsflächen zeigen</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Ein Bild, das Sie in der Insel wählen, kommt auf jede Ihrer Arbeitsflächen, nicht nur auf die sichtbare.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Jeder Bildschirm erhält zufällig ein neues Bild aus der Sammlung. Das Hintergrundbild wechselt nur, solange Korvane läuft.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ihre Bilder</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Bilder hinzufügen …</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>Die Seite „Hintergrundbild“ zeigt die Bilder in diesen Ordnern nach denen der Arbeitsumgebung. Korvane liest die Bilder nur, um sie verkleinert zu zeigen. Nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>In Dateiverwaltung zeigen</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Aktuelles Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Bilder oder Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Wie das Bild passt</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Weitere Hintergrundbilder in den Einstellungen …</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Nicht erlaubt</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Quellenangabe der Wetterdaten</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>H:{} T:{}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Wetter wird abgerufen …</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Meinen Standort verwenden</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Der Standortzugriff ist für Korvane aus.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Einstellungen öffnen …</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Wetter ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>{} Niederschlagswahrscheinlichkeit</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Höchstwert {}, Tiefstwert {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Wind {} aus {}, Böen bis {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Wind {} aus {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>UV {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>UV-Index {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>Sonnenschutz bis {} verwenden</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Sonnenschutz {}–{} verwenden</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Sonnenaufgang {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Sonnenuntergang {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Gefühlt {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Luftfeuchtigkeit {}, Taupunkt {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} in den nächsten 24 Stunden erwartet</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Ort wählen …</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Erlauben Sie Korvane, Ihren Standort zu verwenden, oder geben Sie in den Einstellungen einen Ort ein.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Erlauben Sie Korvane, Ihren Standort zu verwenden.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Meinen Standort verwenden</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Der Standortzugriff ist für Korvane aus.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Datenschutzeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Das Wetter konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Wetter ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Wetter wird abgerufen …</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Wetter wird abgerufen …</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Regen beginnt in # Min.} other {Regen beginnt in # Min.}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Schnee beginnt in # Min.} other {Schnee beginnt in # Min.}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Niederschlag beginnt in # Min.} other {Niederschlag beginnt in # Min.}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Regen endet in # Min.} other {Regen endet in # Min.}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Schnee endet in # Min.} other {Schnee endet in # Min.}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Niederschlag endet in # Min.} other {Niederschlag endet in # Min.}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Regen in der nächsten Stunde</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Schnee in der nächsten Stunde</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Niederschlag in der nächsten Stunde</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Regen wahrscheinlich gegen {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Schnee wahrscheinlich gegen {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Niederschlag wahrscheinlich gegen {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Stündliche Vorhersage</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Spätere Stunden</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Frühere Stunden</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Quellenangabe der Wetterdaten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Gerade aktualisiert</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Aktualisiert {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Mein Standort</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Ortszeit in {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane braucht Ihren Standort.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Meinen Standort verwenden</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Der Standortzugriff ist für Korvane aus.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Datenschutzeinstellungen öffnen …</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Aktualisierung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Wetter ist in dieser Ausgabe nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Wetter zeigen</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>Das Wetter an Ihrem Ort, auf der Startseite und auf einer eigenen Seite. Nichts wird abgerufen, bevor Sie unten einen Standort verbinden.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Auf einen Ort festgelegt</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Meinen Standort verwenden</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Die Ortungsdienste sind für Korvane aus. Schalten Sie sie in den Systemeinstellungen ein oder geben Sie unten einen Ort ein.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Diesem Computer folgen</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Dieser Ort wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Wetterdaten von Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>Das Lied, das in Ihrem Musikplayer läuft, mit seinen Steuerelementen.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>Das Wetter an Ihrem Ort.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>Das Meeting, in dem Sie sind, oder das nächste.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Stellen Sie Korvane eine Frage.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Den KI-Assistenten starten oder stoppen.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Mit einem Klick das Diktieren starten.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Alle Mikrofone auf einmal stummschalten.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Musik erkennen</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Herausfinden, was um Sie herum läuft.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Eine Stoppuhr starten, anhalten und zurücksetzen.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Einen Timer starten und ihm beim Herunterzählen zusehen.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Diesen Computer davon abhalten, in den Ruhezustand zu gehen.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Tastatur sperren</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Die Tastatur sperren, während Sie sie reinigen.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Einen Fokus ein- oder ausschalten.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Ein Bildschirmfoto von einem Teil des Bildschirms machen.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirm­aufnahme</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Den Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Eine Farbe von einer beliebigen Stelle des Bildschirms wählen.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Sich vor einem Gespräch in einem schwebenden Spiegel sehen.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>Was Sie zuletzt kopiert haben.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>Das letzte Ergebnis, einen Klick vom Rechner entfernt.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Die Emojis, die Sie am meisten verwenden.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Die Apps, die Sie oben am Bildschirm bereithalten.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Ihre neuesten Downloads, zum Öffnen oder Ziehen in jede App.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Systemmonitor</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>Wie ausgelastet Prozessor und Arbeitsspeicher sind.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Bildschirme</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>Die Helligkeit Ihrer Bildschirme, ein Ziehen entfernt.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Akku</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>Der Ladestand dieses Computers.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrich­tigungen</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Wie viele Sie noch nicht gelesen haben, und von welchen Apps.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Diesen Computer mit einem Klick sperren.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrund­bild</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Ihr Hintergrundbild und mit einem Klick ein neues.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Was heute fällig ist, einen Klick entfernt.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Von der Startseite entfernen</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Nach vorne</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Nach hinten</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Zur Startseite hinzufügen</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Bis zum Stoppen</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>KP Enter</source>
        <translation>Num Eingabe</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <source>F13</source>
        <translation>F13</translation>
    </message>
    <message>
        <source>F14</source>
        <translation>F14</translation>
    </message>
    <message>
        <source>F15</source>
        <translation>F15</translation>
    </message>
    <message>
        <source>F16</source>
        <translation>F16</translation>
    </message>
    <message>
        <source>F17</source>
        <translation>F17</translation>
    </message>
    <message>
        <source>F18</source>
        <translation>F18</translation>
    </message>
    <message>
        <source>F19</source>
        <translation>F19</translation>
    </message>
    <message>
        <source>F20</source>
        <translation>F20</translation>
    </message>
    <message>
        <source>KP 0</source>
        <translation>Num 0</translation>
    </message>
    <message>
        <source>KP 1</source>
        <translation>Num 1</translation>
    </message>
    <message>
        <source>KP 2</source>
        <translation>Num 2</translation>
    </message>
    <message>
        <source>KP 3</source>
        <translation>Num 3</translation>
    </message>
    <message>
        <source>KP 4</source>
        <translation>Num 4</translation>
    </message>
    <message>
        <source>KP 5</source>
        <translation>Num 5</translation>
    </message>
    <message>
        <source>KP 6</source>
        <translation>Num 6</translation>
    </message>
    <message>
        <source>KP 7</source>
        <translation>Num 7</translation>
    </message>
    <message>
        <source>KP 8</source>
        <translation>Num 8</translation>
    </message>
    <message>
        <source>KP 9</source>
        <translation>Num 9</translation>
    </message>
    <message>
        <source>KP .</source>
        <translation>Num ,</translation>
    </message>
    <message>
        <source>KP *</source>
        <translation>Num *</translation>
    </message>
    <message>
        <source>KP +</source>
        <translation>Num +</translation>
    </message>
    <message>
        <source>KP /</source>
        <translation>Num /</translation>
    </message>
    <message>
        <source>KP -</source>
        <translation>Num -</translation>
    </message>
    <message>
        <source>KP =</source>
        <translation>Num =</translation>
    </message>
    <message>
        <source>AudioRaiseVolume</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Stumm</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Bis zum Entsperren</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Über 100 Sprachen</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Systemsprachen</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# Sprache} other {# Sprachen}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Unterstützte Sprachen</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Von den Paketen des Systems bereitgestellt und aktualisiert. Korvane transkribiert in Ihrer Systemsprache.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Die gesprochene Sprache wird automatisch erkannt.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Transkribiert über 100 Sprachen in lateinischer, kyrillischer, chinesisch-japanisch-koreanischer und anderen Schriften.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Ziehen Sie die Ecken zum Zuschneiden und drücken Sie dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Wiederholen (Umschalt+Strg+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Speichern unter …</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Das Bild konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Die Änderungen an diesem Bildschirmfoto behalten?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht behalten.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Nicht behalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Änderungen behalten</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>Das Bild konnte nicht umgewandelt werden.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>Der Zuschnitt liegt außerhalb des Bildes.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>Das bearbeitete Bild konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Hervorheben</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Nummerierter Schritt</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Verpixeln</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Dünn</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Dick</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Aufnahme – {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Gestoppt – {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Beginnt in {} – sagen Sie, ob es aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Automatische Aufnahme ist eingestellt. Sie können das in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Dieses Meeting wird aufgenommen.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>Das Meeting ist zu Ende. Stopp in {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Kein Meeting geplant. Stopp in {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Übersprungen – es wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Keine Antwort, daher wurde nichts aufgenommen.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Die Aufnahme läuft weiter. Korvane fragt in einer Stunde erneut.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Gestoppt. Korvane nimmt dieses Meeting seltener von selbst auf.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Aufnahme gestoppt. Ihre Notizen sind gespeichert.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Jetzt aufnehmen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Weiter aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Aufnahme – {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane hat dies gestartet, weil dieses Meeting für automatische Aufnahme eingestellt ist. Ändern Sie das unter Einstellungen ▸ Kalender.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Aufnahme läuft noch</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Gestoppt – {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane hat diese Aufnahme gestoppt, nachdem sie lange gelaufen war. Ändern Sie das unter Einstellungen ▸ Kalender.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane hat diese Aufnahme gestoppt, weil das Meeting zu Ende war. Ändern Sie das unter Einstellungen ▸ Kalender.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Pegelanzeige des Eingangs</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Beenden Sie das laufende Diktat, bevor Sie dieses Modell neu installieren.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Nicht genug Speicherplatz. Benötigt werden {} frei; {} verfügbar.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane erreicht den Modellserver gerade nicht. Nichts wurde entfernt.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Unterstützte Sprachen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Erneut nach %1 suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 erneut versuchen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 auswählen</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Neu installieren</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>%1 neu installieren</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Die Dateien dieses Modells erneut herunterladen</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Heruntergeladenes Modell löschen</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Modell neu installieren</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Seine Sprachmodelle kommen mit den Paketen des Systems: Installieren Sie pocketsphinx-en-us (oder das Paket Ihrer Sprache) mit der Paketverwaltung und suchen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{} löschen?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Dadurch werden {} Speicherplatz frei. Sie können es jederzeit erneut herunterladen.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>{} neu installieren?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Dabei werden zuerst die aktuellen Dateien entfernt und dann {} erneut heruntergeladen. Bis dahin ist keine Spracherkennung verfügbar.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>Das aktive Modell transkribiert Ihre Stimme auf diesem Gerät. Nichts wird an einen Server gesendet.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Dateien eines Spracherkennungsmodells, das Korvane nicht mehr anbietet. Sie bleiben erhalten, bis Sie sie entfernen, da andere Apps auf diesem Computer sie ebenfalls nutzen könnten.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>Aus einer früheren Version von Korvane. Korvane verwendet sie nicht mehr.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Modell bereithalten</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Lädt das aktive Modell beim Start und hält es im Speicher, damit Ihr erstes Diktat sofort beginnt. Braucht mehr Arbeitsspeicher, solange Korvane läuft.</translation>
    </message>
</context>
<context>
    <name>MonitorValueText</name>
    <message>
        <source>{}/s</source>
        <translation>{}/s</translation>
    </message>
    <message>
        <source>{} rpm</source>
        <translation>{} U/min</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Warm</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Heiß</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Zu heiß</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energie</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>An bis Sonnenaufgang</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>An bis morgen</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>An bis später heute</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Willkommen bei Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Alltägliche Werkzeuge in Ihrer Insel. Sprechen Sie überall, wo Sie tippen können. Hilfe bei jedem Gespräch.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Sprechen Sie überall, wo Sie tippen</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Ihre Worte erscheinen dort, wo Sie tippen – in jeder App</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Text auswählen, Taste drücken</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Korrigieren, per Sprache umschreiben oder übersetzen – in jeder App</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Lernen Sie den KI-Assistenten kennen</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Ein Assistent für Gespräche, Meeting-Notizen und Chat</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Alltägliche Werkzeuge oben am Bildschirm</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Bereit zum Diktieren</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane braucht zwei Berechtigungen, um Sie zu hören und für Sie zu tippen.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Jetzt ausprobieren</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Es funktioniert in jeder App gleich.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>Alles bereit!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane finden Sie als Statussymbol und in Ihrer Insel.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane braucht Ihr Mikrofon, um Sie zu hören.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Loslegen</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Diktat starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Schritt {} von {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Schließen Sie die Schritte oben ab, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Wie sage ich höflich ein Meeting ab?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Fragen Sie, was Sie möchten …</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Antwortvorschlag</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenz</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>Bis morgen um neun.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Treffen wir uns um drei, um den Start durchzugehen.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ich bin gestern zu die meeting gegangen und hab mein notizen vergesst</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Ich wollte nur kurz Bescheid sagen, dass ich es morgen Nachmittag leider nicht zum Meeting schaffe.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Super – Ihre Auswahl wurde korrigiert.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Super – Ihre Auswahl wurde umgeschrieben.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Super – es funktioniert! Ihre Worte erscheinen genau hier.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Drücken Sie die Tasten, sagen Sie einen Satz und drücken Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Tippen Sie zweimal auf die Taste, sagen Sie einen Satz und tippen Sie dann erneut zweimal.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Halten Sie die Taste, sagen Sie einen Satz und lassen Sie dann los.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Drücken Sie die Tasten, sprechen Sie und drücken Sie sie dann erneut – die Übersetzung wird für Sie getippt.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Tippen Sie zweimal auf die Taste, sprechen Sie und tippen Sie dann erneut zweimal – die Übersetzung wird für Sie getippt.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Halten Sie die Taste, sprechen Sie und lassen Sie dann los – die Übersetzung wird für Sie getippt.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Drücken Sie bei ausgewähltem Text die Tasten.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Tippen Sie bei ausgewähltem Text zweimal auf die Taste.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Drücken Sie bei ausgewähltem Text die Taste.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Drücken Sie bei ausgewähltem Text die Tasten, sagen Sie „mach es kürzer“ und drücken Sie sie dann erneut.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Tippen Sie bei ausgewähltem Text zweimal auf die Taste, sagen Sie „mach es kürzer“ und tippen Sie dann erneut zweimal.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Halten Sie bei ausgewähltem Text die Taste, sagen Sie „mach es kürzer“ und lassen Sie dann los.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Tour überspringen</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Sie haben die Insel geöffnet.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Zeigen Sie auf den oberen Bildschirmrand, um sie zu öffnen.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Aufnahme läuft …</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Hört zu …</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Übungseditor</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Hierfür wird das KI-Modell benötigt.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>KI-Modell</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Tastenkürzel ändern …</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Ihre Tastenkürzel sind bereit, sobald Sie sich anmelden.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ich bin gestern zu die meeting gegangen und hab mein notizen vergesst</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Ich bin gestern zum Meeting gegangen und habe meine Notizen vergessen.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Ich wollte nur kurz Bescheid sagen, dass ich es morgen Nachmittag leider nicht zum Meeting schaffe.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Tut mir leid, ich schaffe es morgen Nachmittag nicht.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Könnten Sie mir den Bericht vor Mittag schicken?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Mach es kürzer</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Aus anderen Apps einfügen</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Einstellungen öffnen …</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>Der Download wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Erforderlich</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Wandelt Ihre Stimme in Text um, auf diesem Computer.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>KI-Modell</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Für Übersetzung, Textkorrekturen und den KI-Assistenten.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Werden erfragt, wenn eine Funktion sie erstmals braucht – oder erlauben Sie sie jetzt.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Drücken Sie Ihre Tastenkombination, um die Aufnahme zu starten und zu stoppen.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Tippen Sie zweimal auf die Sondertaste zum Starten, erneut zweimal zum Stoppen.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Halten Sie die Sondertaste zum Aufnehmen; loslassen, um den Text einzufügen.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Halten, um eine Übersetzung aufzunehmen; loslassen, um sie einzufügen.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Drücken, um aufzunehmen und in Ihre Zielsprache zu übersetzen.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Drücken, um den gerade ausgewählten Text zu korrigieren. (Halten wirkt hier wie einmaliges Drücken.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Drücken, um den gerade ausgewählten Text zu korrigieren.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Halten, während Sie Ihre Anweisung sprechen; loslassen, um sie anzuwenden.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Drücken, Anweisung sprechen, dann erneut drücken, um sie anzuwenden.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>Der Modellserver hat einen Fehler gemeldet ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>Die heruntergeladene Datei entsprach nicht dem, was Korvane erwartet hat.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Nicht genug Speicherplatz. Benötigt werden {} frei; {} verfügbar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Die heruntergeladene Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>{} ist in Ihrem lokalen Netzwerk nicht erreichbar. Wenn es läuft, prüfen Sie, ob die Firewall dieses Computers Korvane den Zugriff erlaubt.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>Der LLM-Server hat einen Fehler gemeldet ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Dieses Gespräch ist länger als das Kontextfenster des Modells. Legen Sie das Fenster unter Einstellungen ▸ Engine-Modelle fest oder wählen Sie ein Modell mit mehr.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Kein LLM-Server eingerichtet. Fügen Sie in den Einstellungen einen hinzu.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Laden Sie zuerst das lokale Modell herunter.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Der LLM-Server ist nicht erreichbar. Läuft er?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>Der LLM-Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>Der LLM-Server hat den API-Schlüssel abgelehnt.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>Das gewählte Modell ist auf dem Server nicht verfügbar.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>Der LLM-Server hat eine leere Antwort geliefert.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>Das Modell hat alle Tokens zum Nachdenken verbraucht. Schalten Sie das Reasoning aus oder verwenden Sie ein anderes Modell.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Das lokale Modell sieht keine Bildschirmfotos. Wählen Sie in den Einstellungen ein Modell mit Bildverständnis.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Der Text ist zu lang für die Verarbeitung.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Die lokale Verarbeitung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code ist nicht installiert. Installieren Sie es und richten Sie es dann unter Einstellungen ▸ Engine-Modelle ein.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code ist nicht angemeldet. Öffnen Sie ein Terminal, führen Sie „claude“ aus und melden Sie sich einmal an.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>Der Ordner, den dieses Modell liest, existiert nicht mehr. Wählen Sie ihn unter Einstellungen ▸ Engine-Modelle erneut.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude antwortet gerade nicht. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude ist gerade überlastet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude hat gerade sein Anfragelimit erreicht. Versuchen Sie es in Kürze erneut.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude ist nicht rechtzeitig fertig geworden. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>Der LLM-Server hat seine Antwort als Stream gesendet, den Korvane nicht lesen kann. Schalten Sie das Streaming für dieses Modell auf dem Server aus.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Dieses Gespräch ist länger als das Kontextfenster des Modells ({count, plural, one {# Token} other {# Tokens}}). Legen Sie unter Einstellungen ▸ Engine-Modelle ein größeres Fenster fest oder wählen Sie ein Modell mit mehr.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Lokale Textbereinigung, die Füllwörter entfernt und die Zeichensetzung in über 140 Sprachen korrigiert, auch in solchen, die andere lokale Modelle nicht abdecken.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Über 140 Sprachen</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>Doppelt so groß wie E2B, für stärkere Übersetzungen und besseres Befolgen von Anweisungen. Langsamer bei jeder Anfrage und ein größerer Download.</translation>
    </message>
    <message>
        <source>≈ 4.2 GB</source>
        <translation>≈ 4,2 GB</translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation>Der Modellordner konnte nicht angelegt werden ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Das Modell konnte nicht an seinen Platz verschoben werden ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Aktualisierung fehlgeschlagen: {} Ihr aktuelles Modell ist unverändert.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>In Verwendung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 erneut versuchen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 herunterladen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 aktualisieren</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 verwenden</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Heruntergeladenes Modell löschen</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen …</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Modell aktualisieren</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{} löschen?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Dadurch werden {} Speicherplatz frei. Sie können es jederzeit erneut herunterladen.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>{} aktualisieren?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Lädt {} herunter. Ihre aktuelle Version funktioniert weiter, bis die neue geprüft ist.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Sie nutzen eine getaktete Verbindung.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Der Text ist zu lang für die Verarbeitung.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>Auf diesem Computer</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Spracherkennung</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>Diktate, der KI-Assistent und Meetings werden auf diesem Computer transkribiert. Ihre Stimme wird nie hochgeladen.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Was Korvane speichert</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Transkriptionen, Notizen, Aufnahmen, Bildschirmfotos, der Verlauf der Zwischenablage und Statistiken werden nur auf diesem Computer gespeichert.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Auf diesem Computer gelesen und nie verändert.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Wenn die Erinnerungen verbunden sind, werden Ihre Erinnerungslisten auf diesem Computer gelesen und nur dann ergänzt, abgehakt oder verschoben, wenn Sie darum bitten. Ihre anderen Geräte erhalten sie über das, was diese Listen synchronisiert, wie jede Erinnerung. Sonst wird nichts gesendet.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>Der Kameraspiegel zeigt Ihre Kamera auf diesem Computer, solange er auf dem Bildschirm geöffnet ist, und nie, während der Computer gesperrt ist. Nichts wird aufgenommen, gespeichert oder gesendet.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Bei Benachrichtigungen oben am Bildschirm wird jedes Banner Ihrer Apps auf diesem Computer gelesen, um es dort zu zeigen. Die Benachrichtigungen-Seite hält sie im Speicher, bis Korvane beendet wird. Nichts wird auf die Festplatte geschrieben oder gesendet.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Wenn Downloads eingeschaltet sind, werden Namen, Größen und Arten der Dateien in den gewählten Ordnern sowie die Seiten, von denen sie kamen, auf diesem Computer gelesen, um sie oben am Bildschirm aufzulisten. Nichts wird gesendet.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>Die Hintergrundbild-Seite liest die Bilder und Ordner, die Sie auf diesem Computer hinzugefügt haben, um sie klein zu zeigen. Nichts wird gesendet.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>KI-Engines</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Jede Funktion läuft auf der Engine, die in den Einstellungen für sie gewählt ist. Das eingebaute Modell oder ein Server auf diesem Computer wie Ollama oder LM Studio sendet nichts; ein Cloud-Anbieter erhält den Text, den die Funktion bearbeitet.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Teilnehmernamen</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Namen aus Ihrem Kalender gehen zusammen mit dem Meeting an {}. Schalten Sie das unter Einstellungen ▸ Kalender aus.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Sitzungstitel</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Wenn eine Sitzung endet, gehen ihr Transkript und die Namen Ihrer Reihen an {}, um ihr einen Titel und eine Zusammenfassung zu geben.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Um zu antworten, kann Claude auch Webseiten durchsuchen und öffnen. Ihre Dateien kann es nicht ändern. Ihre Einstellungen für Claude Code bestimmen, wohin seine Läufe gehen – an Anthropic oder einen anderen Anbieter.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Beim Start kann Korvane es auch fragen, welche Konnektoren es verwenden kann.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Online-Funktionen</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>Der Wetterdienst erhält den Ort, für den Sie das Wetter abgefragt haben. Ebenso der Kartendienst, um den Ort und seine Zeitzone zu benennen – oder den Ort, den Sie eingegeben haben, um ihn zu finden.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Liedtexte</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) erhält Titel, Interpret, Album und Länge des laufenden Lieds und welche Version von Korvane fragt.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Für ein Lied, dessen Player kein Cover zeigt, erhält der Dienst iTunes Search ({}) Titel und Interpret und Ihre Region, um eines zu finden.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Musik erkennen</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam erhält einen Fingerabdruck des Klangs – nur wenn Sie „Musik erkennen“ drücken. „Zu Shazam hinzufügen“ speichert das Lied in Ihrer eigenen Shazam-Bibliothek.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane selbst</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane fragt {} automatisch nach einer neueren Version.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane fragt {} nur dann nach einer neueren Version, wenn Sie suchen.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Modell-Downloads</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face liefert die Spracherkennungs- und Sprachmodelle, die Sie herunterladen. Das Spracherkennungsmodell des Systems wird von seiner Paketverwaltung installiert.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Nichts wird gesendet: Der Server unter {} ist auf diesem Computer.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Nichts wird gesendet: Es läuft auf diesem Computer.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Ebenso die Dateien, die Claude in „{}“ liest.</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Nicht in Verwendung</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Gesendet an {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Datenschutzdetails</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Was auf diesem Computer bleibt und was wohin geht, so wie Korvane gerade eingerichtet ist.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>Auch die KI läuft auf diesem Computer.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>Text für {} geht an {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>Text für {} verlässt diesen Computer.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>{} öffnen</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Das Modell entscheiden lassen</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · Nicht heruntergeladen</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Diktieren</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Der LLM-Server ist nicht erreichbar. Läuft er?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Laden Sie zuerst das Spracherkennungsmodell herunter.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Laden Sie zuerst das Übersetzungsmodell herunter.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Laden Sie zuerst das Bereinigungsmodell herunter.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Ausgewählter Text</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Lokal · Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Lokal · von allen Funktionen geteilt</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Lokal · Nicht heruntergeladen</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Liest einen Projektordner · Sekunden bis Minuten</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Übersetzung anzeigen in</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Bereinigungs-Engine</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Übersetzungs-Engine</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Für jedes Diktat verwendet, übersetzt oder nicht.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Für jedes Diktat verwendet.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Verwendet von Bereinigung, „Auswahl korrigieren“ und „Auswahl bearbeiten“.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Verwendet von „Diktat übersetzen“ und „Auswahl übersetzen“.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane erreicht Ihre Erinnerungen nicht.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Diese Erinnerung gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Diese Liste kann nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Früher</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Erinnerung gesetzt, ohne Datum.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Erinnerung gesetzt für {}</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>{} ({})</source>
        <translation>{} ({})</translation>
    </message>
</context>
<context>
    <name>ReminderQuickTime</name>
    <message>
        <source>This Evening</source>
        <translation>Heute Abend</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Dieses Wochenende</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Werktags</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Alle 2 Wochen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Wiederholung</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>„{}“ hinzugefügt</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>„{}“ erledigt – nächstes Mal {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>„{}“ erledigt</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>„{}“ auf {} verschoben</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>„{}“ hat jetzt kein Datum</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>In „{}“ umbenannt</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>„{}“ gelöscht</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>„{}“ als unerledigt markiert</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Wählen Sie Ihren Server oder Anbieter, um die Adresse unten vorauszufüllen.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Anbieter</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Wie diese Engine in den Modellauswahlen des Assistenten heißt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>Der Modellname, wie Ihr Server ihn auflistet (z. B. in Ollama oder LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>Das Kontextfenster ist, wie viel Gespräch das Modell fassen kann, in Tokens. „Verbindung testen“ trägt es ein, wenn der Server es meldet; sonst geben Sie es ein oder lassen es leer, dann wird ein vorsichtiger Standardwert angenommen. Stimmt der Wert, lassen sich lange Meetings in möglichst wenigen Durchläufen zusammenfassen.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Dieser Anbieter erfordert einen API-Schlüssel.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Modellname</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>Kontextfenster</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Dieses Modell löschen?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>Der gespeicherte API-Schlüssel konnte nicht gelesen werden: {} Er bleibt, wie er ist, es sei denn, Sie geben einen neuen ein.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Funktionsprüfung</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Ein API-Schlüssel darf keinen Zeilenumbruch enthalten.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Verbunden · {count, plural, one {# Modell} other {# Modelle}} · {window, plural, one {# Token Kontext} other {# Tokens Kontext}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Verbunden · {count, plural, one {# Modell} other {# Modelle}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Erreichbar, aber „{}“ ist auf dem Server nicht aufgeführt.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Bereit · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Bereit · {version} · {count, plural, one {# Konnektor} other {# Konnektoren}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>Der API-Schlüssel konnte nicht gespeichert werden, daher wurde nichts gespeichert: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>Der API-Schlüssel konnte nicht entfernt werden, daher wurde das Modell behalten: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Lokale Agenten</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Lokale Server</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Cloud-Anbieter</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modell bearbeiten</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Der Port muss eine ganze Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>Das Kontextfenster muss eine ganze Zahl an Tokens von {least, number} bis {most, number} sein.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>API-Schlüssel (opt.)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code ist auf diesem Computer für {} eingerichtet.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Ihr Gespräch und die Dateien, die Claude in diesem Ordner liest, gehen an Anthropic oder dorthin, wohin Ihre Claude-Code-Einstellungen sie senden.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Ihr Gespräch und die Dateien, die Claude in „{}“ liest, gehen an {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude kann auch Webseiten suchen und öffnen. Es kann diesen Ordner lesen und durchsuchen, Ihre Dateien aber nicht ändern.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Dieser Server ist nicht auf diesem Computer, daher verlässt Ihr Text Ihr Gerät – und er wird über eine unverschlüsselte Verbindung gesendet.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Dieser Server ist nicht auf diesem Computer, daher verlässt Ihr Text Ihr Gerät.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Gesprochene Phrase</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Regel löschen</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Weiter halten …</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Esc noch etwas länger halten</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Esc halten zum Beenden</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Bildschirmreinigung</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>Die Tastatur ist gesperrt und der Bildschirm dunkel, sodass Sie beides sauber wischen können. Schlieren sieht man auf Schwarz am besten.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Bildschirmaufnahme {} um {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 – am kompatibelsten</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC – kleinere Dateien</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Ziehen Sie über den Teil des Bildschirms, der aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Klicken Sie auf das Fenster, das aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Den ganzen Bildschirm aufnehmen</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Klicken Sie auf das Fenster, das aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Ziehen Sie über den Teil des Bildschirms, der aufgenommen werden soll</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Leertaste drücken, um einen Bereich aufzuziehen</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Leertaste drücken, um ein Fenster zu wählen</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Ganzen Bildschirm aufzeichnen</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Fenster aufzeichnen</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Bereich aufzeichnen</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>Die Berechtigung zur Bildschirmaufnahme wird benötigt. Diese Sitzung lässt Programme den Bildschirm nicht lesen: Korvane nimmt ihn in einer X11-Sitzung auf, melden Sie sich also in einer an und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Kein Fenster zum Aufnehmen – auf diesem Bildschirm ist nur Korvane geöffnet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Der Bildschirm konnte nicht aufgenommen werden.</translation>
    </message>
</context>
<context>
    <name>ScreenshotFileName</name>
    <message>
        <source>yyyy-MM-dd</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>Screenshot {} at {}</source>
        <translation>Bildschirmfoto {} um {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>In voller Größe öffnen</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Beantworten, was auf diesem Bild ist</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Beantworten, was auf diesem Bildschirmfoto ist</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Anmerkungen – </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Ziehen Sie über das, was Sie aufnehmen möchten</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Klicken Sie auf das Fenster, das Sie aufnehmen möchten</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Den ganzen Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Ziehen Sie über Text, um ihn zu kopieren</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Angeheftetes Bildschirmfoto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Undurchsichtig machen</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Durchscheinend machen</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Aufnahmegröße in Pixeln</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Bild speichern …</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Meist Ihre eigene Sprache, da Sie fremdsprachigen Text lesen. Ihr ausgewählter Text wird nie verändert.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Ausgewählten Text übersetzen in</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>„Auswahl korrigieren“ und „Auswahl bearbeiten“ verwenden die Bereinigungs-Engine, „Auswahl übersetzen“ die Übersetzungs-Engine. Mit dem lokalen Modell verlässt nichts diesen Computer.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Bereinigungs-Engine</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Übersetzungs-Engine</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Nicht ausgewählt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Name der Sitzung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Label für diese Sitzung</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Das ist nicht das richtige Meeting – diese Sitzung trennen</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Meeting trennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Labels …</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Gäste: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Aufnahme – wird benannt, wenn das Meeting endet</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Aufnahme – wird benannt, wenn die Sitzung endet</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Wird zusammengefasst …</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Ausgewählt – klicken zum Abwählen</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Klicken, um diese Sitzung auszuwählen</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Dieses Gespräch ist geöffnet und wird aufgenommen</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Dieses Gespräch wird noch aufgenommen – klicken, um dorthin zurückzukehren</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Dieses Gespräch ist im Bereich geöffnet</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Diese Sitzung öffnen</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Diese Sitzung diesem Meeting zuordnen</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Diese Sitzung dieser Reihe zuordnen</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Wählen …</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Zugriff nötig</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Korvane-Einstellungen</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Die Einstellungen für {} sind in dieser Version von Korvane noch nicht enthalten.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>Das lokale Modell wird über die Fragezeile heruntergeladen, wenn Sie es zum ersten Mal brauchen.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Spracherkennungsmodell</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Modell bereithalten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Neu installieren</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Bei Stille stoppen</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Stoppen nach</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Feineinstellung</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Mindestdauer der Sprache</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc während der Aufnahme</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Toneffekt abspielen</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Text tippen statt einfügen</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Diktierten Text in der Zwischenablage behalten</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Stimmschwelle</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Stille-Zeitlimit</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Mit Esc stoppen</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Audio nach Esc verarbeiten</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Direkte Eingabe</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Text in Zwischenablage speichern</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Wortschatz</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Ersetzungen</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Wörterbuch</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Sprachbefehle</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Neuer Absatz</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Gesprochene Phrase</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Bereinigung</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Transkriptionen bereinigen</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>KI-Bereinigung</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Füllwörter</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Zeichensetzung</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Bereinigungs-Engine</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Bereinigungsmodell bereithalten</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Diktat übersetzen in</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Tastenkürzel für Übersetzung</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Zielsprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Übersetzungs-Engine</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Übersetzen in</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Transkriptionsverlauf speichern</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Transkriptionen aufbewahren</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Angeheftet</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Transkriptionen durchsuchen</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkriptionen</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Diktate</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Gesparte Zeit</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Diktierte Wörter</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Diktierzeit</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Nutzung</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Wochenbericht</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Jede Woche benachrichtigen</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Startseite &amp; Sperrbildschirm</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Bildschirmfotos</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Wach halten</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Live-Aktivitäten</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Systemton</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Korvane-Insel</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Beim Überfahren öffnen</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Automatisch einklappen</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Über Vollbild-Apps anzeigen</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pille</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Push-to-Talk</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Eingangspegel</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Gesprochene Sprache</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Automatisch erkennen</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Diktiersprache</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Ausgewählten Text übersetzen in</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Sprachbearbeitung</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Umschreiben</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Übersetzung anzeigen in</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Interview</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Meeting</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Gespräch</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Fragen automatisch beantworten</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Deckkraft des Fensters</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Sitzungsverlauf</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Assistenzsitzungen speichern</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Sitzungen aufbewahren</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat in der Insel</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Sitzungsvorlagen</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Meeting-Ergebnis</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Form der Notizen</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Wiederkehrende Reihe</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Wer sonst am Meeting teilnimmt</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Wer Sie sind</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Audioquellen</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Ihre Stimme (Mikrofon)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Lautsprecherecho unterdrücken</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Automatikmodus</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Meetings</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Teilnehmende</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Wer sonst</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Kalender</translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation>Outlook</translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation>Exchange</translation>
    </message>
    <message>
        <source>iCloud</source>
        <translation>iCloud</translation>
    </message>
    <message>
        <source>Attach</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Teilnehmernamen</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Meinen Kalender verbinden</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Beobachtete Kalender</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Bevor ein Meeting beginnt</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Wenn das Meeting endet</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Assistenzsitzungen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Engine-Modelle</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Remote-Modelle</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>LLM-Server</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Modell hinzufügen</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Lokales Modell</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Modellaktualisierung</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doppeltippen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Sondertaste</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Zuhören starten oder stoppen</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Meeting aufnehmen</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Tastenkürzel im Bereich</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Bildschirmfotos und Aufnahmen</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Text erfassen</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Bildschirmaufnahme starten oder stoppen</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Ausgewählter Text</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Widgets bearbeiten</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Als Nächstes</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Sperrbildschirm</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Widgets auf dem Sperrbildschirm zeigen</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Zugriff auf Erinnerungen</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Neue Erinnerungen in</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listen</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Wenn eine Erinnerung fällig ist</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Auf der Insel zeigen</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Per Sprache hinzufügen</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Aktuelle Wiedergabe</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Aktuelle Wiedergabe zeigen</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Cover online suchen</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Synchronisierte Liedtexte</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Zugriff auf Musik</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Wetter zeigen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Auf allen Arbeitsflächen zeigen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Sammlung</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ihre Bilder</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Bilder hinzufügen …</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen …</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Verlauf der Zwischenablage führen</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Einträge aufbewahren</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Klick auf einen Eintrag</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Ignorierte Apps</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>App hinzufügen …</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Downloads in der Insel anzeigen</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Fortschritt auf der Insel anzeigen</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Melden, wenn ein Download fertig ist</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>App-Benachrichtigungen</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Benachrichtigungen auf der Insel zeigen</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Liste der Benachrichtigungen führen</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Apps, die in der Ecke bleiben</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>In einem Ordner speichern</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Fensterschatten einbeziehen</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Letzte Bildschirmfotos behalten</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Bildschirmaufnahmen</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Mikrofon aufnehmen</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Systemton aufnehmen</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Klicks zeigen</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Spiegelbild</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Kamerazugriff</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Zurück unter die Insel</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Aktiv bleiben</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Diktat auf der Insel zeigen</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Bis zum nächsten Meeting herunterzählen</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Auf der Insel nach Meetings fragen</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>KI-Assistenten auf der Insel zeigen</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Lautstärke und Helligkeit</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Akku schwach</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Kabellose Kopfhörer</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststelltaste</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Keine Ergebnisse</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>{} links</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>{} rechts</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Taste {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Bereits von einer anderen Anwendung belegt</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Diese Tastatur hat keine solche Taste</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Diese Tastatur hat keine Taste für eine der Sondertasten</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>Die Arbeitsumgebung hat dieses Tastenkürzel abgelehnt</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Klicken Sie in das Feld und drücken Sie Ihr Tastenkürzel</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Bereits von der Arbeitsumgebung belegt · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Fügen Sie eine Sondertaste hinzu (Strg/Alt/Super), um Konflikte beim Tippen zu vermeiden</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Bereits von {} belegt</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Tipp: Wählen Sie eine Seite (z. B. {} rechts), damit das Halten der Taste bei alltäglichen Tastenkürzeln nie eine Aufnahme startet</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Verfügbar</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Mit dieser Tastaturbelegung nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Anwendungsstarter</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Emoji-Auswahl</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>App-Umschalter</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Bildschirmfoto eines Bereichs</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Bildschirmfoto-Werkzeuge</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>App beenden</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>App ausblenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doppeltippen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (im Bereich)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Assistent: Antworten</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Assistent: Zuhören</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Meeting aufnehmen</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Text erfassen</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Bildschirmaufnahme starten oder stoppen</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Kameraspiegel anzeigen</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Info zu</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Standard-Tastenkürzel wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Diktat übersetzen</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Auswahl korrigieren</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Auswahl bearbeiten</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Halten Sie die Sondertaste, um aufzunehmen, wie beim Funkgerät; loslassen, um zu stoppen und den Text einzufügen.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Drücken Sie Ihr Tastenkürzel, um die Aufnahme zu starten; erneut drücken, um zu stoppen.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>Die Übersetzung braucht eine bereite Engine – richten Sie eine unter Einstellungen ▸ Diktat ▸ Übersetzung ein, wo Sie auch die Zielsprache wählen.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Ein eigenes Tastenkürzel, das aufnimmt und in Ihre Zielsprache übersetzt, statt zu transkribieren.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Halten, um eine Übersetzung aufzunehmen; loslassen, um sie einzufügen.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Drücken, um aufzunehmen und in Ihre Zielsprache zu übersetzen.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Sagen Sie, woran und wann erinnert werden soll – „Tolvi morgen um 5 anrufen“, „in 20 Minuten die Wäsche rausholen“ –, und es landet in Ihren Erinnerungen. Die Insel zeigt, was sie verstanden hat, mit „Rückgängig“ und einem Klick zu einer anderen Zeit. Das funktioniert, sobald Korvane Ihre Erinnerungen erreicht: Verbinden Sie sie auf der Erinnerungen-Seite der Insel.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Doppeltippen, sagen, erneut doppeltippen.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Halten, während Sie es sagen, dann loslassen.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Drücken, sagen, erneut drücken – oder halten, während Sie sprechen.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Drücken zum Starten, erneut drücken zum Setzen – oder halten, während Sie sprechen.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Auswahl übersetzen</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Wählen Sie beliebigen Text aus und drücken Sie dieses Tastenkürzel, um seine Übersetzung zu sehen – Ihr Text wird nie verändert.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Übersetzt den Text, den Sie in einer beliebigen App ausgewählt haben, und zeigt ihn auf einer Karte aus der Insel – in einem eigenen Fenster, wenn das Diktat dort nicht erscheint –, bereits in die Zwischenablage kopiert. Das Original wird nie angetastet. Wählen Sie die Zielsprache unter Einstellungen ▸ Ausgewählter Text. Es verwendet die Übersetzungs-Engine; mit dem lokalen Modell verlässt nichts diesen Computer. Ist kein Text ausgewählt, passiert nichts.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Drücken, um den gerade ausgewählten Text zu übersetzen.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Drücken, um den gerade ausgewählten Text zu übersetzen. (Halten wirkt hier wie einmaliges Drücken.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Wählen Sie beliebigen Text aus und drücken Sie dieses Tastenkürzel, um Grammatik, Rechtschreibung und Zeichensetzung direkt zu korrigieren.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Korrigiert den Text, den Sie in einer beliebigen App ausgewählt haben – Grammatik, Rechtschreibung, Zeichensetzung und Großschreibung – und ersetzt ihn direkt. Die Sprache wird automatisch erkannt und nie geändert; nur eindeutige Fehler werden angefasst, Ihre Wortwahl bleibt, und ein einziges Rückgängig (Strg+Z) macht es ungeschehen. Es verwendet dieselbe Engine wie die Bereinigung; mit dem lokalen Modell verlässt nichts diesen Computer. Ist kein Text ausgewählt, passiert nichts.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Drücken, um den gerade ausgewählten Text zu korrigieren.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Drücken, um den gerade ausgewählten Text zu korrigieren. (Halten wirkt hier wie einmaliges Drücken.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Wählen Sie beliebigen Text aus, drücken Sie dieses Tastenkürzel und sagen Sie, was geändert werden soll – die Umformulierung ersetzt Ihre Auswahl.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Schreibt den Text, den Sie in einer beliebigen App ausgewählt haben, nach Ihrer gesprochenen Anweisung um – „mach es kürzer“, „mach Stichpunkte daraus“, „antworte, dass ich Dienstag nicht kann“. Das Ergebnis ersetzt die Auswahl direkt, und ein einziges Rückgängig (Strg+Z) macht es ungeschehen. Es verwendet dieselbe Engine wie die Bereinigung; mit dem lokalen Modell verlässt nichts diesen Computer. Ist kein Text ausgewählt, passiert nichts.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Drücken, Anweisung sprechen, dann erneut drücken, um sie anzuwenden.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Halten, während Sie Ihre Anweisung sprechen; loslassen, um sie anzuwenden.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>KI-Assistent</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Drücken, um den Bereich des KI-Assistenten ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Blendet den Bereich des KI-Assistenten ein oder aus – wie „KI-Assistent anzeigen“ im Menü des Statussymbols.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antworten</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Drücken, um die letzte Frage zu beantworten, ohne das Gespräch zu verlassen.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Funktioniert aus jeder App, sodass Sie nie in den Bereich klicken müssen, um eine Antwort zu bekommen – das, was den Assistenten vor der Kamera am ehesten verraten würde. Der Bereich erscheint, falls er ausgeblendet war.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Drücken, um die letzte Frage aus jeder App zu beantworten.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Zuhören starten oder stoppen</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Drücken, um das Zuhören des Assistenten aus jeder App zu starten oder zu stoppen.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Startet oder stoppt die Transkription des Gesprächs, ohne den Bereich in den Vordergrund zu holen. Der Bereich erscheint, damit der Zuhörstatus sichtbar ist.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Drücken, um das Zuhören zu starten; erneut drücken, um zu stoppen.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Meeting aufnehmen</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Drücken, um aus jeder App ein Meeting aufzunehmen; erneut drücken, um zu stoppen.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Nimmt ein Meeting auf, das niemand geplant hat, und öffnet es auf der Meetings-Seite der Insel – oder stoppt, während ein Meeting aufgenommen wird, die Aufnahme und arbeitet sie aus.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Drücken, um ein Meeting aufzunehmen; erneut drücken, um zu stoppen.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Diese funktionieren aus jeder App, auch wenn der Bereich ausgeblendet ist.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Bildschirmfotos und Aufnahmen</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Drücken, um aus jeder App ein Bildschirmfoto von einem Teil des Bildschirms zu machen.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Öffnet die Auswahl – ziehen Sie über das Gewünschte, oder drücken Sie die Leertaste und klicken Sie auf ein Fenster. Das Bildschirmfoto landet dort, wohin Einstellungen ▸ Insel es schickt, und fällt aus der Insel. So nehmen Sie ein geöffnetes Menü auf: Ein Klick auf die Insel würde es schließen.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Drücken, um ein Bildschirmfoto von einem Teil des Bildschirms zu machen.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Text erfassen</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Drücken, dann über beliebigen Text auf dem Bildschirm ziehen, um ihn zu kopieren.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Liest die Wörter in dem Teil des Bildschirms, den Sie auswählen – in einem Bild, einem Video, einem Fenster, das keine Auswahl zulässt – und legt sie in die Zwischenablage. Alles wird auf diesem Computer gelesen.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Drücken, dann über Text ziehen, um ihn zu kopieren.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Bildschirmaufnahme starten oder stoppen</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Drücken, um aus jeder App den Bildschirm aufzunehmen; erneut drücken, um zu stoppen und zu speichern.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Öffnet die Aufnahmeauswahl – ziehen Sie über einen Bereich oder klicken Sie auf ein Fenster und drücken Sie dann die Eingabetaste. Während der Aufnahme stoppen dieselben Tasten sie, und die Aufnahme fällt aus der Insel, gespeichert dort, wo Einstellungen ▸ Insel es festlegt.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Drücken, um die Aufnahme zu starten; erneut drücken, um zu stoppen.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbwähler</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Drücken, um eine Farbe von einer beliebigen Stelle des Bildschirms zu wählen.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Drücken, um eine Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Kameraspiegel</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Kameraspiegel anzeigen</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Drücken, um sich aus jeder App in einem schwebenden Spiegel zu sehen; erneut drücken, um ihn zu schließen.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Öffnet den Kameraspiegel unter der Insel oder dort, wo Sie ihn zuletzt gelassen haben. Ziehen Sie ihn an eine beliebige Stelle, ändern Sie seine Größe an den Rändern und zeigen Sie darauf für seine Optionen. Die Kamera geht aus, sobald der Spiegel sich schließt.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Drücken, um den Spiegel zu zeigen oder zu schließen.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Mikrofon stummschalten</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Drücken, um alle Mikrofone auf einmal stummzuschalten; erneut drücken, um die Stummschaltung aufzuheben.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Schaltet jedes Mikrofon dieses Computers stumm, sodass jede App – ein Videoanruf, ein Browser-Tab – Stille hört, egal in welcher Sie sind. Die Insel zeigt das Mikrofon durchgestrichen, bis Sie die Stummschaltung aufheben. Auch das Diktat hört die Stille.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Drücken, um alle Mikrofone stummzuschalten oder die Stummschaltung aufzuheben.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Insel</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Drücken, um die Insel aus jeder App zu öffnen oder zu schließen.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Öffnet die Insel auf dem Bildschirm, an dem Sie arbeiten, auf der zuletzt gezeigten Seite – wie „Insel öffnen“ im Menü des Statussymbols. Erneut drücken, um sie zu schließen.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Schnellsteuerung</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Drücken, um die Schnellsteuerung in der Insel ein- oder auszublenden.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Öffnet die Insel auf ihrer Seite „Schnellsteuerung“, mit jeder Funktion von Korvane als Kachel – schalten Sie jede ein oder aus und ändern Sie die Sprache, in der Sie diktieren oder in die Sie übersetzen, oder das Modell, ohne die Einstellungen zu öffnen. Auch langes Drücken der Diktieren-Schaltfläche in der Insel öffnet sie.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane fragen</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Drücken, um Korvane aus jeder App eine Frage zu stellen.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Öffnet die Insel auf ihrer Chat-Seite, bereit für eine Frage. Tippen Sie – oder diktieren Sie mit Ihrem Aufnahme-Tastenkürzel – und drücken Sie die Eingabetaste: Die Antwort erscheint direkt darunter, im laufenden Gespräch. „Neuer Chat“ beginnt ein neues. Ein Gespräch, das der Assistent aufnimmt, läuft weiter.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Drücken, um die Korvane-Einstellungen aus jeder App zu öffnen.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Öffnet das Fenster der Korvane-Einstellungen von überall – wie „Einstellungen …“ im Menü des Statussymbols, funktioniert aber, während eine andere App aktiv ist.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Diktat</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Ausgewählter Text</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Halten wirkt hier wie einmaliges Drücken.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Dieses Tastenkürzel funktioniert, solange der Assistenzbereich den Fokus hat.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Macht den Zeiger überall zum Fadenkreuz – klicken Sie auf ein Pixel, um seine Farbe zu kopieren, oder drücken Sie Esc. So nehmen Sie eine Farbe aus einem geöffneten Menü auf: Ein Klick auf die Insel würde es schließen.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Tastenkürzel im Bereich</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Funktionieren, solange der Assistenzbereich im Vordergrund ist, und auf der Meetings-Seite der Insel.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Ein globales Tastenkürzel mit denselben Tasten hat Vorrang vor dem Bereich.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Standards des Bereichs wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Tastenkürzel: %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Sondertaste</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Eine Sondertaste drücken …</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Auf beiden Seiten auslösen</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>Die Spracherkennung für {} ist auf diesem Computer nicht installiert. Installieren Sie sie mit der Paketverwaltung des Systems (PocketSphinx-Sprachmodelle).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Es ist keine Spracherkennung installiert.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Unbekannte Spracherkennungs-Engine.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Gesparte Zeit</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Diktierte Wörter</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # Wort pro Sitzung} other {≈ # Wörter pro Sitzung}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Diktierzeit</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>Die gesparte Zeit vergleicht Ihre Diktierzeit mit dem Tippen derselben Wörter bei {count, plural, one {# Wort} other {# Wörtern}} pro Minute. Gespeichert werden nur Zahlen – nie Ihr Text.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# Wort} other {# Wörter}} · {sessions, plural, one {# Sitzung} other {# Sitzungen}} · {saved} gespart</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Noch keine Aktivität</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Diktieren Sie etwas, dann erscheint Ihre Nutzung hier.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Wörter pro Tag</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Wochenbericht</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Jede Woche benachrichtigen</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Eine kurze Zusammenfassung jede Woche – diktierte Wörter und die Zeit, die Sie durch Sprechen statt Tippen gespart haben.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zurücksetzen …</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Alle Statistiken zurücksetzen?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Damit werden alle Nutzungszähler endgültig gelöscht. Ihr Transkriptionsverlauf ist nicht betroffen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Ältere Modelldateien</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Ältere Modelldateien löschen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} freigeben</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Dadurch werden {} Speicherplatz frei.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux selbst: der Kernel, der Displayserver und die übrigen Systemprozesse, zusammengezählt.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Arbeitsspeicher: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Energie: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Prozesse: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Dieser Computer läuft heiß, und Linux bremst ihn, um ihn zu kühlen.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>Thermischer Zustand: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>von {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Speicherdruck: {}. Der Druck, nicht die belegte Menge, zeigt, ob dieser Computer genug Arbeitsspeicher hat – Linux nutzt den Rest absichtlich als Cache.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Zwischengespeicherte Dateien: {} – Speicher, den Linux sofort freigibt, wenn eine App ihn braucht</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} von {} belegt, Druck {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Empfangen {} · Gesendet {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} frei</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Fast voll</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>{} von {} verfügbar</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Lesen {} · Schreiben {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Lüfter {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Lüfter aus</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Effizienzkerne: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Leistungskerne: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Kerne: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Laufzeit: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Systemprozesse</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>Dieses Feld nimmt nur Ziffern an.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Dieses Feld fasst höchstens {count, plural, one {# Zeichen} other {# Zeichen}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Bewerbergespräche</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Timer für {} um {} abgelaufen</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Gegenüber</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Diese Frage beantworten</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>Das Spracherkennungsmodell ist noch nicht heruntergeladen. Öffnen Sie Einstellungen ▸ Diktat ▸ Spracherkennungsmodell und laden Sie es herunter.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Der Text ist zu lang für die Verarbeitung.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>Die Übersetzung kam leer zurück.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Diktat übersetzen in</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Übersetzungs-Engine</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Wählen Sie, was Ihr Diktat übersetzt – das lokale Modell oder eines Ihrer Modelle aus den Engine-Modellen. „Auswahl übersetzen“ verwendet ebenfalls diese Engine.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Drücken Sie Ihr Übersetzungs-Tastenkürzel und sprechen Sie – Korvane fügt das Gesagte in dieser Sprache ein. Sie können die Sprache auch auf der Seite „Schnellsteuerung“ oben am Bildschirm wählen.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Richten Sie die gewählte Engine in den Engine-Modellen ein, um das Übersetzungs-Tastenkürzel zu aktivieren.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Bearbeiten stoppen</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Übersetzung stoppen</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme stoppen</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Wird bearbeitet …</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Wird übersetzt …</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Wird transkribiert …</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Tastenkürzel-Zugriff erlauben …</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Tastatur entsperren</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} stoppen</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Meeting-Notizen</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Insel öffnen</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>KI-Assistent ausblenden</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>KI-Assistent anzeigen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Über Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Willkommen bei Korvane …</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Aktualisierungen kommen über die Paketverwaltung</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Korvane beenden</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Meeting trennen</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Aktualisierung verfügbar</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Die Erinnerung konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane konnte diese Änderung nicht in die Datei der Erinnerung schreiben, daher blieb die Datei, wie sie war.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Diese Erinnerung ist zu groß zum Speichern, daher blieb ihre Datei, wie sie war.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Diese Erinnerung gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane erreicht Ihre Erinnerungen nicht.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Sprachbefehle</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Sagen Sie beim Diktieren diese englischen Phrasen, um den Text zu steuern.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Ersetzungen</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Korrigieren Sie Wörter, die das Modell falsch erkennt – Namen, Marken, Fachbegriffe. Enthält eine Transkription die gesprochene Phrase, wird sie ersetzt, bevor der Text eingefügt wird. Groß- und Kleinschreibung spielt keine Rolle, und es werden nur ganze Wörter ersetzt.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Noch keine Ersetzungen</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Bringen Sie Korvane bei, wie die Wörter geschrieben werden, die es falsch versteht.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Ersetzung hinzufügen</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>verwirft das Diktat</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Bildschirm füllen</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>An Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Auf Bildschirm strecken</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Ihre Bilder</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Alle 15 Minuten</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Beim Aufwachen</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Überwiegend klar</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Gefrierender Nebel</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Leichter Nieselregen</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Nieselregen</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Starker Nieselregen</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Gefrierender Nieselregen</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Starker gefrierender Nieselregen</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Leichter Regen</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Starker Regen</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Gefrierender Regen</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Starker gefrierender Regen</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Leichter Schneefall</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Starker Schneefall</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Schneegriesel</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Leichte Schauer</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Starke Schauer</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Schneeschauer</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Starke Schneeschauer</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Gewitter mit Hagel</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Gewitter mit starkem Hagel</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>O</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSO</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>SSW</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>WSW</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>WNW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNW</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Mäßig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrem</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>Der Wetterdienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>Die Antwort des Wetterdienstes ist zu groß.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>Die Adresse des Wetterdienstes ist keine sichere Webadresse.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>Die Wetteranfrage wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>Der Wetterdienst hat die Anfrage umgeleitet.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Der Wetterdienst war nicht erreichbar.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>Der Ort hat keine gültigen Koordinaten.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>Der Wetterdienst hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>Der Wetterdienst hat mit einem Fehler geantwortet.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Ihre Woche mit Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Sie haben {saved} gespart, weil Sie gesprochen statt getippt haben – {words, plural, one {# Wort} other {# Wörter}} in {sessions, plural, one {# Sitzung} other {# Sitzungen}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>Sie haben letzte Woche {words, plural, one {# Wort} other {# Wörter}} in {sessions, plural, one {# Sitzung} other {# Sitzungen}} diktiert.</translation>
    </message>
</context>
</TS>
