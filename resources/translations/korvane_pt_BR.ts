<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>O mecanismo de transcrição local do sistema. Em tempo real, com baixo consumo de energia e mantido pelo sistema.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>O Parakeet v3 da NVIDIA, retreinado pela Moondream para ter mais precisão nos seus 25 idiomas, com a mesma velocidade.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>O reconhecimento de fala em streaming mais recente da NVIDIA, com detecção automática de idioma e ótima precisão em mais de 100 idiomas.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>Reconhecimento de fala multilíngue, rápido e leve, com detecção de emoção na fala e de eventos sonoros. Ótima qualidade para o tamanho.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>Multilíngue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>Inglês e outros 24 idiomas europeus</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>Multilíngue (mais de 100 idiomas)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>Chinês, inglês, japonês, coreano, cantonês</translation>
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
        <translation>Versão {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>O Korvane {} está pronto para ser instalado.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>Última verificação: {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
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
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>Dite, traduza e corrija textos em qualquer app</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Um assistente para chamadas, notas de reunião e chat</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Ferramentas do dia a dia no alto da tela</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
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
        <translation>© 2026 Korvane. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>Fale onde quer que você possa digitar. Tenha ajuda em qualquer chamada. Mantenha as ferramentas do dia a dia no alto da tela.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>A fala é reconhecida neste computador. Sua voz nunca é enviada.</translation>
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
        <translation>Copiar a versão e os detalhes do sistema para o suporte</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>Detalhes de privacidade…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Termos</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>Detalhes de privacidade</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Sobre o Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>Modelos de reconhecimento de fala</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Baixados como conversões da Tamberforge e executados inteiramente neste computador. Cada um mantém sua própria licença.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>Baseado em {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Baixados como quantizações GGUF publicadas pela Unsloth e executados inteiramente neste computador. Cada um mantém sua própria licença.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versão {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>Componentes de código aberto</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>Ver licença</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>Para ouvir você.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>Para o atalho e para digitar por você.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>Para restaurar sua área de transferência depois de colar.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>Para ouvir o outro lado de uma chamada.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>Para capturas de tela, gravações e para mostrar sua tela à IA.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>Para vincular gravações a reuniões e oferecer gravá-las.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>Para um banner quando um temporizador termina.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>Indisponível neste computador.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>Nenhum microfone encontrado.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>O PulseAudio não oferece um monitor da saída para escutar.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>Nenhuma pasta de calendário encontrada.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>Nenhum servidor de notificações está rodando no barramento da sessão.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>O modelo local não enxerga capturas de tela. Em Configurações, escolha para o assistente um modelo remoto com visão.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>Não há imagem na área de transferência.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>Sem resposta: o modelo local ainda não foi baixado.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>Baixando o modelo local. Envie a pergunta de novo quando terminar.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>Até {count, plural, one {# imagem} many {# de imagens} other {# imagens}} por pergunta.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>Parar a geração — nada é mantido</translation>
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
        <translation>Resposta sugerida</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Resposta anterior</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Próxima resposta</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Faça uma pergunta complementar…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>Pergunta complementar</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Perguntar sobre esta resposta</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>Respondido por {}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>Responder à última pergunta</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta resposta</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>O modo Auto está ativado — uma resposta aparece aqui sempre que a outra pessoa faz uma pergunta.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>Pressione Responder para receber uma sugestão de resposta à última pergunta.</translation>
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
        <translation>Sair do modo compacto</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>A resposta foi interrompida.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>O que há nesta imagem?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>O que há nestas imagens?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>Nada foi dito ainda.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>Preparando o reconhecimento de fala…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>Não foi possível iniciar o reconhecimento de fala. Verifique o idioma do assistente em Configurações e tente de novo.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>Baixando o modelo de fala…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>Transcrito em {}, o idioma com que {} começou a ouvir. As respostas continuam no idioma desta aba.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>O assistente precisa de acesso ao microfone.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>Não foi possível baixar o modelo de fala. Verifique sua conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>Não foi possível iniciar o microfone.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>Ainda sem áudio do sistema — tentando de novo. Seu microfone continua funcionando. Verifique as configurações de som deste computador.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>Notas · {} · {} · parte mais recente</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>Notas · {} · {} · sessão inteira</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>Esta reunião é mais longa do que um conjunto de notas consegue cobrir — estas descrevem o trecho mais recente. Um modelo remoto cobre muito mais.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>Esta reunião é mais longa do que uma execução consegue cobrir — isto cobre o trecho mais recente. Um modelo com uma janela de contexto maior cobre muito mais.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>Identificando o tipo de sessão…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>O modelo no dispositivo não consegue ver capturas de tela. Escolha em Configurações um modelo remoto com visão para o assistente.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>Não foi possível desenhar este diagrama</translation>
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
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copiar código</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir em tamanho real</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>Desenhando o diagrama…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>Sem marcador</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>Mostrar todas as sessões</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>Sessões que você ainda não colocou numa série</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>Um marcador precisa de pelo menos uma letra, um número ou um símbolo.</translation>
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
        <translation>Anil</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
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
        <translation>Mostrar menos séries</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>Mostrar as outras séries</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>Cada aba mantém suas próprias séries. Renomear uma com o nome de outra série que a aba já tem junta as duas; excluir um marcador só tira as sessões da série — nada do que foi gravado é removido.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>Nenhum marcador ainda</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>Marque uma sessão no painel do assistente — uma daily, um refinamento, uma reunião geral — e a série aparece aqui.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Mudar cor</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>Mostrar as pendências desta série</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>Excluir este marcador?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>As sessões em si são mantidas — elas só deixam de pertencer a esta série.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>Foram lidas {read, number} de {count, plural, one {# reunião} many {# de reuniões} other {# reuniões}} — as outras não tinham um título de tarefas que desse para reconhecer.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>Nenhuma tarefa em aberto nesta série.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, one {# sessão} many {# de sessões} other {# sessões}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>Nome da série</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Selecionadas: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>Marcar estas sessões</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Marcar esta sessão</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>Filtrar ou criar…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>Criar “{}”</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>Tirar esta série de todas as sessões selecionadas</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>Colocar todas as sessões selecionadas nesta série</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>Tirar esta sessão desta série</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Colocar esta sessão nesta série</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>Uma sessão pode pertencer a no máximo {count, plural, one {# série} many {# de séries} other {# séries}}.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>Ficaram de fora: {left, number} — já estão em {count, plural, one {# série} many {# de séries} other {# séries}}.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma da conversa</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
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
        <translation>Ata completa</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>Resumo, decisões e tarefas — o resultado da sessão</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>A sessão inteira como documento, em ordem — cada ponto, argumento e número, com cerca de um terço do tamanho</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>Tudo o que foi dito, limpo e legível, no idioma em que foi falado</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>Uma linha do tempo da sessão: o que foi discutido e quando, com horários</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>Resumir a reunião — o resultado: resumo, decisões e tarefas</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>Redigir a sessão inteira como documento, na ordem em que aconteceu</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>Limpar tudo o que foi dito e transformar numa transcrição legível</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>Montar uma linha do tempo da sessão: o que foi discutido e quando</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>Escrevendo as notas…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>Escrevendo a ata…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>Limpando a transcrição…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>Encontrando os capítulos…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>Lendo a reunião… parte {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>Escrevendo a ata… parte {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>Limpando a transcrição… parte {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>Encontrando os capítulos… parte {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · parte mais recente</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · sessão inteira</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>Dê nome a um tipo de chamada frequente — entrevistas com clientes, triagens de candidatos — e cada uma fica fácil de achar como série.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>Dê nome a uma reunião recorrente — uma daily, um refinamento, uma reunião geral — e cada uma fica fácil de achar como série.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>Dê nome a um tipo de chat ao qual você sempre volta — triagem de bugs, planejamento de versões — e cada um fica fácil de achar como série.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>Ex.: Entrevistas com clientes</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Ex.: Daily da equipe</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>Ex.: Triagem de bugs</translation>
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
        <translation>Gerenciar modelos…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>Tamanho do texto</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Sair do modo compacto</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar a conversa</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar a conversa</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>Redefinir o layout do painel</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcrição</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>Detalhes da sessão…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gerenciar modelos…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Configurações do assistente…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Texto da resposta menor</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Texto da resposta maior</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Redefinir o tamanho do texto da resposta</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Aula ou palestra</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Conversa individual</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Venda ou chamada com cliente</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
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
        <translation>Iniciar ou parar a escuta</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar a tela</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>Nova conversa</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>Marcar sessão</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>Copiar resposta</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>Resposta anterior</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>Próxima resposta</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>Modo compacto</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>Mostrar ou ocultar sessões</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>Mostrar ou ocultar a conversa</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>Fechar painel</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>Texto da resposta maior</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>Texto da resposta menor</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>Redefinir o tamanho do texto da resposta</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>Mostrar ou ocultar a lista de sessões</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>Preparação da sessão — o cenário, quem você é e o contexto adicional desta sessão</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>Modelo deste modo</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>Idioma da conversa</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>Responder automaticamente quando a outra pessoa fizer uma pergunta</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfone desligado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfone ligado</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar a conversa</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar a conversa</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Sua voz não está sendo transcrita — clique para reativar o som</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Sua voz está sendo transcrita — clique para silenciar</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>Copiar esta resposta</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>Sair do modo compacto</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>Mais curto</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>Mais detalhes</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>Mais simples</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>Por tema</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>E-mail de resumo</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>Termos-chave</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>Guia de estudo</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>Deixar isto mais curto</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>Expandir isto com mais detalhes</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>Acrescentar um exemplo concreto a esta resposta</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>Reescrever esta resposta com linguagem mais simples</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>Manter só as tarefas, com responsáveis e prazos</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>Reorganizar as notas com um título por tema</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>Reescrever as notas como um e-mail de resumo para os participantes</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>Manter só os termos e suas definições</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>Transformar as notas em material de revisão</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>Ajuda geral</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>Entrevista de emprego</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>Reunião de trabalho</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>Chamada de vendas</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>Atendimento ao cliente</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>Prova ou certificação</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>Perguntas após apresentação</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Remover captura de tela</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>Encontrado na transcrição: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>Encontrado numa resposta: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>Encontrado na predefinição: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>Modelo removido</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>A escrita das notas foi cancelada.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Pesquisar sessões</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>Nenhuma sessão ainda</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>As conversas com o assistente aparecem aqui para você rever perguntas e respostas depois.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>Limpar todas as sessões do assistente?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>Isto exclui permanentemente deste computador todas as sessões salvas do assistente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>Não foi possível exportar as sessões</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>As sessões ficam guardadas até você excluí-las. Uma sessão vai de uma limpeza do painel do assistente até a seguinte.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>As sessões ficam guardadas pelo tempo escolhido acima. Uma sessão vai de uma limpeza do painel do assistente até a seguinte.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, one {# sessão exportada} many {# de sessões exportadas} other {# sessões exportadas}} para {file}.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Nenhuma sessão corresponde a “{}”.</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Sessões do assistente do Korvane</translation>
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
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>Sessão sem título</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 dias</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>Manter sessões por</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>Excluir as sessões mais antigas agora?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>As sessões salvas que não foram usadas dentro do tempo escolhido são excluídas agora, com suas capturas de tela. Não é possível desfazer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>Excluir sessões</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>Contado a partir do último uso da sessão. Uma sessão expirada é excluída com suas capturas de tela, mas nunca enquanto estiver aberta ou gravando.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>Ocultar a conversa</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>Mostrar a conversa</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>Parar de selecionar sessões</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>Escolha várias sessões para marcar ou excluir — ou mantenha uma pressionada na lista</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>Nova sessão</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>Salvar a conversa atual e começar uma nova</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>Pesquisar sessões</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>Nenhuma sessão ainda — as conversas aparecem aqui conforme você usa o assistente.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>Todas as sessões desta aba estão com marcador.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>O salvamento de sessões está desativado — novas conversas não são guardadas. Ative em Configurações ▸ Assistente de IA.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>Selecionadas: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>Excluída: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>Encontrado na transcrição: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>Encontrado numa resposta: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>Encontrado na predefinição: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>Nenhuma sessão corresponde a “{}”.</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>Nenhuma sessão sem marcador corresponde a “{}”.</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>Nada tem o marcador “{}” ainda.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>Selecionar todas as sessões mostradas na lista</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>Desmarcar todas as sessões</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Marcadores…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>Excluir as sessões selecionadas?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>Uma sessão que ainda está gravando é mantida.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>Restaurar estas sessões</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>Dispensar a sugestão</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Este modelo precisa ser configurado antes de ser usado.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>O modelo local ainda não foi baixado.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Convidados: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>Receba ajuda ao vivo durante chamadas e entrevistas, ou faça anotações de reuniões. O assistente transcreve a conversa enquanto ela acontece — a Assistência sugere o que dizer no painel dela, e as Notas de reunião redigem o resumo, as decisões e as tarefas na página Reuniões da Ilha. Uma conversa simples com o modelo é o Chat, também na Ilha.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>Abra a Assistência com “Mostrar Assistente de IA” no menu do ícone da bandeja. Suas reuniões estão na página Reuniões da Ilha.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>Cada modo escolhe seu próprio modelo — o local ou um dos seus modelos em Modelos de mecanismo. Um modelo remoto maior dá respostas visivelmente melhores e aguenta conversas mais longas; capturas de tela exigem um modelo remoto com visão. Você também pode trocar de modelo na barra de ferramentas do painel.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat na Ilha</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Predefinições de sessão</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>Uma predefinição descreve a sessão para o assistente: o tipo de conversa, quem você é nela e qualquer contexto adicional. Escolha uma no painel do assistente — os campos dela passam a fazer parte das instruções do assistente. As sessões também funcionam sem predefinição.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>Adicionar predefinição…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>Novas reuniões começam com</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>Todos, menos você, são captados num só canal, então a transcrição não distingue as vozes. Dar nome aos participantes é o que permite que uma tarefa diga quem é o responsável — as notas só usam um nome quando a reunião de fato cita essa pessoa e, caso contrário, escrevem “Sem responsável”. Depois, cada reunião guarda sua própria cópia desta preparação: altere-a para uma reunião na aba Preparação dela, na página Reuniões da Ilha, e todas as outras reuniões ficam como foram gravadas.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado da reunião</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Formato das notas</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série recorrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Ex.: Daily da equipe</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quem mais está na reunião</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>Ex.: Maya (PM), Jonas (back-end), Lea (design)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quem é você</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>Ex.: Gerente de produto no time de Pagamentos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>O projeto, a pauta, nomes de produtos ou equipes que a transcrição costuma errar.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Fontes de áudio</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>Sua voz é captada do microfone acima. Os outros participantes são captados da saída de áudio deste computador — escolha o dispositivo em que você de fato ouve a chamada (ex.: seus fones de ouvido) ou deixe Padrão do sistema para seguir a saída atual. As três configurações valem a partir da próxima vez que você começar a ouvir.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Sua voz (microfone)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>Outras pessoas (áudio do sistema)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Cancelar eco dos alto-falantes</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>Pausa o microfone enquanto o outro lado sai pelos seus alto-falantes, para que não seja transcrito duas vezes. Enquanto isso está ativo, falar por cima deles não é captado; com fones de ouvido, não é necessário.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>Cada modo de escuta transcreve a fala e escreve o resultado no seu próprio idioma, não importa o que seja falado — não há detecção automática. O Chat simplesmente segue o idioma em que você digita.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>As perguntas são detectadas pela pontuação da transcrição. Você também pode alternar isto no painel com o botão Auto. Cada resposta automática usa o mecanismo do assistente, então isto gasta mais bateria ou créditos de API.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Responder perguntas automaticamente</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>Quando a outra pessoa faz uma pergunta, o assistente sugere uma resposta sozinho — sem precisar clicar em Responder.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Histórico de sessões</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Salvar sessões do assistente</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>Transcrições, respostas e capturas de tela ficam guardadas só neste computador e são excluídas com a sessão.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Painel</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacidade da janela</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>As sessões salvas podem ser vistas e apagadas em Histórico.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>Abrir histórico</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>Detalhes da sessão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Cenário</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quem é você</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>Ex.: Desenvolvedor Java sênior, 8 anos de back-end</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexto adicional</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>Estes detalhes moldam as respostas do assistente só nesta sessão. Salve uma preparação reutilizável como predefinição em Configurações ▸ Assistente de IA.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>Gerenciar predefinições…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>Sem predefinição</translation>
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
        <translation>Ex.: Entrevistas de Java</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Cenário</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série recorrente</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>As sessões iniciadas com esta predefinição recebem este marcador automaticamente, e assim um ano delas continua fácil de achar como uma só série. Deixe vazio para algo avulso.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Ex.: Daily da equipe</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quem é você</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>O assistente responde a partir deste perfil — experiência, habilidades e ponto de vista.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>Ex.: Desenvolvedor Java sênior, 8 anos de back-end</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>Outros participantes</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>Todos, menos você, são captados num só canal, então a transcrição não distingue as vozes. Dar nome às pessoas aqui é o que permite ao assistente distingui-las no que escreve.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>Ex.: Priya (PM), Tom (back-end), Lena (design)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>Contexto adicional</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>Qualquer outra coisa que o assistente deva saber ou fazer — a empresa, o cargo, temas a enfatizar ou evitar. Passa a fazer parte das instruções do assistente.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Editar predefinição</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>Ouvindo… a conversa vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>Comece a ouvir para ver a conversa aqui.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Captura de tela (não salva)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Ainda ouvindo na sessão em que começou — clique para voltar a ela.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>O assistente está transcrevendo a chamada — clique para parar.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>Continuar ouvindo</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Continuar de onde esta transcrição parou — a nova fala é adicionada a ela.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Começar a ouvir</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>Começar a ouvir a chamada.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturar a tela para que o assistente veja a tarefa nela</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar a tela</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturar a janela da frente para que o assistente veja a tarefa nela</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar janela da frente</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Agendada</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>Convidados</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Gravada</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>editado à mão</translation>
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
        <translation>Um nome tem no máximo {count, plural, one {# caractere} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>O texto colado é longo demais: só entraram os nomes dos primeiros {count, plural, one {# caractere} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>Adicionar participantes</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>Clique para mudar este nome</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Ex.: Maya (líder de design), Tom (back-end), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>O microfone não está disponível.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>O Korvane não tem permissão para usar o microfone.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Totalmente carregada</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Não está carregando</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} até carregar</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Restam {}</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direito</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Estojo</translation>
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
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>Perguntar se deve gravar</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>Gravar automaticamente</translation>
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
        <translation>Perguntar e depois parar</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>Perguntar após 1 hora</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>Perguntar após 2 horas</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>Perguntar após 3 horas</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>O Korvane associa cada gravação à reunião a que ela pertence e preenche quem mais estava lá. Tudo é lido dos calendários já configurados neste computador.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>O Korvane associa cada gravação à reunião a que ela pertence e preenche quem mais estava lá. Ele lê os calendários que uma ferramenta de sincronização como o vdirsyncer mantém neste computador, uma pasta por calendário em {}, e nunca faz login em lugar nenhum por conta própria.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>O acesso ao calendário está desativado para o Korvane.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>Nenhuma pasta de calendário foi encontrada em {}. Configure uma ferramenta de sincronização como o vdirsyncer para manter seus calendários lá e procure de novo.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>Nenhum calendário encontrado. Adicione uma conta no seu programa de calendário e eles vão aparecer aqui.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>Nenhum calendário encontrado em {}. Mantenha seus calendários lá com uma ferramenta de sincronização como o vdirsyncer, uma pasta por calendário, e eles vão aparecer aqui.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>O Korvane não vai perguntar sobre suas reuniões nem gravá-las sozinho. Você ainda pode gravar uma na página Reuniões da Ilha.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>Uma contagem regressiva pergunta pouco antes de cada reunião, e só o botão Gravar inicia uma gravação. Se você não responder, nada é gravado.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>A gravação começa sozinha pouco antes de cada reunião, e o Korvane mostra que começou. Pare a gravação de uma reunião nos primeiros 30 segundos duas vezes seguidas e o Korvane não vai mais gravá-la sozinho.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>Você mesmo escolheu esta.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>Parou de perguntar — você pulou esta duas vezes.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>Você já gravou esta antes.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>Você pulou esta.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>Uma reunião</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>Conectar meu calendário…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Procurar de novo</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>O Korvane pode ler seu calendário. Ele nunca escreve nele.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Conectar meu calendário</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendários a acompanhar</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>Desmarcar um calendário é o jeito de um compromisso pessoal deixar de parecer reunião. O Korvane nunca deduz nada pelo nome de uma reunião — isso só funcionaria num idioma.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>Antes de uma reunião</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Antes de uma reunião começar</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>Avisar com</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>Quando a gravação passa do horário</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>O Korvane sempre pergunta antes e dá a você um minuto para manter a gravação. Diga para continuar gravando e ele espera mais uma hora antes de perguntar de novo. Suas notas são escritas de qualquer forma.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Quando a reunião termina</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>Sem reunião agendada</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>Reuniões específicas</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>Pule uma reunião duas vezes e o Korvane para de perguntar sobre ela — todo o resto continua como antes.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>Esquecer o que ensinei</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>Só quando está claro qual foi a reunião. Duas reuniões seguidas geralmente não deixam isso claro, então nada é associado e você escolhe — uma sessão sem reunião se corrige com um clique; uma associada à reunião errada nunca é percebida. Mudar ou excluir um evento depois nunca altera uma gravação já feita.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>Associar a reunião quando uma gravação parar</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>Desativado significa que os nomes do seu calendário só chegam a modelos executados neste computador. Endereços de e-mail nunca são guardados, então não há mais nada a enviar.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>Enviar nomes dos participantes a mecanismos remotos</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>Conecte seu calendário</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>O Korvane lê suas reuniões para que uma gravação saiba a qual delas pertence e para que as notas digam quem participou. Ele nunca escreve no seu calendário, e os nomes das pessoas de uma reunião só chegam a modelos executados neste computador, a menos que você permita que mecanismos remotos os recebam.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>Antes de uma reunião começar, o Korvane pergunta se deve gravá-la. Se você não responder, nada é gravado. Você pode mudar isso aqui a qualquer momento.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>Agora não</translation>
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
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ocultar espelho da câmera</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar espelho da câmera</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Espelhar imagem</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guias de enquadramento</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>Configurações do espelho da câmera…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>Aguardando acesso à câmera…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>O Korvane não pode usar a câmera</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>Abrir configurações da câmera…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nenhuma câmera conectada</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>A câmera não iniciou</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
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
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nenhuma câmera conectada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>Oculto no compartilhamento de tela</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>Visível no compartilhamento de tela</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>Mover espelho da câmera</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>Redimensionar espelho da câmera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>Lendo um arquivo…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>Procurando arquivos…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>Pesquisando no projeto…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>Executando um comando…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Pesquisando na web…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>Buscando uma página…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>Lendo {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>Procurando {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>Buscando {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>Executando {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Buscando {} na web…</translation>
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
        <translation>Copiar comando</translation>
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
        <translation>Baixo — mais rápido</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>Médio — equilibrado</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>Alto — mais minucioso</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>Muito alto — melhor para código</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>Máximo — mais lento</translation>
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
        <translation>Procurando o Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>O Claude Code está instalado. Se uma verificação falhar com erro de login, execute “claude” num terminal uma vez e faça login.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>O Claude Code não está instalado neste computador.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>Instale-o num terminal com isto, depois execute “claude” uma vez e faça login:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>Reabra esta janela depois de instalar.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Ainda sem resposta do Claude — tentando de novo…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>O Claude está sobrecarregado — tentando de novo…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>O Claude atingiu o limite de requisições — aguardando para tentar de novo…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>O Claude encontrou um erro — tentando de novo…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>O Opus é o mais forte para raciocínios difíceis; o Sonnet responde mais rápido. O esforço define quanto o Claude lê e pensa antes de responder — aumente para ter profundidade, diminua quando precisar de uma resposta no meio da chamada.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Modelo do Claude</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Esforço</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>O Claude lê esta pasta antes de responder, para que o assistente possa falar do seu projeto de verdade. O acesso aos seus arquivos é somente leitura — o Claude pode ler e pesquisar, nunca escrever.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>Pasta do projeto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>Esta pasta não existe mais. Escolha-a de novo.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>Nenhuma escolhida</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Escolha a pasta do projeto que o Claude deve ler.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Limpar transcrições</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>Tira hesitações e recomeços, corrige pontuação e maiúsculas. Suas palavras ficam intactas.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Mecanismo de limpeza</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>Escolha o que limpa suas transcrições — o modelo local ou um dos seus modelos em Modelos de mecanismo. Corrigir seleção e Editar seleção também usam este mecanismo.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>Você diz</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>O Korvane insere</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Manter modelo de limpeza pronto</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carrega o modelo ao iniciar e o mantém na memória, para que o ditado limpo comece na hora. Usa mais RAM enquanto o Korvane está aberto.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>Configure o mecanismo selecionado em Modelos de mecanismo para ativar a limpeza.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Limpo pelo modelo que você selecionou. Se um resultado se afastar do que você disse, a transcrição original é mantida.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>Limpo com o modelo baixado neste computador. Se um resultado se afastar do que você disse, a transcrição original é mantida.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>hum então tipo eu acho que a gente devia é mudar a a reunião pra quinta porque sexta tá muito cheia</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>Acho que a gente devia mudar a reunião para quinta, porque sexta está muito cheia.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>Imagem de {} às {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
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
        <translation>Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>Todas as ferramentas somente leitura</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>Só as ferramentas que eu marcar</translation>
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
        <translation>Ferramentas marcadas com um lápis podem alterar coisas — criar ou editar um issue, publicar um comentário. O assistente responde a partir do que ouve numa chamada, então só permita essas se não se importar que algo dito em voz alta leve a uma delas.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>Como os conectores são permitidos</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>Esta ferramenta pode alterar coisas, não só lê-las.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>Permitir todas as de leitura</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>Registrado neste computador, mas ainda sem login — adicionar um conector não o autoriza. Execute “claude” num terminal, abra /mcp, autorize-o ali e use Verificar integridade de novo.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>Conectado, mas as ferramentas dele não chegam a uma execução em segundo plano: um conector configurado pelo claude.ai ainda está se conectando no momento em que o Claude fixa a lista de ferramentas de uma execução.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>Execute isso num terminal, depois execute “claude” uma vez e faça login com /mcp. Depois disso, Verificar integridade vai encontrar as ferramentas dele.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>Nenhum conector encontrado ainda. Use Verificar integridade para ver o que esta pasta alcança.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>Todas as ferramentas somente leitura dos conectores abaixo são permitidas, incluindo as que um conector adicionar numa atualização futura. O assistente responde a partir do que ouve numa chamada, então uma frase dita em voz alta pode decidir o que ele consulta.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>O Claude só pode usar as ferramentas de conector que você marcar aqui. Todo o resto é recusado, inclusive qualquer coisa que ele decida querer no meio de uma resposta.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, one {# somente leitura} many {# de somente leitura} other {# somente leitura}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, one {# permitida} many {# de permitidas} other {# permitidas}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>Não foi possível digitar o texto; ele está na área de transferência.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>Servidor de limpeza inacessível.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>Baixe {} primeiro.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Não foi possível acessar o servidor de LLM. Ele está em execução?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Baixe o modelo de tradução primeiro.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Baixe o modelo de limpeza primeiro.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>Ditado descartado.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>Nenhuma fala detectada.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>O acesso ao microfone foi negado.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>É preciso acesso ao microfone para gravar.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>O ambiente de trabalho não deixa o Korvane ler a seleção deste app.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>Você trocou de app — nada foi corrigido.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>O texto é longo demais para processar.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>Conecte o Korvane aos Lembretes primeiro.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>Isto é grande demais para salvar: todas as configurações juntas podem ocupar no máximo {}. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>Área de rolagem e indicador de rolagem</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>Cada ditado fica neste computador. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>Progresso: em andamento, concluído, proporção desconhecida</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>Em andamento</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>Proporção desconhecida</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>Botão de símbolo: em repouso, pressionado</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>Mensagem instantânea</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Encerrar sessão</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>Conectado à energia</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>Desconectado da energia</translation>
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
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>Abrir no app padrão</translation>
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
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>Nenhuma transcrição corresponde a “{}”.</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Histórico do Korvane</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>Não foi possível salvar o arquivo {}.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} de {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, one {# palavra} many {# de palavras} other {# palavras}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>Isso exclui permanentemente {count, plural, one {# transcrição} many {# de transcrições} other {# transcrições}} deste computador.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>Inserir no app anterior</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>Ocultar original</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>Mostrar original (antes da limpeza)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Salvar histórico de transcrições</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>Guardado só neste computador e nunca enviado. Um mecanismo na nuvem que você escolheu para Limpeza ou Tradução ainda recebe o texto em que trabalha.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Manter transcrições por</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcrições</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>Nenhuma transcrição ainda</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>Seus ditados vão aparecer aqui para você encontrá-los e copiá-los de novo.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Pesquisar transcrições</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>Limpar todas as transcrições?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>Não foi possível exportar o histórico</translation>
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
        <translation>Parada</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Parar no silêncio</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>Parar de gravar automaticamente quando você ficar em silêncio.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>Aumente se a gravação parar enquanto você ainda está falando; diminua se o ruído de fundo a mantiver ativa. A fala precisa chegar à marca do medidor de entrada.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Parar após</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>A gravação para depois deste número de segundos de silêncio.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Duração mínima da fala</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>Fale pelo menos este número de segundos antes que uma parada automática possa ocorrer.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante a gravação</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Tocar efeito sonoro</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>Inserção de texto</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Digitar o texto em vez de colar</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>Mais lento; para apps que bloqueiam colar.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Manter o texto ditado na área de transferência</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>Quando isto está desativado, o que você tinha copiado volta depois que o Korvane cola.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>Cancelar gravação</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>Parar e inserir</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc descarta a gravação — nada é transcrito nem digitado.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc para a gravação e insere o que você disse, como faz o seu atalho.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc vai para o app em que você está, e a gravação continua.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>Não baixado</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, one {# substituição} many {# de substituições} other {# substituições}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, one {# salva} many {# de salvas} other {# salvas}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} economizados</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>Fixe o idioma que você fala para que o modelo não o transcreva como outro (por exemplo, inglês ouvido como ucraniano). Escolha Detectar automaticamente só se você troca de idioma entre um ditado e outro.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fornecido e atualizado pelos pacotes do sistema. O Korvane transcreve usando o idioma do seu sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>O idioma falado é detectado automaticamente.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>Tela principal</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>A única tela ligada não pode ser desligada.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>Este ambiente de trabalho não consegue desligar uma tela.</translation>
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
        <translation>Pausado</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Restam {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>Ainda não existe</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>Não pode ser lida</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Adicionar à Ilha</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>Escolha as pastas cujos arquivos novos a página Downloads mostra.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>O Korvane lê só os nomes, tamanhos e tipos dos arquivos ali, e os sites de onde foram baixados. Nada sai deste computador.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostrar downloads na Ilha</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>Os arquivos que chegam nas pastas abaixo — e os que ainda estão baixando, com o tempo que falta — aparecem na página Downloads, no alto da tela, para abrir ou arrastar para qualquer app.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostrar progresso na Ilha</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>Enquanto um arquivo baixa, um anel no alto da tela mostra quanto já foi. Aponte para ele para ver seus downloads.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avisar quando um download terminar</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>O arquivo desce do alto da tela por alguns segundos. Arraste-o da Ilha para qualquer app.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>Modelos locais</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>O Gemma roda inteiramente neste computador — seu texto nunca sai do seu dispositivo. Ele faz a Limpeza, a Tradução, as ferramentas de Texto selecionado e o Assistente de IA, exceto onde você escolher um modelo remoto abaixo.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>Mantenha os dois se quiser — só o modelo marcado como Em uso é carregado na memória.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>De uma versão anterior do Korvane. Nada usa estes arquivos.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>Modelos remotos</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Você também pode adicionar o Claude Code, que lê uma pasta de projeto neste computador antes de responder — assim o Assistente de IA pode falar do seu código de verdade. É preciso ter o Claude Code instalado e com login feito.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>Nenhum modelo remoto adicionado ainda.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Adicionar modelo</translation>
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
        <translation>Isso libera {} de espaço em disco.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Adicione um servidor compatível com OpenAI, como Ollama ou LM Studio, neste computador ou em outro lugar da sua rede. Seu texto é enviado a ele para ser processado — mantenha-o neste computador ({}) para ficar totalmente local.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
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
        <translation>Abrir Modelos de mecanismo</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>Este modelo precisa ser configurado antes de ser usado.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>O modelo local ainda não foi baixado.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>Seu texto ditado, e o texto que você corrige ou edita, vai para {}.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>O texto que você traduz — ditado ou selecionado — vai para {}.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>A transcrição da chamada, o que você pergunta e as capturas de tela vão para {}.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>A transcrição da reunião e o que você pergunta sobre ela vão para {}.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>O que você escreve no Chat, e as imagens que adicionar, vão para {}.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1” já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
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
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>Nome da pasta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Locais</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>Nome ou caminho</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Sono</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>Dirigindo</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>Reduzir interrupções</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>Pessoal</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabalho</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>Exercício</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>Atenção plena</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Leitura</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>Jogos</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>Não foi possível salvar o arquivo do modelo ({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>Necessário para gravar sua voz.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>Necessário para o atalho global e para colar/digitar o resultado.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Colar de outros apps</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Permite que o Korvane devolva sua área de transferência depois de colar o que você disse. Sem isso, suas palavras ficam na área de transferência.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>Permite que o Assistente de IA e as Notas de reunião ouçam as outras pessoas numa chamada.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>Para capturas e gravações de tela a partir da Ilha, e para mostrar sua tela ao Assistente de IA.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>Somente leitura. Associa uma gravação à reunião a que ela pertence e oferece gravar reuniões antes de começarem.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>Permite que um temporizador que termina enquanto você está longe mostre um banner. Caso contrário, os avisos do Korvane esperam em silêncio na lista de notificações.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>A sessão X11 dá isso a todos os programas: nada a conceder.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>Um servidor de notificações no barramento da sessão mostra os banners: nada a conceder.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>O monitor da saída do PulseAudio leva o que o computador toca: nada a conceder.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>O Korvane lê os calendários em {}.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>Esta sessão não dá isso aos programas: o Korvane precisa de uma sessão X11, então entre numa.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>Nenhuma pasta de calendário foi encontrada em {}.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>Tentar {} de novo</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>Não verificado</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>Verificar {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>O Korvane vai reabrir em {}.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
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
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Escolha o idioma em que a interface do Korvane é mostrada. Padrão do sistema segue o idioma do seu computador. Mudar isto reinicia o Korvane.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>Atualizar status</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>Reiniciar o Korvane para mudar o idioma?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar agora</translation>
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
        <translation>Próxima página</translation>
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
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>Diminuir zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ajustar à janela</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>Cada um desce da Ilha por alguns segundos; aponte para um deles para mantê-lo ali.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>Quando você conecta ou desconecta o carregador: a carga e quanto tempo ela vai durar.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Totalmente carregada</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>Quando a bateria chega ao nível abaixo — para saber quando desconectar.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>Carga completa em</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>Em {} e de novo em {}, com o tempo restante.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Fones sem fio</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>Quando se conectam, com a carga deles.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Sempre que o Caps Lock é ativado ou desativado.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>Quando você conecta uma unidade ou um cartão, com um botão para ejetá-lo — e quando já é seguro removê-lo.</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>Procurando aplicativos…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>Nenhum aplicativo instalado.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>Menu do app</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>Não está neste computador</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Remover da Ilha</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>Abrir agora</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>Todos os apps</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Não está neste computador</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>Clique para abrir · Arraste para reordenar · Clique com o botão direito para mais</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Encerrar</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>Remover da Ilha</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Digite para buscar</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Clique para buscar</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>As teclas que você digita buscam apps. Esc limpa a busca e depois volta aos seus apps.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Outro programa está com o teclado. Clique para tentar de novo.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>Clique e digite o nome de um app — no seu idioma ou em inglês</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter para adicionar ou remover · Esc para voltar</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>Clique para adicionar ou remover um app</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>Seus apps a um clique</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>Adicione os apps que você mais usa. Um clique abre um deles — ou o traz para a frente se já estiver aberto.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>Adicionar apps favoritos</translation>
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
        <translation>Pesquisar apps</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Nenhum app encontrado</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Adicionado</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>Procurando apps…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>A página Apps não faz parte desta cópia do Korvane.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Adicionar à Ilha</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>Um clique na página Apps — o primeiro botão à direita do meio da Ilha — abre um app ou o traz para a frente. Arraste-os ali para mudar a ordem.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>Nenhum app ainda. Adicione aqui ou com Adicionar na página Apps da Ilha.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>Não está neste computador</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar app…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>Não está neste computador</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Abrir agora</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>Seus apps a um clique</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>O Assistente de IA está ouvindo — segure para parar</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>Assistente de IA — segure para começar a ouvir</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>Escolher uma aba</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfone desligado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfone ligado</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Parar {}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Configurações do Assistente de IA…</translation>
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
        <translation>Parar</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfone desligado</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfone ligado</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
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
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>Nenhum dispositivo</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>Fones sem fio, teclados e mouses aparecem aqui quando estão conectados.</translation>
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
        <translation>Manutenção recomendada</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>Modo de baixo consumo</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>Capacidade máxima</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>Contagem de ciclos</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>Consumo de energia</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>Adaptador de energia</translation>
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
        <translation>Nenhum dispositivo</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>Este computador</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>Em repouso</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Com o ponteiro</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pressionado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>Mais contraste</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>Menos movimento</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>Foco do teclado</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arredondado</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Aba</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Superfície</translation>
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
        <translation>X ao quadrado</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>X ao cubo</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>X elevado a Y</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>Elevar um primeiro valor à potência de um segundo (ou pressione ^)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>Raiz Y de X</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>Raiz quadrada</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>Calcular a raiz quadrada de um valor (ou pressione Alt-V)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>Raiz cúbica</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Seno</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>Arco seno</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>Cosseno</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>Arco cosseno</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>Arco tangente</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>Logaritmo natural</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e elevado a X</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>Logaritmo na base 10</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 elevado a X</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>Inverso</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>X fatorial</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>Calcular o fatorial de um valor (ou pressione !)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>Abrir parêntese</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>Fechar parêntese</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>Inserir pi (3,14159…) (ou pressione p)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>Inserir 𝑒 (2,71828…)</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>Inverter sinal</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>Inverter o sinal de um valor (ou pressione Alt-Menos [-])</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>Porcentagem (ou pressione %)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>Dividir (ou pressione /)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>Multiplicar (ou pressione *)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>Subtrair (ou pressione -)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Somar</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>Somar (ou pressione +)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>Igual (ou pressione Enter)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>Limpar tudo (ou pressione Esc)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>Apagar o último dígito ou operação digitada (mantenha pressionado para apagar tudo)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>Funções secundárias</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>Mostrar funções alternativas de alguns botões</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>Mudar a unidade de ângulo para radianos</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>Mudar a unidade de ângulo para graus</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Vírgula decimal</translation>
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
        <translation>Não é possível dividir por zero</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>Não é um número real</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>Grande demais para mostrar</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>Cálculo incompleto</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Digitação</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Permitir digitação</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>Clique para digitar</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>As teclas que você digita vão para a calculadora. Esc com o visor vazio, ou um clique em qualquer outro lugar, as devolve.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>Outro programa está com o teclado, então o Korvane não consegue receber o que você digita. Clique para tentar de novo.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>Digite na calculadora: dígitos, + − × ÷, Enter para =, ↑ para o último cálculo</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>Digitar o resultado no app em que você está trabalhando (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>Digitar o resultado em {} (Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>Clique para usar {}</translation>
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
        <translation>Graus</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>Radianos</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>Sem histórico</translation>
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
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>Colar um número (Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>Copiar resultado (Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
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
        <translation>Espelho da câmera</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Quadrado</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Círculo</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>A câmera fica ligada só enquanto o espelho está na tela, e nunca enquanto este computador está bloqueado. Nada é gravado nem salvo. Os atalhos de teclado ficam em Configurações ▸ Atalho.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>Nenhuma câmera conectada</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Espelhar imagem</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>Mostra você como um espelho mostra. Os outros numa chamada continuam vendo você do jeito certo.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guias de enquadramento</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>Linhas que dividem a imagem em terços, para você se enquadrar numa chamada.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acesso à câmera</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>Pedido na primeira vez que você abre o espelho</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>A câmera recusa sua conta. Adicione-se ao grupo video e depois saia e entre de novo na sessão.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Pôr de volta sob a Ilha</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar espelho da câmera</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>Ocultar espelho da câmera</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Esta captura de tela não pode mais ser usada</translation>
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
        <translation>Nenhuma captura ainda</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Capturas recentes desativadas</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Gravar área</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvando a gravação…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>Revisão de design</translation>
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
        <translation>Pergunte ao Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>Adicionar a imagem da área de transferência (Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>Adicionar a imagem da área de transferência</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Capturar a janela da frente para o Korvane ver o que há nela</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Capturar a tela para o Korvane ver o que há nela</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>Capturar janela da frente</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar a tela</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>Pergunte qualquer coisa — a conversa aparece aqui.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Terminando uma resposta em outra sessão…</translation>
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
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Pergunte ao Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>Linha %1 da pergunta</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>O que decidimos sobre o lançamento?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>O Korvane está terminando outra resposta…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>Adicionando a imagem…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>Adicionar imagem</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>Novo chat</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>Histórico de chats</translation>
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
        <translation>Pesquisar chats</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>Nenhum chat ainda</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>Nenhum chat corresponde a “{}”.</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>Ir para a mensagem mais recente</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>Captura de tela (não salva)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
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
        <translation>Pergunte ao Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>Pergunta anterior</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>Próxima pergunta</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Não lidas: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>Pendentes: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>Oculto no compartilhamento de tela — só você vê a Ilha e o Assistente de IA. Clique para mostrá-los.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>Visível no compartilhamento de tela — outras pessoas veem a Ilha e o Assistente de IA. Clique para ocultá-los.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>Ocultar no compartilhamento de tela</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>Em repouso</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>Com o ponteiro</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>Este item não pode mais ser usado</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nenhum texto encontrado nesta imagem</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>Não foi possível copiar o texto</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiado — este desktop não deixa o Korvane digitar o que foi colado</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>Clique para colar</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Clique para copiar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>Clique para colar ou arraste para qualquer app</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>Clique para copiar ou arraste para qualquer app</translation>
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
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Colar como texto simples</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>Lendo o texto…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>Nenhum item fixado</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Nada aqui ainda</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>Fixe um item para mantê-lo aqui até você removê-lo.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>Copie algo e ele aparece aqui.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>O histórico da área de transferência está pausado.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>Manter um histórico do que você copia</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>Textos, links, imagens, arquivos e cores que você copia esperam aqui, neste computador, para serem colados de novo com um clique. Senhas nunca são guardadas.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>Ativar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Permitir que o Korvane leia a área de transferência</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>Esta sessão não deixa os programas lerem o que você copia. O Korvane guarda um histórico numa sessão X11: entre numa para mantê-lo.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>Apps ignorados</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>Os itens fixados são mantidos até você removê-los.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Manter um histórico da área de transferência</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>Textos, links, imagens, arquivos e cores que você copia ficam guardados neste computador, na página Área de transferência da Ilha. Senhas — tudo o que um gerenciador de senhas marca como secreto — nunca são guardadas.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>Acesso à área de transferência</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Manter itens por</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 dias</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 dias</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Para sempre</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Ao clicar num item</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>Cola o item</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>Copia o item</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>Limpar histórico…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>Limpar o histórico da área de transferência?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>Todos os itens não fixados são removidos deste computador.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>O que você copia nestes apps nunca é guardado. Os gerenciadores de senhas já estão na lista desde o início.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar app…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>Itens mais antigos</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>Itens mais recentes</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>Cartões compactos</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>Cartões grandes</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>Pausar histórico da área de transferência</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>Retomar histórico da área de transferência</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>Esta sessão não deixa o Korvane ler o que você copia: ele guarda um histórico numa sessão X11.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>Remove todos os itens não fixados</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>Clique para colar</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>Clique para copiar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>Nada copiado ainda</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>Histórico da área de transferência desativado.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>O histórico da área de transferência está pausado.</translation>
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
        <translation>As cores que você escolhe são copiadas como {}</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>Copiar as cores escolhidas como {}</translation>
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
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>Remove todas as cores não fixadas</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Escolher uma cor em qualquer lugar da tela</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>Mostrar cores</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>Seletor de cores — clique para escolher uma cor, segure para ver suas cores</translation>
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
        <translation>Copiar cada cor escolhida</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>A cor vai para a área de transferência no momento do clique, escrita do jeito escolhido acima.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex em minúsculas</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>Escrever os códigos hexadecimais em letras minúsculas, como fazem muitas folhas de estilo.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>Mostrar cada cor na Ilha</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>Um cartão com a cor e seus valores desce da Ilha por alguns segundos.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>Limpar histórico de cores…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>Limpar o histórico de cores?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>Todas as cores não fixadas são removidas da página Cores.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Escolher uma cor não precisa de permissão: o ponteiro vira uma mira, e o Korvane vê só a cor em que você clica. Os atalhos de teclado ficam em Configurações ▸ Atalho.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Nenhuma cor</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Escolher de novo</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>Escolher uma cor em qualquer lugar da tela</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>Todas as cores</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>Todas as cores que você escolheu, em todos os formatos</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>Copiada como {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>Clique num valor para copiá-lo</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>Fora do sRGB: HEX, RGB, HSL e HSB dão a cor sRGB mais próxima. Display P3, OKLCH e os formatos Swift a mantêm exata.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>Clique para copiar como {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>Nenhuma cor ainda</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>Escolha uma cor em qualquer lugar da tela. Todas as cores que você escolhe ficam aqui, prontas para copiar em qualquer formato.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — passa no WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — passa no WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — só texto grande (WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — baixo demais para texto</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>Texto branco</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>Texto preto</translation>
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
        <translation>Ditar</translation>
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
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>Adicionando lembrete…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Ouvindo — clique para parar</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>Ditar — segure para os Controles rápidos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>Seu microfone está mudo</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>Não foi possível desligar a tela</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Escurecida pelo Korvane</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>Esta tela não permite ajustar o próprio brilho, então o Korvane escurece a imagem.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>O brilho não pode ser alterado nesta tela.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Manter desligada</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, one {Volta em # s} many {Volta em # s} other {Volta em # s}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>Desligar — as janelas dela vão para as outras telas. Ela volta a ligar quando você a liga aqui ou quando o Korvane é fechado.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>Nenhuma tela encontrada</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>O ambiente de trabalho não lista nenhuma tela que o Korvane possa mostrar. As telas aparecem aqui quando estão conectadas.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>Brilho de {}</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>Desligar {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>Ligar {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>Suspender telas</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>Todas as telas entram em repouso. Mova o ponteiro ou pressione uma tecla para acordá-las.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>Configurações de tela…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>Organize as telas e mude a resolução delas em Configurações.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>Luz noturna</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>Este arquivo não está mais aqui</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>Não foi possível copiar o arquivo</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>Não foi possível copiar o link</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Movido para a Lixeira</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>Não foi possível mover para a Lixeira</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>Este arquivo ainda está chegando</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Parar download</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivo compactado</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Clique para abrir ou arraste para qualquer app. Ctrl+clique para mostrá-lo no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>Menu do download</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>Copiar link do download</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Parar download</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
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
        <translation>Não foi possível encontrar {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>O Korvane não consegue ver {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>A pasta ainda não existe, ou foi movida, renomeada ou ejetada: o Korvane a mostra assim que ela estiver lá. Escolha as pastas a acompanhar em Configurações ▸ Ilha ▸ Downloads.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>O Korvane não tem permissão para lê-la. Escolha as pastas a acompanhar em Configurações ▸ Ilha ▸ Downloads.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>Veja seus downloads assim que chegam</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>Os arquivos que chegam na sua pasta Downloads — e os que ainda estão baixando, com a velocidade — esperam aqui para serem abertos ou arrastados para qualquer app.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>Mostrar downloads</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>Procurando em {}…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>Todas as pastas</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>Nenhum download ainda</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>Os arquivos que chegam em {} aparecem aqui — incluindo os que ainda estão baixando.</translation>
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
        <translation>Baixando: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>Arquivos novos</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>Ver como ícones</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>Ver como lista</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>Clique para abrir ou arraste para qualquer app. Ctrl+clique para mostrá-lo no gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>Veja os arquivos à medida que chegam</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Nada ainda</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>Cartão de captura de tela</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>Arrastando um item</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>Arrastando três itens</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>Nenhum emoji encontrado</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>Limpar usados com frequência</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Usados com frequência</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>Carinhas e pessoas</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>Animais e natureza</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>Comidas e bebidas</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Atividades</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>Viagens e lugares</translation>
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
        <translation>Bandeiras</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>Tom de pele padrão</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>Tom de pele claro</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>Tom de pele médio-claro</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>Tom de pele médio</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>Tom de pele médio-escuro</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>Tom de pele escuro</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>Digite para buscar</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>Clique para buscar</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>As teclas que você digita buscam emojis. Esc limpa a busca e depois devolve as teclas.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>Outro programa está com o teclado. Clique para tentar de novo.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>Clique e digite o que você procura — em qualquer idioma que você usa ou em inglês</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter para inserir · Shift+Enter para adicionar mais · Ctrl+C para copiar</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clique para inserir · Shift+clique para adicionar mais · Alt+clique para copiar</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>Pesquisar emoji</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tom de pele</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>Clique para inserir · Shift+clique para adicionar mais · Alt+clique para copiar</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>Carregando emojis…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>Cartão flutuante</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>O que tenho no calendário hoje à tarde?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>Uma revisão de design às 14:00 e uma chamada com a Priya às 16:30.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>Passe a chamada para amanhã de manhã.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>Feito: a chamada agora é amanhã às 9:30.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>Obrigado!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>Escolher modo de foco</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>Não perturbe — segure para escolher um Foco</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} está ativado — clique para desativar</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>Configure {} nas configurações do sistema</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Desativar {}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>Não configurado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>Desativar {}</translation>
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
        <translation>Escolha os widgets do Início, a ordem e o tamanho deles.</translation>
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
        <translation>Deixar o Início como o Korvane o tinha no começo.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>Ative {} em Configurações primeiro</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>Remover {} do Início</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>Todos os widgets estão no Início</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>Mais widgets</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>Arraste para reordenar · − para remover · + para adicionar</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>Arraste para reordenar</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>Redefinir o Início?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>Clique em + num widget abaixo para colocá-lo no Início.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>Nenhum widget no Início</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>Adicione os que você mais usa, para vê-los de relance sempre que a Ilha abrir.</translation>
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
        <translation>Início</translation>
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
        <translation>Início</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>Os widgets da página Início da Ilha, nesta ordem. Arraste-os para reordenar ou clique em Editar widgets no fim da página, na Ilha.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>Ativar…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>Desativado.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>O widget A seguir mostra a reunião em que você está, ou a próxima para a qual você vai, dos calendários que o Korvane já acompanha.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendário</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Tela de bloqueio</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>Qualquer pessoa diante do seu computador pode ver a tela de bloqueio, então widgets com conteúdo privado, como Área de transferência, Notificações, Downloads e Chat, nunca aparecem ali, nem as ferramentas que só podem ser usadas na área de trabalho. Bloqueie o computador com o cadeado na Ilha.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostrar widgets na tela de bloqueio</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>Sempre que este computador está bloqueado, seus widgets do Início aparecem sob o relógio, na mesma ordem, e funcionam como no Início. O que precisa da área de trabalho, como abrir uma página ou entrar numa chamada, acontece assim que você desbloqueia.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Não está carregando</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Totalmente carregada</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Pode desconectar</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Não foi possível ejetar</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>Suas notas estão prontas</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>A ata está pronta</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>A transcrição está pronta</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>Os capítulos estão prontos</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>Parou quando a reunião terminou</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>Parou após uma gravação longa</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock ativado</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock desativado</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfone mudo</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfone ligado</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# lembrete} many {# de lembretes} other {# lembretes}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>Escolher por quanto tempo</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>Manter acordado — segure para escolher por quanto tempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>Mostrando você como ativo — clique para parar</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>Mantendo este computador acordado — clique para parar</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>Até parar, mostrando você como ativo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Até parar</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} restantes, mostrando você como ativo</translation>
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
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Parecer ativo</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>Configurações de Manter acordado…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Com Manter acordado ativado, o Slack, o Teams e outros apps veem você como ativo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>Enquanto Manter acordado está ativo com Parecer ativo ligado, este computador também não se bloqueia. O próprio Manter acordado é a xícara na Ilha.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Parecer ativo</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>Com Manter acordado ativado, o Slack, o Teams e outros apps veem você como ativo</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Mostrando você como ativo</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>Até parar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Escolher por quanto tempo</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>Bloquear teclado — segure para escolher por quanto tempo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>Teclado bloqueado — clique para desbloquear</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Até desbloquear</translation>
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
        <translation>Continue segurando…</translation>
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
        <translation>Limpar a tela</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>Escurecer todas as telas e bloquear o teclado enquanto você as limpa</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Segure Esc para desbloquear</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>Até desbloquear</translation>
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
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>Ditar é a primeira das ferramentas da Ilha — segure para abrir os Controles rápidos. O Assistente de IA fica na fileira de cima, depois de Chat e Reuniões.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostrar o ditado na Ilha</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>Enquanto você dita, a Ilha mostra que o Korvane está ouvindo — na cor do que você está fazendo —, depois trabalhando, depois pronto. Aponte para ela para parar ou cancelar. Sem uma Ilha ou pílula onde mostrar, é usado o indicador flutuante.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>Reuniões e Assistente de IA</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>A página Reuniões, ao lado de Chat, é onde ficam as Notas de reunião: as reuniões do dia e todas as anteriores, com suas notas, transcrições e preparação. O que ela mostra nunca aparece num compartilhamento de tela, e enquanto a Ilha pergunta sobre uma reunião ou algo está sendo gravado, ela também fica fora de compartilhamentos de tela e gravações, mesmo quando você permitiu que eles vejam o Korvane.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Contagem regressiva para a próxima reunião</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>Nos últimos cinco minutos antes de uma reunião, a Ilha faz a contagem regressiva. Aponte para ela para entrar na chamada ou gravá-la.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Perguntar sobre reuniões na Ilha</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>Se uma reunião deve ser gravada quando começa, e se a gravação deve parar quando ela termina, é perguntado pela Ilha — com o botão Entrar da chamada — e a Ilha avisa quando as notas estão prontas. Desligado, as perguntas usam uma janela própria e a lista de notificações diz o resto.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostrar o Assistente de IA na Ilha</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>Enquanto o assistente ouve, a Ilha mostra isso e há quanto tempo. Aponte para ela para silenciar o seu lado, abrir o assistente ou parar.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume e brilho</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>O brilho muda a tela em que está o ponteiro — a integrada, outros monitores pelo cabo quando eles permitem, e qualquer outra escurecendo a imagem. A luz do teclado mantém o pop-up da própria área de trabalho.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>Mostrar volume e brilho na Ilha</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>As teclas de volume e brilho mostram o nível na Ilha em vez do pop-up da área de trabalho. Alt+Shift com uma tecla muda um quarto de passo.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>Desbloqueie para continuar</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>Procurando a letra…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>Instrumental</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>Nenhuma letra sincronizada para esta música</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>Não foi possível carregar a letra.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>Mostrar letra</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>Recarregar letra</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>As letras são procuradas no {}, um site gratuito de letras. Ele vê o nome, o artista, o álbum e a duração da música, e qual versão do Korvane está perguntando, e nada mais.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>As capas das músicas que vêm sem uma são procuradas no {}, que vê o título e o artista da música e a sua região.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>Este computador</translation>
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
        <translation>Barras</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>Cápsula</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>Um título longo fica numa linha só</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>Hoje · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>Ontem · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Amanhã · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>Parar a gravação — as notas são escritas assim que ela parar</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>Ainda ouvindo na sessão em que começou — clique para voltar a ela.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>Gravar a reunião nesta sessão</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>Continuar gravando</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>Continuar de onde esta transcrição parou — a nova fala é adicionada a ela.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>Sua voz não está sendo transcrita — clique para reativar o som</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>Microfone desligado</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>Sua voz está sendo transcrita — clique para silenciar</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>Microfone ligado</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>Indisponível</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>O Korvane vai perguntar se deve gravá-la quando começar.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>O Korvane vai gravá-la quando começar.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Não gravada</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>Nada foi gravado.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>Nenhuma gravação daquele horário está vinculada a ela.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>Pergunte sobre esta reunião…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>Perguntar sobre esta resposta</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>Associar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>Remover captura de tela</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>Editado às {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>Escrito por {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>Copiar estas notas</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>Copiar esta ata</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>Copiar esta transcrição</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>Copiar estes capítulos</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>Notas anteriores</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>Próximas notas</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>Editar à mão — corrigir um nome, tirar uma linha, acrescentar o que o modelo deixou passar</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Salvar como Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>O resumo aparece aqui — feito quando você para de gravar, ou a qualquer momento com o botão acima.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>Terminando uma resposta em outra sessão…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown — exatamente o que Copiar e Salvar produzem</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>Voltar à versão do modelo, descartando suas alterações</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>Não foi possível salvar “{}”: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} — lido em {count, plural, one {# passagem} many {# de passagens} other {# passagens}}, porque é mais longo que o contexto deste modelo. Um modelo com uma janela maior faz isso numa só.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>Redigir a reunião</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Formato das notas</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, one {# passagem} many {# de passagens} other {# passagens}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>Gravar agora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continuar gravando</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir em tamanho real</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Remover captura de tela</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>Gravação anterior</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>Próxima gravação</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Marcar esta sessão</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>Convidados: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>A gravação começou sozinha: esta reunião está configurada para gravar automaticamente.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>Salvar como meu padrão</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>Começar novas reuniões com esta preparação. Ela continua valendo nesta sessão também.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>Usar meu padrão</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>Voltar à preparação com que novas reuniões começam, descartando a desta sessão.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado da reunião</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>O que o Korvane escreve quando você para de gravar e quando você clica no botão sobre as notas.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Formato das notas</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>Uma aula não tem decisões nem responsáveis; uma reunião tem. No automático, cada sessão é lida pelo que ela é — e as notas dizem qual formato usaram, então um palpite errado se corrige com uma só mudança.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quem mais está na reunião</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>Do calendário</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>O calendário não deu nome ao restante do convite</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>Restaurar a lista de pessoas da própria reunião</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (líder de design), Tom (back-end), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quem é você</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>Ex.: Gerente de produto no time de Pagamentos</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>O projeto, a pauta, nomes de produtos ou equipes que a transcrição costuma errar.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série recorrente</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>Ex.: Daily da equipe</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>As novas reuniões recebem este marcador automaticamente, e assim um ano de dailies continua fácil de achar como uma só série. Limpe para algo avulso.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunião</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Esta não é a reunião certa — desassociar esta sessão</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma da conversa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>Gerenciar modelos…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>Esta preparação pertence a esta sessão. Novas reuniões começam com o seu padrão, que você pode mudar em Configurações ▸ Assistente de IA.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>Configurações do assistente…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} de {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>Parte do convite não tem nome no calendário. As notas são informadas de que a lista está incompleta, então não vão atribuir uma tarefa a alguém só porque a pessoa aparece aqui.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>Todos menos você são captados num só canal, então a transcrição não distingue as vozes. São estes nomes que permitem que uma tarefa diga quem é o responsável — as notas usam um deles só quando a reunião realmente cita essa pessoa.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>Meus padrões</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>Esta reunião</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>Esta sessão ainda não foi preparada, então segue os seus padrões. Mudar qualquer coisa aqui dá a ela uma preparação própria.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>Esta preparação pertence só a esta sessão. Seus padrões para novas reuniões não mudam.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>em {}</translation>
    </message>
    <message>
        <source>started</source>
        <translation>começou</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>Abrir a página Reuniões</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Preparação</translation>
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
        <translation>Ouvindo todos menos você — ative o Microfone para incluir o que você diz nas notas.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>Comece a ouvir para gravar a reunião. Sua própria voz fica desligada até você ativar o Microfone.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>Ouvindo… a reunião vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>Comece a ouvir para gravar a reunião aqui.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>Capturar a janela da frente para que o assistente veja a tarefa nela</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>Capturar a tela para que o assistente veja a tarefa nela</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcrição</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>Parar de escrever as notas — nada é mantido</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>Outros documentos</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>Escrevendo as notas…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>Nenhuma nota ainda</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>Não gravada</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>em {}</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, one {# gravação} many {# de gravações} other {# gravações}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>As notas de reunião que você gravar aparecem aqui.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Gravar uma reunião</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>Histórico de reuniões</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>Dia anterior</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>Próximo dia</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Gravar uma reunião</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>Nenhuma reunião.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>Conecte seu calendário para ver suas reuniões aqui.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendário</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>Todos os microfones estão mudos — clique para reativar</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>Silenciar todos os microfones — segure para mais opções</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>Ditar com</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>Ouvindo agora</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>Nenhum app está usando um microfone</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfone mudo</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfone ligado</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todos os apps ouvem silêncio</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>Silenciar para todos os apps de uma vez</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfone mudo</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todos os apps ouvem silêncio</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} ouve silêncio</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} ouvem silêncio</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Mudo</translation>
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
        <translation>Memória</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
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
        <translation>Medindo…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>Nada tocando</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer de som</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>Volume da música</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>Mostrar o player</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>Mostrar no {}</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Playlists</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>Abrir o player de música</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostrar o que está tocando</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>Enquanto uma música toca, uma pequena faixa em volta da Ilha mostra a música. Aponte para ela ou clique nela para ver os detalhes.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Buscar capas na internet</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>Para músicas cujo player não envia capa, a capa é procurada no {}, que vê o título e o artista da música. Só enquanto “Mostrar o que está tocando” estiver ativado; músicas com capa própria a mostram de qualquer jeito.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Letras sincronizadas</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>As letras são procuradas no {}, um site gratuito de letras. Ele vê o nome, o artista, o álbum e a duração da música, e qual versão do Korvane está perguntando — nada mais.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Acesso à música</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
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
        <translation>Fechar</translation>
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
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>Notificação de {}</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>Não está carregando</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>Conectado à energia</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>Na bateria</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Totalmente carregada</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>Você pode desconectar o carregador</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>Ejetar</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>Pode desconectar</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>Não foi possível ejetar</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} ainda está em uso</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Baixado</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock ativado</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock desativado</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>Microfone mudo</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>Microfone ligado</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>Manter desligada</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{} até carregar</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Restam {}</translation>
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
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>As notificações no alto da tela estão desativadas</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>Nenhuma notificação</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>Ative-as para ver as notificações dos seus apps no alto da tela e encontrá-las aqui até o Korvane ser fechado. Elas são lidas neste computador e nunca enviadas.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>As notificações que chegam ao alto da tela ficam listadas aqui até o Korvane ser fechado.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>Marcar todas como lidas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>Não lidas: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>Não lidas</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>Marcar como não lida</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>Marcar como lida</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Apps que ficam no canto</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>A configuração Não perturbe da sua área de trabalho continua decidindo o que você vê. Alertas que esperam uma resposta ficam no canto, assim como tudo o que chega enquanto você dita ou enquanto a Ilha está aberta. As notificações nunca são gravadas em disco, e a Ilha as mantém fora de compartilhamentos de tela.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostrar notificações na Ilha</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>Os banners dos seus apps descem da Ilha. Sua área de trabalho desenha os próprios banners dentro do shell dela, onde o Korvane não consegue movê-los, então eles continuam aparecendo também no canto. Clique num deles na Ilha para abri-lo ou aponte para ele para mantê-lo ali.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>Os banners dos seus apps descem da Ilha em vez do canto da tela. Clique num deles para abri-lo ou aponte para ele para mantê-lo ali.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Manter uma lista de notificações</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>O sino à direita do meio da Ilha abre todas as notificações desde que o Korvane começou, as mais novas primeiro, com as não lidas marcadas, para que nenhuma se perca quando várias chegam ao mesmo tempo. Guardadas só na memória: fechar o Korvane esvazia a lista.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>As notificações destes apps mantêm o banner da própria área de trabalho, no canto da tela — por exemplo, para um app que você costuma responder pelo banner.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar app…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>Nada de novo</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer de som</translation>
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
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>Nada tocando</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer de som</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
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
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>Não foi possível tocar</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>Lendo suas playlists…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>Não foi possível ler suas playlists.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>Nenhuma playlist ainda. Crie uma no seu player de música primeiro.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>Nenhuma playlist ainda. Crie uma primeiro em {}.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>Tocando {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>Livre</translation>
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
        <translation>Pergunte ao Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>Mostrar ou ocultar</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>Desafixar</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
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
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>Gravar a tela — segure para mais opções</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>Começando a gravar — clique para cancelar</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>Gravação pausada — clique para parar e salvar</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>Gravando — clique para parar e salvar</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvando a gravação…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>Configurações de gravação de tela…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar cliques</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>Parar e salvar</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>Parar e descartar</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>Salvando a gravação…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir configurações de privacidade…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Mudar pasta…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>Mostrar pasta</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>Gravando…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>Microfone: ligado</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>Microfone: desligado</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>Áudio do sistema: ligado</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>Áudio do sistema: desligado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>O Korvane precisa de gravação de tela</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>Esta sessão não deixa os programas lerem a tela. O Korvane grava a tela numa sessão X11: entre numa e tente de novo.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>O Korvane não pode usar o microfone</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>Nenhum microfone conectado. Conecte um ou grave sem ele.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>Não foi possível gravar a tela</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>Algo deu errado durante a gravação. Nada foi salvo.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>O Korvane não pode salvar em </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>Dê ao seu usuário permissão de escrita nessa pasta ou escolha outra em Configurações ▸ Ilha ▸ Gravação de tela. Nada foi gravado.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>Dê ao seu usuário permissão de escrita nessa pasta e tente de novo. Nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>Arraste para qualquer app</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>Clique para reproduzir ou arraste para qualquer app</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF pronto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>Criar um GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>Excluir — a gravação vai para a Lixeira</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>Gravação salva em </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: ligado</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: desligado</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como concluído</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>Tudo feito</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, one {# lembrete} many {# de lembretes} other {# lembretes}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, one {e mais #…} many {e mais #…} other {e mais #…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>Novo lembrete</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>Novo lembrete — tente “Ligar para a Ann amanhã às 5”</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>Sem data — escolha um horário abaixo</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>Lembrete criado</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>Adiado</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>Reagendar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>Marcar como não concluído</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como concluído</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>O Korvane não consegue ver seus lembretes</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>Seus lembretes, na Ilha</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>O Korvane não consegue ler sua pasta de lembretes. Verifique se a pasta pode ser lida, e seus lembretes voltam a aparecer aqui.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>Veja o que vence, marque como feito e adicione um lembrete digitando ou falando. Tudo fica na sua pasta de lembretes como arquivos de calendário, então seus outros apps de calendário também veem.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>Mostrar pasta de lembretes…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar aos Lembretes</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>Nada para hoje</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nada agendado</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>Nada para lembrar</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>Digite um acima ou pressione {} em qualquer lugar e fale.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>Digite um acima — diga quando, e ele fica marcado para esse horário.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, one {Nada concluído no último dia} many {Nada concluído nos últimos # de dias} other {Nada concluído nos últimos # dias}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>O Korvane guarda seus lembretes neste computador, um arquivo para cada, em pastas que programas de calendário e celulares podem sincronizar.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Acesso aos lembretes</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar aos Lembretes</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>Não é possível ler nem gravar na pasta de lembretes. Verifique se ela pertence a você.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>Uma lista desativada continua em Lembretes, mas a Ilha a deixa de fora: a página, o widget e os lembretes que ela anuncia quando vencem.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>A lista padrão</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Novos lembretes vão para</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Quando um lembrete vence</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostrar na Ilha</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>Com Concluído e Adiar a um clique.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Tocar um som</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>Um toque curto quando o lembrete desce da Ilha.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Adicionar por voz</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>Pressione a tecla, diga o que lembrar e quando, e pressione de novo — ou segure enquanto fala. Funciona em todos os idiomas que o Korvane fala, e a Ilha mostra o que entendeu, com Desfazer.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Adicionar um lembrete</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>Ligar para a Mia amanhã às 5</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>Daqui a 20 minutos tirar a roupa da máquina</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>Toda segunda às 9 enviar o relatório</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>Pagar o aluguel na sexta</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Alterar…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>Abrir Lembretes</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>Veja o que vence e marque como feito</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>Conectar aos Lembretes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendente</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>Marcar como concluído</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendente</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>Carregando lembretes</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>Nada foi aberto: nenhum gerenciador de arquivos instalado</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>O gerenciador de arquivos não conseguiu abrir a pasta</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>Salvo em {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>O Korvane não tem permissão para salvar em {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>Não foi possível salvar a captura de tela</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>Texto copiado</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>Nenhum texto encontrado nesta imagem</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>Esta captura de tela não pode mais ser usada</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>Salvo em {} em vez de {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF salvo ao lado da gravação</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>Não foi possível criar o GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>Não é mais possível encontrar esta gravação</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>Gravação descartada</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>Nada para copiar ainda</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>Nenhum número na área de transferência</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>O número na área de transferência é longo demais</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>Não foi possível encontrar {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>Não foi possível abrir {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} está ativado</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>Configure {} nas configurações do sistema primeiro</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>Não há o Foco {} neste computador</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>O Foco está desativado</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>Não foi possível mudar o Foco</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>Copiado — este desktop não deixa o Korvane digitar o que foi colado</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>Não é possível capturar esta tela. O Korvane captura sessões X11; inicie uma para fazer capturas e gravações de tela.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>Durante uma gravação, a Ilha mostra um ponto vermelho e o tempo: aponte para ela para pausar, parar ou descartar.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Gravar o microfone</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>Sua voz sobre a gravação — o microfone que o ditado usa.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Gravar o áudio do sistema</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>O que este computador está tocando. Os sons do próprio Korvane ficam de fora.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar cliques</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>Um anel onde cada clique acontece — para tutoriais e relatórios de bugs.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>Contagem regressiva antes de gravar</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>Três segundos para se preparar, em contagem regressiva na tela e na Ilha.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>Fazendo uma captura de tela — clique para cancelar</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>Captura de tela — segure para mais opções</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Clique para fazer marcações ou arraste para qualquer app</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>Salvo em </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>Fixar na tela</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>Excluir — o arquivo salvo vai para a Lixeira</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>Nenhum texto encontrado</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>Nada legível nessa parte da tela. Tente uma seleção maior.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>Não foi possível fazer a captura de tela</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>Algo deu errado ao capturar a tela.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>O Korvane precisa de gravação de tela</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>Esta sessão não deixa os programas lerem a tela. O Korvane faz capturas de tela numa sessão X11: entre numa e tente de novo.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>Capturas mais antigas</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>Capturas mais recentes</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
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
        <translation>Capturar a tela inteira em {}</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recentes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Limpar capturas recentes</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>Remove as capturas desta página. As capturas salvas numa pasta continuam onde estão.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Manter capturas recentes</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>As capturas são copiadas para a área de transferência — clique para parar</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>Copiar cada captura para a área de transferência</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>As capturas são salvas em {} — clique para parar</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>Salvar cada captura em {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>Nenhuma captura ainda</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>As que você fizer aparecem aqui, prontas para arrastar para qualquer app.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>Capturas recentes desativadas</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>Clique para colar ou arraste para qualquer app</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>Clique para copiar ou arraste para qualquer app</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>Até você mudá-las, estas opções seguem as configurações de captura de tela da sua área de trabalho. Os atalhos de teclado ficam em Configurações ▸ Atalho.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>Cada captura fica pronta para colar no momento em que é feita.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Salvar numa pasta</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>Também guardar cada captura como arquivo, com o nome do momento em que foi feita.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>Mostrar cada captura na Ilha</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>Um cartão com a imagem desce da Ilha por alguns segundos — arraste-o para qualquer app, fixe-o ou faça marcações nele.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Incluir a sombra da janela</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>Quando você captura uma só janela.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Manter capturas recentes</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, one {A última fica} many {As últimas # ficam} other {As últimas # ficam}} neste computador, na página Capturas de tela da Ilha, para arrastar ou copiar de novo.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>Limpar capturas recentes…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>Limpar as capturas recentes?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>Elas são removidas da página Capturas de tela. As capturas salvas numa pasta continuam onde estão.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>Limpar capturas recentes</translation>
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
        <translation>Configurações do Início…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>Configurações do Assistente de IA…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>Configurações de lembretes…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>Configurações de música…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>Configurações de bateria…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>Configurações de brilho…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>Configurações de clima…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>Configurações de papel de parede…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>Configurações do seletor de cores…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>Configurações de capturas de tela…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>Configurações da área de transferência…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>Configurações de apps…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>Configurações de downloads…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>Configurações de ditado…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>Configurações de notificações…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>Configurações da Ilha…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>Precisa de acesso</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, one {# widget} many {# de widgets} other {# widgets}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, one {# app} many {# de apps} other {# apps}}</translation>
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
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>O Korvane ainda não consegue observar o teclado. Ele precisa de uma sessão X11 com as extensões XTest e XInput, e de que nenhum outro programa esteja com os atalhos dele.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>Ferramentas do dia a dia no alto da tela</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>Ferramentas do dia a dia na parte de baixo da tela</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>Ferramentas do dia a dia, onde você quiser</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>Ilha cresce a partir da borda de cima da tela. Pílula flutua logo abaixo do alto da tela.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>Ilha cresce a partir da borda de baixo da tela, ou do alto do painel quando há um painel ao longo da parte de baixo. Pílula flutua um pouco mais acima. Para abri-la, deixe o ponteiro no meio da borda de baixo.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>Arraste a Ilha pela parte de cima para qualquer lugar da tela, e ela fica onde você a deixar. Ela só abre quando você pede — com o atalho dela, {}.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Abrir ao passar o ponteiro</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>Quando isto está desativado, clique na Ilha para abri-la.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Recolher automaticamente</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>Fecha a Ilha assim que o ponteiro sai dela. Quando isto está desativado, clique em qualquer outro lugar para fechá-la.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostrar sobre apps em tela cheia</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>Quando isto está desativado, a Ilha não atrapalha vídeos, jogos e apresentações em tela cheia.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>Arraste para reordenar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pílula</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>Idioma da conversa</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>Inglês (Estados Unidos)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>Um nome de mecanismo muito longo que perde letras no meio, não no fim</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Formato das notas</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>Aula ou palestra</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>Conversa individual</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>Venda ou chamada com cliente</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>Seu papel</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>Gerente de produto, entrevistador, …</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>Líder de engenharia</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>Não foi possível escrever as notas: o mecanismo não respondeu a tempo. Tente de novo ou escolha outro mecanismo em Preparação; a transcrição é mantida.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>Remover captura de tela</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>Copiar transcrição</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>Mixer de som</translation>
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
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>Cronômetro — clique para iniciar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>Cronômetro pausado — clique para continuar, segure para zerar</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausado, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>Cronômetro rodando — clique para pausar, segure para zerar</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>Rodando, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>Pausado, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>Rodando, </translation>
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
        <translation>{} de {} em uso, pressão {}</translation>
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
        <translation>Memória</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor do sistema</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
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
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>Temporizador — clique para iniciar {}, segure para escolher a duração</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>Restam {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>Temporizador rodando — clique para pausar, segure para escolher outra duração</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Termina às {}</translation>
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
        <translation>Temporizador pausado — clique para continuar, segure para escolher outra duração</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausado, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>Tempo esgotado — clique para parar</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>O temporizador de {} terminou às {}</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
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
        <translation>Escolher por quanto tempo</translation>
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
        <translation>Usados recentemente</translation>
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
        <translation>Início rápido</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>Digite o número e pressione Enter</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>Role sobre um número, ou clique nele e digite</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>Role sobre um número para mudá-lo</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>Termina às {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} restantes</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>Pausado, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>“Planejamento trimestral com a equipe de design” salvo em Downloads</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconhecer música</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>Fixar</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} ainda não está nesta versão do Korvane</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>Este computador pode voltar a dormir</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>Não foi possível manter este computador acordado</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>Mostrando você como ativo</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>Mantendo este computador acordado</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>Mostrando você como ativo por {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>Mantendo este computador acordado por {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>Teclado desbloqueado</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>Não foi possível bloquear o teclado: outro programa está com ele</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>Teclado bloqueado — segure Esc para desbloquear</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>Teclado bloqueado por {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>Não foi possível bloquear este computador</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>Temporizador de {} — termina às {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>O Korvane não pode mostrar você como ativo: este desktop não o deixa mover o ponteiro</translation>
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
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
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
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>Permitir digitação</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>Conectar calendário</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>Nada agendado</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>Amanhã · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, one {em # min} many {em # min} other {em # min}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>Nenhuma pasta de calendário foi encontrada em {}. Mantenha seus calendários ali com uma ferramenta de sincronização como o vdirsyncer e conecte de novo.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>O acesso ao calendário está desativado para o Korvane.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>Reunião sem título</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, one {+# mais tarde hoje} many {+# mais tarde hoje} other {+# mais tarde hoje}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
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
        <translation>Começar a ditar</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>Ouvindo — clique para parar</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>Todos os apps ouvem silêncio</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>Não está ouvindo</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>Começar a ouvir</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Ouvindo</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Parar {}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>Não foi possível usar esta imagem</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>Adicionar à Ilha</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Escolha imagens para o papel de parede, ou pastas com elas.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>Não há cores aqui.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>Não há imagens aqui.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>Todas as telas</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>Restaurar o papel de parede anterior</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>Clique numa imagem para usá-la como papel de parede.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>Clique numa imagem para usá-la em {}.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>Clique numa imagem para usá-la em todas as telas.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>Esta pasta não existe mais.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Remover pasta</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>O Linux não está deixando o Korvane ver as imagens desta pasta.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir configurações de privacidade…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>Ainda não há imagens nesta pasta.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>Abrir no gerenciador de arquivos</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>Adicionar à Ilha</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>Escolha imagens para o papel de parede, ou pastas com elas.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>Escolha as pastas de imagens que a página Papel de parede mostra.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>A página Papel de parede, à esquerda do meio da Ilha, aplica as imagens da própria área de trabalho, as cores dela e as suas imagens.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostrar em todos os espaços de trabalho</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>Uma imagem escolhida na Ilha vai para cada um dos seus espaços de trabalho, não só para o que está na tela.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>Cada tela recebe uma nova imagem aleatória da coleção. O papel de parede só muda enquanto o Korvane está aberto.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Suas imagens</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>A página Papel de parede mostra as imagens destas pastas depois das da própria área de trabalho. O Korvane só lê as imagens para mostrá-las em miniatura. Nada sai deste computador.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrada</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>Papel de parede atual</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>Adicionar imagens ou pastas…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>Como a imagem se ajusta</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>Mais papéis de parede em Configurações…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>Não permitido</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>Atribuição dos dados meteorológicos</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>Máx. {} Mín. {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Obtendo o clima…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar minha localização</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>A localização está desativada para o Korvane.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir configurações…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>O clima não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>{} de chance de precipitação</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Nascer do sol</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Pôr do sol</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>Máxima de {}, mínima de {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>Vento de {}, de {}, rajadas de até {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>Vento de {}, de {}</translation>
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
        <translation>Use protetor solar até {}</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>Use protetor solar das {} às {}</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>Nascer do sol {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>Pôr do sol {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>Sensação de {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>Umidade {}, ponto de orvalho {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>{} previstos nas próximas 24 horas</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>Escolher uma cidade…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Permita que o Korvane use sua localização ou digite uma cidade em Configurações.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Permita que o Korvane use sua localização.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar minha localização</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>A localização está desativada para o Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir configurações de privacidade…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>Não foi possível obter o clima.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>O clima não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>Obtendo o clima…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>Obtendo o clima…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, one {Chuva começa em # min} many {Chuva começa em # min} other {Chuva começa em # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, one {Neve começa em # min} many {Neve começa em # min} other {Neve começa em # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, one {Precipitação começa em # min} many {Precipitação começa em # min} other {Precipitação começa em # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, one {Chuva para em # min} many {Chuva para em # min} other {Chuva para em # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, one {Neve para em # min} many {Neve para em # min} other {Neve para em # min}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, one {Precipitação para em # min} many {Precipitação para em # min} other {Precipitação para em # min}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>Chuva durante a próxima hora</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>Neve durante a próxima hora</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>Precipitação durante a próxima hora</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>Chuva provável por volta das {}</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>Neve provável por volta das {}</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>Precipitação provável por volta das {}</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>Previsão por hora</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>Horas seguintes</translation>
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
        <translation>Atribuição dos dados meteorológicos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>Atualizado agora mesmo</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>Atualizado {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>Minha localização</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>Hora local em {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>O Korvane precisa da sua localização.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar minha localização</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>A localização está desativada para o Korvane.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>Abrir configurações de privacidade…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>Não foi possível atualizar.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>O clima não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>Mostrar o clima</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>O clima onde você está, na página Início e numa página própria. Nada é consultado até você conectar uma localização abaixo.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>Fixada numa cidade</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>Usar minha localização</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Os serviços de localização estão desativados para o Korvane. Ative-os nas configurações do sistema ou digite uma cidade abaixo.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>Seguir este computador</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>Não foi possível encontrar esse lugar.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>Dados meteorológicos fornecidos pelo Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>A música tocando no seu player, com os controles.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>O clima onde você está.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>A seguir</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>A reunião em que você está, ou a próxima.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Faça uma pergunta ao Korvane.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>Inicie ou pare o Assistente de IA.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>Comece a ditar com um clique.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>Silencie todos os microfones de uma vez.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconhecer música</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>Descubra o que está tocando ao seu redor.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>Cronômetro</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>Inicie, pause e zere um cronômetro.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tempo­rizador</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>Inicie um temporizador e veja a contagem regressiva.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>Impeça este computador de entrar em repouso.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>Bloquear teclado</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>Bloqueie o teclado enquanto o limpa.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>Ative ou desative um modo de foco.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>Faça uma captura de parte da tela.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>Grave a tela.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>Escolha uma cor em qualquer lugar da tela.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>Veja-se num espelho flutuante antes de uma chamada.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>O que você copiou por último.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>O último resultado, a um clique da calculadora.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>Emoji</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>Os emojis que você mais usa.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>Os apps que você mantém no alto da tela.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>Seus downloads mais recentes, para abrir ou arrastar para qualquer app.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>O quanto o processador e a memória estão ocupados.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>Telas</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>O brilho das suas telas, a um arrasto.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>A carga deste computador.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>Quantas você não leu, e de quais apps.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Bloquear tela</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>Bloqueie este computador com um clique.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>Seu papel de parede, e um novo com um clique.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>O que vence hoje, a um clique.</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>Remover do Início</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>Mover para antes</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>Mover para depois</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>Adicionar ao Início</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>Pequeno</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>Até parar</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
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
        <translation>Espaço</translation>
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
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>Mudo</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>Até desbloquear</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>Mais de 100 idiomas</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>Idiomas do sistema</translation>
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
        <translation>Idiomas compatíveis</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>Fornecido e atualizado pelos pacotes do sistema. O Korvane transcreve usando o idioma do seu sistema.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>O idioma falado é detectado automaticamente.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>Transcreve mais de 100 idiomas em escrita latina, cirílica, CJK e outras.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>Marcação</translation>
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
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>Arraste os cantos para recortar e pressione Enter.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Desfazer (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>Refazer (Shift+Ctrl+Z)</translation>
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
        <translation>Salvar como…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>Não foi possível copiar a imagem: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>Não foi possível salvar “%1”: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>Manter as alterações nesta captura de tela?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>Suas alterações serão perdidas se você não as mantiver.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>Não manter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>Manter alterações</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>Não foi possível converter a imagem.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>O recorte fica fora da imagem.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>Não foi possível criar a imagem com as marcações.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Seta</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>Oval</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>Passo numerado</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>Pixelizar</translation>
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
        <translation>Grosso</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>Gravando — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Gravação parada — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>Começa em {} — diga se quer gravar</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>Configurado para gravar automaticamente. Você pode mudar isso em Configurações.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>Gravando esta reunião.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>A reunião terminou. Parando em {}</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>Nenhuma reunião agendada. Parando em {}</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>Pulada — nada foi gravado.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>Sem resposta, então nada foi gravado.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>Ainda gravando. O Korvane vai perguntar de novo daqui a uma hora.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>Gravação parada. O Korvane vai gravar esta reunião por conta própria com menos frequência.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>Gravação parada. Suas notas estão salvas.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>Gravar agora</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>Continuar gravando</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>Gravando — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>O Korvane começou a gravar porque esta reunião está configurada para gravar automaticamente. Mude isso em Configurações ▸ Calendário.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>Ainda gravando</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>Gravação parada — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>O Korvane parou esta gravação depois de ela rodar por muito tempo. Mude isso em Configurações ▸ Calendário.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>O Korvane parou esta gravação porque a reunião tinha terminado. Mude isso em Configurações ▸ Calendário.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>Medidor de nível de entrada</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>Termine o ditado atual antes de reinstalar este modelo.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Espaço em disco insuficiente. São necessários {} livres; há {} disponíveis.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>O Korvane não consegue acessar o servidor de modelos agora. Nada foi removido.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>Ativo</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>Idiomas compatíveis</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>Procurar de novo</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>Procurar %1 de novo</translation>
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
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Tentar %1 de novo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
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
        <translation>Baixar os arquivos deste modelo de novo</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Excluir modelo baixado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>Reinstalar modelo</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>Os modelos de idioma dele vêm com os pacotes do sistema: instale o pocketsphinx-en-us (ou o pacote do seu idioma) com o gerenciador de pacotes e procure de novo.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Excluir {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Isso libera {} de espaço em disco. Você pode baixá-lo de novo a qualquer momento.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>Reinstalar {}?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>Isso remove primeiro os arquivos atuais e depois baixa {} de novo. O reconhecimento de fala só vai estar disponível quando terminar.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modelo de reconhecimento de fala</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>O modelo ativo transcreve sua voz no próprio dispositivo. Nada é enviado a um servidor.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Arquivos de um modelo de fala que o Korvane não oferece mais. Eles ficam guardados até você removê-los, já que outros apps deste computador podem usá-los também.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>De uma versão anterior do Korvane. O Korvane não os usa mais.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Manter modelo pronto</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>Carrega o modelo ativo ao iniciar e o mantém na memória, para que seu primeiro ditado comece na hora. Usa mais RAM enquanto o Korvane está aberto.</translation>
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
        <translation>Morno</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>Quente</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>Quente demais</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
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
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>Ativada até o nascer do sol</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>Ativada até amanhã</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>Ativada até mais tarde hoje</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Boas-vindas ao Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>Tenha as ferramentas do dia a dia na sua Ilha. Fale onde quer que você possa digitar. Receba ajuda em qualquer chamada.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>Fale onde você digita</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>Suas palavras aparecem onde você estiver digitando — em qualquer app</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>Selecione um texto, pressione uma tecla</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>Corrija, reescreva por voz ou traduza — em qualquer app</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>Conheça o Assistente de IA</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>Um assistente para chamadas, notas de reunião e chat</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>Ferramentas do dia a dia no alto da tela</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>Prepare-se para ditar</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>O Korvane precisa de duas permissões para ouvir você e digitar por você.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>Experimente agora</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>Funciona do mesmo jeito em todos os apps.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>Tudo pronto!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>O Korvane fica na bandeja do sistema e na sua Ilha.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>O Korvane precisa do seu microfone para ouvir você.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>Começar a ditar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>Etapa {} de {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>Conclua as etapas acima para continuar.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>Como recuso uma reunião com educação?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>Pergunte qualquer coisa…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>Resposta sugerida</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>Assistência</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>Até amanhã às nove.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>Vamos nos reunir às três para revisar o lançamento.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>eu foi na reuniao ontem e esqueci minhas anotações</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Eu só queria avisar rapidinho que, infelizmente, não vou conseguir ir à reunião amanhã à tarde.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>Boa — sua seleção foi corrigida.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>Boa — sua seleção foi reescrita.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>Boa — funciona! Suas palavras aparecem bem aqui.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>Pressione as teclas, diga uma frase e pressione-as de novo.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>Toque duas vezes na tecla, diga uma frase e toque duas vezes de novo.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>Segure a tecla, diga uma frase e solte.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>Pressione as teclas, fale e pressione-as de novo — a tradução é digitada para você.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>Toque duas vezes na tecla, fale e toque duas vezes de novo — a tradução é digitada para você.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>Segure a tecla, fale e solte — a tradução é digitada para você.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>Com o texto selecionado, pressione as teclas.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>Com o texto selecionado, toque duas vezes na tecla.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>Com o texto selecionado, pressione a tecla.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>Com o texto selecionado, pressione as teclas, diga “deixe mais curto” e pressione-as de novo.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>Com o texto selecionado, toque duas vezes na tecla, diga “deixe mais curto” e toque duas vezes de novo.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>Com o texto selecionado, segure a tecla, diga “deixe mais curto” e solte.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Pular tour</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>Você abriu a Ilha.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>Aponte para o alto da tela para abri-la.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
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
        <translation>Segurar</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>Gravando…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tarefas</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>Ouvindo…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>Editor de prática</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>Este precisa do modelo de IA.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>Modelo de IA</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>Mudar atalho…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>Seus atalhos ficam prontos assim que você inicia a sessão.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>eu foi na reuniao ontem e esqueci minhas anotações</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>Eu fui à reunião ontem e esqueci minhas anotações.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>Eu só queria avisar rapidinho que, infelizmente, não vou conseguir ir à reunião amanhã à tarde.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>Desculpe, não consigo ir amanhã à tarde.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>Você pode me enviar o relatório antes do meio-dia?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>Deixe mais curto</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>Colar de outros apps</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>Abrir configurações…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>O download não terminou.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatório</translation>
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
        <translation>Modelo de fala</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>Transforma sua voz em texto, neste computador.</translation>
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
        <translation>Move a tradução, as correções de texto e o Assistente de IA.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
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
        <translation>Pedidas quando um recurso precisar delas pela primeira vez — ou permita agora.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>Pressione sua combinação de teclas para iniciar e parar a gravação.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>Toque duas vezes na tecla modificadora para iniciar; mais duas vezes para parar.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>Segure a tecla modificadora para gravar; solte para inserir o texto.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Segure para gravar uma tradução; solte para inseri-la.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Pressione para gravar e traduzir para o seu idioma de destino.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pressione para corrigir o texto selecionado. (Aqui, segurar vale como um só toque.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Pressione para corrigir o texto selecionado.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Segure enquanto fala sua instrução; solte para aplicá-la.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Pressione, fale sua instrução e pressione de novo para aplicá-la.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>O servidor do modelo retornou um erro ({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>O arquivo baixado não corresponde ao que o Korvane esperava.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>Espaço em disco insuficiente. São necessários {} livres; há {} disponíveis.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>Não foi possível ler o arquivo baixado.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>Não foi possível acessar {} na sua rede local. Se estiver rodando, verifique se o firewall deste computador deixa o Korvane acessá-lo.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>O servidor de LLM retornou um erro ({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Esta conversa é mais longa que a janela de contexto do modelo. Defina a janela dele em Configurações ▸ Modelos de mecanismo ou escolha um modelo com mais.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>Nenhum servidor de LLM configurado. Adicione um em Configurações.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>Baixe o modelo local primeiro.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Não foi possível acessar o servidor de LLM. Ele está em execução?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>O servidor de LLM não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>O servidor de LLM rejeitou a chave de API.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>O modelo selecionado não está disponível no servidor.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>O servidor de LLM retornou uma resposta vazia.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>O modelo gastou todos os tokens pensando. Tente desativar o raciocínio ou use outro modelo.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>O modelo local não enxerga capturas de tela. Em Configurações, escolha para o assistente um modelo remoto com visão.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>O texto é longo demais para processar.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>O processamento local falhou.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>O Claude Code não está instalado. Instale-o e depois configure-o em Configurações ▸ Modelos de mecanismo.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>O Claude Code não está conectado a uma conta. Abra o Terminal, execute “claude” e faça login uma vez.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>A pasta que este modelo lê não existe mais. Escolha-a de novo em Configurações ▸ Modelos de mecanismo.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>O Claude não está respondendo agora. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>O Claude está sobrecarregado agora. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>O Claude atingiu o limite de solicitações. Tente de novo em breve.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>O Claude não terminou a tempo. Tente de novo.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>O servidor de LLM enviou a resposta como stream, que o Korvane não consegue ler. Desative o streaming para este modelo no servidor.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>Esta conversa é mais longa que a janela de contexto do modelo ({count, plural, one {# token} many {# de tokens} other {# tokens}}). Defina uma janela maior para ele em Configurações ▸ Modelos de mecanismo ou escolha um modelo com mais.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>Limpeza de texto local que remove hesitações e corrige a pontuação em mais de 140 idiomas, inclusive os que outros modelos locais não cobrem.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>Mais de 140 idiomas</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2,6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>O dobro do tamanho do E2B, para traduções melhores e para seguir melhor as instruções. Mais lento a cada solicitação, e um download maior.</translation>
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
        <translation>Não foi possível criar a pasta do modelo ({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>Não foi possível mover o modelo para o lugar ({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>Não foi possível atualizar: {} Seu modelo atual está intacto.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>Em uso</translation>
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
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Tentar %1 de novo</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>Baixar %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>Atualizar %1</translation>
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
        <translation>Excluir %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>Excluir modelo baixado</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>Atualizar modelo</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>Versão {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versão desconhecida</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>Excluir {}?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>Isso libera {} de espaço em disco. Você pode baixá-lo de novo a qualquer momento.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>Atualizar {}?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>Baixa {}. Sua versão atual continua funcionando até a nova ser verificada.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>Você está numa conexão limitada.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>O texto é longo demais para processar.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>Neste computador</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>Reconhecimento de fala</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>O ditado, o Assistente de IA e as reuniões são transcritos neste computador. Sua voz nunca é enviada.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>O que o Korvane guarda</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>Transcrições, notas, gravações, capturas de tela, histórico da área de transferência e estatísticas ficam guardados só neste computador.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>Lido neste computador e nunca alterado.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>Com os Lembretes conectados, suas listas de lembretes são lidas neste computador e só recebem adições, conclusões ou mudanças quando você pede. Seus outros dispositivos os recebem pelo que sincroniza essas listas, como recebem todo lembrete. Nada mais é enviado.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>O espelho da câmera mostra sua câmera neste computador enquanto está aberto na tela, e nunca com o computador bloqueado. Nada é gravado, salvo ou enviado.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>Com as notificações no alto da tela, cada banner dos seus apps é lido neste computador para ser mostrado ali. A página Notificações os mantém na memória até o Korvane ser fechado. Nada é gravado em disco ou enviado.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>Com os Downloads ativados, os nomes, tamanhos e tipos dos arquivos nas pastas que você escolheu, e os sites de onde vieram, são lidos neste computador para aparecerem no alto da tela. Nada é enviado.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>A página Papel de parede lê neste computador as imagens e pastas que você adicionou, para mostrá-las em miniatura. Nada é enviado.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>Mecanismos de IA</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>Cada recurso roda no mecanismo escolhido para ele em Configurações. O modelo integrado, ou um servidor neste computador como o Ollama ou o LM Studio, não envia nada; um provedor na nuvem recebe o texto com que o recurso trabalha.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nomes dos participantes</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>Os nomes do seu calendário vão para {} junto com a reunião. Desative isto em Configurações ▸ Calendário.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>Títulos das sessões</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>Quando uma sessão termina, a transcrição dela e os nomes das suas séries vão para {} para que ela receba um título e um resumo.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>Para responder, o Claude também pode pesquisar e abrir páginas da web. Ele não pode alterar seus arquivos. As configurações do seu Claude Code decidem para onde vão as execuções dele — a Anthropic ou outro provedor.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> Ao iniciar, o Korvane também pode perguntar a ele quais conectores pode usar.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>Recursos on-line</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>O serviço de clima recebe o local para o qual você pediu o clima. O serviço de mapas também, para dar nome à cidade e ao fuso horário — ou a cidade que você digitou, para encontrá-la.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>O LRCLIB ({}) recebe o título, o artista, o álbum e a duração da música que está tocando, e qual versão do Korvane está perguntando.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>Para uma música cujo player não mostra capa, o serviço iTunes Search ({}) recebe o título e o artista, e a sua região, para encontrar uma.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>Reconhecer música</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>O Shazam recebe uma impressão digital do som — só quando você clica em Reconhecer música. Adicionar ao Shazam salva a música na sua própria biblioteca do Shazam.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>O próprio Korvane</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>O Korvane consulta {} automaticamente em busca de uma versão mais nova.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>O Korvane consulta {} em busca de uma versão mais nova só quando você verifica.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>Downloads de modelos</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>O Hugging Face fornece os modelos de fala e de linguagem que você baixa. O modelo de fala do próprio sistema é instalado pelo gerenciador de pacotes dele.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>Nada é enviado: o servidor em {} está neste computador.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>Nada é enviado: ele roda neste computador.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Assim como os arquivos que o Claude lê em “{}”.</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>Fora de uso</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>Enviado para {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>Detalhes de privacidade</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>O que fica neste computador, e o que vai para onde, do jeito que o Korvane está configurado agora.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>A IA também roda neste computador.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>O texto de {} vai para {}.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>O texto de {} sai deste computador.</translation>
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
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>Deixar o modelo decidir</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · não baixado</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>Ditar</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>Não foi possível acessar o servidor de LLM. Ele está em execução?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>Baixe o modelo de fala primeiro.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>Baixe o modelo de tradução primeiro.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>Baixe o modelo de limpeza primeiro.</translation>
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
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto selecionado</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>Local · atualização disponível</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>Local · usado por todos os recursos</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>Local · não baixado</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>Lê uma pasta de projeto · de segundos a minutos</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostrar tradução em</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modelo de fala</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Mecanismo de limpeza</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Mecanismo de tradução</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>Usado em todo ditado, traduzido ou não.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>Usado em todo ditado.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>Usado por Limpeza, Corrigir seleção e Editar seleção.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>Usado por Traduzir ditado e Traduzir seleção.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>O Korvane não consegue acessar seus lembretes.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Esse lembrete não existe mais.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>Essa lista não pode ser alterada.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>Atrasados</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Anteriores</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>Lembrete criado, sem data.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>Lembrete para {}</translation>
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
        <translation>Hoje à noite</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Amanhã</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>Neste fim de semana</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Próxima semana</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sem data</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>A cada 2 semanas</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetição</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>Agendados</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluídos</translation>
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
        <translation>“{}” adicionado</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>“{}” concluído — próximo: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>“{}” concluído</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>“{}” movido para {}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>“{}” agora está sem data</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>Renomeado para “{}”</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>“{}” excluído</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>“{}” marcado como não concluído</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>Lembrete</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>Escolha seu servidor ou provedor para preencher o endereço abaixo.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Provedor</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>Como este mecanismo se chama nos seletores de modelo do assistente.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>O nome do modelo como seu servidor o lista (ex.: no Ollama ou no LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>A janela de contexto é quanto da conversa o modelo consegue guardar, em tokens. Testar conexão a preenche quando o servidor informa; caso contrário, digite-a ou deixe em branco, e um padrão cauteloso é usado. Acertar esse valor é o que permite resumir reuniões longas no menor número possível de passagens.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>Este provedor exige uma chave de API.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Nome do modelo</translation>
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
        <translation>Janela de contexto</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Excluir este modelo?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>Não foi possível ler a chave de API salva: {} Ela é mantida como está, a menos que você digite uma nova.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>Verificar integridade</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>Uma chave de API não pode conter quebra de linha.</translation>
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
        <translation>Acessível, mas “{}” não está listado no servidor.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>Pronto · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>Pronto · {version} · {count, plural, one {# conector} many {# de conectores} other {# conectores}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>Não foi possível salvar a chave de API, então nada foi salvo: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>Não foi possível remover a chave de API, então o modelo foi mantido: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>Agentes locais</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>Servidores locais</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>Provedores de nuvem</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>Adicionar modelo</translation>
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
        <translation>A porta deve ser um número inteiro de 1 a 65535.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>A janela de contexto deve ser um número inteiro de tokens de {least, number} a {most, number}.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>Chave API (opcional)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>O Claude Code está configurado para usar {} neste computador.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>Sua conversa e os arquivos que o Claude lê nesta pasta vão para a Anthropic, ou para onde as configurações do seu Claude Code os enviarem.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>Sua conversa, e os arquivos que o Claude lê em “{}”, vão para {}.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>O Claude também pode pesquisar e abrir páginas da web. Ele pode ler e pesquisar nesta pasta, mas não pode alterar seus arquivos.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>Este servidor não está neste computador, então seu texto sai do seu dispositivo — e é enviado por uma conexão sem criptografia.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>Este servidor não está neste computador, então seu texto sai do seu dispositivo.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>Restaurar padrão</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase falada</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Substituir por</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>Excluir regra</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>Continue segurando…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Segure Esc um pouco mais</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Segure Esc para terminar</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>Limpeza de tela</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>O teclado está bloqueado e a tela está escura, para você poder limpar os dois. Manchas aparecem melhor no preto.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>Gravação de tela de {} às {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 — mais compatível</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC — arquivos menores</translation>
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
        <translation>Janela</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Arraste sobre a parte da tela a gravar</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>Clique na janela a gravar</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>Gravar a tela inteira</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>Clique na janela a gravar</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>Arraste sobre a parte da tela a gravar</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>Pressione Espaço para arrastar uma área</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>Pressione Espaço para escolher uma janela</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>Gravar a tela inteira</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>Gravar janela</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>Gravar área</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>É preciso a permissão de Gravação de tela. Esta sessão não deixa os programas lerem a tela: o Korvane grava a tela numa sessão X11, então entre numa e tente de novo.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>Nenhuma janela para capturar — nada além do Korvane está aberto nesta tela.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>Não foi possível capturar a tela.</translation>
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
        <translation>Captura de tela de {} às {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>Abrir em tamanho real</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Remover imagem</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>Responder o que há nesta imagem</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>Responder o que há nesta captura de tela</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>Marcação — </translation>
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
        <translation>Janela</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>Arraste sobre o que você quer capturar</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>Clique na janela que você quer capturar</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>Capturar a tela inteira</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>Arraste sobre um texto para copiá-lo</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>Captura de tela fixada</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>Marcação</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>Tornar opaca</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>Tornar translúcida</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>Tamanho da captura em pixels</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>Salvar imagem…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>Normalmente seu próprio idioma, já que é um texto estrangeiro que você está lendo. O texto selecionado nunca é alterado.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduzir texto selecionado para</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>Corrigir seleção e Editar seleção usam o mecanismo de limpeza, e Traduzir seleção, o mecanismo de tradução. Com o modelo local, nada sai deste computador.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Mecanismo de limpeza</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Mecanismo de tradução</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>Selecionada</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>Não selecionada</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>Nome da sessão</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>Marcar esta sessão</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>Esta não é a reunião certa — desassociar esta sessão</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunião</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renomear…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>Marcadores…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>Convidados: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>Gravando — recebe um nome quando a reunião termina</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>Gravando — recebe um nome quando a sessão termina</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>Resumindo…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>Selecionada — clique para desmarcar</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>Clique para selecionar esta sessão</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>Esta conversa está aberta e gravando</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>Esta conversa ainda está gravando — clique para voltar a ela</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>Esta conversa está aberta no painel</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>Abrir esta sessão</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>Colocar esta sessão nesta reunião</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>Colocar esta sessão nesta série</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>Precisa de acesso</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Configurações do Korvane</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>As configurações de {} ainda não estão nesta versão do Korvane.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>O modelo local é baixado pela barra de perguntas quando você precisar dele pela primeira vez.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>Modelo de fala</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>Modelo de reconhecimento de fala</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>Manter modelo pronto</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>Reinstalar</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>Parar no silêncio</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>Sensibilidade</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>Parar após</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>Ajuste fino</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>Duração mínima da fala</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>Esc durante a gravação</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>Tocar efeito sonoro</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>Digitar o texto em vez de colar</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>Manter o texto ditado na área de transferência</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>Limiar de voz</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>Tempo de silêncio</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Parar com a tecla Esc</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Processar áudio após Esc</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>Entrada direta</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>Salvar texto na área de transferência</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>Vocabulário</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Substituições</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>Comandos de voz</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>Nova linha</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>Novo parágrafo</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>Frase falada</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>Limpar transcrições</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>Limpeza com IA</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>Hesitações</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Mecanismo</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>Mecanismo de limpeza</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>Manter modelo de limpeza pronto</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>Traduzir ditado para</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>Traduzir</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>Atalho de tradução</translation>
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
        <translation>Mecanismo de tradução</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>Traduzir para</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>Salvar histórico de transcrições</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>Manter transcrições por</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Retenção</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>Fixados</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>Pesquisar transcrições</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>Transcrições</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>Ditados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>Tempo economizado</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Palavras ditadas</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tempo de ditado</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Relatório semanal</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avisar toda semana</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>Início e tela de bloqueio</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Clima</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>Papel de parede</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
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
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>Gravação de tela</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>Manter acordado</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>Atividades ao vivo</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Abrir ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Acessibilidade</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>Áudio do sistema</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Ilha do Korvane</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>Abrir ao passar o ponteiro</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>Recolher automaticamente</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>Mostrar sobre apps em tela cheia</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Embaixo</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>Pílula</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>Apertar para falar</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>Nível de entrada</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>Idioma falado</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>Detectar automaticamente</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>Idioma do ditado</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>Traduzir texto selecionado para</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>Edição por voz</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Reescrever</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>Mostrar tradução em</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>Entrevista</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunião</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Chamada</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>Responder perguntas automaticamente</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>Opacidade da janela</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>Histórico de sessões</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>Salvar sessões do assistente</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>Manter sessões por</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>Chat na Ilha</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>Predefinições de sessão</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>Resultado da reunião</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>Formato das notas</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>Série recorrente</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>Quem mais está na reunião</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>Quem é você</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>Fontes de áudio</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>Sua voz (microfone)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>Cancelar eco dos alto-falantes</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>Modo automático</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>Reuniões</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>Quem mais</translation>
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
        <translation>Associar</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Correspondência</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recorrente</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Privacidade</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>Nomes dos participantes</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>Conectar meu calendário</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>Calendários a acompanhar</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>Antes de uma reunião começar</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>Quando a reunião termina</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>Sessões do assistente</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respostas</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>Modelos de mecanismo</translation>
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
        <translation>Servidor de LLM</translation>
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
        <translation>Adicionar modelo</translation>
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
        <translation>Chave de API</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>Atualização do modelo</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Acionador</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Toque duplo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Segurar</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Iniciar ou parar a escuta</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Gravar uma reunião</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Atalhos do painel</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Capturas e gravações de tela</translation>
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
        <translation>Iniciar ou parar gravação de tela</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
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
        <translation>A seguir</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Tela de bloqueio</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>Mostrar widgets na tela de bloqueio</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>Acesso aos lembretes</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>Novos lembretes vão para</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>Listas</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>Quando um lembrete vence</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>Mostrar na Ilha</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>Tocar um som</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>Adicionar por voz</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Adicionar um lembrete</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>Tocando agora</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>Mostrar o que está tocando</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>Buscar capas na internet</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>Letras sincronizadas</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>Acesso à música</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>Mostrar o clima</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Cidade</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>Mostrar em todos os espaços de trabalho</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Aleatório</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>Coleção</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Suas imagens</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>Adicionar imagens…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>Imagem da área de trabalho</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>Manter um histórico da área de transferência</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>Manter itens por</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>Ao clicar num item</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>Apps ignorados</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>Adicionar app…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>Mostrar downloads na Ilha</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>Mostrar progresso na Ilha</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>Avisar quando um download terminar</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>Notificações de apps</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>Mostrar notificações na Ilha</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>Manter uma lista de notificações</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>Apps que ficam no canto</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>Salvar numa pasta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>Incluir a sombra da janela</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>Manter capturas recentes</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>Gravações de tela</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>Gravar o microfone</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>Gravar o áudio do sistema</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>Mostrar cliques</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Taxa de quadros</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>Hex em minúsculas</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>Espelhar imagem</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>Guias de enquadramento</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Acesso à câmera</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>Pôr de volta sob a Ilha</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>Parecer ativo</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>Mostrar o ditado na Ilha</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>Contagem regressiva para a próxima reunião</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>Perguntar sobre reuniões na Ilha</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>Mostrar o Assistente de IA na Ilha</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>Volume e brilho</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>Totalmente carregada</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>Fones sem fio</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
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
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>Nenhum resultado</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>Segurar</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>{} esquerdo</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>{} direito</translation>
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
        <translation>Já usado por outro aplicativo</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>Este teclado não tem essa tecla</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>Este teclado não tem tecla para um dos modificadores</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>O ambiente de trabalho recusou este atalho</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>Clique no campo e pressione seu atalho</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>Já usado pelo ambiente de trabalho · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>Adicione uma tecla modificadora (Ctrl/Alt/Super) para não conflitar com a digitação</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>Já usado por {}</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>Dica: escolha um lado (ex.: {} direito) para que segurar a tecla nos atalhos do dia a dia nunca inicie uma gravação</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>Indisponível neste layout de teclado</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>Lançador de aplicativos</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>Seletor de emojis</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>Alternador de apps</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>Captura de uma seleção</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>Ferramentas de captura</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>Encerrar app</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fechar janela</translation>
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
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>Toque duplo</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Segurar</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{} (no painel)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>Assistente: responder</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>Assistente: ouvir</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Gravar uma reunião</translation>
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
        <translation>Iniciar ou parar gravação de tela</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar espelho da câmera</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Adicionar um lembrete</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>Restaurar o atalho padrão</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>Traduzir ditado</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>Corrigir seleção</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>Editar seleção</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>Segure a tecla modificadora para gravar, no estilo apertar para falar; solte para parar e inserir o texto.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>Pressione seu atalho para começar a gravar; pressione de novo para parar.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>A tradução precisa de um mecanismo pronto — configure um em Configurações ▸ Ditado ▸ Tradução, onde você também escolhe o idioma para o qual traduzir.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>Um atalho separado que grava e traduz para o seu idioma de destino, em vez de transcrever.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>Segure para gravar uma tradução; solte para inseri-la.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>Pressione para gravar e traduzir para o seu idioma de destino.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>Adicionar um lembrete</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>Diga o que lembrar e quando — “ligar para o Tolvi amanhã às 17h”, “daqui a 20 minutos tirar a roupa da máquina” — e isso vai para os seus lembretes. A Ilha mostra o que entendeu, com Desfazer e um clique para outro horário. Funciona quando o Korvane consegue acessar seus lembretes: conecte-se na página Lembretes da Ilha.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>Toque duas vezes, fale, toque duas vezes de novo.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>Segure enquanto fala e solte.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>Pressione, fale, pressione de novo — ou segure enquanto fala.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>Pressione para começar, pressione de novo para confirmar — ou segure enquanto fala.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>Traduzir seleção</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>Selecione qualquer texto e pressione este atalho para ver a tradução — seu texto nunca é alterado.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Traduz o texto que você selecionou em qualquer app e o mostra num cartão que sai da Ilha — numa janela própria quando o ditado não aparece ali — já copiado para a área de transferência. O original nunca é alterado. Escolha o idioma para o qual traduzir em Configurações ▸ Texto selecionado. Usa o mecanismo de tradução; com o modelo local, nada sai deste computador. Se nenhum texto estiver selecionado, nada acontece.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>Pressione para traduzir o texto selecionado.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pressione para traduzir o texto selecionado. (Aqui, segurar vale como um só toque.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>Selecione qualquer texto e pressione este atalho para corrigir gramática, ortografia e pontuação no próprio lugar.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Corrige o texto que você selecionou em qualquer app — gramática, ortografia, pontuação e maiúsculas — e o substitui no lugar. O idioma é detectado automaticamente e nunca mudado; só erros claros são corrigidos, suas palavras são mantidas, e um único Desfazer (Ctrl+Z) reverte tudo. Usa o mesmo mecanismo da Limpeza; com o modelo local, nada sai deste computador. Se nenhum texto estiver selecionado, nada acontece.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>Pressione para corrigir o texto selecionado.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>Pressione para corrigir o texto selecionado. (Aqui, segurar vale como um só toque.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>Selecione qualquer texto, pressione este atalho e diga o que mudar — o texto reescrito substitui a seleção.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>Reescreve o texto que você selecionou em qualquer app seguindo sua instrução falada — “deixe mais curto”, “transforme em tópicos”, “responda dizendo que não posso na terça”. O resultado substitui a seleção no lugar, e um único Desfazer (Ctrl+Z) reverte tudo. Usa o mesmo mecanismo da Limpeza; com o modelo local, nada sai deste computador. Se nenhum texto estiver selecionado, nada acontece.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>Pressione, fale sua instrução e pressione de novo para aplicá-la.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>Segure enquanto fala sua instrução; solte para aplicá-la.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>Assistente de IA</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>Pressione para mostrar ou ocultar o painel do Assistente de IA.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>Mostra ou oculta o painel do Assistente de IA — o mesmo que escolher “Mostrar Assistente de IA” no menu do ícone da bandeja.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>Pressione para responder à última pergunta sem sair da chamada.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>Funciona a partir de qualquer app, então você nunca precisa clicar no painel para obter uma resposta — o que mais denunciaria o assistente na câmera. O painel aparece se estava oculto.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>Pressione para responder à última pergunta a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>Iniciar ou parar a escuta</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>Pressione para iniciar ou parar a escuta do assistente a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>Inicia ou para a transcrição da chamada sem dar foco ao painel. O painel aparece para que o estado da escuta fique visível.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>Pressione para começar a ouvir; pressione de novo para parar.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>Gravar uma reunião</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>Pressione para gravar uma reunião a partir de qualquer app; pressione de novo para parar.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>Grava uma reunião que ninguém agendou e a abre na página Reuniões da Ilha — ou, enquanto uma reunião está sendo gravada, para a gravação e redige as notas.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>Pressione para gravar uma reunião; pressione de novo para parar.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>Estes funcionam a partir de qualquer app, mesmo com o painel oculto.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>Capturas e gravações de tela</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>Capturar área</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>Pressione para fazer uma captura de parte da tela a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Abre o seletor — arraste sobre o que você quer ou pressione Espaço e clique numa janela. A captura vai para onde Configurações ▸ Ilha a envia e desce da Ilha. É o jeito de capturar um menu aberto: clicar na Ilha o fecharia.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>Pressione para fazer uma captura de parte da tela.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>Capturar texto</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>Pressione e arraste sobre qualquer texto na tela para copiá-lo.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>Lê as palavras na parte da tela que você selecionar — numa imagem, num vídeo, numa janela que não deixa selecioná-las — e as coloca na área de transferência. Tudo é lido neste computador.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>Pressione e arraste sobre um texto para copiá-lo.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>Iniciar ou parar gravação de tela</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>Pressione para gravar a tela a partir de qualquer app; pressione de novo para parar e salvar.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>Abre o seletor de gravação — arraste sobre uma área ou clique numa janela e pressione Enter. Durante a gravação, as mesmas teclas a param, e a gravação desce da Ilha, salva onde Configurações ▸ Ilha indica.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>Pressione para começar a gravar; pressione de novo para parar.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Seletor de cores</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>Pressione para escolher uma cor em qualquer lugar da tela.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>Pressione para escolher uma cor.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>Espelho da câmera</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>Mostrar espelho da câmera</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>Pressione para se ver num espelho flutuante a partir de qualquer app; pressione de novo para fechá-lo.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>Abre o espelho da câmera abaixo da Ilha, ou onde você o deixou da última vez. Arraste-o para qualquer lugar, redimensione-o pelas bordas e aponte para ele para ver as opções. A câmera desliga no momento em que o espelho fecha.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>Pressione para mostrar ou fechar o espelho.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>Pressione para silenciar todos os microfones de uma vez; pressione de novo para reativá-los.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>Silencia todos os microfones deste computador, para que todos os apps — uma videochamada, uma aba do navegador — ouçam silêncio, qualquer que seja o que você estiver usando. A Ilha mostra o microfone riscado até você reativá-lo. O ditado também ouve o silêncio.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>Pressione para silenciar ou reativar todos os microfones.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>Ilha</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>Pressione para abrir ou fechar a Ilha a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>Abre a Ilha na tela em que você está trabalhando, na página em que ela estava por último — o mesmo que escolher “Abrir a Ilha” no menu do ícone da bandeja. Pressione de novo para fechá-la.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>Controles rápidos</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>Pressione para mostrar ou ocultar os Controles rápidos na Ilha.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>Abre a Ilha na página Controles rápidos, com cada recurso do Korvane como um bloco — ative ou desative cada um e mude o idioma em que você dita ou para o qual traduz, ou o modelo, sem abrir as Configurações. Segurar o botão Ditar na Ilha também a abre.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Perguntar ao Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>Pressione para fazer uma pergunta ao Korvane a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>Abre a Ilha na página Chat, pronta para uma pergunta. Digite — ou dite com seu atalho de gravação — e pressione Enter: a resposta aparece logo abaixo, na conversa que estava em andamento. Novo chat começa uma nova. Uma chamada que o assistente está gravando continua.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Abrir Configurações</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>Pressione para abrir as Configurações do Korvane a partir de qualquer app.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>Abre a janela de Configurações do Korvane de qualquer lugar — o mesmo que escolher “Configurações…” no menu do ícone da bandeja, mas funciona enquanto outro app está ativo.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>Ditado</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (Aqui, segurar vale como um só toque.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>Este atalho funciona enquanto o painel do assistente está em foco.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>Transforma o ponteiro em uma mira onde você estiver — clique em um pixel para copiar a cor dele, ou pressione Esc. É assim que se pega uma cor de um menu aberto: clicar na Ilha o fecharia.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>Atalhos do painel</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>Funcionam enquanto o painel do assistente está em foco e na página Reuniões da Ilha.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>Um atalho global com as mesmas teclas tem prioridade sobre o painel.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>Restaurar padrões do painel</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>Atalho de %1</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Acionador</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>Pressione as teclas…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Tecla modificadora</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>Pressione uma tecla modificadora…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>Acionar com qualquer um dos lados</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>O reconhecimento de fala para {} não está instalado neste computador. Instale-o com o gerenciador de pacotes do sistema (modelos de idioma do PocketSphinx).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>Nenhum analisador de fala está instalado.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>Mecanismo de fala desconhecido.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>Tempo economizado</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>Palavras ditadas</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sessões</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, one {≈ # palavra cada} many {≈ # de palavras cada} other {≈ # palavras cada}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>Tempo de ditado</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>O tempo economizado compara seu tempo de ditado com digitar as mesmas palavras a {count, plural, one {# palavra} many {# de palavras} other {# palavras}} por minuto. Só as contagens são guardadas — nunca o seu texto.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, one {# palavra} many {# de palavras} other {# palavras}} · {sessions, plural, one {# sessão} many {# de sessões} other {# sessões}} · {saved} economizados</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>Desde o início</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>Nenhuma atividade ainda</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>Dite algo e seu uso vai aparecer aqui.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>Últimos 14 dias</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>Palavras por dia</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>Relatório semanal</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>Avisar toda semana</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>Um breve resumo toda semana — palavras ditadas e tempo economizado falando em vez de digitar.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semana passada</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Zerar estatísticas</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>Zerar…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>Zerar todas as estatísticas?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>Isto limpa permanentemente todos os contadores de uso. Seu histórico de transcrições não é afetado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zerar</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>Arquivos de modelos antigos</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>Excluir os arquivos de modelos antigos?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Excluir arquivos</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>Liberar {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>Isso libera {} de espaço em disco.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>O próprio Linux: o kernel, o servidor gráfico e os outros processos do sistema, contados juntos.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>Memória: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>Energia: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>Processos: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>Este computador está esquentando, e o Linux o está deixando mais lento para resfriá-lo.</translation>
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
        <translation>Pressão de memória: {}. É a pressão, não a quantidade usada, que diz se este computador tem memória suficiente — o Linux mantém o resto ocupado como cache de propósito.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>Arquivos em cache: {} — memória que o Linux devolve no momento em que um app precisa dela</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} de {} em uso, pressão {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>Recebidos {} · Enviados {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} livres</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>Quase cheio</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>{} disponíveis de {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>Leitura {} · Gravação {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>Ventoinha {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>Ventoinhas desligadas</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>Núcleos de eficiência: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>Núcleos de desempenho: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>Núcleos: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>Tempo ligado: {}</translation>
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
        <translation>Este campo aceita só dígitos.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>Este campo aceita no máximo {count, plural, one {# caractere} many {# de caracteres} other {# caracteres}}.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>Triagem de candidatos</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Marcador</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>O temporizador de {} terminou às {}</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>Responder a esta pergunta</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>O modelo de fala ainda não foi baixado. Abra Configurações ▸ Ditado ▸ Modelo de fala e baixe-o.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>O texto é longo demais para processar.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>A tradução voltou vazia.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Traduzir ditado para</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>Mecanismo de tradução</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>Escolha o que traduz seu ditado — o modelo local ou um dos seus modelos em Modelos de mecanismo. Traduzir seleção também usa este mecanismo.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>Pressione seu atalho de tradução e fale — o Korvane insere o que você disse neste idioma. Você também pode escolher o idioma na página Controles rápidos, no alto da tela.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>Configure o mecanismo selecionado em Modelos de mecanismo para ativar o atalho de tradução.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>Parar edição</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>Parar tradução</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>Editando…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>Traduzindo…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>Transcrevendo…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>Ativar acesso aos atalhos…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>Desbloquear teclado</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>Parar {}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notas de reunião</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>Abrir a Ilha</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>Ocultar Assistente de IA</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>Mostrar Assistente de IA</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Sobre o Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Boas-vindas ao Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>As atualizações vêm do gerenciador de pacotes</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Sair do Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>Desvincular reunião</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>Não foi possível salvar o lembrete.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>O Korvane não conseguiu gravar esta alteração no arquivo do lembrete, então o arquivo ficou como estava.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>Este lembrete é grande demais para salvar, então o arquivo dele ficou como estava.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>Esse lembrete não existe mais.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>O Korvane não consegue acessar seus lembretes.</translation>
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
        <translation>Diga estas frases em inglês durante o ditado para controlar o texto.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>Substituições</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>Corrija palavras que o modelo erra — nomes, marcas, termos técnicos. Quando uma transcrição contém a frase falada, ela é substituída antes de o texto ser inserido. A comparação ignora maiúsculas e minúsculas e vale só para palavras inteiras.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>Nenhuma substituição ainda</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Ensine o Korvane a escrever as palavras que ele entende errado.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>Adicionar substituição</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>descarta o ditado</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>Preencher a tela</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>Ajustar à tela</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>Esticar para preencher a tela</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>Suas imagens</translation>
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
        <translation>A cada 15 minutos</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todo dia</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>Ao despertar</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>Céu limpo</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>Céu quase limpo</translation>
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
        <translation>Nevoeiro</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>Nevoeiro congelante</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>Garoa fraca</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>Garoa</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>Garoa forte</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>Garoa congelante</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>Garoa congelante forte</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>Chuva fraca</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>Chuva forte</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>Chuva congelante</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>Chuva congelante forte</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>Neve fraca</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>Neve forte</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>Grãos de neve</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>Pancadas fracas</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Pancadas de chuva</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>Pancadas fortes</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>Pancadas de neve</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>Pancadas fortes de neve</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>Trovoadas</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>Trovoadas com granizo</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>Trovoadas com granizo forte</translation>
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
        <translation>LNE</translation>
    </message>
    <message>
        <source>E</source>
        <translation>L</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>LSE</translation>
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
        <translation>Baixo</translation>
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
        <translation>Muito alto</translation>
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
        <translation>O serviço de clima não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>A resposta do serviço de clima é grande demais.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>O endereço do serviço de clima não é um endereço web seguro.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>A solicitação do clima foi cancelada.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>O serviço de clima redirecionou a solicitação para outro lugar.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>Não foi possível acessar o serviço de clima.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>O lugar não tem coordenadas válidas.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>O serviço de clima recusou a solicitação.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>O serviço de clima respondeu com um erro.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Sua semana com o Korvane</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>Você economizou {saved} falando em vez de digitar — {words, plural, one {# palavra} many {# de palavras} other {# palavras}} em {sessions, plural, one {# sessão} many {# de sessões} other {# sessões}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>Você ditou {words, plural, one {# palavra} many {# de palavras} other {# palavras}} em {sessions, plural, one {# sessão} many {# de sessões} other {# sessões}} na semana passada.</translation>
    </message>
</context>
</TS>
