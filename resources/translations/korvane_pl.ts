<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>Systemowy silnik transkrypcji działający lokalnie. Działa w czasie rzeczywistym, zużywa mało energii i jest utrzymywany przez system.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>Parakeet v3 firmy NVIDIA, dotrenowany przez Moondream pod kątem większej dokładności we wszystkich 25 językach przy tej samej szybkości.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>Najnowsza generacja strumieniowego rozpoznawania mowy od NVIDIA z automatycznym wykrywaniem języka i wysoką dokładnością w ponad 100 językach.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Szybkie, lekkie, wielojęzyczne rozpoznawanie mowy z wykrywaniem emocji w głosie i zdarzeń dźwiękowych. Świetna jakość jak na swój rozmiar.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Wielojęzyczny</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Angielski i 24 inne języki europejskie</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Wielojęzyczny (ponad 100 języków)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Chiński, angielski, japoński, koreański, kantoński</translation>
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
        <translation>Wersja {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} jest gotowy do instalacji.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Sprawdzono: {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Dyktuj, tłumacz i poprawiaj tekst w każdej aplikacji</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Asystent do rozmów, notatek ze spotkań i czatu</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Codzienne narzędzia u góry ekranu</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Mów wszędzie tam, gdzie możesz pisać. Uzyskaj pomoc podczas każdej rozmowy. Miej codzienne narzędzia u góry ekranu.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>Mowa jest rozpoznawana na tym komputerze. Twój głos nigdy nie jest wysyłany.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Skopiuj wersję i informacje o systemie dla pomocy technicznej</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Szczegóły prywatności…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Warunki</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Szczegóły prywatności</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>O programie Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Modele rozpoznawania mowy</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Pobierane jako konwersje przygotowane przez Tamberforge i uruchamiane w całości na tym komputerze. Każdy zachowuje własną licencję.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Na podstawie {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Modele językowe</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Pobierane jako kwantyzacje GGUF opublikowane przez Unsloth i uruchamiane w całości na tym komputerze. Każdy zachowuje własną licencję.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Wersja {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Komponenty open source</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Pokaż licencję</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Aby cię słyszeć.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Do skrótu i do pisania za ciebie.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Aby przywrócić zawartość schowka po wklejeniu.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Aby słyszeć drugą stronę rozmowy.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Do zrzutów ekranu, nagrań i pokazywania ekranu AI.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Aby łączyć nagrania ze spotkaniami i proponować ich nagrywanie.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Do banera, gdy minutnik skończy odliczać.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Niedostępne na tym komputerze.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nie znaleziono mikrofonu.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio nie udostępnia monitora wyjścia, którego można by słuchać.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Nie znaleziono katalogu kalendarza.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>Na magistrali sesji nie działa żaden serwer powiadomień.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Model lokalny nie widzi zrzutów ekranu. Wybierz dla asystenta w Ustawieniach model zdalny, który obsługuje obraz.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>W schowku nie ma obrazu.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Brak odpowiedzi: model lokalny nie został jeszcze pobrany.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Pobieranie modelu lokalnego. Po zakończeniu wyślij pytanie ponownie.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Maksymalnie {count, plural, one {# obraz} few {# obrazy} many {# obrazów} other {# obrazu}} na pytanie.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Przerwij generowanie — nic nie zostanie zachowane</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Proponowana odpowiedź</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Poprzednia odpowiedź</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Następna odpowiedź</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Zadaj pytanie uzupełniające…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Pytanie uzupełniające</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Zapytaj o tę odpowiedź</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Odpowiedź modelu {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Odpowiedz na ostatnie pytanie</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiuj tę odpowiedź</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>Tryb Auto jest włączony — odpowiedź pojawia się tu za każdym razem, gdy rozmówca zada pytanie.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Naciśnij Odpowiedz, aby otrzymać propozycję odpowiedzi na ostatnie pytanie.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Myślenie…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Kopiuj kod</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Opuść tryb kompaktowy</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>Odpowiedź została przerwana.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>Co jest na tym obrazie?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>Co jest na tych obrazach?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Jeszcze nic nie powiedziano.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Przygotowywanie rozpoznawania mowy…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>Nie udało się uruchomić rozpoznawania mowy. Sprawdź język asystenta w Ustawieniach i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Pobieranie modelu mowy…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Transkrypcja w języku: {} — w tym, w którym rozpoczęto nasłuchiwanie w trybie {}. Odpowiedzi nadal są w języku tej karty.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>Asystent potrzebuje dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Nie udało się pobrać modelu mowy. Sprawdź połączenie z internetem i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Nie udało się uruchomić mikrofonu.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Brak dźwięku systemowego — ponawianie. Mikrofon nadal działa. Sprawdź ustawienia dźwięku tego komputera.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Notatki · {} · {} · ostatnia część</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Notatki · {} · {} · cała sesja</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>To spotkanie jest dłuższe, niż mieści jeden zestaw notatek — te opisują jego ostatni fragment. Model zdalny obejmie znacznie więcej.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>To spotkanie jest dłuższe, niż mieści jedno przetworzenie — to obejmuje jego ostatni fragment. Model z większym oknem kontekstu obejmie znacznie więcej.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Ustalanie rodzaju sesji…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Model na urządzeniu nie widzi zrzutów ekranu. Wybierz w Ustawieniach zdalny model obsługujący obrazy dla asystenta.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Nie udało się narysować tego diagramu</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Pokaż diagram</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Pokaż kod</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Kopiuj kod</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Otwórz w pełnym rozmiarze</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Rysowanie diagramu…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Bez etykiety</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Pokaż wszystkie sesje</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Sesje, których jeszcze nie przypisano do serii</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Etykieta musi zawierać co najmniej jedną literę, cyfrę lub symbol.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indygo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Różowy</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Brązowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>Pokaż mniej serii</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Pokaż pozostałe serie</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Każda karta ma własne serie. Zmiana nazwy na serię, którą karta już ma, łączy obie; usunięcie etykiety tylko odłącza od niej sesje — nic z nagranych rzeczy nie jest usuwane.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Brak etykiet</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Nadaj sesji etykietę w panelu asystenta — daily, refinement, spotkanie ogólne — a seria pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Zmień kolor</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Pokaż, co ta seria ma jeszcze do zrobienia</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Usunąć tę etykietę?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Same sesje zostają — przestają tylko należeć do tej serii.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>Odczytano {read, number} z {count, plural, one {# spotkania} few {# spotkań} many {# spotkań} other {# spotkania}} — w pozostałych nie było rozpoznawalnego nagłówka zadań.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>Brak otwartych zadań w tej serii.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# sesja} few {# sesje} many {# sesji} other {# sesji}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Nazwa serii</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Zaznaczono: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Nadaj etykietę tym sesjom</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Nadaj etykietę tej sesji</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtruj lub utwórz…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Utwórz „{}”</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Usuń tę serię ze wszystkich zaznaczonych sesji</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Przypisz wszystkie zaznaczone sesje do tej serii</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Usuń tę sesję z tej serii</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Przypisz tę sesję do tej serii</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Sesja może należeć maksymalnie do {count, plural, one {# serii} few {# serii} many {# serii} other {# serii}}.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Pominięto: {left, number} — są już w {count, plural, one {# serii} few {# seriach} many {# seriach} other {# serii}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Język rozmowy</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Pełny protokół</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Rozdziały</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Podsumowanie, decyzje i zadania — wynik sesji</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>Cała sesja jako dokument, po kolei — każdy punkt, argument i liczba, w około jednej trzeciej długości</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Wszystko, co powiedziano, oczyszczone i czytelne, w języku, w którym to padło</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Oś czasu sesji: co i kiedy omawiano, z godzinami</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Podsumuj spotkanie — wynik: podsumowanie, decyzje i zadania</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Opisz całą sesję jako dokument, w kolejności zdarzeń</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Oczyść wszystko, co powiedziano, w czytelną transkrypcję</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Ułóż oś czasu sesji: co i kiedy omawiano</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Pisanie notatek…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Pisanie protokołu…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Oczyszczanie transkrypcji…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Wyszukiwanie rozdziałów…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Czytanie spotkania… część {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Pisanie protokołu… część {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Oczyszczanie transkrypcji… część {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Wyszukiwanie rozdziałów… część {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · ostatnia część</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · cała sesja</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Nazwij rozmowę, którą często prowadzisz — wywiady z klientami, rozmowy rekrutacyjne — a każdą z nich łatwo znajdziesz jako serię.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Nazwij cykliczne spotkanie — daily, refinement, spotkanie ogólne — a każde z nich łatwo znajdziesz jako serię.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Nazwij rodzaj czatu, do którego często wracasz — przegląd błędów, planowanie wydań — a każdy z nich łatwo znajdziesz jako serię.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>np. Wywiady z klientami</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>np. Codzienny standup</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>np. Przegląd błędów</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Zarządzaj modelami…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Rozmiar tekstu</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nowa rozmowa</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Opuść tryb kompaktowy</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Tryb kompaktowy</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Pokaż rozmowę</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ukryj rozmowę</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Przywróć układ panelu</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Kopiuj transkrypcję</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Szczegóły sesji…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Zarządzaj modelami…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Ustawienia asystenta…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Mniejszy tekst odpowiedzi</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Większy tekst odpowiedzi</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Przywróć rozmiar tekstu odpowiedzi</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Wykład lub prezentacja</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Rozmowa jeden na jeden</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Rozmowa sprzedażowa lub z klientem</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Rozpocznij lub zatrzymaj nasłuchiwanie</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Przechwyć ekran</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nowa rozmowa</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Nadaj sesji etykietę</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Kopiuj odpowiedź</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Poprzednia odpowiedź</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Następna odpowiedź</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Tryb kompaktowy</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Pokaż lub ukryj sesje</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Pokaż lub ukryj rozmowę</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Zamknij panel</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Większy tekst odpowiedzi</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Mniejszy tekst odpowiedzi</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Przywróć rozmiar tekstu odpowiedzi</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Pokaż lub ukryj listę sesji</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Przygotowanie sesji — scenariusz, kim jesteś i dodatkowy kontekst tej sesji</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Model dla tego trybu</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Język rozmowy</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Odpowiadaj automatycznie, gdy rozmówca zada pytanie</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikrofon wyłączony</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikrofon włączony</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ukryj rozmowę</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Pokaż rozmowę</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Twój głos nie jest transkrybowany — kliknij, aby wyłączyć wyciszenie</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Twój głos jest transkrybowany — kliknij, aby wyciszyć</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Kopiuj tę odpowiedź</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Opuść tryb kompaktowy</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Krócej</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Więcej szczegółów</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Prościej</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Zadania</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Według tematu</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>E-mail podsumowujący</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Kluczowe pojęcia</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Materiał do nauki</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Skróć to</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Rozwiń to, dodając więcej szczegółów</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Dodaj do tej odpowiedzi konkretny przykład</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Przeformułuj tę odpowiedź prostszym językiem</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Zostaw tylko zadania, z osobami odpowiedzialnymi i terminami</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Uporządkuj notatki pod jednym nagłówkiem na każdy temat</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Przepisz notatki jako e-mail podsumowujący do uczestników</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Zostaw tylko pojęcia i ich definicje</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Zamień notatki w materiał do powtórki</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Ogólna pomoc</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Rozmowa kwalifikacyjna</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Spotkanie służbowe</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Rozmowa sprzedażowa</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Obsługa klienta</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Egzamin lub certyfikacja</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Pytania po prezentacji</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Znaleziono w transkrypcji: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Znaleziono w odpowiedzi: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Znaleziono w szablonie: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Usunięty model</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>Pisanie notatek zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówcy</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etykiety</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Szukaj sesji</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Brak sesji</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Tutaj pojawiają się rozmowy z asystentem, aby można było później wrócić do pytań i odpowiedzi.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Wyczyścić wszystkie sesje asystenta?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Spowoduje to trwałe usunięcie z tego komputera wszystkich zapisanych sesji asystenta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Nie udało się wyeksportować sesji</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Sesje są przechowywane, dopóki ich nie usuniesz. Sesja trwa od jednego wyczyszczenia panelu asystenta do następnego.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Sesje są przechowywane przez czas wybrany powyżej. Sesja trwa od jednego wyczyszczenia panelu asystenta do następnego.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>Wyeksportowano {count, plural, one {# sesję} few {# sesje} many {# sesji} other {# sesji}} do {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Żadna sesja nie pasuje do „{}”.</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sesje asystenta Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Sesja bez tytułu</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 dni</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 rok</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Zawsze</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Przechowuj sesje przez</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Usunąć teraz starsze sesje?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Zapisane sesje nieużywane w wybranym czasie zostaną teraz usunięte wraz ze zrzutami ekranu. Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Usuń sesje</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Liczone od ostatniego użycia sesji. Wygasła sesja jest usuwana wraz ze zrzutami ekranu, ale nigdy wtedy, gdy jest otwarta lub trwa jej nagrywanie.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówcy</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ukryj rozmowę</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Pokaż rozmowę</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Zakończ zaznaczanie sesji</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Wybierz kilka sesji, aby nadać im etykietę lub je usunąć — albo przytrzymaj jedną z nich na liście</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nowa sesja</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Zapisz bieżącą rozmowę i zacznij nową</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Szukaj sesji</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Brak sesji — rozmowy pojawiają się tutaj w miarę korzystania z asystenta.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Każda sesja na tej karcie ma etykietę.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>Zapisywanie sesji jest wyłączone — nowe rozmowy nie są zachowywane. Włącz je w sekcji Ustawienia ▸ Asystent AI.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Zaznaczono: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Usunięto: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Znaleziono w transkrypcji: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Znaleziono w odpowiedzi: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Znaleziono w szablonie: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Żadna sesja nie pasuje do „{}”.</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Żadna sesja bez etykiety nie pasuje do „{}”.</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Nic nie ma jeszcze etykiety „{}”.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Zaznacz wszystkie sesje widoczne na liście</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żadne</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Odznacz wszystkie sesje</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etykiety…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Usunąć zaznaczone sesje?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Sesja, która jest nadal nagrywana, zostanie zachowana.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Przywróć te sesje</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Odrzuć sugestię</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Ten model trzeba skonfigurować przed użyciem.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Model lokalny nie został jeszcze pobrany.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Goście: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Uzyskaj pomoc na żywo podczas rozmów i wywiadów albo rób notatki ze spotkań. Asystent na bieżąco tworzy transkrypcję rozmowy — Asysta podpowiada w swoim panelu, co powiedzieć, a Notatki ze spotkań spisują podsumowanie, decyzje i zadania na stronie Spotkania na Wyspie. Zwykła rozmowa z modelem to Czat, również na Wyspie.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Asystę otworzysz poleceniem „Pokaż Asystenta AI” w menu ikony w zasobniku. Twoje spotkania są na stronie Spotkania na Wyspie.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Każdy tryb ma własny model — lokalny albo jeden z twoich modeli z sekcji Modele silników. Większy model zdalny daje wyraźnie lepsze odpowiedzi i radzi sobie z dłuższymi rozmowami; zrzuty ekranu wymagają modelu zdalnego obsługującego obraz. Model można też zmienić na pasku narzędzi panelu.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Czat na Wyspie</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Szablony sesji</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Szablon opisuje asystentowi sesję: rodzaj rozmowy, twoją w niej rolę i dodatkowy kontekst. Wybierz go w panelu asystenta — jego pola staną się częścią instrukcji asystenta. Sesje działają też bez szablonu.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Dodaj szablon…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Nowe spotkania zaczynają od</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Wszyscy oprócz ciebie są nagrywani na jednym kanale, więc transkrypcja nie rozróżnia głosów. Dopiero podanie uczestników pozwala przypisać zadanie do osoby — notatki używają imienia tylko wtedy, gdy na spotkaniu rzeczywiście padło, a w przeciwnym razie piszą „Nieprzypisane”. Każde spotkanie zachowuje potem własną kopię tego przygotowania: zmień je dla jednego spotkania na jego karcie Przygotowanie, na stronie Spotkania na Wyspie, a wszystkie inne spotkania pozostaną takie, jak zostały nagrane.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Wynik spotkania</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma notatek</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Seria cykliczna</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>np. Codzienny standup</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Kto jeszcze bierze udział</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>np. Maya (PM), Jonas (backend), Lea (projekt)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Kim jesteś</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>np. Product manager w zespole Płatności</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Projekt, agenda, nazwy produktów lub zespołów, które transkrypcja często przekręca.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Źródła dźwięku</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Twój głos jest nagrywany z mikrofonu powyżej. Pozostali uczestnicy są nagrywani z wyjścia audio tego komputera — wybierz urządzenie, na którym faktycznie słyszysz rozmowę (np. słuchawki), albo zostaw Domyślne systemowe, aby używać bieżącego wyjścia. Wszystkie trzy ustawienia zaczną obowiązywać przy następnym rozpoczęciu nasłuchiwania.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Twój głos (mikrofon)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Inne osoby (dźwięk systemowy)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Usuwanie echa głośników</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Wstrzymuje mikrofon, gdy z głośników słychać drugą stronę, aby nie była transkrybowana drugi raz. Gdy funkcja działa, mówienie jednocześnie z rozmówcą nie jest wychwytywane; przy słuchawkach nie jest potrzebna.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Każdy tryb nasłuchiwania transkrybuje mowę i pisze wynik we własnym języku, bez względu na to, w jakim języku się mówi — nie ma automatycznego wykrywania. Czat po prostu używa języka, w którym piszesz.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Pytania są wykrywane na podstawie interpunkcji w transkrypcji. Można to też przełączać w panelu przyciskiem Auto. Każda automatyczna odpowiedź uruchamia silnik asystenta, więc zużywa więcej baterii lub kredytów API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Automatyczne odpowiadanie na pytania</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Gdy rozmówca zada pytanie, asystent sam proponuje odpowiedź — bez naciskania przycisku Odpowiedz.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historia sesji</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Zapisywanie sesji asystenta</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Transkrypcje, odpowiedzi i przechwycone zrzuty ekranu są przechowywane tylko na tym komputerze i usuwane razem z sesją.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Krycie okna</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Zapisane sesje można przeglądać i usuwać w sekcji Historia.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Otwórz historię</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Szczegóły sesji</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Szablon</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenariusz</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Kim jesteś</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>np. Starszy programista Java, 8 lat w backendzie</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Dodatkowy kontekst</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Te informacje kształtują odpowiedzi asystenta tylko w tej sesji. Przygotowanie do ponownego użycia zapisz jako szablon w sekcji Ustawienia ▸ Asystent AI.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Zarządzaj szablonami…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Bez szablonu</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>np. Rozmowy rekrutacyjne Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenariusz</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Seria cykliczna</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Sesje rozpoczęte z tego szablonu automatycznie dostają tę etykietę, więc nawet z całego roku łatwo je znaleźć jako jedną serię. Zostaw puste dla jednorazowej sesji.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>np. Codzienny standup</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Kim jesteś</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>Asystent odpowiada na podstawie tego profilu — doświadczenia, umiejętności i punktu widzenia.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>np. Starszy programista Java, 8 lat w backendzie</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Inni uczestnicy</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Wszyscy oprócz ciebie są nagrywani na jednym kanale, więc transkrypcja nie rozróżnia głosów. Dopiero podanie tu osób pozwala asystentowi rozróżniać je w tym, co pisze.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>np. Priya (PM), Tom (backend), Lena (projekt)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Dodatkowy kontekst</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Wszystko inne, co asystent powinien wiedzieć lub zrobić — firma, stanowisko, tematy do podkreślenia lub pominięcia. Staje się częścią instrukcji asystenta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nowy szablon</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Edytuj szablon</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówcy</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Nasłuchiwanie… rozmowa pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Rozpocznij nasłuchiwanie, aby zobaczyć tutaj rozmowę.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Zrzut ekranu (niezapisany)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Nadal nasłuchuje w sesji, w której zaczęło — kliknij, aby do niej wrócić.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>Asystent transkrybuje rozmowę — kliknij, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Kontynuuj nasłuchiwanie</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Kontynuuj tam, gdzie skończyła się ta transkrypcja — nowa mowa zostanie do niej dodana.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Rozpocznij nasłuchiwanie</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Rozpocznij nasłuchiwanie rozmowy.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Przechwyć ekran, aby asystent widział na nim zadanie</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Przechwyć ekran</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Przechwyć okno na pierwszym planie, aby asystent widział w nim zadanie</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Przechwyć okno na pierwszym planie</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Zaplanowano</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Zaproszeni</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Nagrano</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>edytowano ręcznie</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Autor</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Nazwa może mieć maksymalnie {count, plural, one {# znak} few {# znaki} many {# znaków} other {# znaku}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>Wklejony tekst jest za długi: dodano tylko nazwy z {count, plural, one {pierwszego znaku} few {pierwszych # znaków} many {pierwszych # znaków} other {pierwszych # znaku}}.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Dodaj uczestników spotkania</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Kliknij, aby zmienić tę nazwę</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>np. Maya (liderka projektu), Tom (backend), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>Mikrofon jest niedostępny.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane nie ma uprawnień do korzystania z mikrofonu.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Nie ładuje się</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Obliczanie…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} do naładowania</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Pozostało: {}</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawa</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Etui</translation>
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
        <translation>{count, plural, one {# bajt} few {# bajty} many {# bajtów} other {# bajta}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Pytaj, czy nagrywać</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Nagrywaj automatycznie</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 sekund</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuta</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Zapytaj, potem zatrzymaj</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Zapytaj po 1 godzinie</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Zapytaj po 2 godzinach</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Zapytaj po 3 godzinach</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane dopasowuje każde nagranie do spotkania, do którego należy, i uzupełnia, kto jeszcze w nim uczestniczył. Wszystko jest odczytywane z kalendarzy już skonfigurowanych na tym komputerze.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane dopasowuje każde nagranie do spotkania, do którego należy, i uzupełnia, kto jeszcze w nim uczestniczył. Odczytuje kalendarze, które narzędzie synchronizacji, takie jak vdirsyncer, przechowuje na tym komputerze — jeden katalog na kalendarz w {} — i sam nigdzie się nie loguje.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Dostęp do kalendarza jest wyłączony dla programu Korvane.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>Nie znaleziono katalogu kalendarza w {}. Skonfiguruj narzędzie synchronizacji, takie jak vdirsyncer, aby przechowywać tam kalendarze, i sprawdź ponownie.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Nie znaleziono kalendarzy. Dodaj konto w swoim programie kalendarza, a pojawią się tutaj.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>Nie znaleziono kalendarzy w {}. Przechowuj tam kalendarze za pomocą narzędzia synchronizacji, takiego jak vdirsyncer — jeden katalog na kalendarz — a pojawią się tutaj.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane nie będzie sam pytać o spotkania ani ich nagrywać. Spotkanie nadal można nagrać ze strony Spotkania na Wyspie.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Krótko przed każdym spotkaniem pojawia się odliczanie z pytaniem, a nagrywanie rozpoczyna tylko przycisk Nagraj. Jeśli nie odpowiesz, nic nie zostanie nagrane.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>Nagrywanie zaczyna się samo krótko przed każdym spotkaniem, a Korvane to sygnalizuje. Jeśli dwa razy z rzędu zatrzymasz nagrywanie spotkania w ciągu 30 sekund, Korvane przestanie samodzielnie je nagrywać.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>Wybrano to spotkanie ręcznie.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Pytania wyłączone — pominięto je dwa razy.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>To spotkanie było już nagrywane.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>To spotkanie zostało pominięte.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Spotkanie</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Połącz mój kalendarz…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane może odczytywać twój kalendarz. Nigdy w nim nie zapisuje.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Połącz mój kalendarz</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Obserwowane kalendarze</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Odznaczenie kalendarza sprawia, że prywatny wpis przestaje wyglądać jak spotkanie. Korvane nigdy nie zgaduje na podstawie nazwy spotkania — działałoby to tylko w jednym języku.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Przed spotkaniem</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Przed rozpoczęciem spotkania</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Czas na decyzję</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Gdy nagrywanie się przedłuża</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane zawsze najpierw pyta i daje minutę na pozostawienie nagrywania. Jeśli wybierzesz dalsze nagrywanie, poczeka kolejną godzinę, zanim zapyta ponownie. Notatki powstają tak czy inaczej.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Po zakończeniu spotkania</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Gdy nie ma zaplanowanego spotkania</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Poszczególne spotkania</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Pomiń spotkanie dwa razy, a Korvane przestanie o nie pytać — wszystko inne działa jak dotąd.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Zapomnij wyuczone wybory</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Tylko wtedy, gdy jest jasne, które to było spotkanie. Przy dwóch spotkaniach jedno po drugim zwykle nie jest, więc nic nie zostaje dołączone, a wybór należy do ciebie — sesję bez spotkania poprawia się jednym kliknięciem, a sesji dołączonej do złego spotkania nikt nie zauważy. Późniejsza zmiana lub usunięcie wydarzenia nigdy nie zmienia już wykonanego nagrania.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Dołączaj spotkanie po zatrzymaniu nagrywania</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Wyłączone oznacza, że nazwiska z kalendarza trafiają tylko do modeli działających na tym komputerze. Adresy e-mail nie są w ogóle przechowywane, więc nie ma nic innego do wysłania.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Wysyłaj nazwiska uczestników do silników zdalnych</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Połącz kalendarz</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane odczytuje twoje spotkania, aby nagranie wiedziało, do którego należy, a notatki mogły podać, kto brał udział. Nigdy niczego nie zapisuje w kalendarzu, a nazwiska osób ze spotkania trafiają tylko do modeli działających na tym komputerze, chyba że zezwolisz na przekazywanie ich silnikom zdalnym.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Przed rozpoczęciem spotkania Korvane pyta, czy je nagrać. Jeśli nie odpowiesz, nic nie zostanie nagrane. Możesz to zmienić tutaj w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ukryj lustro kamery</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Pokaż lustro kamery</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Linie kadrowania</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Ustawienia lustra kamery…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Oczekiwanie na dostęp do kamery…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane nie może używać kamery</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Otwórz ustawienia kamery…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nie podłączono kamery</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>Kamera się nie uruchomiła</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duży</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nie podłączono kamery</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Ukryte podczas udostępniania ekranu</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Widoczne podczas udostępniania ekranu</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Przesuń lustro kamery</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Zmień rozmiar lustra kamery</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Odczytywanie pliku…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Wyszukiwanie plików…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Przeszukiwanie projektu…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Uruchamianie polecenia…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Wyszukiwanie w sieci…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Pobieranie strony…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Odczytywanie {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Szukanie {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Wyszukiwanie {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Uruchamianie {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Wyszukiwanie {} w sieci…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>Używanie {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Kopiuj polecenie</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Niski — najszybciej</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Średni — zrównoważony</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Wysoki — dokładniej</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Bardzo wysoki — najlepszy do kodu</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Maksymalny — najwolniej</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Wymagania</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Wyszukiwanie Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code jest zainstalowany. Jeśli sprawdzenie kończy się błędem logowania, uruchom raz „claude” w terminalu i zaloguj się.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code nie jest zainstalowany na tym komputerze.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Zainstaluj go w terminalu tym poleceniem, a potem raz uruchom „claude” i zaloguj się:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Po instalacji otwórz ponownie to okno.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Brak odpowiedzi od Claude — ponowna próba…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude jest przeciążony — ponowna próba…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude ogranicza liczbę zapytań — oczekiwanie na ponowną próbę…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude napotkał błąd — ponowna próba…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus najlepiej radzi sobie z trudnym rozumowaniem; Sonnet odpowiada szybciej. Wysiłek określa, ile Claude czyta i myśli przed odpowiedzią — zwiększ go dla głębi, zmniejsz, gdy potrzebujesz odpowiedzi w trakcie rozmowy.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Model Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Wysiłek</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude czyta ten katalog przed odpowiedzią, więc asystent może mówić o twoim rzeczywistym projekcie. Dostęp do plików jest tylko do odczytu — Claude może czytać i przeszukiwać, nigdy zapisywać.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Katalog projektu</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Ten katalog już nie istnieje. Wybierz go ponownie.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nie wybrano</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Wybierz katalog projektu, który ma czytać Claude.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Oczyszczanie transkrypcji</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Usuwa wtrącenia i falstarty, poprawia interpunkcję i wielkie litery. Twoje sformułowania pozostają nietknięte.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Silnik oczyszczania</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Wybierz, co oczyszcza transkrypcje — model lokalny albo jeden z twoich modeli z sekcji Modele silników. Z tego silnika korzystają też Popraw zaznaczenie i Edytuj zaznaczenie.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Mówisz</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane wstawia</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Utrzymuj gotowy model oczyszczania</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Wczytuje model przy uruchomieniu i trzyma go w pamięci, więc oczyszczone dyktowanie zaczyna się od razu. Zużywa więcej pamięci RAM, gdy Korvane działa.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Skonfiguruj wybrany silnik w sekcji Modele silników, aby włączyć oczyszczanie.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Oczyszczane przez wybrany model. Jeśli wynik odbiega od tego, co zostało powiedziane, zachowywana jest oryginalna transkrypcja.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Oczyszczane pobranym modelem na tym komputerze. Jeśli wynik odbiega od tego, co zostało powiedziane, zachowywana jest oryginalna transkrypcja.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>yyy no więc w sumie myślę że powinniśmy eee przenieść to to spotkanie na czwartek bo piątek jest naprawdę zapchany</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Myślę, że powinniśmy przenieść spotkanie na czwartek, bo piątek jest naprawdę zapchany.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Obraz {} o {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Przypięte</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Wszystkie narzędzia tylko do odczytu</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Tylko zaznaczone narzędzia</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Konektory</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Narzędzia oznaczone ołówkiem mogą coś zmieniać — utworzyć lub edytować zgłoszenie, opublikować komentarz. Asystent odpowiada na podstawie tego, co słyszy w rozmowie, więc zezwalaj na nie tylko wtedy, gdy akceptujesz, że coś powiedzianego na głos może do tego doprowadzić.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Zezwalanie konektorom</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>To narzędzie może coś zmieniać, a nie tylko odczytywać.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Zezwól na wszystkie tylko do odczytu</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Zarejestrowany na tym komputerze, ale jeszcze niezalogowany — dodanie konektora nie autoryzuje go. Uruchom „claude” w terminalu, otwórz /mcp, autoryzuj go tam, a potem ponownie kliknij Sprawdź stan.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Połączony, ale jego narzędzia nie docierają do przebiegu w tle: konektor skonfigurowany przez claude.ai wciąż się dołącza w chwili, gdy Claude ustala listę narzędzi przebiegu.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Uruchom to w terminalu, potem raz uruchom „claude” i zaloguj się przez /mcp. Sprawdź stan znajdzie potem jego narzędzia.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Nie znaleziono jeszcze konektorów. Kliknij Sprawdź stan, aby zobaczyć, do czego ma dostęp ten katalog.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Dozwolone są wszystkie narzędzia tylko do odczytu w poniższych konektorach, także te, które konektor doda w późniejszej aktualizacji. Asystent odpowiada na podstawie tego, co słyszy w rozmowie, więc zdanie powiedziane na głos może zdecydować, czego szuka.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude może używać tylko narzędzi konektorów zaznaczonych tutaj. Wszystko inne jest odrzucane, także to, czego zechce w trakcie odpowiedzi.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# tylko do odczytu} few {# tylko do odczytu} many {# tylko do odczytu} other {# tylko do odczytu}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# dozwolone} few {# dozwolone} many {# dozwolonych} other {# dozwolonego}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Nie udało się wpisać tekstu; jest w schowku.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Serwer oczyszczania jest nieosiągalny.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Najpierw pobierz {}.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Nie można połączyć się z serwerem LLM. Czy jest uruchomiony?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Najpierw pobierz model tłumaczenia.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Najpierw pobierz model oczyszczania.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Dyktowanie odrzucone.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Nie wykryto mowy.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>Odmówiono dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>Nagrywanie wymaga dostępu do mikrofonu.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>Środowisko pulpitu nie pozwala programowi Korvane odczytać zaznaczenia w tej aplikacji.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Przełączono aplikację — nic nie poprawiono.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Tekst jest za długi do przetworzenia.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Najpierw połącz Korvane z Przypomnieniami.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>To jest za duże, aby zapisać: wszystkie ustawienia razem mogą zajmować najwyżej {}. Nic nie zmieniono.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Obszar przewijania i wskaźnik przewijania</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Każde dyktowanie zostaje na tym komputerze. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Wiersz %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Postęp: częściowy, ukończony, nieznany udział</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>Częściowo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Nieznany udział</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Przycisk z symbolem: spoczynek, wciśnięty</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Wiadomość błyskawiczna</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Odłączono urządzenie</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Wylogowanie</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Logowanie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Podłączono zasilanie</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Odłączono zasilanie</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Diagram</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Otwórz w domyślnej aplikacji</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Żadna transkrypcja nie pasuje do „{}”.</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Historia Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Nie udało się zapisać pliku {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Oczyszczono</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} z {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Spowoduje to trwałe usunięcie {count, plural, one {# transkrypcji} few {# transkrypcji} many {# transkrypcji} other {# transkrypcji}} z tego komputera.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Wstaw do poprzedniej aplikacji</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Ukryj oryginał</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Pokaż oryginał (przed oczyszczeniem)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORYGINAŁ</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>Zapisywanie historii transkrypcji</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Przechowywana tylko na tym komputerze i nigdy nie wysyłana. Silnik w chmurze wybrany do oczyszczania lub tłumaczenia nadal dostaje tekst, na którym pracuje.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Przechowuj transkrypcje przez</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Przypięte</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkrypcje</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportuj…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Brak transkrypcji</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Tutaj pojawią się twoje dyktowania, aby można je było znaleźć i skopiować ponownie.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Szukaj w transkrypcjach</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Wyczyścić wszystkie transkrypcje?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Nie udało się wyeksportować historii</translation>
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
        <translation>Zatrzymywanie</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Zatrzymuj po ciszy</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Automatycznie zatrzymuj nagrywanie, gdy przestaniesz mówić.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Zwiększ ją, jeśli nagrywanie zatrzymuje się, gdy jeszcze mówisz; zmniejsz, jeśli hałas w tle je podtrzymuje. Mowa musi sięgać znacznika na mierniku wejścia.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Poziom wejścia</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Zatrzymaj po</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>Nagrywanie zatrzymuje się po tylu sekundach ciszy.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Dostrajanie</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Minimalny czas mowy</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Mów co najmniej tyle sekund, zanim może nastąpić automatyczne zatrzymanie.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc podczas nagrywania</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Odtwarzaj efekt dźwiękowy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Wstawianie tekstu</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Wpisuj tekst zamiast wklejać</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Wolniejsze; dla aplikacji blokujących wklejanie.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Zostawiaj podyktowany tekst w schowku</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Gdy ta opcja jest wyłączona, to, co było wcześniej skopiowane, wraca po wklejeniu przez Korvane.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Anuluj nagrywanie</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Zatrzymaj i wstaw</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc odrzuca nagranie — nic nie zostanie transkrybowane ani wpisane.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc zatrzymuje nagrywanie i wstawia to, co zostało powiedziane, tak jak twój skrót.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc trafia do aplikacji, w której jesteś, a nagrywanie trwa dalej.</translation>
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
        <translation>Poziom wejścia</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Język mowy</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Nie pobrano</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# zamiana} few {# zamiany} many {# zamian} other {# zamiany}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Nieskonfigurowany</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# zapisana} few {# zapisane} many {# zapisanych} other {# zapisanej}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>Zaoszczędzono {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Ustal język, w którym mówisz, aby model nie transkrybował go jako innego (np. angielskiego usłyszanego jako ukraiński). Wybierz Wykrywaj automatycznie tylko wtedy, gdy zmieniasz język między dyktowaniami.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Dostarczane i aktualizowane przez pakiety systemowe. Korvane transkrybuje w języku systemu.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Język mowy jest wykrywany automatycznie.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Główny ekran</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>Nie można wyłączyć jedynego włączonego ekranu.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>To środowisko pulpitu nie potrafi wyłączyć ekranu.</translation>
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
        <translation>{} z {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Niekompletne</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Pozostało: {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Jeszcze nie istnieje</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Nie można odczytać</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Dodaj do Wyspy</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Wybierz katalogi, których nowe pliki pokazuje strona Pobrane.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane odczytuje tylko nazwy, rozmiary i rodzaje znajdujących się tam plików oraz witryny, z których je pobrano. Nic nie opuszcza tego komputera.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Pokazuj pobrane na Wyspie</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Pliki trafiające do poniższych katalogów — i te jeszcze pobierane, z pozostałym czasem — są wyświetlane na stronie Pobrane u góry ekranu, aby można je było otworzyć lub przeciągnąć do dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dodaj katalog…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Pokazuj postęp na Wyspie</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Gdy plik jest pobierany, pierścień u góry ekranu pokazuje postęp. Wskaż go, aby zobaczyć pobrane pliki.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Powiadamiaj o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>Plik wysuwa się z góry ekranu na kilka sekund. Przeciągnij go z Wyspy do dowolnej aplikacji.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Modele lokalne</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma działa w całości na tym komputerze — twój tekst nigdy nie opuszcza urządzenia. Obsługuje oczyszczanie, tłumaczenie, narzędzia Zaznaczony tekst i Asystenta AI, chyba że poniżej wybierzesz model zdalny.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Możesz zachować oba — do pamięci wczytywany jest tylko model oznaczony jako Używany.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>Z poprzedniej wersji programu Korvane. Nic z nich nie korzysta.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modele zdalne</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Możesz też dodać Claude Code, który przed odpowiedzią czyta katalog projektu na tym komputerze — dzięki temu Asystent AI może mówić o twoim rzeczywistym kodzie. Wymaga zainstalowanego i zalogowanego Claude Code.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Nie dodano jeszcze modeli zdalnych.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>Kontekst {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Odzyskaj {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Zwolni to {} miejsca na dysku.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Dodaj serwer zgodny z OpenAI, taki jak Ollama lub LM Studio, na tym komputerze lub gdzie indziej w twojej sieci. Twój tekst jest do niego wysyłany do przetworzenia — trzymaj go na tym komputerze ({}), aby wszystko działało lokalnie.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · od sekund do minut</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Otwórz Modele silników</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Ten model trzeba skonfigurować przed użyciem.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Model lokalny nie został jeszcze pobrany.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Oczyszczanie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Dyktowany tekst oraz tekst, który poprawiasz lub edytujesz, trafia do: {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>Tłumaczony tekst — dyktowany lub zaznaczony — trafia do: {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>Transkrypcja rozmowy, twoje pytania i zrzuty ekranu trafiają do: {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>Transkrypcja spotkania i twoje pytania o nie trafiają do: {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>To, co piszesz w Czacie, i dodane obrazy trafiają do: {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Katalog domowy</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy katalog</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nazwa katalogu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Nazwa lub ścieżka</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sen</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Prowadzenie auta</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Ograniczanie przerw</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Osobiste</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Ćwiczenia</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Uważność</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Czytanie</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gry</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Nie udało się zapisać pliku modelu ({}).</translation>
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
        <translation>Wymagane do nagrywania głosu.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Wymagane dla globalnego skrótu oraz do wklejania/wpisywania wyniku.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Wklejanie z innych aplikacji</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Pozwala programowi Korvane przywrócić schowek po wklejeniu tego, co powiedziano. Bez tego podyktowane słowa zostają w schowku.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Pozwala Asystentowi AI i Notatkom ze spotkań słyszeć innych uczestników rozmowy.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Do zrzutów i nagrań ekranu z Wyspy oraz do pokazywania ekranu Asystentowi AI.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Tylko odczyt. Łączy nagranie ze spotkaniem, do którego należy, i proponuje nagrywanie spotkań przed ich rozpoczęciem.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Pozwala minutnikowi, który skończy się pod twoją nieobecność, pokazać baner. W przeciwnym razie komunikaty programu Korvane czekają po cichu na liście powiadomień.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>Sesja X11 daje to każdemu programowi: nie trzeba niczego przyznawać.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Banery pokazuje serwer powiadomień na magistrali sesji: nie trzeba niczego przyznawać.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>Monitor wyjścia PulseAudio przenosi to, co odtwarza komputer: nie trzeba niczego przyznawać.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane odczytuje kalendarze w {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Ta sesja nie daje tego programom: Korvane wymaga sesji X11, więc zaloguj się do niej.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>Nie znaleziono katalogu kalendarza w {}.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Spróbuj ponownie: {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Nie sprawdzono</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Sprawdź</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Sprawdź: {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane uruchomi się ponownie w języku: {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>Zezwól: {}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Wybierz język interfejsu programu Korvane. Domyślne systemowe używa języka komputera. Zmiana powoduje ponowne uruchomienie programu Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Odśwież stan</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Uruchomić ponownie Korvane, aby zmienić język?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} z {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Dopasuj</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Każde wysuwa się z Wyspy na kilka sekund; wskaż je, aby je zatrzymać.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Gdy podłączasz lub odłączasz zasilacz: poziom naładowania i na jak długo wystarczy.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Gdy bateria osiągnie poziom poniżej — by wiedzieć, kiedy odłączyć zasilacz.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Pełna przy</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>Przy {} i ponownie przy {}, z pozostałym czasem.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Słuchawki bezprzewodowe</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Gdy się połączą, z poziomem naładowania.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Za każdym razem, gdy Caps Lock się włącza lub wyłącza.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Gdy podłączasz dysk lub kartę, z przyciskiem do wysunięcia — oraz gdy można ją bezpiecznie wyjąć.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Myślenie…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Wyszukiwanie aplikacji…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Nie zainstalowano żadnych aplikacji.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Menu aplikacji</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Nie ma na tym komputerze</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Przesuń w lewo</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Przesuń w prawo</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Usuń z Wyspy</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Otwórz teraz</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Wszystkie aplikacje</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Nie ma na tym komputerze</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Kliknij, aby otworzyć · Przeciągnij, aby zmienić kolejność · Prawy przycisk, aby zobaczyć więcej</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Usuń z Wyspy</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Pisz, aby wyszukać</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Kliknij, aby wyszukać</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>Wpisywane klawisze wyszukują aplikacje. Esc czyści wyszukiwanie, a potem wraca do twoich aplikacji.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Klawiaturę przejął inny program. Kliknij, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Kliknij i wpisz nazwę aplikacji — w swoim języku albo po angielsku</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter dodaje lub usuwa · Esc wraca</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Kliknij, aby dodać lub usunąć aplikację</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Twoje aplikacje na jedno kliknięcie</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Dodaj aplikacje, których używasz najczęściej. Kliknięcie otwiera aplikację — albo przenosi ją na wierzch, jeśli jest już otwarta.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Dodaj ulubione aplikacje</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Szukaj aplikacji</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Nie znaleziono aplikacji</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodano</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Wyszukiwanie aplikacji…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>Strona Aplikacje nie jest częścią tej kopii programu Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Dodaj do Wyspy</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Kliknięcie na stronie Aplikacje — pierwszy przycisk na prawo od środka Wyspy — otwiera aplikację lub przenosi ją na wierzch. Przeciągnij je tam, aby zmienić kolejność.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Nie ma jeszcze aplikacji. Dodaj je tutaj albo przyciskiem Dodaj na stronie Aplikacje na Wyspie.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Nie ma na tym komputerze</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Nie ma na tym komputerze</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Otwórz teraz</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Aplikacje pod ręką</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Dodaj</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>Asystent AI nasłuchuje — przytrzymaj, aby zatrzymać</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Asystent AI — przytrzymaj, aby zacząć nasłuchiwanie</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Wybierz kartę</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikrofon wyłączony</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikrofon włączony</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Stop: {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Ustawienia Asystenta AI…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikrofon wyłączony</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikrofon włączony</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Brak urządzeń</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Słuchawki, klawiatury i myszy bezprzewodowe pojawiają się tutaj po podłączeniu.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Zalecany serwis</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Tryb niskiego zużycia energii</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Maksymalna pojemność</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Liczba cykli</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Pobór mocy</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Zasilacz</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Brak urządzeń</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Ten komputer</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>Spoczynek</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Wskazany</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Wciśnięty</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Większy kontrast</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Mniej ruchu</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Fokus klawiatury</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Zaokrąglony</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Narzędzie</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Kapsułka</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Powierzchnia</translation>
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
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorKeyButton</name>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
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
        <translation>X do kwadratu</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>X do sześcianu</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>X do potęgi Y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Podnieś pierwszą wartość do potęgi drugiej (lub naciśnij ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Pierwiastek stopnia Y z X</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Pierwiastek kwadratowy</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Oblicz pierwiastek kwadratowy wartości (lub naciśnij Alt-V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Pierwiastek sześcienny</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arcus sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arcus cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arcus tangens</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Logarytm naturalny</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e do potęgi X</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Logarytm dziesiętny</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 do potęgi X</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Odwrotność</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>X silnia</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Oblicz silnię wartości (lub naciśnij !)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Nawias otwierający</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Nawias zamykający</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Wstaw pi (3,14159…) (lub naciśnij p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Wstaw 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Zmień znak</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Zmień znak wartości (lub naciśnij Alt-Minus [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Procent (lub naciśnij %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dzielenie</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Dzielenie (lub naciśnij /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Mnożenie</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Mnożenie (lub naciśnij *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Odejmowanie</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Odejmowanie (lub naciśnij -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodawanie</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Dodawanie (lub naciśnij +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Równa się</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Równa się (lub naciśnij Enter)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Wyczyść wszystko (lub naciśnij Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Usuń ostatnią wprowadzoną cyfrę lub działanie (przytrzymaj, aby usunąć wszystko)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Funkcje dodatkowe</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Pokaż alternatywne funkcje niektórych przycisków</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Zmień jednostkę kąta na radiany</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Zmień jednostkę kąta na stopnie</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Przecinek dziesiętny</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Nie można dzielić przez zero</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>To nie jest liczba rzeczywista</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Za duża, aby wyświetlić</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Niepełne obliczenie</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Pisanie</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Zezwól na pisanie</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Kliknij, aby pisać</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>Wpisywane klawisze trafiają do kalkulatora. Esc przy pustym wyświetlaczu lub kliknięcie gdziekolwiek indziej je oddaje.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Klawiaturę przejął inny program, więc Korvane nie może odbierać tego, co piszesz. Kliknij, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Pisz w kalkulatorze: cyfry, + − × ÷, Enter dla =, ↑ dla ostatniego obliczenia</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Wpisz wynik w aplikacji, w której pracujesz (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Wpisz wynik w aplikacji {} (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Kliknij, aby użyć: {}</translation>
    </message>
    <message>
        <source>Deg</source>
        <translation>Deg</translation>
    </message>
    <message>
        <source>Rad</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Stopnie</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radiany</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Brak historii</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Kopiuj wynik</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Wklej liczbę (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Kopiuj wynik (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Kopiuj wynik</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Kwadrat</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Koło</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Kamera jest włączona tylko wtedy, gdy lustro jest na ekranie, i nigdy, gdy ten komputer jest zablokowany. Nic nie jest nagrywane ani zapisywane. Skróty klawiszowe są w sekcji Ustawienia ▸ Skrót.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nie podłączono kamery</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Pokazuje cię tak, jak lustro. Inni uczestnicy rozmowy nadal widzą cię prawidłowo.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Linie kadrowania</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Linie dzielące obraz na trzy części, aby ustawić się do rozmowy.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Dostęp do kamery</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Pytanie pojawia się przy pierwszym otwarciu lustra</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>Kamera odrzuca twoje konto. Dodaj się do grupy video, a potem wyloguj się i zaloguj ponownie.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Przywróć pod Wyspę</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Pokaż lustro kamery</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ukryj lustro kamery</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Tego zrzutu ekranu nie można już użyć</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Brak zrzutów ekranu</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Ostatnie zrzuty wyłączone</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Nagraj obszar</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Przegląd projektu</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Zapytaj Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Dodaj obraz ze schowka (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Dodaj obraz ze schowka</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Przechwyć okno na pierwszym planie, aby Korvane widział, co w nim jest</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Przechwyć ekran, aby Korvane widział, co na nim jest</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Przechwyć okno na pierwszym planie</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Przechwyć ekran</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Zapytaj o cokolwiek — rozmowa pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Kończenie odpowiedzi w innej sesji…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Myślenie…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Zapytaj Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Wiersz %1 pytania</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>Co ustaliliśmy w sprawie premiery?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane kończy inną odpowiedź…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Dodawanie obrazu…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Dodaj obraz</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Nowy czat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historia czatów</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>Szukaj czatów</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Wyczyść wyszukiwanie</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Brak czatów</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Żaden czat nie pasuje do „{}”.</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Przejdź do najnowszej wiadomości</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Zrzut ekranu (niezapisany)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Zapytaj Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Poprzednie pytanie</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Następne pytanie</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Nieprzeczytane: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Do zrobienia: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Ukryte podczas udostępniania ekranu — tylko ty widzisz Wyspę i Asystenta AI. Kliknij, aby je pokazać.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Widoczne podczas udostępniania ekranu — inni widzą Wyspę i Asystenta AI. Kliknij, aby je ukryć.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Ukryj podczas udostępniania ekranu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>Spoczynek</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Wskazany</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Tego elementu nie można już użyć</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nie znaleziono tekstu na tym obrazie</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Skopiowano tekst</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Nie udało się skopiować tekstu</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Skopiowano — ten pulpit nie pozwala Korvane wpisać wklejenia</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Kliknij, aby wkleić</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Kliknij, aby skopiować</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Kliknij, aby wkleić, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Kliknij, aby skopiować, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>Z: {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Wklej jako zwykły tekst</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Otwórz link</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Odczytywanie tekstu…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nic jeszcze nie skopiowano</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Brak przypiętych elementów</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Na razie nic tu nie ma</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Przypnij element, aby został tutaj, dopóki go nie usuniesz.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Skopiuj coś, a pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Historia schowka jest wstrzymana.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Zachowuj historię tego, co kopiujesz</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Kopiowane teksty, linki, obrazy, pliki i kolory czekają tutaj, na tym komputerze, aby można je było ponownie wkleić jednym kliknięciem. Hasła nigdy nie są przechowywane.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Włącz historię schowka</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Zezwól programowi Korvane na odczyt schowka</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Ta sesja nie pozwala programom odczytywać tego, co kopiujesz. Korvane prowadzi historię w sesji X11: zaloguj się do niej, aby ją zachowywać.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Ignorowane aplikacje</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Przypięte elementy są przechowywane, dopóki ich nie usuniesz.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Zachowuj historię schowka</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Kopiowane teksty, linki, obrazy, pliki i kolory są przechowywane na tym komputerze, na stronie Schowek na Wyspie. Hasła — wszystko, co menedżer haseł oznacza jako tajne — nigdy nie są przechowywane.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Dostęp do schowka</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Przechowuj elementy przez</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 godziny</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dni</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Kliknięcie elementu</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Wkleja go</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Kopiuje go</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Wyczyść historię…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Wyczyścić historię schowka?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Wszystkie nieprzypięte elementy zostaną usunięte z tego komputera.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>To, co skopiujesz w tych aplikacjach, nigdy nie jest przechowywane. Menedżery haseł są na liście od początku.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Starsze elementy</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Nowsze elementy</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Kompaktowe karty</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Duże karty</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Wstrzymaj historię schowka</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Wznów historię schowka</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Ta sesja nie pozwala programowi Korvane odczytywać tego, co kopiujesz: historia jest prowadzona w sesji X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Usuwa wszystkie nieprzypięte elementy</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Kliknij, aby wkleić</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Kliknij, aby skopiować</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nic jeszcze nie skopiowano</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>Historia schowka jest wyłączona.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>Historia schowka jest wstrzymana.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>Pobrane kolory są kopiowane jako {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Kopiuj pobrane kolory jako {}</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>Kopiuj %1</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Usuwa wszystkie nieprzypięte kolory</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Pobierz kolor z dowolnego miejsca na ekranie</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Pokaż kolory</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Próbnik kolorów — kliknij, aby pobrać kolor, przytrzymaj, aby zobaczyć swoje kolory</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Kopiuj każdy pobrany kolor</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>Kolor trafia do schowka w chwili kliknięcia, zapisany w sposób wybrany powyżej.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex małymi literami</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Zapisuj kody szesnastkowe małymi literami, tak jak robi to wiele arkuszy stylów.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Pokazuj każdy kolor na Wyspie</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Karta z kolorem i jego wartościami wysuwa się z Wyspy na kilka sekund.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Wyczyść historię kolorów…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Wyczyścić historię kolorów?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Wszystkie nieprzypięte kolory zostaną usunięte ze strony Kolory.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Pobieranie koloru nie wymaga uprawnień: wskaźnik zmienia się w celownik, a Korvane widzi tylko kliknięty kolor. Skróty klawiszowe są w sekcji Ustawienia ▸ Skrót.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Brak kolorów</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Pobierz ponownie</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Pobierz kolor z dowolnego miejsca na ekranie</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Wszystkie kolory</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Każdy pobrany kolor w każdym formacie</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Skopiowano jako {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Kliknij wartość, aby ją skopiować</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Poza sRGB: HEX, RGB, HSL i HSB podają najbliższy kolor sRGB. Display P3, OKLCH i formaty Swift zachowują go dokładnie.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Kliknij, aby skopiować jako {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Brak kolorów</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Pobierz kolor z dowolnego miejsca na ekranie. Każdy pobrany kolor jest przechowywany tutaj, gotowy do skopiowania w dowolnym formacie.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — spełnia WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — spełnia WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — tylko duży tekst (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — za mało dla tekstu</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Biały tekst</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Czarny tekst</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Edytowanie…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Dodawanie przypomnienia…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrybowanie…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Nasłuchiwanie — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Dyktuj — przytrzymaj, aby otworzyć Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Mikrofon jest wyciszony</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Nie udało się wyłączyć ekranu</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Przyciemniony przez Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Ten ekran nie pozwala ustawić własnej jasności, więc Korvane przyciemnia obraz.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>Na tym ekranie nie można zmienić jasności.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Zostaw wyłączony</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Włączy się za # s} few {Włączy się za # s} many {Włączy się za # s} other {Włączy się za # s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Wyłącz — jego okna przeniosą się na pozostałe ekrany. Włączy się ponownie, gdy włączysz go tutaj lub gdy Korvane zostanie zamknięty.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Nie znaleziono ekranów</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Środowisko pulpitu nie podaje żadnego ekranu, który Korvane mógłby pokazać. Ekrany pojawią się tutaj po podłączeniu.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Jasność: {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Wyłącz {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Włącz {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Uśpij ekrany</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Wszystkie ekrany przechodzą w stan uśpienia. Porusz wskaźnikiem lub naciśnij klawisz, aby je wybudzić.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Ustawienia ekranów…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Ułóż ekrany i zmień ich rozdzielczość w Ustawieniach.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Podświetlenie nocne</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Tego pliku już tu nie ma</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Nie udało się otworzyć pliku</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Nie udało się skopiować pliku</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Skopiowano link</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Nie udało się skopiować linku</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Przeniesiono do Kosza</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Nie udało się przenieść do Kosza</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Ten plik jest jeszcze pobierany</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiwum</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Kliknij, aby otworzyć, lub przeciągnij do dowolnej aplikacji. Ctrl+kliknięcie pokazuje plik w menedżerze plików.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Menu pobierania</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Kopiuj link pobierania</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Zatrzymaj pobieranie</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Przenieś do Kosza</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>Nie można znaleźć: {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane nie widzi: {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Jeszcze go nie ma albo został przeniesiony, przemianowany lub wysunięty: Korvane pokaże go, gdy się pojawi. Obserwowane katalogi wybierz w sekcji Ustawienia ▸ Wyspa ▸ Pobrane.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane nie ma uprawnień do jego odczytu. Obserwowane katalogi wybierz w sekcji Ustawienia ▸ Wyspa ▸ Pobrane.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Oglądaj pobrane pliki od razu po ich pojawieniu się</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Pliki trafiające do katalogu Pobrane — i te jeszcze pobierane, z szybkością pobierania — czekają tutaj, aby je otworzyć lub przeciągnąć do dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Pokaż pobrane</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Przeszukiwanie: {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Wszystkie katalogi</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Brak pobranych plików</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Pliki trafiające do {} pojawiają się tutaj — także te jeszcze pobierane.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Pobieranie: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Nowe pliki</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Widok ikon</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otwórz w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Kliknij, aby otworzyć, lub przeciągnij do dowolnej aplikacji. Ctrl+kliknięcie pokazuje plik w menedżerze plików.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Zobacz pliki, gdy tylko się pojawią</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Jeszcze nic</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Karta zrzutu ekranu</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Przeciąganie jednego elementu</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Przeciąganie trzech elementów</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Nie znaleziono emoji</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Wyczyść często używane</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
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
        <translation>Często używane</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Buźki i ludzie</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Zwierzęta i natura</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Jedzenie i napoje</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktywność</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Podróże i miejsca</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Przedmioty</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flagi</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Domyślny odcień skóry</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Jasny odcień skóry</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Średnio jasny odcień skóry</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Średni odcień skóry</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Średnio ciemny odcień skóry</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Ciemny odcień skóry</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Pisz, aby wyszukać</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Kliknij, aby wyszukać</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>Wpisywane klawisze wyszukują emoji. Esc czyści wyszukiwanie, a potem oddaje klawisze.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Klawiaturę przejął inny program. Kliknij, aby spróbować ponownie.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Kliknij i wpisz, czego szukasz — w dowolnym używanym języku albo po angielsku</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter wstawia · Shift+Enter dodaje więcej · Ctrl+C kopiuje</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Kliknij, aby wstawić · Shift+kliknięcie, aby dodać więcej · Alt+kliknięcie, aby skopiować</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Szukaj emoji</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Odcień skóry</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Kliknij, aby wstawić · Shift+kliknięcie, aby dodać więcej · Alt+kliknięcie, aby skopiować</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Wczytywanie emoji…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Pływająca karta</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>Co mam w kalendarzu dziś po południu?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Przegląd projektu o 14:00 i rozmowę z Priyą o 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Przenieś rozmowę na jutro rano.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Gotowe: rozmowa jest teraz jutro o 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Dzięki!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Wybierz tryb skupienia</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Nie przeszkadzać — przytrzymaj, aby wybrać tryb skupienia</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} — włączone, kliknij, aby wyłączyć</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Skonfiguruj tryb {} w ustawieniach systemu</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Wyłącz tryb {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Nieskonfigurowany</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nie przeszkadzać</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Wyłącz tryb {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Wybierz widżety na stronie Start, ich kolejność i rozmiary.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Przywróć stronę Start do pierwotnego układu.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Najpierw włącz {} w Ustawieniach</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Usuń {} ze strony Start</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Wszystkie widżety są na stronie Start</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Więcej widżetów</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Przeciągnij, aby zmienić kolejność · −, aby usunąć · +, aby dodać</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Przeciągnij, aby zmienić kolejność</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Przywrócić domyślną stronę Start?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Kliknij + przy widżecie poniżej, aby dodać go do strony Start.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>Brak widżetów na stronie Start</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Dodaj te, których używasz najczęściej, aby rzucić na nie okiem przy każdym otwarciu Wyspy.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Otwórz {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Widżety na stronie Start Wyspy, w tej kolejności. Przeciągnij je, aby zmienić kolejność, albo kliknij Edytuj widżety na końcu strony na Wyspie.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Włącz…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Wyłączone.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>Widżet Następne pokazuje spotkanie, w którym jesteś, albo to, na które się wybierasz, z kalendarzy obserwowanych już przez Korvane.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Połącz kalendarz</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Ekran blokady</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Każdy przy twoim komputerze widzi ekran blokady, więc widżety z prywatną zawartością, takie jak Schowek, Powiadomienia, Pobrane i Czat, nigdy się tam nie pojawiają, podobnie jak narzędzia dostępne tylko na pulpicie. Zablokuj komputer kłódką na Wyspie.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Pokazuj widżety na ekranie blokady</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Gdy ten komputer jest zablokowany, widżety ze strony Start pojawiają się pod zegarem w tej samej kolejności i działają tak jak na stronie Start. To, co wymaga pulpitu, na przykład otwarcie strony lub dołączenie do rozmowy, dzieje się zaraz po odblokowaniu.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Nie ładuje się</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Można bezpiecznie odłączyć</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Nie udało się wysunąć</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Notatki są gotowe</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>Protokół jest gotowy</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>Transkrypcja jest gotowa</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Rozdziały są gotowe</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Zatrzymano po zakończeniu spotkania</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Zatrzymano po długim nagrywaniu</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock włączony</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock wyłączony</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon włączony</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# przypomnienie} few {# przypomnienia} many {# przypomnień} other {# przypomnienia}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Wybierz czas</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Czuwanie — przytrzymaj, aby wybrać czas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Pokazywany jest status aktywny — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Komputer nie zaśnie — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Do zatrzymania, status aktywny</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} do końca, status aktywny</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} do końca</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Pokazuj jako aktywny</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Ustawienia czuwania…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Gdy Czuwanie jest włączone, Slack, Teams i inne aplikacje pokazują twój status jako aktywny</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Gdy Czuwanie działa z włączoną opcją Pokazuj jako aktywny, ten komputer również się nie blokuje. Samo Czuwanie to filiżanka na Wyspie.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Pokazuj jako aktywny</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Gdy Czuwanie jest włączone, Slack, Teams i inne aplikacje pokazują twój status jako aktywny</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Pokazywany jest status aktywny</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Do zatrzymania</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Wybierz czas</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Zablokuj klawiaturę — przytrzymaj, aby wybrać czas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Klawiatura zablokowana — kliknij, aby odblokować</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Do odblokowania</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} do końca</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Przytrzymaj dalej…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Czyszczenie ekranu</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Wygaś wszystkie ekrany i zablokuj klawiaturę na czas ich wycierania</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Przytrzymaj Esc, aby odblokować</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Do odblokowania</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Odblokuj klawiaturę</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Dyktowanie</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>Dyktuj to pierwsze z narzędzi Wyspy — przytrzymaj je, aby otworzyć Szybkie sterowanie. Asystent AI jest w górnym rzędzie, za Czatem i Spotkaniami.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Pokazuj dyktowanie na Wyspie</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Podczas dyktowania Wyspa pokazuje, że Korvane słucha — w kolorze tego, co robisz — potem pracuje, a potem kończy. Wskaż ją, aby zatrzymać lub anulować. Gdy nie ma Wyspy ani pigułki, na której można to pokazać, używany jest pływający wskaźnik.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Spotkania i Asystent AI</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>Strona Spotkania, obok Czatu, to miejsce Notatek ze spotkań: spotkania z danego dnia i wszystkie wcześniejsze, z notatkami, transkrypcjami i przygotowaniem. To, co pokazuje, nigdy nie pojawia się podczas udostępniania ekranu, a gdy Wyspa pyta o spotkanie albo coś jest nagrywane, trzyma się z dala także od udostępniania ekranu i nagrań, nawet jeśli pozwolono im widzieć Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Odliczaj do następnego spotkania</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Przez ostatnie pięć minut przed spotkaniem Wyspa odlicza do niego czas. Wskaż ją, aby dołączyć do rozmowy lub ją nagrać.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Pytaj o spotkania na Wyspie</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Pytanie, czy nagrywać spotkanie, gdy się zaczyna, i czy zatrzymać nagrywanie, gdy się skończy, pojawia się na Wyspie — z przyciskiem Dołącz — a Wyspa informuje, gdy notatki są gotowe. Gdy to jest wyłączone, pytania pojawiają się we własnym oknie, a resztę mówi lista powiadomień.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Pokazuj Asystenta AI na Wyspie</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Gdy asystent słucha, Wyspa to pokazuje wraz z czasem. Wskaż ją, aby wyciszyć swoją stronę, otworzyć asystenta lub zatrzymać.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Głośność i jasność</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>Jasność zmienia ekran, na którym jest wskaźnik — wbudowany, inne monitory przez kabel, jeśli na to pozwalają, a każdy inny przez przyciemnienie obrazu. Podświetlenie klawiatury zachowuje okienko pulpitu.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Pokazuj głośność i jasność na Wyspie</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>Klawisze głośności i jasności pokazują poziom na Wyspie zamiast w okienku pulpitu. Alt+Shift z klawiszem zmienia o ćwierć kroku.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Odblokuj, aby kontynuować</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Wyszukiwanie tekstu piosenki…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Utwór instrumentalny</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Brak zsynchronizowanego tekstu dla tej piosenki</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Nie udało się wczytać tekstu piosenki.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Pokaż tekst</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Wczytaj ponownie tekst</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>Teksty piosenek są wyszukiwane w {}, bezpłatnym serwisie z tekstami. Serwis widzi tytuł, wykonawcę, album i długość utworu oraz to, która wersja programu Korvane pyta — i nic więcej.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Okładki utworów, które ich nie mają, są wyszukiwane w {}, który widzi tytuł i wykonawcę utworu oraz twój region.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Ten komputer</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Słupki</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Kropki</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Kapsułka</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Długi tytuł mieści się w jednym wierszu</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Dzisiaj · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Wczoraj · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Jutro · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Zatrzymaj nagrywanie — notatki powstaną zaraz po zatrzymaniu</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Nadal nasłuchuje w sesji, w której zaczęło — kliknij, aby do niej wrócić.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Nagraj spotkanie do tej sesji</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Kontynuuj nagrywanie</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Kontynuuj tam, gdzie skończyła się ta transkrypcja — nowa mowa zostanie do niej dodana.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Twój głos nie jest transkrybowany — kliknij, aby wyłączyć wyciszenie</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Mikrofon wyłączony</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Twój głos jest transkrybowany — kliknij, aby wyciszyć</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Mikrofon włączony</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Niedostępne</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane zapyta, czy je nagrać, gdy się zacznie.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane nagra je, gdy się zacznie.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nie nagrano</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Nic nie nagrano.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Żadne nagranie z tego czasu nie jest z nim połączone.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Zapytaj o to spotkanie…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Zapytaj o tę odpowiedź</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Przypisz</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Edytowano {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Autor: {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Kopiuj te notatki</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Kopiuj ten protokół</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Kopiuj tę transkrypcję</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Kopiuj te rozdziały</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Poprzednie notatki</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Następne notatki</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Edytuj ręcznie — popraw nazwisko, usuń wiersz, dodaj to, co model pominął</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Zapisz jako Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>Podsumowanie pojawi się tutaj — powstaje po zatrzymaniu nagrywania albo w dowolnej chwili po kliknięciu przycisku powyżej.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Kończenie odpowiedzi w innej sesji…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown — dokładnie to, co tworzą Kopiuj i Zapisz</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Przywróć wersję modelu, odrzucając twoje zmiany</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>Nie udało się zapisać „{}”: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} — odczytano w {count, plural, one {# przebiegu} few {# przebiegach} many {# przebiegach} other {# przebiegu}}, bo tekst jest dłuższy niż kontekst tego modelu. Model z większym oknem zrobi to w jednym.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Podsumuj spotkanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma notatek</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# przebieg} few {# przebiegi} many {# przebiegów} other {# przebiegu}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Nagraj teraz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Nagrywaj dalej</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Otwórz w pełnym rozmiarze</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Poprzednie nagranie</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Następne nagranie</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Nadaj etykietę tej sesji</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Goście: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>Nagrywanie rozpoczęło się samo: to spotkanie jest ustawione na automatyczne nagrywanie.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Zapisz jako moje domyślne</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Zaczynaj nowe spotkania od tego przygotowania. Zostaje ono też w tej sesji.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Użyj moich domyślnych</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Wróć do przygotowania, od którego zaczynają nowe spotkania, porzucając własne przygotowanie tej sesji.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Wynik spotkania</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Co Korvane pisze po zatrzymaniu nagrywania i po naciśnięciu przycisku nad notatkami.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma notatek</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Wykład nie ma decyzji ani osób odpowiedzialnych; spotkanie ma. Przy ustawieniu automatycznym każda sesja jest odczytywana zgodnie z tym, czym jest — a notatki podają, jakiej formy użyły, więc błędne przypuszczenie poprawisz jedną zmianą.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Kto jeszcze bierze udział</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Z kalendarza</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>Kalendarz nie podał nazwy pozostałych zaproszonych</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Przywróć listę osób z samego spotkania</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (liderka projektu), Tom (backend), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Kim jesteś</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>np. Product manager w zespole Płatności</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Projekt, agenda, nazwy produktów lub zespołów, które transkrypcja często przekręca.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Seria cykliczna</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>np. Codzienny standup</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Nowe spotkania automatycznie dostają tę etykietę, więc nawet rok codziennych spotkań łatwo znaleźć jako jedną serię. Wyczyść dla jednorazowego spotkania.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Odłącz spotkanie</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>To nie jest właściwe spotkanie — odłącz tę sesję</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Język rozmowy</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Zarządzaj modelami…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>To przygotowanie należy do tej sesji. Nowe spotkania zaczynają od twoich ustawień domyślnych, które możesz zmienić w sekcji Ustawienia ▸ Asystent AI.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Ustawienia asystenta…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} z {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Części zaproszonych osób brakuje nazwy w kalendarzu. Notatki wiedzą, że lista jest niepełna, więc nie przypiszą nikomu zadania tylko dlatego, że jest tu wymieniony.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Wszyscy poza tobą są nagrywani na jednym kanale, więc transkrypcja nie rozróżnia głosów. To te nazwiska pozwalają zadaniu wskazać osobę odpowiedzialną — notatki używają nazwiska tylko wtedy, gdy spotkanie faktycznie wymienia tę osobę.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Moje ustawienia domyślne</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>To spotkanie</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Ta sesja nie została jeszcze przygotowana, więc używa twoich ustawień domyślnych. Każda zmiana tutaj nadaje jej własne przygotowanie.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>To przygotowanie należy tylko do tej sesji. Twoje ustawienia domyślne dla nowych spotkań pozostają bez zmian.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>za {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>trwa</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Otwórz stronę Spotkania</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagraj</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Transkrypcja</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Przygotowanie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>Słuchanie wszystkich poza tobą — włącz Mikrofon, aby dodać do notatek to, co mówisz.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Rozpocznij nasłuchiwanie, aby nagrać spotkanie. Twój głos jest wyłączony, dopóki nie włączysz Mikrofonu.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Nasłuchiwanie… spotkanie pojawi się tutaj.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Rozpocznij nasłuchiwanie, aby nagrać spotkanie tutaj.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Przechwyć okno na pierwszym planie, aby asystent widział w nim zadanie</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Przechwyć ekran, aby asystent widział na nim zadanie</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Kopiuj transkrypcję</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Przerwij pisanie notatek — nic nie zostanie zachowane</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Inne opracowania</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Pisanie notatek…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Brak notatek</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Nie nagrano</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>za {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# nagranie} few {# nagrania} many {# nagrań} other {# nagrania}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Tutaj pojawiają się nagrane notatki ze spotkań.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Historia spotkań</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Brak spotkań.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Połącz kalendarz, aby zobaczyć tutaj swoje spotkania.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Połącz kalendarz</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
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
        <translation>Wszystkie mikrofony są wyciszone — kliknij, aby wyłączyć wyciszenie</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Wycisz wszystkie mikrofony — przytrzymaj, aby zobaczyć więcej</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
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
        <translation>Dyktuj przez</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>Teraz słuchają</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Żadna aplikacja nie używa mikrofonu</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon włączony</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Wszystkie aplikacje słyszą ciszę</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Wycisz go naraz dla wszystkich aplikacji</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślne systemowe</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Wszystkie aplikacje słyszą ciszę</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} słyszy ciszę</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} słyszą ciszę</translation>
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
        <translation>Wyciszony</translation>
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
        <translation>Dysk</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Zasilanie</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Pomiar…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nic nie jest odtwarzane</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mikser dźwięku</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Głośność muzyki</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Pokaż odtwarzacz</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Pokaż w: {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlisty</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Otwórz odtwarzacz muzyki</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Pokazuj, co jest odtwarzane</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Gdy gra muzyka, mały pasek wokół Wyspy pokazuje utwór. Wskaż go lub kliknij, aby zobaczyć szczegóły.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Szukaj okładek w internecie</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>W przypadku utworów, których odtwarzacz nie wysyła okładki, okładka jest wyszukiwana w serwisie {}, który widzi tytuł i wykonawcę utworu. Tylko gdy opcja „Pokazuj, co jest odtwarzane” jest włączona; utwory z własną okładką pokazują ją zawsze.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Zsynchronizowane teksty</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>Teksty piosenek są wyszukiwane w serwisie {}, darmowej stronie z tekstami. Widzi on nazwę utworu, wykonawcę, album i długość oraz to, która wersja programu Korvane pyta — nic więcej.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Dostęp do muzyki</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Głośność</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Powiadomienie z: {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Nie ładuje się</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Podłączono do zasilania</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na baterii</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Możesz odłączyć zasilacz</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Wysuń</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Można bezpiecznie odłączyć</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Nie udało się wysunąć</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>Urządzenie {} jest nadal używane</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Pobrano</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock włączony</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock wyłączony</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Mikrofon włączony</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Zostaw wyłączony</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Obliczanie…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} do pełnego naładowania</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Pozostało: {}</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Połączono</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Powiadomienia u góry ekranu są wyłączone</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Brak powiadomień</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Włącz je, aby widzieć powiadomienia aplikacji u góry ekranu i znajdować je tutaj do zamknięcia programu Korvane. Są odczytywane na tym komputerze i nigdy nie są wysyłane.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Powiadomienia, które pojawiają się u góry ekranu, są tu wyświetlane do zamknięcia programu Korvane.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Oznacz wszystkie jako przeczytane</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Nieprzeczytane: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Nieprzeczytane</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Oznacz jako nieprzeczytane</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Oznacz jako przeczytane</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Aplikacje, które zostają w rogu</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>Ustawienie „Nie przeszkadzać” pulpitu nadal decyduje, co widzisz. Alerty czekające na odpowiedź zostają w rogu, podobnie jak wszystko, co przychodzi podczas dyktowania lub gdy Wyspa jest otwarta. Powiadomienia nigdy nie są zapisywane na dysku, a Wyspa ukrywa je podczas udostępniania ekranu.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Pokazuj powiadomienia na Wyspie</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Banery z aplikacji wysuwają się z Wyspy. Pulpit rysuje własne banery w swojej powłoce, gdzie Korvane nie może ich przenieść, więc nadal pojawiają się też w rogu. Kliknij baner na Wyspie, aby go otworzyć, albo wskaż go, aby go zatrzymać.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Banery z aplikacji wysuwają się z Wyspy zamiast z rogu ekranu. Kliknij baner, aby go otworzyć, albo wskaż go, aby go zatrzymać.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Zachowuj listę powiadomień</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>Dzwonek na prawo od środka Wyspy otwiera wszystkie powiadomienia od uruchomienia programu Korvane, od najnowszych, z oznaczonymi nieprzeczytanymi, więc żadne nie zginie, gdy kilka przyjdzie naraz. Przechowywane tylko w pamięci: zamknięcie programu Korvane czyści listę.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Powiadomienia z tych aplikacji zachowują baner pulpitu w rogu ekranu — na przykład dla aplikacji, na które często odpowiadasz z banera.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Nic nowego</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mikser dźwięku</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nic nie gra</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mikser dźwięku</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>Playlisty</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Nie udało się odtworzyć</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Odczytywanie playlist…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Nie udało się odczytać playlist.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Nie ma jeszcze playlist. Najpierw utwórz jedną w odtwarzaczu muzyki.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Nie ma jeszcze playlist. Najpierw utwórz jedną w aplikacji {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Odtwarzanie: {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Dowolnie</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Zapytaj Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Mowa</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Oczyszczanie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Pokaż lub ukryj</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Odepnij</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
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
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Nagraj ekran — przytrzymaj, aby zobaczyć więcej opcji</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Rozpoczynanie nagrywania — kliknij, aby anulować</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Nagrywanie wstrzymane — kliknij, aby zatrzymać i zapisać</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Nagrywanie — kliknij, aby zatrzymać i zapisać</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Ustawienia nagrywania ekranu…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Pokazuj kliknięcia</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Zatrzymaj i zapisz</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Zatrzymaj i odrzuć</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Zapisywanie nagrania…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Otwórz ustawienia prywatności…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Zmień katalog…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Pokaż katalog</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Nagrywanie…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Mikrofon: włączony</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Mikrofon: wyłączony</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Dźwięk systemowy: włączony</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Dźwięk systemowy: wyłączony</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane potrzebuje uprawnienia Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Ta sesja nie pozwala programom odczytywać ekranu. Korvane nagrywa go w sesji X11: zaloguj się do niej i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane nie może używać mikrofonu</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Nie podłączono mikrofonu. Podłącz go albo nagrywaj bez niego.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Nie udało się nagrać ekranu</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Podczas nagrywania coś poszło nie tak. Nic nie zapisano.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane nie może zapisywać w: </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Nadaj swojemu użytkownikowi prawo zapisu w tym katalogu albo wybierz inny w sekcji Ustawienia ▸ Wyspa ▸ Nagrywanie ekranu. Nic nie nagrano.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Nadaj swojemu użytkownikowi prawo zapisu w tym katalogu i spróbuj ponownie. Nic nie nagrano.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Kliknij, aby odtworzyć, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF gotowy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Utwórz GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Usuń — nagranie trafi do Kosza</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Nagranie zapisano w: </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: włączone</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: wyłączone</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Wszystko zrobione</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# przypomnienie} few {# przypomnienia} many {# przypomnień} other {# przypomnienia}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {i jeszcze #…} few {i jeszcze #…} many {i jeszcze #…} other {i jeszcze #…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Nowe przypomnienie</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Nowe przypomnienie — spróbuj „Zadzwoń do Ann jutro o 17”</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Bez daty — wybierz godzinę poniżej</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Bez daty</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Ustawiono przypomnienie</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończono</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Odłożono</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Zmień termin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Oznacz jako nieukończone</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane nie widzi twoich przypomnień</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Twoje przypomnienia na Wyspie</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane nie może odczytać katalogu przypomnień. Upewnij się, że katalog można odczytać, a przypomnienia znów się tu pojawią.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Zobacz, co jest do zrobienia, odhaczaj wykonane i dodawaj przypomnienia, wpisując je lub wypowiadając. Wszystko zostaje w katalogu przypomnień jako pliki kalendarza, więc widzą je też inne aplikacje kalendarza.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Pokaż katalog przypomnień…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Połącz z Przypomnieniami</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Nic na dziś</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nic nie zaplanowano</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Nic do zapamiętania</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Wpisz przypomnienie powyżej albo naciśnij {} w dowolnym miejscu i je wypowiedz.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Wpisz przypomnienie powyżej — podaj, kiedy, a zostanie ustawione na ten czas.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Nic nie ukończono w ciągu ostatniego dnia} few {Nic nie ukończono w ciągu ostatnich # dni} many {Nic nie ukończono w ciągu ostatnich # dni} other {Nic nie ukończono w ciągu ostatnich # dnia}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane przechowuje przypomnienia na tym komputerze, każde w osobnym pliku, w katalogach, które mogą synchronizować programy kalendarza i telefony.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Dostęp do przypomnień</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Połącz z Przypomnieniami</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>Nie można odczytać ani zapisać katalogu przypomnień. Sprawdź, czy należy do ciebie.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Wyłączona lista pozostaje w Przypomnieniach, ale Wyspa ją pomija: jej stronę, widżet i przypomnienia, o których informuje w terminie.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>Lista domyślna</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Nowe przypomnienia trafiają do</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Gdy nadejdzie termin przypomnienia</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Pokazuj je na Wyspie</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Z przyciskami Gotowe i Odłóż na wyciągnięcie ręki.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Krótki sygnał, gdy przypomnienie wysuwa się z Wyspy.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Dodawanie głosem</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Naciśnij klawisz, powiedz, o czym i kiedy przypomnieć, i naciśnij go ponownie — albo przytrzymaj go, mówiąc. Działa w każdym języku, którym mówi Korvane, a Wyspa pokazuje, co zrozumiała, z przyciskiem Cofnij.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Zadzwoń do Mii jutro o 17</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Za 20 minut wyjmij pranie</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>W każdy poniedziałek o 9 wyślij raport</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Zapłać czynsz w piątek</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Zmień…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Otwórz Przypomnienia</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Zobacz, co jest do zrobienia, i odhaczaj</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Połącz z Przypomnieniami</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nic do zrobienia</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie połączono</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Oznacz jako ukończone</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nic do zrobienia</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Wczytywanie przypomnień</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Nic nie otwarto: nie zainstalowano menedżera plików</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>Menedżer plików nie mógł otworzyć katalogu</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Zapisano w {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane nie ma uprawnień do zapisu w {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Nie udało się zapisać zrzutu ekranu</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Skopiowano tekst</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nie znaleziono tekstu na tym obrazie</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Tego zrzutu ekranu nie można już użyć</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Zapisano w {} zamiast w {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF zapisano obok nagrania</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Nie udało się utworzyć GIF-a</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Tego nagrania nie można już znaleźć</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Odrzucono nagranie</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Nie ma jeszcze czego kopiować</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>W schowku nie ma liczby</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>Liczba w schowku jest za długa</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>Nie znaleziono: {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>Nie udało się otworzyć: {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>Włączono: {}</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Najpierw skonfiguruj tryb {} w ustawieniach systemu</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>Na tym komputerze nie ma trybu skupienia {}</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Skupienie jest wyłączone</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Nie udało się zmienić trybu skupienia</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Skopiowano — ten pulpit nie pozwala Korvane wpisać wklejenia</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Tego ekranu nie można przechwycić. Korvane przechwytuje sesje X11; uruchom taką, aby robić zrzuty i nagrania ekranu.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Podczas nagrywania Wyspa pokazuje czerwoną kropkę i czas: wskaż ją, aby wstrzymać, zatrzymać lub odrzucić.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Nagrywaj mikrofon</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Twój głos na nagraniu — z mikrofonu używanego do dyktowania.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Nagrywaj dźwięk systemowy</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>To, co odtwarza ten komputer. Dźwięki samego programu Korvane są pomijane.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Pokazuj kliknięcia</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Pierścień w miejscu każdego kliknięcia — do poradników i zgłoszeń błędów.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Odliczaj przed nagrywaniem</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Trzy sekundy na przygotowanie, odliczane na ekranie i na Wyspie.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Wykonywanie zrzutu ekranu — kliknij, aby anulować</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Zrzut ekranu — przytrzymaj, aby zobaczyć więcej opcji</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Skopiowano tekst</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Kliknij, aby dodać adnotacje, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Zapisano w </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Przypnij do ekranu</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Kopiuj tekst</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Usuń — zapisany plik trafi do Kosza</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nie znaleziono tekstu</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>W tej części ekranu nie ma nic czytelnego. Spróbuj zaznaczyć większy obszar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Nie udało się zrobić zrzutu ekranu</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Coś poszło nie tak podczas przechwytywania ekranu.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane potrzebuje uprawnienia Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Ta sesja nie pozwala programom odczytywać ekranu. Korvane robi zrzuty ekranu w sesji X11: zaloguj się do takiej sesji i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Starsze zrzuty ekranu</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Nowsze zrzuty ekranu</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>Przechwyć cały ekran za {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Przechwyć</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Ostatnie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Wyczyść ostatnie zrzuty ekranu</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Usuwa je z tej strony. Zrzuty zapisane w katalogu pozostają na miejscu.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Zachowuj ostatnie zrzuty ekranu</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Zrzuty ekranu są kopiowane do schowka — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Kopiuj każdy zrzut ekranu do schowka</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Zrzuty ekranu są zapisywane w {} — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Zapisuj każdy zrzut ekranu w {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Brak zrzutów ekranu</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Tu trafiają zrobione zrzuty, gotowe do przeciągnięcia do dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Ostatnie zrzuty ekranu są wyłączone</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Kliknij, aby wkleić, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Kliknij, aby skopiować, lub przeciągnij do dowolnej aplikacji</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Dopóki ich nie zmienisz, te opcje są zgodne z ustawieniami zrzutów ekranu pulpitu. Skróty klawiszowe są w sekcji Ustawienia ▸ Skrót.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Kopiuj do schowka</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Każdy zrzut ekranu jest gotowy do wklejenia w chwili zrobienia.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Zapisuj w katalogu</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Zachowuj też każdy zrzut ekranu jako plik nazwany chwilą jego zrobienia.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Pokazuj każdy zrzut ekranu na Wyspie</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Karta z obrazem wysuwa się z Wyspy na kilka sekund — przeciągnij ją do dowolnej aplikacji, przypnij lub dodaj adnotacje.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Uwzględniaj cień okna</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Gdy przechwytujesz pojedyncze okno.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Zachowuj ostatnie zrzuty ekranu</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {Ostatni zostaje} few {Ostatnie # zostają} many {Ostatnich # zostaje} other {Ostatnich # zostaje}} na tym komputerze, na stronie Zrzuty ekranu na Wyspie, aby można je było ponownie przeciągnąć lub skopiować.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Wyczyść ostatnie zrzuty ekranu…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Wyczyścić ostatnie zrzuty ekranu?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Zostaną usunięte ze strony Zrzuty ekranu. Zrzuty zapisane w katalogu pozostaną na miejscu.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Wyczyść ostatnie zrzuty ekranu</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Ustawienia strony Start…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Ustawienia Asystenta AI…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Ustawienia przypomnień…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Ustawienia muzyki…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Ustawienia baterii…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Ustawienia jasności…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Ustawienia pogody…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Ustawienia tapety…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Ustawienia próbnika kolorów…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Ustawienia zrzutów ekranu…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Ustawienia schowka…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Ustawienia aplikacji…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Ustawienia pobierania…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Ustawienia dyktowania…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Ustawienia powiadomień…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Ustawienia Wyspy…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Wymaga dostępu</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nie połączono</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# widżet} few {# widżety} many {# widżetów} other {# widżetu}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# aplikacja} few {# aplikacje} many {# aplikacji} other {# aplikacji}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane nie może jeszcze obserwować klawiatury. Potrzebuje sesji X11 z rozszerzeniami XTest i XInput oraz tego, by żaden inny program nie przejął jego skrótów.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Codzienne narzędzia u góry ekranu</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Codzienne narzędzia u dołu ekranu</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Codzienne narzędzia tam, gdzie je umieścisz</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>Wyspa wyrasta z górnej krawędzi ekranu. Pigułka unosi się tuż pod górną krawędzią ekranu.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>Wyspa wyrasta z dolnej krawędzi ekranu albo z górnej krawędzi panelu, gdy panel biegnie wzdłuż dołu. Pigułka unosi się nieco wyżej. Aby ją otworzyć, zatrzymaj wskaźnik na środku dolnej krawędzi.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Przeciągnij Wyspę za górną część w dowolne miejsce ekranu, a zostanie tam, gdzie ją zostawisz. Otwiera się tylko na żądanie — swoim skrótem, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Zachowanie</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Otwieranie po wskazaniu</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Gdy ta opcja jest wyłączona, kliknij Wyspę, aby ją otworzyć.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Automatyczne zwijanie</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Zamyka Wyspę, gdy tylko wskaźnik ją opuści. Gdy ta opcja jest wyłączona, kliknij gdziekolwiek indziej, aby ją zamknąć.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Pokazuj nad aplikacjami pełnoekranowymi</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Gdy ta opcja jest wyłączona, Wyspa nie przeszkadza w filmach, grach i prezentacjach na pełnym ekranie.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Przeciągnij, aby zmienić kolejność</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Pokaż %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pigułka</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Język rozmowy</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Angielski (Stany Zjednoczone)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Bardzo długa nazwa silnika, która traci litery w środku, a nie na końcu</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma notatek</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Wykład lub prezentacja</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Rozmowa jeden na jeden</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Rozmowa sprzedażowa lub z klientem</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Twoja rola</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Product manager, rekruter, …</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Lider zespołu inżynierów</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Nie udało się napisać notatek: silnik nie odpowiedział na czas. Spróbuj ponownie lub wybierz inny silnik na karcie Przygotowanie; transkrypcja została zachowana.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Usuń zrzut ekranu</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Kopiuj transkrypcję</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mikser dźwięku</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Stoper — kliknij, aby uruchomić</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Stoper wstrzymany — kliknij, aby kontynuować, przytrzymaj, aby wyzerować</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Wstrzymano, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Stoper działa — kliknij, aby wstrzymać, przytrzymaj, aby wyzerować</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>Działa, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>Wstrzymano, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>Działa, </translation>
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
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Jądro</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Pamięć wymiany</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>Użyto {} z {}, obciążenie {}</translation>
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
        <translation>Pamięć</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor systemu</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Minutnik — kliknij, aby uruchomić {}, przytrzymaj, aby wybrać czas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Pozostało: {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Minutnik działa — kliknij, aby wstrzymać, przytrzymaj, aby wybrać inny czas</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Koniec o {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Minutnik wstrzymany — kliknij, aby kontynuować, przytrzymaj, aby wybrać inny czas</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Wstrzymano, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Czas minął — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Uruchom ponownie</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Minutnik {} zakończył się o {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Od nowa</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Wybierz czas</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>Ostatnio używane</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Szybki start</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Wpisz liczbę i naciśnij Enter</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Przewiń nad liczbą lub kliknij ją i wpisz</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Przewiń nad liczbą, aby ją zmienić</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Koniec o {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} do końca</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Wstrzymano, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>Zapisano „Planowanie kwartalne z zespołem projektowym” w katalogu Pobrane</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Rozpoznaj utwór</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Przypnij</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} nie ma jeszcze w tej wersji programu Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Ten komputer może znowu zasnąć</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Nie udało się utrzymać komputera w stanie czuwania</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Pokazywany jest status aktywny</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Komputer nie zaśnie</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Status aktywny przez {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Komputer nie zaśnie przez {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Odblokowano klawiaturę</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Nie udało się zablokować klawiatury: przejął ją inny program</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Klawiatura zablokowana — przytrzymaj Esc, aby odblokować</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Klawiatura zablokowana na {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Nie udało się zablokować tego komputera</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Minutnik ustawiony na {} — koniec o {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane nie może pokazać Cię jako aktywnego: ten pulpit nie pozwala mu poruszać wskaźnikiem</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Częściowe zachmurzenie, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlisty</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Zezwól na pisanie</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Połącz kalendarz</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nic nie zaplanowano</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Jutro · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {za # min} few {za # min} many {za # min} other {za # min}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>Nie znaleziono katalogu kalendarza w {}. Przechowuj tam kalendarze za pomocą narzędzia do synchronizacji, takiego jak vdirsyncer, a potem połącz ponownie.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Dostęp do kalendarza jest wyłączony dla programu Korvane.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Spotkanie bez tytułu</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# później dzisiaj} few {+# później dzisiaj} many {+# później dzisiaj} other {+# później dzisiaj}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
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
        <translation>Rozpocznij dyktowanie</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Nasłuchiwanie — kliknij, aby zatrzymać</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Wszystkie aplikacje słyszą ciszę</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Wyciszony</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślne systemowe</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Brak nasłuchiwania</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Rozpocznij nasłuchiwanie</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Nasłuchiwanie</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Zatrzymaj tryb {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Nie można użyć tego obrazu</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Dodaj do Wyspy</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Wybierz obrazy na tapetę albo katalogi z obrazami.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Nie ma tu kolorów.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Nie ma tu obrazów.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Wszystkie ekrany</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Przywróć poprzednią tapetę</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Kliknij obraz, aby ustawić go jako tapetę.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Kliknij obraz, aby użyć go na ekranie {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Kliknij obraz, aby użyć go na wszystkich ekranach.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Tego katalogu już nie ma.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Usuń katalog</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux nie pozwala programowi Korvane zobaczyć obrazów w tym katalogu.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Otwórz ustawienia prywatności…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>W tym katalogu nie ma jeszcze obrazów.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Otwórz w menedżerze plików</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Dodaj do Wyspy</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Wybierz obrazy na tapetę albo katalogi z obrazami.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Wybierz katalogi z obrazami, które pokazuje strona Tapeta.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>Strona Tapeta, na lewo od środka Wyspy, ustawia obrazy samego pulpitu, jego kolory i twoje obrazy.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Pokazuj na wszystkich obszarach roboczych</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Obraz wybrany na Wyspie trafia na każdy z twoich obszarów roboczych, nie tylko na ten na ekranie.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Każdy ekran dostaje losowo nowy obraz z kolekcji. Tapeta zmienia się tylko wtedy, gdy Korvane działa.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kolekcja</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Twoje obrazy</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Dodaj obrazy…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>Strona Tapeta pokazuje obrazy z tych katalogów po obrazach pulpitu. Korvane odczytuje obrazy tylko po to, by pokazać ich miniatury. Nic nie opuszcza tego komputera.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dodaj katalog…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Bieżąca tapeta</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Dodaj obrazy lub katalogi…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Dopasowanie obrazu</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Więcej tapet w Ustawieniach…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Niedozwolone</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Źródło danych pogodowych</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Maks. {} Min. {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Pobieranie pogody…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Użyj mojej lokalizacji</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Lokalizacja jest wyłączona dla programu Korvane.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Otwórz ustawienia…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Pogoda nie jest dostępna w tej wersji.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>Szansa na opady: {}</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Wschód słońca</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Zachód słońca</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dzisiaj</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Maks. {}, min. {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Wiatr {} z kierunku {}, porywy do {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Wiatr {} z kierunku {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>UV {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>Indeks UV {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>Stosuj ochronę przeciwsłoneczną do {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Stosuj ochronę przeciwsłoneczną w godz. {}–{}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Wschód słońca {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Zachód słońca {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Odczuwalna {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Wilgotność {}, punkt rosy {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>Przewidywane opady w ciągu najbliższych 24 godzin: {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Wybierz miejscowość…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Pozwól programowi Korvane używać twojej lokalizacji albo wpisz miejscowość w Ustawieniach.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Pozwól programowi Korvane używać twojej lokalizacji.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Użyj mojej lokalizacji</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Lokalizacja jest wyłączona dla programu Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Otwórz ustawienia prywatności…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Nie udało się pobrać pogody.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Pogoda nie jest dostępna w tej wersji.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Pobieranie pogody…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Pobieranie pogody…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Deszcz za # min} few {Deszcz za # min} many {Deszcz za # min} other {Deszcz za # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Śnieg za # min} few {Śnieg za # min} many {Śnieg za # min} other {Śnieg za # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Opady za # min} few {Opady za # min} many {Opady za # min} other {Opady za # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Deszcz ustanie za # min} few {Deszcz ustanie za # min} many {Deszcz ustanie za # min} other {Deszcz ustanie za # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Śnieg ustanie za # min} few {Śnieg ustanie za # min} many {Śnieg ustanie za # min} other {Śnieg ustanie za # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Opady ustaną za # min} few {Opady ustaną za # min} many {Opady ustaną za # min} other {Opady ustaną za # min}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Deszcz przez najbliższą godzinę</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Śnieg przez najbliższą godzinę</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Opady przez najbliższą godzinę</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Deszcz prawdopodobny około {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Śnieg prawdopodobny około {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Opady prawdopodobne około {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prognoza godzinowa</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Późniejsze godziny</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Wcześniejsze godziny</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Źródło danych pogodowych</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Zaktualizowano przed chwilą</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Zaktualizowano {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Moja lokalizacja</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Czas lokalny: {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane potrzebuje twojej lokalizacji.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Użyj mojej lokalizacji</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Lokalizacja jest wyłączona dla programu Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Otwórz ustawienia prywatności…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Nie udało się zaktualizować.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Pogoda nie jest dostępna w tej wersji.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Pokazuj pogodę</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>Pogoda tam, gdzie jesteś, na stronie Start i na własnej stronie. Nic nie jest wyszukiwane, dopóki nie połączysz lokalizacji poniżej.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Przypięta do miejscowości</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Dozwolone</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Użyj mojej lokalizacji</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Usługi lokalizacji są wyłączone dla programu Korvane. Włącz je w ustawieniach systemu albo wpisz miejscowość poniżej.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Według tego komputera</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Nie udało się znaleźć tego miejsca.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Dane pogodowe dostarcza Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>Teraz odtwarzane</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>Utwór odtwarzany w odtwarzaczu muzyki, z przyciskami sterowania.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>Pogoda tam, gdzie jesteś.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Następ­ne</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>Spotkanie, w którym jesteś, albo następne.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Zadaj pytanie Korvane.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Uruchom lub zatrzymaj Asystenta AI.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Zacznij dyktować jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Wycisz naraz wszystkie mikrofony.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Rozpoznaj utwór</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Sprawdź, co gra wokół ciebie.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Stoper</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Uruchamiaj, wstrzymuj i zeruj stoper.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minutnik</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Uruchom minutnik i obserwuj odliczanie.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Nie pozwól komputerowi przejść w stan uśpienia.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Zablokuj klawiaturę</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Zablokuj klawiaturę na czas czyszczenia.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Skupienie</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Włącz lub wyłącz tryb skupienia.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Zrób zrzut części ekranu.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Nagraj ekran.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Pobierz kolor z dowolnego miejsca na ekranie.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Zobacz się w pływającym lustrze przed rozmową.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>To, co skopiowano ostatnio.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>Ostatni wynik, jedno kliknięcie od kalkulatora.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Najczęściej używane emoji.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Aplikacje trzymane u góry ekranu.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Najnowsze pobrane pliki do otwarcia lub przeciągnięcia do dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Zasoby systemu</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>Obciążenie procesora i pamięci.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Ekrany</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>Jasność ekranów w zasięgu przeciągnięcia.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>Stan naładowania tego komputera.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Ile jest nieprzeczytanych i z których aplikacji.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Zablokuj ekran</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Zablokuj ten komputer jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Twoja tapeta i nowa jednym kliknięciem.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Co jest na dziś do zrobienia, jedno kliknięcie dalej.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Usuń ze strony Start</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Przesuń wcześniej</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Przesuń później</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Wyłączone w Ustawieniach</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Dodaj do strony Start</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Mały</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Średni</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Do zatrzymania</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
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
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>KP Enter</source>
        <translation>Num Enter</translation>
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
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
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
        <translation>Num .</translation>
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
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Wycisz</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Do odblokowania</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Ponad 100 języków</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Języki systemu</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# język} few {# języki} many {# języków} other {# języka}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Obsługiwane języki</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Dostarczane i aktualizowane przez pakiety systemowe. Korvane transkrybuje w języku systemu.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>Język mowy jest wykrywany automatycznie.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Transkrybuje ponad 100 języków w alfabecie łacińskim, cyrylicy, pismach CJK i innych.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Przeciągnij narożniki, aby przyciąć, a potem naciśnij Enter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Cofnij (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Ponów (Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Nie udało się skopiować obrazu: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>Nie udało się zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Zachować zmiany w tym zrzucie ekranu?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Jeśli ich nie zachowasz, zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Nie zachowuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Zachowaj zmiany</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>Nie udało się przekonwertować obrazu.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>Obszar przycięcia leży poza obrazem.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>Nie udało się utworzyć obrazu z adnotacjami.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Owal</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Wyróżnienie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Numerowany krok</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pikselizacja</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Cienka</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykła</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gruba</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Nagrywanie — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Zatrzymano — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Początek za {} — powiedz, czy nagrywać</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Ustawiono automatyczne nagrywanie. Możesz to zmienić w Ustawieniach.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Nagrywanie tego spotkania.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>Spotkanie się skończyło. Zatrzymanie za {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Nie zaplanowano spotkania. Zatrzymanie za {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Pominięto — nic nie nagrano.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Brak odpowiedzi, więc nic nie nagrano.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Nagrywanie trwa. Korvane zapyta ponownie za godzinę.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Zatrzymano. Korvane będzie rzadziej samodzielnie nagrywać to spotkanie.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Nagrywanie zatrzymane. Notatki są zapisane.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Nagraj teraz</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Nagrywaj dalej</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Nagrywanie — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane rozpoczął nagrywanie, ponieważ to spotkanie jest ustawione na automatyczne nagrywanie. Możesz to zmienić w sekcji Ustawienia ▸ Kalendarz.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Nagrywanie trwa</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Zatrzymano — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane zatrzymał to nagranie, bo trwało bardzo długo. Możesz to zmienić w sekcji Ustawienia ▸ Kalendarz.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane zatrzymał to nagranie, bo spotkanie się skończyło. Możesz to zmienić w sekcji Ustawienia ▸ Kalendarz.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Miernik poziomu wejścia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Zakończ bieżące dyktowanie przed ponowną instalacją tego modelu.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Za mało miejsca na dysku. Potrzeba {} wolnego miejsca; dostępne: {}.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane nie może teraz połączyć się z serwerem modeli. Nic nie usunięto.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Aktywny</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Obsługiwane języki</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Pobierz %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Sprawdź ponownie: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Anuluj: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Zaznacz</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Wybierz: %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Zainstaluj ponownie</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>Zainstaluj ponownie: %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Pobierz ponownie pliki tego modelu</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Usuń pobrany model</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Zainstaluj ponownie model</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Jego modele językowe są dostarczane z pakietami systemu: zainstaluj pocketsphinx-en-us (lub pakiet swojego języka) menedżerem pakietów i sprawdź ponownie.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Usunąć {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Zwolni to {} miejsca na dysku. Możesz go pobrać ponownie w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>Zainstalować ponownie {}?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Najpierw zostaną usunięte bieżące pliki, a potem {} zostanie pobrany ponownie. Rozpoznawanie mowy będzie niedostępne do zakończenia.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Model rozpoznawania mowy</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>Aktywny model transkrybuje głos lokalnie. Nic nie jest wysyłane na serwer.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Miejsce na dysku</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Pliki modelu mowy, którego Korvane już nie oferuje. Zostają do czasu ich usunięcia, bo mogą z nich korzystać też inne aplikacje na tym komputerze.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>Z poprzedniej wersji programu Korvane. Korvane już ich nie używa.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Utrzymuj gotowy model</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Wczytuje aktywny model przy uruchomieniu i trzyma go w pamięci, więc pierwsze dyktowanie zaczyna się od razu. Zużywa więcej pamięci RAM, gdy Korvane działa.</translation>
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
        <translation>{} obr./min</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Ciepło</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Gorąco</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Za gorąco</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Pamięć</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Włączone do wschodu słońca</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Włączone do jutra</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Włączone do późniejszej pory</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Witamy w Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Trzymaj codzienne narzędzia na Wyspie. Mów wszędzie tam, gdzie możesz pisać. Korzystaj z pomocy podczas każdej rozmowy.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Mów wszędzie, gdzie piszesz</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Twoje słowa pojawiają się tam, gdzie piszesz — w każdej aplikacji</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Zaznacz tekst, naciśnij klawisz</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Popraw go, przepisz głosem lub przetłumacz — w każdej aplikacji</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Poznaj Asystenta AI</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Asystent do rozmów, notatek ze spotkań i czatu</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Codzienne narzędzia u góry ekranu</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Przygotuj się do dyktowania</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane potrzebuje dwóch uprawnień, aby cię słyszeć i pisać za ciebie.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Wypróbuj teraz</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Działa tak samo w każdej aplikacji.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>Wszystko gotowe!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane mieszka w zasobniku systemowym i na twojej Wyspie.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane potrzebuje mikrofonu, aby cię słyszeć.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Zaczynamy</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Rozpocznij dyktowanie</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Krok {} z {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Wykonaj powyższe kroki, aby kontynuować.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Jak grzecznie odmówić udziału w spotkaniu?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Zapytaj o cokolwiek…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Proponowana odpowiedź</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asysta</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>Do zobaczenia jutro o dziewiątej.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Spotkajmy się o trzeciej, żeby omówić premierę.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>wczoraj poszłem na spotkanie i zapomniałem moje notatki</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Chciałem tylko szybko dać znać, że niestety nie dam rady przyjść na jutrzejsze popołudniowe spotkanie.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Świetnie — zaznaczenie zostało poprawione.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Świetnie — zaznaczenie zostało przepisane.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Świetnie — działa! Twoje słowa pojawiają się właśnie tutaj.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Naciśnij klawisze, powiedz zdanie, a potem naciśnij je ponownie.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Naciśnij dwukrotnie klawisz, powiedz zdanie, a potem znów naciśnij go dwukrotnie.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Przytrzymaj klawisz, powiedz zdanie, a potem go puść.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Naciśnij klawisze, mów, a potem naciśnij je ponownie — tłumaczenie zostanie wpisane za ciebie.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Naciśnij dwukrotnie klawisz, mów, a potem znów naciśnij go dwukrotnie — tłumaczenie zostanie wpisane za ciebie.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Przytrzymaj klawisz, mów, a potem go puść — tłumaczenie zostanie wpisane za ciebie.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Gdy tekst jest zaznaczony, naciśnij klawisze.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Gdy tekst jest zaznaczony, naciśnij dwukrotnie klawisz.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Gdy tekst jest zaznaczony, naciśnij klawisz.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Gdy tekst jest zaznaczony, naciśnij klawisze, powiedz „skróć to”, a potem naciśnij je ponownie.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Gdy tekst jest zaznaczony, naciśnij dwukrotnie klawisz, powiedz „skróć to”, a potem znów naciśnij go dwukrotnie.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Gdy tekst jest zaznaczony, przytrzymaj klawisz, powiedz „skróć to”, a potem go puść.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Pomiń przewodnik</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Wyspa jest otwarta.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Wskaż górną krawędź ekranu, aby ją otworzyć.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Nagrywanie…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Zadania</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Nasłuchiwanie…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Tłumacz na</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Edytor do ćwiczeń</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>To wymaga modelu AI.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Model AI</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Zmień skrót…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Twoje skróty działają od razu po zalogowaniu.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>wczoraj poszłem na spotkanie i zapomniałem moje notatki</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Wczoraj poszedłem na spotkanie i zapomniałem notatek.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Chciałem tylko szybko dać znać, że niestety nie dam rady przyjść na jutrzejsze popołudniowe spotkanie.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Przepraszam, nie dam rady jutro po południu.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Czy możesz mi wysłać raport przed południem?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Skróć to</translation>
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
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Wklejanie z innych aplikacji</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Otwórz ustawienia…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>Pobieranie nie zostało ukończone.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Wymagane</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Zalecane</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Model mowy</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Zamienia twój głos na tekst na tym komputerze.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Model AI</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Napędza tłumaczenie, poprawki tekstu i Asystenta AI.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Prośba pojawi się, gdy funkcja będzie ich potrzebować — albo zezwól teraz.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Naciśnij kombinację klawiszy, aby rozpocząć i zatrzymać nagrywanie.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Naciśnij dwukrotnie klawisz modyfikujący, aby rozpocząć; znów dwukrotnie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Przytrzymaj klawisz modyfikujący, aby nagrywać; puść, aby wstawić tekst.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Przytrzymaj, aby nagrać tłumaczenie; puść, aby je wstawić.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Naciśnij, aby nagrać i przetłumaczyć na język docelowy.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Naciśnij, aby poprawić zaznaczony tekst. (Przytrzymanie działa tu jak pojedyncze naciśnięcie.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Naciśnij, aby poprawić zaznaczony tekst.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Przytrzymaj, wypowiadając polecenie; puść, aby je zastosować.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Naciśnij, wypowiedz polecenie, a potem naciśnij ponownie, aby je zastosować.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>Serwer modelu zwrócił błąd ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>Pobrany plik nie jest tym, czego oczekiwał Korvane.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Za mało miejsca na dysku. Potrzeba {} wolnego miejsca; dostępne: {}.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Nie udało się odczytać pobranego pliku.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>Nie można połączyć się z {} w sieci lokalnej. Jeśli działa, sprawdź, czy zapora na tym komputerze pozwala programowi Korvane się z nim łączyć.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>Serwer LLM zwrócił błąd ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Ta rozmowa jest dłuższa niż okno kontekstu modelu. Ustaw dla niego okno w sekcji Ustawienia ▸ Modele silników albo wybierz model z większym oknem.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Nie skonfigurowano serwera LLM. Dodaj go w Ustawieniach.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Najpierw pobierz model lokalny.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Nie można połączyć się z serwerem LLM. Czy jest uruchomiony?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>Serwer LLM nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>Serwer LLM odrzucił klucz API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>Wybrany model nie jest dostępny na serwerze.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>Serwer LLM zwrócił pustą odpowiedź.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>Model zużył wszystkie tokeny na myślenie. Spróbuj wyłączyć rozumowanie albo użyj innego modelu.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Model lokalny nie widzi zrzutów ekranu. Wybierz dla asystenta w Ustawieniach model zdalny, który obsługuje obraz.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Tekst jest za długi do przetworzenia.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Przetwarzanie lokalne nie powiodło się.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code nie jest zainstalowany. Zainstaluj go, a potem skonfiguruj w sekcji Ustawienia ▸ Modele silników.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code nie jest zalogowany. Otwórz Terminal, uruchom „claude” i zaloguj się raz.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>Katalog, który odczytuje ten model, już nie istnieje. Wybierz go ponownie w sekcji Ustawienia ▸ Modele silników.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude teraz nie odpowiada. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude jest teraz przeciążony. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude osiągnął teraz limit zapytań. Spróbuj ponownie wkrótce.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude nie skończył na czas. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>Serwer LLM wysłał odpowiedź jako strumień, którego Korvane nie umie odczytać. Wyłącz strumieniowanie dla tego modelu na serwerze.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Ta rozmowa jest dłuższa niż okno kontekstu modelu ({count, plural, one {# token} few {# tokeny} many {# tokenów} other {# tokena}}). Ustaw dla niego większe okno w sekcji Ustawienia ▸ Modele silników albo wybierz model z większym oknem.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Lokalne oczyszczanie tekstu, które usuwa wtrącenia i poprawia interpunkcję w ponad 140 językach, w tym tych, których nie obsługują inne modele lokalne.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Ponad 140 języków</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>Dwa razy większy niż E2B, lepiej tłumaczy i lepiej wykonuje polecenia. Wolniejszy przy każdym zapytaniu i większy do pobrania.</translation>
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
        <translation>Nie udało się utworzyć katalogu modelu ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Nie udało się przenieść modelu na miejsce ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Nie udało się zaktualizować: {} Bieżący model pozostał nietknięty.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>Używany</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Anuluj: %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Pobierz %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aktualizuj: %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Użyj</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Użyj: %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Usuń: %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Usuń pobrany model</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Pobieranie…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Aktualizuj model</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Wersja {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Wersja nieznana</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Usunąć {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Zwolni to {} miejsca na dysku. Możesz go pobrać ponownie w dowolnej chwili.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>Zaktualizować {}?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Pobiera {}. Bieżąca wersja działa, dopóki nowa nie zostanie zweryfikowana.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Używasz połączenia taryfowego.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Tekst jest za długi do przetworzenia.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>Na tym komputerze</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Rozpoznawanie mowy</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>Dyktowanie, Asystent AI i spotkania są transkrybowane na tym komputerze. Twój głos nigdy nie jest wysyłany.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Co przechowuje Korvane</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Transkrypcje, notatki, nagrania, zrzuty ekranu, historia schowka i statystyki są przechowywane tylko na tym komputerze.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Odczytywane na tym komputerze i nigdy niezmieniane.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Po połączeniu Przypomnień listy przypomnień są odczytywane na tym komputerze, a dodawane, odhaczane lub przenoszone tylko na twoje żądanie. Inne urządzenia dostają je przez to, co synchronizuje te listy, tak jak każde przypomnienie. Nic więcej nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>Lustro kamery pokazuje obraz z kamery na tym komputerze, gdy jest otwarte na ekranie, i nigdy wtedy, gdy komputer jest zablokowany. Nic nie jest nagrywane, zapisywane ani wysyłane.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Gdy powiadomienia są wyświetlane u góry ekranu, każdy baner z aplikacji jest odczytywany na tym komputerze, aby go tam pokazać. Strona Powiadomienia trzyma je w pamięci do zamknięcia programu Korvane. Nic nie jest zapisywane na dysku ani wysyłane.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Gdy Pobrane są włączone, nazwy, rozmiary i rodzaje plików w wybranych katalogach oraz witryny, z których pochodzą, są odczytywane na tym komputerze, aby wyświetlić je u góry ekranu. Nic nie jest wysyłane.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>Strona Tapeta odczytuje na tym komputerze dodane obrazy i katalogi, aby pokazać ich miniatury. Nic nie jest wysyłane.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Silniki AI</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Każda funkcja działa na silniku wybranym dla niej w Ustawieniach. Wbudowany model lub serwer na tym komputerze, taki jak Ollama czy LM Studio, niczego nie wysyła; dostawca w chmurze otrzymuje tekst, na którym pracuje funkcja.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nazwiska uczestników</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Nazwiska z kalendarza trafiają do: {} razem ze spotkaniem. Wyłącz to w sekcji Ustawienia ▸ Kalendarz.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Tytuły sesji</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Po zakończeniu sesji jej transkrypcja i nazwy twoich serii trafiają do: {}, aby nadać jej tytuł i podsumowanie.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Aby odpowiedzieć, Claude może też wyszukiwać i otwierać strony internetowe. Nie może zmieniać twoich plików. To ustawienia Claude Code decydują, dokąd trafiają jego przebiegi — do Anthropic czy innego dostawcy.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Przy uruchomieniu Korvane może też zapytać go, jakich konektorów może używać.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Funkcje online</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>Serwis pogodowy otrzymuje lokalizację, dla której sprawdzasz pogodę. Serwis map także — aby podać nazwę miejscowości i jej strefę czasową — albo wpisaną miejscowość, aby ją znaleźć.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Teksty piosenek</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) otrzymuje tytuł, wykonawcę, album i długość odtwarzanego utworu oraz to, która wersja programu Korvane pyta.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Okładki</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Dla utworu, którego odtwarzacz nie pokazuje okładki, serwis iTunes Search ({}) otrzymuje tytuł i wykonawcę oraz twój region, aby ją znaleźć.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Rozpoznaj utwór</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam otrzymuje odcisk dźwięku — tylko gdy naciśniesz Rozpoznaj utwór. Dodaj do Shazam zapisuje utwór w twojej własnej bibliotece Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Sam Korvane</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane automatycznie pyta {} o nowszą wersję.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane pyta {} o nowszą wersję tylko wtedy, gdy sprawdzasz.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Pobieranie modeli</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face udostępnia pobierane modele mowy i modele językowe. Własny model mowy systemu instaluje jego menedżer pakietów.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Nic nie jest wysyłane: serwer pod adresem {} jest na tym komputerze.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Nic nie jest wysyłane: działa na tym komputerze.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Podobnie pliki, które Claude czyta w „{}”.</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Nieużywane</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Wysyłane do: {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Szczegóły prywatności</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Co zostaje na tym komputerze, a co i dokąd trafia przy obecnej konfiguracji programu Korvane.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>AI także działa na tym komputerze.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>Tekst dla funkcji {} trafia do: {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>Tekst dla funkcji {} opuszcza ten komputer.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>Otwórz {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Niech model zdecyduje</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · nie pobrano</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Dyktuj</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Oczyszczanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Nie można połączyć się z serwerem LLM. Czy jest uruchomiony?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Najpierw pobierz model mowy.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Najpierw pobierz model tłumaczenia.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Najpierw pobierz model oczyszczania.</translation>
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
        <translation>Dyktowanie</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Zaznaczony tekst</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Lokalnie · dostępna aktualizacja</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Lokalnie · wspólny dla wszystkich funkcji</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Lokalnie · nie pobrano</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Czyta katalog projektu · od sekund do minut</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Język mowy</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Tłumacz na</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Pokazuj tłumaczenie w</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Model mowy</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Silnik oczyszczania</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Używany przy każdym dyktowaniu, tłumaczonym lub nie.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Używany przy każdym dyktowaniu.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Używany przez Oczyszczanie, Popraw zaznaczenie i Edytuj zaznaczenie.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Używany przez Tłumacz dyktowanie i Tłumacz zaznaczenie.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane nie ma dostępu do twoich przypomnień.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>To przypomnienie już nie istnieje.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Tej listy nie można zmienić.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Zaległe</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Bez daty</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Wcześniejsze</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Ustawiono przypomnienie bez daty.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Przypomnienie ustawione na {}</translation>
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
        <translation>Dziś wieczorem</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Jutro</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>W ten weekend</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>W przyszłym tygodniu</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Bez daty</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>W dni robocze</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Co 2 tygodnie</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Powtarzanie</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Zaplanowane</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Ukończone</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>Dodano „{}”</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>Ukończono „{}” — następne: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>Ukończono „{}”</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>Przeniesiono „{}” — {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>„{}” nie ma teraz daty</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Zmieniono nazwę na „{}”</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>Usunięto „{}”</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>„{}” oznaczono jako nieukończone</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Przypomnienie</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Wybierz serwer lub dostawcę, aby wypełnić poniższy adres.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Nazwa tego silnika na listach modeli asystenta.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>Nazwa modelu taka, jak podaje ją serwer (np. w Ollama lub LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>Okno kontekstu to ilość rozmowy, którą model może pomieścić, w tokenach. Testuj połączenie wypełnia je, gdy serwer je podaje; w przeciwnym razie wpisz je albo zostaw puste, a przyjęta zostanie ostrożna wartość domyślna. Właściwa wartość pozwala streszczać długie spotkania w jak najmniejszej liczbie przebiegów.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Ten dostawca wymaga klucza API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nazwa modelu</translation>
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
        <translation>Okno kontekstu</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Usunąć ten model?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>Nie udało się odczytać zapisanego klucza API: {} Klucz zostaje bez zmian, dopóki nie wpiszesz nowego.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Sprawdź stan</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Klucz API nie może zawierać podziału wiersza.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Połączono · {count, plural, one {# model} few {# modele} many {# modeli} other {# modelu}} · {window, plural, one {kontekst: # token} few {kontekst: # tokeny} many {kontekst: # tokenów} other {kontekst: # tokena}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Połączono · {count, plural, one {# model} few {# modele} many {# modeli} other {# modelu}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Dostępny, ale „{}” nie ma na liście serwera.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Gotowe · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Gotowe · {version} · {count, plural, one {# konektor} few {# konektory} many {# konektorów} other {# konektora}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>Nie udało się zapisać klucza API, więc nic nie zapisano: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>Nie udało się usunąć klucza API, więc model został zachowany: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Agenci lokalni</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Serwery lokalne</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Dostawcy chmurowi</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Edytuj model</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własny</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Port musi być liczbą całkowitą od 1 do 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>Okno kontekstu musi być całkowitą liczbą tokenów od {least, number} do {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Opcjonalny klucz API</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code jest skonfigurowany do używania modelu {} na tym komputerze.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Twoja rozmowa i pliki, które Claude odczytuje w tym katalogu, trafiają do firmy Anthropic albo tam, dokąd wysyłają je ustawienia Claude Code.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Twoja rozmowa i pliki, które Claude odczytuje w „{}”, trafiają do: {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude może też wyszukiwać i otwierać strony internetowe. Może odczytywać i przeszukiwać ten katalog, ale nie może zmieniać twoich plików.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Ten serwer nie jest na tym komputerze, więc twój tekst opuszcza urządzenie — i jest wysyłany przez niezaszyfrowane połączenie.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Ten serwer nie jest na tym komputerze, więc twój tekst opuszcza urządzenie.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Wypowiadana fraza</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Zastąp przez</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Usuń regułę</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Przytrzymaj dalej…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Przytrzymaj Esc trochę dłużej</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Przytrzymaj Esc, aby zakończyć</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Czyszczenie ekranu</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>Klawiatura jest zablokowana, a ekran wygaszony, więc możesz przetrzeć jedno i drugie. Smugi najlepiej widać na czarnym tle.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Nagranie ekranu {} o {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 — najlepsza zgodność</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC — mniejsze pliki</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Przeciągnij po części ekranu do nagrania</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Kliknij okno do nagrania</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Nagraj cały ekran</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Kliknij okno do nagrania</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Przeciągnij po części ekranu do nagrania</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Naciśnij Spację, aby zaznaczyć obszar</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Naciśnij Spację, aby wybrać okno</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Nagraj cały ekran</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Nagraj okno</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Nagraj obszar</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>Wymagane jest uprawnienie Nagrywanie ekranu. Ta sesja nie pozwala programom odczytywać ekranu: Korvane nagrywa go w sesji X11, więc zaloguj się do niej i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Brak okna do przechwycenia — na tym ekranie otwarty jest tylko Korvane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Nie udało się przechwycić ekranu.</translation>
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
        <translation>Zrzut ekranu {} o {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Otwórz w pełnym rozmiarze</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Usuń obraz</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Odpowiedz na to, co jest na tym obrazie</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Odpowiedz na to, co jest na tym zrzucie ekranu</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Adnotacje — </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Przeciągnij po tym, co chcesz przechwycić</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Kliknij okno, które chcesz przechwycić</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Przechwyć cały ekran</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Przeciągnij po tekście, aby go skopiować</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Przypięty zrzut ekranu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Ustaw nieprzezroczystość</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Ustaw przezroczystość</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Rozmiar przechwycenia w pikselach</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Kopiuj obraz</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Zapisz obraz…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Zwykle twój własny język, bo czytasz obcojęzyczny tekst. Zaznaczony tekst nigdy nie jest zmieniany.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Tłumacz zaznaczony tekst na</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Popraw zaznaczenie i Edytuj zaznaczenie korzystają z silnika oczyszczania, a Tłumacz zaznaczenie — z silnika tłumaczenia. Z modelem lokalnym nic nie opuszcza tego komputera.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Silnik oczyszczania</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Zaznaczona</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Niezaznaczona</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nazwa sesji</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Nadaj etykietę tej sesji</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>To nie jest właściwe spotkanie — odłącz tę sesję</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Odłącz spotkanie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Zmień nazwę…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etykiety…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Goście: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Nagrywanie — nazwa zostanie nadana po zakończeniu spotkania</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Nagrywanie — nazwa zostanie nadana po zakończeniu sesji</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Podsumowywanie…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Zaznaczona — kliknij, aby odznaczyć</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Kliknij, aby zaznaczyć tę sesję</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Ta rozmowa jest otwarta i nagrywana</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Ta rozmowa jest nadal nagrywana — kliknij, aby do niej wrócić</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Ta rozmowa jest otwarta w panelu</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Otwórz tę sesję</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Przypisz tę sesję do tego spotkania</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Przypisz tę sesję do tej serii</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Wybierz…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Wymaga dostępu</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Ustawienia programu Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Ustawienia: {} — jeszcze niedostępne w tej wersji programu Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>Model lokalny pobiera się z paska pytań, gdy pierwszy raz będzie potrzebny.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Model mowy</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Model rozpoznawania mowy</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Utrzymuj gotowy model</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Zainstaluj ponownie</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Miejsce na dysku</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Języki</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Mowa</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Zatrzymuj po ciszy</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Czułość</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Zatrzymaj po</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Dostrajanie</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Minimalny czas mowy</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc podczas nagrywania</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Odtwarzaj efekt dźwiękowy</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Wpisuj tekst zamiast wklejać</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Zostawiaj podyktowany tekst w schowku</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Próg głosu</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Limit ciszy</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Zatrzymywanie klawiszem Esc</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Przetwarzaj dźwięk po Esc</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Bezpośrednie wprowadzanie</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Zapisuj tekst w schowku</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Słownictwo</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Zamienniki</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Słownik</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Polecenia głosowe</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nowy wiersz</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Nowy akapit</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Wypowiadana fraza</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Oczyszczanie</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Oczyszczanie transkrypcji</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Oczyszczanie AI</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Oczyść</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Wtrącenia</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Interpunkcja</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Silnik oczyszczania</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Utrzymuj gotowy model oczyszczania</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Tłumacz dyktowanie na</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Tłumacz</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Skrót tłumaczenia</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Język docelowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Tłumacz na</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Zapisywanie historii transkrypcji</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Przechowuj transkrypcje przez</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Przechowywanie</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Przypięte</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Szukaj w transkrypcjach</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transkrypcje</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dyktowania</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Zaoszczędzony czas</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Podyktowane słowa</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Czas dyktowania</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Użycie</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Raport tygodniowy</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Powiadamiaj co tydzień</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Start i ekran blokady</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Tapeta</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Schowek</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplikacje</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Powiadomienia</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Czuwanie</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Aktywności na żywo</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alerty</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Uprawnienia</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Dostępność</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Dźwięk systemowy</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Wyspa Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Otwieranie po wskazaniu</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Automatyczne zwijanie</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Pokazuj nad aplikacjami pełnoekranowymi</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Dowolnie</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pigułka</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Naciśnij i mów</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Urządzenie wejściowe</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Poziom wejścia</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Język mowy</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Wykrywaj automatycznie</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Język dyktowania</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Tłumacz zaznaczony tekst na</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Edycja głosem</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Przepisz</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Pokazuj tłumaczenie w</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asystent</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Wywiad</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Spotkanie</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Rozmowa</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Automatyczne odpowiadanie na pytania</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Krycie okna</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historia sesji</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Zapisywanie sesji asystenta</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Przechowuj sesje przez</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Czat na Wyspie</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Szablony sesji</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Wynik spotkania</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma notatek</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Seria cykliczna</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Kto jeszcze bierze udział</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Kim jesteś</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Kontekst</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Źródła dźwięku</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Twój głos (mikrofon)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Usuwanie echa głośników</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Tryb automatyczny</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Spotkania</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Kto jeszcze</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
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
        <translation>Przypisz</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Dopasowanie</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Cykliczne</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seria</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nazwiska uczestników</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Połącz mój kalendarz</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Obserwowane kalendarze</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Przed rozpoczęciem spotkania</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Po zakończeniu spotkania</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Sesje asystenta</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Odpowiedzi</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Modele silników</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modele zdalne</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>Serwer LLM</translation>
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
        <translation>Dodaj model</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Model lokalny</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Klucz API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Aktualizacja modelu</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Dwukrotne naciśnięcie</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Klawisz modyfikujący</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Rozpocznij lub zatrzymaj nasłuchiwanie</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Skróty panelu</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Zrzuty i nagrania ekranu</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Przechwyć tekst</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dyktowanie</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widżety</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Edytuj widżety</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Ekran blokady</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Pokazuj widżety na ekranie blokady</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Dostęp do przypomnień</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Nowe przypomnienia trafiają do</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listy</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Gdy nadejdzie termin przypomnienia</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Pokazuj je na Wyspie</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Odtwarzaj dźwięk</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Dodawanie głosem</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Teraz odtwarzane</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Pokazuj, co jest odtwarzane</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Szukaj okładek w internecie</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Zsynchronizowane teksty</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Dostęp do muzyki</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Pokazuj pogodę</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokalizacja</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Miejscowość</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Pokazuj na wszystkich obszarach roboczych</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Kolekcja</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Twoje obrazy</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Dodaj obrazy…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Dodaj katalog…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Obraz pulpitu</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Zachowuj historię schowka</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Przechowuj elementy przez</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Kliknięcie elementu</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Ignorowane aplikacje</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Dodaj aplikację…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Pokazuj pobrane na Wyspie</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Pokazuj postęp na Wyspie</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Powiadamiaj o zakończeniu pobierania</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Powiadomienia aplikacji</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Pokazuj powiadomienia na Wyspie</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Zachowuj listę powiadomień</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Aplikacje, które zostają w rogu</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Zapisuj w katalogu</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Uwzględniaj cień okna</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Zachowuj ostatnie zrzuty ekranu</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Nagrania ekranu</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Nagrywaj mikrofon</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Nagrywaj dźwięk systemowy</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Pokazuj kliknięcia</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Liczba klatek na sekundę</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex małymi literami</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Odbicie lustrzane</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Linie kadrowania</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Dostęp do kamery</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Przywróć pod Wyspę</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Pokazuj jako aktywny</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Pokazuj dyktowanie na Wyspie</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Odliczaj do następnego spotkania</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Pytaj o spotkania na Wyspie</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Pokazuj Asystenta AI na Wyspie</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Głośność i jasność</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Niski poziom baterii</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Słuchawki bezprzewodowe</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Dyski</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Trzymaj</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>Lewy {}</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>Prawy {}</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Klawisz {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Już używany przez inną aplikację</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Ta klawiatura nie ma takiego klawisza</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Ta klawiatura nie ma klawisza dla jednego z modyfikatorów</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>Środowisko pulpitu odrzuciło ten skrót</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Kliknij pole i naciśnij skrót</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Już używany przez środowisko pulpitu · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Dodaj klawisz modyfikujący (Ctrl/Alt/Super), aby uniknąć kolizji z pisaniem</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Już używany przez: {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Wskazówka: wybierz jedną stronę (np. prawy {}), aby przytrzymanie klawisza w codziennych skrótach nigdy nie rozpoczynało nagrywania</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Dostępne</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Niedostępne w tym układzie klawiatury</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Program uruchamiający aplikacje</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Wybór emoji</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Przełącznik aplikacji</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Zrzut zaznaczenia</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Narzędzia zrzutów ekranu</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ukryj aplikację</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Kombinacja klawiszy</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Dwukrotne naciśnięcie</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Przytrzymanie</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (w panelu)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Asystent: odpowiedz</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Asystent: słuchaj</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Przechwyć tekst</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Pokaż lustro kamery</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Nagraj skrót</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Opis skrótu</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Przywróć domyślny skrót</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Tłumacz dyktowanie</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Popraw zaznaczenie</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Edytuj zaznaczenie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Przytrzymaj klawisz modyfikujący, aby nagrywać, jak w krótkofalówce; puść, aby zatrzymać i wstawić tekst.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Naciśnij skrót, aby rozpocząć nagrywanie; naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>Tłumaczenie wymaga gotowego silnika — skonfiguruj go w sekcji Ustawienia ▸ Dyktowanie ▸ Tłumaczenie, gdzie wybierzesz też język docelowy.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Osobny skrót, który nagrywa i tłumaczy na język docelowy, zamiast transkrybować.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Przytrzymaj, aby nagrać tłumaczenie; puść, aby je wstawić.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Naciśnij, aby nagrać i przetłumaczyć na język docelowy.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Dodaj przypomnienie</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Powiedz, o czym i kiedy przypomnieć — „zadzwoń do Tolvi jutro o 17”, „za 20 minut wyjmij pranie” — a trafi to do przypomnień. Wyspa pokazuje, co zrozumiała, z przyciskiem Cofnij i zmianą terminu jednym kliknięciem. Działa, gdy Korvane ma dostęp do przypomnień: połącz je na stronie Przypomnienia na Wyspie.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Naciśnij dwukrotnie, powiedz, naciśnij dwukrotnie ponownie.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Przytrzymaj podczas mówienia i puść.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Naciśnij, powiedz, naciśnij ponownie — albo przytrzymaj podczas mówienia.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Naciśnij, aby zacząć, naciśnij ponownie, aby ustawić — albo przytrzymaj podczas mówienia.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Tłumacz zaznaczenie</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Zaznacz dowolny tekst i naciśnij ten skrót, aby zobaczyć tłumaczenie — tekst nigdy nie jest zmieniany.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Tłumaczy tekst zaznaczony w dowolnej aplikacji i pokazuje go na karcie wysuwanej z Wyspy — we własnym oknie, gdy dyktowanie nie jest tam pokazywane — od razu skopiowany do schowka. Oryginał nigdy nie jest zmieniany. Język docelowy wybierz w sekcji Ustawienia ▸ Zaznaczony tekst. Korzysta z silnika tłumaczenia; z modelem lokalnym nic nie opuszcza tego komputera. Jeśli nic nie jest zaznaczone, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Naciśnij, aby przetłumaczyć zaznaczony tekst.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Naciśnij, aby przetłumaczyć zaznaczony tekst. (Przytrzymanie działa tu jak pojedyncze naciśnięcie.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Zaznacz dowolny tekst i naciśnij ten skrót, aby poprawić w nim gramatykę, pisownię i interpunkcję.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Poprawia tekst zaznaczony w dowolnej aplikacji — gramatykę, pisownię, interpunkcję i wielkie litery — i zastępuje go na miejscu. Język jest wykrywany automatycznie i nigdy nie jest zmieniany; poprawiane są tylko oczywiste błędy, sformułowania zostają, a jedno Cofnij (Ctrl+Z) przywraca poprzednią wersję. Korzysta z tego samego silnika co Oczyszczanie; z modelem lokalnym nic nie opuszcza tego komputera. Jeśli nic nie jest zaznaczone, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Naciśnij, aby poprawić zaznaczony tekst.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Naciśnij, aby poprawić zaznaczony tekst. (Przytrzymanie działa tu jak pojedyncze naciśnięcie.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Zaznacz dowolny tekst, naciśnij ten skrót i powiedz, co zmienić — nowa wersja zastąpi zaznaczenie.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Przepisuje tekst zaznaczony w dowolnej aplikacji zgodnie z wypowiedzianym poleceniem — „skróć to”, „zamień na punkty”, „odpisz, że nie dam rady we wtorek”. Wynik zastępuje zaznaczenie na miejscu, a jedno Cofnij (Ctrl+Z) przywraca poprzednią wersję. Korzysta z tego samego silnika co Oczyszczanie; z modelem lokalnym nic nie opuszcza tego komputera. Jeśli nic nie jest zaznaczone, nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Naciśnij, wypowiedz polecenie, a potem naciśnij ponownie, aby je zastosować.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Przytrzymaj, wypowiadając polecenie; puść, aby je zastosować.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asystent AI</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Naciśnij, aby pokazać lub ukryć panel Asystenta AI.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Pokazuje lub ukrywa panel Asystenta AI — tak samo jak polecenie „Pokaż Asystenta AI” w menu ikony w zasobniku.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Odpowiedz</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Naciśnij, aby odpowiedzieć na ostatnie pytanie bez opuszczania rozmowy.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Działa w każdej aplikacji, więc nigdy nie trzeba klikać w panel, aby dostać odpowiedź — to najłatwiej zdradziłoby asystenta przed kamerą. Panel pojawia się, jeśli był ukryty.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Naciśnij, aby odpowiedzieć na ostatnie pytanie z dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Rozpocznij lub zatrzymaj nasłuchiwanie</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Naciśnij, aby z dowolnej aplikacji rozpocząć lub zatrzymać nasłuchiwanie asystenta.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Rozpoczyna lub zatrzymuje transkrypcję rozmowy bez przenoszenia fokusu na panel. Panel się pojawia, aby stan nasłuchiwania był widoczny.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Naciśnij, aby zacząć nasłuchiwanie; naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Nagraj spotkanie</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Naciśnij, aby nagrać spotkanie z dowolnej aplikacji; naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Nagrywa niezaplanowane spotkanie i otwiera je na stronie Spotkania na Wyspie — albo, gdy spotkanie jest nagrywane, zatrzymuje je i tworzy notatki.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Naciśnij, aby nagrać spotkanie; naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Działają w każdej aplikacji, nawet gdy panel jest ukryty.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Zrzuty i nagrania ekranu</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Naciśnij, aby z dowolnej aplikacji zrobić zrzut części ekranu.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Otwiera selektor — przeciągnij po tym, co chcesz, albo naciśnij Spację i kliknij okno. Zrzut trafia tam, gdzie wskazują Ustawienia ▸ Wyspa, i wysuwa się z Wyspy. To sposób na przechwycenie otwartego menu: kliknięcie Wyspy by je zamknęło.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Naciśnij, aby zrobić zrzut części ekranu.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Przechwyć tekst</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Naciśnij, a potem przeciągnij po dowolnym tekście na ekranie, aby go skopiować.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Odczytuje słowa w zaznaczonej części ekranu — na obrazie, w filmie, w oknie, które nie pozwala ich zaznaczyć — i umieszcza je w schowku. Wszystko jest odczytywane na tym komputerze.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Naciśnij, a potem przeciągnij po tekście, aby go skopiować.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Rozpocznij lub zatrzymaj nagrywanie ekranu</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Naciśnij, aby nagrywać ekran z dowolnej aplikacji; naciśnij ponownie, aby zatrzymać i zapisać.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Otwiera selektor nagrywania — przeciągnij po obszarze lub kliknij okno, a potem naciśnij Enter. Podczas nagrywania te same klawisze je zatrzymują, a nagranie wysuwa się z Wyspy, zapisane tam, gdzie wskazują Ustawienia ▸ Wyspa.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Naciśnij, aby rozpocząć nagrywanie; naciśnij ponownie, aby zatrzymać.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Próbnik kolorów</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Pobierz kolor</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Naciśnij, aby pobrać kolor z dowolnego miejsca na ekranie.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Naciśnij, aby pobrać kolor.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Lustro kamery</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Pokaż lustro kamery</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Naciśnij, aby z dowolnej aplikacji zobaczyć się w pływającym lustrze; naciśnij ponownie, aby je zamknąć.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Otwiera lustro kamery pod Wyspą lub tam, gdzie ostatnio je zostawiono. Przeciągnij je w dowolne miejsce, zmieniaj rozmiar za krawędzie i wskaż je, aby zobaczyć opcje. Kamera wyłącza się w chwili zamknięcia lustra.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Naciśnij, aby pokazać lub zamknąć lustro.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Wycisz mikrofon</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Naciśnij, aby wyciszyć naraz wszystkie mikrofony; naciśnij ponownie, aby wyłączyć wyciszenie.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Wycisza wszystkie mikrofony tego komputera, więc każda aplikacja — rozmowa wideo, karta przeglądarki — słyszy ciszę, niezależnie od tego, w której jesteś. Wyspa pokazuje przekreślony mikrofon, dopóki nie wyłączysz wyciszenia. Dyktowanie także słyszy ciszę.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Naciśnij, aby wyciszyć lub przywrócić wszystkie mikrofony.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Wyspa</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Naciśnij, aby otworzyć lub zamknąć Wyspę z dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Otwiera Wyspę na ekranie, na którym pracujesz, na ostatnio otwartej stronie — tak samo jak polecenie „Otwórz Wyspę” w menu ikony w zasobniku. Naciśnij ponownie, aby ją zamknąć.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Szybkie sterowanie</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Naciśnij, aby pokazać lub ukryć Szybkie sterowanie na Wyspie.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Otwiera Wyspę na stronie Szybkie sterowanie, gdzie każda funkcja programu Korvane ma swój kafelek — włączaj je i wyłączaj oraz zmieniaj język dyktowania lub tłumaczenia albo model bez otwierania Ustawień. Otwiera ją też przytrzymanie przycisku Dyktuj na Wyspie.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Zapytaj Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Naciśnij, aby z dowolnej aplikacji zadać pytanie Korvane.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Otwiera Wyspę na stronie Czat, gotową na pytanie. Wpisz je — albo podyktuj skrótem nagrywania — i naciśnij Enter: odpowiedź pojawi się tuż pod nim, w trwającej rozmowie. Nowy czat zaczyna nową. Rozmowa nagrywana przez asystenta trwa dalej.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Otwórz Ustawienia</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Naciśnij, aby otworzyć Ustawienia programu Korvane z dowolnej aplikacji.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Otwiera okno Ustawień programu Korvane z dowolnego miejsca — tak samo jak polecenie „Ustawienia…” w menu ikony w zasobniku, ale działa, gdy aktywna jest inna aplikacja.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dyktowanie</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tłumaczenie</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Przypomnienia</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Działania</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Przytrzymanie działa tu jak pojedyncze naciśnięcie.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Ten skrót działa, gdy panel asystenta jest aktywny.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Zmienia wskaźnik w celownik, gdziekolwiek jesteś — kliknij piksel, aby skopiować jego kolor, lub naciśnij Esc. Tak pobierzesz kolor z otwartego menu: kliknięcie Wyspy by je zamknęło.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Skróty panelu</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Działają, gdy panel asystenta ma fokus, oraz na stronie Spotkania na Wyspie.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Globalny skrót z tymi samymi klawiszami ma pierwszeństwo przed panelem.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Przywróć domyślne skróty panelu</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Skrót: %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalacz</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Naciśnij klawisze…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Klawisz modyfikujący</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Naciśnij klawisz modyfikujący…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Wyzwalaj dowolną stroną</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>Na tym komputerze nie zainstalowano rozpoznawania mowy dla tego języka: {}. Zainstaluj je menedżerem pakietów systemu (modele językowe PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Nie zainstalowano analizatora mowy.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Nieznany silnik mowy.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Zaoszczędzony czas</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Podyktowane słowa</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # słowo na sesję} few {≈ # słowa na sesję} many {≈ # słów na sesję} other {≈ # słowa na sesję}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Czas dyktowania</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>Zaoszczędzony czas porównuje twój czas dyktowania z pisaniem tych samych słów w tempie {count, plural, one {# słowa} few {# słów} many {# słów} other {# słowa}} na minutę. Przechowywane są tylko liczby — nigdy twój tekst.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}} · {sessions, plural, one {# sesja} few {# sesje} many {# sesji} other {# sesji}} · zaoszczędzono {saved}</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Od początku</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Brak aktywności</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Podyktuj coś, a pojawią się tu statystyki użycia.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Ostatnie 14 dni</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Słowa dziennie</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Raport tygodniowy</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Powiadamiaj co tydzień</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Krótkie podsumowanie co tydzień — podyktowane słowa i czas zaoszczędzony dzięki mówieniu zamiast pisania.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Poprzedni tydzień</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Wyzeruj statystyki</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Wyzeruj…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Wyzerować wszystkie statystyki?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Spowoduje to trwałe wyzerowanie wszystkich liczników użycia. Historia transkrypcji pozostanie bez zmian.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wyzeruj</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Starsze pliki modeli</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Usunąć starsze pliki modeli?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Usuń pliki</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Odzyskaj {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Zwolni to {} miejsca na dysku.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Sam Linux: jądro, serwer wyświetlania i inne procesy systemowe, liczone razem.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Pamięć: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Energia: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Procesy: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Ten komputer się przegrzewa i Linux go spowalnia, aby go schłodzić.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>Stan termiczny: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>W normie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Krytyczny</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>z {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Obciążenie pamięci: {}. To obciążenie, a nie ilość użytej pamięci, mówi, czy ten komputer ma jej dość — Linux celowo zajmuje resztę pamięcią podręczną.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Pliki w pamięci podręcznej: {} — pamięć, którą Linux oddaje, gdy tylko aplikacja jej potrzebuje</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>Użyto {} z {}, obciążenie {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Odebrano {} · Wysłano {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>Wolne: {}</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Prawie pełny</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>Dostępne {} z {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Odczyt {} · Zapis {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Wentylator {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Wentylatory wyłączone</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Rdzenie energooszczędne: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Rdzenie wydajnościowe: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Rdzenie: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Czas działania: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Procesy systemowe</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>To pole przyjmuje tylko cyfry.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>To pole mieści maksymalnie {count, plural, one {# znak} few {# znaki} many {# znaków} other {# znaku}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Rozmowy z kandydatami</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Czas minął</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Minutnik {} zakończył się o {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Rozmówcy</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Odpowiedz na to pytanie</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>Model mowy nie został jeszcze pobrany. Otwórz Ustawienia ▸ Dyktowanie ▸ Model mowy i pobierz go.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Tekst jest za długi do przetworzenia.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>Tłumaczenie wróciło puste.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Oryginał</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Skopiowano</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Tłumacz dyktowanie na</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Silnik tłumaczenia</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Wybierz, co tłumaczy dyktowanie — model lokalny albo jeden z twoich modeli z sekcji Modele silników. Z tego silnika korzysta też Tłumacz zaznaczenie.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Naciśnij skrót tłumaczenia i mów — Korvane wstawi to, co powiedziano, w tym języku. Język możesz też wybrać na stronie Szybkie sterowanie u góry ekranu.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Skonfiguruj wybrany silnik w sekcji Modele silników, aby włączyć skrót tłumaczenia.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Zatrzymaj edycję</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Zatrzymaj tłumaczenie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Edytowanie…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Tłumaczenie…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transkrybowanie…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Włącz dostęp do skrótów…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Odblokuj klawiaturę</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Zatrzymaj: {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notatki ze spotkań</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Otwórz Wyspę</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Ukryj Asystenta AI</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Pokaż Asystenta AI</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ustawienia…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>O programie Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Witamy w Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Aktualizacje pochodzą z menedżera pakietów</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Zakończ Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Odłącz spotkanie</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Dostępna aktualizacja</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Nie udało się zapisać przypomnienia.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane nie mógł zapisać tej zmiany w pliku przypomnienia, więc plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>To przypomnienie jest za duże, aby je zapisać, więc jego plik pozostał bez zmian.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>To przypomnienie już nie istnieje.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane nie ma dostępu do twoich przypomnień.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Polecenia głosowe</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Wypowiadaj te angielskie frazy podczas dyktowania, aby sterować tekstem.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Zamienniki</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Poprawiaj słowa, które model przekręca — imiona, marki, terminy techniczne. Gdy transkrypcja zawiera wypowiadaną frazę, jest ona zastępowana przed wstawieniem tekstu. Dopasowanie nie uwzględnia wielkości liter i dotyczy tylko całych słów.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Brak zamienników</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Naucz Korvane pisowni słów, które źle słyszy.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Dodaj zamiennik</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>odrzuca dyktowanie</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Wypełnij ekran</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Dopasuj do ekranu</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Rozciągnij na cały ekran</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Twoje obrazy</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Co 15 minut</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Po wybudzeniu</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Przeważnie bezchmurnie</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Częściowe zachmurzenie</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Marznąca mgła</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Lekka mżawka</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Mżawka</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Gęsta mżawka</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Marznąca mżawka</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Gęsta marznąca mżawka</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Lekki deszcz</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Ulewny deszcz</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Marznący deszcz</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Silny marznący deszcz</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Lekki śnieg</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Intensywne opady śniegu</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Śnieg ziarnisty</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Lekkie przelotne opady</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Przelotne opady</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Silne przelotne opady</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Przelotne opady śniegu</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Silne przelotne opady śniegu</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Burze</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Burze z gradem</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Burze z silnym gradem</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>SSE</translation>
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
        <translation>Niski</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Umiarkowany</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoki</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Bardzo wysoki</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Ekstremalny</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>Usługa pogodowa nie odpowiedziała na czas.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>Odpowiedź usługi pogodowej jest za duża.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>Adres usługi pogodowej nie jest bezpiecznym adresem internetowym.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>Zapytanie o pogodę zostało anulowane.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>Usługa pogodowa przekierowała zapytanie gdzie indziej.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Nie można połączyć się z usługą pogodową.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>To miejsce nie ma prawidłowych współrzędnych.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>Usługa pogodowa odrzuciła zapytanie.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>Usługa pogodowa odpowiedziała błędem.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Twój tydzień z Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Zaoszczędzono {saved} dzięki mówieniu zamiast pisania — {words, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}} w {sessions, plural, one {# sesji} few {# sesjach} many {# sesjach} other {# sesji}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>W zeszłym tygodniu podyktowano {words, plural, one {# słowo} few {# słowa} many {# słów} other {# słowa}} w {sessions, plural, one {# sesji} few {# sesjach} many {# sesjach} other {# sesji}}.</translation>
    </message>
</context>
</TS>
