<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>Up to {} images per question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots, so none was taken. To ask about the screen, pick a remote model that reads images in the model menu at the top of the panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots, so none was taken. Describe what&apos;s on the screen in your question instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session can belong to {} series at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: {} — already at {} series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported 1 session to {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported {} sessions to {}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forever</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Session History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open History…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>{} byte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>npm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Say</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>claude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently deletes {} transcription from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently deletes {} transcriptions from this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictationRecordingPage</name>
    <message>
        <source>Stopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadTexts</name>
    <message>
        <source>{}/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Granted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grant {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clip.png</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorDisplay</name>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeyButton</name>
    <message>
        <source>Deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeypad</name>
    <message>
        <source>X Squared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Design review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied — Korvane needs Accessibility to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back on in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View as List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>{} recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Muted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorCpuCard</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorDiskTile</name>
    <message>
        <source>Disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNoticeBanner</name>
    <message>
        <source>Back on in %1 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and {} more…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Reminder — try ᳊ll Ann tomorrow at 5”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing completed in the last {} days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>Not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the whole screen in </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidgetLayout</name>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} Languages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MonitorValueText</name>
    <message>
        <source>{}/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} rpm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CPU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>{} ({})</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderQuickTime</name>
    <message>
        <source>This Evening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Provider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotFileName</name>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot {} at {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speech</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retention</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Who else</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts up the magnifier wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>≈ {} words each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {} words per minute. Only counts are stored — never your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{} words · {} sessions · {} saved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WSW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WNW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NNW</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>You saved {} by speaking instead of typing — {} words in {} sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You dictated {} words in {} sessions last week.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Week with Korvane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
