<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>Le moteur de transcription du système, sur l’appareil. En temps réel, économe en énergie et maintenu par le système.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>Parakeet v3 de NVIDIA, réentraîné par Moondream pour une meilleure précision dans ses 25 langues, à la même vitesse.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>La reconnaissance vocale en continu de dernière génération de NVIDIA, avec détection automatique de la langue et une grande précision dans plus de 100 langues.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Reconnaissance vocale multilingue rapide et légère, qui détecte aussi les émotions dans la voix et les événements sonores. Excellente qualité pour sa taille.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Anglais et 24 autres langues européennes</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632&#xa0;Mo</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Multilingue (plus de 100 langues)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670&#xa0;Mo</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Chinois, anglais, japonais, coréen, cantonais</translation>
    </message>
    <message>
        <source>≈ 1.5 GB</source>
        <translation>≈ 1,5&#xa0;Go</translation>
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
        <translation>Korvane {} est prêt à être installé.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Vérifié {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Dicter, traduire et corriger du texte dans n’importe quelle application</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un assistant pour les appels, les notes de réunion et la discussion</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Les outils du quotidien en haut de l’écran</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Parlez partout où vous pouvez écrire. Obtenez de l’aide pendant chaque appel. Gardez les outils du quotidien en haut de l’écran.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>La parole est reconnue sur cet ordinateur. Votre voix n’est jamais envoyée.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Copier la version et les détails du système pour l’assistance</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Confidentialité en détail…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Confidentialité en détail</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>À propos de Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Modèles de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Téléchargés sous forme de conversions par Tamberforge et exécutés entièrement sur cet ordinateur. Chacun reste sous sa propre licence.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Basé sur {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Modèles de langage</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Téléchargés sous forme de quantifications GGUF publiées par Unsloth et exécutés entièrement sur cet ordinateur. Chacun reste sous sa propre licence.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Composants open source</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Voir la licence</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Pour vous entendre.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Pour le raccourci, et pour écrire à votre place.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Pour restaurer votre presse-papiers après le collage.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Pour entendre vos interlocuteurs pendant un appel.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Pour les captures d’écran, les enregistrements et pour montrer votre écran à l’IA.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Pour associer les enregistrements aux réunions et proposer de les enregistrer.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Pour une bannière à la fin d’un minuteur.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Non disponible sur cet ordinateur.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Aucun microphone trouvé.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio ne propose aucun moniteur de la sortie à écouter.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Aucun dossier d’agenda trouvé.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>Aucun serveur de notifications ne tourne sur le bus de session.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Le modèle local ne voit pas les captures. Choisissez dans les Paramètres un modèle distant qui lit les images.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>Il n’y a pas d’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Sans réponse&#xa0;: le modèle local n’est pas encore téléchargé.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Téléchargement du modèle local. Renvoyez la question une fois qu’il est terminé.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Jusqu’à {count, plural, one {# image} many {# d’images} other {# images}} par question.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Arrêter la génération — rien n’est conservé</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Réponse suggérée</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Réponse précédente</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Réponse suivante</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Poser une question de suivi…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Question de suivi</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Demander à propos de cette réponse</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Réponse de {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Répondre à la dernière question</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copier cette réponse</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>Le mode automatique est activé — une réponse apparaît ici chaque fois que votre interlocuteur pose une question.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Appuyez sur «&#xa0;Répondre&#xa0;» pour obtenir une suggestion de réponse à la dernière question.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Quitter le mode compact</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>La réponse a été arrêtée.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>Que montre cette image&#xa0;?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>Que montrent ces images&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Rien n’a encore été dit.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Préparation de la reconnaissance vocale…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>La reconnaissance vocale n’a pas pu démarrer. Vérifiez la langue de l’assistant dans les Paramètres et réessayez.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Téléchargement du modèle vocal…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Transcrit en {} — la langue dans laquelle {} a commencé l’écoute. Les réponses gardent la langue propre à cet onglet.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>L’assistant a besoin d’accéder au microphone.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Impossible de télécharger le modèle vocal. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Impossible de démarrer le microphone.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Pas encore de son du système — nouvel essai. Votre micro fonctionne toujours. Vérifiez les paramètres son de cet ordinateur.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Notes · {} · {} · partie la plus récente</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Notes · {} · {} · session entière</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Cette réunion est plus longue que ce qu’un jeu de notes peut couvrir — celles-ci décrivent sa partie la plus récente. Un modèle distant en couvre bien davantage.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Cette réunion est plus longue que ce qu’un passage peut couvrir — celui-ci couvre sa partie la plus récente. Un modèle à plus grande fenêtre de contexte en couvre bien davantage.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Recherche du type de session…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Le modèle local ne voit pas les captures. Choisissez dans les Paramètres un modèle distant qui lit les images.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Impossible de dessiner ce diagramme</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Afficher le diagramme</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Afficher le code</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Ouvrir en taille réelle</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Dessin du diagramme…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Sans libellé</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Afficher toutes les sessions</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Les sessions que vous n’avez encore rangées dans aucune série</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Un libellé doit contenir au moins une lettre, un chiffre ou un symbole.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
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
        <translation>Afficher moins de séries</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Afficher les autres séries</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Chaque onglet a ses propres séries. Renommer une série avec le nom d’une autre du même onglet les fusionne&#xa0;; supprimer un libellé retire seulement les sessions de la série — rien d’enregistré n’est supprimé.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Aucun libellé</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Ajoutez un libellé à une session dans le panneau de l’assistant — un point quotidien, un affinage, une réunion générale — et la série apparaît ici.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Montrer ce qui reste à faire dans cette série</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Supprimer ce libellé&#xa0;?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Les sessions elles-mêmes sont conservées — elles n’appartiennent simplement plus à cette série.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>{read, number} lues sur {count, plural, one {# réunion} many {# de réunions} other {# réunions}} — les autres n’avaient aucun titre d’actions à mener reconnaissable.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>Aucune action à mener ouverte dans cette série.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# session} many {# de sessions} other {# sessions}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Nom de la série</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Sélection&#xa0;: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Ajouter un libellé à ces sessions</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Libeller cette session</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtrer ou créer…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Créer «&#xa0;{}&#xa0;»</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Retirer cette série de toutes les sessions sélectionnées</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Ranger toutes les sessions sélectionnées dans cette série</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Retirer cette session de cette série</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Ranger cette session dans cette série</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Une session peut appartenir à {count, plural, one {# série} many {# de séries} other {# séries}} au maximum.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Laissées de côté&#xa0;: {left, number} — déjà dans {count, plural, one {# série} many {# de séries} other {# séries}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Langue de la conversation</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Compte rendu complet</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Résumé, décisions et actions à mener — le résultat de la session</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>Toute la session sous forme de document, dans l’ordre — chaque point, argument et chiffre, en un tiers environ de sa longueur</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Tout ce qui a été dit, nettoyé et lisible, dans la langue où cela a été dit</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Une chronologie de la session&#xa0;: ce qui a été abordé et quand, avec les heures</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Résumer la réunion — le résultat&#xa0;: résumé, décisions et actions à mener</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Rédiger toute la session sous forme de document, dans l’ordre des échanges</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Nettoyer tout ce qui a été dit pour en faire une transcription lisible</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Établir une chronologie de la session&#xa0;: ce qui a été abordé et quand</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Rédaction des notes…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Rédaction du compte rendu…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Nettoyage de la transcription…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Recherche des chapitres…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Lecture de la réunion… partie {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Rédaction du compte rendu… partie {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Nettoyage de la transcription… partie {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Recherche des chapitres… partie {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · partie la plus récente</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · session entière</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Nommez un type d’appel fréquent — entretiens clients, présélections de candidats — et chacun devient retrouvable comme une série.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Nommez une réunion récurrente — un point quotidien, un affinage, une réunion générale — et chacune devient retrouvable comme une série.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Nommez un type de discussion auquel vous revenez souvent — tri des bogues, planification des versions — et chacune devient retrouvable comme une série.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>p. ex. entretiens clients</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ex. point quotidien</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>p. ex. tri des bogues</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gérer les modèles…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Quitter le mode compact</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Mode compact</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Afficher la conversation</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Masquer la conversation</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Réinitialiser la disposition du panneau</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copier la transcription</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Détails de la session…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gérer les modèles…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Paramètres de l’assistant…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Réduire le texte des réponses</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Agrandir le texte des réponses</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Réinitialiser la taille du texte des réponses</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Cours ou conférence</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Tête-à-tête</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Appel commercial ou client</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Démarrer ou arrêter l’écoute</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nouvelle conversation</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Libellé de la session</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copier la réponse</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Réponse précédente</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Réponse suivante</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Mode compact</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Afficher ou masquer les sessions</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Afficher ou masquer la conversation</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Fermer le panneau</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Agrandir le texte des réponses</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Réduire le texte des réponses</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Réinitialiser la taille du texte des réponses</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Afficher ou masquer la liste des sessions</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Configuration de la session — le scénario, qui vous êtes et le contexte supplémentaire de cette session</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Modèle pour ce mode</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Langue de la conversation</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Répondre automatiquement quand l’autre personne pose une question</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro ouvert</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Masquer la conversation</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Afficher la conversation</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Votre voix n’est pas transcrite — cliquer pour réactiver le micro</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Votre voix est transcrite — cliquer pour couper le micro</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copier cette réponse</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Quitter le mode compact</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Plus court</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Plus simple</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Actions à mener</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Par thème</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>E-mail récapitulatif</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Termes clés</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Fiche de révision</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Rendre plus court</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Développer avec plus de détails</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Ajouter un exemple concret à cette réponse</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Reformuler cette réponse plus simplement</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Ne garder que les actions à mener, avec responsables et échéances</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Réorganiser les notes avec un titre par thème</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Réécrire les notes en e-mail récapitulatif pour les participants</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Ne garder que les termes et leurs définitions</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Transformer les notes en support de révision</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Aide générale</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Entretien d’embauche</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Réunion de travail</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Appel commercial</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Support client</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Examen ou certification</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Questions-réponses après une présentation</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Retirer la capture d’écran</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Trouvé dans la transcription&#xa0;: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Trouvé dans une réponse&#xa0;: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Trouvé dans le modèle de session&#xa0;: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Modèle supprimé</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>La rédaction des notes a été annulée.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Interlocuteurs</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Rechercher dans les sessions</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Aucune session</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Les conversations avec l’assistant apparaissent ici pour que vous puissiez revoir questions et réponses plus tard.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Effacer toutes les sessions de l’assistant&#xa0;?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Toutes les sessions de l’assistant enregistrées seront définitivement supprimées de cet ordinateur.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Impossible d’exporter les sessions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Les sessions sont conservées jusqu’à ce que vous les supprimiez. Une session va d’un nettoyage du panneau de l’assistant au suivant.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Les sessions sont conservées pendant la durée choisie ci-dessus. Une session va d’un nettoyage du panneau de l’assistant au suivant.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, one {# session exportée} many {# de sessions exportées} other {# sessions exportées}} vers {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Aucune session ne correspond à «&#xa0;{}&#xa0;».</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sessions de l’assistant Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Session sans titre</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conserver les sessions</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Supprimer les sessions plus anciennes maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Les sessions enregistrées non utilisées pendant la durée choisie sont supprimées maintenant, avec leurs captures d’écran. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Supprimer les sessions</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Compté à partir de la dernière utilisation d’une session. Une session expirée est supprimée avec ses captures d’écran, mais jamais tant qu’elle est ouverte ou en cours d’enregistrement.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Interlocuteurs</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Masquer la conversation</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Afficher la conversation</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Arrêter la sélection de sessions</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Choisir plusieurs sessions pour leur ajouter un libellé ou les supprimer — ou appuyer longuement sur l’une d’elles dans la liste</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nouvelle session</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Enregistrer la conversation en cours et en commencer une nouvelle</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Rechercher dans les sessions</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Aucune session — les conversations apparaissent ici quand vous utilisez l’assistant.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Chaque session de cet onglet a un libellé.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>L’enregistrement des sessions est désactivé — les nouvelles conversations ne sont pas conservées. Activez-le dans Paramètres ▸ Assistant IA.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Sélection&#xa0;: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Supprimé&#xa0;: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Trouvé dans la transcription&#xa0;: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Trouvé dans une réponse&#xa0;: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Trouvé dans le modèle de session&#xa0;: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Aucune session ne correspond à «&#xa0;{}&#xa0;».</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Aucune session sans libellé ne correspond à «&#xa0;{}&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Rien ne porte encore le libellé «&#xa0;{}&#xa0;».</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Cocher toutes les sessions affichées dans la liste</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Décocher toutes les sessions</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Libellés…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Supprimer les sessions sélectionnées&#xa0;?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Une session encore en cours d’enregistrement est conservée.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Restaurer ces sessions</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Ignorer la suggestion</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Ce modèle doit être configuré avant de pouvoir être utilisé.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Le modèle local n’est pas encore téléchargé.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Invités&#xa0;: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Obtenez de l’aide en direct pendant vos appels et entretiens, ou prenez des notes de vos réunions. L’assistant transcrit la conversation au fil de l’eau — Assistance suggère quoi dire dans son panneau, et Notes de réunion rédige le résumé, les décisions et les actions à mener sur la page Réunions de l’Île. Une simple conversation avec le modèle, c’est Discussion, également dans l’Île.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Ouvrez Assistance avec «&#xa0;Afficher l’Assistant IA&#xa0;» dans le menu de l’icône d’état. Vos réunions sont sur la page Réunions de l’Île.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Chaque mode choisit son propre modèle — le modèle local, ou l’un de vos modèles des Modèles de moteur. Un modèle distant plus grand donne des réponses nettement meilleures et gère des conversations plus longues&#xa0;; les captures d’écran demandent un modèle distant qui lit les images. Vous pouvez aussi changer de modèle depuis la barre d’outils du panneau.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Discussion dans l’Île</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Modèles de session</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Un modèle de session décrit la session à l’assistant&#xa0;: le type de conversation, qui vous y êtes et tout contexte supplémentaire. Choisissez-en un dans le panneau de l’assistant — ses champs font partie des instructions de l’assistant. Les sessions fonctionnent aussi sans modèle de session.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Ajouter un modèle de session…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Les nouvelles réunions partent de</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Tout le monde sauf vous est capté sur un seul canal&#xa0;; la transcription ne peut donc pas distinguer les voix. C’est en nommant les participants qu’une action à mener peut dire qui en est responsable — les notes n’utilisent un nom que si la réunion nomme vraiment cette personne, et écrivent «&#xa0;Non attribué&#xa0;» sinon. Chaque réunion garde ensuite sa propre copie de cette configuration&#xa0;: modifiez-la pour une réunion dans son onglet Configuration, sur la page Réunions de l’Île, et toutes les autres réunions restent telles qu’elles ont été enregistrées.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Résultat de la réunion</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forme des notes</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série récurrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ex. point quotidien</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Autres participants à la réunion</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>p. ex. Maya (PM), Jonas (backend), Lea (design)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Qui vous êtes</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>p. ex. chef de produit dans l’équipe Paiements</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Le projet, l’ordre du jour, les noms de produits ou d’équipes que la transcription a tendance à déformer.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Sources audio</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Votre voix est captée par le microphone ci-dessus. Les autres participants sont captés depuis la sortie audio de cet ordinateur — choisissez l’appareil sur lequel vous entendez réellement l’appel (par ex. votre casque), ou laissez Par défaut du système pour suivre la sortie actuelle. Ces trois réglages s’appliquent au prochain démarrage de l’écoute.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Votre voix (microphone)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Les autres (son du système)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Supprimer l’écho des haut-parleurs</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Met le microphone en pause pendant que l’interlocuteur sort de vos haut-parleurs, pour qu’il ne soit pas transcrit une seconde fois. Si vous parlez en même temps, vos paroles ne sont pas captées pendant ce temps&#xa0;; avec un casque, c’est inutile.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Chaque mode d’écoute transcrit la parole et écrit son résultat dans sa propre langue, quelle que soit la langue parlée — il n’y a pas de détection automatique. Discussion suit simplement la langue dans laquelle vous écrivez.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Les questions sont détectées à partir de la ponctuation de la transcription. Vous pouvez aussi activer ou désactiver cette option depuis le panneau avec le bouton Auto. Chaque réponse automatique sollicite le moteur de l’assistant et consomme donc plus de batterie ou de crédits d’API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Répondre automatiquement aux questions</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Quand l’autre personne pose une question, l’assistant suggère une réponse de lui-même — inutile d’appuyer sur Répondre.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historique des sessions</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Enregistrer les sessions de l’assistant</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Les transcriptions, les réponses et les captures d’écran prises sont stockées uniquement sur cet ordinateur et supprimées avec la session.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panneau</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacité de la fenêtre</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Les sessions enregistrées se parcourent et s’effacent dans l’historique.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Ouvrir l’historique</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Détails de la session</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle de session</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Qui vous êtes</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>p. ex. développeur Java senior, 8 ans de backend</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexte supplémentaire</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Ces détails orientent les réponses de l’assistant pour cette session uniquement. Enregistrez une configuration réutilisable comme modèle de session dans Paramètres ▸ Assistant IA.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Gérer les modèles de session…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Aucun modèle de session</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>p. ex. entretiens Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série récurrente</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Les sessions démarrées depuis ce modèle reçoivent automatiquement ce libellé, pour qu’une année entière reste retrouvable comme une seule série. Laissez vide pour une session ponctuelle.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ex. point quotidien</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Qui vous êtes</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>L’assistant répond à partir de ce parcours — expérience, compétences et point de vue.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>p. ex. développeur Java senior, 8 ans de backend</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Autres participants</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Tout le monde sauf vous est capté sur un seul canal&#xa0;; la transcription ne peut donc pas distinguer les voix. C’est en nommant les personnes ici que l’assistant peut les distinguer dans ce qu’il écrit.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>p. ex. Priya (PM), Tom (backend), Lena (design)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexte supplémentaire</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Tout ce que l’assistant doit encore savoir ou faire — l’entreprise, le poste, les sujets à mettre en avant ou à éviter. Fait partie des instructions de l’assistant.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nouveau modèle de session</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle de session</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Interlocuteurs</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Écoute… la conversation apparaîtra ici.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Démarrez l’écoute pour voir la conversation ici.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Capture d’écran (non enregistrée)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Écoute toujours dans la session où elle a commencé — cliquer pour y revenir.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>L’assistant transcrit l’appel — cliquer pour arrêter.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Reprendre l’écoute</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Reprendre là où cette transcription s’est arrêtée — ce qui est dit ensuite y est ajouté.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Démarrer l’écoute</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Commencer à écouter l’appel.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturer l’écran pour que l’assistant voie la tâche affichée</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturer l’écran</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturer la fenêtre au premier plan pour que l’assistant voie la tâche qu’elle contient</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturer la fenêtre au premier plan</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Invités</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>modifié à la main</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Rédigé par</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Un nom compte au plus {count, plural, one {# caractère} many {# de caractères} other {# caractères}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>Le texte collé est trop long&#xa0;: seuls les noms tenant dans la limite de {count, plural, one {# caractère} many {# de caractères} other {# caractères}} ont été ajoutés.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Ajouter un participant</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Cliquer pour modifier ce nom</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>p. ex. Maya (responsable design), Tom (backend), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>Le micro n’est pas disponible.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane n’est pas autorisé à utiliser le microphone.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Pas en charge</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} avant la charge complète</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Boîtier</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>Bêta</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>{} KB</source>
        <translation>{}&#xa0;Ko</translation>
    </message>
    <message>
        <source>{} MB</source>
        <translation>{}&#xa0;Mo</translation>
    </message>
    <message>
        <source>{} GB</source>
        <translation>{}&#xa0;Go</translation>
    </message>
    <message>
        <source>{} TB</source>
        <translation>{}&#xa0;To</translation>
    </message>
    <message>
        <source>{} PB</source>
        <translation>{}&#xa0;Po</translation>
    </message>
    <message>
        <source>{count, plural, one {# byte} other {# bytes}}</source>
        <translation>{count, plural, one {# octet} many {# d’octets} other {# octets}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Demander s’il faut enregistrer</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Enregistrer automatiquement</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 secondes</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Demander, puis arrêter</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Demander après 1 heure</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Demander après 2 heures</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Demander après 3 heures</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane associe chaque enregistrement à la réunion dont il fait partie et indique qui d’autre était présent. Tout est lu dans les agendas déjà configurés sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane associe chaque enregistrement à la réunion dont il fait partie et indique qui d’autre était présent. Il lit les agendas qu’un outil de synchronisation comme vdirsyncer conserve sur cet ordinateur, un dossier par agenda dans {}, et ne se connecte lui-même nulle part.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>L’accès à l’agenda est désactivé pour Korvane.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>Aucun dossier d’agenda trouvé dans {}. Configurez un outil de synchronisation comme vdirsyncer pour y conserver vos agendas, puis cherchez à nouveau.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Aucun agenda trouvé. Ajoutez un compte dans votre application d’agenda et ils apparaîtront ici.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>Aucun agenda trouvé dans {}. Conservez-y vos agendas avec un outil de synchronisation comme vdirsyncer, un dossier par agenda, et ils apparaîtront ici.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane ne vous interrogera pas sur vos réunions et ne les enregistrera pas de lui-même. Vous pouvez toujours en enregistrer une depuis la page Réunions de l’Île.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Un compte à rebours vous interroge peu avant chaque réunion, et seul «&#xa0;Enregistrer maintenant&#xa0;» lance un enregistrement. Sans réponse de votre part, rien n’est enregistré.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>L’enregistrement démarre de lui-même peu avant chaque réunion, et Korvane l’indique. Arrêtez l’enregistrement d’une réunion dans les 30 secondes deux fois de suite et Korvane ne l’enregistrera plus de lui-même.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>Vous l’avez choisie vous-même.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Plus de demande — vous l’avez ignorée deux fois.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>Vous l’avez déjà enregistrée.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>Vous l’avez ignorée.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Une réunion</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Connecter mon agenda…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Chercher à nouveau</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane peut lire votre agenda. Il n’y écrit jamais.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Connecter mon agenda</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Agendas à surveiller</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Décocher un agenda, c’est ainsi qu’un créneau personnel cesse de ressembler à une réunion. Korvane ne devine jamais d’après le nom d’une réunion — cela ne marcherait que dans une seule langue.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Avant une réunion</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Avant le début d’une réunion</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Me laisser</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Quand un enregistrement se prolonge</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane demande toujours d’abord et vous laisse une minute pour le poursuivre. Choisissez de continuer l’enregistrement et il attend une heure de plus avant de redemander. Vos notes sont rédigées dans tous les cas.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>À la fin de la réunion</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Sans réunion prévue</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Réunions individuelles</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Ignorez une réunion deux fois et Korvane cesse de demander pour celle-ci — tout le reste continue comme avant.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Oublier ce que je lui ai appris</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Seulement quand il est clair de quelle réunion il s’agit. Deux réunions à la suite ne le sont généralement pas&#xa0;; rien n’est alors associé et vous choisissez — une session sans réunion se corrige en un clic, une session associée à la mauvaise réunion passe inaperçue. Modifier ou supprimer un événement plus tard ne change jamais un enregistrement déjà fait.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Associer la réunion à l’arrêt d’un enregistrement</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Désactivé, les noms de votre agenda ne parviennent qu’aux modèles exécutés sur cet ordinateur. Les adresses e-mail ne sont jamais stockées&#xa0;; il n’y a donc rien d’autre à envoyer.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Envoyer les noms des participants aux moteurs distants</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Connecter votre agenda</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane lit vos réunions pour qu’un enregistrement sache à laquelle il appartient, et pour que les notes puissent dire qui y a participé. Il n’écrit jamais dans votre agenda, et les noms des participants ne parviennent qu’aux modèles exécutés sur cet ordinateur, sauf si vous les autorisez pour les moteurs distants.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Avant le début d’une réunion, Korvane demande s’il faut l’enregistrer. Sans réponse de votre part, rien n’est enregistré. Vous pouvez modifier cela ici à tout moment.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Masquer le miroir caméra</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Afficher le miroir caméra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Repères de cadrage</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Paramètres du miroir caméra…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>En attente de l’accès à la caméra…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane ne peut pas utiliser la caméra</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Ouvrir les paramètres de la caméra…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>La caméra n’a pas démarré</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Masqué lors du partage d’écran</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Visible lors du partage d’écran</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Déplacer le miroir caméra</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Redimensionner le miroir caméra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Lecture d’un fichier…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Recherche de fichiers…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Recherche dans le projet…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Exécution d’une commande…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Recherche sur le Web…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Récupération d’une page…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Lecture de {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Recherche de {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Recherche du texte {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Exécution de {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Recherche de {} sur le Web…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>Utilisation de {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Copier la commande</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Faible — le plus rapide</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Moyen — équilibré</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Élevé — plus approfondi</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Très élevé — idéal pour le code</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Maximal — le plus lent</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Recherche de Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code est installé. Si une vérification échoue avec une erreur de connexion, exécutez une fois «&#xa0;claude&#xa0;» dans un terminal et connectez-vous.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code n’est pas installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Installez-le dans un terminal avec ceci, puis exécutez une fois «&#xa0;claude&#xa0;» et connectez-vous&#xa0;:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Rouvrez cette fenêtre après l’installation.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Pas encore de réponse de Claude — nouvel essai…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude est surchargé — nouvel essai…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude est limité en débit — attente avant un nouvel essai…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude a rencontré une erreur — nouvel essai…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus est le plus fort pour les raisonnements difficiles&#xa0;; Sonnet répond plus vite. L’effort fixe combien Claude lit et réfléchit avant de répondre — augmentez-le pour la profondeur, baissez-le quand vous avez besoin d’une réponse en plein appel.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Modèle Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude lit ce dossier avant de répondre, pour que l’assistant puisse parler de votre vrai projet. L’accès à vos fichiers est en lecture seule — Claude peut lire et chercher, jamais écrire.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Dossier du projet</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Ce dossier n’existe plus. Choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Aucun choisi</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Choisissez le dossier du projet que Claude doit lire.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Nettoyer les transcriptions</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Retirer les hésitations et les faux départs, corriger la ponctuation et les majuscules. Votre formulation reste intacte.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Moteur de nettoyage</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Choisissez ce qui nettoie vos transcriptions — le modèle local, ou l’un de vos modèles des Modèles de moteur. Corriger la sélection et Modifier la sélection utilisent aussi ce moteur.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Vous dites</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane insère</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Garder le modèle de nettoyage prêt</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Charge le modèle au lancement et le garde en mémoire, pour que la dictée nettoyée démarre instantanément. Utilise plus de mémoire vive tant que Korvane est ouvert.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Configurez le moteur choisi dans «&#xa0;Modèles de moteur&#xa0;» pour activer le nettoyage.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Nettoyé par le modèle choisi. Si un résultat s’éloigne de ce que vous avez dit, la transcription d’origine est conservée.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Nettoyé avec le modèle téléchargé sur cet ordinateur. Si un résultat s’éloigne de ce que vous avez dit, la transcription d’origine est conservée.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>euh alors en fait je pense qu’on devrait heu déplacer la la réunion à jeudi parce que vendredi est vraiment chargé</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Je pense qu’on devrait déplacer la réunion à jeudi, parce que vendredi est vraiment chargé.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Image {} à {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Tous les outils en lecture seule</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Seulement les outils que je coche</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Connecteurs</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Les outils marqués d’un crayon peuvent modifier des choses — créer ou modifier un ticket, publier un commentaire. L’assistant répond d’après ce qu’il entend pendant un appel&#xa0;; ne les autorisez donc que si vous acceptez qu’une phrase prononcée à voix haute y mène.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Autorisation des connecteurs</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Cet outil peut modifier des choses, pas seulement les lire.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Tout autoriser en lecture seule</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Enregistré sur cet ordinateur, mais pas encore connecté — ajouter un connecteur ne l’autorise pas. Exécutez «&#xa0;claude&#xa0;» dans un terminal, ouvrez /mcp, autorisez-le là, puis relancez la vérification.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Connecté, mais ses outils n’atteignent pas une exécution en arrière-plan&#xa0;: un connecteur configuré via claude.ai est encore en cours de rattachement au moment où Claude fixe la liste d’outils d’une exécution.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Exécutez cela dans un terminal, puis exécutez une fois «&#xa0;claude&#xa0;» et connectez-vous avec /mcp. La vérification trouvera ensuite ses outils.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Aucun connecteur trouvé. Lancez une vérification pour voir ce que ce dossier peut atteindre.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Tous les outils en lecture seule des connecteurs ci-dessous sont autorisés, y compris ceux qu’un connecteur ajoute lors d’une mise à jour ultérieure. L’assistant répond d’après ce qu’il entend pendant un appel&#xa0;; une phrase prononcée à voix haute peut donc décider de ce qu’il consulte.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude ne peut utiliser que les outils de connecteur que vous cochez ici. Tout le reste est refusé, y compris ce qu’il déciderait de vouloir en cours de réponse.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# en lecture seule} many {# en lecture seule} other {# en lecture seule}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# autorisé} many {# autorisés} other {# autorisés}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Le texte n’a pas pu être saisi&#xa0;; il est dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Serveur de nettoyage injoignable.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Téléchargez d’abord {}.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossible de joindre le serveur LLM. Est-il lancé&#xa0;?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Téléchargez d’abord le modèle de traduction.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Téléchargez d’abord le modèle de nettoyage.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Dictée abandonnée.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Aucune parole détectée.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>L’accès au microphone est refusé.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>L’accès au microphone est nécessaire pour enregistrer.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>Le bureau ne permet pas à Korvane de lire la sélection de cette application.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Vous avez changé d’application — rien n’a été corrigé.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Le texte est trop long pour être traité.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Connectez d’abord Korvane aux Rappels.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>C’est trop volumineux pour être enregistré&#xa0;: l’ensemble des paramètres ne peut pas dépasser {}. Rien n’a été modifié.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Zone de défilement et indicateur de défilement</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Chaque dictée reste sur cet ordinateur. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Progression&#xa0;: en partie, terminée, part inconnue</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>En partie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Part inconnue</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Bouton symbole&#xa0;: au repos, enfoncé</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Message instantané</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Appareil retiré</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Branché</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Débranché</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Ouvrir dans l’application par défaut</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Aucune transcription ne correspond à «&#xa0;{}&#xa0;».</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Historique Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Impossible d’écrire le fichier {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Nettoyé</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} sur {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# mot} many {# de mots} other {# mots}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Cette action supprime définitivement {count, plural, one {# transcription} many {# de transcriptions} other {# transcriptions}} de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Insérer dans l’application précédente</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Masquer l’original</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Afficher l’original (avant nettoyage)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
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
        <translation>Enregistrer l’historique des transcriptions</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Conservé uniquement sur cet ordinateur et jamais envoyé. Un moteur cloud choisi pour le nettoyage ou la traduction reçoit quand même le texte qu’il traite.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conserver les transcriptions</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Aucune transcription</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Vos dictées apparaîtront ici pour que vous puissiez les retrouver et les copier à nouveau.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Rechercher dans les transcriptions</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Effacer toutes les transcriptions&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Impossible d’exporter l’historique</translation>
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
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Arrêter sur silence</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Arrêter automatiquement l’enregistrement quand vous vous taisez.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Augmentez-la si l’enregistrement s’arrête alors que vous parlez encore&#xa0;; baissez-la si le bruit de fond le fait continuer. La parole doit atteindre le repère de l’indicateur d’entrée.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Arrêter après</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>L’enregistrement s’arrête après ce nombre de secondes de silence.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Réglage fin</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Durée minimale de parole</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Parlez au moins ce nombre de secondes avant qu’un arrêt automatique puisse se déclencher.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Échap pendant l’enregistrement</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Jouer un effet sonore</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Insertion du texte</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Saisir le texte au lieu de le coller</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Plus lent&#xa0;; pour les applications qui bloquent le collage.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Garder le texte dicté dans le presse-papiers</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Désactivé, ce que vous aviez copié revient une fois que Korvane a collé.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Annuler l’enregistrement</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Arrêter et insérer</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Échap abandonne l’enregistrement — rien n’est transcrit ni saisi.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Échap arrête l’enregistrement et insère ce que vous avez dit, comme le fait votre raccourci.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Échap passe à l’application où vous êtes, et l’enregistrement continue.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Non téléchargé</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# remplacement} many {# de remplacements} other {# remplacements}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# enregistrée} many {# enregistrées} other {# enregistrées}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>Gain&#xa0;: {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Fixez la langue que vous parlez pour que le modèle ne la transcrive pas comme une autre (par exemple de l’anglais entendu comme de l’ukrainien). Ne choisissez «&#xa0;Détecter automatiquement&#xa0;» que si vous changez de langue d’une dictée à l’autre.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fourni et mis à jour par les paquets du système. Korvane transcrit dans la langue de votre système.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>La langue parlée est détectée automatiquement.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Écran principal</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>Le seul écran allumé ne peut pas être éteint.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Ce bureau ne peut pas éteindre un écran.</translation>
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
        <translation>{} sur {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Pas encore là</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Illisible</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Ajouter à l’Île</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Choisissez les dossiers dont la page Téléchargements affiche les nouveaux fichiers.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane n’y lit que les noms, tailles et types des fichiers, et les sites d’où ils ont été téléchargés. Rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Afficher les téléchargements dans l’Île</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Les fichiers qui arrivent dans les dossiers ci-dessous — et ceux encore en téléchargement, avec le temps restant — sont listés sur la page Téléchargements, en haut de l’écran, pour les ouvrir ou les glisser dans n’importe quelle application.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Afficher la progression sur l’Île</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Pendant le téléchargement d’un fichier, un anneau en haut de l’écran montre où il en est. Pointez-le pour voir vos téléchargements.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Signaler la fin d’un téléchargement</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>Le fichier sort du haut de l’écran pendant quelques secondes. Faites-le glisser de l’Île vers n’importe quelle application.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Modèles locaux</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma tourne entièrement sur cet ordinateur — votre texte ne quitte jamais votre appareil. Il assure le nettoyage, la traduction, les outils de texte sélectionné et l’Assistant IA, sauf là où vous choisissez un modèle distant ci-dessous.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Gardez les deux si vous le souhaitez — seul le modèle marqué En service est chargé en mémoire.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>D’une version précédente de Korvane. Rien ne les utilise.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modèles distants</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Vous pouvez aussi ajouter Claude Code, qui lit un dossier de projet sur cet ordinateur avant de répondre — pour que l’Assistant IA puisse parler de votre vrai code. Claude Code doit être installé et connecté.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Aucun modèle distant ajouté.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>Contexte de {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Libérer {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Cela libère {} d’espace disque.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Ajoutez un serveur compatible OpenAI comme Ollama ou LM Studio, sur cet ordinateur ou ailleurs sur votre réseau. Votre texte lui est envoyé pour traitement — gardez-le sur cet ordinateur ({}) pour rester entièrement en local.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · de quelques secondes à quelques minutes</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Ouvrir les Modèles de moteur</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Ce modèle doit être configuré avant de pouvoir être utilisé.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>Le modèle local n’est pas encore téléchargé.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Votre texte dicté, et le texte que vous corrigez ou modifiez, est envoyé à {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>Le texte que vous traduisez — dicté ou sélectionné — est envoyé à {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>La transcription de l’appel, vos questions et les captures d’écran sont envoyées à {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>La transcription de la réunion et vos questions à son sujet sont envoyées à {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>Ce que vous écrivez dans Discussion, et les images que vous ajoutez, sont envoyés à {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nom du dossier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Emplacements</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Nom ou chemin</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sommeil</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Conduite</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Moins d’interruptions</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Sport</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Pleine conscience</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jeux</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Impossible d’écrire le fichier du modèle ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Nécessaire pour enregistrer votre voix.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Nécessaire pour le raccourci global et pour coller ou saisir le résultat.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Coller depuis d’autres applications</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Permet à Korvane de rétablir votre presse-papiers après avoir collé ce que vous avez dit. Sans cela, vos mots restent dans le presse-papiers.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Permet à l’Assistant IA et aux Notes de réunion d’entendre les autres personnes d’un appel.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Pour les captures et les enregistrements de l’écran depuis l’Île, et pour montrer votre écran à l’Assistant IA.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Lecture seule. Relie un enregistrement à la réunion dont il fait partie et propose d’enregistrer les réunions avant leur début.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Permet à un minuteur qui se termine pendant votre absence d’afficher une bannière. Sinon, les avis de Korvane attendent discrètement dans la liste des notifications.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>La session X11 l’accorde à tous les programmes&#xa0;: rien à accorder.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Un serveur de notifications sur le bus de session affiche les bannières&#xa0;: rien à accorder.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>Le moniteur de sortie de PulseAudio transporte ce que l’ordinateur joue&#xa0;: rien à accorder.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane lit les agendas de {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Cette session ne l’accorde pas aux programmes&#xa0;: Korvane a besoin d’une session X11&#xa0;; ouvrez-en une.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>Aucun dossier d’agenda trouvé dans {}.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Réessayer {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Non vérifié</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Vérifier {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane va se rouvrir dans {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>Autoriser {}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Choisissez la langue de l’interface de Korvane. Par défaut du système suit la langue de votre ordinateur. Ce changement relance Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualiser l’état</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Relancer Korvane pour changer de langue&#xa0;?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Relancer maintenant</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} sur {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Chacune sort de l’Île quelques secondes&#xa0;; pointez-en une pour la garder affichée.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Quand vous branchez ou débranchez l’adaptateur&#xa0;: la charge, et combien de temps elle durera.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Quand la batterie atteint le niveau ci-dessous — pour savoir quand débrancher.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Pleine à</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>À {} puis à {}, avec le temps restant.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Casque sans fil</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Quand il se connecte, avec sa charge.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Chaque fois que Verr. Maj s’active ou se désactive.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Quand vous branchez un lecteur ou une carte, avec un bouton pour l’éjecter — et quand vous pouvez le retirer sans risque.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Recherche des applications…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Aucune application n’est installée.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Menu de l’application</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Absente de cet ordinateur</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer à gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer à droite</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Retirer de l’Île</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Toutes les applications</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Absente de cet ordinateur</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Cliquer pour ouvrir · Glisser pour réordonner · Clic droit pour plus</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Retirer de l’Île</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Saisir pour rechercher</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Cliquer pour rechercher</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>Les touches que vous tapez recherchent des applications. Échap efface la recherche, puis revient à vos applications.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Un autre programme retient le clavier. Cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Cliquez, puis tapez le nom d’une application — dans votre langue ou en anglais</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Entrée pour ajouter ou retirer · Échap pour revenir</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Cliquer pour ajouter ou retirer une application</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Vos apps en un clic</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Ajoutez les applications que vous utilisez le plus. Un clic en ouvre une — ou la met au premier plan si elle est déjà ouverte.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Ajouter des applications favorites</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Aucune application trouvée</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutée</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Recherche des applications…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>La page «&#xa0;Applications&#xa0;» ne fait pas partie de cet exemplaire de Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Ajouter à l’Île</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Un clic sur la page «&#xa0;Applications&#xa0;» — le premier bouton à droite du milieu de l’Île — en ouvre une, ou la met au premier plan. Faites-les glisser là pour changer leur ordre.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Aucune application pour l’instant. Ajoutez-en ici, ou avec «&#xa0;Ajouter&#xa0;» sur la page «&#xa0;Applications&#xa0;» de l’Île.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Absente de cet ordinateur</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Absente de cet ordinateur</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Vos apps en un clic</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>L’Assistant IA écoute — maintenir pour arrêter</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Assistant IA — maintenir pour démarrer l’écoute</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Choisir un onglet</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro ouvert</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Arrêter {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Paramètres de l’Assistant IA…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro ouvert</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Appareils</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Aucun appareil</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Les casques, claviers et souris sans fil apparaissent ici quand ils sont connectés.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Entretien recommandé</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Mode économie d’énergie</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacité maximale</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Consommation</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Adaptateur secteur</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Aucun appareil</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Cet ordinateur</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Survolé</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Enfoncé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Moins d’animations</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Focus clavier</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Onglet</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Capsule</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Surface</translation>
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
        <translation>Résultat</translation>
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
        <translation>x au carré</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>x au cube</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>x puissance y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Élever une première valeur à la puissance d’une seconde (ou appuyer sur ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Racine y-ième de x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Racine carrée</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Calculer la racine carrée d’une valeur (ou appuyer sur Alt+V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Racine cubique</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arc sinus</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosinus</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arc cosinus</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arc tangente</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Logarithme népérien</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e puissance x</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Logarithme décimal</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 puissance x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverse</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>Factorielle de x</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Calculer la factorielle d’une valeur (ou appuyer sur&#xa0;!)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Parenthèse ouvrante</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Parenthèse fermante</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Saisir pi (3,14159…) (ou appuyer sur p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Saisir 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Changer de signe</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Changer le signe d’une valeur (ou appuyer sur Alt+Moins [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Pourcentage (ou appuyer sur %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Diviser</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Diviser (ou appuyer sur /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplier</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Multiplier (ou appuyer sur *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraire</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Soustraire (ou appuyer sur -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Additionner (ou appuyer sur +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Égal (ou appuyer sur Entrée)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Tout effacer (ou appuyer sur Échap)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Effacer le dernier chiffre ou la dernière opération saisis (appui long pour tout effacer)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Fonctions secondaires</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Afficher les fonctions alternatives de certains boutons</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Passer les angles en radians</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Passer les angles en degrés</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Virgule</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>Division par zéro impossible</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>Pas un nombre réel</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Trop grand pour être affiché</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Calcul incomplet</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie active</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Autoriser la saisie</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Cliquer pour saisir</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>Les touches que vous tapez vont à la calculatrice. Échap sur un affichage vide, ou un clic ailleurs, les rend.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Un autre programme retient le clavier, Korvane ne peut donc pas recevoir ce que vous tapez. Cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Saisir dans la calculatrice&#xa0;: chiffres, + − × ÷, Entrée pour =, ↑ pour le dernier calcul</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Saisir le résultat dans l’application où vous travaillez (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Saisir le résultat dans {} (Ctrl+Entrée)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Cliquer pour utiliser {}</translation>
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
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radians</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Aucun historique</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Coller un nombre (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Copier le résultat (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Copier le résultat</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>La caméra n’est allumée que lorsque le miroir est à l’écran, et jamais quand cet ordinateur est verrouillé. Rien n’est enregistré ni conservé. Les raccourcis clavier sont dans Paramètres ▸ Raccourci.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Aucune caméra connectée</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Vous montre comme le fait un miroir. Les autres participants à un appel vous voient toujours dans le bon sens.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Repères de cadrage</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Des lignes qui divisent l’image en tiers, pour bien vous placer avant un appel.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accès à la caméra</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Demandé à la première ouverture du miroir</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>La caméra refuse votre compte. Ajoutez-vous au groupe video, puis déconnectez-vous et reconnectez-vous.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Remettre sous l’Île</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Afficher le miroir caméra</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Masquer le miroir caméra</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Cette capture d’écran n’est plus utilisable</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Aucune capture</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Captures récentes désactivées</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Filmer une zone</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Enregistrement du fichier…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revue de design</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Demander à Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Ajouter l’image du presse-papiers (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Ajouter l’image du presse-papiers</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Capturer la fenêtre au premier plan pour que Korvane voie son contenu</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Capturer l’écran pour que Korvane voie ce qui s’y trouve</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturer la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturer l’écran</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Demandez ce que vous voulez — la conversation apparaît ici.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Fin d’une réponse dans une autre session…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Demander à Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Ligne %1 de la question</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>Qu’avons-nous décidé pour le lancement&#xa0;?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Le télécharger</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane termine une autre réponse…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Ajout de l’image…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Ajouter une image</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Nouvelle discussion</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historique des discussions</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>Rechercher dans les discussions</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Aucune discussion</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Aucune discussion ne correspond à «&#xa0;{}&#xa0;».</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Aller au dernier message</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Capture d’écran (non enregistrée)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Demander à Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Question précédente</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Question suivante</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Non lues&#xa0;: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Échéance&#xa0;: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Masqué lors du partage d’écran — vous seul voyez l’Île et l’Assistant IA. Cliquez pour les montrer.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Visible lors du partage d’écran — les autres voient l’Île et l’Assistant IA. Cliquez pour les masquer.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Masquer lors du partage d’écran</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>Au repos</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Survolé</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Cet élément n’est plus utilisable</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Aucun texte trouvé dans cette image</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Impossible de copier le texte</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copié — ce bureau ne laisse pas Korvane taper le collage</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Cliquer pour coller</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Cliquer pour coller, ou glisser dans une application</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Cliquer pour copier, ou glisser dans une application</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>De {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lecture du texte…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien de copié pour l’instant</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Aucun élément épinglé</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien ici pour l’instant</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Épinglez un élément pour le garder ici jusqu’à ce que vous le retiriez.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Copiez quelque chose et il apparaîtra ici.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>L’historique du presse-papiers est en pause.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Garder un historique de ce que vous copiez</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Les textes, liens, images, fichiers et couleurs que vous copiez attendent ici, sur cet ordinateur, d’être recollés d’un clic. Les mots de passe ne sont jamais conservés.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Activer l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Autoriser Korvane à lire le presse-papiers</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Cette session ne permet pas aux programmes de lire ce que vous copiez. Korvane tient un historique dans une session X11&#xa0;: ouvrez-en une pour le garder.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Applications ignorées</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Les éléments épinglés sont conservés jusqu’à ce que vous les retiriez.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Garder un historique du presse-papiers</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Les textes, liens, images, fichiers et couleurs que vous copiez sont conservés sur cet ordinateur, sur la page «&#xa0;Presse-papiers&#xa0;» de l’Île. Les mots de passe — tout ce qu’un gestionnaire de mots de passe marque comme secret — ne sont jamais conservés.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Accès au presse-papiers</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Garder les éléments</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 jours</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Clic sur un élément</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Le colle</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Le copie</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Effacer l’historique du presse-papiers&#xa0;?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Tout élément non épinglé est supprimé de cet ordinateur.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>Ce que vous copiez dans ces applications n’est jamais conservé. Les gestionnaires de mots de passe figurent sur la liste dès le départ.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Éléments plus anciens</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Éléments plus récents</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Cartes compactes</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Grandes cartes</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Suspendre l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Reprendre l’historique du presse-papiers</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Cette session ne permet pas à Korvane de lire ce que vous copiez&#xa0;: il tient un historique dans une session X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Retire chaque élément non épinglé</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Cliquer pour coller</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Cliquer pour copier</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Rien de copié pour l’instant</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>L’historique du presse-papiers est désactivé.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>L’historique du presse-papiers est en pause.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Copier en tant que</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>Les couleurs prélevées sont copiées en {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Copier les couleurs prélevées en {}</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>Copier %1</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Retire chaque couleur non épinglée</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Prélever une couleur n’importe où sur l’écran</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Afficher les couleurs</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Pipette — cliquer pour prélever une couleur, maintenir pour vos couleurs</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Copier en tant que</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Copier chaque couleur choisie</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>La couleur est dans le presse-papiers dès que vous cliquez, écrite selon le format choisi ci-dessus.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hexadécimal en minuscules</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Écrire les codes hexadécimaux en minuscules, comme le font de nombreuses feuilles de style.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Afficher chaque couleur sur l’Île</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Une carte avec la couleur et ses valeurs sort de l’Île pendant quelques secondes.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Effacer l’historique des couleurs…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Effacer l’historique des couleurs&#xa0;?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Toute couleur non épinglée est retirée de la page «&#xa0;Couleurs&#xa0;».</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l’historique</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Prélever une couleur ne demande aucune autorisation&#xa0;: le pointeur devient un réticule, et Korvane ne voit que la couleur sur laquelle vous cliquez. Les raccourcis clavier sont dans Paramètres ▸ Raccourci.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Aucune couleur</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Prélever à nouveau</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Prélever une couleur n’importe où sur l’écran</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Toutes les couleurs</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Toutes les couleurs prélevées, dans tous les formats</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Copiée en {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Cliquez sur une valeur pour la copier</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Hors sRGB&#xa0;: HEX, RGB, HSL et HSB donnent la couleur sRGB la plus proche. Display P3, OKLCH et les formats Swift la conservent exactement.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Cliquer pour copier en {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Aucune couleur</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Prélevez une couleur n’importe où sur l’écran. Chaque couleur prélevée est conservée ici, prête à être copiée dans n’importe quel format.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — conforme WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — conforme WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — grand texte seulement (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — trop faible pour du texte</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Texte blanc</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Texte noir</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Modification…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Ajout du rappel…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Écoute — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Dicter — maintenir pour les commandes rapides</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Votre microphone est coupé</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Impossible d’éteindre l’écran</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Assombri par Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Cet écran ne permet pas de régler sa propre luminosité&#xa0;; Korvane assombrit donc l’image à la place.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>La luminosité de cet écran ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Laisser éteint</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Rallumage dans #&#xa0;s} many {Rallumage dans #&#xa0;s} other {Rallumage dans #&#xa0;s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Éteindre — ses fenêtres passent sur les autres écrans. Il se rallume quand vous l’allumez ici, ou à la fermeture de Korvane.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Aucun écran trouvé</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Le bureau n’indique aucun écran que Korvane puisse afficher. Les écrans apparaissent ici une fois connectés.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Luminosité de {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Éteindre {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Allumer {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Mettre les écrans en veille</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Tous les écrans se mettent en veille. Bougez le pointeur ou appuyez sur une touche pour les réveiller.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Paramètres d’affichage…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Disposez les écrans et changez leur résolution dans les Paramètres.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Éclairage nocturne</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Ce fichier n’est plus là</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Impossible de copier le fichier</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Impossible de copier le lien</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Placé dans la corbeille</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Impossible de le placer dans la corbeille</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Ce fichier est encore en route</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Cliquer pour ouvrir, ou glisser dans une application. Ctrl+clic pour l’afficher dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Menu du téléchargement</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Copier le lien de téléchargement</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>{} introuvable</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane ne voit pas {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Il n’est pas encore là, ou a été déplacé, renommé ou éjecté&#xa0;: Korvane l’affichera dès qu’il sera là. Choisissez les dossiers à surveiller dans Paramètres ▸ Île ▸ Téléchargements.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane n’est pas autorisé à le lire. Choisissez les dossiers à surveiller dans Paramètres ▸ Île ▸ Téléchargements.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Voir vos téléchargements à leur arrivée</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Les fichiers qui arrivent dans votre dossier Téléchargements — et ceux encore en téléchargement, avec leur vitesse — attendent ici d’être ouverts ou glissés dans n’importe quelle application.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Afficher les téléchargements</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Recherche dans {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Tous les dossiers</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Aucun téléchargement</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Les fichiers qui arrivent dans {} apparaissent ici — ceux encore en téléchargement aussi.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Téléchargement&#xa0;: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Nouveaux fichiers</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Afficher en icônes</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Afficher en liste</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Cliquer pour ouvrir, ou glisser dans une application. Ctrl+clic pour l’afficher dans le gestionnaire de fichiers.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Suivi en direct</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Rien pour l’instant</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Carte de capture d’écran</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Glissement d’un élément</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Glissement de trois éléments</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Aucun émoji trouvé</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Effacer les plus utilisés</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>Les plus utilisés</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Smileys et personnes</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Animaux et nature</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Nourriture et boissons</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activités</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Voyages et lieux</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Teint par défaut</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Teint clair</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Teint moyennement clair</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Teint moyen</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Teint moyennement foncé</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Teint foncé</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Saisir pour rechercher</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Cliquer pour rechercher</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>Les touches que vous tapez recherchent des emoji. Échap efface la recherche, puis rend le clavier.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Un autre programme retient le clavier. Cliquez pour réessayer.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Cliquez, puis tapez ce que vous cherchez — dans n’importe quelle langue que vous utilisez, ou en anglais</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Entrée pour insérer · Maj+Entrée pour en ajouter · Ctrl+C pour copier</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Cliquer pour insérer · Maj+clic pour en ajouter · Alt+clic pour copier</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Rechercher un émoji</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Teint</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Cliquer pour insérer · Maj+clic pour en ajouter · Alt+clic pour copier</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Chargement des émojis…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Carte flottante</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>Qu’y a-t-il dans mon agenda cet après-midi&#xa0;?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Une revue de design à 14:00 et un appel avec Priya à 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Déplace l’appel à demain matin.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>C’est fait&#xa0;: l’appel est maintenant demain à 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Choisir une concentration</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Ne pas déranger — maintenir pour choisir un mode de concentration</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} est activé — cliquer pour le désactiver</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Configurer {} dans les paramètres du système</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Désactiver {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Non configuré</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Ne pas déranger</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Désactiver {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Choisissez les widgets de l’accueil, leur ordre et leur taille.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Remettre l’accueil tel que Korvane l’avait au départ.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Activez d’abord {} dans les Paramètres</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Retirer {} de l’accueil</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Tous les widgets sont sur l’accueil</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Plus de widgets</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Glisser pour réordonner · − pour retirer · + pour ajouter</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Glisser pour réordonner</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Réinitialiser l’accueil&#xa0;?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Cliquez sur + sur un widget ci-dessous pour le mettre sur l’accueil.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>Aucun widget sur l’accueil</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Ajoutez ceux que vous utilisez le plus, pour les voir d’un coup d’œil à chaque ouverture de l’Île.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Ouvrir {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Les widgets de la page d’accueil de l’Île, dans cet ordre. Faites-les glisser pour les réordonner, ou cliquez sur «&#xa0;Modifier les widgets&#xa0;» à la fin de la page dans l’Île.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Activer…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Désactivé.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>Le widget «&#xa0;À suivre&#xa0;» affiche la réunion en cours, ou celle vers laquelle vous vous dirigez, d’après les agendas que Korvane surveille déjà.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Connecter l’agenda</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Tout le monde devant votre ordinateur peut voir l’écran de verrouillage&#xa0;: les widgets au contenu privé, comme Presse-papiers, Notifications, Téléchargements et Discussion, n’y apparaissent donc jamais, pas plus que les outils utilisables seulement sur le bureau. Verrouillez l’ordinateur avec le cadenas de l’Île.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Afficher les widgets sur l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Quand cet ordinateur est verrouillé, les widgets de votre accueil apparaissent sous l’horloge, dans le même ordre, et fonctionnent comme sur l’accueil. Ce qui demande le bureau, comme ouvrir une page ou rejoindre un appel, se fait dès que vous déverrouillez.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Pas en charge</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Déconnexion sans risque</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Éjection impossible</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Vos notes sont prêtes</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>Le compte rendu est prêt</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>La transcription est prête</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Les chapitres sont prêts</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Arrêté à la fin de la réunion</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Arrêté après un long enregistrement</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Verr. Maj activé</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Verr. Maj désactivé</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microphone activé</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# rappel} many {# de rappels} other {# rappels}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Choisir la durée</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Maintenir éveillé — maintenir pour choisir la durée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Vous apparaissez comme actif — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Cet ordinateur reste éveillé — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Jusqu’à l’arrêt, en vous montrant comme actif</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Jusqu’à l’arrêt</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} restant, en vous montrant comme actif</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Rester actif</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Paramètres de Maintenir éveillé…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Tant que Maintenir éveillé est activé, Slack, Teams et les autres applications vous voient comme actif</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Tant que «&#xa0;Maintenir éveillé&#xa0;» fonctionne avec «&#xa0;Rester actif&#xa0;», cet ordinateur ne se verrouille pas non plus. «&#xa0;Maintenir éveillé&#xa0;», c’est la tasse dans l’Île.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Rester actif</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Tant que Maintenir éveillé est activé, Slack, Teams et les autres applications vous voient comme actif</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Vous apparaissez comme actif</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Jusqu’à l’arrêt</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Choisir la durée</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Verrouiller le clavier — maintenir pour choisir la durée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Clavier verrouillé — cliquer pour déverrouiller</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Jusqu’au déverrouillage</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Continuez d’appuyer…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Nettoyer l’écran</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Noircir tous les écrans et verrouiller le clavier pendant que vous les essuyez</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Maintenir Échap pour déverrouiller</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Jusqu’au déverrouillage</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Déverrouiller le clavier</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>«&#xa0;Dicter&#xa0;» est le premier des outils de l’Île — maintenez-le pour les commandes rapides. L’Assistant IA est dans la rangée du haut, après «&#xa0;Discussion&#xa0;» et «&#xa0;Réunions&#xa0;».</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Afficher la dictée sur l’Île</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Pendant que vous dictez, l’Île montre que Korvane écoute — dans la couleur de ce que vous faites —, puis travaille, puis a terminé. Pointez-la pour arrêter ou annuler. Sans Île ni pilule pour l’afficher, l’indicateur flottant est utilisé.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Réunions et Assistant IA</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>La page «&#xa0;Réunions&#xa0;», à côté de «&#xa0;Discussion&#xa0;», accueille les Notes de réunion&#xa0;: les réunions du jour et toutes les précédentes, avec leurs notes, transcriptions et configuration. Ce qu’elle affiche n’apparaît jamais dans un partage d’écran, et tant que l’Île pose une question sur une réunion ou que quelque chose est enregistré, elle reste aussi hors des partages d’écran et des enregistrements, même si vous leur avez permis de voir Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Compte à rebours jusqu’à la prochaine réunion</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Pendant les cinq dernières minutes avant une réunion, l’Île affiche un compte à rebours. Pointez-la pour rejoindre l’appel ou l’enregistrer.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Poser les questions de réunion sur l’Île</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>La question d’enregistrer une réunion à son début, et celle d’arrêter une fois qu’elle est terminée, sortent de l’Île — avec le bouton «&#xa0;Rejoindre&#xa0;» de l’appel — et l’Île indique quand les notes sont prêtes. Désactivé, les questions utilisent une fenêtre à part et la liste des notifications dit le reste.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Afficher l’Assistant IA sur l’Île</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Pendant que l’assistant écoute, l’Île l’indique, avec la durée. Pointez-la pour couper votre micro, ouvrir l’assistant ou arrêter.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume et luminosité</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>La luminosité change l’écran où se trouve le pointeur — l’écran intégré, les autres moniteurs par leur câble s’ils le permettent, et tout autre en l’assombrissant. Le rétroéclairage du clavier garde l’affichage propre au bureau.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Afficher le volume et la luminosité sur l’Île</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>Les touches de volume et de luminosité affichent leur niveau dans l’Île au lieu de l’affichage du bureau. Alt+Maj avec une touche change d’un quart de cran.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Verrouiller l’écran</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Déverrouiller pour continuer</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Recherche des paroles…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Pas de paroles synchronisées pour ce morceau</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Impossible de charger les paroles.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Afficher les paroles</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Recharger les paroles</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>Les paroles sont recherchées sur {}, un site de paroles gratuit. Il voit le titre, l’artiste, l’album et la durée du morceau, et quelle version de Korvane fait la demande, rien d’autre.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Les pochettes des morceaux qui n’en ont pas sont recherchées sur {}, qui voit le titre et l’artiste du morceau ainsi que votre région.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Barres</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Capsule</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Un long titre tient sur une ligne</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Aujourd’hui · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Hier · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Demain · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Arrêter l’enregistrement — les notes sont rédigées dès qu’il est arrêté</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Écoute toujours dans la session où elle a commencé — cliquer pour y revenir.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Enregistrer la réunion dans cette session</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Reprendre l’enregistrement</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Reprendre là où cette transcription s’est arrêtée — ce qui est dit ensuite y est ajouté.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Votre voix n’est pas transcrite — cliquer pour réactiver le micro</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Votre voix est transcrite — cliquer pour couper le micro</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro ouvert</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane demandera s’il faut l’enregistrer à son début.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane l’enregistrera à son début.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non enregistrée</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Un enregistrement de ce moment-là ne lui est pas associé.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Poser une question sur cette réunion…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Demander à propos de cette réponse</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Associer</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Retirer la capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Modifié à {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Rédigé par {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Copier ces notes</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Copier ce compte rendu</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Copier cette transcription</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Copier ces chapitres</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Notes précédentes</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Notes suivantes</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Modifier à la main — corriger un nom, supprimer une ligne, ajouter ce que le modèle a manqué</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Enregistrer en Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>La rédaction apparaît ici — produite quand vous arrêtez l’enregistrement, ou à tout moment avec le bouton ci-dessus.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Fin d’une réponse dans une autre session…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown — exactement ce que produisent «&#xa0;Copier&#xa0;» et «&#xa0;Enregistrer&#xa0;»</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Remettre la version du modèle, en abandonnant vos modifications</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>Impossible d’enregistrer «&#xa0;{}&#xa0;»&#xa0;: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} — lu en {count, plural, one {# passage} many {# de passages} other {# passages}}, car c’est plus long que le contexte de ce modèle. Un modèle à plus grande fenêtre le fait en un seul.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Rédiger la réunion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forme des notes</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# passage} many {# de passages} other {# passages}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Ouvrir en taille réelle</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Retirer la capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Enregistrement précédent</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Enregistrement suivant</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Libeller cette session</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Invités&#xa0;: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>Enregistrement démarré de lui-même&#xa0;: cette réunion est réglée pour s’enregistrer automatiquement.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Enregistrer comme mes réglages par défaut</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Démarrer les nouvelles réunions avec cette configuration. Elle reste aussi sur cette session.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Utiliser mes réglages par défaut</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Revenir à la configuration de départ des nouvelles réunions, en abandonnant celle propre à cette session.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Résultat de la réunion</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Ce que Korvane rédige quand vous arrêtez l’enregistrement, et quand vous appuyez sur le bouton au-dessus des notes.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forme des notes</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Un cours n’a ni décisions ni responsables&#xa0;; une réunion, si. En automatique, chaque session est lue pour ce qu’elle est — et les notes disent quelle forme elles ont utilisée&#xa0;; une erreur se corrige donc en un seul changement.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Autres participants à la réunion</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Depuis l’agenda</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>L’agenda n’a donné aucun nom pour le reste de l’invitation</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Rétablir la liste de participants propre à la réunion</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (responsable design), Tom (backend), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Qui vous êtes</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>p. ex. chef de produit dans l’équipe Paiements</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>Le projet, l’ordre du jour, les noms de produits ou d’équipes que la transcription a tendance à déformer.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série récurrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ex. point quotidien</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Les nouvelles réunions reçoivent automatiquement ce libellé, pour qu’une année de points quotidiens reste retrouvable comme une seule série. Effacez-le pour une réunion ponctuelle.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Dissocier la réunion</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Ce n’est pas la bonne réunion — dissocier cette session</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Langue de la conversation</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gérer les modèles…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Cette configuration appartient à cette session. Les nouvelles réunions partent de vos réglages par défaut, modifiables dans Paramètres ▸ Assistant IA.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Paramètres de l’assistant…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} sur {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Une partie de l’invitation n’a pas de nom dans l’agenda. Les notes sont averties que la liste est incomplète, pour ne pas confier une action à quelqu’un simplement parce qu’il est nommé ici.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Tous sauf vous sont captés sur un seul canal, la transcription ne peut donc pas distinguer les voix. Ces noms permettent à une action à mener de dire qui en est responsable — les notes n’en utilisent un que si la réunion nomme vraiment cette personne.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Mes réglages</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Cette réunion</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Cette session n’a pas encore été configurée, elle suit donc vos réglages par défaut. Modifier quoi que ce soit ici lui donne sa propre configuration.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Cette configuration n’appartient qu’à cette session. Vos réglages par défaut pour les nouvelles réunions sont inchangés.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>dans {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>commencée</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Ouvrir la page Réunions</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>Écoute de tous sauf vous — activez le micro pour inclure ce que vous dites dans les notes.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Démarrez l’écoute pour enregistrer la réunion. Votre propre voix reste coupée tant que vous n’activez pas le micro.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Écoute… la réunion apparaîtra ici.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Démarrez l’écoute pour enregistrer la réunion ici.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturer la fenêtre au premier plan pour que l’assistant voie la tâche qu’elle contient</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturer l’écran pour que l’assistant voie la tâche affichée</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Copier la transcription</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Arrêter la rédaction des notes — rien n’est conservé</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Autres rédactions</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Rédaction des notes…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Pas encore de notes</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Non enregistrée</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>dans {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# enregistrement} many {# d’enregistrements} other {# enregistrements}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Les notes de réunion que vous enregistrez apparaissent ici.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Historique des réunions</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Aucune réunion.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Connectez votre agenda pour voir vos réunions ici.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Connecter l’agenda</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Tous les microphones sont coupés — cliquer pour réactiver</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Couper tous les microphones — maintenir pour plus d’options</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Coupé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Dicter avec</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>À l’écoute en ce moment</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Aucune application n’utilise de microphone</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microphone activé</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Toutes les applications entendent le silence</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Le couper pour toutes les applications à la fois</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Toutes les applications entendent le silence</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} entend le silence</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} entendent le silence</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Coupé</translation>
    </message>
</context>
<context>
    <name>IslandMonitorCpuCard</name>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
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
        <translation>Disque</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Mesure…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Aucune lecture</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mélangeur de sons</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Afficher le lecteur</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Afficher dans {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Ouvrir le lecteur de musique</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Afficher la lecture en cours</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Pendant la lecture de musique, une fine bande autour de l’Île affiche le morceau. Pointez-la ou cliquez dessus pour les détails.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Chercher les pochettes en ligne</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Pour les morceaux dont le lecteur n’envoie pas de pochette, celle-ci est recherchée sur {}, qui voit le titre et l’artiste du morceau. Seulement quand «&#xa0;Afficher la lecture en cours&#xa0;» est activé&#xa0;; les morceaux qui ont leur propre pochette l’affichent dans tous les cas.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Paroles synchronisées</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>Les paroles sont recherchées sur {}, un site de paroles gratuit. Il voit le nom, l’artiste, l’album et la durée du morceau, et quelle version de Korvane le demande — rien d’autre.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Accès à la musique</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Notification de {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Pas en charge</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Branché sur secteur</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Sur batterie</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Vous pouvez débrancher l’adaptateur</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Éjecter</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Déconnexion sans risque</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Éjection impossible</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} est encore utilisé</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Téléchargé</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Verr. Maj activé</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Verr. Maj désactivé</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microphone activé</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Laisser éteint</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} avant la charge complète</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Connecté</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Les notifications en haut de l’écran sont désactivées</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Aucune notification</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Activez-les pour voir les notifications de vos applications en haut de l’écran et les retrouver ici jusqu’à la fermeture de Korvane. Elles sont lues sur cet ordinateur et jamais envoyées.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Les notifications qui arrivent en haut de l’écran sont listées ici jusqu’à la fermeture de Korvane.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Allumer</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Tout marquer comme lu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Non lues&#xa0;: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Non lues</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marquer comme non lue</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marquer comme lue</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Applications qui restent dans le coin</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>Le réglage «&#xa0;Ne pas déranger&#xa0;» de votre bureau décide toujours de ce que vous voyez. Les alertes qui attendent une réponse restent dans le coin, tout comme ce qui arrive pendant que vous dictez ou que l’Île est ouverte. Les notifications ne sont jamais écrites sur le disque, et l’Île les garde hors des partages d’écran.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Afficher les notifications sur l’Île</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Les bannières de vos applications sortent de l’Île. Votre bureau dessine ses propres bannières dans son shell, où Korvane ne peut pas les déplacer&#xa0;; elles s’affichent donc aussi dans le coin. Cliquez sur l’une d’elles dans l’Île pour l’ouvrir, ou pointez-la pour la garder affichée.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Les bannières de vos applications sortent de l’Île au lieu du coin de l’écran. Cliquez sur l’une d’elles pour l’ouvrir, ou pointez-la pour la garder affichée.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Garder une liste des notifications</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>La cloche à droite du milieu de l’Île ouvre toutes les notifications depuis le lancement de Korvane, les plus récentes en premier, celles que vous n’avez pas lues étant marquées, pour qu’aucune ne se perde quand plusieurs arrivent à la fois. Gardée en mémoire seulement&#xa0;: quitter Korvane vide la liste.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Les notifications de ces applications gardent la bannière du bureau, dans le coin de l’écran — par exemple pour une application à laquelle vous répondez souvent depuis sa bannière.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Rien de nouveau</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mélangeur de sons</translation>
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
        <translation>Lire</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Aucune lecture</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mélangeur de sons</translation>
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
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Lecture impossible</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Lecture de vos playlists…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Impossible de lire vos playlists.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Aucune playlist pour l’instant. Créez-en d’abord une dans votre lecteur de musique.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Aucune playlist pour l’instant. Créez-en d’abord une dans {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Lecture de {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Libre</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Demander à Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Afficher ou masquer</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Détacher</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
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
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Enregistrer l’écran — maintenir pour plus d’options</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Démarrage de l’enregistrement — cliquer pour annuler</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Enregistrement en pause — cliquer pour arrêter et enregistrer</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Enregistrement — cliquer pour arrêter et enregistrer</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Enregistrement du fichier…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Paramètres d’enregistrement de l’écran…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Afficher les clics</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Arrêter et enregistrer</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Arrêter et supprimer</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Enregistrement du fichier…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Ouvrir les paramètres de confidentialité…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Changer de dossier…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Afficher le dossier</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Microphone&#xa0;: activé</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Microphone&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Son du système&#xa0;: activé</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Son du système&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane a besoin de l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Cette session ne permet pas aux programmes de lire l’écran. Korvane l’enregistre dans une session X11&#xa0;: ouvrez-en une, puis réessayez.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane ne peut pas utiliser le microphone</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Aucun microphone n’est connecté. Connectez-en un, ou enregistrez sans.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Impossible d’enregistrer l’écran</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Un problème est survenu pendant l’enregistrement. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane ne peut pas enregistrer dans </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Donnez à votre utilisateur l’accès en écriture à ce dossier, ou choisissez-en un autre dans Paramètres ▸ Île ▸ Enregistrement de l’écran. Rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Donnez à votre utilisateur l’accès en écriture à ce dossier, puis réessayez. Rien n’a été enregistré.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Glissez-le dans n’importe quelle application</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Cliquer pour le lire, ou le glisser dans une application</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF prêt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Créer un GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Supprimer — l’enregistrement va dans la corbeille</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Enregistrement sauvegardé dans </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}&#xa0;: activé</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}&#xa0;: désactivé</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marquer comme terminé</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Tout est fait</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# rappel} many {# de rappels} other {# rappels}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {et # autre…} many {et # d’autres…} other {et # autres…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Nouveau rappel</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Nouveau rappel — essayez «&#xa0;Appeler Ann demain à 17&#xa0;h&#xa0;»</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Pas de date — choisissez une heure ci-dessous</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Rappel créé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Reporté</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Reprogrammer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Marquer comme non terminé</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marquer comme terminé</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane ne voit pas vos rappels</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Vos rappels, dans l’Île</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane ne peut pas lire votre dossier de rappels. Vérifiez que le dossier est lisible, et vos rappels réapparaîtront ici.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Voyez ce qui arrive à échéance, cochez-le, et ajoutez un rappel en le tapant ou en le disant. Tout reste dans votre dossier de rappels sous forme de fichiers d’agenda&#xa0;; vos autres applications d’agenda le voient donc aussi.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Afficher le dossier des rappels…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Se connecter aux Rappels</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Rien à faire aujourd’hui</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Rien de prévu</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Rien à retenir</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Tapez-en un ci-dessus, ou appuyez sur {} n’importe où et dites-le.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Tapez-en un ci-dessus — dites quand, et il sera réglé pour ce moment-là.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Rien de terminé depuis hier} many {Rien de terminé ces # derniers jours} other {Rien de terminé ces # derniers jours}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane garde vos rappels sur cet ordinateur, un fichier chacun, dans des dossiers que les agendas et les téléphones peuvent synchroniser.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Accès aux rappels</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Se connecter aux Rappels</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>Le dossier des rappels ne peut être ni lu ni écrit. Vérifiez qu’il vous appartient.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Une liste désactivée reste dans Rappels, mais l’Île la laisse de côté&#xa0;: sa page, son widget et les rappels qu’elle annonce à leur échéance.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>La liste par défaut</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Nouveaux rappels dans</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>À l’échéance d’un rappel</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>L’afficher sur l’Île</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Pour le marquer terminé ou le reporter en un clic.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Un bref carillon quand le rappel sort de l’Île.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Ajout à la voix</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Appuyez sur la touche, dites quoi retenir et quand, puis appuyez à nouveau — ou maintenez-la pendant que vous parlez. Cela fonctionne dans toutes les langues que parle Korvane, et l’Île montre ce qu’elle a compris, avec «&#xa0;Annuler&#xa0;».</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Appeler Mia demain à 17&#xa0;h</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Dans 20 minutes, sortir le linge</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Chaque lundi à 9&#xa0;h, envoyer le rapport</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Payer le loyer vendredi</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Ouvrir les Rappels</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Voir ce qui arrive à échéance et le cocher</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Se connecter aux Rappels</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Rien à faire</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Marquer comme terminé</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Rien à faire</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Chargement des rappels</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Rien d’ouvert&#xa0;: aucun gestionnaire de fichiers n’est installé</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>Le gestionnaire de fichiers n’a pas pu ouvrir le dossier</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Enregistré dans {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane n’a pas le droit d’enregistrer dans {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Impossible d’enregistrer la capture d’écran</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Aucun texte trouvé dans cette image</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Cette capture d’écran n’est plus utilisable</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Enregistré dans {} au lieu de {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF enregistré à côté de l’enregistrement</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Impossible de créer le GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Cet enregistrement est introuvable</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Enregistrement abandonné</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Rien à copier pour l’instant</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>Aucun nombre dans le presse-papiers</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>Le nombre dans le presse-papiers est trop long</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>{} introuvable</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>Impossible d’ouvrir {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} est activé</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Configurez d’abord {} dans les paramètres du système</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>Il n’y a pas de mode de concentration «&#xa0;{}&#xa0;» sur cet ordinateur</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Concentration désactivée</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Impossible de changer la concentration</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copié — ce bureau ne laisse pas Korvane taper le collage</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Cet affichage ne peut pas être capturé. Korvane capture les sessions X11&#xa0;; ouvrez-en une pour prendre des captures et des enregistrements.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Pendant un enregistrement, l’Île affiche un point rouge et la durée&#xa0;: pointez-la pour mettre en pause, arrêter ou abandonner.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Enregistrer le microphone</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Votre voix sur l’enregistrement — le microphone qu’utilise la dictée.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Enregistrer le son du système</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>Ce que joue cet ordinateur. Les sons de Korvane sont exclus.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Afficher les clics</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Un anneau là où tombe chaque clic — pour les tutoriels et les rapports de bogue.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Compte à rebours avant l’enregistrement</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Trois secondes pour se préparer, décomptées à l’écran et sur l’Île.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d’options</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Capture d’écran en cours — cliquer pour annuler</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Capture d’écran — maintenir pour plus d’options</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texte copié</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Cliquer pour l’annoter, ou la glisser dans une application</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Enregistré dans </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Épingler à l’écran</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Supprimer — le fichier enregistré va à la Corbeille</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Aucun texte trouvé</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>Rien de lisible dans cette partie de l’écran. Essayez une sélection plus grande.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Impossible de prendre la capture</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Un problème est survenu pendant la capture de l’écran.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane a besoin de l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Cette session ne laisse pas les programmes lire l’écran. Korvane prend des captures dans une session X11&#xa0;: ouvrez-en une, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Captures plus anciennes</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Captures plus récentes</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>Capturer tout l’écran dans {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturer</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récents</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Effacer les captures récentes</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Les retire de cette page. Les captures enregistrées dans un dossier restent où elles sont.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Garder les captures récentes</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Les captures sont copiées dans le presse-papiers — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Copier chaque capture dans le presse-papiers</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Les captures sont enregistrées dans {} — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Enregistrer chaque capture dans {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Aucune capture</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Celles que vous prenez arrivent ici, prêtes à être glissées dans une application.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Captures récentes désactivées</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Cliquer pour coller, ou la glisser dans une application</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Cliquer pour copier, ou la glisser dans une application</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Tant que vous ne les modifiez pas, ces réglages suivent ceux de votre bureau pour les captures d’écran. Les raccourcis clavier sont dans Paramètres ▸ Raccourci.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Chaque capture est prête à coller dès qu’elle est prise.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Enregistrer dans un dossier</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Garder aussi chaque capture dans un fichier, nommé d’après le moment de la prise.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Afficher chaque capture sur l’Île</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Une carte avec l’image sort de l’Île pendant quelques secondes — glissez-la dans une application, épinglez-la ou annotez-la.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Inclure l’ombre de la fenêtre</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Quand vous capturez une seule fenêtre.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Garder les captures récentes</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {La dernière reste} many {Les # dernières restent} other {Les # dernières restent}} sur cet ordinateur, sur la page «&#xa0;Captures d’écran&#xa0;» de l’Île, à glisser ou copier à nouveau.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Effacer les captures récentes…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Effacer les captures récentes&#xa0;?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Elles sont retirées de la page «&#xa0;Captures d’écran&#xa0;». Les captures enregistrées dans un dossier restent où elles sont.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Effacer les captures récentes</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Paramètres de l’accueil…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Paramètres de l’Assistant IA…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Paramètres des rappels…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Paramètres de la musique…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Paramètres de la batterie…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Paramètres de la luminosité…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Paramètres de la météo…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Paramètres du fond d’écran…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Paramètres de la pipette…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Paramètres des captures d’écran…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Paramètres du presse-papiers…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Paramètres des applications…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Paramètres des téléchargements…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Paramètres de la dictée…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Paramètres des notifications…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Paramètres de l’Île…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Accès requis</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# widget} many {# de widgets} other {# widgets}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# application} many {# d’applications} other {# applications}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane ne peut pas encore surveiller le clavier. Il lui faut une session X11 avec les extensions XTest et XInput, sans autre programme qui retient ses raccourcis.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Les outils du quotidien en haut de l’écran</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Les outils du quotidien en bas de l’écran</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Les outils du quotidien, là où vous les placez</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>«&#xa0;Île&#xa0;» sort du bord supérieur de l’écran. «&#xa0;Pilule&#xa0;» flotte juste sous le haut de l’écran.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>«&#xa0;Île&#xa0;» sort du bord inférieur de l’écran, ou du haut du panneau quand un panneau longe le bas. «&#xa0;Pilule&#xa0;» flotte un peu plus haut. Pour l’ouvrir, laissez le pointeur au milieu du bord inférieur.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Faites glisser l’Île par son haut n’importe où sur l’écran&#xa0;: elle reste là où vous la laissez. Elle ne s’ouvre que si vous le demandez — avec son raccourci, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Ouvrir au survol</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Quand cette option est désactivée, cliquez sur l’Île pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Repli automatique</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Ferme l’Île dès que le pointeur la quitte. Quand cette option est désactivée, cliquez ailleurs pour la fermer.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Afficher par-dessus les applications en plein écran</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Quand cette option est désactivée, l’Île ne gêne pas les vidéos, jeux et présentations en plein écran.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Glisser pour réordonner</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pilule</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Langue de la conversation</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Anglais (États-Unis)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Un très long nom de moteur qui perd des lettres en son milieu, pas à sa fin</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forme des notes</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Cours ou conférence</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Tête-à-tête</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Appel commercial ou client</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Votre rôle</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Chef de produit, recruteur…</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Responsable technique</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Impossible de rédiger les notes&#xa0;: le moteur n’a pas répondu à temps. Réessayez, ou choisissez un autre moteur dans Configuration&#xa0;; la transcription est conservée.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Retirer la capture d’écran</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copier la transcription</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mélangeur de sons</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Chronomètre — cliquer pour démarrer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Chronomètre en pause — cliquer pour reprendre, maintenir pour réinitialiser</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pause, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Chronomètre en marche — cliquer pour mettre en pause, maintenir pour réinitialiser</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>En marche, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>En pause, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>En marche, </translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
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
        <translation>{} utilisés sur {}, pression {}</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidgetLayout</name>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Moniteur système</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Minuteur — cliquer pour lancer {}, maintenir pour choisir la durée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Minuteur en marche — cliquer pour mettre en pause, maintenir pour choisir une autre durée</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Se termine à {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Minuteur en pause — cliquer pour reprendre, maintenir pour choisir une autre durée</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pause, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Temps écoulé — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Minuteur de {} terminé à {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Relancer</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Choisir la durée</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>Utilisés récemment</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Tapez le nombre, puis appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Faites défiler sur un nombre, ou cliquez dessus et tapez</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Faites défiler sur un nombre pour le changer</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Se termine à {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restant</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pause, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>«&#xa0;Planification trimestrielle avec l’équipe design&#xa0;» enregistré dans Téléchargements</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconnaître la musique</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Épingler</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} n’est pas encore dans cette version de Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Cet ordinateur peut de nouveau se mettre en veille</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Impossible de maintenir cet ordinateur éveillé</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Vous apparaissez comme actif</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Cet ordinateur reste éveillé</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Vous apparaissez comme actif pendant {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Cet ordinateur reste éveillé pendant {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Clavier déverrouillé</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Impossible de verrouiller le clavier&#xa0;: un autre programme le retient</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Clavier verrouillé — maintenir Échap pour déverrouiller</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Clavier verrouillé pendant {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Impossible de verrouiller cet ordinateur</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Minuteur réglé sur {} — se termine à {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane ne peut pas vous montrer actif&#xa0;: ce bureau ne le laisse pas déplacer le pointeur</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Partiellement nuageux, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Autoriser la saisie</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Connecter l’agenda</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Rien de prévu</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Demain · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {dans #&#xa0;min} many {dans #&#xa0;min} other {dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>Aucun dossier d’agenda n’a été trouvé dans {}. Gardez-y vos agendas avec un outil de synchronisation comme vdirsyncer, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>L’accès à l’agenda est désactivé pour Korvane.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Réunion sans titre</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# plus tard aujourd’hui} many {+# plus tard aujourd’hui} other {+# plus tard aujourd’hui}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Île</translation>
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
        <translation>Commencer à dicter</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Écoute — cliquer pour arrêter</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Toutes les applications entendent le silence</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Réactiver</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Coupé</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Pas d’écoute</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Démarrer l’écoute</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Arrêter {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Impossible d’utiliser cette image</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Ajouter à l’Île</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Choisissez des images pour votre fond d’écran, ou des dossiers d’images.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Il n’y a pas de couleurs ici.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Il n’y a pas d’images ici.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Tous les écrans</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Remettre le fond d’écran précédent</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Cliquez sur une image pour en faire votre fond d’écran.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Cliquez sur une image pour l’utiliser sur {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Cliquez sur une image pour l’utiliser sur tous les écrans.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Ce dossier n’est plus là.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux ne permet pas à Korvane de voir les images de ce dossier.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Ouvrir les paramètres de confidentialité…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>Ce dossier ne contient pas encore d’images.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Ajouter à l’Île</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Choisissez des images pour votre fond d’écran, ou des dossiers d’images.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Choisissez les dossiers d’images qu’affiche la page «&#xa0;Fond d’écran&#xa0;».</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>La page «&#xa0;Fond d’écran&#xa0;», à gauche du milieu de l’Île, applique les images du bureau, ses couleurs et vos propres images.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Afficher sur tous les espaces de travail</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Une image choisie dans l’Île va sur chacun de vos espaces de travail, pas seulement sur celui à l’écran.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Chaque écran reçoit une nouvelle image tirée au hasard dans la collection. Le fond d’écran ne change que pendant que Korvane tourne.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Vos images</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>La page «&#xa0;Fond d’écran&#xa0;» affiche les images de ces dossiers après celles du bureau. Korvane lit les images uniquement pour les afficher en petit. Rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Fond d’écran actuel</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Ajouter des images ou des dossiers…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Ajustement de l’image</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Plus de fonds d’écran dans les Paramètres…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Non autorisé</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Source des données météo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Max. {} Min. {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Récupération de la météo…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Utiliser ma position</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Localisation désactivée pour Korvane.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Ouvrir les paramètres…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>La météo n’est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Maint.</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>{} de risque de précipitations</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Max. {}, min. {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Vent {}, direction {}, rafales jusqu’à {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Vent {}, direction {}</translation>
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
        <translation>Protection solaire jusqu’à {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Protection solaire de {} à {}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Lever du soleil {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Coucher du soleil {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Ressenti {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Humidité {}, point de rosée {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} prévus dans les 24 prochaines heures</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Choisir une ville…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Autorisez Korvane à utiliser votre position, ou saisissez une ville dans les Paramètres.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Autorisez Korvane à utiliser votre position.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Utiliser ma position</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Localisation désactivée pour Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Ouvrir les paramètres de confidentialité…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Impossible d’obtenir la météo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>La météo n’est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Récupération de la météo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Récupération de la météo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Début de la pluie dans #&#xa0;min} many {Début de la pluie dans #&#xa0;min} other {Début de la pluie dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Début de la neige dans #&#xa0;min} many {Début de la neige dans #&#xa0;min} other {Début de la neige dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Début des précipitations dans #&#xa0;min} many {Début des précipitations dans #&#xa0;min} other {Début des précipitations dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Fin de la pluie dans #&#xa0;min} many {Fin de la pluie dans #&#xa0;min} other {Fin de la pluie dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Fin de la neige dans #&#xa0;min} many {Fin de la neige dans #&#xa0;min} other {Fin de la neige dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Fin des précipitations dans #&#xa0;min} many {Fin des précipitations dans #&#xa0;min} other {Fin des précipitations dans #&#xa0;min}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Pluie pendant l’heure à venir</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Neige pendant l’heure à venir</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Précipitations pendant l’heure à venir</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Pluie probable vers {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Neige probable vers {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Précipitations probables vers {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Prévisions heure par heure</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Heures suivantes</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Heures précédentes</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Source des données météo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Mis à jour à l’instant</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Mis à jour {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Ma position</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Heure locale à {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane a besoin de votre position.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Utiliser ma position</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Localisation désactivée pour Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Ouvrir les paramètres de confidentialité…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Mise à jour impossible.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>La météo n’est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Afficher la météo</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>La météo là où vous êtes, sur l’accueil et sur une page à part. Rien n’est consulté tant que vous n’avez pas connecté une position ci-dessous.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Fixée sur une ville</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Utiliser ma position</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Les services de localisation sont désactivés pour Korvane. Activez-les dans les paramètres du système, ou saisissez une ville ci-dessous.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Suivre cet ordinateur</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Lieu introuvable.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Données météo fournies par Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>Le morceau en cours dans votre lecteur de musique, avec ses commandes.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>La météo là où vous êtes.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>La réunion en cours, ou la prochaine.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Poser une question à Korvane.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Démarrer ou arrêter l’Assistant IA.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Lancer la dictée d’un clic.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Couper tous les microphones à la fois.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconnaître la musique</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Découvrir ce qui passe autour de vous.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Chrono­mètre</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Démarrer, mettre en pause et réinitialiser un chronomètre.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Lancer un minuteur et le regarder décompter.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Empêcher cet ordinateur de se mettre en veille.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Verrouiller le clavier</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Verrouiller le clavier pendant que vous le nettoyez.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Activer ou désactiver une concentration.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Faire une capture d’une partie de l’écran.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Enregistrer l’écran.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Prélever une couleur n’importe où sur l’écran.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Vous voir dans un miroir flottant avant un appel.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>Ce que vous avez copié en dernier.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>Le dernier résultat, à un clic de la calculatrice.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Émojis</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Les émojis que vous utilisez le plus.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Les applications que vous gardez en haut de l’écran.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Télé­chargements</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Vos derniers téléchargements, à ouvrir ou glisser dans une application.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>L’occupation du processeur et de la mémoire.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Écrans</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>La luminosité de vos écrans, à portée de glissement.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>La charge de cet ordinateur.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Combien vous n’en avez pas lu, et de quelles applications.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Verrouiller cet ordinateur d’un clic.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Votre fond d’écran, et un nouveau d’un clic.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Ce qui arrive à échéance aujourd’hui, à un clic.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Retirer de l’accueil</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Avancer</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Reculer</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Ajouter à l’accueil</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Jusqu’à l’arrêt</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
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
        <translation>Maj</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>KP Enter</source>
        <translation>Pavé num. Entrée</translation>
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
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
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
        <translation>Pavé num. 0</translation>
    </message>
    <message>
        <source>KP 1</source>
        <translation>Pavé num. 1</translation>
    </message>
    <message>
        <source>KP 2</source>
        <translation>Pavé num. 2</translation>
    </message>
    <message>
        <source>KP 3</source>
        <translation>Pavé num. 3</translation>
    </message>
    <message>
        <source>KP 4</source>
        <translation>Pavé num. 4</translation>
    </message>
    <message>
        <source>KP 5</source>
        <translation>Pavé num. 5</translation>
    </message>
    <message>
        <source>KP 6</source>
        <translation>Pavé num. 6</translation>
    </message>
    <message>
        <source>KP 7</source>
        <translation>Pavé num. 7</translation>
    </message>
    <message>
        <source>KP 8</source>
        <translation>Pavé num. 8</translation>
    </message>
    <message>
        <source>KP 9</source>
        <translation>Pavé num. 9</translation>
    </message>
    <message>
        <source>KP .</source>
        <translation>Pavé num. .</translation>
    </message>
    <message>
        <source>KP *</source>
        <translation>Pavé num. *</translation>
    </message>
    <message>
        <source>KP +</source>
        <translation>Pavé num. +</translation>
    </message>
    <message>
        <source>KP /</source>
        <translation>Pavé num. /</translation>
    </message>
    <message>
        <source>KP -</source>
        <translation>Pavé num. -</translation>
    </message>
    <message>
        <source>KP =</source>
        <translation>Pavé num. =</translation>
    </message>
    <message>
        <source>AudioRaiseVolume</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Sourdine</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Jusqu’au déverrouillage</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Plus de 100 langues</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Langues du système</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# langue} many {# de langues} other {# langues}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Langues prises en charge</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fourni et mis à jour par les paquets du système. Korvane transcrit dans la langue de votre système.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>La langue parlée est détectée automatiquement.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Transcrit plus de 100 langues en écritures latine, cyrillique, CJK et autres.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Faites glisser les coins pour recadrer, puis appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Annuler (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Rétablir (Maj+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Impossible de copier l’image&#xa0;: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>Impossible d’enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Garder les modifications de cette capture d’écran&#xa0;?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Vos modifications seront perdues si vous ne les gardez pas.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Ne pas garder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Garder les modifications</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>L’image n’a pas pu être convertie.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>Le recadrage est en dehors de l’image.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>L’image annotée n’a pas pu être créée.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Ovale</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stylo</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Étape numérotée</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelliser</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Épais</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Enregistrement — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Arrêté — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Début dans {} — dites si vous voulez l’enregistrer</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Enregistrement automatique prévu. Vous pouvez changer cela dans les Paramètres.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Enregistrement de cette réunion.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>La réunion est terminée. Arrêt dans {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Aucune réunion n’est prévue. Arrêt dans {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Passée — rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Pas de réponse, rien n’a donc été enregistré.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Enregistrement en cours. Korvane redemandera dans une heure.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Arrêté. Korvane enregistrera cette réunion de lui-même moins souvent.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Enregistrement arrêté. Vos notes sont enregistrées.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Enregistrer maintenant</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Enregistrement — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane l’a lancé parce que cette réunion est réglée pour s’enregistrer automatiquement. Modifiez cela dans Paramètres ▸ Agenda.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Enregistrement en cours</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Arrêté — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane a arrêté cet enregistrement après une longue durée. Modifiez cela dans Paramètres ▸ Agenda.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane a arrêté cet enregistrement car la réunion était terminée. Modifiez cela dans Paramètres ▸ Agenda.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Indicateur de niveau d’entrée</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Terminez la dictée en cours avant de réinstaller ce modèle.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Espace disque insuffisant. {} libres nécessaires&#xa0;; {} disponibles.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane ne peut pas joindre le serveur de modèles pour le moment. Rien n’a été supprimé.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Langues prises en charge</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Chercher à nouveau</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Chercher à nouveau %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Réessayer %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Sélectionner %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>Réinstaller %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Télécharger à nouveau les fichiers de ce modèle</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Supprimer le modèle téléchargé</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Réinstaller le modèle</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Ses modèles de langue sont fournis par les paquets du système&#xa0;: installez pocketsphinx-en-us (ou le paquet de votre langue) avec le gestionnaire de paquets, puis cherchez à nouveau.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Supprimer {}&#xa0;?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Cela libère {} d’espace disque. Vous pouvez le retélécharger à tout moment.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>Réinstaller {}&#xa0;?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Cela supprime d’abord les fichiers actuels, puis télécharge à nouveau {}. La reconnaissance vocale sera indisponible jusqu’à la fin.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>Le modèle actif transcrit votre voix sur l’appareil. Rien n’est envoyé à un serveur.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Fichiers d’un modèle vocal que Korvane ne propose plus. Ils sont conservés jusqu’à ce que vous les supprimiez, car d’autres applications de cet ordinateur peuvent aussi les utiliser.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>D’une version précédente de Korvane. Korvane ne les utilise plus.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Garder le modèle prêt</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Charge le modèle actif au lancement et le garde en mémoire, pour que votre première dictée démarre instantanément. Utilise plus de mémoire vive tant que Korvane est ouvert.</translation>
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
        <translation>{} tr/min</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Chaud</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Très chaud</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Trop chaud</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>Processeur</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Énergie</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Activé jusqu’au lever du soleil</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Activé jusqu’à demain</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Activé jusqu’à plus tard</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Bienvenue dans Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Gardez vos outils du quotidien dans votre Île. Parlez partout où vous pouvez écrire. Obtenez de l’aide pendant chaque appel.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Parlez partout où vous écrivez</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Vos mots apparaissent là où vous écrivez — dans n’importe quelle application</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Sélectionnez du texte, appuyez sur une touche</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Corrigez-le, réécrivez-le à la voix ou traduisez-le — dans n’importe quelle application</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Découvrez l’Assistant IA</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un assistant pour les appels, les notes de réunion et la discussion</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Les outils du quotidien en haut de l’écran</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Préparez-vous à dicter</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane a besoin de deux autorisations pour vous entendre et écrire à votre place.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Essayez maintenant</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Cela fonctionne de la même façon dans toutes les applications.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>Tout est prêt&#xa0;!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane se trouve dans la zone de notification et dans votre Île.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane a besoin de votre microphone pour vous entendre.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Commencer à dicter</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Étape {} sur {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Terminez les étapes ci-dessus pour continuer.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Comment décliner poliment une réunion&#xa0;?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Demandez ce que vous voulez…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Réponse suggérée</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>À demain, neuf heures.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Retrouvons-nous à quinze heures pour faire le point sur le lancement.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>j’ai allé à la réunion hier et j’ai oublier mes note</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Je voulais juste vous prévenir rapidement que je ne pourrai malheureusement pas venir à la réunion demain après-midi.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Bravo — votre sélection a été corrigée.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Bravo — votre sélection a été réécrite.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Bravo — ça marche&#xa0;! Vos mots apparaissent ici même.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Appuyez sur les touches, dites une phrase, puis appuyez à nouveau.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Appuyez deux fois sur la touche, dites une phrase, puis appuyez encore deux fois.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Maintenez la touche, dites une phrase, puis relâchez-la.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Appuyez sur les touches, parlez, puis appuyez à nouveau — la traduction est saisie pour vous.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Appuyez deux fois sur la touche, parlez, puis appuyez encore deux fois — la traduction est saisie pour vous.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Maintenez la touche, parlez, puis relâchez-la — la traduction est saisie pour vous.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Avec le texte sélectionné, appuyez sur les touches.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Avec le texte sélectionné, appuyez deux fois sur la touche.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Avec le texte sélectionné, appuyez sur la touche.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Avec le texte sélectionné, appuyez sur les touches, dites «&#xa0;raccourcis-le&#xa0;», puis appuyez à nouveau.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Avec le texte sélectionné, appuyez deux fois sur la touche, dites «&#xa0;raccourcis-le&#xa0;», puis appuyez encore deux fois.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Avec le texte sélectionné, maintenez la touche, dites «&#xa0;raccourcis-le&#xa0;», puis relâchez-la.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Passer la visite</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Vous avez ouvert l’Île.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Pointez le haut de l’écran pour l’ouvrir.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Actions à mener</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Écoute…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Éditeur d’essai</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Celui-ci a besoin du modèle d’IA.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modèle d’IA</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Changer le raccourci…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Vos raccourcis sont prêts dès que vous ouvrez une session.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>j’ai allé à la réunion hier et j’ai oublier mes note</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Je suis allé à la réunion hier et j’ai oublié mes notes.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Je voulais juste vous prévenir rapidement que je ne pourrai malheureusement pas venir à la réunion demain après-midi.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Désolé, je ne pourrai pas venir demain après-midi.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Pourriez-vous m’envoyer le rapport avant midi&#xa0;?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Raccourcis-le</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Coller depuis d’autres applications</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Ouvrir les paramètres…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>Le téléchargement n’a pas abouti.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Transforme votre voix en texte, sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modèle d’IA</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Alimente la traduction, les corrections de texte et l’Assistant IA.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Demandées quand une fonction en a besoin pour la première fois — ou autorisez-les maintenant.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Appuyez sur votre combinaison de touches pour démarrer et arrêter l’enregistrement.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Appuyez deux fois sur la touche de modification pour démarrer, encore deux fois pour arrêter.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Maintenez la touche de modification pour enregistrer&#xa0;; relâchez-la pour insérer le texte.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Maintenir pour enregistrer une traduction&#xa0;; relâcher pour l’insérer.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Appuyer pour enregistrer et traduire dans votre langue cible.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Appuyer pour corriger le texte sélectionné. (Ici, maintenir équivaut à un simple appui.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Appuyer pour corriger le texte sélectionné.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Maintenez pendant que vous dites votre consigne&#xa0;; relâchez pour l’appliquer.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Appuyez, dites votre consigne, puis appuyez à nouveau pour l’appliquer.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>Le serveur du modèle a renvoyé une erreur ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>Le fichier téléchargé ne correspond pas à ce qu’attendait Korvane.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Espace disque insuffisant. {} libres nécessaires&#xa0;; {} disponibles.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Impossible de lire le fichier téléchargé.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>Impossible de joindre {} sur votre réseau local. S’il est lancé, vérifiez que le pare-feu de cet ordinateur laisse Korvane y accéder.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>Le serveur LLM a renvoyé une erreur ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Cette conversation dépasse la fenêtre de contexte du modèle. Réglez la fenêtre dans Paramètres ▸ Modèles de moteur, ou choisissez un modèle qui en a davantage.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Aucun serveur LLM configuré. Ajoutez-en un dans les Paramètres.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Téléchargez d’abord le modèle local.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossible de joindre le serveur LLM. Est-il lancé&#xa0;?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>Le serveur LLM n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>Le serveur LLM a refusé la clé d’API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>Le modèle choisi n’est pas disponible sur le serveur.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>Le serveur LLM a renvoyé une réponse vide.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>Le modèle a dépensé tous ses jetons à réfléchir. Essayez de désactiver le raisonnement ou utilisez un autre modèle.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>Le modèle local ne voit pas les captures. Choisissez dans les Paramètres un modèle distant qui lit les images.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>Le texte est trop long pour être traité.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Le traitement local a échoué.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code n’est pas installé. Installez-le, puis configurez-le dans Paramètres ▸ Modèles de moteur.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code n’est pas connecté. Ouvrez un terminal, exécutez «&#xa0;claude&#xa0;» et connectez-vous une fois.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>Le dossier que lit ce modèle n’existe plus. Choisissez-le à nouveau dans Paramètres ▸ Modèles de moteur.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude ne répond pas pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude est surchargé pour le moment. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude est limité en débit pour le moment. Réessayez bientôt.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude n’a pas terminé à temps. Réessayez.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>Le serveur LLM a envoyé sa réponse en flux, ce que Korvane ne sait pas lire. Désactivez le streaming pour ce modèle sur le serveur.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Cette conversation dépasse la fenêtre de contexte du modèle ({count, plural, one {# jeton} many {# de jetons} other {# jetons}}). Réglez une fenêtre plus grande dans Paramètres ▸ Modèles de moteur, ou choisissez un modèle qui en a davantage.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Nettoyage de texte local qui retire les hésitations et corrige la ponctuation dans plus de 140 langues, y compris celles que les autres modèles locaux ne couvrent pas.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Plus de 140 langues</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6&#xa0;Go</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>Deux fois la taille de E2B, pour une traduction plus solide et un meilleur respect des consignes. Plus lent à chaque requête, et un téléchargement plus gros.</translation>
    </message>
    <message>
        <source>≈ 4.2 GB</source>
        <translation>≈ 4,2&#xa0;Go</translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation>Le dossier du modèle n’a pas pu être créé ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Le modèle n’a pas pu être mis en place ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Mise à jour impossible&#xa0;: {} Votre modèle actuel n’a pas été modifié.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>En service</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Réessayer %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Télécharger %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Mettre à jour %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Supprimer le modèle téléchargé</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Mettre à jour le modèle</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Version {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Supprimer {}&#xa0;?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Cela libère {} d’espace disque. Vous pouvez le retélécharger à tout moment.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>Mettre à jour {}&#xa0;?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Télécharge {}. Votre version actuelle continue de fonctionner jusqu’à ce que la nouvelle soit vérifiée.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Vous êtes sur une connexion limitée.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Le texte est trop long pour être traité.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconnaissance vocale</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>La dictée, l’Assistant IA et les réunions sont transcrits sur cet ordinateur. Votre voix n’est jamais envoyée.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Ce que Korvane conserve</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Transcriptions, notes, enregistrements, captures d’écran, historique du presse-papiers et statistiques sont stockés uniquement sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Lu sur cet ordinateur et jamais modifié.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Avec les Rappels connectés, vos listes de rappels sont lues sur cet ordinateur, et modifiées (ajout, coche, déplacement) uniquement à votre demande. Vos autres appareils les reçoivent par ce qui synchronise ces listes, comme pour tout rappel. Rien d’autre n’est envoyé.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>Le miroir caméra affiche votre caméra sur cet ordinateur tant qu’il est ouvert à l’écran, et jamais quand l’ordinateur est verrouillé. Rien n’est enregistré, sauvegardé ni envoyé.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Avec les notifications en haut de l’écran, chaque bannière de vos applications est lue sur cet ordinateur pour l’y afficher. La page Notifications les garde en mémoire jusqu’à la fermeture de Korvane. Rien n’est écrit sur le disque ni envoyé.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Avec les Téléchargements activés, les noms, tailles et types des fichiers des dossiers choisis, et les sites d’où ils viennent, sont lus sur cet ordinateur pour les lister en haut de l’écran. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>La page Fond d’écran lit les images et dossiers que vous avez ajoutés sur cet ordinateur, pour les afficher en petit. Rien n’est envoyé.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Moteurs d’IA</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Chaque fonction s’exécute sur le moteur choisi pour elle dans les Paramètres. Le modèle intégré, ou un serveur sur cet ordinateur comme Ollama ou LM Studio, n’envoie rien&#xa0;; un fournisseur cloud reçoit le texte que la fonction traite.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Noms des participants</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Les noms de votre agenda sont envoyés à {} avec la réunion. Désactivez cela dans Paramètres ▸ Agenda.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Titres des sessions</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>À la fin d’une session, sa transcription et les noms de vos séries sont envoyés à {} pour lui donner un titre et un résumé.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Pour répondre, Claude peut aussi chercher et ouvrir des pages Web. Il ne peut pas modifier vos fichiers. Vos paramètres Claude Code décident où vont ses exécutions — Anthropic ou un autre fournisseur.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Au lancement, Korvane peut aussi lui demander quels connecteurs il peut utiliser.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Fonctions en ligne</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>Le service météo reçoit le lieu pour lequel vous avez demandé la météo. Le service de cartes aussi, pour nommer la ville et son fuseau horaire — ou la ville que vous avez tapée, pour la trouver.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) reçoit le titre, l’artiste, l’album et la durée du morceau en cours, et quelle version de Korvane fait la demande.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Pochettes</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Pour un morceau dont le lecteur n’affiche pas de pochette, le service iTunes Search ({}) reçoit son titre, son artiste et votre région, pour en trouver une.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconnaître la musique</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam reçoit une empreinte du son — uniquement quand vous appuyez sur Reconnaître la musique. Ajouter à Shazam enregistre le morceau dans votre propre bibliothèque Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane lui-même</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane demande automatiquement à {} s’il existe une version plus récente.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane demande à {} s’il existe une version plus récente uniquement quand vous vérifiez.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Téléchargements de modèles</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face fournit les modèles vocaux et de langage que vous téléchargez. Le modèle vocal propre au système est installé par son gestionnaire de paquets.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Rien n’est envoyé&#xa0;: le serveur à l’adresse {} est sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Rien n’est envoyé&#xa0;: il tourne sur cet ordinateur.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>De même que les fichiers que Claude lit dans «&#xa0;{}&#xa0;».</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Inutilisé</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Envoyé à {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Confidentialité en détail</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Ce qui reste sur cet ordinateur, et ce qui va où, selon la configuration actuelle de Korvane.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>L’IA tourne aussi sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>Le texte pour {} est envoyé à {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>Le texte pour {} quitte cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>Ouvrir {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Laisser le modèle décider</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · Non téléchargé</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Dicter</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Impossible de joindre le serveur LLM. Est-il lancé&#xa0;?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Téléchargez d’abord le modèle vocal.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Téléchargez d’abord le modèle de traduction.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Téléchargez d’abord le modèle de nettoyage.</translation>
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
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texte sélectionné</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Local · Mise à jour disponible</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Local · partagé par toutes les fonctions</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Local · Non téléchargé</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Lit un dossier de projet · de quelques secondes à quelques minutes</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Afficher la traduction dans</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Moteur de nettoyage</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Utilisé pour chaque dictée, traduite ou non.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Utilisé pour chaque dictée.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Utilisé par le nettoyage, Corriger la sélection et Modifier la sélection.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Utilisé par Traduire la dictée et Traduire la sélection.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane ne peut pas atteindre vos rappels.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Ce rappel n’existe plus.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Cette liste ne peut pas être modifiée.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Rappel créé, sans date.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Rappel réglé pour {}</translation>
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
        <translation>Ce soir</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Ce week-end</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>La semaine prochaine</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sans date</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Répétition</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Planifiés</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>«&#xa0;{}&#xa0;» ajouté</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>«&#xa0;{}&#xa0;» terminé — suivant&#xa0;: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>«&#xa0;{}&#xa0;» terminé</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>«&#xa0;{}&#xa0;» déplacé&#xa0;: {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>«&#xa0;{}&#xa0;» n’a plus de date</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Renommé en «&#xa0;{}&#xa0;»</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>«&#xa0;{}&#xa0;» supprimé</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>«&#xa0;{}&#xa0;» marqué comme non terminé</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Choisissez votre serveur ou votre fournisseur pour préremplir l’adresse ci-dessous.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Le nom de ce moteur dans les sélecteurs de modèle de l’assistant.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>Le nom du modèle tel que votre serveur l’indique (par ex. dans Ollama ou LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>La fenêtre de contexte est la quantité de conversation que le modèle peut contenir, en jetons. Tester la connexion la remplit quand le serveur l’indique&#xa0;; sinon, saisissez-la, ou laissez le champ vide et une valeur prudente par défaut est utilisée. Une valeur juste permet de résumer les longues réunions en aussi peu de passages que possible.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Ce fournisseur exige une clé d’API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nom du modèle</translation>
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
        <translation>Fenêtre de contexte</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Supprimer ce modèle&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>La clé d’API enregistrée n’a pas pu être lue&#xa0;: {} Elle est conservée telle quelle, sauf si vous en tapez une nouvelle.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Une clé d’API ne peut pas contenir de saut de ligne.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Connecté · {count, plural, one {# modèle} many {# de modèles} other {# modèles}} · {window, plural, one {contexte de # jeton} many {contexte de # de jetons} other {contexte de # jetons}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Connecté · {count, plural, one {# modèle} many {# de modèles} other {# modèles}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Joignable, mais «&#xa0;{}&#xa0;» n’est pas listé sur le serveur.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Prêt · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Prêt · {version} · {count, plural, one {# connecteur} many {# de connecteurs} other {# connecteurs}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>La clé d’API n’a pas pu être enregistrée, donc rien ne l’a été&#xa0;: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>La clé d’API n’a pas pu être supprimée, le modèle a donc été conservé&#xa0;: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Agents locaux</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Serveurs locaux</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Fournisseurs cloud</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>Le port doit être un nombre entier de 1 à 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>La fenêtre de contexte doit être un nombre entier de jetons de {least, number} à {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Clé d’API (facultative)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code est configuré pour utiliser {} sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Votre conversation et les fichiers que Claude lit dans ce dossier vont à Anthropic, ou là où vos paramètres de Claude Code les envoient.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Votre conversation, et les fichiers que Claude lit dans «&#xa0;{}&#xa0;», vont à {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude peut aussi rechercher et ouvrir des pages web. Il peut lire ce dossier et y chercher, mais pas modifier vos fichiers.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Ce serveur n’est pas sur cet ordinateur, votre texte quitte donc votre appareil — et il est envoyé par une connexion non chiffrée.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Ce serveur n’est pas sur cet ordinateur, votre texte quitte donc votre appareil.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Rétablir la valeur par défaut</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Expression prononcée</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Supprimer la règle</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Continuez d’appuyer…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Maintenez Échap encore un peu</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Maintenez Échap pour terminer</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Nettoyage de l’écran</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>Le clavier est verrouillé et l’écran est noir&#xa0;: vous pouvez essuyer les deux. Les traces se voient mieux sur du noir.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Enregistrement de l’écran {} à {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 — le plus compatible</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC — fichiers plus petits</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Faites glisser sur la partie de l’écran à enregistrer</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Cliquez sur la fenêtre à enregistrer</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Enregistrer tout l’écran</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Cliquez sur la fenêtre à enregistrer</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Faites glisser sur la partie de l’écran à enregistrer</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Appuyez sur Espace pour tracer une zone</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Appuyez sur Espace pour choisir une fenêtre</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Enregistrer tout l’écran</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Enregistrer une fenêtre</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Enregistrer une zone</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>L’autorisation d’enregistrer l’écran est nécessaire. Cette session ne permet pas aux programmes de lire l’écran&#xa0;: Korvane l’enregistre dans une session X11&#xa0;; ouvrez-en une, puis réessayez.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Aucune fenêtre à capturer — seul Korvane est ouvert sur cet écran.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Impossible de capturer l’écran.</translation>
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
        <translation>Capture d’écran {} à {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Ouvrir en taille réelle</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Répondre à propos de cette image</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Répondre à propos de cette capture d’écran</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Annotation — </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Faites glisser sur ce que vous voulez capturer</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Cliquez sur la fenêtre à capturer</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Capturer tout l’écran</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Faites glisser sur du texte pour le copier</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Capture épinglée</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Rendre opaque</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Rendre transparent</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Taille de la capture en pixels</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Généralement votre propre langue, puisque c’est un texte étranger que vous lisez. Votre texte sélectionné n’est jamais modifié.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduire le texte sélectionné en</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Corriger la sélection et Modifier la sélection utilisent le moteur de nettoyage, et Traduire la sélection le moteur de traduction. Avec le modèle local, rien ne quitte cet ordinateur.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Moteur de nettoyage</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Moteur de traduction</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Sélectionnée</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Non sélectionnée</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nom de la session</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Libeller cette session</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Ce n’est pas la bonne réunion — dissocier cette session</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Dissocier la réunion</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Libellés…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Invités&#xa0;: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Enregistrement — nommé à la fin de la réunion</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Enregistrement — nommé à la fin de la session</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Résumé…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Sélectionnée — cliquer pour désélectionner</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Cliquer pour sélectionner cette session</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Cette conversation est ouverte et en cours d’enregistrement</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Cette conversation est toujours en cours d’enregistrement — cliquer pour y revenir</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Cette conversation est ouverte dans le panneau</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Ouvrir cette session</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Ranger cette session dans cette réunion</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Ranger cette session dans cette série</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Accès requis</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Paramètres de Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Les paramètres {} ne sont pas encore dans cette version de Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>Le modèle local se télécharge depuis la barre de question quand vous en avez besoin pour la première fois.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modèle vocal</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modèle de reconnaissance vocale</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Garder le modèle prêt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Réinstaller</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Langues</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Arrêter sur silence</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Arrêter après</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Réglage fin</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Durée minimale de parole</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Échap pendant l’enregistrement</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Jouer un effet sonore</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Saisir le texte au lieu de le coller</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Garder le texte dicté dans le presse-papiers</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Seuil de voix</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Délai de silence</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Arrêter avec la touche Échap</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Traiter l’audio après Échap</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Saisie directe</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Enregistrer le texte dans le presse-papiers</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulaire</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Remplacements</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Commandes vocales</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nouvelle ligne</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Nouveau paragraphe</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Expression prononcée</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Nettoyer les transcriptions</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Nettoyage par IA</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Hésitations</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Ponctuation</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Moteur de nettoyage</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Garder le modèle de nettoyage prêt</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traduire la dictée en</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Raccourci de traduction</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Langue cible</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduire en</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Enregistrer l’historique des transcriptions</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conserver les transcriptions</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservation</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Épinglés</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Rechercher dans les transcriptions</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcriptions</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dictées</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Mots dictés</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Temps de dictée</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Rapport hebdomadaire</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Me notifier chaque semaine</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Accueil et écran de verrouillage</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Météo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Captures d’écran</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Maintenir éveillé</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Activités en direct</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Autorisations</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Son du système</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Île Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Ouvrir au survol</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Repli automatique</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Afficher par-dessus les applications en plein écran</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pilule</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Appuyer pour parler</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d’entrée</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Niveau d’entrée</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Langue parlée</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Détecter automatiquement</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Langue de dictée</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduire le texte sélectionné en</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Modification vocale</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réécrire</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Afficher la traduction dans</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Répondre automatiquement aux questions</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacité de la fenêtre</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historique des sessions</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Enregistrer les sessions de l’assistant</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conserver les sessions</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Discussion dans l’Île</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Modèles de session</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Résultat de la réunion</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forme des notes</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série récurrente</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Autres participants à la réunion</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Qui vous êtes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Sources audio</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Votre voix (microphone)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Supprimer l’écho des haut-parleurs</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Mode automatique</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Réunions</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Qui d’autre</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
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
        <translation>Associer</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondance</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Récurrent</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Noms des participants</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Connecter mon agenda</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Agendas à surveiller</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Avant le début d’une réunion</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>À la fin de la réunion</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Sessions de l’assistant</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Réponses</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Modèles de moteur</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modèles distants</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>Serveur LLM</translation>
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
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Mise à jour du modèle</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Double appui</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Touche de modification</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Démarrer ou arrêter l’écoute</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Raccourcis du panneau</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Captures et enregistrements</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturer du texte</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Démarrer ou arrêter l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le microphone</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Modifier les widgets</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>À suivre</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Écran de verrouillage</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Afficher les widgets sur l’écran de verrouillage</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Accès aux rappels</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Nouveaux rappels dans</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listes</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>À l’échéance d’un rappel</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>L’afficher sur l’Île</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Ajout à la voix</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>En cours de lecture</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Afficher la lecture en cours</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Chercher les pochettes en ligne</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Paroles synchronisées</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Accès à la musique</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Afficher la météo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localisation</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Afficher sur tous les espaces de travail</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Collection</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Vos images</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Ajouter des images…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Fond d’écran</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Garder un historique du presse-papiers</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Garder les éléments</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Clic sur un élément</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Applications ignorées</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Ajouter une application…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Afficher les téléchargements dans l’Île</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Afficher la progression sur l’Île</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Signaler la fin d’un téléchargement</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Notifications des applications</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Afficher les notifications sur l’Île</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Garder une liste des notifications</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Applications qui restent dans le coin</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Enregistrer dans un dossier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Inclure l’ombre de la fenêtre</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Garder les captures récentes</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Enregistrements de l’écran</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Enregistrer le microphone</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Enregistrer le son du système</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Afficher les clics</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fréquence d’images</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hexadécimal en minuscules</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Image miroir</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Repères de cadrage</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accès à la caméra</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Remettre sous l’Île</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Rester actif</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Afficher la dictée sur l’Île</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Compte à rebours jusqu’à la prochaine réunion</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Poser les questions de réunion sur l’Île</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Afficher l’Assistant IA sur l’Île</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume et luminosité</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Chargée</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batterie faible</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Casque sans fil</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Verr. Maj</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>{} gauche</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>{} droite</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Touche {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Déjà utilisé par une autre application</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Ce clavier n’a pas cette touche</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Ce clavier n’a pas de touche pour l’une des touches de modification</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>Le bureau a refusé ce raccourci</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Cliquez dans le champ et appuyez sur votre raccourci</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Déjà utilisé par le bureau · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Ajoutez une touche de modification (Ctrl/Alt/Super) pour éviter les conflits avec la saisie</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Déjà utilisé par {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Astuce&#xa0;: choisissez un côté (par ex. {} droite) pour que maintenir la touche dans les raccourcis courants ne lance jamais d’enregistrement</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Indisponible avec cette disposition de clavier</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Lanceur d’applications</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Sélecteur d’émojis</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Sélecteur d’apps</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Capture d’écran</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Capture d’une sélection</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Outils de capture d’écran</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Quitter l’app</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Masquer l’app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Double appui</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Maintien</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (dans le panneau)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Assistant&#xa0;: répondre</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Assistant&#xa0;: écouter</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturer du texte</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Démarrer ou arrêter l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Afficher le miroir caméra</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le microphone</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer le raccourci</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>À propos de</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Rétablir le raccourci par défaut</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduire la dictée</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corriger la sélection</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Modifier la sélection</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Démarrer l’enregistrement</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Maintenez la touche de modification pour enregistrer, comme un talkie-walkie&#xa0;; relâchez pour arrêter et insérer le texte.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Appuyez sur votre raccourci pour démarrer l’enregistrement&#xa0;; appuyez à nouveau pour l’arrêter.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>La traduction a besoin d’un moteur prêt — configurez-en un dans Paramètres ▸ Dictée ▸ Traduction, où vous choisissez aussi la langue cible.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Un raccourci à part qui enregistre et traduit dans votre langue cible, au lieu de transcrire.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Maintenir pour enregistrer une traduction&#xa0;; relâcher pour l’insérer.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Appuyer pour enregistrer et traduire dans votre langue cible.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Dites quoi retenir et quand — «&#xa0;appeler Tolvi demain à 17&#xa0;h&#xa0;», «&#xa0;dans 20 minutes sortir le linge&#xa0;» — et cela va dans vos rappels. L’Île montre ce qu’elle a compris, avec Annuler et un clic vers un autre moment. Cela fonctionne dès que Korvane peut atteindre vos rappels&#xa0;: connectez-les sur la page Rappels de l’Île.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Double appui, dites-le, double appui à nouveau.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Maintenez pendant que vous le dites, puis relâchez.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Appuyez, dites-le, appuyez à nouveau — ou maintenez pendant que vous parlez.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Appuyez pour commencer, à nouveau pour valider — ou maintenez pendant que vous parlez.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduire la sélection</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Sélectionnez un texte et appuyez sur ce raccourci pour voir sa traduction — votre texte n’est jamais modifié.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Traduit le texte que vous avez sélectionné dans n’importe quelle application et l’affiche sur une carte issue de l’Île — dans une fenêtre à part quand la dictée ne s’y affiche pas — déjà copié dans le presse-papiers. L’original n’est jamais touché. Choisissez la langue cible dans Paramètres ▸ Texte sélectionné. Le moteur de traduction est utilisé&#xa0;; avec le modèle local, rien ne quitte cet ordinateur. Si aucun texte n’est sélectionné, rien ne se passe.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Appuyer pour traduire le texte sélectionné.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Appuyer pour traduire le texte sélectionné. (Ici, maintenir équivaut à un simple appui.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Sélectionnez un texte et appuyez sur ce raccourci pour corriger sur place sa grammaire, son orthographe et sa ponctuation.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Corrige le texte que vous avez sélectionné dans n’importe quelle application — grammaire, orthographe, ponctuation et majuscules — et le remplace sur place. La langue est détectée automatiquement et jamais changée&#xa0;; seules les erreurs manifestes sont corrigées, votre formulation est conservée, et une seule annulation (Ctrl+Z) revient en arrière. Le même moteur que le nettoyage est utilisé&#xa0;; avec le modèle local, rien ne quitte cet ordinateur. Si aucun texte n’est sélectionné, rien ne se passe.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Appuyer pour corriger le texte sélectionné.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Appuyer pour corriger le texte sélectionné. (Ici, maintenir équivaut à un simple appui.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Sélectionnez un texte, appuyez sur ce raccourci et dites quoi changer — la réécriture remplace votre sélection.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Réécrit le texte que vous avez sélectionné dans n’importe quelle application selon votre consigne orale — «&#xa0;raccourcis-le&#xa0;», «&#xa0;mets-le en liste à puces&#xa0;», «&#xa0;réponds que je ne peux pas mardi&#xa0;». Le résultat remplace la sélection sur place, et une seule annulation (Ctrl+Z) revient en arrière. Le même moteur que le nettoyage est utilisé&#xa0;; avec le modèle local, rien ne quitte cet ordinateur. Si aucun texte n’est sélectionné, rien ne se passe.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Appuyez, dites votre consigne, puis appuyez à nouveau pour l’appliquer.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Maintenez pendant que vous dites votre consigne&#xa0;; relâchez pour l’appliquer.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistant IA</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Appuyer pour afficher ou masquer le panneau de l’Assistant IA.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Affiche ou masque le panneau de l’Assistant IA — comme «&#xa0;Afficher l’Assistant IA&#xa0;» dans le menu de l’icône d’état.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Répondre</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Appuyer pour répondre à la dernière question sans quitter l’appel.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Fonctionne depuis n’importe quelle application&#xa0;: vous n’avez jamais à cliquer dans le panneau pour obtenir une réponse — ce qui trahirait le plus l’assistant face à la caméra. Le panneau apparaît s’il était masqué.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Appuyer pour répondre à la dernière question depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Démarrer ou arrêter l’écoute</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Appuyer pour démarrer ou arrêter l’écoute de l’assistant depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Démarre ou arrête la transcription de l’appel sans donner le focus au panneau. Le panneau apparaît pour que l’état de l’écoute soit visible.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Appuyer pour démarrer l’écoute&#xa0;; appuyer à nouveau pour l’arrêter.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Enregistrer une réunion</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Appuyer pour enregistrer une réunion depuis n’importe quelle application&#xa0;; appuyer à nouveau pour arrêter.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Enregistre une réunion que personne n’a planifiée et l’ouvre sur la page Réunions de l’Île — ou, pendant l’enregistrement d’une réunion, l’arrête et la rédige.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Appuyer pour enregistrer une réunion&#xa0;; appuyer à nouveau pour arrêter.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Ils fonctionnent depuis n’importe quelle application, même quand le panneau est masqué.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Captures et enregistrements</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Appuyer pour capturer une partie de l’écran depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Ouvre le sélecteur — faites glisser sur ce que vous voulez, ou appuyez sur Espace et cliquez sur une fenêtre. La capture va là où Paramètres ▸ Île l’envoie, et sort de l’Île. C’est ainsi qu’on capture un menu ouvert&#xa0;: cliquer sur l’Île le fermerait.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Appuyer pour capturer une partie de l’écran.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturer du texte</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Appuyer, puis faire glisser sur un texte à l’écran pour le copier.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Lit les mots de la partie de l’écran que vous sélectionnez — dans une image, une vidéo, une fenêtre qui ne permet pas de les sélectionner — et les place dans le presse-papiers. Tout est lu sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Appuyer, puis faire glisser sur du texte pour le copier.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Démarrer ou arrêter l’enregistrement de l’écran</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Appuyer pour enregistrer l’écran depuis n’importe quelle application&#xa0;; appuyer à nouveau pour arrêter et enregistrer.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Ouvre le sélecteur d’enregistrement — faites glisser sur une zone ou cliquez sur une fenêtre, puis appuyez sur Entrée. Pendant l’enregistrement, les mêmes touches l’arrêtent, et l’enregistrement sort de l’Île, sauvegardé là où Paramètres ▸ Île l’indique.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Appuyer pour démarrer l’enregistrement&#xa0;; appuyer à nouveau pour l’arrêter.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Appuyer pour prélever une couleur n’importe où sur l’écran.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Appuyer pour prélever une couleur.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Miroir caméra</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Afficher le miroir caméra</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Appuyer pour vous voir dans un miroir flottant depuis n’importe quelle application&#xa0;; appuyer à nouveau pour le fermer.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Ouvre le miroir caméra sous l’Île, ou là où vous l’avez laissé. Faites-le glisser n’importe où, redimensionnez-le par ses bords, et pointez-le pour ses options. La caméra s’éteint dès que le miroir se ferme.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Appuyer pour afficher ou fermer le miroir.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Couper le microphone</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Appuyer pour couper tous les microphones à la fois&#xa0;; appuyer à nouveau pour les réactiver.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Coupe tous les microphones de cet ordinateur&#xa0;: chaque application — un appel vidéo, un onglet du navigateur — entend le silence, quelle que soit celle où vous êtes. L’Île affiche le microphone barré jusqu’à ce que vous le réactiviez. La dictée entend aussi le silence.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Appuyer pour couper ou réactiver tous les microphones.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Île</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Appuyer pour ouvrir ou fermer l’Île depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Ouvre l’Île sur l’écran où vous travaillez, à la dernière page affichée — comme «&#xa0;Ouvrir l’Île&#xa0;» dans le menu de l’icône d’état. Appuyez à nouveau pour la fermer.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Commandes rapides</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Appuyer pour afficher ou masquer les Commandes rapides dans l’Île.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Ouvre l’Île sur sa page Commandes rapides, avec chaque fonction de Korvane en vignette — activez ou désactivez chacune, et changez la langue de dictée ou de traduction, ou le modèle, sans ouvrir les Paramètres. Maintenir le bouton Dicter dans l’Île l’ouvre aussi.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Demander à Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Appuyer pour poser une question à Korvane depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Ouvre l’Île sur sa page Discussion, prête pour une question. Tapez — ou dictez avec votre raccourci d’enregistrement — et appuyez sur Entrée&#xa0;: la réponse apparaît juste en dessous, dans la conversation en cours. Nouvelle discussion en commence une nouvelle. Un appel que l’assistant enregistre continue.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Ouvrir les Paramètres</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Appuyer pour ouvrir les Paramètres de Korvane depuis n’importe quelle application.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Ouvre la fenêtre des Paramètres de Korvane de n’importe où — comme «&#xa0;Paramètres…&#xa0;» dans le menu de l’icône d’état, mais cela fonctionne pendant qu’une autre application est active.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictée</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Ici, maintenir équivaut à un simple appui.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Ce raccourci fonctionne quand le panneau de l’assistant a le focus.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Change le pointeur en réticule où que vous soyez — cliquez sur un pixel pour copier sa couleur, ou appuyez sur Échap. C’est ainsi qu’on prélève une couleur dans un menu ouvert&#xa0;: cliquer sur l’Île le fermerait.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Raccourcis du panneau</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Fonctionnent quand le panneau de l’assistant a le focus, et sur la page Réunions de l’Île.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Un raccourci global utilisant les mêmes touches a la priorité sur le panneau.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Rétablir les raccourcis du panneau</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Raccourci&#xa0;: %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Appuyez sur des touches…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Touche de modification</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Appuyez sur une touche de modification…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Déclencher des deux côtés</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>La reconnaissance vocale pour {} n’est pas installée sur cet ordinateur. Installez-la avec le gestionnaire de paquets du système (modèles de langue PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Aucun analyseur vocal n’est installé.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Moteur vocal inconnu.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Temps gagné</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Mots dictés</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # mot par session} many {≈ # de mots par session} other {≈ # mots par session}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Temps de dictée</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>Le temps gagné compare votre temps de dictée à la saisie des mêmes mots à {count, plural, one {# mot} many {# de mots} other {# mots}} par minute. Seuls des nombres sont conservés — jamais votre texte.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# mot} many {# de mots} other {# mots}} · {sessions, plural, one {# session} many {# de sessions} other {# sessions}} · gain&#xa0;: {saved}</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Aucune activité</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Dictez quelque chose et votre utilisation apparaîtra ici.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Mots par jour</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Rapport hebdomadaire</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Me notifier chaque semaine</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Un court résumé chaque semaine — mots dictés et temps gagné en parlant au lieu de taper.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Réinitialiser…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Réinitialiser toutes les statistiques&#xa0;?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Tous les compteurs d’utilisation seront définitivement remis à zéro. Votre historique des transcriptions n’est pas touché.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Anciens fichiers de modèle</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Supprimer les anciens fichiers de modèle&#xa0;?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Supprimer les fichiers</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Libérer {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Cela libère {} d’espace disque.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux lui-même&#xa0;: le noyau, le serveur d’affichage et les autres processus système, comptés ensemble.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>Processeur&#xa0;: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Mémoire&#xa0;: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Énergie&#xa0;: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Processus&#xa0;: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Cet ordinateur chauffe, et Linux le ralentit pour le refroidir.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>État thermique&#xa0;: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Critique</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>sur {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Pression mémoire&#xa0;: {}. C’est la pression, et non la quantité utilisée, qui indique si cet ordinateur a assez de mémoire — Linux occupe volontairement le reste en cache.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Fichiers en cache&#xa0;: {} — de la mémoire que Linux rend dès qu’une application en a besoin</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} utilisés sur {}, pression {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Reçu {} · Envoyé {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} libres</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Presque plein</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>{} disponibles sur {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Lecture {} · Écriture {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Ventilateur {}&#xa0;: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Ventilateurs à l’arrêt</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Cœurs efficaces&#xa0;: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Cœurs performants&#xa0;: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Cœurs&#xa0;: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Allumé depuis&#xa0;: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Système</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>Ce champ n’accepte que des chiffres.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Ce champ accepte au plus {count, plural, one {# caractère} many {# de caractères} other {# caractères}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Présélections de candidats</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>Minuteur de {} terminé à {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Interlocuteurs</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Répondre à cette question</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>Le modèle vocal n’est pas encore téléchargé. Ouvrez Paramètres ▸ Dictée ▸ Modèle vocal et téléchargez-le.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>Le texte est trop long pour être traité.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>La traduction est revenue vide.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traduire la dictée en</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Moteur de traduction</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Choisissez ce qui traduit votre dictée — le modèle local, ou l’un de vos modèles des Modèles de moteur. Traduire la sélection utilise aussi ce moteur.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Appuyez sur votre raccourci de traduction et parlez — Korvane insère ce que vous avez dit dans cette langue. Vous pouvez aussi choisir la langue sur la page Commandes rapides en haut de l’écran.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Configurez le moteur choisi dans Modèles de moteur pour activer le raccourci de traduction.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Arrêter la modification</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Arrêter la traduction</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Modification…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduction…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcription…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Autoriser l’accès aux raccourcis…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Déverrouiller le clavier</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Arrêter {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Ouvrir l’Île</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Masquer l’Assistant IA</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Afficher l’Assistant IA</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>À propos de Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Bienvenue dans Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Les mises à jour viennent du gestionnaire de paquets</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Quitter Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Dissocier la réunion</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Mise à jour disponible</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Le rappel n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane n’a pas pu écrire cette modification dans le fichier du rappel&#xa0;; le fichier est donc resté tel quel.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Ce rappel est trop volumineux pour être enregistré&#xa0;; son fichier est donc resté tel quel.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Ce rappel n’existe plus.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane ne peut pas atteindre vos rappels.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Commandes vocales</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Dites ces expressions anglaises pendant la dictée pour piloter le texte.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Remplacements</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Corrigez les mots que le modèle comprend mal — noms, marques, termes techniques. Quand une transcription contient l’expression prononcée, elle est remplacée avant l’insertion du texte. La correspondance ignore la casse et ne porte que sur des mots entiers.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Aucun remplacement</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Apprenez à Korvane à écrire les mots qu’il comprend mal.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Ajouter un remplacement</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemples</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>abandonne la dictée</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Remplir l’écran</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Adapter à l’écran</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Étirer pour remplir l’écran</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrer</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Vos images</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Toutes les 15 minutes</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Au réveil</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Plutôt dégagé</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Brouillard givrant</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Bruine légère</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Bruine</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Forte bruine</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Bruine verglaçante</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Forte bruine verglaçante</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Pluie légère</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Forte pluie</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Pluie verglaçante</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Forte pluie verglaçante</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neige légère</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Forte neige</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Neige en grains</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Averses légères</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Averses</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Fortes averses</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Averses de neige</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Fortes averses de neige</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Orages</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Orages avec grêle</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Orages avec forte grêle</translation>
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
        <translation>Faible</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Modéré</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extrême</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>Le service météo n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>La réponse du service météo est trop volumineuse.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>L’adresse du service météo n’est pas une adresse web sécurisée.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>La requête météo a été annulée.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>Le service météo a redirigé la requête ailleurs.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Le service météo est injoignable.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>Le lieu n’a pas de coordonnées valides.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>Le service météo a refusé la requête.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>Le service météo a répondu par une erreur.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Votre semaine avec Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Vous avez gagné {saved} en parlant au lieu d’écrire — {words, plural, one {# mot} many {# de mots} other {# mots}} en {sessions, plural, one {# session} many {# de sessions} other {# sessions}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>Vous avez dicté {words, plural, one {# mot} many {# de mots} other {# mots}} en {sessions, plural, one {# session} many {# de sessions} other {# sessions}} la semaine dernière.</translation>
    </message>
</context>
</TS>
