<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>El motor de transcripción del sistema, en el propio equipo. En tiempo real, de bajo consumo y mantenido por el sistema.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>Parakeet v3 de NVIDIA, reentrenado por Moondream para lograr más precisión en sus 25 idiomas a la misma velocidad.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>El reconocimiento de voz en streaming de última generación de NVIDIA, con detección automática del idioma y gran precisión en más de 100 idiomas.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Reconocimiento de voz multilingüe rápido y ligero que detecta también emociones en la voz y eventos de audio. Gran calidad para su tamaño.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilingüe</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Inglés y otros 24 idiomas europeos</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Multilingüe (más de 100 idiomas)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Chino, inglés, japonés, coreano, cantonés</translation>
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
        <translation>Versión {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} está listo para instalarse.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Comprobado {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>IA</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Dictar, traducir y corregir texto en cualquier aplicación</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un asistente para llamadas, notas de reunión y chat</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Herramientas cotidianas en la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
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
        <translation>© 2026 Korvane. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Hable dondequiera que pueda escribir. Reciba ayuda en cualquier llamada. Tenga las herramientas cotidianas en la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>La voz se reconoce en este equipo. Su voz nunca se sube a internet.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>Copiar la versión y los detalles del sistema para el soporte</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Detalles de privacidad…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Detalles de privacidad</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Acerca de Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Modelos de reconocimiento de voz</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Descargados como conversiones de Tamberforge y ejecutados por completo en este equipo. Cada uno mantiene su propia licencia.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Basado en {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Descargados como cuantizaciones GGUF publicadas por Unsloth y ejecutados por completo en este equipo. Cada uno mantiene su propia licencia.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versión {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Componentes de código abierto</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Ver licencia</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Para oírle.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Para el atajo y para escribir por usted.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Para restaurar su portapapeles después de pegar.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Para oír a la otra parte de una llamada.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Para capturas de pantalla, grabaciones y para mostrar su pantalla a la IA.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Para vincular grabaciones con reuniones y ofrecerse a grabarlas.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Para mostrar un aviso cuando termine un temporizador.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>No está disponible en este equipo.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>No se encontró ningún micrófono.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio no ofrece ningún monitor de la salida que escuchar.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>No se encontró ninguna carpeta de calendario.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>No hay ningún servidor de notificaciones en el bus de sesión.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>El modelo local no puede ver capturas de pantalla. Elija en Ajustes un modelo remoto con visión para el asistente.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>No hay ninguna imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Sin respuesta: el modelo local aún no se ha descargado.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Descargando el modelo local. Envíe de nuevo la pregunta cuando termine.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Hasta {count, plural, one {# imagen} many {# de imágenes} other {# imágenes}} por pregunta.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Detener la generación; no se guarda nada</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>Respuesta sugerida</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Respuesta anterior</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Respuesta siguiente</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Hacer otra pregunta…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Pregunta de seguimiento</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Preguntar sobre esta respuesta</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Respondido por {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Responder a la última pregunta</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta respuesta</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>El modo automático está activado: aparece aquí una respuesta cada vez que la otra persona hace una pregunta.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Pulse «Responder» para obtener una respuesta sugerida a la última pregunta.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Salir del modo compacto</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>Se detuvo la respuesta.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>¿Qué hay en esta imagen?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>¿Qué hay en estas imágenes?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Todavía no se ha dicho nada.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Preparando el reconocimiento de voz…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>No se pudo iniciar el reconocimiento de voz. Compruebe el idioma del asistente en Ajustes e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Descargando el modelo de voz…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Transcrito en {}, el idioma en que {} empezó a escuchar. Las respuestas siguen usando el idioma propio de esta pestaña.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>El asistente necesita acceso al micrófono.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>No se pudo descargar el modelo de voz. Compruebe su conexión a internet e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>No se pudo iniciar el micrófono.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Aún no llega audio del sistema; reintentando. Su micrófono sigue funcionando. Revise los ajustes de sonido de este equipo.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Notas · {} · {} · parte más reciente</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Notas · {} · {} · sesión completa</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Esta reunión es más larga de lo que un conjunto de notas puede abarcar: estas describen su tramo más reciente. Un modelo remoto abarca mucho más.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Esta reunión es más larga de lo que una pasada puede abarcar: esta cubre su tramo más reciente. Un modelo con una ventana de contexto mayor abarca mucho más.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Averiguando qué tipo de sesión es…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>El modelo del dispositivo no puede ver capturas de pantalla. Elige en Ajustes un modelo remoto con visión para el asistente.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>No se pudo dibujar este diagrama</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>Mostrar diagrama</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>Mostrar código</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir a tamaño completo</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Dibujando el diagrama…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Sin etiqueta</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Mostrar todas las sesiones</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Sesiones que aún no ha archivado en ninguna serie</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Una etiqueta necesita al menos una letra, un número o un símbolo.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Índigo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>Mostrar menos series</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Mostrar las demás series</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Cada pestaña tiene sus propias series. Cambiar el nombre de una serie por el de otra de la misma pestaña las fusiona; eliminar una etiqueta solo saca las sesiones de la serie: no se quita nada de lo grabado.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Aún no hay etiquetas</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Etiquete una sesión en el panel del asistente (una diaria, un refinamiento, una reunión general) y la serie aparecerá aquí.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Cambiar color</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Mostrar lo que esta serie tiene pendiente</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>¿Eliminar esta etiqueta?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>Las sesiones se conservan; simplemente dejan de pertenecer a esta serie.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>Se leyeron {read, number} de {count, plural, one {# reunión} many {# de reuniones} other {# reuniones}}; las demás no tenían un encabezado de tareas reconocible.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>No hay tareas abiertas en esta serie.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# sesión} many {# de sesiones} other {# sesiones}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Nombre de la serie</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Sesión nueva</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Seleccionadas: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Etiquetar estas sesiones</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Etiquetar esta sesión</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtrar o crear…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Crear «{}»</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Quitar esta serie de todas las sesiones seleccionadas</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Archivar todas las sesiones seleccionadas en esta serie</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Quitar esta sesión de esta serie</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Archivar esta sesión en esta serie</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Una sesión puede pertenecer como máximo a {count, plural, one {# serie} many {# de series} other {# series}}.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Omitidas: {left, number}; ya están en {count, plural, one {# serie} many {# de series} other {# series}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma de la conversación</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>Acta completa</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Resumen, decisiones y tareas: el resultado de la sesión</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>Toda la sesión como documento, en orden: cada punto, argumento y cifra, en un tercio de su extensión aproximadamente</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Todo lo que se dijo, limpio y legible, en el idioma en que se habló</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Una cronología de la sesión: de qué se habló y cuándo, con horas</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Resumir la reunión: el resultado, con resumen, decisiones y tareas</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Redactar toda la sesión como documento, en el orden en que ocurrió</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Limpiar todo lo dicho para obtener una transcripción legible</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Trazar una cronología de la sesión: de qué se habló y cuándo</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Redactando las notas…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Redactando el acta…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Limpiando la transcripción…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Buscando los capítulos…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Leyendo la reunión… parte {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Redactando el acta… parte {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Limpiando la transcripción… parte {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Buscando los capítulos… parte {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · parte más reciente</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · sesión completa</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Ponga nombre a un tipo de llamada habitual (entrevistas con clientes, cribados de candidatos) y cada una se podrá encontrar como parte de una serie.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Ponga nombre a una reunión periódica (una diaria, un refinamiento, una reunión general) y cada una se podrá encontrar como parte de una serie.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Ponga nombre a un tipo de chat al que vuelve a menudo (triaje de errores, planificación de versiones) y cada uno se podrá encontrar como parte de una serie.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>p. ej., entrevistas con clientes</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ej., reunión diaria</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>p. ej., triaje de errores</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestionar modelos…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Tamaño del texto</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Conversación nueva</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Salir del modo compacto</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar la conversación</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar la conversación</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Restablecer la disposición del panel</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcripción</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Detalles de la sesión…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestionar modelos…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Ajustes del asistente…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Texto de respuesta más pequeño</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Texto de respuesta más grande</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Restablecer el tamaño del texto de respuesta</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Clase o charla</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Reunión individual</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Llamada comercial o con clientes</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Iniciar o detener la escucha</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Conversación nueva</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Etiquetar sesión</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copiar respuesta</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Respuesta anterior</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Respuesta siguiente</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Mostrar u ocultar sesiones</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Mostrar u ocultar la conversación</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Cerrar panel</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Texto de respuesta más grande</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Texto de respuesta más pequeño</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Restablecer el tamaño del texto de respuesta</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Mostrar u ocultar la lista de sesiones</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Configuración de la sesión: el escenario, quién es usted y contexto adicional para esta sesión</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Modelo para este modo</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Idioma de la conversación</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Responder automáticamente cuando la otra persona haga una pregunta</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro desactivado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro activado</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar la conversación</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar la conversación</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Su voz no se está transcribiendo; haga clic para activar el micrófono</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Su voz se está transcribiendo; haga clic para silenciar el micrófono</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta respuesta</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Salir del modo compacto</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Más breve</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Más detalle</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Más sencillo</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Por tema</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>Correo de resumen</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Términos clave</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Guía de estudio</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Hacer esto más breve</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Ampliar esto con más detalle</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Añadir un ejemplo concreto a esta respuesta</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Reformular esta respuesta con un lenguaje más sencillo</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Conservar solo las tareas, con responsables y plazos</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Reorganizar las notas con un encabezado por tema</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Reescribir las notas como un correo de resumen para los participantes</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Conservar solo los términos y sus definiciones</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Convertir las notas en material para repasar</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Ayuda general</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Entrevista de trabajo</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Reunión de trabajo</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Llamada de ventas</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Atención al cliente</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Examen o certificación</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Preguntas tras una presentación</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Quitar captura de pantalla</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Encontrado en la transcripción: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Encontrado en una respuesta: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Encontrado en la plantilla: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Modelo eliminado</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>Se canceló la redacción de las notas.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Buscar sesiones</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Aún no hay sesiones</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>Las conversaciones con el asistente aparecen aquí para que pueda volver a las preguntas y respuestas más tarde.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>¿Borrar todas las sesiones del asistente?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Se eliminarán definitivamente de este equipo todas las sesiones guardadas del asistente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>No se pudieron exportar las sesiones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Las sesiones se conservan hasta que las elimine. Una sesión va de una limpieza del panel del asistente a la siguiente.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>Las sesiones se conservan durante el tiempo elegido arriba. Una sesión va de una limpieza del panel del asistente a la siguiente.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>Se exportaron {count, plural, one {# sesión} many {# de sesiones} other {# sesiones}} a {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Ninguna sesión coincide con «{}».</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sesiones del asistente de Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Sesión sin título</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 días</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 año</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conservar sesiones durante</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>¿Eliminar ahora las sesiones más antiguas?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>Las sesiones guardadas que no se han usado en el tiempo que eligió se eliminan ahora, con sus capturas de pantalla. Esto no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Eliminar sesiones</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Se cuenta desde la última vez que se usó una sesión. Una sesión caducada se elimina con sus capturas de pantalla, pero nunca mientras está abierta o grabando.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar la conversación</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar la conversación</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Dejar de seleccionar sesiones</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Elegir varias sesiones para etiquetarlas o eliminarlas; también puede mantener pulsada una de la lista</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Sesión nueva</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Guardar la conversación actual y empezar una nueva</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Buscar sesiones</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Aún no hay sesiones: las conversaciones aparecen aquí a medida que usa el asistente.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Todas las sesiones de esta pestaña tienen una etiqueta.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>El guardado de sesiones está desactivado: las conversaciones nuevas no se conservan. Actívelo en Ajustes ▸ Asistente de IA.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Seleccionadas: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Eliminado: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Encontrado en la transcripción: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Encontrado en una respuesta: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Encontrado en la plantilla: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Ninguna sesión coincide con «{}».</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Ninguna sesión sin etiqueta coincide con «{}».</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Todavía no hay nada con la etiqueta «{}».</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Marcar todas las sesiones que muestra la lista</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Desmarcar todas las sesiones</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etiquetas…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>¿Eliminar las sesiones seleccionadas?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Una sesión que sigue grabando se conserva.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Recuperar estas sesiones</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Descartar la sugerencia</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Hay que configurar este modelo antes de poder usarlo.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>El modelo local aún no se ha descargado.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Invitados: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Reciba ayuda en directo durante llamadas y entrevistas, o tome notas de reuniones. El asistente transcribe la conversación a medida que ocurre: Asistencia sugiere qué decir en su panel, y Notas de reunión redacta el resumen, las decisiones y las tareas en la página Reuniones de la Isla. Una conversación sin más con el modelo es el Chat, también en la Isla.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Abra Asistencia con «Mostrar el Asistente de IA» en el menú del icono de la bandeja. Sus reuniones están en la página Reuniones de la Isla.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Cada modo elige su propio modelo: el local o uno de sus modelos de Modelos de motor. Un modelo remoto más grande da respuestas notablemente mejores y admite conversaciones más largas; las capturas de pantalla necesitan un modelo remoto con visión. También puede cambiar de modelo desde la barra de herramientas del panel.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat en la Isla</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Plantillas de sesión</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Una plantilla describe la sesión al asistente: el tipo de conversación, quién es usted en ella y cualquier contexto adicional. Elija una en el panel del asistente; sus campos pasan a formar parte de las instrucciones del asistente. Las sesiones también funcionan sin plantilla.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Añadir plantilla…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Las reuniones nuevas empiezan con</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Todos menos usted se captan por un único canal, así que la transcripción no distingue las voces. Dar nombre a los participantes es lo que permite que una tarea diga quién es su responsable: las notas usan un nombre solo cuando la reunión nombra de verdad a esa persona, y en otro caso escriben «Sin asignar». Después, cada reunión guarda su propia copia de esta configuración: cámbiela para una reunión en su pestaña Configuración, en la página Reuniones de la Isla, y las demás reuniones quedan tal como se grabaron.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado de la reunión</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma de las notas</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie periódica</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ej., reunión diaria</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quién más está en la reunión</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>p. ej., Maya (PM), Jonas (backend), Lea (diseño)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quién es usted</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>p. ej., responsable de producto en el equipo de Pagos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>El proyecto, el orden del día, nombres de productos o equipos que la transcripción suele deformar.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Fuentes de audio</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Su voz se capta desde el micrófono de arriba. Los demás participantes se captan desde la salida de audio de este equipo: elija el dispositivo por el que realmente oye la llamada (p. ej., sus auriculares) o deje Predeterminado del sistema para seguir la salida actual. Los tres ajustes se aplican la próxima vez que empiece a escuchar.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Su voz (micrófono)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Otras personas (audio del sistema)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Cancelar el eco de los altavoces</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Pausa el micrófono mientras la otra parte sale por sus altavoces, para que no se transcriba dos veces. Si habla a la vez, no se capta mientras está activo; con auriculares no lo necesita.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Cada modo de escucha transcribe la voz y escribe su resultado en su propio idioma, sea cual sea el que se hable: no hay detección automática. El Chat sigue simplemente el idioma en que escribe.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>Las preguntas se detectan por la puntuación de la transcripción. También puede activarlo o desactivarlo desde el panel con el botón Auto. Cada respuesta automática usa el motor del asistente, así que consume más batería o créditos de API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Responder preguntas automáticamente</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Cuando la otra persona hace una pregunta, el asistente sugiere una respuesta por su cuenta, sin necesidad de pulsar Responder.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historial de sesiones</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Guardar las sesiones del asistente</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Las transcripciones, las respuestas y las capturas de pantalla tomadas se guardan solo en este equipo y se eliminan con la sesión.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacidad de la ventana</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>Las sesiones guardadas se pueden consultar y borrar en el Historial.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Abrir el historial</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Detalles de la sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quién es usted</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>p. ej., desarrollador Java sénior, 8 años de backend</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexto adicional</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Estos detalles orientan las respuestas del asistente solo en esta sesión. Guarde una configuración reutilizable como plantilla en Ajustes ▸ Asistente de IA.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Gestionar plantillas…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Sin plantilla</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>p. ej., entrevistas de Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Escenario</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie periódica</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>Las sesiones iniciadas con esta plantilla reciben esta etiqueta automáticamente, así que todo un año de ellas se puede encontrar como una sola serie. Déjelo vacío para una sesión puntual.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ej., reunión diaria</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quién es usted</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>El asistente responde desde esta trayectoria: experiencia, habilidades y perspectiva.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>p. ej., desarrollador Java sénior, 8 años de backend</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Otros participantes</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Todos menos usted se captan por un único canal, así que la transcripción no distingue las voces. Nombrar aquí a las personas es lo que permite al asistente distinguirlas en lo que escribe.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>p. ej., Priya (PM), Tom (backend), Lena (diseño)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexto adicional</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Cualquier otra cosa que el asistente deba saber o hacer: la empresa, el puesto, temas que destacar o evitar. Pasa a formar parte de las instrucciones del asistente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Plantilla nueva</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar plantilla</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Escuchando… la conversación aparecerá aquí.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Empiece a escuchar para ver aquí la conversación.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Captura de pantalla (sin guardar)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Sigue escuchando en la sesión en que empezó; haga clic para volver a ella.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>El asistente está transcribiendo la llamada; haga clic para detenerlo.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Seguir escuchando</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Continuar donde terminó esta transcripción: lo que se diga a partir de ahora se añade a ella.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Empezar a escuchar</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Empezar a escuchar la llamada.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturar la pantalla para que el asistente vea la tarea que muestra</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturar la ventana de delante para que el asistente vea la tarea que contiene</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar la ventana de delante</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Programada</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Invitados</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Grabada</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>editado a mano</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>Escrito por</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Un nombre tiene como máximo {count, plural, one {# carácter} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>El texto pegado es demasiado largo: solo se añadieron los nombres incluidos en sus primeros {count, plural, one {# carácter} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Añadir participantes</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Haga clic para cambiar este nombre</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>p. ej., Maya (responsable de diseño), Tom (backend), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>El micrófono no está disponible.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane no tiene permiso para usar el micrófono.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Sin cargar</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} para la carga completa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Quedan {}</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Estuche</translation>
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
        <translation>{count, plural, one {# byte} many {# de bytes} other {# bytes}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Preguntar si grabar</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Grabar automáticamente</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 segundos</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>Preguntar y luego detener</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Preguntar tras 1 hora</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Preguntar tras 2 horas</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Preguntar tras 3 horas</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane asocia cada grabación con la reunión a la que pertenece y añade quién más asistió. Todo se lee de los calendarios ya configurados en este equipo.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane asocia cada grabación con la reunión a la que pertenece y añade quién más asistió. Lee los calendarios que una herramienta de sincronización como vdirsyncer guarda en este equipo, una carpeta por calendario en {}, y nunca inicia sesión en ningún sitio por su cuenta.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>El acceso al calendario está desactivado para Korvane.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>No se encontró ninguna carpeta de calendario en {}. Configure una herramienta de sincronización como vdirsyncer para guardar allí sus calendarios y vuelva a buscar.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>No se encontraron calendarios. Añada una cuenta en su aplicación de calendario y aparecerán aquí.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>No se encontraron calendarios en {}. Guarde allí sus calendarios con una herramienta de sincronización como vdirsyncer, una carpeta por calendario, y aparecerán aquí.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane no le preguntará por sus reuniones ni las grabará por su cuenta. Aún puede grabar una desde la página Reuniones de la Isla.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Una cuenta atrás pregunta poco antes de cada reunión, y solo «Grabar ahora» inicia una grabación. Si no responde, no se graba nada.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>La grabación empieza sola poco antes de cada reunión, y Korvane lo indica. Si detiene la grabación de una reunión antes de 30 segundos dos veces seguidas, Korvane dejará de grabarla por su cuenta.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>La eligió usted mismo.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Ya no se pregunta: la omitió dos veces.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>Ya la ha grabado antes.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>La omitió.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Una reunión</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Conectar mi calendario…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane puede leer su calendario. Nunca escribe en él.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Conectar mi calendario</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendarios que vigilar</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Desmarcar un calendario es la forma de que un bloque personal deje de parecer una reunión. Korvane nunca adivina por el nombre de una reunión: eso solo funcionaría en un idioma.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Antes de una reunión</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Antes de que empiece una reunión</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Darme</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Cuando una grabación se alarga</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane siempre pregunta primero y le da un minuto para mantenerla. Si elige seguir grabando, espera otra hora antes de volver a preguntar. Sus notas se redactan en cualquier caso.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Cuando termina la reunión</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Sin reunión programada</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Reuniones concretas</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Omita una reunión dos veces y Korvane dejará de preguntar por ella; todo lo demás sigue igual.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Olvidar lo que le he enseñado</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Solo cuando está claro de qué reunión se trata. Dos reuniones seguidas no suelen estarlo, así que no se asocia nada y elige usted: una sesión sin reunión se arregla con un clic, y una asociada a la reunión equivocada nunca se nota. Cambiar o eliminar un evento más tarde nunca cambia una grabación ya hecha.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Asociar la reunión al detener una grabación</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Desactivado significa que los nombres de su calendario solo llegan a modelos que se ejecutan en este equipo. Las direcciones de correo nunca se guardan, así que no hay nada más que enviar.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Enviar los nombres de los asistentes a motores remotos</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Conecte su calendario</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane lee sus reuniones para que una grabación sepa a cuál pertenece y para que las notas digan quién participó. Nunca escribe en su calendario, y los nombres de las personas de una reunión solo llegan a modelos que se ejecutan en este equipo, salvo que permita que los reciban los motores remotos.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Antes de que empiece una reunión, Korvane pregunta si grabarla. Si no responde, no se graba nada. Puede cambiar esto aquí en cualquier momento.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ocultar el espejo de cámara</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar el espejo de cámara</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen reflejada</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guías de encuadre</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Ajustes del espejo de cámara…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Esperando acceso a la cámara…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane no puede usar la cámara</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Abrir los ajustes de la cámara…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>La cámara no se inició</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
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
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Oculto al compartir pantalla</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Visible al compartir pantalla</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Mover el espejo de cámara</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Cambiar el tamaño del espejo de cámara</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Leyendo un archivo…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Buscando archivos…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Buscando en el proyecto…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Ejecutando una orden…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Buscando en la web…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Obteniendo una página…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Leyendo {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Buscando {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Buscando el texto {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Ejecutando {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Buscando {} en la web…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>Usando {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>Copiar orden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>Bajo: el más rápido</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Medio: equilibrado</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Alto: más minucioso</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Muy alto: el mejor para código</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Máximo: el más lento</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>Requisitos</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Buscando Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code está instalado. Si una comprobación falla con un error de inicio de sesión, ejecute «claude» una vez en una terminal e inicie sesión.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code no está instalado en este equipo.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Instálelo en una terminal con esto; luego ejecute «claude» una vez e inicie sesión:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Vuelva a abrir esta ventana después de instalarlo.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Aún no hay respuesta de Claude; reintentando…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude está sobrecargado; reintentando…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude ha alcanzado su límite de peticiones; esperando para reintentar…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude ha sufrido un error; reintentando…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus es el más fuerte en razonamientos difíciles; Sonnet responde antes. El esfuerzo fija cuánto lee y piensa Claude antes de responder: súbalo para profundizar y bájelo cuando necesite una respuesta en plena llamada.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Modelo de Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esfuerzo</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude lee esta carpeta antes de responder, para que el asistente pueda hablar de su proyecto real. El acceso a sus archivos es de solo lectura: Claude puede leer y buscar, nunca escribir.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Carpeta del proyecto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Esta carpeta ya no existe. Elíjala de nuevo.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Ninguna elegida</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Elija la carpeta del proyecto que Claude debe leer.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Limpiar transcripciones</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Quita muletillas y arranques en falso, corrige la puntuación y las mayúsculas. Su redacción no se toca.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motor de limpieza</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Elija qué limpia sus transcripciones: el modelo local o uno de sus modelos de Modelos de motor. Corregir selección y Editar selección también usan este motor.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Usted dice</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane inserta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Mantener listo el modelo de limpieza</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carga el modelo al iniciar y lo mantiene en memoria, para que el dictado limpio empiece al instante. Usa más RAM mientras Korvane está abierto.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Configure el motor seleccionado en «Modelos de motor» para activar la limpieza.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Limpiado por el modelo que eligió. Si un resultado se aleja de lo que dijo, se conserva la transcripción original.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Limpiado con el modelo descargado en este equipo. Si un resultado se aleja de lo que dijo, se conserva la transcripción original.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>eh bueno o sea creo que deberíamos este mover la la reunión al jueves porque el viernes está muy lleno</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Creo que deberíamos mover la reunión al jueves, porque el viernes está muy lleno.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Imagen {} a las {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Todas las herramientas de solo lectura</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Solo las herramientas que marque</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>Conectores</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>Las herramientas marcadas con un lápiz pueden cambiar cosas: crear o editar una incidencia, publicar un comentario. El asistente responde a partir de lo que oye en una llamada, así que permítalas solo si le parece bien que algo dicho en voz alta lleve a ello.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Cómo se permiten los conectores</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Esta herramienta puede cambiar cosas, no solo leerlas.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Permitir todas las de solo lectura</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Registrado en este equipo, pero aún sin iniciar sesión: añadir un conector no lo autoriza. Ejecute «claude» en una terminal, abra /mcp, autorícelo allí y vuelva a ejecutar la comprobación.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Conectado, pero sus herramientas no llegan a una ejecución en segundo plano: un conector configurado a través de claude.ai aún se está acoplando cuando Claude fija la lista de herramientas de una ejecución.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Ejecute eso en una terminal; luego ejecute «claude» una vez e inicie sesión con /mcp. La comprobación encontrará después sus herramientas.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Aún no se han encontrado conectores. Ejecute una comprobación para ver a qué puede llegar esta carpeta.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Todas las herramientas de solo lectura de los conectores de abajo están permitidas, incluidas las que un conector añada en una actualización posterior. El asistente responde a partir de lo que oye en una llamada, así que una frase dicha en voz alta puede decidir qué consulta.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude solo puede usar las herramientas de conector que marque aquí. Todo lo demás se rechaza, incluido cualquier cosa que decida querer a mitad de una respuesta.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# de solo lectura} many {# de solo lectura} other {# de solo lectura}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# permitida} many {# permitidas} other {# permitidas}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>No se pudo escribir el texto; está en el portapapeles.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>No se puede acceder al servidor de limpieza.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Descargue primero {}.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>No se puede acceder al servidor LLM. ¿Está en marcha?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Descargue primero el modelo de traducción.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Descargue primero el modelo de limpieza.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Dictado descartado.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>No se detectó voz.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>Se ha denegado el acceso al micrófono.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>Se necesita acceso al micrófono para grabar.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>El escritorio no deja que Korvane lea la selección de esta aplicación.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Ha cambiado de aplicación: no se ha corregido nada.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>El texto es demasiado largo para procesarlo.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Conecte primero Korvane a Recordatorios.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>Esto es demasiado grande para guardarlo: todos los ajustes juntos pueden ocupar como máximo {}. No se ha cambiado nada.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Área de desplazamiento e indicador de desplazamiento</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Cada dictado se queda en este equipo. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Progreso: a medias, hecho, proporción desconocida</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>A medias</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Proporción desconocida</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Botón de símbolo: en reposo, pulsado</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Mensaje instantáneo</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Dispositivo retirado</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>Diagrama</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir en la aplicación predeterminada</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Ninguna transcripción coincide con «{}».</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Historial de Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>No se pudo escribir el archivo {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Limpiado</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} de {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# palabra} many {# de palabras} other {# palabras}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Esto elimina definitivamente {count, plural, one {# transcripción} many {# de transcripciones} other {# transcripciones}} de este equipo.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Insertar en la aplicación anterior</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Ocultar el original</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Mostrar el original (antes de la limpieza)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Guardar el historial de transcripciones</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Se guarda solo en este equipo y nunca se sube. Un motor en la nube que haya elegido para la limpieza o la traducción sigue recibiendo el texto que procesa.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conservar transcripciones durante</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripciones</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Aún no hay transcripciones</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Sus dictados aparecerán aquí para que pueda encontrarlos y copiarlos de nuevo.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Buscar transcripciones</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>¿Borrar todas las transcripciones?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>No se pudo exportar el historial</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DictationRecordingPage</name>
    <message>
        <source>Stopping</source>
        <translation>Detención</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Detener con silencio</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Detener automáticamente la grabación cuando deje de hablar.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Súbala si la grabación se detiene cuando aún está hablando; bájela si el ruido de fondo la mantiene en marcha. La voz tiene que llegar a la marca del medidor de entrada.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Detener tras</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>La grabación se detiene tras estos segundos de silencio.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Duración mínima de voz</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Hable al menos estos segundos antes de que pueda saltar una detención automática.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante la grabación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Reproducir efecto de sonido</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Inserción del texto</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Escribir el texto en lugar de pegarlo</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Más lento; para aplicaciones que bloquean el pegado.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Mantener el texto dictado en el portapapeles</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Si está desactivado, lo que había copiado vuelve después de que Korvane pegue.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Cancelar la grabación</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Detener e insertar</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc descarta la grabación: no se transcribe ni se escribe nada.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc detiene la grabación e inserta lo que dijo, igual que su atajo.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc pasa a la aplicación en la que está y la grabación continúa.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Sin descargar</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# sustitución} many {# de sustituciones} other {# sustituciones}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# guardada} many {# guardadas} other {# guardadas}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} ahorrados</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Fije el idioma que habla para que el modelo no lo transcriba como otro (por ejemplo, inglés entendido como ucraniano). Elija «Detectar automáticamente» solo si cambia de idioma entre dictados.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Proporcionado y actualizado por los paquetes del sistema. Korvane transcribe usando el idioma de su sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>El idioma hablado se detecta automáticamente.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Pantalla principal</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>La única pantalla encendida no se puede apagar.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Este escritorio no puede apagar una pantalla.</translation>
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
        <translation>{} de {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleto</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Quedan {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Aún no existe</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>No se puede leer</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Añadir a la Isla</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Elija las carpetas cuyos archivos nuevos muestra la página Descargas.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane solo lee allí los nombres, tamaños y tipos de los archivos, y los sitios de los que se descargaron. Nada sale de este equipo.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostrar las descargas en la Isla</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Los archivos que llegan a las carpetas de abajo (y los que aún se están descargando, con el tiempo que falta) aparecen en la página Descargas, en la parte superior de la pantalla, para abrirlos o arrastrarlos a cualquier aplicación.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostrar el progreso en la Isla</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Mientras se descarga un archivo, un anillo en la parte superior de la pantalla muestra cuánto lleva. Señálelo para ver sus descargas.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avisar cuando termine una descarga</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>El archivo asoma por la parte superior de la pantalla durante unos segundos. Arrástrelo desde la Isla a cualquier aplicación.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Modelos locales</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma se ejecuta por completo en este equipo: su texto nunca sale de su dispositivo. Se encarga de la limpieza, la traducción, las herramientas de texto seleccionado y el Asistente de IA, salvo donde elija un modelo remoto abajo.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Puede conservar ambos si quiere; solo se carga en memoria el modelo marcado como En uso.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>De una versión anterior de Korvane. Nada los usa.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modelos remotos</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>También puede añadir Claude Code, que lee una carpeta de proyecto de este equipo antes de responder, para que el Asistente de IA pueda hablar de su código real. Necesita Claude Code instalado y con la sesión iniciada.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Aún no se han añadido modelos remotos.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Añadir modelo</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>Contexto de {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Liberar {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Esto libera {} de espacio en disco.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Añada un servidor compatible con OpenAI, como Ollama o LM Studio, en este equipo o en otro lugar de su red. Su texto se le envía para procesarlo; manténgalo en este equipo ({}) para que todo siga siendo local.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · de segundos a minutos</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>Abrir Modelos de motor</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Hay que configurar este modelo antes de poder usarlo.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>El modelo local aún no se ha descargado.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Su texto dictado, y el texto que corrige o edita, se envía a {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>El texto que traduce, dictado o seleccionado, se envía a {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>La transcripción de la llamada, lo que pregunta y las capturas de pantalla se envían a {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>La transcripción de la reunión y lo que pregunta sobre ella se envían a {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>Lo que escribe en el Chat, y las imágenes que añade, se envían a {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>«%1» ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Carpeta nueva</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nombre de la carpeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lugares</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Nombre o ruta</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Dormir</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Conducción</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Reducir interrupciones</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Deporte</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Mindfulness</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Juegos</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>No se pudo escribir el archivo del modelo ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Necesario para grabar su voz.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Necesario para el atajo global y para pegar o escribir el resultado.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Pegar desde otras aplicaciones</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Permite que Korvane restaure su portapapeles después de pegar lo que ha dicho. Sin esto, sus palabras se quedan en el portapapeles.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Permite que el Asistente de IA y Notas de reunión oigan a las demás personas de una llamada.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Para capturas y grabaciones de pantalla desde la Isla, y para mostrar su pantalla al Asistente de IA.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Solo lectura. Vincula una grabación con la reunión a la que pertenece y ofrece grabar las reuniones antes de que empiecen.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Permite que un temporizador que termina mientras está fuera muestre un aviso emergente. Si no, los avisos de Korvane esperan en silencio en la lista de notificaciones.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>La sesión X11 lo concede a todos los programas: no hay nada que conceder.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Un servidor de notificaciones en el bus de sesión muestra los avisos: no hay nada que conceder.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>El monitor de la salida de PulseAudio transporta lo que reproduce el equipo: no hay nada que conceder.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane lee los calendarios de {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Esta sesión no lo concede a los programas: Korvane necesita una sesión X11, así que inicie sesión en una.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>No se encontró ninguna carpeta de calendario en {}.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Reintentar {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Sin comprobar</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Comprobar {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane se volverá a abrir en {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>Permitir {}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Elija el idioma en que se muestra la interfaz de Korvane. Predeterminado del sistema sigue el idioma de su equipo. Cambiarlo reinicia Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Actualizar estado</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>¿Reiniciar Korvane para cambiar el idioma?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar ahora</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} de {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Cada uno sale de la Isla durante unos segundos; señale uno para que se quede.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Al conectar o desconectar el adaptador: la carga y cuánto durará.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Cuando la batería llega al nivel de abajo, para saber cuándo desconectar.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Completa al</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>Al {} y de nuevo al {}, con el tiempo restante.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Auriculares inalámbricos</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Cuando se conectan, con su carga.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Cada vez que Bloq Mayús se activa o se desactiva.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Cuando conecta una unidad o una tarjeta, con un botón para expulsarla, y cuando ya se puede retirar con seguridad.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Buscando aplicaciones…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>No hay aplicaciones instaladas.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Menú de la aplicación</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>No está en este equipo</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Quitar de la Isla</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Abrir ahora</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Todas las aplicaciones</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>No está en este equipo</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Clic para abrir · Arrastrar para reordenar · Clic derecho para más</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Quitar de la Isla</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Escriba para buscar</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Haga clic para buscar</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>Las teclas que pulsa buscan aplicaciones. Esc borra la búsqueda y después vuelve a sus aplicaciones.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Otro programa tiene el teclado. Haga clic para reintentar.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Haga clic y escriba el nombre de una aplicación, en su idioma o en inglés</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Intro para añadir o quitar · Esc para volver</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Haga clic para añadir o quitar una aplicación</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Sus aplicaciones, a un clic</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Añada las aplicaciones que más usa. Un clic abre una, o la trae al frente si ya está abierta.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Añadir aplicaciones favoritas</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>No se encontraron aplicaciones</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadida</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Buscando aplicaciones…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>La página Aplicaciones no forma parte de esta copia de Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Añadir a la Isla</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Un clic en la página Aplicaciones (el primer botón a la derecha del centro de la Isla) abre una aplicación o la trae al frente. Arrástrelas allí para cambiar su orden.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Aún no hay aplicaciones. Añádalas aquí o con «Añadir» en la página Aplicaciones de la Isla.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>No está en este equipo</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>No está en este equipo</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Abrir ahora</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Sus apps, a un clic</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>El Asistente de IA está escuchando; mantenga pulsado para detener</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Asistente de IA; mantenga pulsado para empezar a escuchar</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Elegir una pestaña</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro desactivado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro activado</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Detener {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Ajustes del Asistente de IA…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro desactivado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro activado</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Sin dispositivos</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Los auriculares, teclados y ratones inalámbricos aparecen aquí cuando están conectados.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>Se recomienda revisión</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Modo de bajo consumo</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidad máxima</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Número de ciclos</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Adaptador de corriente</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>Sin dispositivos</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Este equipo</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Con el puntero encima</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Más contraste</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Menos movimiento</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Foco del teclado</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Redondeado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Pestaña</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Cápsula</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>Resultado</translation>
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
        <translation>x al cuadrado</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>x al cubo</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>x elevado a y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Elevar un primer valor a la potencia de un segundo valor (o pulse ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Raíz y-ésima de x</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raíz cuadrada</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Calcular la raíz cuadrada de un valor (o pulse Alt+V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Raíz cúbica</translation>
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
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e elevado a x</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Logaritmo en base 10</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 elevado a x</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>Factorial de x</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Calcular el factorial de un valor (o pulse !)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Abrir paréntesis</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Cerrar paréntesis</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Introducir pi (3,14159…) (o pulse p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Introducir 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Cambiar signo</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Cambiar el signo de un valor (o pulse Alt+Menos [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Porcentaje (o pulse %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Dividir (o pulse /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Multiplicar (o pulse *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Restar (o pulse -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Sumar (o pulse +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Igual (o pulse Intro)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Borrar todo (o pulse Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Borrar el último dígito u operación introducidos (pulsación larga para borrar todo)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Funciones secundarias</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Mostrar funciones alternativas de algunos botones</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Cambiar las unidades angulares a radianes</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Cambiar las unidades angulares a grados</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Coma</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>No se puede dividir entre cero</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>No es un número real</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Demasiado grande para mostrarlo</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Cálculo incompleto</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escribiendo</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Permitir escribir</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Haga clic para escribir</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>Las teclas que pulsa van a la calculadora. Esc con la pantalla vacía, o un clic en cualquier otro sitio, las devuelve.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Otro programa tiene el teclado, así que Korvane no puede recibir lo que escribe. Haga clic para reintentar.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Escriba en la calculadora: dígitos, + − × ÷, Intro para =, ↑ para el último cálculo</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Escribir el resultado en la aplicación en la que trabaja (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Escribir el resultado en {} (Ctrl+Intro)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Haga clic para usar {}</translation>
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
        <translation>Grados</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianes</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Sin historial</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Pegar un número (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Copiar resultado (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>Copiar resultado</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Cuadrado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>La cámara solo está encendida mientras el espejo está en pantalla, y nunca mientras este equipo está bloqueado. No se graba ni se guarda nada. Los atajos de teclado están en Ajustes ▸ Atajo.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>No hay ninguna cámara conectada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen reflejada</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Le muestra como un espejo. Los demás en una llamada le siguen viendo del derecho.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guías de encuadre</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Líneas que dividen la imagen en tercios, para colocarse bien antes de una llamada.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acceso a la cámara</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Se pide la primera vez que abre el espejo</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>La cámara rechaza su cuenta. Añádase al grupo video y luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Volver a poner bajo la Isla</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar el espejo de cámara</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ocultar el espejo de cámara</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Esta captura de pantalla ya no se puede usar</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Aún no hay capturas</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Capturas recientes desactivadas</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Grabar área</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Guardando la grabación…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisión de diseño</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Preguntar a Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Añadir la imagen del portapapeles (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Añadir la imagen del portapapeles</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Capturar la ventana de delante para que Korvane vea su contenido</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Capturar la pantalla para que Korvane vea lo que hay en ella</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar la ventana de delante</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar pantalla</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Pregunte lo que quiera; la conversación aparece aquí.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Terminando una respuesta en otra sesión…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Pensando…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Preguntar a Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Línea %1 de la pregunta</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>¿Qué decidimos sobre el lanzamiento?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Descargarlo</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane está terminando otra respuesta…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Añadiendo la imagen…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Añadir imagen</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Chat nuevo</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Historial de chats</translation>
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
        <translation>Buscar chats</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Aún no hay chats</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Ningún chat coincide con «{}».</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Ir al último mensaje</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Captura de pantalla (sin guardar)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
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
        <translation>Preguntar a Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Pregunta anterior</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Pregunta siguiente</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Sin leer: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Vence: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Oculto al compartir pantalla: solo usted ve la Isla y el Asistente de IA. Haga clic para mostrarlos.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Visible al compartir pantalla: los demás ven la Isla y el Asistente de IA. Haga clic para ocultarlos.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Ocultar al compartir pantalla</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>En reposo</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Con el puntero encima</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Este elemento ya no se puede usar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>No se encontró texto en esta imagen</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>No se pudo copiar el texto</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiado: este escritorio no deja que Korvane escriba lo pegado</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Haga clic para pegar</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Haga clic para copiar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Haga clic para pegar, o arrastre a cualquier aplicación</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Haga clic para copiar, o arrastre a cualquier aplicación</translation>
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
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Pegar como texto sin formato</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir enlace</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Leyendo el texto…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Aún no se ha copiado nada</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>No hay elementos fijados</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Aún no hay nada aquí</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Fije un elemento para conservarlo aquí hasta que lo quite.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Copie algo y aparecerá aquí.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>El historial del portapapeles está en pausa.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Guardar un historial de lo que copia</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Los textos, enlaces, imágenes, archivos y colores que copia esperan aquí, en este equipo, para volver a pegarlos con un clic. Las contraseñas nunca se guardan.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Activar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Permitir que Korvane lea el portapapeles</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Esta sesión no deja que los programas lean lo que copia. Korvane guarda un historial en una sesión X11: inicie sesión en una para conservarlo.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Aplicaciones ignoradas</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Los elementos fijados se conservan hasta que los quite.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Conservar un historial del portapapeles</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Los textos, enlaces, imágenes, archivos y colores que copia se conservan en este equipo, en la página Portapapeles de la Isla. Las contraseñas (todo lo que un gestor de contraseñas marca como secreto) nunca se conservan.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Acceso al portapapeles</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Conservar elementos durante</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 días</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 días</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Al hacer clic en un elemento</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Lo pega</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Lo copia</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Borrar historial…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>¿Borrar el historial del portapapeles?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Todos los elementos que no estén fijados se eliminan de este equipo.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>Lo que copie en estas aplicaciones nunca se conserva. Los gestores de contraseñas están en la lista desde el principio.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Elementos anteriores</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Elementos más recientes</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Tarjetas compactas</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Tarjetas grandes</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Pausar el historial del portapapeles</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Reanudar el historial del portapapeles</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Esta sesión no deja que Korvane lea lo que copia: guarda un historial en una sesión X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Quita todos los elementos no fijados</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Haga clic para pegar</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Haga clic para copiar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Aún no se ha copiado nada</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>El historial del portapapeles está desactivado.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>El historial del portapapeles está en pausa.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>Los colores que elige se copian como {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Copiar los colores que elija como {}</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>Copiar %1</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Quita todos los colores no fijados</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Elegir un color de cualquier punto de la pantalla</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Mostrar colores</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Selector de color: haga clic para elegir un color, mantenga pulsado para ver sus colores</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>Copiar cada color que elija</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>El color está en el portapapeles en cuanto hace clic, escrito en el formato elegido arriba.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hexadecimal en minúsculas</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Escribir los códigos hexadecimales en minúsculas, como hacen muchas hojas de estilo.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Mostrar cada color en la Isla</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Una tarjeta con el color y sus valores sale de la Isla durante unos segundos.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Borrar el historial de colores…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>¿Borrar el historial de colores?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Todos los colores que no estén fijados se quitan de la página Colores.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Elegir un color no necesita permiso: el puntero se convierte en una cruz y Korvane solo ve el color en el que haces clic. Los atajos de teclado están en Ajustes ▸ Atajo.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Sin colores</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Elegir otra vez</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Elegir un color de cualquier punto de la pantalla</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Todos los colores</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Todos los colores que ha elegido, en todos los formatos</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Copiado como {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Haga clic en un valor para copiarlo</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Fuera de sRGB: HEX, RGB, HSL y HSB dan el color sRGB más cercano. Display P3, OKLCH y los formatos de Swift lo conservan con exactitud.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Haga clic para copiar como {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Aún no hay colores</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Elija un color de cualquier punto de la pantalla. Cada color que elige se guarda aquí, listo para copiarlo en cualquier formato.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — cumple WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — cumple WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — solo texto grande (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — demasiado bajo para texto</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Texto blanco</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Texto negro</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Añadiendo recordatorio…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Escuchando; haga clic para detener</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Dictar; mantenga pulsado para los controles rápidos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Su micrófono está silenciado</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>No se pudo apagar la pantalla</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Atenuada por Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Esta pantalla no permite ajustar su propio brillo, así que Korvane oscurece la imagen en su lugar.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>El brillo de esta pantalla no se puede cambiar.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Mantener apagada</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Se enciende en # s} many {Se enciende en # s} other {Se enciende en # s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Apagar: sus ventanas pasan a las otras pantallas. Vuelve a encenderse cuando la encienda aquí o cuando Korvane se cierre.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>No se encontraron pantallas</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>El escritorio no indica ninguna pantalla que Korvane pueda mostrar. Las pantallas aparecen aquí cuando se conectan.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Brillo de {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Apagar {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Encender {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Suspender pantallas</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Todas las pantallas entran en reposo. Mueva el puntero o pulse una tecla para despertarlas.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Ajustes de pantalla…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Ordene las pantallas y cambie su resolución en Ajustes.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Luz nocturna</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Este archivo ya no está</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>No se pudo copiar el archivo</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>No se pudo copiar el enlace</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Movido a la papelera</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Este archivo aún está en camino</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Haga clic para abrir, o arrastre a cualquier aplicación. Ctrl+clic para mostrarlo en el gestor de archivos.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Menú de la descarga</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Copiar enlace de descarga</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>No se encuentra {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane no puede ver {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Aún no existe, o se ha movido, renombrado o expulsado: Korvane la mostrará en cuanto esté. Elija las carpetas que vigilar en Ajustes ▸ Isla ▸ Descargas.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane no tiene permiso para leerla. Elija las carpetas que vigilar en Ajustes ▸ Isla ▸ Descargas.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Vea sus descargas a medida que llegan</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Los archivos que llegan a su carpeta Descargas (y los que aún se están descargando, con la velocidad a la que llegan) esperan aquí para abrirlos o arrastrarlos a cualquier aplicación.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Mostrar descargas</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Buscando en {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Todas las carpetas</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Aún no hay descargas</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Los archivos que llegan a {} aparecen aquí, también los que aún se están descargando.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>Descargando: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Archivos nuevos</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Ver como iconos</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Haga clic para abrir, o arrastre a cualquier aplicación. Ctrl+clic para mostrarlo en el gestor de archivos.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Vea los archivos según llegan</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Aún no hay nada</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Tarjeta de captura de pantalla</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Arrastrando un elemento</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Arrastrando tres elementos</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>No se encontraron emojis</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Borrar los más usados</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>Más usados</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Emoticonos y personas</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Animales y naturaleza</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Comida y bebida</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Viajes y lugares</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Tono de piel predeterminado</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Tono de piel claro</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Tono de piel claro medio</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Tono de piel medio</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Tono de piel oscuro medio</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Tono de piel oscuro</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Escriba para buscar</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Haga clic para buscar</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>Las teclas que pulsa buscan emojis. Esc borra la búsqueda y después devuelve el teclado.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Otro programa tiene el teclado. Haga clic para reintentar.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Haga clic y escriba lo que busca, en cualquier idioma que use o en inglés</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Intro para insertar · Mayús+Intro para añadir más · Ctrl+C para copiar</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clic para insertar · Mayús+clic para añadir más · Alt+clic para copiar</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Buscar emojis</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tono de piel</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clic para insertar · Mayús+clic para añadir más · Alt+clic para copiar</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Cargando emojis…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Tarjeta flotante</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>¿Qué tengo en el calendario esta tarde?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Una revisión de diseño a las 14:00 y una llamada con Priya a las 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Mueve la llamada a mañana por la mañana.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Hecho: la llamada es ahora mañana a las 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>¡Gracias!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Elegir un modo de concentración</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>No molestar; mantenga pulsado para elegir un modo de concentración</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} está activado; haga clic para desactivarlo</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Configure {} en los ajustes del sistema</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Desactivar {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Sin configurar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Desactivar {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>Elija los widgets del Inicio, su orden y su tamaño.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>Dejar el Inicio como lo tenía Korvane al principio.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Active primero {} en Ajustes</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Quitar {} del Inicio</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Todos los widgets están en Inicio</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Más widgets</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Arrastrar para reordenar · − para quitar · + para añadir</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arrastre para reordenar</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>¿Restablecer Inicio?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Haga clic en + en un widget de abajo para ponerlo en el Inicio.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>No hay widgets en el Inicio</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Añada los que más usa para verlos de un vistazo cada vez que se abra la Isla.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>Abrir {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Los widgets de la página Inicio de la Isla, en este orden. Arrástrelos para reordenarlos, o haga clic en «Editar widgets» al final de la página en la Isla.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Activar…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Desactivado.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer el valor predeterminado</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>El widget A continuación muestra la reunión en la que está, o a la que va a entrar, de los calendarios que Korvane ya vigila.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendario</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Cualquiera que esté ante su equipo puede ver la pantalla de bloqueo, así que los widgets con contenido privado, como Portapapeles, Notificaciones, Descargas y Chat, nunca aparecen en ella, igual que las herramientas que solo se pueden usar en el escritorio. Bloquee el equipo con el candado de la Isla.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostrar widgets en la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Mientras este equipo está bloqueado, sus widgets de Inicio aparecen bajo el reloj, en el mismo orden, y funcionan como en Inicio. Lo que necesita el escritorio, como abrir una página o unirse a una llamada, ocurre en cuanto desbloquea.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Sin cargar</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Se puede desconectar</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>No se pudo expulsar</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Sus notas están listas</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>El acta está lista</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>La transcripción está lista</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Los capítulos están listos</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Se detuvo al terminar la reunión</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Se detuvo tras una grabación larga</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Bloq Mayús activado</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Bloq Mayús desactivado</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Micrófono activado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# recordatorio} many {# de recordatorios} other {# recordatorios}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Elegir duración</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Mantener activo; mantenga pulsado para elegir cuánto tiempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Le muestra como activo; haga clic para detener</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Manteniendo este equipo activo; haga clic para detener</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Hasta detenerlo, mostrándole como activo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} restantes, mostrándole como activo</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restantes</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Seguir activo</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Ajustes de Mantener activo…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Mientras Mantener activo está activado, Slack, Teams y otras aplicaciones le ven como activo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Mientras Mantener activo funciona con Seguir activo, este equipo tampoco se bloquea solo. Mantener activo es la taza de la Isla.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Seguir activo</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Mientras Mantener activo está activado, Slack, Teams y otras aplicaciones le ven como activo</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Apagado</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Mostrándole como activo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Hasta detenerlo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Elegir duración</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Bloquear teclado; mantenga pulsado para elegir cuánto tiempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Teclado bloqueado; haga clic para desbloquear</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Hasta desbloquearlo</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restantes</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>Siga manteniendo…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>Limpiar pantalla</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Oscurecer todas las pantallas y bloquear el teclado mientras las limpia</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Mantenga Esc para desbloquear</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Hasta desbloquearlo</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Desbloquear teclado</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>Dictar es la primera herramienta de la Isla: manténgala pulsada para los controles rápidos. El Asistente de IA está en la fila superior, después de Chat y Reuniones.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostrar el dictado en la Isla</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Mientras dicta, la Isla muestra que Korvane está escuchando (en el color de lo que esté haciendo), luego trabajando y luego terminado. Señálela para detener o cancelar. Sin una Isla o píldora donde mostrarlo, se usa el indicador flotante.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Reuniones y Asistente de IA</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>La página Reuniones, junto a Chat, es donde están las Notas de reunión: las reuniones del día y todas las anteriores, con sus notas, transcripciones y configuración. Lo que muestra nunca aparece al compartir pantalla, y mientras la Isla pregunta por una reunión o se está grabando algo, también se mantiene fuera de las pantallas compartidas y de las grabaciones, aunque les haya permitido ver Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Cuenta atrás hasta la próxima reunión</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Durante los cinco minutos previos a una reunión, la Isla hace una cuenta atrás. Señálela para unirse a la llamada o grabarla.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Preguntar por las reuniones en la Isla</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Si grabar una reunión al empezar, y si detenerla una vez terminada, se pregunta desde la Isla, junto al botón «Unirse» de la llamada, y la Isla avisa cuando las notas están listas. Desactivado, las preguntas usan una ventana propia y la lista de notificaciones avisa del resto.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostrar el Asistente de IA en la Isla</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Mientras el asistente escucha, la Isla lo muestra junto con el tiempo que lleva. Señálela para silenciar su lado, abrir el asistente o detenerlo.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volumen y brillo</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>El brillo cambia la pantalla en la que está el puntero: la integrada, otros monitores a través de su cable cuando lo permiten, y cualquier otra atenuándola. La retroiluminación del teclado conserva el aviso propio del escritorio.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Mostrar el volumen y el brillo en la Isla</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>Las teclas de volumen y brillo muestran su nivel en la Isla en lugar del aviso del escritorio. Alt+Mayús con una tecla cambia un cuarto de paso.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear pantalla</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>No se reproduce nada</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Desbloquee para continuar</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Buscando la letra…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>No hay letra sincronizada para esta canción</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>No se pudo cargar la letra.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostrar letra</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Volver a cargar la letra</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>Las letras se buscan en {}, un sitio web de letras gratuito. Ve el nombre, el artista, el álbum y la duración de la canción, y qué versión de Korvane pregunta; nada más.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>Las portadas de las canciones que no traen una se buscan en {}, que ve el título y el artista de la canción y su región.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Este equipo</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>Barras</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Cápsula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Un título largo se queda en una línea</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Hoy · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Ayer · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Mañana · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Detener la grabación; las notas se redactan en cuanto se detenga</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Sigue escuchando en la sesión en que empezó; haga clic para volver a ella.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Grabar la reunión en esta sesión</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Seguir grabando</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Continuar donde terminó esta transcripción: lo que se diga a partir de ahora se añade a ella.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Su voz no se está transcribiendo; haga clic para activar el micrófono</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Micro desactivado</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Su voz se está transcribiendo; haga clic para silenciar el micrófono</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Micro activado</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>Korvane preguntará si grabarla cuando empiece.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>Korvane la grabará cuando empiece.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>No se grabó nada.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Hay una grabación de esa hora que no está vinculada a ella.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Preguntar sobre esta reunión…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Preguntar sobre esta respuesta</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Asociar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Quitar captura de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Editado a las {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Redactado por {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Copiar estas notas</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Copiar esta acta</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Copiar esta transcripción</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Copiar estos capítulos</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Notas anteriores</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Notas siguientes</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Editar a mano: corregir un nombre, quitar una línea, añadir lo que el modelo pasó por alto</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Guardar como Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>La redacción aparece aquí: se crea al detener la grabación, o en cualquier momento con el botón de arriba.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Terminando una respuesta en otra sesión…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown: exactamente lo que producen «Copiar» y «Guardar»</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Recuperar la versión del propio modelo y descartar sus cambios</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>No se pudo guardar «{}»: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request}: leído en {count, plural, one {# pasada} many {# de pasadas} other {# pasadas}} porque es más largo que el contexto de este modelo. Un modelo con una ventana mayor lo hace en una.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Redactar la reunión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma de las notas</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# pasada} many {# de pasadas} other {# pasadas}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Grabar ahora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Seguir grabando</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir a tamaño completo</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Quitar captura de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Nombre de la sesión</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Grabación anterior</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Grabación siguiente</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Etiquetar esta sesión</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Invitados: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>La grabación empezó sola: esta reunión está configurada para grabarse automáticamente.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Guardar como mis valores predeterminados</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Empezar las reuniones nuevas con esta configuración. También se queda en esta sesión.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Usar mis valores predeterminados</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Volver a la configuración con que empiezan las reuniones nuevas, descartando la propia de esta sesión.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado de la reunión</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>Lo que Korvane redacta cuando detiene la grabación y cuando pulsa el botón sobre las notas.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma de las notas</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Una clase no tiene decisiones ni responsables; una reunión, sí. En automático, cada sesión se lee como lo que es, y las notas dicen qué forma usaron, así que un error se corrige con un solo cambio.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quién más está en la reunión</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Del calendario</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>El calendario no dio ningún nombre para el resto de la invitación</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Recuperar la lista de personas propia de la reunión</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (responsable de diseño), Tom (backend), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quién es usted</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>p. ej., responsable de producto en el equipo de Pagos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>El proyecto, el orden del día, nombres de productos o equipos que la transcripción suele deformar.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie periódica</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>p. ej., reunión diaria</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>Las reuniones nuevas reciben esta etiqueta automáticamente, así que un año de reuniones diarias se puede encontrar como una sola serie. Bórrela para una reunión puntual.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunión</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Esta no es la reunión correcta; desvincular esta sesión</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma de la conversación</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gestionar modelos…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Esta configuración pertenece a esta sesión. Las reuniones nuevas empiezan con sus valores predeterminados, que puede cambiar en Ajustes ▸ Asistente de IA.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Ajustes del asistente…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} de {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Parte de la invitación no tiene nombre en el calendario. Las notas saben que la lista está incompleta, para no asignar una tarea a alguien solo porque aparezca aquí.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Todos menos usted se capturan en un solo canal, así que la transcripción no puede distinguir las voces. Estos nombres son lo que permite que una tarea diga quién es su responsable; las notas solo usan uno cuando en la reunión se nombra realmente a esa persona.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Mis valores</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Esta reunión</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Esta sesión aún no se ha configurado, así que sigue sus valores predeterminados. Cambiar cualquier cosa aquí le da su propia configuración.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Esta configuración pertenece solo a esta sesión. Sus valores predeterminados para reuniones nuevas no cambian.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>en {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>empezada</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Abrir la página Reuniones</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Transcripción</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>Escuchando a todos menos a usted; active el micro para incluir lo que dice en las notas.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Empiece a escuchar para grabar la reunión. Su propia voz está desactivada hasta que active el micro.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Escuchando… la reunión aparecerá aquí.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Empiece a escuchar para grabar la reunión aquí.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturar la ventana de delante para que el asistente vea la tarea que contiene</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturar la pantalla para que el asistente vea la tarea que muestra</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcripción</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Dejar de redactar las notas; no se guarda nada</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Otras redacciones</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Redactando las notas…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Aún no hay notas</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Sin grabar</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>en {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# grabación} many {# de grabaciones} other {# grabaciones}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>Las notas de las reuniones que grabe aparecen aquí.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Grabar una reunión</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Historial de reuniones</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Grabar una reunión</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>No hay reuniones.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Conecte su calendario para ver aquí sus reuniones.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendario</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Todos los micrófonos están silenciados; haga clic para activarlos</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Silenciar todos los micrófonos; mantenga pulsado para más opciones</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Dictar con</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>Escuchando ahora</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Ninguna aplicación está usando un micrófono</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Micrófono activado</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todas las aplicaciones oyen silencio</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Silenciarlo para todas las aplicaciones a la vez</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todas las aplicaciones oyen silencio</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} oye silencio</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} oyen silencio</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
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
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>Energía</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>Midiendo…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>No se reproduce nada</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mezclador de sonido</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Mostrar el reproductor</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Mostrar en {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Abrir el reproductor de música</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostrar lo que suena</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Mientras suena música, una tira fina alrededor de la Isla muestra la canción. Señálela o haga clic en ella para ver los detalles.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Buscar carátulas en internet</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Para las canciones cuyo reproductor no envía carátula, esta se busca en {}, que ve el título y el artista de la canción. Solo mientras «Mostrar lo que suena» está activado; las canciones con carátula propia la muestran en cualquier caso.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Letras sincronizadas</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>Las letras se buscan en {}, un sitio web de letras gratuito. Ve el nombre, el artista, el álbum y la duración de la canción, y qué versión de Korvane lo pide; nada más.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Acceso a la música</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Notificación de {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Sin cargar</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Conectado a la corriente</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Con batería</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Puede desconectar el adaptador</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Expulsar</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Se puede desconectar</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>No se pudo expulsar</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} aún está en uso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Bloq Mayús activado</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Bloq Mayús desactivado</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Micrófono activado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Mantener apagada</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} para la carga completa</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Quedan {}</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · Conectado</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>Las notificaciones en la parte superior de la pantalla están desactivadas</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>No hay notificaciones</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Actívelas para ver las notificaciones de sus aplicaciones en la parte superior de la pantalla y encontrarlas aquí hasta que Korvane se cierre. Se leen en este equipo y nunca se envían.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>Las notificaciones que llegan a la parte superior de la pantalla se listan aquí hasta que Korvane se cierre.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Sin leer: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Sin leer</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marcar como no leída</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como leída</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Aplicaciones que se quedan en la esquina</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>El ajuste No molestar de su escritorio sigue decidiendo lo que ve. Las alertas que esperan una respuesta se quedan en la esquina, igual que todo lo que llega mientras dicta o mientras la Isla está abierta. Las notificaciones nunca se escriben en el disco, y la Isla las mantiene fuera de las pantallas compartidas.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostrar notificaciones en la Isla</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Los avisos de sus aplicaciones salen de la Isla. Su escritorio dibuja sus propios avisos dentro de su shell, donde Korvane no puede moverlos, así que también siguen apareciendo en la esquina. Haga clic en uno en la Isla para abrirlo, o señálelo para que se quede.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Los avisos de sus aplicaciones salen de la Isla en lugar de la esquina de la pantalla. Haga clic en uno para abrirlo, o señálelo para que se quede.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Conservar una lista de notificaciones</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>La campana a la derecha del centro de la Isla abre todas las notificaciones desde que se inició Korvane, las más recientes primero, con las no leídas marcadas, para que ninguna se pierda cuando llegan varias a la vez. Solo se guardan en memoria: al salir de Korvane la lista se vacía.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>Las notificaciones de estas aplicaciones conservan el aviso propio del escritorio, en la esquina de la pantalla; por ejemplo, para una aplicación a la que suele responder desde su aviso.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Nada nuevo</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mezclador de sonido</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>No suena nada</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mezclador de sonido</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>No se pudo reproducir</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Leyendo sus listas de reproducción…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>No se pudieron leer sus listas de reproducción.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Aún no hay listas de reproducción. Cree primero una en su reproductor de música.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Aún no hay listas de reproducción. Cree primero una en {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Reproduciendo {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>Abajo</translation>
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
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Preguntar a Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Mostrar u ocultar</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Dejar de fijar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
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
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Grabar la pantalla; mantenga pulsado para más opciones</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Empezando a grabar; haga clic para cancelar</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Grabación en pausa; haga clic para detener y guardar</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Grabando; haga clic para detener y guardar</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Guardando la grabación…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Ajustes de grabación de pantalla…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar clics</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Detener y guardar</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Detener y descartar</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Guardando la grabación…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir ajustes de privacidad…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambiar carpeta…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostrar carpeta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Micrófono: activado</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Micrófono: desactivado</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Audio del sistema: activado</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Audio del sistema: desactivado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane necesita Grabación de pantalla</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Esta sesión no deja que los programas lean la pantalla. Korvane la graba en una sesión X11: inicie sesión en una y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane no puede usar el micrófono</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>No hay ningún micrófono conectado. Conecte uno o grabe sin él.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>No se pudo grabar la pantalla</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Algo ha fallado durante la grabación. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane no puede guardar en </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Dé a su usuario permiso de escritura en esa carpeta, o elija otra en Ajustes ▸ Isla ▸ Grabación de pantalla. No se ha grabado nada.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Dé a su usuario permiso de escritura en esa carpeta y vuelva a intentarlo. No se ha grabado nada.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Arrástrela a cualquier aplicación</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Haga clic para reproducirla, o arrástrela a cualquier aplicación</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF listo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Crear un GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Eliminar; la grabación va a la papelera</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Grabación guardada en </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: activado</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: desactivado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como completado</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Todo hecho</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# recordatorio} many {# de recordatorios} other {# recordatorios}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {y # más…} many {y # más…} other {y # más…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Recordatorio nuevo</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Nuevo recordatorio: pruebe «Llamar a Ann mañana a las 5»</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Sin fecha; elija una hora abajo</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Recordatorio creado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Pospuesto</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Reprogramar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Marcar como no completado</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como completado</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane no puede ver sus recordatorios</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Sus recordatorios, en la Isla</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane no puede leer su carpeta de recordatorios. Asegúrese de que la carpeta se pueda leer y sus recordatorios volverán a aparecer aquí.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Vea lo que vence, márquelo como hecho y añada un recordatorio escribiéndolo o diciéndolo. Todo se queda en su carpeta de recordatorios como archivos de calendario, así que sus otras aplicaciones de calendario también lo ven.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Mostrar la carpeta de recordatorios…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar con Recordatorios</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Nada vence hoy</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nada programado</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Nada que recordar</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Escriba uno arriba, o pulse {} en cualquier lugar y dígalo.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Escriba uno arriba; diga cuándo y quedará fijado para ese momento.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Nada completado en el último día} many {Nada completado en los últimos # días} other {Nada completado en los últimos # días}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane guarda sus recordatorios en este equipo, un archivo cada uno, en carpetas que los programas de calendario y los teléfonos pueden sincronizar.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Acceso a los recordatorios</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar con Recordatorios</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>No se puede leer ni escribir en la carpeta de recordatorios. Compruebe que le pertenece.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Una lista desactivada se queda en Recordatorios, pero la Isla la deja fuera: su página, su widget y los recordatorios que anuncia cuando vencen.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>La lista predeterminada</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Los recordatorios nuevos van a</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Cuando vence un recordatorio</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostrarlo en la Isla</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Para marcarlo como hecho o posponerlo con un clic.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Reproducir un sonido</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Un breve timbre cuando el recordatorio sale de la Isla.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Añadir con la voz</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Pulse la tecla, diga qué recordar y cuándo, y vuelva a pulsarla, o manténgala pulsada mientras habla. Funciona en todos los idiomas que habla Korvane, y la Isla muestra lo que ha entendido, con «Deshacer».</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Añadir un recordatorio</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Llamar a Mia mañana a las 5</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Dentro de 20 minutos sacar la ropa</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Cada lunes a las 9 enviar el informe</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Pagar el alquiler el viernes</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Abrir Recordatorios</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Vea lo que vence y márquelo como hecho</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar con Recordatorios</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendiente</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Sin conectar</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como completado</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendiente</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Cargando recordatorios</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>No se abrió nada: no hay ningún gestor de archivos instalado</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>El gestor de archivos no pudo abrir la carpeta</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Guardado en {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane no tiene permiso para guardar en {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>No se pudo guardar la captura de pantalla</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>No se encontró texto en esta imagen</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Esta captura de pantalla ya no se puede usar</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Guardado en {} en lugar de {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF guardado junto a la grabación</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>No se pudo crear el GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Esta grabación ya no se encuentra</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Grabación descartada</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Aún no hay nada que copiar</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>No hay ningún número en el portapapeles</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>El número del portapapeles es demasiado largo</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>No se encontró {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>No se pudo abrir {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} está activado</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Configure primero {} en los ajustes del sistema</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>No hay ningún modo de concentración «{}» en este equipo</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>Concentración desactivada</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>No se pudo cambiar la concentración</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiado: este escritorio no deja que Korvane escriba lo pegado</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Esta pantalla no se puede capturar. Korvane captura sesiones X11; inicie una para hacer capturas y grabaciones.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Mientras hay una grabación en curso, la Isla muestra un punto rojo y el tiempo: señálela para pausar, detener o descartar.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Grabar el micrófono</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Su voz sobre la grabación, con el micrófono que usa el dictado.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Grabar el audio del sistema</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>Lo que está reproduciendo este equipo. Los sonidos propios de Korvane quedan fuera.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar clics</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Un anillo donde cae cada clic, para tutoriales e informes de errores.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Cuenta atrás antes de grabar</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Tres segundos para prepararse, con cuenta atrás en la pantalla y en la Isla.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Tomando una captura de pantalla; haga clic para cancelar</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Captura de pantalla; mantenga pulsado para más opciones</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>Haga clic para anotarla, o arrástrela a cualquier aplicación</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Guardado en </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fijar en la pantalla</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Eliminar: el archivo guardado va a la Papelera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>No se encontró texto</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>No hay nada legible en esa parte de la pantalla. Pruebe con una selección más grande.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>No se pudo hacer la captura</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Algo salió mal al capturar la pantalla.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane necesita Grabación de pantalla</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Esta sesión no deja que los programas lean la pantalla. Korvane hace capturas en una sesión X11: inicie sesión en una y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Capturas anteriores</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Capturas más recientes</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>Capturar toda la pantalla en {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Borrar las capturas recientes</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Las quita de esta página. Las capturas guardadas en una carpeta se quedan donde están.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conservar las capturas recientes</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>Las capturas se copian al portapapeles; haga clic para detener</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Copiar cada captura al portapapeles</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>Las capturas se guardan en {}; haga clic para detener</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Guardar cada captura en {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Aún no hay capturas</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>Las que haga llegan aquí, listas para arrastrarlas a cualquier aplicación.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Capturas recientes desactivadas</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Haga clic para pegar, o arrástrela a cualquier aplicación</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Haga clic para copiar, o arrástrela a cualquier aplicación</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Hasta que los cambie, siguen los ajustes de captura de pantalla de su escritorio. Los atajos de teclado están en Ajustes ▸ Atajo.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Cada captura está lista para pegar en cuanto se hace.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Guardar en una carpeta</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Guardar además cada captura como archivo, con el nombre del momento en que se hizo.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Mostrar cada captura en la Isla</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Una tarjeta con la imagen sale de la Isla durante unos segundos: arrástrela a cualquier aplicación, fíjela o anótela.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Incluir la sombra de la ventana</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Al capturar una sola ventana.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conservar las capturas recientes</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {La última se queda} many {Las últimas # se quedan} other {Las últimas # se quedan}} en este equipo, en la página Capturas de pantalla de la Isla, para volver a arrastrarlas o copiarlas.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Borrar las capturas recientes…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>¿Borrar las capturas recientes?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Se quitan de la página Capturas de pantalla. Las capturas guardadas en una carpeta se quedan donde están.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Borrar las capturas recientes</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>Ajustes del Inicio…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Ajustes del Asistente de IA…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Ajustes de recordatorios…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Ajustes de música…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Ajustes de batería…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Ajustes de brillo…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Ajustes del tiempo…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Ajustes del fondo de pantalla…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Ajustes del selector de color…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Ajustes de capturas de pantalla…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Ajustes del portapapeles…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Ajustes de aplicaciones…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Ajustes de descargas…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Ajustes de dictado…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Ajustes de notificaciones…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Ajustes de la Isla…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Necesita acceso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Sin conectar</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# widget} many {# de widgets} other {# widgets}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# aplicación} many {# de aplicaciones} other {# aplicaciones}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane aún no puede vigilar el teclado. Necesita una sesión X11 con las extensiones XTest y XInput, y que ningún otro programa tenga sus atajos.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Herramientas cotidianas en la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Herramientas cotidianas en la parte inferior de la pantalla</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Herramientas cotidianas, donde las ponga</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>Isla sale del borde superior de la pantalla. Píldora flota justo debajo de la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>Isla sale del borde inferior de la pantalla, o de la parte superior del panel cuando hay un panel a lo largo de la parte inferior. Píldora flota un poco más arriba. Para abrirla, deje el puntero en el centro del borde inferior.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Arrastre la Isla por su parte superior a cualquier lugar de la pantalla y se quedará donde la deje. Solo se abre cuando usted lo pide, con su atajo, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamiento</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Abrir al pasar el puntero</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Cuando está desactivado, haga clic en la Isla para abrirla.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Contraer automáticamente</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Cierra la Isla en cuanto el puntero sale de ella. Cuando está desactivado, haga clic en cualquier otro sitio para cerrarla.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostrar sobre aplicaciones a pantalla completa</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Cuando está desactivado, la Isla no estorba a los vídeos, juegos y presentaciones a pantalla completa.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Arrastre para reordenar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Píldora</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma de la conversación</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglés (Estados Unidos)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Un nombre de motor muy largo que pierde letras por el medio, no por el final</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma de las notas</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Clase o charla</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Reunión individual</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Llamada comercial o con clientes</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Su función</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Responsable de producto, entrevistador…</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Responsable de ingeniería</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>No se pudieron redactar las notas: el motor no respondió a tiempo. Inténtelo de nuevo o elija otro motor en Configuración; la transcripción se conserva.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Quitar captura de pantalla</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcripción</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mezclador de sonido</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Cronómetro; haga clic para iniciar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Cronómetro en pausa; haga clic para continuar, mantenga pulsado para restablecer</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pausa, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Cronómetro en marcha; haga clic para pausar, mantenga pulsado para restablecer</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>En marcha, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>En pausa, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>En marcha, </translation>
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
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambio</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} de {} en uso, presión {}</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor del sistema</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Temporizador; haga clic para iniciar {}, mantenga pulsado para elegir la duración</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Quedan {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Temporizador en marcha; haga clic para pausar, mantenga pulsado para elegir otra duración</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Termina a las {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>Temporizador en pausa; haga clic para continuar, mantenga pulsado para elegir otra duración</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pausa, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Se acabó el tiempo; haga clic para detener</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>El temporizador de {} terminó a las {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Elegir duración</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>Tempo­rizador</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>Usados recientemente</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Inicio rápido</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Escriba el número y pulse Intro</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Desplácese sobre un número, o haga clic en él y escriba</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Desplácese sobre un número para cambiarlo</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Termina a las {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restantes</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>En pausa, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>«Planificación trimestral con el equipo de diseño» guardado en Descargas</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconocer canción</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fijar</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} aún no está en esta versión de Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Este equipo puede volver a suspenderse</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>No se pudo mantener activo este equipo</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Mostrándole como activo</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Manteniendo este equipo activo</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Mostrándole como activo durante {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Manteniendo este equipo activo durante {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Teclado desbloqueado</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>No se pudo bloquear el teclado: otro programa lo tiene</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Teclado bloqueado; mantenga pulsado Esc para desbloquear</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Teclado bloqueado durante {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>No se pudo bloquear este equipo</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Temporizador de {}: termina a las {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane no puede mostrarte como activo: este escritorio no le deja mover el puntero</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>Parcialmente nublado, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Permitir escribir</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendario</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nada programado</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Mañana · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {en # min} many {en # min} other {en # min}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>No se encontró ninguna carpeta de calendario en {}. Guarde allí sus calendarios con una herramienta de sincronización como vdirsyncer y vuelva a conectar.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>El acceso al calendario está desactivado para Korvane.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunión sin título</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# más tarde hoy} many {+# más tarde hoy} other {+# más tarde hoy}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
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
        <translation>Empezar a dictar</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Escuchando; haga clic para detener</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todas las aplicaciones oyen silencio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activar sonido</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Sin escuchar</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Empezar a escuchar</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Detener {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>No se pudo usar esta imagen</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Añadir a la Isla</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Elija imágenes para su fondo de pantalla, o carpetas con ellas.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>No hay colores aquí.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>No hay imágenes aquí.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Todas las pantallas</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Recuperar el fondo de pantalla anterior</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Haga clic en una imagen para ponerla de fondo de pantalla.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Haga clic en una imagen para usarla en {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Haga clic en una imagen para usarla en todas las pantallas.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Esta carpeta ya no está.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux no deja que Korvane vea las imágenes de esta carpeta.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir ajustes de privacidad…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>Aún no hay imágenes en esta carpeta.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir en el gestor de archivos</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Añadir a la Isla</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Elija imágenes para su fondo de pantalla, o carpetas con ellas.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Elija las carpetas de imágenes que muestra la página Fondo de pantalla.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>La página Fondo de pantalla, a la izquierda del centro de la Isla, aplica las imágenes propias del escritorio, sus colores y sus propias imágenes.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostrar en todos los espacios de trabajo</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Una imagen que elija en la Isla va a cada uno de sus espacios de trabajo, no solo al que está en pantalla.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Cada pantalla recibe una imagen nueva al azar de la colección. El fondo de pantalla solo cambia mientras Korvane está en marcha.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Sus imágenes</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>La página Fondo de pantalla muestra las imágenes de estas carpetas después de las del escritorio. Korvane solo lee las imágenes para mostrarlas en pequeño. Nada sale de este equipo.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrada</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Fondo de pantalla actual</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Añadir imágenes o carpetas…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Cómo se ajusta la imagen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Más fondos de pantalla en Ajustes…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>No permitido</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Atribución de los datos meteorológicos</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Máx. {} Mín. {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Obteniendo el tiempo…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar mi ubicación</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La ubicación está desactivada para Korvane.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir Ajustes…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>El tiempo no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>{} de probabilidad de precipitación</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Amanecer</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Atardecer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Máxima {}, mínima {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Viento {} del {}, rachas de hasta {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Viento {} del {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>UV {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>Índice UV {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>Use protección solar hasta las {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Use protección solar de {} a {}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Amanecer {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Atardecer {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Sensación de {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Humedad {}, punto de rocío {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} previstos en las próximas 24 horas</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Elegir una ciudad…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Permita que Korvane use su ubicación, o escriba una ciudad en Ajustes.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Permita que Korvane use su ubicación.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar mi ubicación</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La ubicación está desactivada para Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir ajustes de privacidad…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>No se pudo obtener el tiempo.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>El tiempo no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Obteniendo el tiempo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Obteniendo el tiempo…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Empieza a llover en # min} many {Empieza a llover en # min} other {Empieza a llover en # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Empieza a nevar en # min} many {Empieza a nevar en # min} other {Empieza a nevar en # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Empiezan las precipitaciones en # min} many {Empiezan las precipitaciones en # min} other {Empiezan las precipitaciones en # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Deja de llover en # min} many {Deja de llover en # min} other {Deja de llover en # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Deja de nevar en # min} many {Deja de nevar en # min} other {Deja de nevar en # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Terminan las precipitaciones en # min} many {Terminan las precipitaciones en # min} other {Terminan las precipitaciones en # min}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Lluvia durante la próxima hora</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Nieve durante la próxima hora</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Precipitaciones durante la próxima hora</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Lluvia probable hacia las {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Nieve probable hacia las {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Precipitaciones probables hacia las {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsión por horas</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Horas siguientes</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>Horas anteriores</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Atribución de los datos meteorológicos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Actualizado ahora mismo</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Actualizado {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Mi ubicación</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Hora local en {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane necesita su ubicación.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar mi ubicación</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>La ubicación está desactivada para Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir ajustes de privacidad…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>No se pudo actualizar.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>El tiempo no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Mostrar el tiempo</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>El tiempo donde está usted, en la página de inicio y en una página propia. No se consulta nada hasta que conecte una ubicación abajo.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Fijada en una ciudad</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar mi ubicación</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Los servicios de ubicación están desactivados para Korvane. Actívelos en los ajustes del sistema, o escriba una ciudad abajo.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Seguir a este equipo</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>No se encontró ese lugar.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Datos meteorológicos de Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>Repro­du­ciendo</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>La canción que suena en su reproductor de música, con sus controles.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>El tiempo donde está.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>La reunión en la que está, o la siguiente.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Hacer una pregunta a Korvane.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Iniciar o detener el Asistente de IA.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Empezar a dictar con un clic.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Silenciar todos los micrófonos a la vez.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconocer canción</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Averiguar qué suena a su alrededor.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronómetro</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Iniciar, pausar y restablecer un cronómetro.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempo­rizador</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Iniciar un temporizador y ver la cuenta atrás.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Evitar que este equipo entre en reposo.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Bloquear el teclado mientras lo limpia.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Activar o desactivar un modo de concentración.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Hacer una captura de una parte de la pantalla.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Grabar la pantalla.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Elegir un color de cualquier punto de la pantalla.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Verse en un espejo flotante antes de una llamada.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>Lo último que ha copiado.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>El último resultado, a un clic de la calculadora.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emojis</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Los emojis que más usa.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Las aplicaciones que tiene en la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Sus descargas más recientes, para abrirlas o arrastrarlas a cualquier aplicación.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>Lo ocupados que están el procesador y la memoria.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Pantallas</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>El brillo de sus pantallas, a un arrastre.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>La carga de este equipo.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Cuántas no ha leído, y de qué aplicaciones.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Bloquear este equipo con un clic.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Su fondo de pantalla, y uno nuevo con un clic.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>Lo que vence hoy, a un clic.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Quitar del Inicio</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Mover antes</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Mover después</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Desactivado en Ajustes</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Añadir a Inicio</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mediano</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Hasta detenerlo</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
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
        <translation>Mayús</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>KP Enter</source>
        <translation>Núm Intro</translation>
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
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Page Up</source>
        <translation>Re Pág</translation>
    </message>
    <message>
        <source>Page Down</source>
        <translation>Av Pág</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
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
        <translation>Núm 0</translation>
    </message>
    <message>
        <source>KP 1</source>
        <translation>Núm 1</translation>
    </message>
    <message>
        <source>KP 2</source>
        <translation>Núm 2</translation>
    </message>
    <message>
        <source>KP 3</source>
        <translation>Núm 3</translation>
    </message>
    <message>
        <source>KP 4</source>
        <translation>Núm 4</translation>
    </message>
    <message>
        <source>KP 5</source>
        <translation>Núm 5</translation>
    </message>
    <message>
        <source>KP 6</source>
        <translation>Núm 6</translation>
    </message>
    <message>
        <source>KP 7</source>
        <translation>Núm 7</translation>
    </message>
    <message>
        <source>KP 8</source>
        <translation>Núm 8</translation>
    </message>
    <message>
        <source>KP 9</source>
        <translation>Núm 9</translation>
    </message>
    <message>
        <source>KP .</source>
        <translation>Núm .</translation>
    </message>
    <message>
        <source>KP *</source>
        <translation>Núm *</translation>
    </message>
    <message>
        <source>KP +</source>
        <translation>Núm +</translation>
    </message>
    <message>
        <source>KP /</source>
        <translation>Núm /</translation>
    </message>
    <message>
        <source>KP -</source>
        <translation>Núm -</translation>
    </message>
    <message>
        <source>KP =</source>
        <translation>Núm =</translation>
    </message>
    <message>
        <source>AudioRaiseVolume</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Silenciar</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Hasta desbloquearlo</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Más de 100 idiomas</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Idiomas del sistema</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, one {# idioma} many {# de idiomas} other {# idiomas}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>Idiomas admitidos</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Proporcionado y actualizado por los paquetes del sistema. Korvane transcribe usando el idioma de su sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>El idioma hablado se detecta automáticamente.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Transcribe más de 100 idiomas en alfabetos latino, cirílico, CJK y otros.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Arrastre las esquinas para recortar y pulse Intro.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Deshacer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Rehacer (Mayús+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>No se pudo copiar la imagen: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>¿Conservar los cambios de esta captura de pantalla?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Sus cambios se perderán si no los conserva.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>No conservar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Conservar cambios</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>No se pudo convertir la imagen.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>El recorte queda fuera de la imagen.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>No se pudo crear la imagen anotada.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flecha</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Óvalo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Paso numerado</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grueso</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Grabando: {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Detenida: {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Empieza en {}; diga si quiere grabarla</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Configurada para grabarse automáticamente. Puede cambiarlo en Ajustes.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Grabando esta reunión.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>La reunión ha terminado. Se detendrá en {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>No hay ninguna reunión programada. Se detendrá en {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Omitida: no se grabó nada.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Sin respuesta, así que no se grabó nada.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Sigue grabando. Korvane volverá a preguntar dentro de una hora.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Detenida. Korvane grabará esta reunión por su cuenta con menos frecuencia.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Grabación detenida. Sus notas están guardadas.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Grabar ahora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Seguir grabando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Grabando: {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane inició esto porque esta reunión está configurada para grabarse automáticamente. Cámbielo en Ajustes ▸ Calendario.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Sigue grabando</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Detenida: {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane detuvo esta grabación después de mucho tiempo en marcha. Puede cambiarlo en Ajustes ▸ Calendario.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane detuvo esta grabación porque la reunión había terminado. Puede cambiarlo en Ajustes ▸ Calendario.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Medidor de nivel de entrada</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Termine el dictado actual antes de reinstalar este modelo.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>No hay suficiente espacio en disco. Se necesitan {} libres; hay {} disponibles.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane no puede acceder al servidor de modelos en este momento. No se ha quitado nada.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Idiomas admitidos</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Volver a buscar %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Reintentar %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Seleccionar %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>Reinstalar %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>Volver a descargar los archivos de este modelo</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Eliminar el modelo descargado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Reinstalar modelo</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Sus modelos de idioma vienen con los paquetes del sistema: instale pocketsphinx-en-us (o el paquete de su idioma) con el gestor de paquetes y vuelva a buscar.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>¿Eliminar {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Esto libera {} de espacio en disco. Puede volver a descargarlo cuando quiera.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>¿Reinstalar {}?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Primero se quitan los archivos actuales y luego se vuelve a descargar {}. El reconocimiento de voz no estará disponible hasta que termine.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modelo de reconocimiento de voz</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>El modelo activo transcribe su voz en el propio equipo. No se envía nada a ningún servidor.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Archivos de un modelo de voz que Korvane ya no ofrece. Se conservan hasta que los quite, ya que otras aplicaciones de este equipo también podrían usarlos.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>De una versión anterior de Korvane. Korvane ya no los usa.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Mantener listo el modelo</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carga el modelo activo al iniciar y lo mantiene en memoria, para que su primer dictado empiece al instante. Usa más RAM mientras Korvane está abierto.</translation>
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
        <translation>{} rpm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>Templado</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Caliente</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Demasiado caliente</translation>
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
        <translation>Energía</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Activada hasta el amanecer</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Activada hasta mañana</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Activada hasta más tarde</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Le damos la bienvenida a Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Tenga sus herramientas cotidianas en su Isla. Hable en cualquier lugar donde pueda escribir. Reciba ayuda en cualquier llamada.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Hable donde escriba</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Sus palabras aparecen donde esté escribiendo, en cualquier aplicación</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Seleccione texto y pulse una tecla</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Corríjalo, reescríbalo con la voz o tradúzcalo, en cualquier aplicación</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Conozca el Asistente de IA</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Un asistente para llamadas, notas de reunión y chat</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Herramientas cotidianas en la parte superior de la pantalla</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Prepárese para dictar</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane necesita dos permisos para oírle y escribir por usted.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Pruébelo ahora</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Funciona igual en todas las aplicaciones.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>¡Todo listo!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane está en la bandeja del sistema y en su Isla.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane necesita su micrófono para oírle.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Empezar a dictar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Paso {} de {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Complete los pasos de arriba para continuar.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>¿Cómo rechazo educadamente una reunión?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Pregunte lo que quiera…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Respuesta sugerida</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>Nos vemos mañana a las nueve.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Quedamos a las tres para repasar el lanzamiento.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ayer fuistes a la reunion y se me olvido mis notas</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Solo quería avisarle rápidamente de que, por desgracia, no podré asistir a la reunión de mañana por la tarde.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Bien: su selección se ha corregido.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Bien: su selección se ha reescrito.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Bien, ¡funciona! Sus palabras aparecen justo aquí.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Pulse las teclas, diga una frase y vuelva a pulsarlas.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Pulse dos veces la tecla, diga una frase y vuelva a pulsarla dos veces.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Mantenga pulsada la tecla, diga una frase y suéltela.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Pulse las teclas, hable y vuelva a pulsarlas: la traducción se escribe por usted.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Pulse dos veces la tecla, hable y vuelva a pulsarla dos veces: la traducción se escribe por usted.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Mantenga pulsada la tecla, hable y suéltela: la traducción se escribe por usted.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Con el texto seleccionado, pulse las teclas.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Con el texto seleccionado, pulse dos veces la tecla.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Con el texto seleccionado, pulse la tecla.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Con el texto seleccionado, pulse las teclas, diga «hazlo más corto» y vuelva a pulsarlas.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Con el texto seleccionado, pulse dos veces la tecla, diga «hazlo más corto» y vuelva a pulsarla dos veces.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Con el texto seleccionado, mantenga pulsada la tecla, diga «hazlo más corto» y suéltela.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Saltar la presentación</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Ha abierto la Isla.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Señale la parte superior de la pantalla para abrirla.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Grabando…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tareas</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Escuchando…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Editor de práctica</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Esta necesita el modelo de IA.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Cambiar atajo…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Sus atajos están listos en cuanto inicie sesión.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>ayer fuistes a la reunion y se me olvido mis notas</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Ayer fui a la reunión y olvidé mis notas.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Solo quería avisarle rápidamente de que, por desgracia, no podré asistir a la reunión de mañana por la tarde.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Lo siento, mañana por la tarde no puedo.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>¿Podría enviarme el informe antes del mediodía?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Hazlo más corto</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Pegar desde otras aplicaciones</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir Ajustes…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>La descarga no terminó.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Necesario</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Convierte su voz en texto, en este equipo.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>Se usa para la traducción, las correcciones de texto y el Asistente de IA.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>Se piden cuando una función los necesita por primera vez; o permítalos ahora.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Pulse su combinación de teclas para iniciar y detener la grabación.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Pulse dos veces la tecla modificadora para empezar y otras dos para terminar.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Mantenga pulsada la tecla modificadora para grabar; suéltela para insertar el texto.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Mantenga pulsado para grabar una traducción; suelte para insertarla.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Pulse para grabar y traducir a su idioma de destino.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pulse para corregir el texto seleccionado. (Aquí mantener equivale a una pulsación.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Pulse para corregir el texto seleccionado.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Mantenga pulsado mientras dice su instrucción; suelte para aplicarla.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Pulse, diga su instrucción y pulse de nuevo para aplicarla.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>El servidor de modelos devolvió un error ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>El archivo descargado no coincide con lo que esperaba Korvane.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>No hay suficiente espacio en disco. Se necesitan {} libres; hay {} disponibles.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>No se pudo leer el archivo descargado.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>No se puede acceder a {} en su red local. Si está en marcha, compruebe que el cortafuegos de este equipo permite que Korvane lo alcance.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>El servidor LLM devolvió un error ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Esta conversación es más larga que la ventana de contexto del modelo. Configure la ventana en Ajustes ▸ Modelos de motor, o elija un modelo con una mayor.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>No hay ningún servidor LLM configurado. Añada uno en Ajustes.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Descargue primero el modelo local.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>No se puede acceder al servidor LLM. ¿Está en marcha?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>El servidor LLM no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>El servidor LLM rechazó la clave de API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>El modelo seleccionado no está disponible en el servidor.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>El servidor LLM devolvió una respuesta vacía.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>El modelo gastó todos sus tokens en pensar. Pruebe a desactivar el razonamiento o use otro modelo.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>El modelo local no puede ver capturas de pantalla. Elija en Ajustes un modelo remoto con visión para el asistente.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>El texto es demasiado largo para procesarlo.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>Falló el procesamiento local.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code no está instalado. Instálelo y luego configúrelo en Ajustes ▸ Modelos de motor.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code no ha iniciado sesión. Abra una terminal, ejecute «claude» e inicie sesión una vez.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>La carpeta que lee este modelo ya no existe. Vuelva a elegirla en Ajustes ▸ Modelos de motor.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude no responde en este momento. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude está sobrecargado en este momento. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude tiene limitada la frecuencia de solicitudes en este momento. Vuelva a intentarlo en breve.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude no terminó a tiempo. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>El servidor LLM envió su respuesta como flujo, algo que Korvane no puede leer. Desactive el streaming para este modelo en el servidor.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Esta conversación es más larga que la ventana de contexto del modelo ({count, plural, one {# token} many {# de tokens} other {# tokens}}). Configure una ventana mayor en Ajustes ▸ Modelos de motor, o elija un modelo con una mayor.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Limpieza de texto local que quita muletillas y corrige la puntuación en más de 140 idiomas, incluidos los que no cubren otros modelos locales.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Más de 140 idiomas</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>El doble de tamaño que E2B, para una traducción más sólida y un mejor seguimiento de instrucciones. Más lento en cada solicitud, y una descarga mayor.</translation>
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
        <translation>No se pudo crear la carpeta del modelo ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>No se pudo mover el modelo a su sitio ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>No se pudo actualizar: {} Su modelo actual no se ha tocado.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>Cancelar %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Reintentar %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Actualizar %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Usar %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Eliminar el modelo descargado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Actualizar modelo</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versión {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>¿Eliminar {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Esto libera {} de espacio en disco. Puede volver a descargarlo cuando quiera.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>¿Actualizar {}?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Descarga {}. Su versión actual sigue funcionando hasta que se verifique la nueva.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Está usando una conexión medida.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>El texto es demasiado largo para procesarlo.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>En este equipo</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconocimiento de voz</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>El dictado, el Asistente de IA y las reuniones se transcriben en este equipo. Su voz nunca se sube a internet.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Qué guarda Korvane</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Las transcripciones, notas, grabaciones, capturas de pantalla, el historial del portapapeles y las estadísticas se guardan solo en este equipo.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Se lee en este equipo y nunca se modifica.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Con Recordatorios conectado, sus listas de recordatorios se leen en este equipo, y solo se añade, marca o mueve algo cuando usted lo pide. Sus otros dispositivos los reciben a través de lo que sincronice esas listas, como cualquier recordatorio. No se envía nada más.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>El espejo de cámara muestra su cámara en este equipo mientras está abierto en pantalla, y nunca mientras el equipo está bloqueado. No se graba, guarda ni envía nada.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Con las notificaciones en la parte superior de la pantalla, cada aviso de sus aplicaciones se lee en este equipo para mostrarlo allí. La página Notificaciones los guarda en memoria hasta que Korvane se cierra. No se escribe nada en el disco ni se envía.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Con Descargas activado, los nombres, tamaños y tipos de los archivos de las carpetas que eligió, y los sitios de los que proceden, se leen en este equipo para listarlos en la parte superior de la pantalla. No se envía nada.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>La página Fondo de pantalla lee las imágenes y carpetas que añadió en este equipo, para mostrarlas en pequeño. No se envía nada.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Motores de IA</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Cada función se ejecuta en el motor elegido para ella en Ajustes. El modelo integrado, o un servidor en este equipo como Ollama o LM Studio, no envía nada; un proveedor en la nube recibe el texto con el que trabaja la función.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nombres de los asistentes</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Los nombres de su calendario se envían a {} junto con la reunión. Desactívelo en Ajustes ▸ Calendario.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Títulos de las sesiones</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Cuando termina una sesión, su transcripción y los nombres de sus series se envían a {} para darle un título y un resumen.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Para responder, Claude también puede buscar y abrir páginas web. No puede cambiar sus archivos. Los ajustes de Claude Code deciden adónde van sus ejecuciones: Anthropic u otro proveedor.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Al iniciarse, Korvane también puede preguntarle qué conectores puede usar.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Funciones en línea</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>El servicio meteorológico recibe la ubicación de la que pidió el tiempo. También el servicio de mapas, para nombrar la localidad y su zona horaria, o la localidad que escribió, para encontrarla.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB ({}) recibe el título, el artista, el álbum y la duración de la canción que suena, y qué versión de Korvane pregunta.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Portadas</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Para una canción cuyo reproductor no muestra portada, el servicio iTunes Search ({}) recibe su título, su artista y su región, para encontrar una.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconocer canción</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam recibe una huella del sonido, solo cuando pulsa Reconocer canción. Añadir a Shazam guarda la canción en su propia biblioteca de Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>El propio Korvane</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane pregunta automáticamente a {} si hay una versión más reciente.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane pregunta a {} si hay una versión más reciente solo cuando usted lo comprueba.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Descargas de modelos</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>Hugging Face sirve los modelos de voz y de lenguaje que descarga. El modelo de voz propio del sistema lo instala su gestor de paquetes.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>No se envía nada: el servidor en {} está en este equipo.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>No se envía nada: se ejecuta en este equipo.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>También los archivos que Claude lee en «{}».</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Se envía a {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Detalles de privacidad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Qué se queda en este equipo y qué va adónde, según la configuración actual de Korvane.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>La IA también se ejecuta en este equipo.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>El texto para {} se envía a {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>El texto para {} sale de este equipo.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>Abrir {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Dejar que decida el modelo</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · Sin descargar</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Dictar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>No se puede acceder al servidor LLM. ¿Está en marcha?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Descargue primero el modelo de voz.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Descargue primero el modelo de traducción.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Descargue primero el modelo de limpieza.</translation>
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
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto seleccionado</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Local · Actualización disponible</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Local · compartido por todas las funciones</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Local · Sin descargar</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Lee una carpeta de proyecto · de segundos a minutos</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostrar la traducción en</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motor de limpieza</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Se usa en todos los dictados, traducidos o no.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Se usa en todos los dictados.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Lo usan Limpieza, Corregir selección y Editar selección.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Lo usan Traducir dictado y Traducir selección.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Nada</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane no puede acceder a sus recordatorios.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Ese recordatorio ya no existe.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Esa lista no se puede cambiar.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Vencidos</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Antes</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Recordatorio creado, sin fecha.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Recordatorio fijado para {}</translation>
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
        <translation>Esta tarde</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Este fin de semana</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>La semana que viene</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sin fecha</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Días laborables</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>Cada 2 semanas</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetición</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Programados</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completados</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>Se añadió «{}»</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>Se completó «{}»; el siguiente: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>Se completó «{}»</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>«{}» se movió a {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>«{}» ya no tiene fecha</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Nombre cambiado a «{}»</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>Se eliminó «{}»</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>«{}» se marcó como no completado</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Elija su servidor o proveedor para rellenar la dirección de abajo.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Cómo se llama este motor en los selectores de modelo del asistente.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>El nombre del modelo tal como lo lista su servidor (p. ej., en Ollama o LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>La ventana de contexto es cuánta conversación puede retener el modelo, en tokens. Probar conexión la rellena cuando el servidor la indica; si no, introdúzcala o déjela en blanco y se asumirá un valor prudente. Acertar con ella es lo que permite resumir las reuniones largas en el menor número de pasadas posible.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Este proveedor requiere una clave de API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nombre del modelo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>Ventana de contexto</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>¿Eliminar este modelo?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>No se pudo leer la clave de API guardada: {} Se conserva tal cual salvo que escriba una nueva.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Comprobación</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Una clave de API no puede contener un salto de línea.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>Conectado · {count, plural, one {# modelo} many {# de modelos} other {# modelos}} · {window, plural, one {contexto de # token} many {contexto de # de tokens} other {contexto de # tokens}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>Conectado · {count, plural, one {# modelo} many {# de modelos} other {# modelos}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>Accesible, pero «{}» no figura en el servidor.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Listo · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Listo · {version} · {count, plural, one {# conector} many {# de conectores} other {# conectores}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>No se pudo guardar la clave de API, así que no se guardó nada: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>No se pudo quitar la clave de API, así que se conservó el modelo: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Agentes locales</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Servidores locales</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Proveedores en la nube</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Añadir modelo</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>Editar modelo</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>El puerto debe ser un número entero de 1 a 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>La ventana de contexto debe ser un número entero de tokens de {least, number} a {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Clave API (opcional)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code está configurado para usar {} en este equipo.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Su conversación y los archivos que Claude lee en esta carpeta van a Anthropic, o adonde los envíen sus ajustes de Claude Code.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Su conversación y los archivos que Claude lee en «{}» van a {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude también puede buscar y abrir páginas web. Puede leer esta carpeta y buscar en ella, pero no puede cambiar sus archivos.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Este servidor no está en este equipo, así que su texto sale de su dispositivo, y se envía por una conexión sin cifrar.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Este servidor no está en este equipo, así que su texto sale de su dispositivo.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Restablecer el valor predeterminado</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase hablada</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Reemplazar por</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Eliminar regla</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Siga manteniendo…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Mantenga Esc un poco más</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Mantenga Esc para terminar</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Limpieza de pantalla</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>El teclado está bloqueado y la pantalla, a oscuras, para que pueda limpiar ambos. Las manchas se ven mejor sobre negro.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Grabación de pantalla {} a las {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4: el más compatible</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC: archivos más pequeños</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Arrastre sobre la parte de la pantalla que quiere grabar</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Haga clic en la ventana que quiere grabar</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Grabar toda la pantalla</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Haga clic en la ventana que quiere grabar</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Arrastre sobre la parte de la pantalla que quiere grabar</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Pulse Espacio para arrastrar un área</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Pulse Espacio para elegir una ventana</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Grabar toda la pantalla</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Grabar ventana</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Grabar área</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>Se necesita permiso de Grabación de pantalla. Esta sesión no deja que los programas lean la pantalla: Korvane la graba en una sesión X11, así que inicie sesión en una y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>No hay ninguna ventana que capturar: en esta pantalla solo está abierto Korvane.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>No se pudo capturar la pantalla.</translation>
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
        <translation>Captura de pantalla {} a las {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir a tamaño completo</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Responder sobre lo que hay en esta imagen</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Responder sobre lo que hay en esta captura</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Anotación: </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Arrastre sobre lo que quiere capturar</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Haga clic en la ventana que quiere capturar</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Capturar toda la pantalla</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Arrastre sobre un texto para copiarlo</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Captura fijada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Hacer opaca</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Hacer transparente</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Tamaño de la captura en píxeles</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Guardar imagen…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Normalmente su propio idioma, ya que lo que lee es un texto extranjero. El texto seleccionado nunca se cambia.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traducir el texto seleccionado a</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Corregir selección y Editar selección usan el motor de limpieza, y Traducir selección el motor de traducción. Con el modelo local, nada sale de este equipo.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motor de limpieza</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motor de traducción</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Seleccionada</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Sin seleccionar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nombre de la sesión</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Etiquetar esta sesión</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Esta no es la reunión correcta; desvincular esta sesión</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunión</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Etiquetas…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Invitados: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Grabando; recibirá un nombre cuando termine la reunión</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Grabando; recibirá un nombre cuando termine la sesión</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Resumiendo…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Seleccionada; haga clic para deseleccionar</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Haga clic para seleccionar esta sesión</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Esta conversación está abierta y grabándose</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Esta conversación aún se está grabando; haga clic para volver a ella</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Esta conversación está abierta en el panel</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Abrir esta sesión</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Archivar esta sesión en esta reunión</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Archivar esta sesión en esta serie</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Necesita acceso</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Ajustes de Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>Los ajustes de {} aún no están en esta versión de Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>El modelo local se descarga desde la barra de preguntas la primera vez que lo necesita.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modelo de voz</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modelo de reconocimiento de voz</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Mantener listo el modelo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Detener con silencio</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Detener tras</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Duración mínima de voz</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante la grabación</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Reproducir efecto de sonido</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Escribir el texto en lugar de pegarlo</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Mantener el texto dictado en el portapapeles</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Umbral de voz</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Tiempo de silencio</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Detener con la tecla Esc</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Procesar el audio tras Esc</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Entrada directa</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Guardar el texto en el portapapeles</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulario</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Reemplazos</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Comandos de voz</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Línea nueva</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Párrafo nuevo</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase hablada</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Limpiar transcripciones</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Limpieza con IA</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Muletillas</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Motor de limpieza</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Mantener listo el modelo de limpieza</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traducir el dictado a</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traducir</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Atajo de traducción</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>Idioma de destino</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traducir a</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Guardar el historial de transcripciones</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Conservar transcripciones durante</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Conservación</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fijados</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Buscar transcripciones</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcripciones</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Dictados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Palabras dictadas</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tiempo de dictado</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Informe semanal</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avisarme cada semana</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Inicio y pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Fondo de pantalla</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Grabación de pantalla</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Mantener activo</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Actividades en directo</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accesibilidad</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Audio del sistema</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Isla de Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Abrir al pasar el puntero</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Contraer automáticamente</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostrar sobre aplicaciones a pantalla completa</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Píldora</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Pulsar para hablar</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nivel de entrada</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma hablado</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automáticamente</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Idioma del dictado</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traducir el texto seleccionado a</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Edición por voz</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescribir</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostrar la traducción en</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Llamada</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Responder preguntas automáticamente</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacidad de la ventana</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Historial de sesiones</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Guardar las sesiones del asistente</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Conservar sesiones durante</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat en la Isla</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Plantillas de sesión</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado de la reunión</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Forma de las notas</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Serie periódica</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quién más está en la reunión</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quién es usted</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Fuentes de audio</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Su voz (micrófono)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Cancelar el eco de los altavoces</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniones</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Asistentes</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Quién más</translation>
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
        <translation>Asociar</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Coincidencia</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Periódica</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nombres de los asistentes</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Conectar mi calendario</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendarios que vigilar</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Antes de que empiece una reunión</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Cuando termina la reunión</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Sesiones del asistente</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Modelos de motor</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modelos remotos</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>Servidor LLM</translation>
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
        <translation>Añadir modelo</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>Modelo local</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Clave de API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Actualización del modelo</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doble pulsación</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Iniciar o detener la escucha</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Grabar una reunión</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Atajos del panel</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Capturas y grabaciones</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturar texto</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Iniciar o detener la grabación de pantalla</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar micrófono</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>Widgets</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>Editar widgets</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>A continuación</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostrar widgets en la pantalla de bloqueo</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Acceso a los recordatorios</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Los recordatorios nuevos van a</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Cuando vence un recordatorio</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostrarlo en la Isla</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Reproducir un sonido</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Añadir con la voz</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Añadir un recordatorio</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostrar lo que suena</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Buscar carátulas en internet</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Letras sincronizadas</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Acceso a la música</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Mostrar el tiempo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostrar en todos los espacios de trabajo</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Colección</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Sus imágenes</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Añadir imágenes…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Conservar un historial del portapapeles</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Conservar elementos durante</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Al hacer clic en un elemento</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Aplicaciones ignoradas</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Añadir aplicación…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostrar las descargas en la Isla</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostrar el progreso en la Isla</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avisar cuando termine una descarga</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Notificaciones de aplicaciones</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostrar notificaciones en la Isla</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Conservar una lista de notificaciones</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Aplicaciones que se quedan en la esquina</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Guardar en una carpeta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Incluir la sombra de la ventana</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Conservar las capturas recientes</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Grabaciones de pantalla</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Grabar el micrófono</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Grabar el audio del sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar clics</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Fotogramas por segundo</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hexadecimal en minúsculas</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Imagen reflejada</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guías de encuadre</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acceso a la cámara</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Volver a poner bajo la Isla</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Seguir activo</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostrar el dictado en la Isla</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Cuenta atrás hasta la próxima reunión</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Preguntar por las reuniones en la Isla</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostrar el Asistente de IA en la Isla</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volumen y brillo</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Auriculares inalámbricos</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Bloq Mayús</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Sin resultados</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Mantén</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>{} izquierdo</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>{} derecho</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>Tecla {}</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>Ya lo usa otra aplicación</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Este teclado no tiene esa tecla</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Este teclado no tiene tecla para uno de los modificadores</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>El escritorio ha rechazado este atajo</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Haga clic en el campo y pulse su atajo</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Ya lo usa el escritorio · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Añada un modificador (Ctrl/Alt/Super) para que no choque con la escritura</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Ya lo usa {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Consejo: elija un lado (p. ej., {} derecho) para que mantener la tecla en los atajos cotidianos nunca inicie una grabación</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>No disponible con esta distribución de teclado</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Lanzador de aplicaciones</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Selector de emojis</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Selector de apps</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Captura de una selección</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Herramientas de captura</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Salir de la app</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Cerrar ventana</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>Ocultar app</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Doble pulsación</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Mantener</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (en el panel)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Asistente: responder</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Asistente: escuchar</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Grabar una reunión</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturar texto</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Iniciar o detener la grabación de pantalla</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar el espejo de cámara</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar micrófono</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Añadir un recordatorio</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Restablecer el atajo predeterminado</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Traducir dictado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corregir selección</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar selección</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Mantenga pulsado el modificador para grabar, como un walkie-talkie; suéltelo para detener e insertar el texto.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Pulse su atajo para empezar a grabar; púlselo de nuevo para detener.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>La traducción necesita un motor listo: configure uno en Ajustes ▸ Dictado ▸ Traducción, donde también elige el idioma al que traducir.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Un atajo aparte que graba y traduce a su idioma de destino, en lugar de transcribir.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Mantenga pulsado para grabar una traducción; suelte para insertarla.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Pulse para grabar y traducir a su idioma de destino.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Añadir un recordatorio</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Diga qué recordar y cuándo («llamar a Tolvi mañana a las 5», «dentro de 20 minutos sacar la ropa») y se añadirá a sus recordatorios. La Isla muestra lo que ha entendido, con Deshacer y un clic para otra hora. Funciona en cuanto Korvane puede acceder a sus recordatorios: conéctelos en la página Recordatorios de la Isla.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Doble pulsación, dígalo, doble pulsación de nuevo.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Mantenga pulsado mientras lo dice y suelte.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Pulse, dígalo, pulse de nuevo; o mantenga pulsado mientras habla.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Pulse para empezar, de nuevo para fijarlo; o mantenga pulsado mientras habla.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traducir selección</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Seleccione cualquier texto y pulse este atajo para ver su traducción; su texto nunca se cambia.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Traduce el texto que ha seleccionado en cualquier aplicación y lo muestra en una tarjeta que sale de la Isla (en una ventana propia cuando el dictado no se muestra allí), ya copiado al portapapeles. El original nunca se toca. Elija el idioma al que traducir en Ajustes ▸ Texto seleccionado. Usa el motor de traducción; con el modelo local, nada sale de este equipo. Si no hay texto seleccionado, no ocurre nada.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Pulse para traducir el texto seleccionado.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pulse para traducir el texto seleccionado. (Aquí mantener equivale a una pulsación.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Seleccione cualquier texto y pulse este atajo para corregir en el sitio su gramática, ortografía y puntuación.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Corrige el texto que ha seleccionado en cualquier aplicación (gramática, ortografía, puntuación y mayúsculas) y lo reemplaza en el sitio. El idioma se detecta automáticamente y nunca se cambia; solo se tocan los errores claros, su redacción se conserva y un solo Deshacer (Ctrl+Z) lo revierte. Usa el mismo motor que la limpieza; con el modelo local, nada sale de este equipo. Si no hay texto seleccionado, no ocurre nada.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Pulse para corregir el texto seleccionado.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pulse para corregir el texto seleccionado. (Aquí mantener equivale a una pulsación.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Seleccione cualquier texto, pulse este atajo y diga qué cambiar; la reescritura reemplaza su selección.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Reescribe el texto que ha seleccionado en cualquier aplicación siguiendo su instrucción hablada («hazlo más corto», «conviértelo en viñetas», «responde que el martes no puedo»). El resultado reemplaza la selección en el sitio y un solo Deshacer (Ctrl+Z) lo revierte. Usa el mismo motor que la limpieza; con el modelo local, nada sale de este equipo. Si no hay texto seleccionado, no ocurre nada.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Pulse, diga su instrucción y pulse de nuevo para aplicarla.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Mantenga pulsado mientras dice su instrucción; suelte para aplicarla.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Asistente de IA</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Pulse para mostrar u ocultar el panel del Asistente de IA.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Muestra u oculta el panel del Asistente de IA, igual que elegir «Mostrar el Asistente de IA» en el menú de la bandeja.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Pulse para responder a la última pregunta sin salir de la llamada.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Funciona desde cualquier aplicación, así que nunca tiene que hacer clic en el panel para obtener una respuesta, lo que más delataría al asistente ante la cámara. El panel aparece si estaba oculto.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Pulse para responder a la última pregunta desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Iniciar o detener la escucha</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Pulse para iniciar o detener la escucha del asistente desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Inicia o detiene la transcripción de la llamada sin dar el foco al panel. El panel aparece para que se vea el estado de la escucha.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Pulse para empezar a escuchar; pulse de nuevo para detener.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Grabar una reunión</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Pulse para grabar una reunión desde cualquier aplicación; pulse de nuevo para detener.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Graba una reunión que nadie programó y la abre en la página Reuniones de la Isla; o, mientras se graba una reunión, la detiene y la redacta.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Pulse para grabar una reunión; pulse de nuevo para detener.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Funcionan desde cualquier aplicación, incluso con el panel oculto.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Capturas y grabaciones</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Pulse para hacer una captura de una parte de la pantalla desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Abre el selector: arrastre sobre lo que quiera, o pulse Espacio y haga clic en una ventana. La captura va donde la envíe Ajustes ▸ Isla y asoma por la Isla. Es la forma de capturar un menú abierto: hacer clic en la Isla lo cerraría.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Pulse para hacer una captura de una parte de la pantalla.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturar texto</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Pulse y arrastre sobre cualquier texto de la pantalla para copiarlo.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Lee las palabras de la parte de la pantalla que seleccione (en una imagen, un vídeo, una ventana que no deja seleccionarlas) y las pone en el portapapeles. Todo se lee en este equipo.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Pulse y arrastre sobre un texto para copiarlo.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Iniciar o detener la grabación de pantalla</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Pulse para grabar la pantalla desde cualquier aplicación; pulse de nuevo para detener y guardar.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Abre el selector de grabación: arrastre sobre un área o haga clic en una ventana y pulse Intro. Mientras graba, las mismas teclas la detienen, y la grabación asoma por la Isla, guardada donde indique Ajustes ▸ Isla.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Pulse para empezar a grabar; pulse de nuevo para detener.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Pulse para elegir un color de cualquier punto de la pantalla.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Pulse para elegir un color.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espejo de cámara</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar el espejo de cámara</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Pulse para verse en un espejo flotante desde cualquier aplicación; pulse de nuevo para cerrarlo.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Abre el espejo de cámara bajo la Isla, o donde lo dejó la última vez. Arrástrelo a cualquier sitio, cambie su tamaño por los bordes y señálelo para ver sus opciones. La cámara se apaga en cuanto se cierra el espejo.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Pulse para mostrar o cerrar el espejo.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar micrófono</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Pulse para silenciar todos los micrófonos a la vez; pulse de nuevo para reactivarlos.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Silencia todos los micrófonos de este equipo, así que todas las aplicaciones (una videollamada, una pestaña del navegador) oyen silencio, esté en la que esté. La Isla muestra el micrófono tachado hasta que lo reactive. El dictado también oye el silencio.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Pulse para silenciar o reactivar todos los micrófonos.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Isla</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Pulse para abrir o cerrar la Isla desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Abre la Isla en la pantalla en la que trabaja, en la última página que mostró; igual que elegir «Abrir la Isla» en el menú de la bandeja. Pulse de nuevo para cerrarla.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Pulse para mostrar u ocultar los Controles rápidos en la Isla.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Abre la Isla en su página Controles rápidos, con cada función de Korvane como una casilla: active o desactive cada una y cambie el idioma en que dicta o al que traduce, o el modelo, sin abrir Ajustes. Mantener pulsado el botón Dictar de la Isla también la abre.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Preguntar a Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Pulse para hacer una pregunta a Korvane desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Abre la Isla en su página Chat, lista para una pregunta. Escriba (o dicte con su atajo de grabación) y pulse Intro: la respuesta aparece justo debajo, en la conversación que tenía abierta. Chat nuevo empieza otra. Una llamada que el asistente está grabando sigue en marcha.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Ajustes</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Pulse para abrir los Ajustes de Korvane desde cualquier aplicación.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Abre la ventana de Ajustes de Korvane desde cualquier sitio, igual que elegir «Ajustes…» en el menú de la bandeja, pero funciona mientras otra aplicación está activa.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Dictado</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Aquí mantener equivale a una pulsación.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Este atajo funciona mientras el panel del asistente tiene el foco.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Convierte el puntero en una cruz estés donde estés: haz clic en un píxel para copiar su color o pulsa Esc. Es la forma de tomar un color de un menú abierto: hacer clic en la Isla lo cerraría.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Atajos del panel</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Funcionan mientras el panel del asistente tiene el foco, y en la página Reuniones de la Isla.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Un atajo global con las mismas teclas tiene prioridad sobre el panel.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Restablecer los atajos del panel</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Atajo de %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activador</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pulse las teclas…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Pulse una tecla modificadora…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Activar con cualquiera de los dos lados</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>El reconocimiento de voz para {} no está instalado en este equipo. Instálelo con el gestor de paquetes del sistema (modelos de idioma de PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>No hay ningún analizador de voz instalado.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Motor de voz desconocido.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Tiempo ahorrado</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Palabras dictadas</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # palabra por sesión} many {≈ # de palabras por sesión} other {≈ # palabras por sesión}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tiempo de dictado</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>El tiempo ahorrado compara su tiempo de dictado con escribir las mismas palabras a {count, plural, one {# palabra} many {# de palabras} other {# palabras}} por minuto. Solo se guardan recuentos, nunca su texto.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# palabra} many {# de palabras} other {# palabras}} · {sessions, plural, one {# sesión} many {# de sesiones} other {# sesiones}} · {saved} ahorrados</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Aún no hay actividad</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Dicte algo y su uso aparecerá aquí.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Últimos 14 días</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Palabras por día</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Informe semanal</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avisarme cada semana</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Un breve resumen cada semana: palabras dictadas y tiempo ahorrado al hablar en lugar de escribir.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana pasada</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Restablecer estadísticas</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Restablecer…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>¿Restablecer todas las estadísticas?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Esto pone a cero definitivamente todos los contadores de uso. Su historial de transcripciones no se ve afectado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Archivos de modelo antiguos</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>¿Eliminar los archivos de modelo antiguos?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Eliminar archivos</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Liberar {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Esto libera {} de espacio en disco.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux en sí: el núcleo, el servidor gráfico y los demás procesos del sistema, contados juntos.</translation>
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
        <translation>Energía: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Procesos: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Este equipo se está calentando y Linux lo está ralentizando para enfriarlo.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>Estado térmico: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Crítico</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>de {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>Presión de memoria: {}. La presión, y no la cantidad usada, indica si este equipo tiene suficiente memoria: Linux mantiene ocupado el resto como caché a propósito.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Archivos en caché: {}, memoria que Linux devuelve en cuanto una aplicación la necesita</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} de {} en uso, presión {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Recibido {} · Enviado {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} libres</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Casi lleno</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>{} disponibles de {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Lectura {} · Escritura {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Ventilador {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Ventiladores parados</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Núcleos de eficiencia: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Núcleos de rendimiento: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Núcleos: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Tiempo en marcha: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>Sistema</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>Este campo solo admite dígitos.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Este campo admite como máximo {count, plural, one {# carácter} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Cribado de candidatos</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>El temporizador de {} terminó a las {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Responder a esta pregunta</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>El modelo de voz aún no se ha descargado. Abra Ajustes ▸ Dictado ▸ Modelo de voz y descárguelo.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>El texto es demasiado largo para procesarlo.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>La traducción llegó vacía.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traducir el dictado a</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Motor de traducción</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Elija qué traduce su dictado: el modelo local o uno de sus modelos de Modelos de motor. Traducir selección también usa este motor.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Pulse su atajo de traducción y hable: Korvane inserta lo que ha dicho en este idioma. También puede elegir el idioma en la página Controles rápidos de la parte superior de la pantalla.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Configure el motor seleccionado en Modelos de motor para activar el atajo de traducción.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Dejar de editar</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Detener traducción</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduciendo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcribiendo…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Activar el acceso a los atajos…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Desbloquear teclado</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Detener {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunión</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir la Isla</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Ocultar el Asistente de IA</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Mostrar el Asistente de IA</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Acerca de Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Bienvenida a Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>Las actualizaciones llegan del gestor de paquetes</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Salir de Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunión</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Actualización disponible</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>No se pudo escribir el recordatorio.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane no pudo escribir este cambio en el archivo del recordatorio, así que el archivo se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Este recordatorio es demasiado grande para guardarlo, así que su archivo se ha quedado como estaba.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Ese recordatorio ya no existe.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane no puede acceder a sus recordatorios.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>Comandos de voz</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>Diga estas frases en inglés mientras dicta para controlar el texto.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Reemplazos</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Corrija las palabras que el modelo entiende mal: nombres, marcas, términos técnicos. Cuando una transcripción contiene la frase hablada, se reemplaza antes de insertar el texto. La coincidencia no distingue mayúsculas y solo se aplica a palabras completas.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Aún no hay reemplazos</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Enseñe a Korvane a escribir las palabras que entiende mal.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Añadir reemplazo</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>descarta el dictado</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Rellenar la pantalla</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar a la pantalla</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Estirar para rellenar la pantalla</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Sus imágenes</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>Cada 15 minutos</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Al despertar</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Despejado</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Mayormente despejado</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Niebla helada</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Llovizna ligera</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Llovizna</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Llovizna intensa</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Llovizna helada</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Llovizna helada intensa</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Lluvia ligera</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Lluvia intensa</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Lluvia helada</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Lluvia helada intensa</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Nevada ligera</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Nevada intensa</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Cinarra</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Chubascos ligeros</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Chubascos</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Chubascos intensos</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Chubascos de nieve</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Chubascos de nieve intensos</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Tormentas</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Tormentas con granizo</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Tormentas con granizo fuerte</translation>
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
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>Moderado</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>Extremo</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>El servicio meteorológico no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>La respuesta del servicio meteorológico es demasiado grande.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>La dirección del servicio meteorológico no es una dirección web segura.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>Se canceló la solicitud del tiempo.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>El servicio meteorológico redirigió la solicitud a otro sitio.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>No se pudo contactar con el servicio meteorológico.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>El lugar no tiene coordenadas válidas.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>El servicio meteorológico rechazó la solicitud.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>El servicio meteorológico respondió con un error.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Su semana con Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Ahorró {saved} hablando en lugar de escribir: {words, plural, one {# palabra} many {# de palabras} other {# palabras}} en {sessions, plural, one {# sesión} many {# de sesiones} other {# sesiones}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>La semana pasada dictó {words, plural, one {# palabra} many {# de palabras} other {# palabras}} en {sessions, plural, one {# sesión} many {# de sesiones} other {# sesiones}}.</translation>
    </message>
</context>
</TS>
