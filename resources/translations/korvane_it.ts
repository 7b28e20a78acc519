<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>Il motore di trascrizione del sistema, sul dispositivo. In tempo reale, a basso consumo e mantenuto dal sistema.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>Parakeet v3 di NVIDIA, riaddestrato da Moondream per una maggiore precisione nelle sue 25 lingue alla stessa velocità.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>Il riconoscimento vocale in streaming di ultima generazione di NVIDIA, con rilevamento automatico della lingua e grande precisione in oltre 100 lingue.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Riconoscimento vocale multilingue veloce e leggero, che rileva anche le emozioni nella voce e gli eventi sonori. Ottima qualità per le sue dimensioni.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Inglese e altre 24 lingue europee</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Multilingue (oltre 100 lingue)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Cinese, inglese, giapponese, coreano, cantonese</translation>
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
        <translation>Versione {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} è pronto per l’installazione.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Controllato {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Detta, traduci e correggi il testo in qualsiasi app</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un assistente per chiamate, note di riunione e chat</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Gli strumenti di tutti i giorni in cima allo schermo</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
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
        <translation>© 2026 Korvane. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Parla ovunque tu possa scrivere. Ricevi aiuto in ogni chiamata. Tieni gli strumenti di tutti i giorni in cima allo schermo.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>La voce viene riconosciuta su questo computer. La tua voce non viene mai caricata online.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Copia la versione e i dettagli del sistema per l’assistenza</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Dettagli sulla privacy…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termini</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Dettagli sulla privacy</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Informazioni su Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Modelli di riconoscimento vocale</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Scaricati come conversioni di Tamberforge ed eseguiti interamente su questo computer. Ognuno resta soggetto alla propria licenza.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Basato su {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Modelli linguistici</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Scaricati come quantizzazioni GGUF pubblicate da Unsloth ed eseguiti interamente su questo computer. Ognuno resta soggetto alla propria licenza.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versione {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Componenti open source</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Visualizza licenza</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Per sentirti.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Per la scorciatoia e per scrivere al posto tuo.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Per ripristinare gli appunti dopo aver incollato.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Per sentire l’altra parte di una chiamata.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Per screenshot, registrazioni e per mostrare lo schermo all’IA.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Per collegare le registrazioni alle riunioni e proporre di registrarle.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Per un avviso quando finisce un timer.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Non disponibile su questo computer.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nessun microfono trovato.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio non offre alcun monitor dell’uscita da ascoltare.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Nessuna cartella di calendario trovata.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>Nessun server di notifiche è attivo sul bus di sessione.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Il modello locale non vede gli screenshot. Scegli nelle Impostazioni un modello remoto che legga le immagini per l’assistente.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>Negli appunti non c’è nessuna immagine.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Nessuna risposta: il modello locale non è ancora stato scaricato.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Download del modello locale in corso. Invia di nuovo la domanda quando è finito.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Fino a {count, plural, one {# immagine} many {# di immagini} other {# immagini}} per domanda.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Ferma la generazione: non viene conservato nulla</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Risposta suggerita</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Risposta precedente</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Risposta successiva</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Fai un’altra domanda…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Domanda di approfondimento</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Chiedi di questa risposta</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Risposta di {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Rispondi all’ultima domanda</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copia questa risposta</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>La modalità automatica è attiva: qui compare una risposta ogni volta che l’altra persona fa una domanda.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Premi «Rispondi» per avere una risposta suggerita all’ultima domanda.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Copia codice</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Esci dalla modalità compatta</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>La risposta è stata fermata.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>Cosa c’è in questa immagine?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>Cosa c’è in queste immagini?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Non è stato ancora detto nulla.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Preparazione del riconoscimento vocale…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>Impossibile avviare il riconoscimento vocale. Controlla la lingua dell’assistente nelle Impostazioni e riprova.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Download del modello vocale…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Trascritto in {}, la lingua in cui {} ha iniziato ad ascoltare. Le risposte usano comunque la lingua di questa scheda.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>L’assistente ha bisogno di accedere al microfono.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Impossibile scaricare il modello vocale. Controlla la connessione a Internet e riprova.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Impossibile avviare il microfono.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Ancora nessun audio di sistema: nuovo tentativo. Il microfono funziona comunque. Controlla le impostazioni audio di questo computer.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Note · {} · {} · parte più recente</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Note · {} · {} · sessione intera</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Questa riunione è più lunga di quanto un solo insieme di note possa coprire: queste ne descrivono la parte più recente. Un modello remoto copre molto di più.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Questa riunione è più lunga di quanto un solo passaggio possa coprire: questo ne copre la parte più recente. Un modello con una finestra di contesto più ampia copre molto di più.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Individuazione del tipo di sessione…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Il modello sul dispositivo non vede gli screenshot. Scegli in Impostazioni un modello remoto con visione per l’assistente.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Impossibile disegnare questo diagramma</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Mostra diagramma</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Mostra codice</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copia codice</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Apri a grandezza reale</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Disegno del diagramma…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Senza etichetta</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Mostra tutte le sessioni</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Sessioni che non hai ancora archiviato in una serie</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Un’etichetta deve contenere almeno una lettera, un numero o un simbolo.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indaco</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>Mostra meno serie</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Mostra le altre serie</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Ogni scheda ha le sue serie. Rinominare una serie con il nome di un’altra della stessa scheda le unisce; eliminare un’etichetta toglie solo le sessioni dalla serie: nulla di registrato viene rimosso.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Ancora nessuna etichetta</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Assegna un’etichetta a una sessione nel pannello dell’assistente (un daily, un refinement, un incontro generale) e la serie comparirà qui.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambia colore</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Mostra cosa resta in sospeso in questa serie</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Eliminare questa etichetta?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Le sessioni restano: semplicemente non appartengono più a questa serie.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>Lette {read, number} su {count, plural, one {# riunione} many {# di riunioni} other {# riunioni}}: le altre non avevano un titolo di azioni riconoscibile.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>Nessuna azione aperta in questa serie.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# sessione} many {# di sessioni} other {# sessioni}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Nome della serie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Selezionate: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Assegna un’etichetta a queste sessioni</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Etichetta questa sessione</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtra o crea…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Crea «{}»</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Togli questa serie da tutte le sessioni selezionate</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Archivia tutte le sessioni selezionate in questa serie</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Togli questa sessione da questa serie</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Archivia questa sessione in questa serie</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Una sessione può appartenere al massimo a {count, plural, one {# serie} many {# di serie} other {# serie}}.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Escluse: {left, number}, già in {count, plural, one {# serie} many {# di serie} other {# serie}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Lingua della conversazione</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Verbale completo</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capitoli</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Riepilogo, decisioni e azioni: il risultato della sessione</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>L’intera sessione come documento, in ordine: ogni punto, argomentazione e cifra, in circa un terzo della lunghezza</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Tutto ciò che è stato detto, ripulito e leggibile, nella lingua in cui è stato detto</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Una cronologia della sessione: cosa è stato discusso e quando, con gli orari</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Riassumi la riunione: il risultato, con riepilogo, decisioni e azioni</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Scrivi l’intera sessione come documento, nell’ordine in cui si è svolta</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Ripulisci tutto ciò che è stato detto in una trascrizione leggibile</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Traccia una cronologia della sessione: cosa è stato discusso e quando</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Scrittura delle note…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Scrittura del verbale…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Pulizia della trascrizione…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Ricerca dei capitoli…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Lettura della riunione… parte {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Scrittura del verbale… parte {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Pulizia della trascrizione… parte {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Ricerca dei capitoli… parte {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · parte più recente</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · sessione intera</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Dai un nome a un tipo di chiamata che fai spesso (interviste ai clienti, colloqui con i candidati) e ognuna diventa reperibile come serie.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Dai un nome a una riunione ricorrente (un daily, un refinement, un incontro generale) e ognuna diventa reperibile come serie.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Dai un nome a un tipo di chat a cui torni spesso (triage dei bug, pianificazione dei rilasci) e ognuna diventa reperibile come serie.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>ad es. interviste ai clienti</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>ad es. daily standup</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>ad es. triage dei bug</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestisci modelli…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Dimensione del testo</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nuova conversazione</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Esci dalla modalità compatta</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modalità compatta</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostra la conversazione</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Nascondi la conversazione</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Ripristina la disposizione del pannello</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copia trascrizione</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Dettagli della sessione…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestisci modelli…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Impostazioni dell’assistente…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Testo delle risposte più piccolo</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Testo delle risposte più grande</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Ripristina dimensione del testo delle risposte</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Lezione o conferenza</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Incontro individuale</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Colloquio</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Chiamata commerciale o con un cliente</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Avvia o ferma l’ascolto</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Acquisisci schermo</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nuova conversazione</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Etichetta sessione</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copia risposta</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Risposta precedente</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Risposta successiva</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modalità compatta</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Mostra o nascondi le sessioni</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Mostra o nascondi la conversazione</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Chiudi pannello</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Testo delle risposte più grande</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Testo delle risposte più piccolo</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Ripristina dimensione del testo delle risposte</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Mostra o nascondi l’elenco delle sessioni</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Configurazione della sessione: lo scenario, chi sei e il contesto aggiuntivo di questa sessione</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Modello per questa modalità</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Lingua della conversazione</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Rispondi automaticamente quando l’altra persona fa una domanda</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfono acceso</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Nascondi la conversazione</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostra la conversazione</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>La tua voce non viene trascritta: fai clic per riattivare il microfono</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>La tua voce viene trascritta: fai clic per silenziare il microfono</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copia questa risposta</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Esci dalla modalità compatta</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Più breve</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Più dettagli</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Più semplice</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Per argomento</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>Email di riepilogo</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Termini chiave</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Guida allo studio</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Rendi più breve</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Amplia con più dettagli</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Aggiungi un esempio concreto a questa risposta</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Riformula questa risposta in modo più semplice</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Tieni solo le azioni, con responsabili e scadenze</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Riorganizza le note con un titolo per argomento</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Riscrivi le note come email di riepilogo ai partecipanti</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Tieni solo i termini e le loro definizioni</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Trasforma le note in materiale da ripassare</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Aiuto generale</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Colloquio di lavoro</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Riunione di lavoro</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Chiamata di vendita</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Assistenza clienti</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Esame o certificazione</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Domande dopo una presentazione</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Trovato nella trascrizione: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Trovato in una risposta: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Trovato nel modello di sessione: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Modello rimosso</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>La scrittura delle note è stata annullata.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Cerca nelle sessioni</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Ancora nessuna sessione</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Le conversazioni con l’assistente compaiono qui, così puoi rivedere domande e risposte in seguito.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Cancellare tutte le sessioni dell’assistente?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Tutte le sessioni dell’assistente salvate verranno eliminate definitivamente da questo computer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Impossibile esportare le sessioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Le sessioni vengono conservate finché non le elimini. Una sessione va da una pulizia del pannello dell’assistente alla successiva.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Le sessioni vengono conservate per il periodo scelto sopra. Una sessione va da una pulizia del pannello dell’assistente alla successiva.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, one {# sessione esportata} many {# di sessioni esportate} other {# sessioni esportate}} in {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Nessuna sessione corrisponde a «{}».</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sessioni dell’assistente di Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Sessione senza titolo</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 giorni</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 anno</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conserva le sessioni per</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Eliminare ora le sessioni più vecchie?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Le sessioni salvate non usate nel periodo che hai scelto vengono eliminate ora, con i loro screenshot. L’operazione non può essere annullata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Elimina sessioni</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Conteggiato dall’ultima volta in cui una sessione è stata usata. Una sessione scaduta viene eliminata con i suoi screenshot, ma mai mentre è aperta o in registrazione.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Nascondi la conversazione</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostra la conversazione</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Termina la selezione delle sessioni</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Scegli più sessioni da etichettare o eliminare, oppure tieni premuta una sessione nell’elenco</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nuova sessione</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Salva la conversazione attuale e iniziane una nuova</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Cerca nelle sessioni</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Ancora nessuna sessione: le conversazioni compaiono qui man mano che usi l’assistente.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Ogni sessione di questa scheda ha un’etichetta.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>Il salvataggio delle sessioni è disattivato: le nuove conversazioni non vengono conservate. Attivalo in Impostazioni ▸ Assistente IA.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Selezionate: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Eliminato: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Trovato nella trascrizione: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Trovato in una risposta: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Trovato nel modello di sessione: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Nessuna sessione corrisponde a «{}».</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Nessuna sessione senza etichetta corrisponde a «{}».</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Ancora niente ha l’etichetta «{}».</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Seleziona tutte le sessioni mostrate nell’elenco</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Deseleziona tutte le sessioni</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etichette…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Eliminare le sessioni selezionate?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Una sessione ancora in registrazione viene conservata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Ripristina queste sessioni</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Ignora il suggerimento</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Questo modello va configurato prima di poterlo usare.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Il modello locale non è ancora stato scaricato.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Ospiti: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Ricevi aiuto dal vivo durante chiamate e colloqui, oppure prendi appunti delle riunioni. L’assistente trascrive la conversazione mentre si svolge: Assistenza suggerisce cosa dire nel suo pannello, e Note di riunione scrive riepilogo, decisioni e azioni nella pagina Riunioni dell’Isola. Una semplice conversazione con il modello è la Chat, anch’essa nell’Isola.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Apri Assistenza con «Mostra Assistente IA» nel menu dell’icona nella barra di sistema. Le tue riunioni sono nella pagina Riunioni dell’Isola.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Ogni modalità sceglie il proprio modello: quello locale o uno dei tuoi modelli in Modelli dei motori. Un modello remoto più grande dà risposte decisamente migliori e regge conversazioni più lunghe; gli screenshot richiedono un modello remoto in grado di leggere le immagini. Puoi anche cambiare modello dalla barra degli strumenti del pannello.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat nell’Isola</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Modelli di sessione</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Un modello di sessione descrive la sessione all’assistente: il tipo di conversazione, chi sei al suo interno e qualsiasi contesto aggiuntivo. Scegline uno nel pannello dell’assistente: i suoi campi entrano a far parte delle istruzioni dell’assistente. Le sessioni funzionano anche senza modello di sessione.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Aggiungi modello di sessione…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Le nuove riunioni partono da</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Tutti tranne te vengono acquisiti su un unico canale, quindi la trascrizione non distingue le voci. È dando un nome ai partecipanti che un’azione può dire chi ne è responsabile: le note usano un nome solo quando la riunione nomina davvero quella persona, altrimenti scrivono «Non assegnato». Ogni riunione conserva poi la propria copia di questa configurazione: modificala per una riunione nella sua scheda Configurazione, nella pagina Riunioni dell’Isola, e tutte le altre riunioni restano come sono state registrate.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Risultato della riunione</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma delle note</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie ricorrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>ad es. daily standup</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Chi altro partecipa alla riunione</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>ad es. Maya (PM), Jonas (backend), Lea (design)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Chi sei</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>ad es. product manager nel team Pagamenti</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Il progetto, l’ordine del giorno, nomi di prodotti o team che la trascrizione tende a storpiare.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Sorgenti audio</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>La tua voce viene acquisita dal microfono qui sopra. Gli altri partecipanti vengono acquisiti dall’uscita audio di questo computer: scegli il dispositivo su cui senti davvero la chiamata (ad es. le cuffie) oppure lascia Predefinito di sistema per seguire l’uscita attuale. Le tre impostazioni si applicano al prossimo avvio dell’ascolto.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>La tua voce (microfono)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Altre persone (audio di sistema)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Elimina l’eco degli altoparlanti</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Mette in pausa il microfono mentre l’interlocutore esce dagli altoparlanti, così non viene trascritto due volte. Se parli sopra di lui, non vieni acquisito mentre è attivo; con le cuffie non serve.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Ogni modalità di ascolto trascrive la voce e scrive il risultato nella propria lingua, qualunque sia quella parlata: non c’è rilevamento automatico. La Chat segue semplicemente la lingua in cui scrivi.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Le domande vengono rilevate dalla punteggiatura della trascrizione. Puoi attivarla o disattivarla anche dal pannello con il pulsante Auto. Ogni risposta automatica usa il motore dell’assistente, quindi consuma più batteria o crediti API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Rispondi automaticamente alle domande</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Quando l’altra persona fa una domanda, l’assistente suggerisce una risposta da solo, senza bisogno di premere Rispondi.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Cronologia delle sessioni</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Salva le sessioni dell’assistente</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Trascrizioni, risposte e screenshot acquisiti vengono salvati solo su questo computer ed eliminati insieme alla sessione.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Pannello</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacità della finestra</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Puoi sfogliare e cancellare le sessioni salvate nella Cronologia.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Apri la cronologia</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Dettagli della sessione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modello di sessione</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Chi sei</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>ad es. sviluppatore Java senior, 8 anni di backend</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contesto aggiuntivo</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Questi dettagli orientano le risposte dell’assistente solo per questa sessione. Salva una configurazione riutilizzabile come modello di sessione in Impostazioni ▸ Assistente IA.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Gestisci modelli di sessione…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Nessun modello di sessione</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>ad es. colloqui Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scenario</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie ricorrente</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Le sessioni avviate da questo modello ricevono automaticamente questa etichetta, così un anno intero resta reperibile come un’unica serie. Lascia vuoto per una sessione singola.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>ad es. daily standup</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Chi sei</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>L’assistente risponde a partire da questo profilo: esperienza, competenze e punto di vista.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>ad es. sviluppatore Java senior, 8 anni di backend</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Altri partecipanti</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Tutti tranne te vengono acquisiti su un unico canale, quindi la trascrizione non distingue le voci. È dando qui un nome alle persone che l’assistente riesce a distinguerle in ciò che scrive.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>ad es. Priya (PM), Tom (backend), Lena (design)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contesto aggiuntivo</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Qualsiasi altra cosa che l’assistente deve sapere o fare: l’azienda, la posizione, gli argomenti da sottolineare o da evitare. Entra a far parte delle istruzioni dell’assistente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nuovo modello di sessione</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifica modello di sessione</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>In ascolto… la conversazione comparirà qui.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Avvia l’ascolto per vedere qui la conversazione.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Screenshot (non salvato)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Ancora in ascolto nella sessione in cui è iniziata: fai clic per tornarci.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>L’assistente sta trascrivendo la chiamata: fai clic per fermarlo.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Continua ad ascoltare</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Riprendi da dove si è fermata questa trascrizione: ciò che viene detto da ora le si aggiunge.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Inizia ad ascoltare</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Inizia ad ascoltare la chiamata.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Acquisisci lo schermo perché l’assistente veda l’attività mostrata</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Acquisisci schermo</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Acquisisci la finestra in primo piano perché l’assistente veda l’attività che contiene</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Acquisisci finestra in primo piano</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programmata</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Invitati</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Registrata</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>modificato a mano</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Scritto da</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Un nome contiene al massimo {count, plural, one {# carattere} many {# di caratteri} other {# caratteri}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>Il testo incollato è troppo lungo: sono stati aggiunti solo i nomi compresi nei primi {count, plural, one {# carattere} many {# di caratteri} other {# caratteri}}.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Aggiungi i partecipanti</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Fai clic per cambiare questo nome</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>ad es. Maya (responsabile design), Tom (backend), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>Il microfono non è disponibile.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane non è autorizzato a usare il microfono.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Non in carica</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcolo…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} alla carica completa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Custodia</translation>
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
        <translation>{count, plural, one {# byte} many {# di byte} other {# byte}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Chiedi se registrare</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Registra automaticamente</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 secondi</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Chiedi, poi ferma</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Chiedi dopo 1 ora</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Chiedi dopo 2 ore</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Chiedi dopo 3 ore</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane abbina ogni registrazione alla riunione a cui appartiene e indica chi altro era presente. Tutto viene letto dai calendari già configurati su questo computer.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane abbina ogni registrazione alla riunione a cui appartiene e indica chi altro era presente. Legge i calendari che uno strumento di sincronizzazione come vdirsyncer tiene su questo computer, una cartella per calendario in {}, e non accede mai da solo a nessun servizio.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>L’accesso al calendario è disattivato per Korvane.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>Nessuna cartella di calendario trovata in {}. Configura uno strumento di sincronizzazione come vdirsyncer per tenervi i tuoi calendari, poi cerca di nuovo.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Nessun calendario trovato. Aggiungi un account nella tua app di calendario e compariranno qui.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>Nessun calendario trovato in {}. Tieni lì i tuoi calendari con uno strumento di sincronizzazione come vdirsyncer, una cartella per calendario, e compariranno qui.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane non ti chiederà nulla sulle riunioni e non le registrerà da solo. Puoi comunque registrarne una dalla pagina Riunioni dell’Isola.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Un conto alla rovescia chiede poco prima di ogni riunione, e solo «Registra ora» avvia una registrazione. Se non rispondi, non viene registrato nulla.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>La registrazione parte da sola poco prima di ogni riunione, e Korvane lo segnala. Se fermi la registrazione di una riunione entro 30 secondi per due volte di fila, Korvane smette di registrarla da solo.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>L’hai scelta tu.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Non viene più chiesto: l’hai saltata due volte.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>L’hai già registrata in passato.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>L’hai saltata.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Una riunione</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Collega il mio calendario…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane può leggere il tuo calendario. Non vi scrive mai.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Collega il mio calendario</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendari da controllare</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Deselezionare un calendario è il modo per far sì che un impegno personale non sembri più una riunione. Korvane non tira mai a indovinare dal nome di una riunione: funzionerebbe in una sola lingua.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Prima di una riunione</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Prima che inizi una riunione</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Dammi</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Quando una registrazione si prolunga</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane chiede sempre prima e ti dà un minuto per continuare. Se scegli di continuare a registrare, aspetta un’altra ora prima di chiedere di nuovo. Le note vengono scritte in ogni caso.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Quando la riunione finisce</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Senza riunioni in programma</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Singole riunioni</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Salta una riunione due volte e Korvane smette di chiedere per quella; tutto il resto continua come prima.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Dimentica ciò che ha imparato</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Solo quando è chiaro di quale riunione si tratta. Due riunioni una dopo l’altra di solito non lo sono, quindi non viene collegato nulla e scegli tu: una sessione senza riunione si sistema con un clic, una collegata alla riunione sbagliata non si nota mai. Modificare o eliminare un evento in seguito non cambia mai una registrazione già fatta.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Collega la riunione quando una registrazione si ferma</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Disattivato significa che i nomi del tuo calendario arrivano solo ai modelli in esecuzione su questo computer. Gli indirizzi email non vengono mai salvati, quindi non c’è altro da inviare.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Invia i nomi dei partecipanti ai motori remoti</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Collega il tuo calendario</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane legge le tue riunioni perché una registrazione sappia a quale appartiene e perché le note possano dire chi ha partecipato. Non scrive mai nel tuo calendario, e i nomi delle persone di una riunione arrivano solo ai modelli su questo computer, a meno che tu non li consenta ai motori remoti.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Prima che inizi una riunione, Korvane chiede se registrarla. Se non rispondi, non viene registrato nulla. Puoi cambiarlo qui in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Nascondi lo specchio fotocamera</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostra lo specchio fotocamera</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guide di inquadratura</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Impostazioni dello specchio fotocamera…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>In attesa dell’accesso alla fotocamera…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane non può usare la fotocamera</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Apri impostazioni fotocamera…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nessuna fotocamera collegata</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>La fotocamera non si è avviata</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nessuna fotocamera collegata</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Nascosto nella condivisione dello schermo</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Visibile nella condivisione dello schermo</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Sposta lo specchio fotocamera</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Ridimensiona lo specchio fotocamera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Lettura di un file…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Ricerca di file…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Ricerca nel progetto…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Esecuzione di un comando…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Ricerca sul web…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Recupero di una pagina…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Lettura di {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Ricerca di {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Ricerca del testo {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Esecuzione di {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Ricerca di {} sul web…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>Uso di {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Copia comando</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Basso: il più veloce</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Medio: bilanciato</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Alto: più accurato</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Molto alto: il migliore per il codice</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Massimo: il più lento</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Requisiti</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Ricerca di Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code è installato. Se un controllo non riesce con un errore di accesso, esegui una volta «claude» in un terminale ed effettua l’accesso.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code non è installato su questo computer.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Installalo in un terminale con questo comando, poi esegui una volta «claude» ed effettua l’accesso:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Riapri questa finestra dopo l’installazione.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Ancora nessuna risposta da Claude: nuovo tentativo…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude è sovraccarico: nuovo tentativo…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude ha raggiunto il limite di richieste: in attesa di riprovare…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude ha riscontrato un errore: nuovo tentativo…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus è il più forte nei ragionamenti difficili; Sonnet risponde prima. L’impegno stabilisce quanto Claude legge e riflette prima di rispondere: alzalo per andare a fondo, abbassalo quando ti serve una risposta nel mezzo di una chiamata.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Modello di Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Impegno</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude legge questa cartella prima di rispondere, così l’assistente può parlare del tuo progetto reale. L’accesso ai file è di sola lettura: Claude può leggere e cercare, mai scrivere.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Cartella del progetto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Questa cartella non esiste più. Sceglila di nuovo.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nessuna scelta</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Scegli la cartella del progetto che Claude deve leggere.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Ripulisci le trascrizioni</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Toglie intercalari e false partenze, corregge punteggiatura e maiuscole. Le tue parole restano intatte.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motore di pulizia</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Scegli cosa ripulisce le tue trascrizioni: il modello locale o uno dei tuoi modelli in Modelli dei motori. Anche Correggi selezione e Modifica selezione usano questo motore.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Tu dici</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane inserisce</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Tieni pronto il modello di pulizia</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carica il modello all’avvio e lo tiene in memoria, così la dettatura ripulita parte subito. Usa più RAM mentre Korvane è aperto.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Configura il motore selezionato in «Modelli dei motori» per attivare la pulizia.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Ripulito dal modello che hai scelto. Se un risultato si allontana da ciò che hai detto, viene mantenuta la trascrizione originale.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Ripulito con il modello scaricato su questo computer. Se un risultato si allontana da ciò che hai detto, viene mantenuta la trascrizione originale.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>ehm allora praticamente penso che dovremmo cioè spostare la la riunione a giovedì perché venerdì è davvero pieno</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Penso che dovremmo spostare la riunione a giovedì, perché venerdì è davvero pieno.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Immagine {} alle {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Tutti gli strumenti di sola lettura</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Solo gli strumenti che seleziono</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Connettori</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Gli strumenti segnati con una matita possono modificare qualcosa: creare o modificare una segnalazione, pubblicare un commento. L’assistente risponde in base a ciò che sente in una chiamata, quindi consentili solo se ti va bene che qualcosa detto ad alta voce porti a farlo.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Come vengono consentiti i connettori</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Questo strumento può modificare le cose, non solo leggerle.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Consenti tutti quelli di sola lettura</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Registrato su questo computer, ma senza accesso effettuato: aggiungere un connettore non lo autorizza. Esegui «claude» in un terminale, apri /mcp, autorizzalo lì, poi esegui di nuovo il controllo.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Connesso, ma i suoi strumenti non raggiungono un’esecuzione in background: un connettore configurato tramite claude.ai si sta ancora collegando nel momento in cui Claude fissa l’elenco degli strumenti di un’esecuzione.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Esegui quel comando in un terminale, poi esegui una volta «claude» e accedi con /mcp. Il controllo troverà poi i suoi strumenti.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Ancora nessun connettore trovato. Esegui un controllo per vedere cosa può raggiungere questa cartella.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Tutti gli strumenti di sola lettura dei connettori qui sotto sono consentiti, compresi quelli che un connettore aggiunge con un aggiornamento successivo. L’assistente risponde in base a ciò che sente in una chiamata, quindi una frase detta ad alta voce può decidere cosa consulta.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude può usare solo gli strumenti dei connettori che selezioni qui. Tutto il resto viene rifiutato, compreso ciò che decide di volere a metà risposta.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# in sola lettura} many {# in sola lettura} other {# in sola lettura}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# consentito} many {# consentiti} other {# consentiti}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Impossibile digitare il testo; è negli appunti.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Server di pulizia non raggiungibile.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Scarica prima {}.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossibile raggiungere il server LLM. È in esecuzione?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Scarica prima il modello di traduzione.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Scarica prima il modello di pulizia.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Dettatura scartata.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Nessuna voce rilevata.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>L’accesso al microfono è negato.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>Per registrare serve l’accesso al microfono.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>Il desktop non consente a Korvane di leggere la selezione di questa app.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Hai cambiato app: non è stato corretto nulla.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Il testo è troppo lungo da elaborare.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Collega prima Korvane a Promemoria.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>È troppo grande da salvare: l’insieme delle impostazioni può occupare al massimo {}. Non è stato modificato nulla.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Area di scorrimento e indicatore di scorrimento</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Ogni dettatura resta su questo computer. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Avanzamento: in parte, completato, quota sconosciuta</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>In parte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Quota sconosciuta</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Pulsante a simbolo: a riposo, premuto</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Messaggio istantaneo</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Disconnessione</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Domanda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Collegato</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Scollegato</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramma</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Apri nell’app predefinita</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Nessuna trascrizione corrisponde a «{}».</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Cronologia di Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Impossibile scrivere il file {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Ripulita</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} di {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# parola} many {# di parole} other {# parole}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Questa operazione elimina definitivamente {count, plural, one {# trascrizione} many {# di trascrizioni} other {# trascrizioni}} da questo computer.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Inserisci nell’app precedente</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Nascondi l’originale</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Mostra l’originale (prima della pulizia)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>ORIGINALE</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>Salva la cronologia delle trascrizioni</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Conservata solo su questo computer e mai caricata online. Un motore cloud che hai scelto per la pulizia o la traduzione riceve comunque il testo su cui lavora.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conserva le trascrizioni per</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Trascrizioni</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Ancora nessuna trascrizione</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Le tue dettature compariranno qui, così potrai ritrovarle e copiarle di nuovo.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Cerca nelle trascrizioni</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Cancellare tutte le trascrizioni?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Impossibile esportare la cronologia</translation>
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
        <translation>Arresto</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Ferma al silenzio</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Ferma automaticamente la registrazione quando smetti di parlare.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Alzala se la registrazione si ferma mentre stai ancora parlando; abbassala se il rumore di fondo la tiene attiva. La voce deve raggiungere il segno sull’indicatore di ingresso.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Ferma dopo</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>La registrazione si ferma dopo questi secondi di silenzio.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Regolazione fine</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Durata minima del parlato</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Parla almeno per questi secondi prima che possa scattare un arresto automatico.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante la registrazione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Riproduci effetto sonoro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Inserimento del testo</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Digita il testo invece di incollarlo</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Più lento; per le app che bloccano l’incolla.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Tieni il testo dettato negli appunti</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Se è disattivato, ciò che avevi copiato torna dopo che Korvane ha incollato.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Annulla registrazione</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Ferma e inserisci</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Non fare nulla</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc scarta la registrazione: non viene trascritto né scritto nulla.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc ferma la registrazione e inserisce ciò che hai detto, come fa la tua scorciatoia.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc passa all’app in cui ti trovi e la registrazione continua.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Non scaricato</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# sostituzione} many {# di sostituzioni} other {# sostituzioni}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configurata</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# salvata} many {# salvate} other {# salvate}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} risparmiati</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Lingua del sistema</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Fissa la lingua che parli perché il modello non la trascriva come un’altra (per esempio l’inglese scambiato per ucraino). Scegli «Rileva automaticamente» solo se cambi lingua da una dettatura all’altra.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fornito e aggiornato dai pacchetti di sistema. Korvane trascrive usando la lingua del sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>La lingua parlata viene rilevata automaticamente.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Schermo principale</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>L’unico schermo acceso non può essere spento.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Questo desktop non può spegnere uno schermo.</translation>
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
        <translation>{} di {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Non ancora presente</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Illeggibile</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Aggiungi all’Isola</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Scegli le cartelle i cui nuovi file compaiono nella pagina Download.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane legge lì solo nomi, dimensioni e tipi dei file, e i siti da cui sono stati scaricati. Nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostra i download nell’Isola</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>I file che arrivano nelle cartelle qui sotto (e quelli ancora in download, con il tempo rimanente) sono elencati nella pagina Download, in cima allo schermo, da aprire o trascinare in qualsiasi app.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostra l’avanzamento sull’Isola</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Mentre un file viene scaricato, un anello in cima allo schermo mostra a che punto è. Puntalo per vedere i tuoi download.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avvisa quando un download finisce</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>Il file scende dalla cima dello schermo per qualche secondo. Trascinalo dall’Isola in qualsiasi app.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Modelli locali</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma gira interamente su questo computer: il tuo testo non lascia mai il dispositivo. Alimenta pulizia, traduzione, gli strumenti per il testo selezionato e l’Assistente IA, tranne dove scegli un modello remoto qui sotto.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Puoi tenerli entrambi: viene caricato in memoria solo il modello contrassegnato In uso.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>Da una versione precedente di Korvane. Nulla li usa.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modelli remoti</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Puoi anche aggiungere Claude Code, che legge una cartella di progetto su questo computer prima di rispondere, così l’Assistente IA può parlare del tuo codice reale. Serve Claude Code installato e con l’accesso effettuato.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Ancora nessun modello remoto aggiunto.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>Contesto di {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Libera {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Libera {} di spazio su disco.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Aggiungi un server compatibile con OpenAI, come Ollama o LM Studio, su questo computer o altrove nella tua rete. Il testo gli viene inviato per l’elaborazione: tienilo su questo computer ({}) per restare del tutto in locale.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · da secondi a minuti</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Apri Modelli dei motori</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Questo modello va configurato prima di poterlo usare.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Il modello locale non è ancora stato scaricato.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Il testo dettato, e il testo che correggi o modifichi, va a {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>Il testo che traduci, dettato o selezionato, va a {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>La trascrizione della chiamata, ciò che chiedi e gli screenshot vanno a {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>La trascrizione della riunione e ciò che chiedi su di essa vanno a {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>Ciò che scrivi nella Chat, e le immagini che aggiungi, vanno a {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Cartella personale</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» esiste già. Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome della cartella</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Posizioni</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Nome o percorso</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Riposo</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Riduci interruzioni</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Lavoro</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Fitness</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Consapevolezza</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Gioco</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Impossibile scrivere il file del modello ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Necessario per registrare la tua voce.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Necessario per la scorciatoia globale e per incollare o digitare il risultato.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Incolla da altre app</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Consente a Korvane di ripristinare i tuoi appunti dopo aver incollato ciò che hai detto. Senza, le tue parole restano negli appunti.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Consente all’Assistente IA e a Note di riunione di sentire le altre persone in una chiamata.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Per screenshot e registrazioni dello schermo dall’Isola, e per mostrare lo schermo all’Assistente IA.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Sola lettura. Collega una registrazione alla riunione a cui appartiene e propone di registrare le riunioni prima che inizino.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Consente a un timer che finisce mentre sei via di mostrare un banner. Altrimenti gli avvisi di Korvane aspettano in silenzio nell’elenco delle notifiche.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>La sessione X11 lo concede a ogni programma: non c’è nulla da concedere.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Un server di notifiche sul bus di sessione mostra i banner: non c’è nulla da concedere.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>Il monitor dell’uscita di PulseAudio trasporta ciò che il computer riproduce: non c’è nulla da concedere.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane legge i calendari in {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Questa sessione non lo concede ai programmi: Korvane ha bisogno di una sessione X11, quindi accedi a una.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>Nessuna cartella di calendario trovata in {}.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Riprova {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Non controllato</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Controlla</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Controlla {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane si riaprirà tra {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>Consenti {}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Scegli la lingua in cui viene mostrata l’interfaccia di Korvane. Predefinito di sistema segue la lingua del computer. Cambiarla riavvia Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Aggiorna stato</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Riavviare Korvane per cambiare lingua?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Riavvia ora</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Pagina precedente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Pagina successiva</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} di {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Ognuno esce dall’Isola per qualche secondo; puntane uno per tenerlo lì.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Quando colleghi o scolleghi l’alimentatore: la carica e quanto durerà.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Quando la batteria raggiunge il livello qui sotto, per sapere quando scollegare.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Piena al</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>Al {} e di nuovo al {}, con il tempo rimanente.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Cuffie wireless</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Quando si collegano, con la loro carica.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Ogni volta che Bloc Maiusc si attiva o si disattiva.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Quando colleghi un’unità o una scheda, con un pulsante per espellerla, e quando puoi rimuoverla in sicurezza.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Ricerca delle applicazioni…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Nessuna applicazione installata.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Menu dell’app</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Non presente su questo computer</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Rimuovi dall’Isola</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Apri ora</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Tutte le app</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Non presente su questo computer</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Clic per aprire · Trascina per riordinare · Clic destro per altro</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Rimuovi dall’Isola</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Scrivi per cercare</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Fai clic per cercare</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>I tasti che premi cercano le app. Esc cancella la ricerca, poi torna alle tue app.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Un altro programma tiene la tastiera. Fai clic per riprovare.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Fai clic, poi scrivi il nome di un’app, nella tua lingua o in inglese</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Invio per aggiungere o rimuovere · Esc per tornare indietro</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Fai clic per aggiungere o rimuovere un’app</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Le tue app, a un clic</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Aggiungi le app che usi di più. Un clic ne apre una, o la porta in primo piano se è già aperta.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Aggiungi app preferite</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Cerca app</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Nessuna app trovata</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunta</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Ricerca delle app…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>La pagina App non fa parte di questa copia di Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Aggiungi all’Isola</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Un clic nella pagina App (il primo pulsante a destra del centro dell’Isola) apre un’app o la porta in primo piano. Trascinale lì per cambiarne l’ordine.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Ancora nessuna app. Aggiungile qui, o con «Aggiungi» nella pagina App dell’Isola.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Non presente su questo computer</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi app…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Non presente su questo computer</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Apri ora</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Le tue app, a un clic</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Aggiungi</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>L’Assistente IA è in ascolto: tieni premuto per fermarlo</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Assistente IA: tieni premuto per avviare l’ascolto</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Scegli una scheda</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfono acceso</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Ferma {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Impostazioni dell’Assistente IA…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfono acceso</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Nessun dispositivo</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Cuffie, tastiere e mouse wireless compaiono qui quando sono connessi.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Assistenza consigliata</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Modalità risparmio energetico</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacità massima</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Numero di cicli</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Assorbimento</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Alimentatore</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Nessun dispositivo</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Questo computer</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>A riposo</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Al passaggio</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Premuto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Più contrasto</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Meno movimento</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Focus della tastiera</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrotondato</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Strumento</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Scheda</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Capsula</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superficie</translation>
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
        <translation>Risultato</translation>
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
        <translation>x al quadrato</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>x al cubo</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>x elevato alla y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Eleva un primo valore alla potenza di un secondo (o premi ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Radice y-esima di x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Radice quadrata</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Calcola la radice quadrata di un valore (o premi Alt+V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Radice cubica</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arcoseno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Coseno</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arcocoseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arcotangente</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Logaritmo naturale</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e elevato alla x</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Logaritmo in base 10</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 elevato alla x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Reciproco</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>Fattoriale di x</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Calcola il fattoriale di un valore (o premi !)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Apri parentesi</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Chiudi parentesi</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi greco</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Inserisci pi greco (3,14159…) (o premi p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Inserisci 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Cambia segno</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Cambia il segno di un valore (o premi Alt+Meno [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Percentuale (o premi %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Dividi (o premi /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Moltiplica (o premi *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Sottrai (o premi -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Somma (o premi +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Uguale</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Uguale (o premi Invio)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Cancella tutto (o premi Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Elimina l’ultima cifra o operazione inserita (pressione prolungata per eliminare tutto)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Funzioni secondarie</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Mostra le funzioni alternative di alcuni pulsanti</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Passa gli angoli in radianti</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Passa gli angoli in gradi</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Virgola</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Impossibile dividere per zero</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>Non è un numero reale</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Troppo grande da mostrare</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Calcolo incompleto</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitazione</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Consenti la digitazione</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Fai clic per digitare</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>I tasti che premi vanno alla calcolatrice. Esc con il display vuoto, o un clic altrove, li restituisce.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Un altro programma tiene la tastiera, quindi Korvane non può ricevere ciò che digiti. Fai clic per riprovare.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Digita nella calcolatrice: cifre, + − × ÷, Invio per =, ↑ per l’ultimo calcolo</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Scrivi il risultato nell’app in cui stai lavorando (Ctrl+Invio)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Scrivi il risultato in {} (Ctrl+Invio)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Fai clic per usare {}</translation>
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
        <translation>Gradi</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianti</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Nessuna cronologia</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Copia risultato</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Incolla un numero (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Copia risultato (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Copia risultato</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrato</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cerchio</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>La fotocamera è accesa solo mentre lo specchio è sullo schermo, e mai mentre questo computer è bloccato. Non viene registrato né salvato nulla. Le scorciatoie da tastiera sono in Impostazioni ▸ Scorciatoia.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nessuna fotocamera collegata</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Ti mostra come fa uno specchio. Gli altri in chiamata continuano a vederti nel verso giusto.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guide di inquadratura</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Linee che dividono l’immagine in terzi, per metterti in posizione prima di una chiamata.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accesso alla fotocamera</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Chiesto la prima volta che apri lo specchio</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>La fotocamera rifiuta il tuo account. Aggiungiti al gruppo video, poi esci e accedi di nuovo.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Rimetti sotto l’Isola</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostra lo specchio fotocamera</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Nascondi lo specchio fotocamera</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Questo screenshot non è più utilizzabile</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Acquisisci area</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Ancora nessuno screenshot</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Screenshot recenti disattivati</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Registra area</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisione del design</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Chiedi a Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Aggiungi l’immagine negli appunti (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Aggiungi l’immagine negli appunti</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Acquisisci la finestra in primo piano perché Korvane veda cosa contiene</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Acquisisci lo schermo perché Korvane veda cosa c’è</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Acquisisci finestra in primo piano</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Acquisisci schermo</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Chiedi qualsiasi cosa: la conversazione compare qui.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Completamento di una risposta in un’altra sessione…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Sto pensando…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Chiedi a Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Riga %1 della domanda</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>Cosa abbiamo deciso sul lancio?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Scaricalo</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane sta completando un’altra risposta…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Aggiunta dell’immagine…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Aggiungi immagine</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Nuova chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Cronologia chat</translation>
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
        <translation>Cerca nelle chat</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Cancella la ricerca</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Ancora nessuna chat</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Nessuna chat corrisponde a «{}».</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Vai all’ultimo messaggio</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Screenshot (non salvato)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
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
        <translation>Chiedi a Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Domanda precedente</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Domanda successiva</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Non lette: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Scadenza: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Nascosto nella condivisione dello schermo: solo tu vedi l’Isola e l’Assistente IA. Fai clic per mostrarli.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Visibile nella condivisione dello schermo: gli altri vedono l’Isola e l’Assistente IA. Fai clic per nasconderli.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Nascondi nella condivisione dello schermo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>A riposo</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Al passaggio</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Questo elemento non è più utilizzabile</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nessun testo trovato in questa immagine</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Impossibile copiare il testo</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiato: questo desktop non lascia che Korvane digiti l’incolla</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Fai clic per incollare</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Fai clic per copiare</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Fai clic per incollare, o trascina in qualsiasi app</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Fai clic per copiare, o trascina in qualsiasi app</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>Da {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Incolla come testo semplice</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Apri link</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lettura del testo…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ancora niente di copiato</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Nessun elemento fissato</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Ancora niente qui</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Fissa un elemento per tenerlo qui finché non lo rimuovi.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Copia qualcosa e comparirà qui.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>La cronologia degli appunti è in pausa.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Tieni una cronologia di ciò che copi</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Testi, link, immagini, file e colori che copi aspettano qui, su questo computer, per essere incollati di nuovo con un clic. Le password non vengono mai conservate.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Attiva la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Consenti a Korvane di leggere gli appunti</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Questa sessione non consente ai programmi di leggere ciò che copi. Korvane tiene una cronologia in una sessione X11: accedi a una per conservarla.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>App ignorate</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Gli elementi fissati restano finché non li rimuovi.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Tieni una cronologia degli appunti</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Testi, link, immagini, file e colori che copi restano su questo computer, nella pagina Appunti dell’Isola. Le password (tutto ciò che un gestore di password segna come segreto) non vengono mai conservate.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Accesso agli appunti</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Conserva gli elementi per</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 ore</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 giorni</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 giorni</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Per sempre</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Clic su un elemento</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Lo incolla</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Lo copia</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Cancella cronologia…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Cancellare la cronologia degli appunti?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Ogni elemento non fissato viene rimosso da questo computer.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>Ciò che copi in queste app non viene mai conservato. I gestori di password sono nell’elenco fin dall’inizio.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi app…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Elementi meno recenti</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Elementi più recenti</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Schede compatte</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Schede grandi</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Sospendi la cronologia degli appunti</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Riprendi la cronologia degli appunti</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Questa sessione non consente a Korvane di leggere ciò che copi: tiene una cronologia in una sessione X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Rimuove ogni elemento non fissato</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Fai clic per incollare</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Fai clic per copiare</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Ancora niente di copiato</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>La cronologia degli appunti è disattivata.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>La cronologia degli appunti è in pausa.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>I colori che scegli vengono copiati come {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Copia i colori che scegli come {}</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>Copia %1</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Rimuove ogni colore non fissato</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Scegli un colore da qualsiasi punto dello schermo</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Mostra colori</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Selettore colore: fai clic per scegliere un colore, tieni premuto per i tuoi colori</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Copia ogni colore scelto</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>Il colore è negli appunti nel momento in cui fai clic, scritto nel formato scelto sopra.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Esadecimale minuscolo</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Scrivi i codici esadecimali in minuscolo, come fanno molti fogli di stile.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Mostra ogni colore sull’Isola</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Una scheda con il colore e i suoi valori esce dall’Isola per qualche secondo.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Cancella cronologia colori…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Cancellare la cronologia dei colori?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Ogni colore non fissato viene rimosso dalla pagina Colori.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Prelevare un colore non richiede permessi: il puntatore diventa un mirino e Korvane vede solo il colore su cui fai clic. Le scorciatoie da tastiera sono in Impostazioni ▸ Scorciatoia.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Nessun colore</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Scegli di nuovo</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Scegli un colore da qualsiasi punto dello schermo</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Tutti i colori</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Ogni colore che hai scelto, in ogni formato</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Copiato come {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Fai clic su un valore per copiarlo</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Fuori da sRGB: HEX, RGB, HSL e HSB danno il colore sRGB più vicino. Display P3, OKLCH e i formati Swift lo conservano esattamente.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Fai clic per copiare come {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Ancora nessun colore</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Scegli un colore da qualsiasi punto dello schermo. Ogni colore che scegli viene conservato qui, pronto da copiare in qualsiasi formato.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — supera WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — supera WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — solo testo grande (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — troppo basso per il testo</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Testo bianco</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Testo nero</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Modifica in corso…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Aggiunta del promemoria…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione in corso…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>In ascolto: fai clic per fermare</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Detta: tieni premuto per i controlli rapidi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Il microfono è silenziato</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Impossibile spegnere lo schermo</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Oscurato da Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Questo schermo non consente di regolarne la luminosità, quindi Korvane scurisce l’immagine.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>La luminosità di questo schermo non può essere modificata.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Lascia spento</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Si riaccende tra # s} many {Si riaccende tra # s} other {Si riaccende tra # s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Spegni: le sue finestre passano sugli altri schermi. Si riaccende quando lo accendi qui o quando Korvane viene chiuso.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Nessuno schermo trovato</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Il desktop non indica nessuno schermo che Korvane possa mostrare. Gli schermi compaiono qui una volta collegati.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Luminosità di {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Spegni {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Accendi {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Sospendi schermi</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Tutti gli schermi vanno in stop. Muovi il puntatore o premi un tasto per riattivarli.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Impostazioni schermo…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Disponi gli schermi e cambiane la risoluzione nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Luce notturna</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Questo file non c’è più</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Impossibile copiare il file</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link copiato</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Impossibile copiare il link</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Spostato nel Cestino</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Impossibile spostarlo nel Cestino</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Questo file è ancora in arrivo</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Ferma download</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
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
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Fai clic per aprire, o trascina in qualsiasi app. Ctrl+clic per mostrarlo nel gestore file.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Menu del download</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Copia link del download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Ferma download</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Sposta nel Cestino</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>Impossibile trovare {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane non riesce a vedere {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Non c’è ancora, oppure è stata spostata, rinominata o espulsa: Korvane la mostrerà appena ci sarà. Scegli le cartelle da controllare in Impostazioni ▸ Isola ▸ Download.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane non è autorizzato a leggerla. Scegli le cartelle da controllare in Impostazioni ▸ Isola ▸ Download.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Vedi i download man mano che arrivano</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>I file che arrivano nella tua cartella Download (e quelli ancora in download, con la loro velocità) aspettano qui di essere aperti o trascinati in qualsiasi app.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Mostra download</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Ricerca in {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Tutte le cartelle</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Ancora nessun download</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>I file che arrivano in {} compaiono qui, anche quelli ancora in download.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Download in corso: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Nuovi file</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Visualizza come icone</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Visualizza come elenco</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Apri nel gestore file</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Fai clic per aprire, o trascina in qualsiasi app. Ctrl+clic per mostrarlo nel gestore file.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Vedi i file appena arrivano</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ancora niente</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Scheda dello screenshot</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Trascinamento di un elemento</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Trascinamento di tre elementi</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Nessuna emoji trovata</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Cancella usate di frequente</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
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
        <translation>Usate di frequente</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Faccine e persone</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Animali e natura</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Cibo e bevande</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Viaggi e luoghi</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Oggetti</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Simboli</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bandiere</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Tonalità della pelle predefinita</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Tonalità della pelle chiara</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Tonalità della pelle medio-chiara</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Tonalità della pelle media</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Tonalità della pelle medio-scura</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Tonalità della pelle scura</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Scrivi per cercare</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Fai clic per cercare</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>I tasti che premi cercano le emoji. Esc cancella la ricerca, poi restituisce la tastiera.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Un altro programma tiene la tastiera. Fai clic per riprovare.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Fai clic, poi scrivi ciò che cerchi, in qualsiasi lingua che usi o in inglese</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Invio per inserire · Maiusc+Invio per aggiungerne altre · Ctrl+C per copiare</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clic per inserire · Maiusc+clic per aggiungerne altre · Alt+clic per copiare</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Cerca emoji</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tonalità della pelle</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clic per inserire · Maiusc+clic per aggiungerne altre · Alt+clic per copiare</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Caricamento delle emoji…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Scheda fluttuante</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>Cosa ho in calendario oggi pomeriggio?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Una revisione del design alle 14:00 e una chiamata con Priya alle 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Sposta la chiamata a domani mattina.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Fatto: la chiamata ora è domani alle 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Grazie!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Scegli una modalità Concentrazione</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Non disturbare: tieni premuto per scegliere una modalità di concentrazione</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} è attiva: fai clic per disattivarla</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Configura {} nelle impostazioni di sistema</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Disattiva {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configurata</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Non disturbare</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Disattiva {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Scegli i widget della Home, il loro ordine e le loro dimensioni.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Riporta la Home com’era all’inizio in Korvane.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Attiva prima {} nelle Impostazioni</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Rimuovi {} dalla Home</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Tutti i widget sono nella Home</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Altri widget</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Trascina per riordinare · − per rimuovere · + per aggiungere</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Trascina per riordinare</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Ripristinare la Home?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Fai clic su + su un widget qui sotto per metterlo nella Home.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>Nessun widget nella Home</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Aggiungi quelli che usi di più, per dargli un’occhiata ogni volta che si apre l’Isola.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Apri {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>I widget della pagina Home dell’Isola, in questo ordine. Trascinali per riordinarli, o fai clic su «Modifica widget» in fondo alla pagina nell’Isola.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Attiva…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Disattivato.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>Il widget Prossimo mostra la riunione in cui sei, o quella a cui stai per andare, dai calendari che Korvane già segue.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Collega calendario</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Chiunque sia davanti al tuo computer può vedere la schermata di blocco, quindi i widget con contenuti privati, come Appunti, Notifiche, Download e Chat, non vi compaiono mai, e nemmeno gli strumenti che puoi usare solo sul desktop. Blocca il computer con il lucchetto dell’Isola.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostra i widget nella schermata di blocco</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Quando questo computer è bloccato, i widget della Home compaiono sotto l’orologio, nello stesso ordine, e funzionano come nella Home. Ciò che richiede il desktop, come aprire una pagina o partecipare a una chiamata, avviene appena sblocchi.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Non in carica</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Puoi scollegarlo</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Impossibile espellere</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Le tue note sono pronte</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>Il verbale è pronto</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>La trascrizione è pronta</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>I capitoli sono pronti</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Fermata alla fine della riunione</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Fermata dopo una registrazione lunga</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Bloc Maiusc disattivo</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfono silenziato</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfono attivo</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# promemoria} many {# di promemoria} other {# promemoria}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Scegli la durata</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Mantieni attivo: tieni premuto per scegliere per quanto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Ti mostra come attivo: fai clic per fermare</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Mantiene attivo questo computer: fai clic per fermare</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Finché non viene fermato, mostrandoti come attivo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Finché non viene fermato</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} rimanenti, mostrandoti come attivo</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Resta attivo</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Impostazioni di Mantieni attivo…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Mentre Mantieni attivo è acceso, Slack, Teams e le altre app ti vedono come attivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Mentre Mantieni attivo è in funzione con Resta attivo, questo computer non si blocca nemmeno da solo. Mantieni attivo è la tazza nell’Isola.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Resta attivo</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Mentre Mantieni attivo è acceso, Slack, Teams e le altre app ti vedono come attivo</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Ti mostra come attivo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Finché non viene fermato</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Scegli la durata</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Blocca tastiera: tieni premuto per scegliere per quanto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Tastiera bloccata: fai clic per sbloccarla</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Finché non viene sbloccata</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Continua a tenere premuto…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Pulisci schermo</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Oscura tutti gli schermi e blocca la tastiera mentre li pulisci</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Tieni premuto Esc per sbloccare</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Finché non viene sbloccata</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Sblocca tastiera</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Dettatura</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>Detta è il primo degli strumenti dell’Isola: tienilo premuto per i controlli rapidi. L’Assistente IA è nella riga in alto, dopo Chat e Riunioni.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostra la dettatura sull’Isola</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Mentre detti, l’Isola mostra che Korvane sta ascoltando (nel colore di ciò che stai facendo), poi che sta lavorando, poi che ha finito. Puntala per fermare o annullare. Senza un’Isola o una pillola su cui mostrarlo, viene usato l’indicatore mobile.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Riunioni e Assistente IA</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>La pagina Riunioni, accanto a Chat, è dove si trovano le Note di riunione: le riunioni del giorno e tutte quelle precedenti, con note, trascrizioni e configurazione. Ciò che mostra non compare mai in una condivisione dello schermo, e mentre l’Isola chiede di una riunione o si sta registrando qualcosa, resta fuori anche dalle condivisioni dello schermo e dalle registrazioni, anche se hai permesso loro di vedere Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Conto alla rovescia per la prossima riunione</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Negli ultimi cinque minuti prima di una riunione, l’Isola fa il conto alla rovescia. Puntala per partecipare alla chiamata o registrarla.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Chiedi delle riunioni sull’Isola</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Se registrare una riunione quando inizia, e se fermarsi quando è finita, lo chiede l’Isola, con il pulsante «Partecipa» della chiamata, e l’Isola avvisa quando le note sono pronte. Se disattivato, le domande usano una finestra a parte e l’elenco delle notifiche dice il resto.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostra l’Assistente IA sull’Isola</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Mentre l’assistente ascolta, l’Isola lo mostra insieme a da quanto tempo. Puntala per silenziare la tua parte, aprire l’assistente o fermarlo.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume e luminosità</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>La luminosità cambia lo schermo su cui si trova il puntatore: quello integrato, gli altri monitor tramite il loro cavo dove lo consentono, e qualsiasi altro scurendolo. La retroilluminazione della tastiera mantiene il riquadro del desktop.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Mostra volume e luminosità sull’Isola</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>I tasti del volume e della luminosità mostrano il loro livello nell’Isola invece che nel riquadro del desktop. Alt+Maiusc con un tasto cambia di un quarto di passo.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Blocca schermo</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Sblocca per continuare</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Ricerca del testo della canzone…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Strumentale</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Nessun testo sincronizzato per questa canzone</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Impossibile caricare il testo della canzone.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Ricarica testo</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>I testi delle canzoni vengono cercati su {}, un sito di testi gratuito. Vede titolo, artista, album e durata della canzone, e quale versione di Korvane fa la richiesta, nient’altro.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Le copertine delle canzoni che ne sono prive vengono cercate su {}, che vede titolo e artista della canzone e la tua regione.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Questo computer</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Barre</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Capsula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Un titolo lungo resta su una riga</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Oggi · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Ieri · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Domani · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Ferma la registrazione: le note vengono scritte appena si è fermata</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Ancora in ascolto nella sessione in cui è iniziata: fai clic per tornarci.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Registra la riunione in questa sessione</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continua la registrazione</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Riprendi da dove si è fermata questa trascrizione: ciò che viene detto da ora le si aggiunge.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>La tua voce non viene trascritta: fai clic per riattivare il microfono</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>La tua voce viene trascritta: fai clic per silenziare il microfono</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfono acceso</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane chiederà se registrarla quando inizia.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane la registrerà quando inizia.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non registrata</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Una registrazione di quell’orario non è collegata a questa riunione.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Chiedi di questa riunione…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Chiedi di questa risposta</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Chiedi</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Collega</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Modificato alle {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Scritto da {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Copia queste note</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Copia questo verbale</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Copia questa trascrizione</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Copia questi capitoli</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Note precedenti</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Note successive</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Modifica a mano: correggi un nome, togli una riga, aggiungi ciò che il modello ha tralasciato</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Salva come Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>Il resoconto compare qui: viene creato quando fermi la registrazione, o in qualsiasi momento con il pulsante qui sopra.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Completamento di una risposta in un’altra sessione…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown: esattamente ciò che producono «Copia» e «Salva»</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Rimetti la versione del modello, scartando le tue modifiche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>Impossibile salvare «{}»: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request}: letto in {count, plural, one {# passaggio} many {# di passaggi} other {# passaggi}}, perché è più lungo del contesto di questo modello. Un modello con una finestra più grande lo fa in uno solo.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Scrivi il resoconto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma delle note</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# passaggio} many {# di passaggi} other {# passaggi}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Registra ora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continua a registrare</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Apri a grandezza reale</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Nome della sessione</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Registrazione precedente</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Registrazione successiva</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Assegna un’etichetta a questa sessione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Ospiti: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>Registrazione avviata da sola: questa riunione è impostata per la registrazione automatica.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Salva come predefiniti</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Avvia le nuove riunioni con questa configurazione. Resta anche su questa sessione.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Usa i miei predefiniti</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Torna alla configurazione da cui partono le nuove riunioni, scartando quella propria di questa sessione.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Risultato della riunione</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Cosa scrive Korvane quando fermi la registrazione e quando premi il pulsante sopra le note.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma delle note</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Una lezione non ha decisioni né responsabili; una riunione sì. In automatico, ogni sessione viene letta per quello che è, e le note dicono quale forma hanno usato, così un errore si corregge con una sola modifica.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Chi altro partecipa alla riunione</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Dal calendario</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>Il calendario non ha fornito nomi per il resto dell’invito</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Ripristina l’elenco di persone proprio della riunione</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (responsabile design), Tom (backend), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Chi sei</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>ad es. product manager nel team Pagamenti</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Il progetto, l’ordine del giorno, nomi di prodotti o team che la trascrizione tende a storpiare.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie ricorrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>ad es. daily standup</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Le nuove riunioni ricevono automaticamente questa etichetta, così un anno di daily resta reperibile come un’unica serie. Cancellala per una riunione singola.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Scollega riunione</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Non è la riunione giusta: scollega questa sessione</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Lingua della conversazione</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestisci modelli…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Questa configurazione appartiene a questa sessione. Le nuove riunioni partono dai tuoi predefiniti, che puoi cambiare in Impostazioni ▸ Assistente IA.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Impostazioni dell’assistente…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} di {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Parte dell’invito non ha un nome nel calendario. Le note sanno che l’elenco è incompleto, così non assegnano un’azione a qualcuno solo perché è nominato qui.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Tutti tranne te vengono acquisiti su un unico canale, quindi la trascrizione non può distinguere le voci. Sono questi nomi a permettere a un’azione di dire chi ne è responsabile: le note ne usano uno solo quando nella riunione quella persona viene davvero nominata.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>I miei predefiniti</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Questa riunione</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Questa sessione non è ancora stata configurata, quindi segue i tuoi predefiniti. Se cambi qualcosa qui, la configurazione diventa sua.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Questa configurazione appartiene solo a questa sessione. I tuoi predefiniti per le nuove riunioni non cambiano.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>tra {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>iniziata</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Apri la pagina Riunioni</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Trascrizione</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>In ascolto di tutti tranne te: attiva il microfono per includere nelle note ciò che dici.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Inizia ad ascoltare per registrare la riunione. La tua voce resta esclusa finché non attivi il microfono.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>In ascolto… la riunione comparirà qui.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Inizia ad ascoltare per registrare qui la riunione.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Acquisisci la finestra in primo piano perché l’assistente veda l’attività che contiene</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Acquisisci lo schermo perché l’assistente veda l’attività mostrata</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Copia trascrizione</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Ferma la scrittura delle note: non viene conservato nulla</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Altri resoconti</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Scrittura delle note…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Ancora nessuna nota</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non registrata</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>tra {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# registrazione} many {# di registrazioni} other {# registrazioni}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Le note delle riunioni che registri compaiono qui.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Registra una riunione</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Cronologia delle riunioni</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Registra una riunione</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Nessuna riunione.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Collega il tuo calendario per vedere qui le tue riunioni.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Collega calendario</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Tutti i microfoni sono silenziati: fai clic per riattivarli</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Silenzia tutti i microfoni: tieni premuto per altre opzioni</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenziato</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Detta con</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>In ascolto ora</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Nessuna app sta usando un microfono</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfono silenziato</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfono attivo</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Tutte le app sentono silenzio</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Silenzialo per tutte le app insieme</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfono silenziato</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Tutte le app sentono silenzio</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} sente silenzio</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} sentono silenzio</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenziato</translation>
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
        <translation>Disco</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Energia</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Misurazione…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nessuna riproduzione</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer audio</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volume della musica</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Mostra il player</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Mostra in {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Apri il player musicale</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostra cosa è in riproduzione</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Mentre la musica suona, una sottile striscia attorno all’Isola mostra il brano. Puntala o fai clic per i dettagli.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Cerca le copertine online</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Per i brani il cui lettore non invia una copertina, questa viene cercata su {}, che vede il titolo e l’artista del brano. Solo mentre «Mostra cosa è in riproduzione» è attivo; i brani con una copertina propria la mostrano comunque.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Testi sincronizzati</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>I testi vengono cercati su {}, un sito gratuito di testi. Vede il nome, l’artista, l’album e la durata del brano, e quale versione di Korvane lo chiede: nient’altro.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Accesso alla musica</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Notifica da {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Non in carica</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Collegato alla corrente</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>A batteria</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Puoi scollegare l’alimentatore</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Espelli</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Puoi scollegarlo</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Impossibile espellere</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} è ancora in uso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Scaricato</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Bloc Maiusc attivo</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Bloc Maiusc disattivo</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfono silenziato</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfono attivo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Lascia spento</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcolo…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} alla carica completa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Connesso</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Le notifiche in cima allo schermo sono disattivate</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Nessuna notifica</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Attivale per vedere le notifiche delle tue app in cima allo schermo e ritrovarle qui finché Korvane non viene chiuso. Vengono lette su questo computer e mai inviate.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Le notifiche che arrivano in cima allo schermo sono elencate qui finché Korvane non viene chiuso.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Segna tutte come lette</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Non lette: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lette</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Segna come non letta</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Segna come letta</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>App che restano nell’angolo</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>L’impostazione Non disturbare del desktop decide ancora cosa vedi. Gli avvisi che attendono una risposta restano nell’angolo, così come tutto ciò che arriva mentre detti o mentre l’Isola è aperta. Le notifiche non vengono mai scritte su disco e l’Isola le tiene fuori dalle condivisioni dello schermo.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostra le notifiche sull’Isola</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Gli avvisi delle tue app escono dall’Isola. Il desktop disegna i propri avvisi all’interno della sua shell, dove Korvane non può spostarli, quindi compaiono anche nell’angolo. Fai clic su uno nell’Isola per aprirlo, o puntalo per tenerlo lì.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Gli avvisi delle tue app escono dall’Isola invece che dall’angolo dello schermo. Fai clic su uno per aprirlo, o puntalo per tenerlo lì.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Tieni un elenco delle notifiche</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>La campanella a destra del centro dell’Isola apre tutte le notifiche dall’avvio di Korvane, le più recenti per prime, con quelle non lette segnate, così nessuna va persa quando ne arrivano diverse insieme. Conservate solo in memoria: uscire da Korvane svuota l’elenco.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Le notifiche di queste app mantengono l’avviso del desktop, nell’angolo dello schermo: per esempio per un’app a cui rispondi spesso dal suo avviso.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi app…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Niente di nuovo</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer audio</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nessun brano</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer audio</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Impossibile riprodurre</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Lettura delle tue playlist…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Impossibile leggere le tue playlist.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Ancora nessuna playlist. Creane prima una nel tuo lettore musicale.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Ancora nessuna playlist. Creane prima una in {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Riproduzione di {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Libera</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Chiedi a Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Mostra o nascondi</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Sgancia</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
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
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Registra lo schermo: tieni premuto per altre opzioni</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Avvio della registrazione: fai clic per annullare</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Registrazione in pausa: fai clic per fermare e salvare</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Registrazione: fai clic per fermare e salvare</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Impostazioni della registrazione dello schermo…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostra i clic</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Ferma e salva</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Ferma e scarta</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvataggio della registrazione…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Apri impostazioni privacy…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambia cartella…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostra cartella</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Registrazione…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Microfono: attivo</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Microfono: disattivo</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Audio di sistema: attivo</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Audio di sistema: disattivo</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane ha bisogno di Registrazione dello schermo</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Questa sessione non consente ai programmi di leggere lo schermo. Korvane lo registra in una sessione X11: accedi a una, poi riprova.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane non può usare il microfono</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Nessun microfono collegato. Collegane uno o registra senza.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Impossibile registrare lo schermo</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Qualcosa è andato storto durante la registrazione. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane non può salvare in </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Dai al tuo utente l’accesso in scrittura a quella cartella, o scegline un’altra in Impostazioni ▸ Isola ▸ Registrazione dello schermo. Non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Dai al tuo utente l’accesso in scrittura a quella cartella, poi riprova. Non è stato registrato nulla.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Trascinala in qualsiasi app</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Fai clic per riprodurla, o trascinala in qualsiasi app</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF pronta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Crea una GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Elimina: la registrazione va nel Cestino</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Registrazione salvata in </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: attivo</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: disattivo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Segna come completato</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Tutto fatto</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# promemoria} many {# di promemoria} other {# promemoria}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {e # altro…} many {e altri #…} other {e altri #…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Nuovo promemoria</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Nuovo promemoria: prova «Chiama Ann domani alle 5»</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Nessuna data: scegli un orario qui sotto</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Promemoria impostato</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Posticipato</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Riprogramma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Segna come da completare</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Segna come completato</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane non riesce a vedere i tuoi promemoria</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>I tuoi promemoria, nell’Isola</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane non riesce a leggere la cartella dei promemoria. Assicurati che la cartella sia leggibile e i tuoi promemoria torneranno a comparire qui.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Vedi cosa scade, spuntalo e aggiungi un promemoria scrivendolo o dicendolo. Tutto resta nella tua cartella dei promemoria come file di calendario, così anche le altre app di calendario lo vedono.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Mostra la cartella dei promemoria…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Collega a Promemoria</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Nessuna scadenza oggi</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Niente in programma</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Niente da ricordare</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Scrivine uno qui sopra, oppure premi {} ovunque e dillo.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Scrivine uno qui sopra: di’ quando, e verrà impostato per quel momento.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Niente completato nell’ultimo giorno} many {Niente completato negli ultimi # giorni} other {Niente completato negli ultimi # giorni}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane conserva i tuoi promemoria su questo computer, un file ciascuno, in cartelle che i programmi di calendario e i telefoni possono sincronizzare.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Accesso ai promemoria</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Collega a Promemoria</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>La cartella dei promemoria non può essere letta né scritta. Controlla che appartenga a te.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Elenchi</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Un elenco disattivato resta in Promemoria, ma l’Isola lo esclude: la sua pagina, il suo widget e i promemoria che annuncia alla scadenza.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>L’elenco predefinito</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>I nuovi promemoria vanno in</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Quando scade un promemoria</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostralo sull’Isola</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Per segnarlo come fatto o posticiparlo con un clic.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Riproduci un suono</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Un breve rintocco quando il promemoria esce dall’Isola.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Aggiunta con la voce</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Premi il tasto, di’ cosa ricordare e quando, poi premilo di nuovo, oppure tienilo premuto mentre parli. Funziona in tutte le lingue che Korvane parla, e l’Isola mostra ciò che ha capito, con «Annulla».</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Aggiungi un promemoria</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Chiama Mia domani alle 5</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Tra 20 minuti tira fuori il bucato</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Ogni lunedì alle 9 invia il report</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Paga l’affitto venerdì</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambia…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Apri Promemoria</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Vedi cosa scade e spuntalo</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Collega a Promemoria</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Niente in scadenza</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Segna come completato</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Niente in scadenza</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Caricamento dei promemoria</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Non è stato aperto nulla: nessun gestore file installato</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>Il gestore file non è riuscito ad aprire la cartella</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Salvato in {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane non ha il permesso di salvare in {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Impossibile salvare lo screenshot</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nessun testo trovato in questa immagine</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Questo screenshot non è più utilizzabile</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Salvato in {} invece che in {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF salvata accanto alla registrazione</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Impossibile creare la GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Questa registrazione non si trova più</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Registrazione scartata</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Ancora niente da copiare</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>Nessun numero negli appunti</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>Il numero negli appunti è troppo lungo</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>Impossibile trovare {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>Impossibile aprire {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} è attiva</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Configura prima {} nelle impostazioni di sistema</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>Su questo computer non c’è una modalità di concentrazione «{}»</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Concentrazione disattivata</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Impossibile cambiare la concentrazione</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiato: questo desktop non lascia che Korvane digiti l’incolla</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Questo display non può essere acquisito. Korvane acquisisce le sessioni X11: avviane una per fare screenshot e registrazioni.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Durante una registrazione, l’Isola mostra un punto rosso e il tempo: puntala per mettere in pausa, fermare o scartare.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Registra il microfono</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>La tua voce sulla registrazione, dal microfono usato per la dettatura.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Registra l’audio di sistema</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>Ciò che questo computer sta riproducendo. I suoni di Korvane sono esclusi.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostra i clic</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Un anello dove arriva ogni clic, per tutorial e segnalazioni di bug.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Conto alla rovescia prima di registrare</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Tre secondi per prepararsi, con il conto alla rovescia sullo schermo e sull’Isola.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Acquisizione dello screenshot: fai clic per annullare</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Screenshot: tieni premuto per altre opzioni</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Testo copiato</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Fai clic per annotarlo, o trascinalo in qualsiasi app</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Salvato in </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fissa sullo schermo</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copia testo</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Elimina: il file salvato va nel Cestino</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nessun testo trovato</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>Niente di leggibile in quella parte dello schermo. Prova con una selezione più ampia.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Impossibile fare lo screenshot</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Si è verificato un problema durante l’acquisizione dello schermo.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane ha bisogno di Registrazione dello schermo</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Questa sessione non permette ai programmi di leggere lo schermo. Korvane fa gli screenshot in una sessione X11: accedi a una sessione X11, poi riprova.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Screenshot meno recenti</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Screenshot più recenti</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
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
        <translation>Acquisisci l’intero schermo tra {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recenti</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Cancella gli screenshot recenti</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Li rimuove da questa pagina. Gli screenshot salvati in una cartella restano dove sono.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conserva gli screenshot recenti</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Gli screenshot vengono copiati negli appunti: fai clic per smettere</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Copia ogni screenshot negli appunti</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Gli screenshot vengono salvati in {}: fai clic per smettere</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Salva ogni screenshot in {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Ancora nessuno screenshot</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Quelli che fai arrivano qui, pronti da trascinare in qualsiasi app.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Screenshot recenti disattivati</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Fai clic per incollare, o trascinalo in qualsiasi app</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Fai clic per copiare, o trascinalo in qualsiasi app</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Finché non le cambi, queste seguono le impostazioni degli screenshot del desktop. Le scorciatoie da tastiera sono in Impostazioni ▸ Scorciatoia.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copia negli appunti</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Ogni screenshot è pronto da incollare appena fatto.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Salva in una cartella</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Conserva anche ogni screenshot come file, con il nome del momento in cui è stato fatto.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Mostra ogni screenshot sull’Isola</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Una scheda con l’immagine esce dall’Isola per qualche secondo: trascinala in qualsiasi app, fissala o annotala.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Includi l’ombra della finestra</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Quando acquisisci una sola finestra.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conserva gli screenshot recenti</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {L’ultimo resta} many {Gli ultimi # restano} other {Gli ultimi # restano}} su questo computer, nella pagina Screenshot dell’Isola, da trascinare o copiare di nuovo.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Cancella gli screenshot recenti…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Cancellare gli screenshot recenti?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Vengono rimossi dalla pagina Screenshot. Gli screenshot salvati in una cartella restano dove sono.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Cancella gli screenshot recenti</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Impostazioni della Home…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Impostazioni dell’Assistente IA…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Impostazioni dei promemoria…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Impostazioni della musica…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Impostazioni della batteria…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Impostazioni della luminosità…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Impostazioni del meteo…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Impostazioni dello sfondo…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Impostazioni del selettore colore…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Impostazioni degli screenshot…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Impostazioni degli appunti…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Impostazioni delle app…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Impostazioni dei download…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Impostazioni della dettatura…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Impostazioni delle notifiche…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Impostazioni dell’Isola…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Serve l’accesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connesso</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# widget} many {# di widget} other {# widget}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# app} many {# di app} other {# app}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane non può ancora osservare la tastiera. Serve una sessione X11 con le estensioni XTest e XInput, e nessun altro programma che tenga le sue scorciatoie.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Gli strumenti di tutti i giorni in cima allo schermo</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Gli strumenti di tutti i giorni in fondo allo schermo</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Gli strumenti di tutti i giorni, dove li metti tu</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>Isola esce dal bordo superiore dello schermo. Pillola galleggia appena sotto la parte alta dello schermo.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>Isola esce dal bordo inferiore dello schermo, o dalla parte alta del pannello quando un pannello corre lungo il fondo. Pillola galleggia un po’ più in alto. Per aprirla, appoggia il puntatore al centro del bordo inferiore.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Trascina l’Isola per la parte alta in qualsiasi punto dello schermo: resta dove la lasci. Si apre solo quando lo chiedi, con la sua scorciatoia, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Apri al passaggio del puntatore</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Quando è disattivato, fai clic sull’Isola per aprirla.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Chiusura automatica</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Chiude l’Isola appena il puntatore la lascia. Quando è disattivato, fai clic altrove per chiuderla.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostra sopra le app a schermo intero</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Quando è disattivato, l’Isola non disturba video, giochi e presentazioni a schermo intero.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Trascina per riordinare</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pillola</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Lingua della conversazione</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglese (Stati Uniti)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Un nome di motore molto lungo che perde lettere a metà, non alla fine</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma delle note</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Lezione o conferenza</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Incontro individuale</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Colloquio</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Chiamata commerciale o con un cliente</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Il tuo ruolo</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Product manager, selezionatore…</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Responsabile tecnico</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Impossibile scrivere le note: il motore non ha risposto in tempo. Riprova o scegli un altro motore in Configurazione; la trascrizione viene conservata.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Rimuovi screenshot</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copia trascrizione</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer audio</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Cronometro: fai clic per avviare</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Cronometro in pausa: fai clic per riprendere, tieni premuto per azzerare</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>In pausa, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Cronometro in corso: fai clic per mettere in pausa, tieni premuto per azzerare</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>In corso, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>In pausa, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>In corso, </translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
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
        <translation>{} di {} in uso, pressione {}</translation>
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
        <translation>Memoria</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor di sistema</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Timer: fai clic per avviare {}, tieni premuto per scegliere la durata</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Timer in corso: fai clic per mettere in pausa, tieni premuto per scegliere un’altra durata</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Finisce alle {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Timer in pausa: fai clic per riprendere, tieni premuto per scegliere un’altra durata</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>In pausa, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Tempo scaduto: fai clic per fermare</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Timer di {} finito alle {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Ricomincia</translation>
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
        <translation>Scegli la durata</translation>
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
        <translation>Usati di recente</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Avvio rapido</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Scrivi il numero, poi premi Invio</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Scorri su un numero, o fai clic e scrivi</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Scorri su un numero per cambiarlo</translation>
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
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Finisce alle {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} rimanenti</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>In pausa, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copiato negli appunti</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>«Pianificazione trimestrale con il team di design» salvato in Download</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Riconosci brano</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fissa</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} non è ancora in questa versione di Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Questo computer può di nuovo andare in sospensione</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Impossibile mantenere attivo questo computer</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Ti mostra come attivo</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Questo computer resta attivo</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Ti mostra come attivo per {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Questo computer resta attivo per {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Tastiera sbloccata</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Impossibile bloccare la tastiera: un altro programma la tiene</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Tastiera bloccata: tieni premuto Esc per sbloccarla</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Tastiera bloccata per {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Impossibile bloccare questo computer</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Timer impostato su {}: finisce alle {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane non può mostrarti come attivo: questo desktop non gli lascia muovere il puntatore</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Parzialmente nuvoloso, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Consenti la digitazione</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Collega calendario</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Niente in programma</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Domani · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {tra # min} many {tra # min} other {tra # min}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>Nessuna cartella di calendario trovata in {}. Tieni lì i tuoi calendari con uno strumento di sincronizzazione come vdirsyncer, poi collegati di nuovo.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>L’accesso al calendario è disattivato per Korvane.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Riunione senza titolo</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# più tardi oggi} many {+# più tardi oggi} other {+# più tardi oggi}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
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
        <translation>Inizia a dettare</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>In ascolto: fai clic per fermare</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Tutte le app sentono silenzio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Riattiva</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenziato</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinito di sistema</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Non in ascolto</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Inizia ad ascoltare</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>In ascolto</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Ferma {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Impossibile usare questa immagine</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Aggiungi all’Isola</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Scegli immagini per lo sfondo, o cartelle che le contengono.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Qui non ci sono colori.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Qui non ci sono immagini.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Tutti gli schermi</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Ripristina lo sfondo precedente</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Fai clic su un’immagine per usarla come sfondo.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Fai clic su un’immagine per usarla su {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Fai clic su un’immagine per usarla su tutti gli schermi.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Questa cartella non c’è più.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Rimuovi cartella</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux non consente a Korvane di vedere le immagini di questa cartella.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Apri impostazioni privacy…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>In questa cartella non ci sono ancora immagini.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Apri nel gestore file</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Aggiungi all’Isola</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Scegli immagini per lo sfondo, o cartelle che le contengono.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Scegli le cartelle di immagini che mostra la pagina Sfondo.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>La pagina Sfondo, a sinistra del centro dell’Isola, imposta le immagini del desktop, i suoi colori e le tue immagini.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostra su tutti gli spazi di lavoro</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Un’immagine scelta nell’Isola va su ognuno dei tuoi spazi di lavoro, non solo su quello sullo schermo.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Ogni schermo riceve a caso una nuova immagine dalla raccolta. Lo sfondo cambia solo mentre Korvane è in esecuzione.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Le tue immagini</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Aggiungi immagini…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>La pagina Sfondo mostra le immagini di queste cartelle dopo quelle del desktop. Korvane legge le immagini solo per mostrarle in piccolo. Nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Non trovata</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Sfondo attuale</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Aggiungi immagini o cartelle…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Come si adatta l’immagine</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Altri sfondi nelle Impostazioni…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non consentito</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Fonte dei dati meteo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Max {} Min {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Recupero del meteo…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usa la mia posizione</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La posizione è disattivata per Korvane.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Apri Impostazioni…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Il meteo non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>{} di probabilità di precipitazioni</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Alba</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Tramonto</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Massima {}, minima {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Vento {} da {}, raffiche fino a {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Vento {} da {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>UV {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>Indice UV {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>Usa la protezione solare fino alle {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Usa la protezione solare dalle {} alle {}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Alba {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Tramonto {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Percepita {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Umidità {}, punto di rugiada {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} previsti nelle prossime 24 ore</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Scegli una città…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Consenti a Korvane di usare la tua posizione, o scrivi una città nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Consenti a Korvane di usare la tua posizione.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usa la mia posizione</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La posizione è disattivata per Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Apri impostazioni privacy…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Impossibile ottenere il meteo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Il meteo non è disponibile in questa versione.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Recupero del meteo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Recupero del meteo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Pioggia tra # min} many {Pioggia tra # min} other {Pioggia tra # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Neve tra # min} many {Neve tra # min} other {Neve tra # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Precipitazioni tra # min} many {Precipitazioni tra # min} other {Precipitazioni tra # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Fine della pioggia tra # min} many {Fine della pioggia tra # min} other {Fine della pioggia tra # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Fine della neve tra # min} many {Fine della neve tra # min} other {Fine della neve tra # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Fine delle precipitazioni tra # min} many {Fine delle precipitazioni tra # min} other {Fine delle precipitazioni tra # min}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Pioggia per la prossima ora</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Neve per la prossima ora</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Precipitazioni per la prossima ora</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Pioggia probabile verso le {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Neve probabile verso le {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Precipitazioni probabili verso le {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsioni orarie</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Ore successive</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Ore precedenti</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Fonte dei dati meteo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Aggiornato ora</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Aggiornato {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>La mia posizione</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Ora locale a {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane ha bisogno della tua posizione.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usa la mia posizione</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La posizione è disattivata per Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Apri impostazioni privacy…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Impossibile aggiornare.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>Il meteo non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Mostra il meteo</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>Il meteo dove ti trovi, nella Home e in una pagina tutta sua. Non viene consultato nulla finché non colleghi una posizione qui sotto.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Fissata su una città</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Consentito</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usa la mia posizione</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>I servizi di localizzazione sono disattivati per Korvane. Attivali nelle impostazioni di sistema, o scrivi una città qui sotto.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Segui questo computer</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Impossibile trovare quel luogo.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Dati meteo forniti da Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>Il brano in riproduzione nel tuo player musicale, con i suoi controlli.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>Il meteo dove ti trovi.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>In arrivo</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>La riunione in cui sei, o la prossima.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Fai una domanda a Korvane.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Avvia o ferma l’Assistente IA.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Inizia a dettare con un clic.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Silenzia tutti i microfoni insieme.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Riconosci brano</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Scopri cosa sta suonando intorno a te.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronometro</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Avvia, metti in pausa e azzera un cronometro.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Avvia un timer e guardalo scorrere.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Impedisci a questo computer di andare in stop.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Blocca tastiera</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Blocca la tastiera mentre la pulisci.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Attiva o disattiva una modalità Concentrazione.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Fai uno screenshot di una parte dello schermo.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Registra lo schermo.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Scegli un colore da qualsiasi punto dello schermo.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Guardati in uno specchio fluttuante prima di una chiamata.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>L’ultima cosa che hai copiato.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>L’ultimo risultato, a un clic dalla calcolatrice.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Le emoji che usi di più.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Le app che tieni in cima allo schermo.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>I tuoi download più recenti, da aprire o trascinare in qualsiasi app.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>Quanto sono occupati processore e memoria.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Schermi</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>La luminosità dei tuoi schermi, a portata di trascinamento.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>La carica di questo computer.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Quante non hai letto, e da quali app.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Blocca questo computer con un clic.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Il tuo sfondo, e uno nuovo con un clic.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Cosa scade oggi, a un clic.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Rimuovi dalla Home</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Sposta prima</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Sposta dopo</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Aggiungi alla Home</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Finché non viene fermato</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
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
        <translation>Maiusc</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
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
        <translation>Canc</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>KP Enter</source>
        <translation>Num Invio</translation>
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
        <translation>Fine</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>PgSu</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>PgGiù</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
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
        <translation>Alza volume</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Silenzia audio</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Finché non viene sbloccata</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Oltre 100 lingue</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Lingue di sistema</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# lingua} many {# di lingue} other {# lingue}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Lingue supportate</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fornito e aggiornato dai pacchetti di sistema. Korvane trascrive usando la lingua del sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>La lingua parlata viene rilevata automaticamente.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Trascrive oltre 100 lingue in alfabeto latino, cirillico, CJK e altri sistemi di scrittura.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Trascina gli angoli per ritagliare, poi premi Invio.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annulla (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Ripeti (Maiusc+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salva come…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Impossibile copiare l’immagine: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>Impossibile salvare «%1»: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Conservare le modifiche a questo screenshot?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Le modifiche andranno perse se non le conservi.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Non conservare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Conserva modifiche</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>Impossibile convertire l’immagine.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>Il ritaglio è fuori dall’immagine.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>Impossibile creare l’immagine annotata.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Freccia</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Evidenzia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Passaggio numerato</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixella</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Sottile</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Spesso</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Registrazione: {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Fermata: {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Inizia tra {}: di’ se vuoi registrarla</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Impostata per la registrazione automatica. Puoi cambiarlo nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Registrazione di questa riunione in corso.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>La riunione è finita. Arresto tra {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Nessuna riunione in programma. Arresto tra {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Saltata: non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Nessuna risposta, quindi non è stato registrato nulla.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Registrazione ancora in corso. Korvane lo chiederà di nuovo tra un’ora.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Fermata. Korvane registrerà questa riunione da solo meno spesso.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Registrazione fermata. Le tue note sono salvate.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Registra ora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continua a registrare</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Registrazione: {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane l’ha avviata perché questa riunione è impostata per la registrazione automatica. Puoi cambiarlo in Impostazioni ▸ Calendario.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Registrazione ancora in corso</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Fermata: {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane ha fermato questa registrazione perché durava da molto tempo. Puoi cambiarlo in Impostazioni ▸ Calendario.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane ha fermato questa registrazione perché la riunione era finita. Puoi cambiarlo in Impostazioni ▸ Calendario.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Indicatore del livello di ingresso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Termina la dettatura in corso prima di reinstallare questo modello.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Spazio su disco insufficiente. Servono {} liberi; disponibili {}.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane non riesce a raggiungere il server dei modelli in questo momento. Non è stato rimosso nulla.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Lingue supportate</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Scarica %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Cerca di nuovo %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Riprova %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleziona %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalla</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>Reinstalla %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Scarica di nuovo i file di questo modello</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Elimina il modello scaricato</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Reinstalla modello</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>I suoi modelli linguistici arrivano con i pacchetti di sistema: installa pocketsphinx-en-us (o il pacchetto della tua lingua) con il gestore pacchetti, poi cerca di nuovo.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Eliminare {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Libera {} di spazio su disco. Puoi scaricarlo di nuovo quando vuoi.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>Reinstallare {}?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Prima vengono rimossi i file attuali, poi {} viene scaricato di nuovo. Il riconoscimento vocale non sarà disponibile finché non avrà finito.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modello di riconoscimento vocale</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>Il modello attivo trascrive la tua voce sul dispositivo. Nulla viene inviato a un server.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>File di un modello vocale che Korvane non offre più. Restano finché non li rimuovi, perché anche altre app su questo computer potrebbero usarli.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>Da una versione precedente di Korvane. Korvane non li usa più.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Tieni pronto il modello</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carica il modello attivo all’avvio e lo tiene in memoria, così la prima dettatura parte subito. Usa più RAM mentre Korvane è aperto.</translation>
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
        <translation>{} giri/min</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Tiepido</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Caldo</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Troppo caldo</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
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
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Attiva fino all’alba</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Attiva fino a domani</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Attiva fino a più tardi</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Benvenuto in Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Tieni gli strumenti di tutti i giorni nella tua Isola. Parla ovunque puoi scrivere. Ricevi aiuto in ogni chiamata.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Parla ovunque scrivi</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Le tue parole compaiono dove stai scrivendo, in qualsiasi app</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Seleziona il testo, premi un tasto</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Correggilo, riscrivilo con la voce o traducilo, in qualsiasi app</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Ecco l’Assistente IA</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un assistente per chiamate, note di riunione e chat</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Gli strumenti di tutti i giorni in cima allo schermo</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Preparati a dettare</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane ha bisogno di due permessi per sentirti e scrivere al posto tuo.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Provalo ora</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Funziona allo stesso modo in ogni app.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>È tutto pronto!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane vive nell’area di notifica e nella tua Isola.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane ha bisogno del microfono per sentirti.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Inizia a dettare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Passaggio {} di {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Completa i passaggi qui sopra per continuare.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Come declino gentilmente una riunione?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Chiedi qualsiasi cosa…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Risposta suggerita</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistenza</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>Ci vediamo domani alle nove.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Vediamoci alle tre per rivedere il lancio.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ieri sono andato alla riunione e o dimenticato i miei apunti</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Volevo solo farti sapere al volo che purtroppo domani pomeriggio non riuscirò a venire alla riunione.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Ottimo: la selezione è stata corretta.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Ottimo: la selezione è stata riscritta.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Ottimo, funziona! Le tue parole compaiono proprio qui.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Premi i tasti, di’ una frase, poi premili di nuovo.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Tocca due volte il tasto, di’ una frase, poi toccalo di nuovo due volte.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Tieni premuto il tasto, di’ una frase, poi rilascialo.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Premi i tasti, parla, poi premili di nuovo: la traduzione viene scritta al posto tuo.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Tocca due volte il tasto, parla, poi toccalo di nuovo due volte: la traduzione viene scritta al posto tuo.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Tieni premuto il tasto, parla, poi rilascialo: la traduzione viene scritta al posto tuo.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Con il testo selezionato, premi i tasti.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Con il testo selezionato, tocca due volte il tasto.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Con il testo selezionato, premi il tasto.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Con il testo selezionato, premi i tasti, di’ «rendilo più breve», poi premili di nuovo.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Con il testo selezionato, tocca due volte il tasto, di’ «rendilo più breve», poi toccalo di nuovo due volte.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Con il testo selezionato, tieni premuto il tasto, di’ «rendilo più breve», poi rilascialo.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Salta la presentazione</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Hai aperto l’Isola.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Punta la parte alta dello schermo per aprirla.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Pressione prolungata</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Registrazione…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Azioni</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>In ascolto…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Editor di prova</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Questa funzione richiede il modello di IA.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modello di IA</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Cambia scorciatoia…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Le tue scorciatoie sono pronte appena accedi.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ieri sono andato alla riunione e o dimenticato i miei apunti</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Ieri sono andato alla riunione e ho dimenticato i miei appunti.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Volevo solo farti sapere al volo che purtroppo domani pomeriggio non riuscirò a venire alla riunione.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Scusa, domani pomeriggio non ce la faccio.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Potresti mandarmi il report entro mezzogiorno?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Rendilo più breve</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Incolla da altre app</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Apri Impostazioni…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>Il download non è terminato.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obbligatorio</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modello vocale</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Trasforma la tua voce in testo, su questo computer.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modello di IA</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Alimenta la traduzione, le correzioni del testo e l’Assistente IA.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Vengono richieste quando una funzione ne ha bisogno la prima volta, oppure consentile ora.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Premi la tua combinazione di tasti per avviare e fermare la registrazione.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Tocca due volte il tasto modificatore per iniziare, di nuovo due volte per fermare.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Tieni premuto il tasto modificatore per registrare; rilascialo per inserire il testo.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Tieni premuto per registrare una traduzione; rilascia per inserirla.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Premi per registrare e tradurre nella tua lingua di destinazione.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Premi per correggere il testo selezionato. (Qui tenere premuto vale come una singola pressione.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Premi per correggere il testo selezionato.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Tieni premuto mentre pronunci l’istruzione; rilascia per applicarla.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Premi, pronuncia l’istruzione, poi premi di nuovo per applicarla.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>Il server del modello ha restituito un errore ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>Il file scaricato non corrisponde a ciò che Korvane si aspettava.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Spazio su disco insufficiente. Servono {} liberi; disponibili {}.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Impossibile leggere il file scaricato.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>Impossibile raggiungere {} sulla rete locale. Se è in esecuzione, controlla che il firewall di questo computer consenta a Korvane di raggiungerlo.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>Il server LLM ha restituito un errore ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Questa conversazione è più lunga della finestra di contesto del modello. Imposta la finestra in Impostazioni ▸ Modelli dei motori, o scegli un modello con una finestra più ampia.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Nessun server LLM configurato. Aggiungine uno nelle Impostazioni.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Scarica prima il modello locale.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossibile raggiungere il server LLM. È in esecuzione?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>Il server LLM non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>Il server LLM ha rifiutato la chiave API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>Il modello selezionato non è disponibile sul server.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>Il server LLM ha restituito una risposta vuota.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>Il modello ha speso tutti i suoi token per ragionare. Prova a disattivare il ragionamento o usa un altro modello.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Il modello locale non può vedere gli screenshot. Scegli nelle Impostazioni un modello remoto in grado di leggere le immagini per l’assistente.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Il testo è troppo lungo da elaborare.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Elaborazione locale non riuscita.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code non è installato. Installalo, poi configuralo in Impostazioni ▸ Modelli dei motori.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code non ha effettuato l’accesso. Apri un terminale, esegui «claude» e accedi una volta.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>La cartella che legge questo modello non esiste più. Sceglila di nuovo in Impostazioni ▸ Modelli dei motori.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude non risponde in questo momento. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude è sovraccarico in questo momento. Riprova tra poco.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude ha raggiunto il limite di richieste in questo momento. Riprova a breve.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude non ha finito in tempo. Riprova.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>Il server LLM ha inviato la risposta in streaming, che Korvane non sa leggere. Disattiva lo streaming per questo modello sul server.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Questa conversazione è più lunga della finestra di contesto del modello ({count, plural, one {# token} many {# di token} other {# token}}). Imposta una finestra più ampia in Impostazioni ▸ Modelli dei motori, o scegli un modello con una finestra più ampia.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Pulizia del testo in locale che toglie gli intercalari e corregge la punteggiatura in oltre 140 lingue, comprese quelle che altri modelli locali non coprono.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Oltre 140 lingue</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>Il doppio delle dimensioni di E2B, per una traduzione più solida e un migliore rispetto delle istruzioni. Più lento a ogni richiesta, e un download più grande.</translation>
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
        <translation>Impossibile creare la cartella del modello ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Impossibile spostare il modello al suo posto ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Impossibile aggiornare: {} Il modello attuale non è stato toccato.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>In uso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Riprova %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Scarica %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Aggiorna %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usa %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Elimina il modello scaricato</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Download in corso…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Aggiorna modello</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versione {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versione sconosciuta</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Eliminare {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Libera {} di spazio su disco. Puoi scaricarlo di nuovo quando vuoi.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>Aggiornare {}?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Scarica {}. La versione attuale continua a funzionare finché la nuova non è verificata.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Stai usando una connessione a consumo.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Il testo è troppo lungo da elaborare.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>Su questo computer</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Riconoscimento vocale</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>Dettatura, Assistente IA e riunioni vengono trascritti su questo computer. La tua voce non viene mai caricata online.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Cosa conserva Korvane</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Trascrizioni, note, registrazioni, screenshot, cronologia degli appunti e statistiche vengono salvati solo su questo computer.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Letto su questo computer e mai modificato.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Con Promemoria collegato, i tuoi elenchi di promemoria vengono letti su questo computer e aggiunti, spuntati o spostati solo quando lo chiedi. Gli altri tuoi dispositivi li ricevono tramite ciò che sincronizza quegli elenchi, come ogni promemoria. Non viene inviato altro.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>Lo specchio fotocamera mostra la tua fotocamera su questo computer mentre è aperto sullo schermo, e mai mentre il computer è bloccato. Nulla viene registrato, salvato o inviato.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Con le notifiche in cima allo schermo, ogni banner delle tue app viene letto su questo computer per mostrarlo lì. La pagina Notifiche le tiene in memoria finché Korvane non viene chiuso. Nulla viene scritto su disco o inviato.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Con Download attivo, nomi, dimensioni e tipi dei file nelle cartelle che hai scelto, e i siti da cui provengono, vengono letti su questo computer per elencarli in cima allo schermo. Non viene inviato nulla.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>La pagina Sfondo legge le immagini e le cartelle che hai aggiunto su questo computer, per mostrarle in piccolo. Non viene inviato nulla.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Motori di IA</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Ogni funzione gira sul motore scelto per lei nelle Impostazioni. Il modello integrato, o un server su questo computer come Ollama o LM Studio, non invia nulla; un fornitore cloud riceve il testo su cui lavora la funzione.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nomi dei partecipanti</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>I nomi del tuo calendario vanno a {} insieme alla riunione. Disattivalo in Impostazioni ▸ Calendario.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Titoli delle sessioni</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Quando una sessione finisce, la sua trascrizione e i nomi delle tue serie vanno a {} per darle un titolo e un riepilogo.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Per rispondere, Claude può anche cercare e aprire pagine web. Non può modificare i tuoi file. Le impostazioni di Claude Code decidono dove vanno le sue esecuzioni: Anthropic o un altro fornitore.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> All’avvio, Korvane può anche chiedergli quali connettori può usare.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Funzioni online</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>Il servizio meteo riceve la località di cui hai chiesto il meteo. Lo stesso vale per il servizio di mappe, per indicare la città e il suo fuso orario, o la città che hai scritto, per trovarla.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Testi delle canzoni</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) riceve titolo, artista, album e durata della canzone in riproduzione, e quale versione di Korvane fa la richiesta.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Copertine</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Per una canzone il cui player non mostra la copertina, il servizio iTunes Search ({}) riceve titolo, artista e la tua regione, per trovarne una.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Riconosci brano</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam riceve un’impronta del suono, solo quando premi Riconosci brano. Aggiungi a Shazam salva il brano nella tua libreria Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane stesso</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane chiede automaticamente a {} se c’è una versione più recente.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane chiede a {} se c’è una versione più recente solo quando controlli tu.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Download dei modelli</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face fornisce i modelli vocali e linguistici che scarichi. Il modello vocale del sistema viene installato dal suo gestore pacchetti.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Non viene inviato nulla: il server in {} è su questo computer.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Non viene inviato nulla: gira su questo computer.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Lo stesso vale per i file che Claude legge in «{}».</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Non in uso</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Inviato a {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Dettagli sulla privacy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Cosa resta su questo computer e cosa va dove, con la configurazione attuale di Korvane.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>Anche l’IA gira su questo computer.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>Il testo per {} va a {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>Il testo per {} lascia questo computer.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>Apri {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Lascia decidere al modello</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · Non scaricato</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Detta</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossibile raggiungere il server LLM. È in esecuzione?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Scarica prima il modello vocale.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Scarica prima il modello di traduzione.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Scarica prima il modello di pulizia.</translation>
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
        <translation>Dettatura</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Testo selezionato</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Locale · Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Locale · condiviso da tutte le funzioni</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Locale · Non scaricato</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Legge una cartella di progetto · da secondi a minuti</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostra la traduzione in</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modello vocale</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motore di pulizia</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motore di traduzione</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Usato per ogni dettatura, tradotta o no.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Usato per ogni dettatura.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Usato da Pulizia, Correggi selezione e Modifica selezione.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Usato da Traduci dettatura e Traduci selezione.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane non riesce a raggiungere i tuoi promemoria.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Quel promemoria non c’è più.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Quell’elenco non può essere modificato.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Scaduti</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Prima</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Promemoria impostato, senza data.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Promemoria impostato per {}</translation>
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
        <translation>Stasera</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Domani</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Questo fine settimana</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>La prossima settimana</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Nessuna data</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Ogni 2 settimane</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Ripetizione</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Programmati</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completati</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>Aggiunto «{}»</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>Completato «{}»: il prossimo {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>Completato «{}»</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>«{}» spostato a {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>«{}» ora non ha una data</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Rinominato in «{}»</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>Eliminato «{}»</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>«{}» segnato come da completare</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Scegli il tuo server o fornitore per precompilare l’indirizzo qui sotto.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Il nome di questo motore nei selettori di modello dell’assistente.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>Il nome del modello come lo elenca il tuo server (ad es. in Ollama o LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>La finestra di contesto è quanta conversazione il modello può contenere, in token. Prova connessione la compila quando il server la indica; altrimenti inseriscila, o lasciala vuota e verrà usato un valore prudente. Impostarla bene è ciò che permette di riassumere le riunioni lunghe con il minor numero di passaggi possibile.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Questo fornitore richiede una chiave API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>Finestra di contesto</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Eliminare questo modello?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>Impossibile leggere la chiave API salvata: {} Resta com’è, a meno che tu non ne scriva una nuova.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Una chiave API non può contenere un ritorno a capo.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Connesso · {count, plural, one {# modello} many {# di modelli} other {# modelli}} · {window, plural, one {contesto di # token} many {contesto di # di token} other {contesto di # token}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Connesso · {count, plural, one {# modello} many {# di modelli} other {# modelli}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Raggiungibile, ma «{}» non è elencato sul server.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Pronto · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Pronto · {version} · {count, plural, one {# connettore} many {# di connettori} other {# connettori}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>Non è stato possibile salvare la chiave API, quindi non è stato salvato nulla: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>Non è stato possibile rimuovere la chiave API, quindi il modello è stato mantenuto: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Agenti locali</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Server locali</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Fornitori cloud</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modifica modello</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>La porta deve essere un numero intero da 1 a 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>La finestra di contesto deve essere un numero intero di token da {least, number} a {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Chiave API (se serve)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code è configurato per usare {} su questo computer.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>La conversazione e i file che Claude legge in questa cartella vanno ad Anthropic, o dove le tue impostazioni di Claude Code li inviano.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>La conversazione e i file che Claude legge in «{}» vanno a {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude può anche cercare e aprire pagine web. Può leggere questa cartella e cercarvi dentro, ma non può modificare i tuoi file.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Questo server non è su questo computer, quindi il tuo testo lascia il dispositivo, e viene inviato su una connessione non cifrata.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Questo server non è su questo computer, quindi il tuo testo lascia il dispositivo.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Ripristina predefinito</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase pronunciata</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Elimina regola</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Continua a tenere premuto…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Tieni premuto Esc ancora un po’</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Tieni premuto Esc per finire</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Pulizia dello schermo</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>La tastiera è bloccata e lo schermo è scuro, così puoi pulirli entrambi. Le macchie si vedono meglio sul nero.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Registrazione dello schermo {} alle {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4: il più compatibile</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC: file più piccoli</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Trascina sulla parte dello schermo da registrare</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Fai clic sulla finestra da registrare</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Registra l’intero schermo</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Fai clic sulla finestra da registrare</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Trascina sulla parte dello schermo da registrare</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Premi Spazio per trascinare un’area</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Premi Spazio per scegliere una finestra</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Registra tutto lo schermo</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Registra finestra</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Registra area</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>Serve l’autorizzazione Registrazione dello schermo. Questa sessione non consente ai programmi di leggere lo schermo: Korvane lo registra in una sessione X11, quindi accedi a una, poi riprova.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Nessuna finestra da acquisire: su questo schermo è aperto solo Korvane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Impossibile acquisire lo schermo.</translation>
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
        <translation>Screenshot {} alle {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Apri a grandezza reale</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Rispondi su cosa c’è in questa immagine</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Rispondi su cosa c’è in questo screenshot</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Annotazione: </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Trascina su ciò che vuoi acquisire</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Fai clic sulla finestra che vuoi acquisire</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Acquisisci l’intero schermo</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Trascina su un testo per copiarlo</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Screenshot fissato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Rendi opaco</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Rendi trasparente</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Dimensioni dell’acquisizione in pixel</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Salva immagine…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Di solito la tua lingua, perché è un testo straniero quello che stai leggendo. Il testo selezionato non viene mai modificato.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduci il testo selezionato in</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Correggi selezione e Modifica selezione usano il motore di pulizia, Traduci selezione il motore di traduzione. Con il modello locale, nulla lascia questo computer.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motore di pulizia</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motore di traduzione</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Selezionata</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non selezionata</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome della sessione</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Assegna un’etichetta a questa sessione</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Non è la riunione giusta: scollega questa sessione</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Scollega riunione</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etichette…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Ospiti: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Registrazione in corso: avrà un nome alla fine della riunione</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Registrazione in corso: avrà un nome alla fine della sessione</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Riepilogo in corso…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Selezionata: fai clic per deselezionarla</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Fai clic per selezionare questa sessione</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Questa conversazione è aperta e in registrazione</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Questa conversazione è ancora in registrazione: fai clic per tornarci</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Questa conversazione è aperta nel pannello</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Apri questa sessione</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Archivia questa sessione in questa riunione</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Archivia questa sessione in questa serie</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Scegli…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Serve l’accesso</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Impostazioni di Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Le impostazioni di {} non sono ancora in questa versione di Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>Il modello locale si scarica dalla barra delle domande la prima volta che ti serve.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modello vocale</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modello di riconoscimento vocale</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Tieni pronto il modello</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalla</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Archiviazione</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Lingue</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Ferma al silenzio</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilità</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Ferma dopo</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Regolazione fine</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Durata minima del parlato</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante la registrazione</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Riproduci effetto sonoro</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Digita il testo invece di incollarlo</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Tieni il testo dettato negli appunti</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Soglia della voce</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Timeout del silenzio</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Ferma con il tasto Esc</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Elabora l’audio dopo Esc</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Inserimento diretto</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Salva il testo negli appunti</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabolario</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Sostituzioni</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dizionario</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Comandi vocali</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Nuovo paragrafo</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase pronunciata</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Ripulisci le trascrizioni</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Pulizia con IA</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Ripulisci</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Intercalari</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Punteggiatura</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motore di pulizia</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Tieni pronto il modello di pulizia</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traduci la dettatura in</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduci</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Scorciatoia di traduzione</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Lingua di destinazione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motore di traduzione</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduci in</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Salva la cronologia delle trascrizioni</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conserva le trascrizioni per</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservazione</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fissati</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Cerca nelle trascrizioni</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Trascrizioni</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dettature</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Tempo risparmiato</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Parole dettate</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tempo di dettatura</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilizzo</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Resoconto settimanale</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avvisami ogni settimana</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Home e schermata di blocco</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Meteo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Registrazione dello schermo</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantieni attivo</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Attività in tempo reale</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorizzazioni</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilità</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio di sistema</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Isola di Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Apri al passaggio del puntatore</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Chiusura automatica</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostra sopra le app a schermo intero</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libera</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pillola</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Premi per parlare</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Livello di ingresso</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Lingua parlata</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Rileva automaticamente</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Lingua della dettatura</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduci il testo selezionato in</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Modifica vocale</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Riscrivi</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostra la traduzione in</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Colloquio</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Riunione</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chiamata</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Rispondi automaticamente alle domande</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacità della finestra</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Cronologia delle sessioni</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Salva le sessioni dell’assistente</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conserva le sessioni per</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat nell’Isola</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Modelli di sessione</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Risultato della riunione</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma delle note</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie ricorrente</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Chi altro partecipa alla riunione</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Chi sei</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contesto</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Sorgenti audio</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>La tua voce (microfono)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Elimina l’eco degli altoparlanti</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modalità automatica</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Riunioni</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Chi altro</translation>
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
        <translation>Collega</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Abbinamento</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Ricorrente</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nomi dei partecipanti</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Collega il mio calendario</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendari da controllare</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Prima che inizi una riunione</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Quando la riunione finisce</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Sessioni dell’assistente</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Risposte</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Modelli dei motori</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modelli remoti</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>Server LLM</translation>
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
        <translation>Aggiungi modello</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Modello locale</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chiave API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Aggiornamento del modello</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doppio tocco</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pressione prolungata</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tasto modificatore</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Avvia o ferma l’ascolto</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Registra una riunione</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Scorciatoie del pannello</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Screenshot e registrazioni</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Acquisisci area</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Acquisisci testo</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Avvia o ferma la registrazione dello schermo</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenzia microfono</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generali</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dettatura</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widget</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifica widget</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Prossimo</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Schermata di blocco</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostra i widget nella schermata di blocco</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Accesso ai promemoria</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>I nuovi promemoria vanno in</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Elenchi</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Quando scade un promemoria</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostralo sull’Isola</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Riproduci un suono</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Aggiunta con la voce</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Aggiungi un promemoria</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>In riproduzione</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostra cosa è in riproduzione</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Cerca le copertine online</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Testi sincronizzati</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Accesso alla musica</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Mostra il meteo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Città</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostra su tutti gli spazi di lavoro</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Raccolta</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Le tue immagini</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Aggiungi immagini…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Immagine del desktop</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Tieni una cronologia degli appunti</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Conserva gli elementi per</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Clic su un elemento</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>App ignorate</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Aggiungi app…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostra i download nell’Isola</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostra l’avanzamento sull’Isola</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avvisa quando un download finisce</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Notifiche delle app</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostra le notifiche sull’Isola</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Tieni un elenco delle notifiche</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>App che restano nell’angolo</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Salva in una cartella</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Includi l’ombra della finestra</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conserva gli screenshot recenti</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Registrazioni dello schermo</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Registra il microfono</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Registra l’audio di sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostra i clic</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Frequenza fotogrammi</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Esadecimale minuscolo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Immagine speculare</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guide di inquadratura</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accesso alla fotocamera</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Rimetti sotto l’Isola</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Resta attivo</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostra la dettatura sull’Isola</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Conto alla rovescia per la prossima riunione</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Chiedi delle riunioni sull’Isola</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostra l’Assistente IA sull’Isola</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume e luminosità</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>In carica</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carica completa</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batteria scarica</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Cuffie wireless</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloc Maiusc</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unità</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nessun risultato</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Tieni</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>{} sinistro</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>{} destro</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Tasto {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Già usata da un’altra applicazione</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Questa tastiera non ha un tasto del genere</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Questa tastiera non ha un tasto per uno dei modificatori</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>Il desktop ha rifiutato questa scorciatoia</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Fai clic nel campo e premi la tua scorciatoia</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Già usata dal desktop · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Aggiungi un modificatore (Ctrl/Alt/Super) per evitare conflitti con la digitazione</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Già usata da {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Suggerimento: scegli un lato (ad es. {} destro) così tenere premuto il tasto nelle scorciatoie di tutti i giorni non avvierà mai una registrazione</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponibile</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Non disponibile con questo layout di tastiera</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Avvio applicazioni</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Selettore emoji</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Selettore app</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Screenshot di una selezione</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Strumenti screenshot</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Esci dall’app</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Chiudi finestra</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Nascondi app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doppio tocco</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pressione prolungata</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (nel pannello)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Assistente: rispondi</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Assistente: ascolta</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Registra una riunione</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Acquisisci area</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Acquisisci testo</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Avvia o ferma la registrazione dello schermo</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostra lo specchio fotocamera</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenzia microfono</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Aggiungi un promemoria</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Ripristina la scorciatoia predefinita</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduci dettatura</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Correggi selezione</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifica selezione</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Tieni premuto il modificatore per registrare, come un walkie-talkie; rilascialo per fermare e inserire il testo.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Premi la scorciatoia per avviare la registrazione; premila di nuovo per fermarla.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>La traduzione ha bisogno di un motore pronto: configurane uno in Impostazioni ▸ Dettatura ▸ Traduzione, dove scegli anche la lingua in cui tradurre.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Una scorciatoia a parte che registra e traduce nella tua lingua di destinazione, invece di trascrivere.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Tieni premuto per registrare una traduzione; rilascia per inserirla.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Premi per registrare e tradurre nella tua lingua di destinazione.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Aggiungi un promemoria</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Di’ cosa ricordare e quando («chiama Tolvi domani alle 5», «tra 20 minuti stendi il bucato») e finisce nei tuoi promemoria. L’Isola mostra cosa ha capito, con Annulla e un clic per un altro orario. Funziona quando Korvane riesce a raggiungere i tuoi promemoria: collegali nella pagina Promemoria dell’Isola.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Doppio tocco, dillo, di nuovo doppio tocco.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Tieni premuto mentre lo dici, poi rilascia.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Premi, dillo, premi di nuovo; oppure tieni premuto mentre parli.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Premi per iniziare, di nuovo per impostarlo; oppure tieni premuto mentre parli.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduci selezione</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Seleziona un testo qualsiasi e premi questa scorciatoia per vederne la traduzione: il testo non viene mai modificato.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Traduce il testo che hai selezionato in qualsiasi app e lo mostra su una scheda che esce dall’Isola (in una finestra a parte quando la dettatura non compare lì), già copiato negli appunti. L’originale non viene mai toccato. Scegli la lingua in cui tradurre in Impostazioni ▸ Testo selezionato. Usa il motore di traduzione; con il modello locale, nulla lascia questo computer. Se non è selezionato alcun testo, non succede nulla.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Premi per tradurre il testo selezionato.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Premi per tradurre il testo selezionato. (Qui tenere premuto vale come una singola pressione.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Seleziona un testo qualsiasi e premi questa scorciatoia per correggerne sul posto grammatica, ortografia e punteggiatura.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Corregge il testo che hai selezionato in qualsiasi app (grammatica, ortografia, punteggiatura e maiuscole) e lo sostituisce sul posto. La lingua viene rilevata automaticamente e mai cambiata; vengono toccati solo gli errori evidenti, le tue parole restano e un solo Annulla (Ctrl+Z) ripristina tutto. Usa lo stesso motore della pulizia; con il modello locale, nulla lascia questo computer. Se non è selezionato alcun testo, non succede nulla.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Premi per correggere il testo selezionato.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Premi per correggere il testo selezionato. (Qui tenere premuto vale come una singola pressione.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Seleziona un testo qualsiasi, premi questa scorciatoia e di’ cosa cambiare: la riscrittura sostituisce la selezione.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Riscrive il testo che hai selezionato in qualsiasi app seguendo la tua istruzione a voce («rendilo più breve», «trasformalo in un elenco puntato», «rispondi che martedì non posso»). Il risultato sostituisce la selezione sul posto e un solo Annulla (Ctrl+Z) ripristina tutto. Usa lo stesso motore della pulizia; con il modello locale, nulla lascia questo computer. Se non è selezionato alcun testo, non succede nulla.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Premi, pronuncia l’istruzione, poi premi di nuovo per applicarla.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Tieni premuto mentre pronunci l’istruzione; rilascia per applicarla.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente IA</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Premi per mostrare o nascondere il pannello dell’Assistente IA.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Mostra o nasconde il pannello dell’Assistente IA, come scegliere «Mostra Assistente IA» nel menu della barra di sistema.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Premi per rispondere all’ultima domanda senza lasciare la chiamata.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Funziona da qualsiasi app, così non devi mai fare clic nel pannello per avere una risposta, la cosa che più tradirebbe l’assistente davanti alla telecamera. Il pannello compare se era nascosto.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Premi per rispondere all’ultima domanda da qualsiasi app.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Avvia o ferma l’ascolto</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Premi per avviare o fermare l’ascolto dell’assistente da qualsiasi app.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Avvia o ferma la trascrizione della chiamata senza dare il focus al pannello. Il pannello compare perché lo stato dell’ascolto sia visibile.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Premi per avviare l’ascolto; premi di nuovo per fermarlo.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Registra una riunione</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Premi per registrare una riunione da qualsiasi app; premi di nuovo per fermare.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Registra una riunione che nessuno ha programmato e la apre nella pagina Riunioni dell’Isola; oppure, mentre una riunione è in registrazione, la ferma e ne scrive il resoconto.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Premi per registrare una riunione; premi di nuovo per fermare.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Funzionano da qualsiasi app, anche quando il pannello è nascosto.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Screenshot e registrazioni</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Acquisisci area</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Premi per fare uno screenshot di una parte dello schermo da qualsiasi app.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Apre il selettore: trascina su ciò che vuoi, oppure premi Spazio e fai clic su una finestra. Lo screenshot va dove lo manda Impostazioni ▸ Isola e scende dall’Isola. È il modo per acquisire un menu aperto: fare clic sull’Isola lo chiuderebbe.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Premi per fare uno screenshot di una parte dello schermo.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Acquisisci testo</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Premi, poi trascina su un testo qualsiasi sullo schermo per copiarlo.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Legge le parole nella parte dello schermo che selezioni (in un’immagine, un video, una finestra che non ne consente la selezione) e le mette negli appunti. Tutto viene letto su questo computer.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Premi, poi trascina su un testo per copiarlo.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Avvia o ferma la registrazione dello schermo</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Premi per registrare lo schermo da qualsiasi app; premi di nuovo per fermare e salvare.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Apre il selettore di registrazione: trascina su un’area o fai clic su una finestra, poi premi Invio. Durante la registrazione gli stessi tasti la fermano, e la registrazione scende dall’Isola, salvata dove indica Impostazioni ▸ Isola.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Premi per avviare la registrazione; premi di nuovo per fermarla.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selettore colore</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Scegli colore</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Premi per scegliere un colore da qualsiasi punto dello schermo.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Premi per scegliere un colore.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Specchio fotocamera</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostra lo specchio fotocamera</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Premi per guardarti in uno specchio fluttuante da qualsiasi app; premi di nuovo per chiuderlo.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Apre lo specchio fotocamera sotto l’Isola, o dove l’hai lasciato l’ultima volta. Trascinalo ovunque, ridimensionalo dai bordi e puntalo per le sue opzioni. La fotocamera si spegne appena lo specchio si chiude.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Premi per mostrare o chiudere lo specchio.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenzia microfono</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Premi per silenziare tutti i microfoni insieme; premi di nuovo per riattivarli.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Silenzia tutti i microfoni di questo computer, così ogni app (una videochiamata, una scheda del browser) sente silenzio, qualunque sia quella in cui ti trovi. L’Isola mostra il microfono barrato finché non lo riattivi. Anche la dettatura sente il silenzio.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Premi per silenziare o riattivare tutti i microfoni.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isola</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Premi per aprire o chiudere l’Isola da qualsiasi app.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Apre l’Isola sullo schermo su cui stai lavorando, sull’ultima pagina mostrata, come scegliere «Apri l’Isola» nel menu della barra di sistema. Premi di nuovo per chiuderla.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controlli rapidi</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Premi per mostrare o nascondere i Controlli rapidi nell’Isola.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Apre l’Isola sulla pagina Controlli rapidi, con ogni funzione di Korvane come un riquadro: attiva o disattiva ciascuna e cambia la lingua in cui detti o in cui traduci, o il modello, senza aprire le Impostazioni. Anche tenere premuto il pulsante Detta nell’Isola la apre.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Chiedi a Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Premi per fare una domanda a Korvane da qualsiasi app.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Apre l’Isola sulla pagina Chat, pronta per una domanda. Scrivi (o detta con la scorciatoia di registrazione) e premi Invio: la risposta compare subito sotto, nella conversazione in corso. Nuova chat ne inizia una nuova. Una chiamata che l’assistente sta registrando continua.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Apri Impostazioni</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Premi per aprire le Impostazioni di Korvane da qualsiasi app.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Apre la finestra delle Impostazioni di Korvane da qualsiasi punto, come scegliere «Impostazioni…» nel menu della barra di sistema, ma funziona mentre è attiva un’altra app.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dettatura</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduzione</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Qui tenere premuto vale come una singola pressione.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Questa scorciatoia funziona quando il pannello dell’assistente ha il focus.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Trasforma il puntatore in un mirino ovunque tu sia: fai clic su un pixel per copiarne il colore, oppure premi Esc. È il modo per prelevare un colore da un menu aperto: un clic sull’Isola lo chiuderebbe.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Scorciatoie del pannello</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Funzionano quando il pannello dell’assistente ha il focus, e nella pagina Riunioni dell’Isola.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Una scorciatoia globale con gli stessi tasti ha la precedenza sul pannello.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Ripristina le scorciatoie del pannello</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Scorciatoia di %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Attivazione</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Premi i tasti…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tasto modificatore</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Premi un tasto modificatore…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Attiva su entrambi i lati</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>Il riconoscimento vocale per {} non è installato su questo computer. Installalo con il gestore pacchetti del sistema (modelli linguistici PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Nessun analizzatore vocale è installato.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Motore vocale sconosciuto.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Tempo risparmiato</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Parole dettate</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessioni</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # parola a sessione} many {≈ # di parole a sessione} other {≈ # parole a sessione}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tempo di dettatura</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>Il tempo risparmiato confronta il tuo tempo di dettatura con la digitazione delle stesse parole a {count, plural, one {# parola} many {# di parole} other {# parole}} al minuto. Vengono conservati solo i conteggi, mai il tuo testo.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# parola} many {# di parole} other {# parole}} · {sessions, plural, one {# sessione} many {# di sessioni} other {# sessioni}} · {saved} risparmiati</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Da sempre</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Ancora nessuna attività</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Detta qualcosa e il tuo utilizzo comparirà qui.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Ultimi 14 giorni</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Parole al giorno</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Resoconto settimanale</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avvisami ogni settimana</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Un breve riepilogo ogni settimana: parole dettate e tempo risparmiato parlando invece di scrivere.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Settimana scorsa</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Azzera le statistiche</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Azzera…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Azzerare tutte le statistiche?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Tutti i contatori di utilizzo verranno azzerati definitivamente. La cronologia delle trascrizioni non viene toccata.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>File di modelli precedenti</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Eliminare i file di modelli precedenti?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Libera {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Libera {} di spazio su disco.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux stesso: il kernel, il server grafico e gli altri processi di sistema, contati insieme.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Memoria: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Energia: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Processi: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Questo computer si sta scaldando e Linux lo sta rallentando per raffreddarlo.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>Stato termico: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critico</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>di {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Pressione della memoria: {}. È la pressione, non la quantità usata, a dire se questo computer ha abbastanza memoria: Linux tiene di proposito il resto occupato come cache.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>File in cache: {}, memoria che Linux restituisce appena un’app ne ha bisogno</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} di {} in uso, pressione {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Ricevuti {} · Inviati {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} liberi</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Quasi pieno</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>{} disponibili su {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Lettura {} · Scrittura {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Ventola {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Ventole ferme</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Core di efficienza: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Core di prestazioni: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Core: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Tempo di attività: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Processi di sistema</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>Questo campo accetta solo cifre.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Questo campo contiene al massimo {count, plural, one {# carattere} many {# di caratteri} other {# caratteri}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Colloqui con i candidati</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etichetta</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Timer di {} finito alle {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Altri</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Rispondi a questa domanda</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>Il modello vocale non è ancora stato scaricato. Apri Impostazioni ▸ Dettatura ▸ Modello vocale e scaricalo.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Il testo è troppo lungo da elaborare.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>La traduzione è tornata vuota.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traduci la dettatura in</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motore di traduzione</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Scegli cosa traduce la tua dettatura: il modello locale o uno dei tuoi modelli in Modelli dei motori. Anche Traduci selezione usa questo motore.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Premi la scorciatoia di traduzione e parla: Korvane inserisce ciò che hai detto in questa lingua. Puoi scegliere la lingua anche nella pagina Controlli rapidi in cima allo schermo.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Configura il motore selezionato in Modelli dei motori per attivare la scorciatoia di traduzione.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Ferma la modifica</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Ferma la traduzione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Modifica in corso…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzione in corso…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Trascrizione in corso…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Attiva l’accesso alle scorciatoie…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Sblocca tastiera</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Ferma {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Note di riunione</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Apri l’Isola</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Nascondi Assistente IA</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Mostra Assistente IA</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Informazioni su Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Benvenuto in Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Gli aggiornamenti arrivano dal gestore pacchetti</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Esci da Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Scollega riunione</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Impossibile scrivere il promemoria.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane non è riuscito a scrivere questa modifica nel file del promemoria, quindi il file è rimasto com’era.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Questo promemoria è troppo grande da salvare, quindi il suo file è rimasto com’era.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Quel promemoria non c’è più.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane non riesce a raggiungere i tuoi promemoria.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Comandi vocali</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Pronuncia queste frasi in inglese durante la dettatura per controllare il testo.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Sostituzioni</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Correggi le parole che il modello sbaglia: nomi, marchi, termini tecnici. Quando una trascrizione contiene la frase pronunciata, viene sostituita prima di inserire il testo. Il confronto non distingue maiuscole e minuscole e vale solo per parole intere.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Ancora nessuna sostituzione</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Insegna a Korvane come si scrivono le parole che fraintende.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Aggiungi sostituzione</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>scarta la dettatura</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Riempi lo schermo</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Adatta allo schermo</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Estendi per riempire lo schermo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Le tue immagini</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Ogni 15 minuti</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Al risveglio</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Prevalentemente sereno</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parzialmente nuvoloso</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Nebbia gelata</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Pioviggine leggera</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Pioviggine</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Pioviggine intensa</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Pioviggine gelata</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Pioviggine gelata intensa</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Pioggia leggera</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Pioggia intensa</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Pioggia gelata</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Pioggia gelata intensa</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neve leggera</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Neve intensa</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Neve granulosa</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Rovesci leggeri</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Rovesci</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Rovesci intensi</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Rovesci di neve</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Rovesci di neve intensi</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Temporali</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Temporali con grandine</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Temporali con grandine forte</translation>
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
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>NNO</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderato</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Estremo</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>Il servizio meteo non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>La risposta del servizio meteo è troppo grande.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>L’indirizzo del servizio meteo non è un indirizzo web sicuro.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>La richiesta del meteo è stata annullata.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>Il servizio meteo ha reindirizzato la richiesta altrove.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Impossibile raggiungere il servizio meteo.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>Il luogo non ha coordinate valide.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>Il servizio meteo ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>Il servizio meteo ha risposto con un errore.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>La tua settimana con Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Hai risparmiato {saved} parlando invece di scrivere: {words, plural, one {# parola} many {# di parole} other {# parole}} in {sessions, plural, one {# sessione} many {# di sessioni} other {# sessioni}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>La settimana scorsa hai dettato {words, plural, one {# parola} many {# di parole} other {# parole}} in {sessions, plural, one {# sessione} many {# di sessioni} other {# sessioni}}.</translation>
    </message>
</context>
</TS>
