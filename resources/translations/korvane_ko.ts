<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>시스템에 내장된 온디바이스 텍스트 변환 엔진입니다. 실시간으로 동작하고 전력 소모가 적으며 시스템이 관리합니다.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>NVIDIA의 Parakeet v3를 Moondream이 다시 학습시킨 모델로, 같은 속도에서 25개 언어 모두 더 정확합니다.</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>NVIDIA의 최신 세대 스트리밍 음성 인식으로, 언어를 자동으로 감지하고 100개가 넘는 언어에서 높은 정확도를 보입니다.</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>빠르고 가벼운 다국어 음성 인식으로, 말투의 감정과 소리 이벤트도 감지합니다. 크기에 비해 품질이 뛰어납니다.</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>다국어</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>영어 외 유럽 언어 24개</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>다국어(100개 이상 언어)</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>중국어, 영어, 일본어, 한국어, 광둥어</translation>
    </message>
    <message>
        <source>≈ 1.5 GB</source>
        <translation>≈ 1.5GB</translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation>버전 {} ({})</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {}을(를) 설치할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>확인한 시각: {}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>어떤 앱에서든 받아쓰고, 번역하고, 텍스트를 고치세요</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>통화, 회의 노트, 채팅을 위한 어시스턴트</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>화면 위쪽에 두는 일상 데스크톱 도구</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. 모든 권리 보유.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>입력할 수 있는 곳이라면 어디서든 말하세요. 어떤 통화에서든 도움을 받으세요. 일상 도구를 화면 위쪽에 두세요.</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>음성은 이 컴퓨터에서 인식됩니다. 목소리는 절대 업로드되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>지원 요청용으로 버전과 시스템 정보 복사</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>개인정보 보호 세부 정보…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>이용약관</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 글</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>개인정보 보호 세부 정보</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Korvane 정보</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>음성 인식 모델</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Tamberforge가 변환한 버전으로 다운로드되며 이 컴퓨터에서만 실행됩니다. 각 모델에는 저마다의 라이선스가 적용됩니다.</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>기반: {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>언어 모델</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Unsloth가 배포한 GGUF 양자화 버전으로 다운로드되며 이 컴퓨터에서만 실행됩니다. 각 모델에는 저마다의 라이선스가 적용됩니다.</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>버전 {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>오픈 소스 구성 요소</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>감사의 글</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>라이선스 보기</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>사용자의 말을 듣기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>단축키와 대신 입력하기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>붙여넣은 뒤 클립보드를 되돌리기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>통화 상대방의 소리를 듣기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>스크린샷, 녹화, AI에게 화면을 보여 주기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>녹음을 회의와 연결하고 회의 녹음을 제안하기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>타이머가 끝났을 때 배너를 띄우기 위해 필요합니다.</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>이 컴퓨터에서는 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>마이크를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio가 들을 수 있는 출력 모니터를 제공하지 않습니다.</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>캘린더 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>세션 버스에서 실행 중인 알림 서버가 없습니다.</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>온디바이스 모델은 스크린샷을 볼 수 없습니다. 설정에서 어시스턴트용으로 이미지를 이해하는 원격 모델을 선택하세요.</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>클립보드에 이미지가 없습니다.</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>답변하지 못했습니다. 온디바이스 모델이 아직 다운로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>온디바이스 모델을 다운로드하는 중입니다. 완료되면 질문을 다시 보내세요.</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>질문 하나에 최대 {count, plural, other {이미지 #개}}까지 첨부할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>생성 중지 — 아무것도 남기지 않습니다</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>추천 답변</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>이전 답변</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>다음 답변</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>이어서 질문하기…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>후속 질문</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>이 답변에 대해 질문</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>{}의 답변</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>마지막 질문에 답변</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>이 답변 복사</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>자동 모드가 켜져 있습니다. 상대방이 질문할 때마다 여기에 답변이 나타납니다.</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>‘답변’을 누르면 마지막 질문에 대한 답변을 제안받을 수 있습니다.</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>생각하는 중…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>코드 복사</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>간단히 보기 끝내기</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>답변을 중지했습니다.</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>이 이미지에는 무엇이 있나요?</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>이 이미지들에는 무엇이 있나요?</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>아직 아무 말도 없습니다.</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>음성 인식 준비 중…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>음성 인식을 시작하지 못했습니다. 설정에서 어시스턴트 언어를 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>음성 모델 다운로드 중…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>{}(으)로 텍스트 변환했습니다. {}이(가) 듣기를 시작한 언어입니다. 답변은 계속 이 탭의 언어로 작성됩니다.</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>어시스턴트를 사용하려면 마이크 접근 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>음성 모델을 다운로드하지 못했습니다. 인터넷 연결을 확인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>마이크를 시작하지 못했습니다.</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>아직 시스템 오디오가 없습니다. 다시 시도하는 중입니다. 마이크는 계속 작동합니다. 이 컴퓨터의 사운드 설정을 확인하세요.</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>노트 · {} · {} · 최근 부분</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>노트 · {} · {} · 세션 전체</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>이 회의는 노트 한 번에 담기에는 너무 깁니다. 이 노트는 가장 최근 구간을 설명합니다. 원격 모델을 쓰면 훨씬 더 많이 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>이 회의는 한 번의 처리로 담기에는 너무 깁니다. 이 결과는 가장 최근 구간을 다룹니다. 컨텍스트 창이 더 큰 모델을 쓰면 훨씬 더 많이 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>어떤 세션인지 파악하는 중…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>기기 내 모델은 스크린샷을 볼 수 없습니다. 설정에서 어시스턴트용으로 이미지를 볼 수 있는 원격 모델을 선택하세요.</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>이 다이어그램을 그리지 못했습니다</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>다이어그램 보기</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>코드 보기</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>코드 복사</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>원래 크기로 열기</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>다이어그램 그리는 중…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>라벨 없음</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>모든 세션 보기</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>아직 시리즈에 넣지 않은 세션</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>라벨에는 글자, 숫자, 기호가 하나 이상 있어야 합니다.</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>분홍색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>갈색</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>하늘색</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>시리즈 적게 보기</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>다른 시리즈 보기</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>탭마다 시리즈가 따로 있습니다. 탭에 이미 있는 시리즈 이름으로 바꾸면 두 시리즈가 합쳐지고, 라벨을 삭제하면 세션의 분류만 풀립니다. 녹음된 내용은 아무것도 지워지지 않습니다.</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>아직 라벨 없음</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>어시스턴트 패널에서 세션에 라벨을 붙이면(데일리, 리파인먼트, 타운홀 등) 시리즈가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>색상 변경</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>이 시리즈에 남은 할 일 보기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>이 라벨을 삭제할까요?</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>세션 자체는 그대로 남습니다. 이 시리즈에 속하지 않게 될 뿐입니다.</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>{count, plural, other {회의 #개}} 중 {read, number}개를 읽었습니다. 나머지에는 알아볼 수 있는 실행 항목 제목이 없었습니다.</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>이 시리즈에 남은 실행 항목이 없습니다.</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, other {세션 #개}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>시리즈 이름</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>새 세션</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>선택됨: {}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>이 세션들에 라벨 붙이기</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>이 세션에 라벨 붙이기</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>필터 또는 만들기…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>“{}” 만들기</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>선택한 모든 세션에서 이 시리즈 빼기</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>선택한 모든 세션을 이 시리즈에 넣기</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>이 세션을 이 시리즈에서 빼기</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>이 세션을 이 시리즈에 넣기</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>세션 하나는 최대 {count, plural, other {시리즈 #개}}에 속할 수 있습니다.</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>제외됨: {left, number}개 — 이미 {count, plural, other {시리즈 #개}}에 속해 있습니다.</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>대화 언어</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>전체 회의록</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>녹취록</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>챕터</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>요약, 결정 사항, 실행 항목 — 세션의 결과</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>세션 전체를 순서대로 정리한 문서 — 모든 요점, 논거, 수치를 원래의 약 3분의 1 분량으로</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>말한 내용 전부를 말한 언어 그대로 다듬어 읽기 쉽게</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>세션의 타임라인: 언제 무엇을 논의했는지 시간과 함께</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>회의 결과를 요약합니다: 요약, 결정 사항, 실행 항목</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>세션 전체를 일어난 순서대로 문서로 정리합니다</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>말한 내용 전부를 읽기 쉬운 녹취록으로 다듬습니다</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>세션의 타임라인을 만듭니다: 언제 무엇을 논의했는지</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>노트 작성 중…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>회의록 작성 중…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>녹취록 다듬는 중…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>챕터 찾는 중…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>회의 읽는 중… {}부</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>회의록 작성 중… {}부</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>녹취록 다듬는 중… {}부</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>챕터 찾는 중… {}부</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · 최근 부분</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · 세션 전체</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>자주 하는 통화(고객 인터뷰, 지원자 면접 등)에 이름을 붙이면 모든 통화를 시리즈로 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>정기 회의(데일리, 리파인먼트, 타운홀 등)에 이름을 붙이면 모든 회의를 시리즈로 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>자주 돌아오는 채팅 종류(버그 분류, 릴리스 계획 등)에 이름을 붙이면 모든 채팅을 시리즈로 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>예: 고객 인터뷰</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>예: 데일리 스탠드업</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>예: 버그 분류</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>모델 관리…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>글자 크기</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>새 대화</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>간단히 보기 끝내기</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>대화 보기</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>대화 숨기기</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>패널 배치 초기화</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>녹취록 복사</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>세션 세부 정보…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>모델 관리…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>어시스턴트 설정…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>답변 글자 작게</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>답변 글자 크게</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>답변 글자 크기 초기화</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>강의 또는 발표</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>1:1 면담</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>영업 또는 고객 통화</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>듣기 시작 또는 중지</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>새 대화</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>세션에 라벨 붙이기</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>답변 복사</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>이전 답변</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>다음 답변</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>간단히 보기</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>세션 보기 또는 숨기기</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>대화 보기 또는 숨기기</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>패널 닫기</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>답변 글자 크게</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>답변 글자 작게</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>답변 글자 크기 초기화</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>세션 목록 보기 또는 숨기기</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>세션 준비 — 시나리오, 나의 역할, 이 세션의 추가 맥락</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>이 모드의 모델</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>대화 언어</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>상대방이 질문하면 자동으로 답변</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>마이크 끔</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>마이크 켬</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>대화 숨기기</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>대화 보기</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>내 목소리를 텍스트로 변환하지 않는 중 — 클릭하여 음소거 해제</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>내 목소리를 텍스트로 변환하는 중 — 클릭하여 음소거</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>이 답변 복사</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>간단히 보기 끝내기</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>더 짧게</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>더 자세히</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>더 쉽게</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>실행 항목</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>주제별</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>요약 이메일</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>핵심 용어</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>학습 가이드</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>더 짧게 줄여 주세요</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>더 자세한 내용을 덧붙여 주세요</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>이 답변에 구체적인 예시를 추가해 주세요</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>이 답변을 더 쉬운 말로 바꿔 주세요</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>실행 항목만 담당자와 기한과 함께 남겨 주세요</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>주제마다 제목 하나로 노트를 다시 정리해 주세요</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>노트를 참석자에게 보낼 요약 이메일로 다시 써 주세요</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>용어와 그 정의만 남겨 주세요</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>노트를 복습용 자료로 바꿔 주세요</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>일반 도움</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>취업 면접</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>업무 회의</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>영업 통화</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>고객 지원</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>시험 또는 자격증</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>발표 후 질의응답</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>스크린샷 제거</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>녹취록에서 찾음: {}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>답변에서 찾음: {}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>템플릿에서 찾음: {}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>제거된 모델</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>노트 작성을 취소했습니다.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>세션 검색</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>아직 세션 없음</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>어시스턴트와 나눈 대화가 여기에 나타나므로 나중에 질문과 답변을 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>어시스턴트 세션을 모두 지울까요?</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>저장된 어시스턴트 세션이 모두 이 컴퓨터에서 영구히 삭제됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>세션을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>세션은 삭제할 때까지 보관됩니다. 세션은 어시스턴트 패널을 한 번 비운 뒤 다음에 비울 때까지입니다.</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>세션은 위에서 고른 기간 동안 보관됩니다. 세션은 어시스턴트 패널을 한 번 비운 뒤 다음에 비울 때까지입니다.</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, other {세션 #개}}를 {file}(으)로 내보냈습니다.</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>“{}”에 해당하는 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Korvane 어시스턴트 세션</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>제목 없는 세션</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90일</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1년</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>무기한</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>세션 보관 기간</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>오래된 세션을 지금 삭제할까요?</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>고른 기간 안에 사용하지 않은 저장된 세션이 스크린샷과 함께 지금 삭제됩니다. 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>세션 삭제</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>세션을 마지막으로 사용한 때부터 셉니다. 기한이 지난 세션은 스크린샷과 함께 삭제되지만, 열려 있거나 녹음 중일 때는 삭제되지 않습니다.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>대화 숨기기</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>대화 보기</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>세션 선택 끝내기</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>라벨을 붙이거나 삭제할 세션을 여러 개 고르세요. 목록에서 하나를 길게 눌러도 됩니다</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>새 세션</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>현재 대화를 저장하고 새 대화 시작</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>세션 검색</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>아직 세션이 없습니다. 어시스턴트를 사용하면 대화가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>이 탭의 모든 세션에 라벨이 붙어 있습니다.</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>세션 저장이 꺼져 있어 새 대화가 보관되지 않습니다. 설정 ▸ AI 어시스턴트에서 켜세요.</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>선택됨: {}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>삭제됨: {}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>녹취록에서 찾음: </translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>답변에서 찾음: </translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>템플릿에서 찾음: </translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>“{}”에 해당하는 세션이 없습니다.</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>“{}”에 해당하는 라벨 없는 세션이 없습니다.</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>아직 “{}” 라벨이 붙은 항목이 없습니다.</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>목록에 보이는 모든 세션 선택</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>모든 세션 선택 해제</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>라벨…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>선택한 세션을 삭제할까요?</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>아직 녹음 중인 세션은 남겨 둡니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>이 세션 되돌리기</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>제안 닫기</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>이 모델은 사용하기 전에 설정해야 합니다.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>온디바이스 모델이 아직 다운로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>게스트: </translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>통화와 인터뷰 중에 실시간으로 도움을 받거나 회의 노트를 작성하세요. 어시스턴트는 대화를 실시간으로 텍스트로 변환합니다. 어시스트는 패널에서 무엇을 말할지 제안하고, 회의 노트는 아일랜드의 회의 페이지에 요약, 결정 사항, 실행 항목을 정리합니다. 모델과 나누는 일반 대화는 채팅이며, 역시 아일랜드에 있습니다.</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>트레이 아이콘 메뉴의 ‘AI 어시스턴트 보기’로 어시스트를 여세요. 회의는 아일랜드의 회의 페이지에 있습니다.</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>모드마다 모델을 따로 고릅니다. 온디바이스 모델 또는 엔진 모델에 추가한 모델 중 하나를 쓸 수 있습니다. 더 큰 원격 모델은 답변이 눈에 띄게 좋고 더 긴 대화도 처리합니다. 스크린샷에는 이미지를 이해하는 원격 모델이 필요합니다. 패널의 도구 막대에서도 모델을 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>아일랜드의 채팅</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>세션 템플릿</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>템플릿은 어시스턴트에게 세션을 설명합니다. 대화의 종류, 대화에서 나의 역할, 그 밖의 맥락을 담습니다. 어시스턴트 패널에서 하나를 고르면 그 항목들이 어시스턴트 지침의 일부가 됩니다. 템플릿 없이도 세션을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>템플릿 추가…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>새 회의의 시작 설정</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>나를 뺀 모든 사람의 소리가 한 채널로 녹음되므로 녹취록은 목소리를 구별하지 못합니다. 참석자 이름을 적어야 실행 항목에 담당자를 적을 수 있습니다. 노트는 회의에서 실제로 그 사람의 이름이 나왔을 때만 이름을 쓰고, 그렇지 않으면 “미지정”이라고 씁니다. 그 뒤 회의마다 이 준비 내용을 따로 저장합니다. 아일랜드의 회의 페이지에서 해당 회의의 준비 탭에서 바꾸면 다른 회의는 모두 녹음된 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>회의 결과물</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>노트 형식</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>정기 시리즈</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>예: 데일리 스탠드업</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>회의의 다른 참석자</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>예: Maya (PM), Jonas (백엔드), Lea (디자인)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>예: 결제 팀의 프로덕트 매니저</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경 정보</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>프로젝트, 안건, 음성 인식이 자주 틀리는 제품이나 팀 이름.</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>오디오 소스</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>내 목소리는 위의 마이크에서 녹음됩니다. 다른 참석자의 소리는 이 컴퓨터의 오디오 출력에서 녹음되므로, 실제로 통화를 듣는 장치(예: 헤드폰)를 고르거나 시스템 기본값으로 두어 현재 출력을 따르게 하세요. 세 가지 설정 모두 다음에 듣기를 시작할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>내 목소리(마이크)</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>다른 사람(시스템 오디오)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>스피커 에코 제거</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>상대방의 소리가 스피커로 나오는 동안 마이크를 잠시 멈춰 그 소리가 두 번 텍스트로 변환되지 않게 합니다. 켜져 있는 동안에는 상대방과 동시에 말한 내용이 녹음되지 않습니다. 헤드폰을 쓴다면 필요하지 않습니다.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>듣기 모드마다 무슨 언어로 말하든 자기 언어로 음성을 텍스트로 변환하고 결과를 씁니다. 자동 감지는 없습니다. 채팅은 입력하는 언어를 그대로 따릅니다.</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>질문은 녹취록의 문장부호로 감지합니다. 패널의 자동 버튼으로도 켜고 끌 수 있습니다. 자동 답변마다 어시스턴트 엔진이 실행되므로 배터리나 API 크레딧을 더 씁니다.</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>질문에 자동으로 답변</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>상대방이 질문하면 어시스턴트가 알아서 답변을 제안합니다. 답변 버튼을 누를 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>세션 기록</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>어시스턴트 세션 저장</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>녹취록, 답변, 캡처한 스크린샷은 이 컴퓨터에만 저장되며 세션과 함께 삭제됩니다.</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>패널</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>창 불투명도</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>저장된 세션은 ‘기록’에서 살펴보고 지울 수 있습니다.</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>기록 열기</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>세션 세부 정보</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>템플릿</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>시나리오</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>예: 백엔드 경력 8년의 시니어 Java 개발자</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>추가 맥락</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>이 세부 정보는 이 세션의 어시스턴트 답변에만 반영됩니다. 다시 쓸 준비 내용은 설정 ▸ AI 어시스턴트에서 템플릿으로 저장하세요.</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>템플릿 관리…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>템플릿 없음</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>예: Java 면접</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>시나리오</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>정기 시리즈</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>이 템플릿으로 시작한 세션에는 이 라벨이 자동으로 붙으므로 1년 치 세션도 시리즈 하나로 찾을 수 있습니다. 한 번만 쓸 세션이라면 비워 두세요.</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>예: 데일리 스탠드업</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>어시스턴트는 이 배경(경험, 기술, 관점)을 바탕으로 답변합니다.</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>예: 백엔드 경력 8년의 시니어 Java 개발자</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>다른 참석자</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>나를 뺀 모든 사람의 소리가 한 채널로 녹음되므로 녹취록은 목소리를 구별하지 못합니다. 여기에 사람들의 이름을 적어야 어시스턴트가 글에서 그들을 구별할 수 있습니다.</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>예: Priya (PM), Tom (백엔드), Lena (디자인)</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>추가 맥락</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>어시스턴트가 알거나 해야 할 그 밖의 모든 것(회사, 직무, 강조하거나 피할 주제 등). 어시스턴트 지침의 일부가 됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>새 템플릿</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>템플릿 편집</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>듣는 중… 대화가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>듣기를 시작하면 대화가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>스크린샷(저장 안 됨)</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>시작한 세션에서 계속 듣는 중입니다. 클릭하면 그 세션으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>어시스턴트가 통화를 텍스트로 변환하는 중입니다. 클릭하면 중지합니다.</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>계속 듣기</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>이 녹취록이 끝난 곳에서 이어서 듣습니다. 새로 말한 내용이 녹취록에 추가됩니다.</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>듣기 시작</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>통화 듣기를 시작합니다.</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>어시스턴트가 화면의 작업을 볼 수 있도록 화면 캡처</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>어시스턴트가 창 속의 작업을 볼 수 있도록 앞에 있는 창 캡처</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>앞에 있는 창 캡처</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>예정 일시</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>초대 대상</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>녹음 일시</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>직접 편집함</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>작성자</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>이름은 최대 {count, plural, other {#자}}까지 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>붙여넣은 내용이 너무 깁니다. 처음 {count, plural, other {#자}} 안에 있는 이름만 추가했습니다.</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>회의 참석자 추가</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 제거</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>클릭하여 이 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>예: Maya (디자인 리드), Tom (백엔드), Priya (PM)</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>마이크를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane에 마이크 사용 권한이 없습니다.</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>충전 안 함</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>계산 중…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>완충까지 {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>케이스</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>베타</translation>
    </message>
</context>
<context>
    <name>ByteCount</name>
    <message>
        <source>{} KB</source>
        <translation>{}KB</translation>
    </message>
    <message>
        <source>{} MB</source>
        <translation>{}MB</translation>
    </message>
    <message>
        <source>{} GB</source>
        <translation>{}GB</translation>
    </message>
    <message>
        <source>{} TB</source>
        <translation>{}TB</translation>
    </message>
    <message>
        <source>{} PB</source>
        <translation>{}PB</translation>
    </message>
    <message>
        <source>{count, plural, one {# byte} other {# bytes}}</source>
        <translation>{count, plural, other {#바이트}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>아무것도 안 함</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>녹음할지 묻기</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>자동으로 녹음</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15초</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30초</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1분</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>물어본 뒤 중지</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>1시간 후 묻기</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>2시간 후 묻기</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>3시간 후 묻기</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane은 각 녹음을 해당 회의와 연결하고 다른 참석자를 채워 넣습니다. 모든 정보는 이 컴퓨터에 이미 설정된 캘린더에서 읽습니다.</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane은 각 녹음을 해당 회의와 연결하고 다른 참석자를 채워 넣습니다. vdirsyncer 같은 동기화 도구가 이 컴퓨터의 {}에 캘린더마다 폴더 하나씩 보관하는 캘린더를 읽으며, 스스로 어디에도 로그인하지 않습니다.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane의 캘린더 접근이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>{}에서 캘린더 폴더를 찾지 못했습니다. vdirsyncer 같은 동기화 도구로 그곳에 캘린더를 보관하도록 설정한 뒤 다시 확인하세요.</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>캘린더를 찾지 못했습니다. 캘린더 프로그램에 계정을 추가하면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>{}에서 캘린더를 찾지 못했습니다. vdirsyncer 같은 동기화 도구로 캘린더마다 폴더 하나씩 그곳에 보관하면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane이 회의에 대해 묻거나 스스로 녹음하지 않습니다. 아일랜드의 회의 페이지에서는 계속 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>회의 직전에 카운트다운으로 물어보며, ‘녹음’을 눌러야만 녹음이 시작됩니다. 답하지 않으면 아무것도 녹음되지 않습니다.</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>회의 직전에 녹음이 저절로 시작되고 Korvane이 이를 알려 줍니다. 같은 회의의 녹음을 두 번 연속 30초 안에 멈추면 Korvane은 그 회의를 더 이상 스스로 녹음하지 않습니다.</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>직접 선택한 회의입니다.</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>두 번 건너뛰어서 더 이상 묻지 않습니다.</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>이전에 녹음한 적이 있는 회의입니다.</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>건너뛴 회의입니다.</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>회의</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>접근</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>내 캘린더 연결…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>다시 찾기</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane은 캘린더를 읽을 수 있습니다. 캘린더에 쓰지는 않습니다.</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>내 캘린더 연결</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>확인할 캘린더</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>캘린더의 선택을 해제하면 개인 일정이 회의처럼 보이지 않게 됩니다. Korvane은 회의 이름으로 추측하지 않습니다. 그렇게 하면 한 언어에서만 통하기 때문입니다.</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>회의 전</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>회의가 시작되기 전</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>카운트다운 시간</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>녹음이 길어질 때</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane은 항상 먼저 물어보고 녹음을 계속할지 정할 시간을 1분 줍니다. 계속 녹음하겠다고 하면 1시간 더 기다린 뒤 다시 묻습니다. 어느 쪽이든 노트는 작성됩니다.</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>회의가 끝날 때</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>예정된 회의가 없을 때</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>개별 회의</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>회의를 두 번 건너뛰면 Korvane은 그 회의에 대해서만 더 이상 묻지 않습니다. 나머지는 모두 그대로입니다.</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>학습한 내용 지우기</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>어떤 회의였는지 분명할 때만 연결합니다. 회의 두 개가 연달아 있으면 대개 분명하지 않으므로 연결하지 않고 직접 고르게 합니다. 회의가 없는 세션은 클릭 한 번으로 고칠 수 있지만, 잘못된 회의에 연결된 세션은 알아차리기 어렵습니다. 나중에 일정을 바꾸거나 삭제해도 이미 만든 녹음은 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>녹음이 끝나면 회의 연결</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>끄면 캘린더의 이름은 이 컴퓨터에서 실행되는 모델에만 전달됩니다. 이메일 주소는 아예 저장하지 않으므로 그 밖에 보낼 것은 없습니다.</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>참석자 이름을 원격 엔진에 보내기</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>캘린더 연결</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane은 회의를 읽어 녹음이 어느 회의의 것인지 알고 노트에 누가 참석했는지 적을 수 있게 합니다. 캘린더에 쓰지는 않으며, 원격 엔진이 받도록 허용하지 않는 한 회의 참석자 이름은 이 컴퓨터에서 실행되는 모델에만 전달됩니다.</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>회의가 시작되기 전에 Korvane이 녹음할지 묻습니다. 답하지 않으면 아무것도 녹음되지 않습니다. 여기에서 언제든 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>카메라 미러 숨기기</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>카메라 미러 보기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>구도 안내선</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>카메라 미러 설정…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>카메라 접근 권한을 기다리는 중…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane이 카메라를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>카메라 설정 열기…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>연결된 카메라 없음</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>카메라가 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>크게</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>연결된 카메라 없음</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>화면 공유에서 숨김</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>화면 공유에서 보임</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>카메라 미러 이동</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>카메라 미러 크기 조절</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>파일 읽는 중…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>파일 찾는 중…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>프로젝트 검색 중…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>명령 실행 중…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>웹 검색 중…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>페이지 가져오는 중…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>{} 읽는 중…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>{} 찾는 중…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>{} 검색 중…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>{} 실행 중…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>웹에서 {} 검색 중…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>{} 사용 중…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>명령 복사</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>낮음 — 가장 빠름</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>보통 — 균형</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>높음 — 더 꼼꼼함</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>매우 높음 — 코드에 가장 적합</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>최대 — 가장 느림</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>요구 사항</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Claude Code 찾는 중…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code가 설치되어 있습니다. 확인이 로그인 오류로 실패하면 터미널에서 “claude”를 한 번 실행하고 로그인하세요.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>이 컴퓨터에 Claude Code가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>터미널에서 이 명령으로 설치한 뒤 “claude”를 한 번 실행하고 로그인하세요:</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>설치한 뒤 이 창을 다시 여세요.</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>아직 Claude의 응답이 없습니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude가 과부하 상태입니다. 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude의 요청 한도에 도달했습니다. 기다렸다가 다시 시도하는 중…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude에서 오류가 발생했습니다. 다시 시도하는 중…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus는 어려운 추론에 가장 강하고, Sonnet은 더 빨리 답합니다. 노력 수준은 Claude가 답하기 전에 얼마나 읽고 생각할지를 정합니다. 깊이가 필요하면 높이고, 통화 중에 바로 답이 필요하면 낮추세요.</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Claude 모델</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>노력 수준</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude는 답하기 전에 이 폴더를 읽으므로 어시스턴트가 실제 프로젝트에 대해 이야기할 수 있습니다. 파일 접근은 읽기 전용입니다. Claude는 읽고 검색할 수만 있고 쓰지는 못합니다.</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>프로젝트 폴더</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>이 폴더가 더 이상 없습니다. 다시 선택하세요.</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>선택 안 함</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Claude가 읽을 프로젝트 폴더를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>받아쓴 텍스트 다듬기</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>군말과 말 더듬기를 없애고 문장부호와 대소문자를 고칩니다. 표현은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>다듬기 엔진</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>받아쓴 텍스트를 다듬을 엔진을 고르세요. 온디바이스 모델 또는 엔진 모델에 추가한 모델 중 하나를 쓸 수 있습니다. 선택 영역 교정과 선택 영역 편집도 이 엔진을 사용합니다.</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>예시</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>내가 말한 것</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane이 넣는 것</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>다듬기 모델 대기</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>실행할 때 모델을 불러와 메모리에 두므로 다듬기를 거친 받아쓰기가 바로 시작됩니다. Korvane이 실행되는 동안 RAM을 더 씁니다.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>다듬기를 켜려면 ‘엔진 모델’에서 선택한 엔진을 설정하세요.</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>선택한 모델로 다듬습니다. 결과가 말한 내용과 달라지면 원래 받아쓰기 기록을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>이 컴퓨터에 다운로드한 모델로 다듬습니다. 결과가 말한 내용과 달라지면 원래 받아쓰기 기록을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>음 그러니까 뭐랄까 어 회의를 회의를 목요일로 옮기는 게 좋을 것 같아요 금요일은 정말 꽉 차 있어서요</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>회의를 목요일로 옮기는 게 좋을 것 같아요. 금요일은 정말 꽉 차 있어서요.</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>이미지 {} {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>모든 읽기 전용 도구</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>내가 선택한 도구만</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>커넥터</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>연필 표시가 있는 도구는 무언가를 바꿀 수 있습니다(이슈 생성이나 편집, 댓글 게시 등). 어시스턴트는 통화에서 들은 내용을 바탕으로 답하므로, 소리 내어 한 말이 그런 동작으로 이어져도 괜찮을 때만 허용하세요.</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>커넥터 허용 방식</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>이 도구는 읽기만 하는 것이 아니라 무언가를 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>읽기 전용 모두 허용</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>이 컴퓨터에 등록되었지만 아직 로그인하지 않았습니다. 커넥터를 추가한다고 인증되지는 않습니다. 터미널에서 “claude”를 실행하고 /mcp를 열어 인증한 뒤 ‘상태 확인’을 다시 실행하세요.</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>연결되었지만 도구가 백그라운드 실행에 전달되지 않습니다. claude.ai로 설정한 커넥터는 Claude가 실행할 도구 목록을 정하는 순간에도 아직 연결되는 중이기 때문입니다.</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>터미널에서 이 명령을 실행한 뒤 “claude”를 한 번 실행하고 /mcp로 로그인하세요. 그러면 ‘상태 확인’이 도구를 찾습니다.</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>아직 커넥터를 찾지 못했습니다. ‘상태 확인’을 실행해 이 폴더가 무엇에 접근할 수 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>아래 커넥터의 모든 읽기 전용 도구가 허용되며, 커넥터가 나중에 업데이트로 추가하는 도구도 포함됩니다. 어시스턴트는 통화에서 들은 내용을 바탕으로 답하므로, 소리 내어 한 문장이 무엇을 찾아볼지 정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude는 여기에서 선택한 커넥터 도구만 쓸 수 있습니다. 답변 도중에 쓰고 싶어지는 도구를 포함해 나머지는 모두 거부됩니다.</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, other {읽기 전용 #개}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, other {#개 허용}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>텍스트를 입력하지 못했습니다. 클립보드에 있습니다.</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>다듬기 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>먼저 {}을(를) 다운로드하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM 서버에 연결할 수 없습니다. 서버가 실행 중인가요?</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>먼저 번역 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>먼저 다듬기 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>받아쓰기를 버렸습니다.</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>음성이 감지되지 않았습니다.</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>마이크 접근이 거부되었습니다.</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>녹음하려면 마이크 접근 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>데스크톱 환경이 Korvane이 이 앱의 선택 영역을 읽도록 허용하지 않습니다.</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>앱을 바꿔서 아무것도 교정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>텍스트가 너무 길어 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>먼저 Korvane을 미리 알림에 연결하세요.</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>너무 커서 저장할 수 없습니다. 모든 설정을 합쳐 최대 {}까지 저장할 수 있습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>스크롤 영역과 스크롤 표시기</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>모든 받아쓰기는 이 컴퓨터에 남습니다. </translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1번째 행</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>진행률: 진행 중, 완료, 비율 알 수 없음</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>진행 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>비율 알 수 없음</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>기호 버튼: 기본, 누름</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>인스턴트 메시지</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>장치 제거됨</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>주의</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>전원 연결됨</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>전원 분리됨</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>다이어그램</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>다이어그램</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>다이어그램</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>기본 앱에서 열기</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>무기한</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>“{}”와(과) 일치하는 받아쓰기 기록이 없습니다.</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Korvane 기록</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>{} 파일을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>다듬음</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} / {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, other {#단어}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>이 컴퓨터에서 {count, plural, other {받아쓰기 기록 #개}}를 영구히 삭제합니다.</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>이전 앱에 넣기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>원문 숨기기</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>원문 보기(다듬기 전)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>원문</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>받아쓰기 기록 저장</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>이 컴퓨터에만 보관되며 절대 업로드되지 않습니다. 다만 다듬기나 번역용으로 고른 클라우드 엔진은 작업할 텍스트를 받습니다.</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>받아쓰기 기록 보관 기간</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>받아쓰기 기록</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>내보내기…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>아직 받아쓰기 기록 없음</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>받아쓴 내용이 여기에 나타나므로 다시 찾아서 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>받아쓰기 기록 검색</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>받아쓰기 기록을 모두 지울까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>기록을 내보내지 못했습니다</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DictationRecordingPage</name>
    <message>
        <source>Stopping</source>
        <translation>멈추기</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>조용하면 멈추기</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>말을 멈추면 녹음을 자동으로 멈춥니다.</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>민감도</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>아직 말하는데 녹음이 멈추면 높이고, 배경 소음 때문에 녹음이 계속되면 낮추세요. 말소리가 입력 레벨 미터의 표시까지 올라와야 합니다.</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>입력 레벨</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>멈추기까지</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>이 시간(초) 동안 조용하면 녹음이 멈춥니다.</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>세부 조정</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>최소 발화 시간</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>자동으로 멈추려면 적어도 이 시간(초)만큼 말해야 합니다.</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>녹음 중 Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>효과음 재생</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>텍스트 넣기</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>붙여넣기 대신 입력하기</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>더 느립니다. 붙여넣기를 막는 앱을 위한 방식입니다.</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>받아쓴 텍스트를 클립보드에 남기기</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>끄면 Korvane이 붙여넣은 뒤 전에 복사해 둔 내용이 되돌아옵니다.</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>녹음 취소</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>중지하고 넣기</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>아무것도 안 함</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc를 누르면 녹음을 버립니다. 아무것도 변환하거나 입력하지 않습니다.</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc를 누르면 단축키처럼 녹음을 멈추고 말한 내용을 넣습니다.</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc는 사용 중인 앱으로 전달되고 녹음은 계속됩니다.</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>입력 레벨</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>말하는 언어</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>다운로드 안 됨</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, other {대체 #개}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, other {#개 저장됨}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} 절약</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>모델이 다른 언어로 잘못 받아쓰지 않도록 말하는 언어를 고정하세요(예: 영어를 우크라이나어로 알아듣는 경우). 받아쓰기마다 언어를 바꿀 때만 ‘자동 감지’를 고르세요.</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>시스템 패키지로 제공되고 업데이트됩니다. Korvane은 시스템 언어로 텍스트 변환합니다.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>말하는 언어를 자동으로 감지합니다.</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>주 디스플레이</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>켜져 있는 유일한 디스플레이는 끌 수 없습니다.</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>이 데스크톱 환경은 디스플레이를 끌 수 없습니다.</translation>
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
        <translation>{} / {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>미완료</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>아직 없음</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>읽을 수 없음</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>아일랜드에 추가</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>다운로드 페이지에 새 파일을 보여 줄 폴더를 고르세요.</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane은 그곳 파일의 이름, 크기, 종류와 파일을 다운로드한 사이트만 읽습니다. 아무것도 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>아일랜드에 다운로드 보기</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>아래 폴더에 들어오는 파일과 아직 다운로드 중인 파일(남은 시간 포함)이 화면 위쪽의 다운로드 페이지에 표시되어 열거나 어떤 앱으로든 끌어다 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>아일랜드에 진행률 보기</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>파일을 다운로드하는 동안 화면 위쪽의 고리가 진행 상황을 보여 줍니다. 포인터를 올리면 다운로드 목록이 보입니다.</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>다운로드가 끝나면 알리기</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>파일이 몇 초 동안 화면 위쪽에서 내려옵니다. 아일랜드에서 어떤 앱으로든 끌어다 놓으세요.</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>온디바이스 모델</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma는 이 컴퓨터에서만 실행되므로 텍스트가 기기를 떠나지 않습니다. 아래에서 원격 모델을 고른 경우를 빼면 다듬기, 번역, 선택한 텍스트 도구, AI 어시스턴트를 맡습니다.</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>둘 다 두어도 됩니다. ‘사용 중’으로 표시된 모델만 메모리에 불러옵니다.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>이전 버전의 Korvane에서 남은 파일입니다. 아무것도 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>원격 모델</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>답하기 전에 이 컴퓨터의 프로젝트 폴더를 읽는 Claude Code도 추가할 수 있습니다. 그러면 AI 어시스턴트가 실제 코드에 대해 이야기할 수 있습니다. Claude Code를 설치하고 로그인해 두어야 합니다.</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>아직 추가한 원격 모델이 없습니다.</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>모델 추가</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>컨텍스트 {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} 확보</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>디스크 공간이 {} 늘어납니다.</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>이 컴퓨터나 네트워크의 다른 곳에 있는 OpenAI 호환 서버(예: Ollama, LM Studio)를 추가하세요. 텍스트는 처리를 위해 이 서버로 전송됩니다. 완전히 온디바이스로 쓰려면 이 컴퓨터({})에 두세요.</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · 몇 초에서 몇 분</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>엔진 모델 열기</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>이 모델은 사용하기 전에 설정해야 합니다.</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>온디바이스 모델이 아직 다운로드되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>받아쓴 텍스트와 교정하거나 편집하는 텍스트는 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>번역하는 텍스트(받아쓴 것이나 선택한 것)는 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>통화 녹취록, 질문, 스크린샷은 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>회의 녹취록과 그에 대한 질문은 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>채팅에 쓴 내용과 추가한 그림은 {}(으)로 전달됩니다.</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>홈 폴더</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>새 폴더</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>폴더 이름</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>이름 또는 경로</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>수면</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>운전</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>방해 줄이기</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>개인</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>업무</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>피트니스</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>마음 챙김</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>독서</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>게임</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>모델 파일을 쓰지 못했습니다({}).</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>목소리를 녹음하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>전역 단축키와 결과를 붙여넣거나 입력하는 데 필요합니다.</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>다른 앱에서 붙여넣기</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>Korvane이 말한 내용을 붙여넣은 뒤 클립보드를 원래대로 되돌릴 수 있게 합니다. 이 권한이 없으면 말한 내용이 클립보드에 남습니다.</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>AI 어시스턴트와 회의 노트가 통화 상대의 소리를 들을 수 있게 합니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>아일랜드에서 스크린샷을 찍고 화면을 녹화할 때, 그리고 AI 어시스턴트에게 화면을 보여 줄 때 필요합니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>읽기 전용. 녹음을 해당 회의와 연결하고, 회의가 시작되기 전에 녹음을 제안합니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>자리를 비운 사이 끝난 타이머가 배너를 띄울 수 있게 합니다. 그렇지 않으면 Korvane의 알림은 알림 목록에서 조용히 기다립니다.</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>X11 세션은 모든 프로그램에 이 권한을 줍니다. 따로 허용할 것이 없습니다.</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>세션 버스의 알림 서버가 배너를 보여 줍니다. 따로 허용할 것이 없습니다.</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>PulseAudio의 출력 모니터가 컴퓨터에서 재생되는 소리를 전달합니다. 따로 허용할 것이 없습니다.</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane은 {}의 캘린더를 읽습니다.</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>이 세션은 프로그램에 이 권한을 주지 않습니다. Korvane에는 X11 세션이 필요하니 X11 세션으로 로그인하세요.</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>{}에서 캘린더 폴더를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>{} 다시 시도</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>확인 안 함</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>{} 확인</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane이 {}(으)로 다시 열립니다.</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>{} 허용</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Korvane 인터페이스에 표시할 언어를 고르세요. 시스템 기본값은 컴퓨터의 언어를 따릅니다. 바꾸면 Korvane이 다시 실행됩니다.</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>상태 새로 고침</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>언어를 바꾸려면 Korvane을 다시 실행할까요?</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>지금 다시 실행</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>이전 페이지</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>다음 페이지</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} / {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>창에 맞추기</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>각 알림은 몇 초 동안 아일랜드에서 내려옵니다. 포인터를 올리면 그대로 머뭅니다.</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>어댑터를 연결하거나 뺄 때: 충전량과 얼마나 쓸 수 있는지.</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>배터리가 아래 수준에 도달할 때 — 언제 어댑터를 빼면 되는지 알려 줍니다.</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>완충 기준</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>{}일 때와 {}일 때 남은 시간과 함께 알립니다.</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>무선 헤드폰</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>연결될 때 충전량과 함께 알립니다.</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Caps Lock이 켜지거나 꺼질 때마다 알립니다.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>드라이브나 카드를 연결할 때 꺼내기 버튼과 함께 알리고, 안전하게 뺄 수 있을 때도 알립니다.</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>생각하는 중…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>응용 프로그램을 찾는 중…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>설치된 응용 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>앱 메뉴</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>이 컴퓨터에 없음</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>아일랜드에서 제거</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>지금 열기</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>모든 앱</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>이 컴퓨터에 없음</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>클릭하여 열기 · 끌어서 순서 바꾸기 · 오른쪽 클릭하여 더 보기</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>아일랜드에서 제거</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>입력하여 검색</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>클릭하여 검색</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>입력하는 키로 앱을 검색합니다. Esc를 누르면 검색을 지우고, 한 번 더 누르면 앱 목록으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>다른 프로그램이 키보드를 잡고 있습니다. 클릭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>클릭한 다음 앱 이름을 입력하세요 — 사용하는 언어나 영어로</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter로 추가 또는 제거 · Esc로 돌아가기</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>클릭하여 앱 추가 또는 제거</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>클릭 한 번이면 여는 내 앱</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>가장 많이 쓰는 앱을 추가하세요. 클릭하면 앱이 열리고, 이미 열려 있으면 앞으로 가져옵니다.</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>즐겨 쓰는 앱 추가</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>앱 검색</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>앱을 찾지 못함</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>앱 찾는 중…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>이 Korvane에는 앱 페이지가 포함되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>아일랜드에 추가</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>앱 페이지(아일랜드 가운데 오른쪽의 첫 번째 버튼)에서 클릭하면 앱을 열거나 앞으로 가져옵니다. 거기서 끌어 순서를 바꾸세요.</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>아직 앱이 없습니다. 여기에서 추가하거나 아일랜드의 앱 페이지에서 ‘추가’로 추가하세요.</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>이 컴퓨터에 없음</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>이 컴퓨터에 없음</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>지금 열기</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>클릭 한 번이면 여는 내 앱</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>추가</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>AI 어시스턴트가 듣는 중 — 길게 눌러 중지</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>AI 어시스턴트 — 길게 눌러 듣기 시작</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>탭 선택</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>마이크 끔</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>마이크 켬</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} 중지</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AI 어시스턴트 설정…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>마이크 끔</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>마이크 켬</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>장치 없음</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>무선 헤드폰, 키보드, 마우스가 연결되면 여기에 나타납니다.</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>점검 권장</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>저전력 모드</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>최대 용량</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>충전 횟수</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>소비 전력</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>전원 어댑터</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>장치 없음</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>이 컴퓨터</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>포인터 올림</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>누름</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>비활성화</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>대비 높이기</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>동작 줄이기</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>키보드 포커스</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>둥근 모양</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>캡슐</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>표면</translation>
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
        <translation>결과</translation>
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
        <translation>X 제곱</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>X 세제곱</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>X의 Y제곱</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>첫 번째 값을 두 번째 값만큼 거듭제곱합니다(또는 ^ 누르기)</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>X의 Y제곱근</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>제곱근</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>값의 제곱근을 계산합니다(또는 Alt-V 누르기)</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>세제곱근</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>사인</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>아크사인</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>코사인</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>아크코사인</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>탄젠트</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>아크탄젠트</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>자연로그</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e의 X제곱</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>상용로그</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10의 X제곱</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>역수</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>X 팩토리얼</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>값의 팩토리얼을 계산합니다(또는 ! 누르기)</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>여는 괄호</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>닫는 괄호</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>파이</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>파이(3.14159…) 입력(또는 p 누르기)</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>𝑒(2.71828…) 입력</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>부호 바꾸기</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>값의 부호를 바꿉니다(또는 Alt-Minus [-] 누르기)</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>퍼센트(또는 % 누르기)</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>나누기(또는 / 누르기)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>곱하기(또는 * 누르기)</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>빼기(또는 - 누르기)</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>더하기(또는 + 누르기)</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>등호</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>등호(또는 Enter 누르기)</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>모두 지우기(또는 Esc 누르기)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>마지막으로 입력한 숫자나 연산 삭제(길게 누르면 모두 삭제)</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>보조 기능</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>일부 버튼의 다른 기능 보기</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>도</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>라디안</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>각도 단위를 라디안으로 바꾸기</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>각도 단위를 도로 바꾸기</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>소수점</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>0으로 나눌 수 없음</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>실수가 아님</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>너무 커서 표시할 수 없음</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>계산이 완성되지 않음</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>입력</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>입력 허용</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>클릭하여 입력</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>입력하는 키가 계산기로 갑니다. 표시창이 비어 있을 때 Esc를 누르거나 다른 곳을 클릭하면 키보드를 돌려줍니다.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>다른 프로그램이 키보드를 잡고 있어 Korvane이 입력을 받을 수 없습니다. 클릭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>계산기에 입력: 숫자, + − × ÷, =는 Enter, 마지막 계산은 ↑</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>작업 중인 앱에 결과 입력(Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>{}에 결과 입력(Ctrl+Enter)</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>클릭하여 {} 사용</translation>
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
        <translation>도</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>라디안</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>기록 없음</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>결과 복사</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>넣기</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>숫자 붙여넣기(Ctrl+V)</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>결과 복사(Ctrl+C)</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>결과 복사</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>정사각형</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>원</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>카메라는 미러가 화면에 있을 때만 켜지며, 이 컴퓨터가 잠겨 있을 때는 절대 켜지지 않습니다. 아무것도 녹화하거나 저장하지 않습니다. 키보드 단축키는 설정 ▸ 단축키에 있습니다.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>연결된 카메라 없음</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>거울처럼 보여 줍니다. 통화 상대에게는 여전히 바른 방향으로 보입니다.</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>구도 안내선</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>통화 전에 자세를 맞출 수 있도록 화면을 삼등분하는 선입니다.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>카메라 접근</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>미러를 처음 열 때 묻습니다</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>카메라가 이 계정을 거부합니다. video 그룹에 자신을 추가한 다음 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>아일랜드 아래로 되돌리기</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>카메라 미러 보기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>카메라 미러 숨기기</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>이 스크린샷은 더 이상 사용할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>아직 스크린샷 없음</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>최근 스크린샷 꺼짐</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화 중</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>영역 녹화</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>녹화 저장 중…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>디자인 검토</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane에게 질문…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>클립보드의 이미지 추가(Ctrl+V)</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>클립보드의 이미지 추가</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>Korvane이 볼 수 있도록 앞에 있는 창을 캡처</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>Korvane이 볼 수 있도록 화면을 캡처</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>앞에 있는 창 캡처</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>화면 캡처</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>무엇이든 물어보세요. 대화가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>다른 세션의 답변을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>생각하는 중…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane에게 질문…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>질문의 %1번째 줄</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>출시 건은 어떻게 결정했죠?</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane이 다른 답변을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>이미지 추가 중…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>이미지 추가</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>새 채팅</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>채팅 기록</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>채팅 검색</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>검색 지우기</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>아직 채팅 없음</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>“{}”와(과) 일치하는 채팅이 없습니다.</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>최신 메시지로 이동</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>스크린샷(저장 안 됨)</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane에게 질문…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>이전 질문</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>다음 질문</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>읽지 않음: {}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>할 일: {}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>화면 공유에서 숨김 — 아일랜드와 AI 어시스턴트는 나만 볼 수 있습니다. 클릭하면 보이게 합니다.</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>화면 공유에서 보임 — 다른 사람도 아일랜드와 AI 어시스턴트를 볼 수 있습니다. 클릭하면 숨깁니다.</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>화면 공유에서 숨기기</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>포인터 올림</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>이 항목은 더 이상 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>이 그림에서 텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>텍스트 복사됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>텍스트를 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>복사됨 — 이 데스크톱에서는 Korvane가 붙여넣기를 입력할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>클릭하여 붙여넣기</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>클릭하여 복사</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>클릭하여 붙여넣거나 어떤 앱으로든 끌어다 놓기</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>클릭하여 복사하거나 어떤 앱으로든 끌어다 놓기</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>출처: {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>일반 텍스트로 붙여넣기</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>텍스트 읽는 중…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>아직 복사한 항목 없음</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>고정한 항목 없음</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>아직 아무것도 없음</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>항목을 고정하면 제거할 때까지 여기에 남습니다.</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>무언가를 복사하면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>클립보드 기록이 일시 정지되었습니다.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>복사한 내용의 기록 보관</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>복사한 텍스트, 링크, 그림, 파일, 색상이 이 컴퓨터의 여기에서 기다리다가 클릭 한 번으로 다시 붙여넣어집니다. 비밀번호는 절대 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>클립보드 기록 켜기</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Korvane이 클립보드를 읽도록 허용</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>이 세션에서는 프로그램이 복사한 내용을 읽을 수 없습니다. Korvane은 X11 세션에서 기록을 보관하니, 기록을 남기려면 X11 세션으로 로그인하세요.</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>무시할 앱</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>고정한 항목은 직접 제거할 때까지 보관됩니다.</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>클립보드 기록 보관</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>복사한 텍스트, 링크, 그림, 파일, 색상은 이 컴퓨터의 아일랜드 클립보드 페이지에 보관됩니다. 암호, 즉 암호 관리자가 비밀로 표시한 항목은 절대 보관하지 않습니다.</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>클립보드 접근</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>항목 보관 기간</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24시간</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7일</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30일</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>무기한</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>항목을 클릭하면</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>복사하기</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>기록 지우기…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>클립보드 기록을 지울까요?</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>고정하지 않은 모든 항목이 이 컴퓨터에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>이 앱에서 복사한 내용은 절대 보관하지 않습니다. 암호 관리자는 처음부터 목록에 들어 있습니다.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>이전 항목</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>최근 항목</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>작은 카드</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>큰 카드</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>클립보드 기록 일시 정지</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>클립보드 기록 다시 시작</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>이 세션에서는 Korvane이 복사한 내용을 읽을 수 없습니다. 기록은 X11 세션에서 보관됩니다.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>고정하지 않은 항목을 모두 제거합니다</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>클릭하여 붙여넣기</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>클릭하여 복사</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>아직 복사한 항목 없음</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>클립보드 기록이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>클립보드 기록이 일시 정지되었습니다.</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>복사 형식</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>선택한 색상은 {}(으)로 복사됩니다</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>선택한 색상을 {}(으)로 복사</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 복사</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>고정하지 않은 색상을 모두 제거합니다</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>화면 어디에서든 색상 선택</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>색상 보기</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>색상 선택기 — 클릭하여 색상 선택, 길게 눌러 내 색상 보기</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>복사 형식</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>고른 색상마다 복사</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>클릭하는 순간 위에서 고른 형식으로 색상이 클립보드에 복사됩니다.</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>소문자 HEX</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>많은 스타일시트처럼 16진수 코드를 소문자로 씁니다.</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>아일랜드에 고른 색상마다 보기</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>색상과 그 값이 담긴 카드가 몇 초 동안 아일랜드에서 내려옵니다.</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>색상 기록 지우기…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>색상 기록을 지울까요?</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>고정하지 않은 모든 색상이 색상 페이지에서 제거됩니다.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>색상 선택에는 권한이 필요 없습니다. 포인터가 십자선으로 바뀌고, Korvane는 클릭한 색상만 봅니다. 키보드 단축키는 설정 ▸ 단축키에 있습니다.</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>아직 색상 없음</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>다시 선택</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>화면 어디에서든 색상 선택</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>모든 색상</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>선택한 모든 색상을 모든 형식으로</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>{}(으)로 복사됨</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>값을 클릭하면 복사됩니다</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>sRGB 범위 밖: HEX, RGB, HSL, HSB는 가장 가까운 sRGB 색상을 보여 줍니다. Display P3, OKLCH, Swift 형식은 정확히 그대로 유지합니다.</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>클릭하여 {}(으)로 복사</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>아직 색상 없음</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>화면 어디에서든 색상을 선택하세요. 선택한 모든 색상이 여기에 보관되어 어떤 형식으로든 복사할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — WCAG AAA 통과</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — WCAG AA 통과</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — 큰 텍스트만(WCAG AA)</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — 텍스트에는 너무 낮음</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>흰색 텍스트</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>검은색 텍스트</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>편집 중…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>미리 알림 추가 중…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>텍스트 변환 중…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>듣는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>받아쓰기 — 길게 누르면 빠른 제어</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>마이크가 음소거되어 있습니다</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>디스플레이를 끄지 못했습니다</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Korvane이 어둡게 함</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>이 디스플레이는 자체 밝기를 설정할 수 없어 Korvane이 화면을 어둡게 합니다.</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>이 디스플레이의 밝기는 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>끈 상태 유지</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, other {#초 후 다시 켜짐}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>끄기 — 창이 다른 디스플레이로 옮겨집니다. 여기에서 켜거나 Korvane을 종료하면 다시 켜집니다.</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>디스플레이를 찾지 못함</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>데스크톱 환경이 Korvane이 표시할 수 있는 디스플레이를 하나도 알려 주지 않습니다. 디스플레이가 연결되면 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>{} 밝기</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>{} 끄기</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>{} 켜기</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>디스플레이 잠자기</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>모든 디스플레이가 잠자기 상태가 됩니다. 포인터를 움직이거나 키를 누르면 깨어납니다.</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>디스플레이 설정…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>설정에서 디스플레이를 배치하고 해상도를 바꾸세요.</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>야간 조명</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>이 파일이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>파일을 열지 못했습니다</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>파일을 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>링크 복사됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>링크를 복사하지 못했습니다</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>휴지통으로 이동함</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>휴지통으로 옮기지 못했습니다</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>이 파일은 아직 다운로드 중입니다</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>다운로드 중지</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>클릭하여 열거나 어떤 앱으로든 끌어다 놓으세요. Ctrl+클릭하면 파일 관리자에서 보여 줍니다.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>다운로드 메뉴</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>다운로드 링크 복사</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>다운로드 중지</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>휴지통으로 이동</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>{}을(를) 찾을 수 없음</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane이 {}을(를) 볼 수 없음</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>아직 없거나, 옮겨졌거나, 이름이 바뀌었거나, 꺼내졌습니다. 폴더가 생기면 Korvane이 보여 줍니다. 확인할 폴더는 설정 ▸ 아일랜드 ▸ 다운로드에서 고르세요.</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane에 이 폴더를 읽을 권한이 없습니다. 확인할 폴더는 설정 ▸ 아일랜드 ▸ 다운로드에서 고르세요.</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>다운로드가 도착하는 대로 확인</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>다운로드 폴더에 들어오는 파일과 아직 다운로드 중인 파일(속도 포함)이 여기에서 기다리다가 열리거나 어떤 앱으로든 끌려갑니다.</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>다운로드 보기</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>{}에서 찾는 중…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>모든 폴더</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>아직 다운로드 없음</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>{}에 들어오는 파일이 여기에 나타납니다. 아직 다운로드 중인 파일도 나타납니다.</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>다운로드 중: {}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>새 파일</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>아이콘으로 보기</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>목록으로 보기</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>클릭하여 열거나 어떤 앱으로든 끌어다 놓으세요. Ctrl+클릭하면 파일 관리자에서 보여 줍니다.</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>파일이 도착하는 대로 확인하세요</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>아직 없음</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>스크린샷 카드</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>항목 하나 끌기</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>항목 세 개 끌기</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>이모지를 찾지 못함</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>자주 사용한 항목 지우기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>자주 사용함</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>스마일리 및 사람</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>동물 및 자연</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>음식 및 음료</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>활동</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>여행 및 장소</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>사물</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>기호</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>깃발</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>기본 피부색</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>밝은 피부색</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>약간 밝은 피부색</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>중간 피부색</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>약간 어두운 피부색</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>어두운 피부색</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>입력하여 검색</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>클릭하여 검색</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>입력하는 키로 이모지를 검색합니다. Esc를 누르면 검색을 지우고, 한 번 더 누르면 키보드를 돌려줍니다.</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>다른 프로그램이 키보드를 잡고 있습니다. 클릭하여 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>클릭한 다음 찾는 것을 입력하세요 — 사용하는 어떤 언어로든, 또는 영어로</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter로 넣기 · Shift+Enter로 더 추가 · Ctrl+C로 복사</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>클릭하여 넣기 · Shift+클릭하여 더 추가 · Alt+클릭하여 복사</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>이모지 검색</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>피부색</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>클릭하여 넣기 · Shift+클릭하여 더 추가 · Alt+클릭하여 복사</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>이모지 불러오는 중…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>떠 있는 카드</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>오늘 오후에 일정이 뭐가 있지?</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>14:00에 디자인 검토, 16:30에 Priya와 통화가 있습니다.</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>통화를 내일 아침으로 옮겨 줘.</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>완료: 통화가 이제 내일 9:30입니다.</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>고마워!</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>집중 모드 선택</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>방해 금지 — 길게 누르면 집중 모드 선택</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{} 켜짐 — 클릭하여 끄기</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>시스템 설정에서 {} 설정</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} 끄기</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>방해 금지</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} 끄기</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>홈에 둘 위젯과 순서, 크기를 고르세요.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>홈을 Korvane의 처음 모습으로 되돌립니다.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>먼저 설정에서 {}을(를) 켜세요</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>홈에서 {} 제거</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>모든 위젯이 홈에 있습니다</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>위젯 더 보기</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>끌어서 순서 바꾸기 · −로 제거 · +로 추가</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>끌어서 순서 바꾸기</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>홈을 초기화할까요?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>아래 위젯의 +를 클릭하면 홈에 추가됩니다.</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>홈에 위젯 없음</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>가장 많이 쓰는 위젯을 추가하면 아일랜드를 열 때마다 한눈에 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>{} 열기</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>아일랜드 홈 페이지의 위젯이 이 순서대로 표시됩니다. 끌어서 순서를 바꾸거나 아일랜드에서 페이지 끝의 ‘위젯 편집’을 클릭하세요.</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>켜기…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>‘다음 일정’ 위젯은 Korvane이 이미 확인하는 캘린더에서 지금 참여 중인 회의나 곧 참여할 회의를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>캘린더 연결</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>잠금 화면</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>컴퓨터 앞에 있는 누구나 잠금 화면을 볼 수 있으므로 클립보드, 알림, 다운로드, 채팅처럼 개인적인 내용이 담긴 위젯은 잠금 화면에 절대 나타나지 않으며, 데스크톱에서만 쓸 수 있는 도구도 마찬가지입니다. 아일랜드의 자물쇠로 컴퓨터를 잠그세요.</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>잠금 화면에 위젯 보기</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>이 컴퓨터가 잠기면 홈 위젯이 같은 순서로 시계 아래에 나타나 홈에서처럼 작동합니다. 페이지를 열거나 통화에 참여하는 것처럼 데스크톱이 필요한 일은 잠금을 해제하는 즉시 이루어집니다.</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>충전 안 함</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>안전하게 분리할 수 있음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>꺼내지 못함</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>노트가 준비되었습니다</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>회의록이 준비되었습니다</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>녹취록이 준비되었습니다</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>챕터가 준비되었습니다</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>회의가 끝나서 중지됨</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>오래 녹음해서 중지됨</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock 켬</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock 끔</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>마이크 켬</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {미리 알림 #개}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>잠자기 방지 — 길게 누르면 시간 선택</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>활성 상태로 표시하는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>이 컴퓨터가 잠자지 않도록 하는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>중지할 때까지, 활성 상태로 표시</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>중지할 때까지</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>{} 남음, 활성 상태로 표시</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>활성 상태 유지</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>잠자기 방지 설정…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>잠자기 방지가 켜져 있는 동안 Slack, Teams 등 다른 앱에서 활성 상태로 보입니다</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>‘활성 상태 유지’를 켠 채로 잠자기 방지가 실행되는 동안에는 이 컴퓨터가 저절로 잠기지도 않습니다. 잠자기 방지는 아일랜드의 컵 아이콘입니다.</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>활성 상태 유지</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>잠자기 방지가 켜져 있는 동안 Slack, Teams 등 다른 앱에서 활성 상태로 보입니다</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>활성 상태로 표시하는 중</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>중지할 때까지</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>시간 선택</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>키보드 잠금 — 길게 누르면 시간 선택</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>키보드 잠김 — 클릭하여 잠금 해제</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>잠금 해제할 때까지</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>계속 누르고 있으세요…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>화면 청소</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>화면을 닦는 동안 모든 화면을 검게 하고 키보드를 잠급니다</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Esc를 길게 눌러 잠금 해제</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>잠금 해제할 때까지</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>키보드 잠금 해제</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>받아쓰기는 아일랜드 도구 중 첫 번째이며, 길게 누르면 빠른 제어가 열립니다. AI 어시스턴트는 위쪽 줄에서 채팅과 회의 다음에 있습니다.</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>아일랜드에 받아쓰기 보기</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>받아쓰는 동안 아일랜드는 Korvane이 듣고 있음을 지금 하는 작업의 색으로 보여 준 다음, 처리 중과 완료를 차례로 보여 줍니다. 포인터를 올리면 중지하거나 취소할 수 있습니다. 표시할 아일랜드나 알약이 없으면 떠 있는 표시기를 씁니다.</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>회의와 AI 어시스턴트</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>채팅 옆의 회의 페이지에는 회의 노트가 있습니다. 오늘의 회의와 지난 모든 회의가 노트, 녹취록, 준비 내용과 함께 있습니다. 이 페이지의 내용은 화면 공유에 절대 나타나지 않으며, 아일랜드가 회의에 대해 묻거나 무언가를 녹음하는 동안에는 Korvane을 보도록 허용한 경우에도 화면 공유와 녹화에서 빠집니다.</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>다음 회의까지 카운트다운</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>회의 시작 전 마지막 5분 동안 아일랜드가 카운트다운을 보여 줍니다. 포인터를 올리면 통화에 참여하거나 녹음할 수 있습니다.</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>아일랜드에서 회의에 대해 묻기</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>회의가 시작될 때 녹음할지, 끝난 뒤 멈출지를 아일랜드에서 통화의 ‘참여’ 버튼과 함께 묻고, 노트가 준비되면 아일랜드가 알려 줍니다. 끄면 질문은 별도의 창에 나타나고 나머지는 알림 목록으로 알려 줍니다.</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>아일랜드에 AI 어시스턴트 보기</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>어시스턴트가 듣는 동안 아일랜드가 그 사실과 경과 시간을 보여 줍니다. 포인터를 올리면 내 쪽을 음소거하거나, 어시스턴트를 열거나, 중지할 수 있습니다.</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>음량과 밝기</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>밝기는 포인터가 있는 디스플레이를 바꿉니다. 내장 디스플레이, 케이블로 조절을 허용하는 다른 모니터, 그 밖의 디스플레이는 화면을 어둡게 해서 조절합니다. 키보드 백라이트는 데스크톱 자체의 팝업을 그대로 씁니다.</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>아일랜드에 음량과 밝기 보기</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>음량 및 밝기 키를 누르면 데스크톱 팝업 대신 아일랜드에 수준이 표시됩니다. Alt+Shift와 함께 누르면 4분의 1단계씩 바뀝니다.</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>계속하려면 잠금 해제</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>가사 찾는 중…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>연주곡</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>이 노래에는 싱크 가사가 없습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>가사를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>가사 보기</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>가사 다시 불러오기</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>가사는 무료 가사 웹사이트인 {}에서 찾습니다. 이 사이트는 노래 제목, 아티스트, 앨범, 길이와 요청하는 Korvane 버전만 알 수 있습니다.</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>커버가 없는 노래의 커버는 {}에서 찾으며, 이 서비스는 노래 제목과 아티스트, 그리고 지역을 알 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>막대</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>점</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>캡슐</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>긴 제목도 한 줄에 표시됩니다</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>오늘 · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>어제 · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>내일 · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>녹음 중지 — 멈추면 바로 노트를 작성합니다</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>시작한 세션에서 계속 듣는 중입니다. 클릭하면 그 세션으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>이 세션에 회의 녹음</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>녹음 계속</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>이 녹취록이 끝난 곳에서 이어서 듣습니다. 새로 말한 내용이 녹취록에 추가됩니다.</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>내 목소리를 텍스트로 변환하지 않는 중 — 클릭하여 음소거 해제</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>마이크 끔</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>내 목소리를 텍스트로 변환하는 중 — 클릭하여 음소거</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>마이크 켬</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>회의가 시작되면 Korvane이 녹음할지 묻습니다.</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>회의가 시작되면 Korvane이 녹음합니다.</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>녹음 안 됨</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>녹음된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>그 시간의 녹음이 이 회의에 연결되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>이 회의에 대해 질문…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>이 답변에 대해 질문</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>질문</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>연결</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>스크린샷 제거</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>{}에 편집됨</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>작성: {}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>이 노트 복사</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>이 회의록 복사</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>이 녹취록 복사</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>이 챕터 복사</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>이전 노트</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>다음 노트</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>직접 편집 — 이름을 고치고, 줄을 지우고, 모델이 놓친 내용을 더하세요</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Markdown으로 저장…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>요약이 여기에 나타납니다. 녹음을 멈추면 만들어지며, 위의 버튼으로 언제든 만들 수도 있습니다.</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>다른 세션의 답변을 마무리하는 중…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown — ‘복사’와 ‘저장’이 만드는 내용 그대로</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>내 변경 사항을 버리고 모델이 쓴 버전으로 되돌리기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>“{}”을(를) 저장하지 못했습니다: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request} — 이 모델의 컨텍스트보다 길어서 {count, plural, other {#번}}에 나누어 읽었습니다. 창이 더 큰 모델은 한 번에 처리합니다.</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>회의 요약 작성</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>노트 형식</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, other {#번}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>지금 녹음</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>계속 녹음</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>원래 크기로 열기</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>스크린샷 제거</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>이전 녹음</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>다음 녹음</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>이 세션에 라벨 붙이기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>게스트: {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>녹음이 저절로 시작되었습니다. 이 회의는 자동으로 녹음하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>내 기본값으로 저장</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>새 회의를 이 준비 내용으로 시작합니다. 이 세션에도 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>내 기본값 사용</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>이 세션만의 준비 내용을 버리고 새 회의의 기본 준비 내용으로 돌아갑니다.</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>회의 결과물</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>녹음을 멈출 때와 노트 위의 버튼을 누를 때 Korvane이 작성하는 것.</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>노트 형식</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>강의에는 결정 사항도 담당자도 없지만 회의에는 있습니다. 자동으로 두면 세션마다 그 성격에 맞게 읽으며, 노트에 어떤 형식을 썼는지 적으므로 잘못 짐작했다면 한 번만 바꾸면 됩니다.</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>회의의 다른 참석자</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>캘린더에서</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>캘린더에 나머지 초대 대상의 이름이 없습니다</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>회의 원래의 참석자 목록으로 되돌리기</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya (디자인 리드), Tom (백엔드), Priya (PM)</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>예: 결제 팀의 프로덕트 매니저</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경 정보</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>프로젝트, 안건, 음성 인식이 자주 틀리는 제품이나 팀 이름.</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>정기 시리즈</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>예: 데일리 스탠드업</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>새 회의에는 이 라벨이 자동으로 붙으므로 1년 치 데일리도 시리즈 하나로 찾을 수 있습니다. 한 번만 할 회의라면 지우세요.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>회의 연결 해제</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>맞는 회의가 아님 — 이 세션의 연결 해제</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>대화 언어</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>모델 관리…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>이 준비 내용은 이 세션의 것입니다. 새 회의는 내 기본값으로 시작하며, 기본값은 설정 ▸ AI 어시스턴트에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>어시스턴트 설정…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} / {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>초대 목록 중 일부는 캘린더에 이름이 없습니다. 노트에 목록이 불완전하다는 사실을 알려 주므로, 여기에 이름이 있다는 이유만으로 실행 항목을 맡기지는 않습니다.</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>나를 제외한 모든 사람이 하나의 채널로 녹음되므로 녹취록에서 목소리를 구별할 수 없습니다. 이 이름들이 있어야 실행 항목에 담당자를 적을 수 있으며, 노트는 회의에서 실제로 그 사람을 언급할 때만 이름을 씁니다.</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>내 기본값</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>이 회의</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>이 세션은 아직 준비되지 않아 기본값을 따릅니다. 여기에서 무엇이든 바꾸면 이 세션만의 준비 내용이 됩니다.</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>이 준비 내용은 이 세션에만 적용됩니다. 새 회의의 기본값은 바뀌지 않습니다.</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>{} 후</translation>
    </message>
    <message>
        <source>started</source>
        <translation>시작됨</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>회의 페이지 열기</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹음</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>녹취록</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>노트</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>나를 제외한 모두의 말을 듣는 중 — 내가 말한 내용도 노트에 넣으려면 ‘마이크’를 켜세요.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>회의를 녹음하려면 듣기를 시작하세요. ‘마이크’를 켜기 전까지 내 목소리는 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>듣는 중… 회의 내용이 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>여기에 회의를 녹음하려면 듣기를 시작하세요.</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>어시스턴트가 창 속의 작업을 볼 수 있도록 앞에 있는 창 캡처</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>어시스턴트가 화면의 작업을 볼 수 있도록 화면 캡처</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>녹취록 복사</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>노트 작성 중지 — 아무것도 남기지 않습니다</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>다른 결과물</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>노트 작성 중…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>아직 노트 없음</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>녹음 안 됨</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>{} 후</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, other {녹음 #개}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>녹음한 회의 노트가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>회의 녹음</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>회의 기록</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>전날</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>다음 날</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>회의 없음.</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>캘린더를 연결하면 회의가 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>캘린더 연결</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>모든 마이크가 음소거됨 — 클릭하여 음소거 해제</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>모든 마이크 음소거 — 길게 눌러 더 보기</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>받아쓰기 마이크</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>지금 듣는 앱</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>마이크를 사용하는 앱 없음</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>마이크 켬</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>모든 앱에 아무 소리도 들리지 않음</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>모든 앱에서 한 번에 음소거</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>모든 앱에 아무 소리도 들리지 않음</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{}에 아무 소리도 들리지 않음</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{}에 아무 소리도 들리지 않음</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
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
        <translation>디스크</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>측정 중…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>사운드 믹서</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>음악 볼륨</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>플레이어 보기</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>{}에서 보기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>음악 플레이어 열기</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>재생 중인 곡 보기</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>음악이 재생되는 동안 아일랜드 둘레의 작은 띠에 노래가 표시됩니다. 포인터를 올리거나 클릭하면 자세한 내용을 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>온라인에서 앨범 표지 찾기</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>플레이어가 표지를 보내지 않는 노래는 {}에서 표지를 찾으며, 이때 노래 제목과 아티스트가 전달됩니다. ‘재생 중인 곡 보기’가 켜져 있을 때만 동작하며, 자체 표지가 있는 노래는 어느 쪽이든 그 표지를 보여 줍니다.</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>동기화된 가사</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>가사는 무료 가사 웹사이트인 {}에서 찾습니다. 이 사이트에는 노래 제목, 아티스트, 앨범, 길이와 요청하는 Korvane의 버전만 전달됩니다.</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>음악 접근</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>{}의 알림</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>충전 안 함</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>전원에 연결됨</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>배터리 사용 중</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>어댑터를 빼도 됩니다</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>꺼내기</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>안전하게 분리할 수 있음</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>꺼내지 못함</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{}이(가) 아직 사용 중입니다</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>다운로드됨</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock 켬</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock 끔</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>마이크 켬</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>끈 상태 유지</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>계산 중…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>완충까지 {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · 연결됨</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>화면 위쪽 알림이 꺼져 있음</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>알림 없음</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>켜면 앱의 알림을 화면 위쪽에서 보고 Korvane을 종료할 때까지 여기에서 다시 찾을 수 있습니다. 알림은 이 컴퓨터에서 읽으며 절대 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>화면 위쪽에 나타난 알림은 Korvane을 종료할 때까지 여기에 표시됩니다.</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>모두 읽음으로 표시</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>읽지 않음: {}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>읽지 않음</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>읽지 않음으로 표시</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>읽음으로 표시</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>구석에 남는 앱</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>무엇을 볼지는 여전히 데스크톱의 방해 금지 설정이 정합니다. 응답을 기다리는 알림은 구석에 남고, 받아쓰는 동안이나 아일랜드가 열려 있는 동안 도착한 알림도 마찬가지입니다. 알림은 디스크에 절대 저장되지 않으며, 아일랜드는 화면 공유에 알림을 보이지 않습니다.</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>아일랜드에 알림 보기</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>앱의 배너가 아일랜드에서 내려옵니다. 데스크톱은 자체 셸 안에 배너를 그리고 Korvane은 이를 옮길 수 없으므로, 구석에도 여전히 배너가 나타납니다. 아일랜드의 배너를 클릭하면 열리고, 포인터를 올리면 그대로 머뭅니다.</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>앱의 배너가 화면 구석 대신 아일랜드에서 내려옵니다. 배너를 클릭하면 열리고, 포인터를 올리면 그대로 머뭅니다.</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>알림 목록 보관</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>아일랜드 가운데 오른쪽의 종 아이콘을 누르면 Korvane이 시작된 뒤의 모든 알림을 최신순으로, 읽지 않은 알림을 표시해 보여 주므로 여러 알림이 한꺼번에 와도 놓치지 않습니다. 메모리에만 보관되며, Korvane을 종료하면 목록이 비워집니다.</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>이 앱의 알림은 화면 구석에 데스크톱 자체의 배너로 나타납니다. 예를 들어 배너에서 자주 답장하는 앱에 쓰세요.</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>새 항목 없음</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>사운드 믹서</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>재생 중인 항목 없음</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>사운드 믹서</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>재생 목록</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>재생하지 못했습니다</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>재생 목록을 읽는 중…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>재생 목록을 읽지 못했습니다.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>아직 재생 목록이 없습니다. 먼저 음악 플레이어에서 만드세요.</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>아직 재생 목록이 없습니다. 먼저 {}에서 만드세요.</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>{} 재생 중</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>자유 위치</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane에게 질문…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>보기 또는 숨기기</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>고정 해제</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>화면 녹화 — 길게 눌러 추가 옵션 보기</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>녹화 시작 중 — 클릭하여 취소</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>녹화 일시 정지됨 — 클릭하여 중지하고 저장</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>녹화 중 — 클릭하여 중지하고 저장</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>녹화 저장 중…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>화면 녹화 설정…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>클릭 표시</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>중지하고 저장</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>중지하고 버리기</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>녹화 저장 중…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>개인정보 보호 설정 열기…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>폴더 변경…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>폴더 보기</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>녹화 중…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>마이크: 켬</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>마이크: 끔</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>시스템 오디오: 켬</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>시스템 오디오: 끔</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane에 화면 녹화 권한이 필요합니다</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>이 세션에서는 프로그램이 화면을 읽을 수 없습니다. Korvane은 X11 세션에서 화면을 녹화하니, X11 세션으로 로그인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane이 마이크를 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>연결된 마이크가 없습니다. 마이크를 연결하거나 마이크 없이 녹화하세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>화면을 녹화하지 못했습니다</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>녹화하는 중에 문제가 생겼습니다. 아무것도 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane이 저장할 수 없는 위치: </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>사용자에게 그 폴더의 쓰기 권한을 주거나 설정 ▸ 아일랜드 ▸ 화면 녹화에서 다른 폴더를 고르세요. 아무것도 녹화되지 않았습니다.</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>사용자에게 그 폴더의 쓰기 권한을 준 뒤 다시 시도하세요. 아무것도 녹화되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>어떤 앱으로든 끌어다 놓기</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>클릭하여 재생하거나 어떤 앱으로든 끌어다 놓기</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF 준비됨</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>GIF 만들기</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>삭제 — 녹화 파일은 휴지통으로 갑니다</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>녹화 저장 위치: </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}: 켬</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}: 끔</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>모두 완료</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {미리 알림 #개}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, other {외 #개…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>새 미리 알림</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>새 미리 알림 — “내일 5시에 Ann에게 전화하기”처럼 입력해 보세요</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>날짜 없음 — 아래에서 시간을 고르세요</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>날짜 없음</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>미리 알림 설정됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>다시 알림</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>일정 변경</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>미완료로 표시</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>완료로 표시</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane이 미리 알림을 볼 수 없습니다</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>아일랜드의 미리 알림</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane이 미리 알림 폴더를 읽을 수 없습니다. 폴더를 읽을 수 있는지 확인하면 미리 알림이 다시 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>할 일을 확인하고 완료 표시를 하고, 입력하거나 말해서 미리 알림을 추가하세요. 모든 내용은 미리 알림 폴더에 캘린더 파일로 남으므로 다른 캘린더 앱에서도 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>미리 알림 폴더 보기…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>미리 알림에 연결</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>오늘 할 일 없음</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>예정된 항목 없음</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>기억할 항목 없음</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>위에 입력하거나 어디서든 {}을(를) 누르고 말하세요.</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>위에 입력하세요. 언제인지 말하면 그때로 설정됩니다.</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, other {최근 #일 동안 완료한 항목 없음}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane은 미리 알림을 이 컴퓨터에 하나씩 별도 파일로, 캘린더 프로그램과 휴대전화가 동기화할 수 있는 폴더에 보관합니다.</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>미리 알림 접근</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>미리 알림에 연결</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>미리 알림 폴더를 읽거나 쓸 수 없습니다. 폴더의 소유자가 본인인지 확인하세요.</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>끈 목록은 미리 알림에 그대로 남지만 아일랜드에서는 빠집니다. 그 목록의 페이지, 위젯, 기한이 된 미리 알림의 알림도 나타나지 않습니다.</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>기본 목록</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>새 미리 알림 저장 위치</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>미리 알림 기한이 되면</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>아일랜드에 보기</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>‘완료’와 ‘다시 알림’을 클릭 한 번으로 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>미리 알림이 아일랜드에서 내려올 때 짧은 알림음을 울립니다.</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>음성으로 추가</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>키를 누르고 기억할 내용과 시간을 말한 뒤 다시 누르거나, 말하는 동안 길게 누르세요. Korvane이 지원하는 모든 언어에서 작동하며, 아일랜드가 이해한 내용을 ‘실행 취소’와 함께 보여 줍니다.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>미리 알림 추가</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>내일 5시에 Mia에게 전화하기</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>20분 뒤에 빨래 꺼내기</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>매주 월요일 9시에 보고서 보내기</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>금요일에 월세 내기</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>변경…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>미리 알림 열기</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>할 일을 확인하고 완료 표시</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>미리 알림에 연결</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>할 일 없음</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>완료로 표시</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>할 일 없음</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>미리 알림 불러오는 중</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>연 항목 없음: 설치된 파일 관리자가 없습니다</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>파일 관리자가 폴더를 열지 못했습니다</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>{}에 저장됨</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane에 {}에 저장할 권한이 없습니다</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>스크린샷을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>텍스트 복사됨</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>이 그림에서 텍스트를 찾지 못했습니다</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>이 스크린샷은 더 이상 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>{}에 저장됨({} 대신)</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>녹화 파일 옆에 GIF를 저장했습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>GIF를 만들지 못했습니다</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>이 녹화 파일을 더 이상 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>녹화를 버렸습니다</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>아직 복사할 항목 없음</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>클립보드에 숫자가 없습니다</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>클립보드의 숫자가 너무 깁니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>{}을(를) 찾지 못했습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>{}을(를) 열지 못했습니다</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} 켜짐</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>먼저 시스템 설정에서 {}을(를) 설정하세요</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>이 컴퓨터에는 {} 집중 모드가 없습니다</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>집중 모드 꺼짐</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>집중 모드를 바꾸지 못했습니다</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>복사됨 — 이 데스크톱에서는 Korvane가 붙여넣기를 입력할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>이 디스플레이는 캡처할 수 없습니다. Korvane은 X11 세션을 캡처하므로, 스크린샷과 녹화를 하려면 X11 세션을 시작하세요.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>녹화하는 동안 아일랜드에 빨간 점과 시간이 표시됩니다. 포인터를 올리면 일시 정지, 중지, 버리기를 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>녹화 위에 입힐 내 목소리 — 받아쓰기에 쓰는 마이크입니다.</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>시스템 오디오 녹음</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>이 컴퓨터에서 재생되는 소리입니다. Korvane 자체의 소리는 빠집니다.</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>클릭 표시</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>클릭한 곳마다 고리를 표시합니다 — 튜토리얼과 버그 신고에 유용합니다.</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>녹화 전 카운트다운</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>준비할 수 있도록 화면과 아일랜드에서 3초를 셉니다.</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>스크린샷 찍는 중 — 클릭하여 취소</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>스크린샷 — 길게 눌러 추가 옵션 보기</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>텍스트 복사됨</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>클릭하여 마크업하거나 어떤 앱으로든 끌어다 놓기</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>저장 위치: </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>화면에 고정</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>텍스트 복사</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>삭제 — 저장된 파일은 휴지통으로 갑니다</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>텍스트를 찾지 못함</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>화면의 그 부분에는 읽을 수 있는 내용이 없습니다. 더 넓게 선택해 보세요.</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>스크린샷을 찍지 못했습니다</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>화면을 캡처하는 중 문제가 발생했습니다.</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane에 화면 녹화 권한이 필요합니다</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>이 세션은 프로그램이 화면을 읽지 못하게 합니다. Korvane은 X11 세션에서 스크린샷을 찍으니 X11 세션으로 로그인한 뒤 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>더 보기</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>이전 스크린샷</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>최근 스크린샷</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>{} 후 전체 화면 캡처</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>캡처</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>최근</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>최근 스크린샷 지우기</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>이 페이지에서만 제거합니다. 폴더에 저장된 스크린샷은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>최근 스크린샷 보관</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>스크린샷을 클립보드에 복사하는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>모든 스크린샷을 클립보드에 복사</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>스크린샷을 {}에 저장하는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>모든 스크린샷을 {}에 저장</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>아직 스크린샷 없음</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>찍은 스크린샷이 여기에 모이며, 어떤 앱으로든 끌어다 놓을 수 있습니다.</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>최근 스크린샷 꺼짐</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>클릭하여 붙여넣거나 어떤 앱으로든 끌어다 놓으세요</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>클릭하여 복사하거나 어떤 앱으로든 끌어다 놓으세요</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>직접 바꾸기 전까지는 데스크톱의 스크린샷 설정을 따릅니다. 키보드 단축키는 설정 ▸ 단축키에 있습니다.</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>찍는 순간 모든 스크린샷을 붙여넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>모든 스크린샷을 찍은 시각으로 이름 붙인 파일로도 보관합니다.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>아일랜드에 스크린샷마다 보기</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>그림이 담긴 카드가 몇 초 동안 아일랜드에서 내려옵니다. 어떤 앱으로든 끌어다 놓거나, 고정하거나, 마크업하세요.</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>창 그림자 포함</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>창 하나만 캡처할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>최근 스크린샷 보관</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, other {최근 #개가}} 이 컴퓨터의 아일랜드 스크린샷 페이지에 남아 있어 다시 끌어다 놓거나 복사할 수 있습니다.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>최근 스크린샷 지우기…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>최근 스크린샷을 지울까요?</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>스크린샷 페이지에서 제거됩니다. 폴더에 저장된 스크린샷은 그대로 남습니다.</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>최근 스크린샷 지우기</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>홈 설정…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AI 어시스턴트 설정…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>미리 알림 설정…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>음악 설정…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>배터리 설정…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>밝기 설정…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>날씨 설정…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>배경화면 설정…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>색상 선택기 설정…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>스크린샷 설정…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>클립보드 설정…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>앱 설정…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>다운로드 설정…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>받아쓰기 설정…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>알림 설정…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>아일랜드 설정…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>접근 권한 필요</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>연결 안 됨</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, other {위젯 #개}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, other {앱 #개}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane이 아직 키보드를 확인할 수 없습니다. XTest 및 XInput 확장이 있는 X11 세션이 필요하며, 다른 프로그램이 단축키를 잡고 있지 않아야 합니다.</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>화면 위쪽에 두는 일상 도구</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>화면 아래쪽에 두는 일상 도구</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>원하는 곳에 두는 일상 도구</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>아일랜드는 화면 위쪽 가장자리에서 자라납니다. 알약은 화면 위쪽 바로 아래에 떠 있습니다.</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>아일랜드는 화면 아래쪽 가장자리에서, 또는 아래쪽에 패널이 있으면 패널 위쪽에서 자라납니다. 알약은 조금 더 위에 떠 있습니다. 열려면 아래쪽 가장자리 가운데에 포인터를 올려 두세요.</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>아일랜드 위쪽을 잡고 화면 어디로든 끌어다 놓으면 그 자리에 머뭅니다. 요청할 때만 열립니다 — 단축키 {}을(를) 누르세요.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>포인터를 올리면 열기</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>이 옵션을 끄면 아일랜드를 클릭해서 엽니다.</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>자동으로 접기</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>포인터가 벗어나는 즉시 아일랜드를 닫습니다. 이 옵션을 끄면 다른 곳을 클릭해서 닫습니다.</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>전체 화면 앱 위에 표시</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>이 옵션을 끄면 아일랜드가 전체 화면 동영상, 게임, 프레젠테이션을 가리지 않습니다.</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>페이지</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>끌어서 순서 바꾸기</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 보기</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>알약</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>대화 언어</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>영어(미국)</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>끝이 아니라 가운데 글자가 줄어드는 아주 긴 엔진 이름</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>노트 형식</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>강의 또는 발표</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>1:1 면담</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>영업 또는 고객 통화</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>프로덕트 매니저, 면접관, …</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>엔지니어링 리드</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>노트를 작성하지 못했습니다. 엔진이 제때 응답하지 않았습니다. 다시 시도하거나 준비 탭에서 다른 엔진을 고르세요. 녹취록은 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>스크린샷 제거</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>녹취록 복사</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>사운드 믹서</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>스톱워치 — 클릭하여 시작</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>스톱워치 일시 정지됨 — 클릭하여 계속, 길게 눌러 초기화</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>일시 정지됨, {}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>스톱워치 작동 중 — 클릭하여 일시 정지, 길게 눌러 초기화</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>작동 중, {}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>스톱워치</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>일시 정지됨, </translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>작동 중, </translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>커널</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>스왑</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} / {} 사용, 압박 {}</translation>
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
        <translation>메모리</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>시스템 모니터</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>타이머 — 클릭하여 {} 시작, 길게 눌러 시간 선택</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>타이머 작동 중 — 클릭하여 일시 정지, 길게 눌러 다른 시간 선택</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{}에 종료</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>타이머 일시 정지됨 — 클릭하여 계속, 길게 눌러 다른 시간 선택</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>일시 정지됨, {}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>시간 종료 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} 타이머가 {}에 끝났습니다</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>시간 선택</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>최근 사용</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>빠른 시작</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>숫자를 입력한 뒤 Enter를 누르세요</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>숫자 위에서 스크롤하거나 클릭하고 입력하세요</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>숫자 위에서 스크롤하여 바꾸세요</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>재개</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{}에 종료</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>일시 정지됨, {}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>클립보드에 복사됨</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>“디자인 팀과의 분기 계획”을 다운로드에 저장함</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>노래 인식</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>고정</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{}은(는) 이 버전의 Korvane에 아직 없습니다</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>이 컴퓨터가 다시 잠자기 상태로 들어갈 수 있습니다</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>이 컴퓨터가 잠자지 않도록 하지 못했습니다</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>활성 상태로 표시하는 중</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>이 컴퓨터가 잠자지 않도록 하는 중</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>{} 동안 활성 상태로 표시</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>{} 동안 이 컴퓨터가 잠자지 않도록 유지</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>키보드 잠금 해제됨</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>키보드를 잠그지 못했습니다: 다른 프로그램이 키보드를 잡고 있습니다</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>키보드 잠김 — 잠금을 해제하려면 Esc를 길게 누르세요</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>{} 동안 키보드 잠김</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>이 컴퓨터를 잠그지 못했습니다</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>{} 타이머 설정됨 — {}에 종료</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane가 사용자를 활동 중으로 표시할 수 없습니다: 이 데스크톱에서는 포인터를 움직일 수 없습니다</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>구름 조금, 22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>임의 재생</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>재생 목록</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>입력 허용</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>캘린더 연결</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>예정된 항목 없음</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>참여</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>내일 · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, other {#분 후}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>{}에서 캘린더 폴더를 찾지 못했습니다. vdirsyncer 같은 동기화 도구로 캘린더를 그곳에 두고 다시 연결하세요.</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane의 캘린더 접근이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>제목 없는 회의</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, other {오늘 +#개 더}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
</context>
<context>
    <name>IslandVoiceWidgets</name>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>듣는 중 — 클릭하여 중지</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>모든 앱에 아무 소리도 들리지 않음</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>음소거 해제</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>음소거됨</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>듣지 않는 중</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>듣기 시작</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>듣는 중</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} 중지</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>이 그림을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>아일랜드에 추가</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>배경화면으로 쓸 그림이나 그림이 든 폴더를 고르세요.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>여기에는 색상이 없습니다.</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>여기에는 그림이 없습니다.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>모든 디스플레이</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>이전 배경화면으로 되돌리기</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>그림을 클릭하면 배경화면으로 설정됩니다.</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>그림을 클릭하면 {}에 사용됩니다.</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>그림을 클릭하면 모든 디스플레이에 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>이 폴더가 더 이상 없습니다.</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>폴더 제거</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux가 Korvane에 이 폴더의 그림을 보여 주지 않습니다.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>개인정보 보호 설정 열기…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>이 폴더에 아직 그림이 없습니다.</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>파일 관리자에서 열기</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>배경화면</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>아일랜드에 추가</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>배경화면으로 쓸 그림이나 그림이 든 폴더를 고르세요.</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>배경화면 페이지에 보여 줄 그림 폴더를 고르세요.</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>아일랜드 가운데 왼쪽의 배경화면 페이지에서 데스크톱 기본 그림, 색상, 내 그림을 배경화면으로 설정합니다.</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>모든 작업 공간에 표시</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>아일랜드에서 고른 그림이 화면에 보이는 작업 공간뿐 아니라 모든 작업 공간에 적용됩니다.</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>디스플레이마다 컬렉션에서 무작위로 새 그림을 받습니다. 배경화면은 Korvane이 실행되는 동안에만 바뀝니다.</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>임의 재생</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>내 그림</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>그림 추가…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>배경화면 페이지는 데스크톱 기본 그림 다음에 이 폴더들의 그림을 보여 줍니다. Korvane은 작게 보여 주기 위해서만 그림을 읽습니다. 아무것도 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>파일 관리자에서 보기</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>현재 배경화면</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>그림 또는 폴더 추가…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>그림 맞춤 방식</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>임의 재생</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>설정에서 더 많은 배경화면 보기…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>허용 안 됨</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>임의 재생</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>날씨 데이터 출처</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>최고:{} 최저:{}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>날씨 가져오는 중…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>내 위치 사용</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane의 위치 접근이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>설정 열기…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>이 빌드에서는 날씨를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>강수 확률 {}</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>일출</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>일몰</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>최고 {}, 최저 {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>바람 {}, 방향 {}, 최대 순간 풍속 {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>바람 {}, 방향 {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>자외선 {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>자외선 지수 {}, {}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>{}까지 자외선 차단제를 바르세요</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>{}~{}에 자외선 차단제를 바르세요</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>일출 {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>일몰 {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>체감 온도 {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>습도 {}, 이슬점 {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>앞으로 24시간 동안 {} 예상</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>도시 선택…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Korvane이 위치를 사용하도록 허용하거나 설정에서 도시를 입력하세요.</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Korvane이 위치를 사용하도록 허용하세요.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>내 위치 사용</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane의 위치 접근이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>개인정보 보호 설정 열기…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>날씨를 가져오지 못했습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>이 빌드에서는 날씨를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>날씨 가져오는 중…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>날씨 가져오는 중…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, other {#분 후 비 시작}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, other {#분 후 눈 시작}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, other {#분 후 강수 시작}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, other {#분 후 비 그침}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, other {#분 후 눈 그침}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, other {#분 후 강수 그침}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>앞으로 한 시간 동안 비</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>앞으로 한 시간 동안 눈</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>앞으로 한 시간 동안 강수</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>{}쯤 비 예상</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>{}쯤 눈 예상</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>{}쯤 강수 예상</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>시간별 일기예보</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>이후 시간</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>이전 시간</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>날씨 데이터 출처</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>방금 업데이트됨</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>{} 업데이트됨</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>내 위치</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>{} 현지 시각</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane에 위치 정보가 필요합니다.</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>내 위치 사용</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane의 위치 접근이 꺼져 있습니다.</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>개인정보 보호 설정 열기…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>업데이트하지 못했습니다.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>이 빌드에서는 날씨를 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>날씨 보기</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>현재 위치의 날씨를 홈 페이지와 별도 페이지에 보여 줍니다. 아래에서 위치를 연결하기 전에는 아무것도 조회하지 않습니다.</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>도시로 고정</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>허용됨</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>내 위치 사용</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Korvane의 위치 서비스가 꺼져 있습니다. 시스템 설정에서 켜거나 아래에 도시를 입력하세요.</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>이 컴퓨터 위치 따르기</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>그 장소를 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>날씨 데이터 제공: Open-Meteo.</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>지금 재생 중</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>음악 플레이어에서 재생 중인 노래와 제어 버튼.</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>지금 있는 곳의 날씨.</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>참석 중인 회의 또는 다음 회의.</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>채팅</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Korvane에게 질문하세요.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>AI 어시스턴트를 시작하거나 중지합니다.</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>클릭 한 번으로 받아쓰기를 시작합니다.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>모든 마이크를 한 번에 음소거합니다.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>노래 인식</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>주변에서 무슨 노래가 나오는지 알아봅니다.</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>스톱워치</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>스톱워치를 시작, 일시 정지, 초기화합니다.</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>타이머를 시작하고 남은 시간을 봅니다.</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>이 컴퓨터가 잠자기 상태가 되지 않게 합니다.</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>키보드 잠금</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>키보드를 닦는 동안 잠급니다.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>집중 모드</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>집중 모드를 켜거나 끕니다.</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>화면 일부의 스크린샷을 찍습니다.</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>화면을 녹화합니다.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>화면 어디에서든 색상을 선택합니다.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>통화 전에 떠 있는 미러로 내 모습을 확인합니다.</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>마지막으로 복사한 항목.</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>계산기의 마지막 결과를 클릭 한 번으로.</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>이모지</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>가장 많이 쓰는 이모지.</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>화면 위쪽에 두는 앱.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>열거나 어떤 앱으로든 끌어다 놓을 수 있는 최신 다운로드.</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>시스템 모니터</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>프로세서와 메모리의 사용량.</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>디스플레이</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>끌기 한 번으로 조절하는 디스플레이 밝기.</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>배터리</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>이 컴퓨터의 배터리 잔량.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>읽지 않은 알림 수와 보낸 앱.</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>클릭 한 번으로 이 컴퓨터를 잠급니다.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>지금의 배경화면과, 클릭 한 번으로 바꾸는 새 배경화면.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>오늘의 할 일을 클릭 한 번으로.</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>설정에서 꺼짐</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>홈에서 제거</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>앞으로 이동</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>뒤로 이동</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>설정에서 꺼짐</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>홈에 추가</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>작게</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>중간</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>중지할 때까지</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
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
        <translation>스페이스 바</translation>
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
        <translation>볼륨 높이기</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>볼륨 낮추기</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>음소거</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>잠금 해제할 때까지</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>100개 이상의 언어</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>시스템 언어</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, other {언어 #개}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>지원 언어</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>시스템 패키지로 제공되고 업데이트됩니다. Korvane은 시스템 언어로 텍스트 변환합니다.</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>말하는 언어를 자동으로 감지합니다.</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>라틴 문자, 키릴 문자, CJK 등 여러 문자로 된 100개가 넘는 언어를 텍스트로 변환합니다.</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>모서리를 끌어 자른 뒤 Enter를 누르세요.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>실행 취소(Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>다시 실행(Shift+Ctrl+Z)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>다른 이름으로 저장…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>그림을 복사하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>“%1”을(를) 저장하지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>이 스크린샷의 변경 사항을 유지할까요?</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>유지하지 않으면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>유지 안 함</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>변경 사항 유지</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>그림을 변환하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>자르기 영역이 그림 밖에 있습니다.</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>마크업한 그림을 만들지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>화살표</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>사각형</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>타원</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>선</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>형광펜</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>번호 단계</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>모자이크</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>자르기</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>가늘게</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>녹음 중 — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>중지됨 — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>{} 후 시작 — 녹음할지 알려 주세요</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>자동으로 녹음하도록 설정되어 있습니다. 설정에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>이 회의를 녹음하는 중입니다.</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>회의가 끝났습니다. {} 후 중지</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>예정된 회의가 없습니다. {} 후 중지</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>건너뜀 — 녹음된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>응답이 없어 녹음하지 않았습니다.</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>계속 녹음하는 중입니다. Korvane이 한 시간 뒤에 다시 묻습니다.</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>중지했습니다. 앞으로 Korvane이 이 회의를 스스로 녹음하는 일이 줄어듭니다.</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>녹음을 중지했습니다. 노트가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>지금 녹음</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>계속 녹음</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>녹음 중 — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>이 회의는 자동으로 녹음하도록 설정되어 있어 Korvane이 녹음을 시작했습니다. 설정 ▸ 캘린더에서 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>아직 녹음 중</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>중지됨 — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>녹음이 오래 이어져 Korvane이 이 녹음을 중지했습니다. 설정 ▸ 캘린더에서 바꿀 수 있습니다.</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>회의가 끝나서 Korvane이 이 녹음을 중지했습니다. 설정 ▸ 캘린더에서 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>입력 레벨 미터</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>이 모델을 다시 설치하기 전에 진행 중인 받아쓰기를 끝내세요.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>디스크 공간이 부족합니다. {}의 여유 공간이 필요하지만 {}만 남아 있습니다.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>지금은 Korvane이 모델 서버에 연결할 수 없습니다. 아무것도 제거하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>활성</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>지원 언어</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 다운로드</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>다시 찾기</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>%1 다시 찾기</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 다시 시도</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 선택</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>다시 설치</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>%1 다시 설치</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>이 모델의 파일을 다시 다운로드</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>다운로드한 모델 삭제</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>모델 다시 설치</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>이 엔진의 언어 모델은 시스템 패키지로 제공됩니다. 패키지 관리자로 pocketsphinx-en-us(또는 사용하는 언어의 패키지)를 설치한 뒤 다시 찾으세요.</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{}을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>디스크 공간이 {} 늘어납니다. 언제든 다시 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>{}을(를) 다시 설치할까요?</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>현재 파일을 먼저 제거한 뒤 {}을(를) 다시 다운로드합니다. 완료될 때까지 음성 인식을 사용할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>음성 인식 모델</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>활성 모델이 목소리를 기기에서 텍스트로 변환합니다. 서버로는 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Korvane이 더 이상 제공하지 않는 음성 모델의 파일입니다. 이 컴퓨터의 다른 앱도 쓸 수 있으므로 제거할 때까지 남겨 둡니다.</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>이전 버전의 Korvane에서 남은 파일입니다. Korvane은 더 이상 사용하지 않습니다.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>모델 대기</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>실행할 때 활성 모델을 불러와 메모리에 두므로 첫 받아쓰기가 바로 시작됩니다. Korvane이 실행되는 동안 RAM을 더 씁니다.</translation>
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
        <translation>정상</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>따뜻함</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>뜨거움</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>너무 뜨거움</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>에너지</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>일출까지 켬</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>내일까지 켬</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>오늘 나중까지 켬</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Korvane에 오신 것을 환영합니다</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>일상 도구를 아일랜드에 두세요. 입력할 수 있는 곳이라면 어디서든 말하세요. 어떤 통화에서든 도움을 받으세요.</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>입력하는 곳 어디서나 말하기</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>입력하는 곳 어디에나 말이 나타납니다 — 어떤 앱에서든</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>텍스트를 선택하고 키 누르기</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>음성으로 교정하거나, 다시 쓰거나, 번역하세요 — 어떤 앱에서든</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>AI 어시스턴트를 만나 보세요</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>통화, 회의 노트, 채팅을 위한 어시스턴트</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>화면 위쪽에 두는 일상 데스크톱 도구</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>받아쓰기 준비</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane이 사용자의 말을 듣고 대신 입력하려면 두 가지 권한이 필요합니다.</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>지금 해 보기</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>모든 앱에서 똑같이 작동합니다.</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>모든 준비가 끝났습니다!</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane은 시스템 트레이와 아일랜드에 있습니다.</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane이 사용자의 말을 들으려면 마이크가 필요합니다.</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>받아쓰기 시작</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>{}/{}단계</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>계속하려면 위의 단계를 마치세요.</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>회의를 정중하게 거절하려면 어떻게 해야 하나요?</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>무엇이든 물어보세요…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>추천 답변</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>어시스트</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>내일 아홉 시에 봬요.</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>출시 건을 검토하게 세 시에 만나요.</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>어제 회의에 갔는대 노트를 까먹엇어요</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>내일 오후 회의에는 아쉽게도 참석하지 못할 것 같다는 점을 간단히 말씀드리고 싶었습니다.</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>좋습니다 — 선택한 텍스트가 교정되었습니다.</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>좋습니다 — 선택한 텍스트가 다시 쓰였습니다.</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>좋습니다 — 작동합니다! 말이 바로 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>키를 누르고 문장을 말한 뒤 다시 누르세요.</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>키를 두 번 누르고 문장을 말한 뒤 다시 두 번 누르세요.</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>키를 길게 누른 채 문장을 말한 뒤 손을 떼세요.</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>키를 누르고 말한 뒤 다시 누르세요 — 번역된 내용이 입력됩니다.</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>키를 두 번 누르고 말한 뒤 다시 두 번 누르세요 — 번역된 내용이 입력됩니다.</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>키를 길게 누른 채 말한 뒤 손을 떼세요 — 번역된 내용이 입력됩니다.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>텍스트를 선택한 상태에서 키를 누르세요.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>텍스트를 선택한 상태에서 키를 두 번 누르세요.</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>텍스트를 선택한 상태에서 키를 누르세요.</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>텍스트를 선택한 상태에서 키를 누르고 “더 짧게 해 줘”라고 말한 뒤 다시 누르세요.</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>텍스트를 선택한 상태에서 키를 두 번 누르고 “더 짧게 해 줘”라고 말한 뒤 다시 두 번 누르세요.</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>텍스트를 선택한 상태에서 키를 길게 누른 채 “더 짧게 해 줘”라고 말한 뒤 손을 떼세요.</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>둘러보기 건너뛰기</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>아일랜드를 열었습니다.</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>화면 위쪽을 가리키면 열립니다.</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>녹음 중…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>실행 항목</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>듣는 중…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>연습 편집기</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>이 기능에는 AI 모델이 필요합니다.</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>단축키 변경…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>로그인하면 바로 단축키를 쓸 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>어제 회의에 갔는대 노트를 까먹엇어요</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>어제 회의에 갔는데 노트를 깜빡했어요.</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>내일 오후 회의에는 아쉽게도 참석하지 못할 것 같다는 점을 간단히 말씀드리고 싶었습니다.</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>죄송해요, 내일 오후에는 어렵겠어요.</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>정오 전에 보고서 좀 보내 주실 수 있나요?</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>더 짧게 해 줘</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>다른 앱에서 붙여넣기</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>설정 열기…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>다운로드가 끝나지 않았습니다.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>필수</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>권장</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>허용</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>이 컴퓨터에서 목소리를 텍스트로 바꿉니다.</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 모델</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>번역, 텍스트 수정, AI 어시스턴트를 실행합니다.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>선택 사항</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>기능이 처음 필요로 할 때 요청합니다. 지금 허용해도 됩니다.</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>녹음을 시작하고 멈추려면 키 조합을 누르세요.</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>보조 키를 두 번 누르면 시작하고, 다시 두 번 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>보조 키를 누르고 있는 동안 녹음하고, 놓으면 텍스트를 넣습니다.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>누르고 있는 동안 번역할 내용을 녹음하고, 놓으면 넣습니다.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>누르면 녹음해서 대상 언어로 번역합니다.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>누르면 현재 선택한 텍스트를 교정합니다. (여기서는 길게 눌러도 한 번 누른 것과 같습니다.)</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>누르면 현재 선택한 텍스트를 교정합니다.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>지시를 말하는 동안 누르고 있다가 놓으면 적용됩니다.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>누르고 지시를 말한 뒤 다시 누르면 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>모델 서버가 오류를 반환했습니다({}).</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>다운로드한 파일이 Korvane이 예상한 파일과 다릅니다.</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>디스크 공간이 부족합니다. {}의 여유 공간이 필요하지만 {}만 남아 있습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>다운로드한 파일을 읽지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>로컬 네트워크에서 {}에 연결할 수 없습니다. 실행 중이라면 이 컴퓨터의 방화벽이 Korvane의 연결을 허용하는지 확인하세요.</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>LLM 서버가 오류를 반환했습니다({}).</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>이 대화가 모델의 컨텍스트 창보다 깁니다. 설정 ▸ 엔진 모델에서 모델의 창 크기를 지정하거나 더 큰 창을 가진 모델을 고르세요.</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>설정된 LLM 서버가 없습니다. 설정에서 추가하세요.</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>먼저 온디바이스 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM 서버에 연결할 수 없습니다. 서버가 실행 중인가요?</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>LLM 서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>LLM 서버가 API 키를 거부했습니다.</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>선택한 모델을 서버에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>LLM 서버가 빈 응답을 반환했습니다.</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>모델이 생각하는 데 토큰을 모두 썼습니다. 추론을 끄거나 다른 모델을 사용해 보세요.</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>온디바이스 모델은 스크린샷을 볼 수 없습니다. 설정에서 어시스턴트용으로 이미지를 이해하는 원격 모델을 선택하세요.</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>텍스트가 너무 길어 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>온디바이스 처리에 실패했습니다.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code가 설치되어 있지 않습니다. 설치한 다음 설정 ▸ 엔진 모델에서 설정하세요.</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code에 로그인되어 있지 않습니다. 터미널을 열고 “claude”를 실행해 한 번 로그인하세요.</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>이 모델이 읽는 폴더가 더 이상 없습니다. 설정 ▸ 엔진 모델에서 다시 고르세요.</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>지금은 Claude가 응답하지 않습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>지금은 Claude에 요청이 몰려 있습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>지금은 Claude의 요청 한도에 도달했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude가 제시간에 끝내지 못했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>LLM 서버가 응답을 스트림으로 보냈는데, Korvane은 이를 읽을 수 없습니다. 서버에서 이 모델의 스트리밍을 끄세요.</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>이 대화가 모델의 컨텍스트 창({count, plural, other {#토큰}})보다 깁니다. 설정 ▸ 엔진 모델에서 더 큰 창을 지정하거나 더 큰 창을 가진 모델을 고르세요.</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>140개 이상의 언어에서 군말을 없애고 문장부호를 고치는 온디바이스 텍스트 다듬기입니다. 다른 온디바이스 모델이 지원하지 않는 언어도 포함됩니다.</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>140개 이상의 언어</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2.6GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>E2B의 두 배 크기로, 번역이 더 정확하고 지시를 더 잘 따릅니다. 요청마다 더 느리고 다운로드 용량도 더 큽니다.</translation>
    </message>
    <message>
        <source>≈ 4.2 GB</source>
        <translation>≈ 4.2GB</translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation>모델 폴더를 만들지 못했습니다({}).</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>모델을 제자리로 옮기지 못했습니다({}).</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>업데이트하지 못했습니다: {} 현재 모델은 그대로입니다.</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>사용 중</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 다시 시도</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 다운로드</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 업데이트</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 사용</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>다운로드한 모델 삭제</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>다운로드 중…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>모델 업데이트</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>버전 {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>버전 알 수 없음</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{}을(를) 삭제할까요?</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>디스크 공간이 {} 늘어납니다. 언제든 다시 다운로드할 수 있습니다.</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>{}을(를) 업데이트할까요?</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>{}을(를) 다운로드합니다. 새 버전이 확인될 때까지 현재 버전이 계속 작동합니다.</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>데이터 요금제 연결을 사용 중입니다.</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>텍스트가 너무 길어 처리할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>이 컴퓨터에서</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>음성 인식</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>받아쓰기, AI 어시스턴트, 회의는 이 컴퓨터에서 텍스트로 변환됩니다. 목소리는 절대 업로드되지 않습니다.</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Korvane이 보관하는 것</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>받아쓰기 기록, 노트, 녹음, 스크린샷, 클립보드 기록, 통계는 이 컴퓨터에만 저장됩니다.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>이 컴퓨터에서 읽으며 절대 바꾸지 않습니다.</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>미리 알림을 연결하면 미리 알림 목록을 이 컴퓨터에서 읽고, 요청할 때만 추가하거나 완료 표시하거나 옮깁니다. 다른 기기에는 평소 모든 미리 알림처럼 그 목록을 동기화하는 수단을 통해 전달됩니다. 그 밖에는 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>카메라 미러는 화면에 열려 있는 동안 이 컴퓨터에서 카메라를 보여 주며, 컴퓨터가 잠겨 있을 때는 절대 보여 주지 않습니다. 아무것도 녹화, 저장, 전송하지 않습니다.</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>화면 위쪽 알림을 켜면 앱의 배너를 그곳에 보여 주기 위해 이 컴퓨터에서 읽습니다. 알림 페이지는 Korvane을 종료할 때까지 알림을 메모리에 둡니다. 디스크에 쓰거나 보내는 것은 없습니다.</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>다운로드를 켜면 고른 폴더 안 파일의 이름, 크기, 종류와 파일을 받은 사이트를 화면 위쪽에 표시하기 위해 이 컴퓨터에서 읽습니다. 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>배경화면 페이지는 추가한 그림과 폴더를 작게 보여 주기 위해 이 컴퓨터에서 읽습니다. 아무것도 보내지 않습니다.</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>AI 엔진</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>각 기능은 설정에서 그 기능에 고른 엔진으로 실행됩니다. 내장 모델이나 Ollama, LM Studio처럼 이 컴퓨터에서 실행되는 서버는 아무것도 보내지 않고, 클라우드 제공업체는 기능이 처리하는 텍스트를 받습니다.</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>참석자 이름</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>캘린더의 이름이 회의와 함께 {}(으)로 전달됩니다. 설정 ▸ 캘린더에서 끄세요.</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>세션 제목</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>세션이 끝나면 제목과 요약을 만들기 위해 녹취록과 시리즈 이름이 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>답하기 위해 Claude는 웹 페이지를 검색하고 열 수도 있습니다. 파일은 바꿀 수 없습니다. 실행 결과가 Anthropic으로 갈지 다른 제공업체로 갈지는 Claude Code 설정이 정합니다.</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> 실행할 때 Korvane이 Claude Code에 사용할 수 있는 커넥터를 물어볼 수도 있습니다.</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>온라인 기능</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>날씨 서비스는 날씨를 요청한 위치를 받습니다. 지도 서비스도 도시 이름과 시간대를 알려 주기 위해 그 위치를 받으며, 입력한 도시를 찾기 위해 그 도시 이름을 받습니다.</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>가사</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB({})은(는) 재생 중인 노래의 제목, 아티스트, 앨범, 길이와 요청하는 Korvane 버전을 받습니다.</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>커버 아트</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>플레이어에 커버가 없는 노래는 커버를 찾기 위해 iTunes Search 서비스({})가 제목과 아티스트, 지역을 받습니다.</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>노래 인식</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam은 노래 인식을 누를 때만 소리의 지문을 받습니다. Shazam에 추가하면 노래가 내 Shazam 보관함에 저장됩니다.</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane 자체</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane이 {}에 새 버전이 있는지 자동으로 확인합니다.</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane이 직접 확인할 때만 {}에 새 버전이 있는지 묻습니다.</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>모델 다운로드</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>다운로드하는 음성 모델과 언어 모델은 Hugging Face에서 제공합니다. 시스템 자체의 음성 모델은 시스템 패키지 관리자가 설치합니다.</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>아무것도 보내지 않습니다. {}의 서버는 이 컴퓨터에 있습니다.</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>아무것도 보내지 않습니다. 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Claude가 “{}”에서 읽는 파일도 마찬가지입니다.</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>{}(으)로 전송</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>개인정보 보호 세부 정보</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>현재 Korvane 설정에서 무엇이 이 컴퓨터에 남고 무엇이 어디로 가는지 보여 줍니다.</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>AI도 이 컴퓨터에서 실행됩니다.</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>{}의 텍스트는 {}(으)로 전달됩니다.</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>{}의 텍스트는 이 컴퓨터 밖으로 나갑니다.</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>{} 열기</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>모델이 결정</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · 다운로드 안 됨</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM 서버에 연결할 수 없습니다. 서버가 실행 중인가요?</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>먼저 음성 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>먼저 번역 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>먼저 다듬기 모델을 다운로드하세요.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>선택한 텍스트</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>온디바이스 · 업데이트 있음</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>온디바이스 · 모든 기능이 함께 사용</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>온디바이스 · 다운로드 안 됨</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>프로젝트 폴더를 읽음 · 몇 초에서 몇 분</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>말하는 언어</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>번역 표시 위치</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>다듬기 엔진</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>번역 엔진</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>번역 여부와 관계없이 모든 받아쓰기에 사용됩니다.</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>모든 받아쓰기에 사용됩니다.</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>다듬기, 선택 영역 교정, 선택 영역 편집에 사용됩니다.</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>받아쓰기 번역과 선택 영역 번역에 사용됩니다.</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane이 미리 알림에 접근할 수 없습니다.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>그 미리 알림은 없어졌습니다.</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>그 목록은 바꿀 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>기한 지남</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>날짜 없음</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>이전</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>날짜 없이 미리 알림을 설정했습니다.</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>{}에 미리 알림 설정됨</translation>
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
        <translation>오늘 저녁</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>내일</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>이번 주말</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>다음 주</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>날짜 없음</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>평일</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>매주</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>2주마다</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>반복</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>예정됨</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>완료됨</translation>
    </message>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>“{}” 추가됨</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>“{}” 완료 — 다음: {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>“{}” 완료</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>“{}”을(를) {}(으)로 옮김</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>“{}”에 이제 날짜가 없음</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>이름을 “{}”(으)로 변경함</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>“{}” 삭제됨</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>“{}”을(를) 미완료로 표시함</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>미리 알림</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>서버나 제공업체를 고르면 아래 주소가 미리 채워집니다.</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>제공업체</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>어시스턴트의 모델 선택 메뉴에 표시될 이 엔진의 이름입니다.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>서버에 표시되는 모델 이름입니다(예: Ollama나 LM Studio).</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>컨텍스트 창은 모델이 담을 수 있는 대화의 양을 토큰 단위로 나타낸 것입니다. 서버가 알려 주면 연결 테스트가 채워 넣고, 그렇지 않으면 직접 입력하거나 비워 두어 신중한 기본값을 쓰게 하세요. 값이 정확해야 긴 회의를 가능한 한 적은 횟수로 요약할 수 있습니다.</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>이 제공업체에는 API 키가 필요합니다.</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>모델 이름</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>컨텍스트 창</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>이 모델을 삭제할까요?</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>모델 삭제</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>저장된 API 키를 읽지 못했습니다: {} 새 키를 입력하지 않으면 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>상태 확인</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>API 키에는 줄바꿈을 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>연결됨 · {count, plural, other {모델 #개}} · {window, plural, other {컨텍스트 #토큰}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>연결됨 · {count, plural, other {모델 #개}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>연결할 수 있지만 서버 목록에 “{}”이(가) 없습니다.</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>준비됨 · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>준비됨 · {version} · {count, plural, other {커넥터 #개}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>API 키를 저장하지 못해 아무것도 저장하지 않았습니다: {}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>API 키를 제거하지 못해 모델을 그대로 두었습니다: {}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>로컬 에이전트</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>로컬 서버</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>클라우드 제공업체</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>모델 추가</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>모델 편집</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>포트는 1에서 65535 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>컨텍스트 창은 {least, number}에서 {most, number} 사이의 정수 토큰 수여야 합니다.</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>API 키(선택 사항)</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code가 이 컴퓨터에서 {}을(를) 사용하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>대화와 Claude가 이 폴더에서 읽는 파일은 Anthropic으로, 또는 Claude Code 설정이 지정한 곳으로 전송됩니다.</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>대화와 Claude가 “{}”에서 읽는 파일은 {}(으)로 전송됩니다.</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude는 웹 페이지를 검색하고 열 수도 있습니다. 이 폴더를 읽고 검색할 수 있지만 파일을 바꿀 수는 없습니다.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>이 서버는 이 컴퓨터에 있지 않으므로 텍스트가 기기 밖으로 나가며, 암호화되지 않은 연결로 전송됩니다.</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>이 서버는 이 컴퓨터에 있지 않으므로 텍스트가 기기 밖으로 나갑니다.</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>기본값으로 재설정</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>말하는 구절</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>바꿀 내용</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>규칙 삭제</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>계속 누르고 있으세요…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Esc를 조금 더 길게 누르세요</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Esc를 길게 눌러 끝내기</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>화면 청소</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>키보드가 잠기고 화면이 꺼져 있으므로 둘 다 닦을 수 있습니다. 얼룩은 검은 화면에서 가장 잘 보입니다.</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>화면 녹화 {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4 — 호환성 최고</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC — 더 작은 파일</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>녹화할 화면 부분을 끌어서 선택하세요</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>녹화할 창을 클릭하세요</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>전체 화면 녹화</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>녹화할 창을 클릭하세요</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>녹화할 화면 부분을 끌어서 선택하세요</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>영역을 끌어서 선택하려면 스페이스 바를 누르세요</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>창을 고르려면 스페이스 바를 누르세요</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>전체 화면 녹화</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>창 녹화</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>영역 녹화</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>화면 녹화 권한이 필요합니다. 이 세션에서는 프로그램이 화면을 읽을 수 없습니다. Korvane은 X11 세션에서 화면을 녹화하니, X11 세션으로 로그인한 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>캡처할 창이 없습니다. 이 화면에는 Korvane 말고는 열려 있는 것이 없습니다.</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>화면을 캡처하지 못했습니다.</translation>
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
        <translation>스크린샷 {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>원래 크기로 열기</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>이미지 제거</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>이 이미지의 내용에 답변</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>이 스크린샷의 내용에 답변</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>마크업 — </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>캡처할 부분을 끌어서 선택하세요</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>캡처할 창을 클릭하세요</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>전체 화면 캡처</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>복사할 텍스트를 끌어서 선택하세요</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>고정된 스크린샷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>불투명하게</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>반투명하게</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>캡처 크기(픽셀)</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>이미지 저장…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>외국어 텍스트를 읽는 것이므로 보통은 자신의 언어를 고릅니다. 선택한 텍스트는 절대 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>선택한 텍스트의 번역 언어</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>선택 영역 교정과 선택 영역 편집은 다듬기 엔진을, 선택 영역 번역은 번역 엔진을 사용합니다. 온디바이스 모델을 쓰면 아무것도 이 컴퓨터 밖으로 나가지 않습니다.</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>다듬기 엔진</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>번역 엔진</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>선택됨</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>선택 안 됨</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>이 세션에 라벨 붙이기</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>맞는 회의가 아님 — 이 세션의 연결 해제</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>회의 연결 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>이름 변경…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>라벨…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>게스트: </translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>녹음 중 — 회의가 끝나면 이름이 붙습니다</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>녹음 중 — 세션이 끝나면 이름이 붙습니다</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>요약하는 중…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>선택됨 — 클릭하여 선택 해제</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>클릭하여 이 세션 선택</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>이 대화가 열려 있고 녹음 중입니다</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>이 대화가 아직 녹음 중입니다 — 클릭하면 돌아갑니다</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>이 대화가 패널에 열려 있습니다</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>이 세션 열기</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>이 세션을 이 회의에 넣기</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>이 세션을 이 시리즈에 넣기</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>선택…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>접근 권한 필요</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Korvane 설정</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>{} 설정은 이 버전의 Korvane에 아직 없습니다.</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>온디바이스 모델은 처음 필요할 때 질문 막대에서 다운로드됩니다.</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>음성 모델</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>음성 인식 모델</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>모델 대기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>다시 설치</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 공간</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹음 중</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>조용하면 멈추기</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>민감도</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>멈추기까지</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>세부 조정</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>최소 발화 시간</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>녹음 중 Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>소리</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>효과음 재생</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>붙여넣기 대신 입력하기</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>받아쓴 텍스트를 클립보드에 남기기</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>음성 임계값</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>무음 제한 시간</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Esc 키로 중지</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Esc 후 오디오 처리</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>직접 입력</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>클립보드에 텍스트 저장</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>어휘</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>바꾸기 규칙</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>사전</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>음성 명령</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>새 단락</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>말하는 구절</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>받아쓴 텍스트 다듬기</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>AI 다듬기</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>다듬기</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>군말</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>문장부호</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>엔진</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>다듬기 엔진</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>다듬기 모델 대기</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>받아쓰기 번역 언어</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>번역 단축키</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>대상 언어</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>번역 엔진</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>번역 언어</translation>
    </message>
    <message>
        <source>History</source>
        <translation>기록</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>받아쓰기 기록 저장</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>받아쓰기 기록 보관 기간</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>고정됨</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>받아쓰기 기록 검색</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>받아쓰기 기록</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>통계</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>절약한 시간</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>받아쓴 단어</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>받아쓰기 시간</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>사용량</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>주간 보고서</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>매주 알림</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>통계 초기화</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>홈 및 잠금 화면</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>날씨</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>배경화면</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>클립보드</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>화면 녹화</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>잠자기 방지</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>실시간 현황</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>손쉬운 사용</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>시스템 오디오</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Korvane 아일랜드</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>포인터를 올리면 열기</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>자동으로 접기</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>전체 화면 앱 위에 표시</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>자유 위치</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>알약</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹음 시작</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>누르고 말하기</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>입력 장치</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>입력 레벨</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>말하는 언어</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>받아쓰기 언어</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>선택한 텍스트의 번역 언어</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>음성 편집</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>다시 쓰기</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>번역 표시 위치</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>어시스턴트</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>인터뷰</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>질문에 자동으로 답변</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>창 불투명도</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>불투명도</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>세션 기록</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>어시스턴트 세션 저장</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>세션 보관 기간</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>아일랜드의 채팅</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>세션 템플릿</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>회의 결과물</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>노트 형식</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>정기 시리즈</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>회의의 다른 참석자</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>나의 역할</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경 정보</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>오디오 소스</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>내 목소리(마이크)</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>스피커 에코 제거</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>자동 모드</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>캘린더</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>회의</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>일정</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>참석자</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>다른 참석자</translation>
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
        <translation>연결</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>반복</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>시리즈</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>개인정보 보호</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>참석자 이름</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>내 캘린더 연결</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>확인할 캘린더</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>회의가 시작되기 전</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>회의가 끝날 때</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>어시스턴트 세션</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>엔진 모델</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>원격 모델</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>LLM 서버</translation>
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
        <translation>모델 추가</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>온디바이스 모델</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 키</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>모델 업데이트</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>두 번 누르기</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>듣기 시작 또는 중지</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>패널 단축키</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>스크린샷 및 녹화</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>텍스트 캡처</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>화면 녹화 시작 또는 중지</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>선택한 텍스트</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>위젯</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>위젯 편집</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>다음 일정</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>잠금 화면</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>잠금 화면에 위젯 보기</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>미리 알림 접근</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>새 미리 알림 저장 위치</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>미리 알림 기한이 되면</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>아일랜드에 보기</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>음성으로 추가</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>미리 알림 추가</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>지금 재생 중</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>재생 중인 곡 보기</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>온라인에서 앨범 표지 찾기</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>동기화된 가사</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>음악 접근</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>날씨 보기</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>도시</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>모든 작업 공간에 표시</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>임의 재생</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>컬렉션</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>내 그림</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>그림 추가…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>폴더 추가…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>데스크톱 그림</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>클립보드 기록 보관</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>항목 보관 기간</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>항목을 클릭하면</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>무시할 앱</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>앱 추가…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>아일랜드에 다운로드 보기</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>아일랜드에 진행률 보기</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>다운로드가 끝나면 알리기</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>앱 알림</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>아일랜드에 알림 보기</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>알림 목록 보관</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>구석에 남는 앱</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>폴더에 저장</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>창 그림자 포함</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>최근 스크린샷 보관</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>화면 녹화 파일</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>마이크 녹음</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>시스템 오디오 녹음</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>클릭 표시</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>프레임 속도</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>소문자 HEX</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>구도 안내선</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>카메라 접근</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>아일랜드 아래로 되돌리기</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>활성 상태 유지</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>아일랜드에 받아쓰기 보기</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>다음 회의까지 카운트다운</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>아일랜드에서 회의에 대해 묻기</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>아일랜드에 AI 어시스턴트 보기</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>음량과 밝기</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>충전 중</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>충전 완료</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>배터리 부족</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>무선 헤드폰</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>드라이브</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>왼쪽 {}</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>오른쪽 {}</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>{} 키</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>다른 응용 프로그램에서 이미 사용 중</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>이 키보드에는 그런 키가 없습니다</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>이 키보드에는 보조 키 중 하나에 해당하는 키가 없습니다</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>데스크톱 환경이 이 단축키를 거부했습니다</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>입력란을 클릭하고 단축키를 누르세요</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>데스크톱 환경에서 이미 사용 중 · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>입력과 겹치지 않도록 보조 키(Ctrl/Alt/Super)를 추가하세요</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>{}에서 이미 사용 중</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>팁: 한쪽 키만 고르면(예: 오른쪽 {}) 평소 단축키에서 그 키를 누르고 있어도 녹음이 시작되지 않습니다</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>사용 가능</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>이 키보드 배열에서는 사용할 수 없음</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>애플리케이션 실행기</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>이모지 선택기</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>앱 전환기</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>스크린샷</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>선택 영역 스크린샷</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>스크린샷 도구</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>앱 종료</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>윈도우 닫기</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>앱 가리기</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>키 조합</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>두 번 누르기</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>길게 누르기</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{}(패널에서)</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹음 시작</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>어시스턴트: 답변</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>어시스턴트: 듣기</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>텍스트 캡처</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>화면 녹화 시작 또는 중지</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>카메라 미러 보기</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>미리 알림 추가</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>단축키 녹화</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>기본 단축키로 복원</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>받아쓰기 번역</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>선택 영역 교정</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>선택 영역 편집</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹음 시작</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>보조 키를 누르고 있는 동안 녹음하고(무전기 방식), 놓으면 멈추고 텍스트를 넣습니다.</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>단축키를 누르면 녹음이 시작되고, 다시 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>번역하려면 준비된 엔진이 필요합니다. 설정 ▸ 받아쓰기 ▸ 번역에서 엔진을 설정하고, 번역할 언어도 그곳에서 고르세요.</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>텍스트로 변환하는 대신 녹음해서 대상 언어로 번역하는 별도의 단축키입니다.</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>누르고 있는 동안 번역할 내용을 녹음하고, 놓으면 넣습니다.</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>누르면 녹음해서 대상 언어로 번역합니다.</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>미리 알림 추가</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>무엇을 언제 기억할지 말하세요. 예를 들어 “내일 5시에 Tolvi에게 전화”, “20분 뒤에 빨래 꺼내기”라고 말하면 미리 알림에 들어갑니다. 아일랜드가 이해한 내용을 보여 주며, ‘실행 취소’와 클릭 한 번으로 다른 시간을 고를 수 있습니다. Korvane이 미리 알림에 접근할 수 있어야 작동하니, 아일랜드의 미리 알림 페이지에서 연결하세요.</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>두 번 누르고, 말하고, 다시 두 번 누르세요.</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>말하는 동안 누르고 있다가 놓으세요.</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>누르고, 말하고, 다시 누르세요. 말하는 동안 누르고 있어도 됩니다.</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>누르면 시작하고, 다시 누르면 설정됩니다. 말하는 동안 누르고 있어도 됩니다.</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>선택 영역 번역</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>아무 텍스트나 선택하고 이 단축키를 누르면 번역이 보입니다. 원래 텍스트는 절대 바뀌지 않습니다.</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>어떤 앱에서든 선택한 텍스트를 번역해 아일랜드에서 내려오는 카드에 보여 주며(받아쓰기가 그곳에 표시되지 않을 때는 별도 창에), 번역은 이미 클립보드에 복사되어 있습니다. 원문은 절대 바뀌지 않습니다. 번역할 언어는 설정 ▸ 선택한 텍스트에서 고르세요. 번역 엔진을 사용하며, 온디바이스 모델을 쓰면 아무것도 이 컴퓨터 밖으로 나가지 않습니다. 선택한 텍스트가 없으면 아무 일도 일어나지 않습니다.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>누르면 현재 선택한 텍스트를 번역합니다.</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>누르면 현재 선택한 텍스트를 번역합니다. (여기서는 길게 눌러도 한 번 누른 것과 같습니다.)</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>아무 텍스트나 선택하고 이 단축키를 누르면 그 자리에서 문법, 맞춤법, 문장부호를 고칩니다.</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>어떤 앱에서든 선택한 텍스트의 문법, 맞춤법, 문장부호, 대소문자를 고쳐 그 자리에서 바꿉니다. 언어는 자동으로 감지하고 절대 바꾸지 않으며, 분명한 실수만 고치고 표현은 그대로 두고, 실행 취소(Ctrl+Z) 한 번이면 되돌아갑니다. 다듬기와 같은 엔진을 사용하며, 온디바이스 모델을 쓰면 아무것도 이 컴퓨터 밖으로 나가지 않습니다. 선택한 텍스트가 없으면 아무 일도 일어나지 않습니다.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>누르면 현재 선택한 텍스트를 교정합니다.</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>누르면 현재 선택한 텍스트를 교정합니다. (여기서는 길게 눌러도 한 번 누른 것과 같습니다.)</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>아무 텍스트나 선택하고 이 단축키를 누른 뒤 무엇을 바꿀지 말하면, 다시 쓴 텍스트가 선택 영역을 대신합니다.</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>어떤 앱에서든 선택한 텍스트를 말로 한 지시(“더 짧게 해 줘”, “글머리 기호로 바꿔 줘”, “화요일은 안 된다고 답장해 줘” 등)에 따라 다시 씁니다. 결과가 그 자리에서 선택 영역을 대신하며, 실행 취소(Ctrl+Z) 한 번이면 되돌아갑니다. 다듬기와 같은 엔진을 사용하며, 온디바이스 모델을 쓰면 아무것도 이 컴퓨터 밖으로 나가지 않습니다. 선택한 텍스트가 없으면 아무 일도 일어나지 않습니다.</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>누르고 지시를 말한 뒤 다시 누르면 적용됩니다.</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>지시를 말하는 동안 누르고 있다가 놓으면 적용됩니다.</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>누르면 AI 어시스턴트 패널을 보이거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>AI 어시스턴트 패널을 보이거나 숨깁니다. 트레이 아이콘 메뉴에서 ‘AI 어시스턴트 보기’를 고르는 것과 같습니다.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>답변</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>누르면 통화를 벗어나지 않고 마지막 질문에 답합니다.</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>어떤 앱에서든 작동하므로 답을 얻으려고 패널을 클릭할 필요가 없습니다. 패널을 클릭하는 것이 카메라 앞에서 어시스턴트를 쓰고 있다는 사실을 가장 쉽게 드러내기 때문입니다. 패널이 숨겨져 있었다면 나타납니다.</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>누르면 어떤 앱에서든 마지막 질문에 답합니다.</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>듣기 시작 또는 중지</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>누르면 어떤 앱에서든 어시스턴트의 듣기를 시작하거나 멈춥니다.</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>패널로 포커스를 옮기지 않고 통화의 텍스트 변환을 시작하거나 멈춥니다. 듣기 상태가 보이도록 패널이 나타납니다.</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>누르면 듣기를 시작하고, 다시 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>회의 녹음</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>누르면 어떤 앱에서든 회의를 녹음하고, 다시 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>일정에 없던 회의를 녹음해 아일랜드의 회의 페이지에서 엽니다. 회의를 녹음하는 중이라면 녹음을 멈추고 노트를 작성합니다.</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>누르면 회의를 녹음하고, 다시 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>패널이 숨겨져 있어도 어떤 앱에서든 작동합니다.</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>스크린샷 및 녹화</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>영역 캡처</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>누르면 어떤 앱에서든 화면 일부의 스크린샷을 찍습니다.</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>선택 도구를 엽니다. 원하는 부분을 끌어서 선택하거나 스페이스 바를 누르고 창을 클릭하세요. 스크린샷은 설정 ▸ 아일랜드에서 정한 곳으로 가고 아일랜드에서 내려옵니다. 열려 있는 메뉴를 캡처할 때 이 방법을 쓰세요. 아일랜드를 클릭하면 메뉴가 닫히기 때문입니다.</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>누르면 화면 일부의 스크린샷을 찍습니다.</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>텍스트 캡처</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>누른 뒤 화면의 텍스트를 끌어서 선택하면 복사됩니다.</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>선택한 화면 부분(그림, 동영상, 텍스트를 선택할 수 없는 창 등)의 글자를 읽어 클립보드에 넣습니다. 모든 내용은 이 컴퓨터에서 읽습니다.</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>누른 뒤 텍스트를 끌어서 선택하면 복사됩니다.</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>화면 녹화 시작 또는 중지</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>누르면 어떤 앱에서든 화면을 녹화하고, 다시 누르면 멈추고 저장합니다.</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>녹화 영역 선택 도구를 엽니다. 영역을 끌어서 선택하거나 창을 클릭한 뒤 Enter를 누르세요. 녹화 중에는 같은 키로 멈추며, 녹화 파일은 설정 ▸ 아일랜드에서 정한 곳에 저장되고 아일랜드에서 내려옵니다.</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>누르면 녹화를 시작하고, 다시 누르면 멈춥니다.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>색상 선택기</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>색상 선택</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>누르면 화면 어디에서든 색상을 선택합니다.</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>누르면 색상을 선택합니다.</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>카메라 미러</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>카메라 미러 보기</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>누르면 어떤 앱에서든 떠 있는 미러로 내 모습을 보고, 다시 누르면 닫습니다.</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>카메라 미러를 아일랜드 아래나 마지막으로 둔 곳에 엽니다. 원하는 곳으로 끌고, 가장자리로 크기를 조절하고, 포인터를 올리면 옵션이 보입니다. 미러를 닫는 순간 카메라가 꺼집니다.</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>누르면 미러를 보이거나 닫습니다.</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>마이크 음소거</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>누르면 모든 마이크를 한 번에 음소거하고, 다시 누르면 음소거를 해제합니다.</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>이 컴퓨터의 모든 마이크를 음소거하므로, 지금 어떤 앱을 쓰든 모든 앱(화상 통화, 브라우저 탭 등)에 아무 소리도 들리지 않습니다. 음소거를 해제할 때까지 아일랜드에 마이크가 줄 그어진 모양으로 표시됩니다. 받아쓰기에도 아무 소리가 들리지 않습니다.</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>누르면 모든 마이크를 음소거하거나 음소거를 해제합니다.</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>아일랜드</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>누르면 어떤 앱에서든 아일랜드를 열거나 닫습니다.</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>작업 중인 화면에서 마지막으로 보던 페이지로 아일랜드를 엽니다. 트레이 아이콘 메뉴에서 ‘아일랜드 열기’를 고르는 것과 같습니다. 다시 누르면 닫힙니다.</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>빠른 제어</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>누르면 아일랜드의 빠른 제어를 보이거나 숨깁니다.</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>아일랜드를 빠른 제어 페이지로 엽니다. Korvane의 모든 기능이 타일 하나씩으로 표시되어, 설정을 열지 않고도 각 기능을 켜거나 끄고 받아쓰기나 번역 언어, 모델을 바꿀 수 있습니다. 아일랜드에서 받아쓰기 버튼을 길게 눌러도 열립니다.</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane에게 질문</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>누르면 어떤 앱에서든 Korvane에게 질문합니다.</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>질문할 수 있도록 아일랜드를 채팅 페이지로 엽니다. 입력하거나 녹음 단축키로 받아쓴 뒤 Enter를 누르면, 이어지던 대화에서 바로 아래에 답이 나타납니다. 새 채팅을 누르면 새 대화가 시작됩니다. 어시스턴트가 녹음 중인 통화는 계속됩니다.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>설정 열기</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>누르면 어떤 앱에서든 Korvane 설정을 엽니다.</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>어디서든 Korvane 설정 창을 엽니다. 트레이 아이콘 메뉴에서 ‘설정…’을 고르는 것과 같지만, 다른 앱을 쓰는 중에도 작동합니다.</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>받아쓰기</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>선택한 텍스트</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>미리 알림</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation> (여기서는 길게 눌러도 한 번 누른 것과 같습니다.)</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>어시스턴트 패널에 포커스가 있을 때 작동하는 단축키입니다.</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>어디에 있든 포인터를 십자선으로 바꿉니다. 픽셀을 클릭하면 그 색상을 복사하고, Esc를 누르면 취소됩니다. 열려 있는 메뉴에서 색상을 고르는 방법입니다. 아일랜드를 클릭하면 메뉴가 닫힙니다.</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>패널 단축키</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>어시스턴트 패널에 포커스가 있을 때와 아일랜드의 회의 페이지에서 작동합니다.</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>같은 키를 쓰는 전역 단축키가 패널보다 우선합니다.</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>패널 기본값 복원</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>%1 단축키</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>키를 누르세요…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>보조 키</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>보조 키를 누르세요…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>양쪽 키 모두로 실행</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>이 컴퓨터에 {}용 음성 인식이 설치되어 있지 않습니다. 시스템 패키지 관리자로 설치하세요(PocketSphinx 언어 모델).</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>음성 분석기가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>알 수 없는 음성 엔진입니다.</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>절약한 시간</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>받아쓴 단어</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, other {세션당 ≈ #단어}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>받아쓰기 시간</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>절약한 시간은 받아쓰기 시간을 같은 단어를 분당 {count, plural, other {#단어}} 속도로 입력하는 시간과 비교한 것입니다. 개수만 저장되며 텍스트는 절대 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, other {#단어}} · {sessions, plural, other {세션 #개}} · {saved} 절약</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>전체 기간</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>아직 활동 없음</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>무언가를 받아쓰면 사용량이 여기에 나타납니다.</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>최근 14일</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>일별 단어 수</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>주간 보고서</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>매주 알림</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>매주 짧은 요약: 받아쓴 단어 수와 입력 대신 말로 절약한 시간.</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>지난주</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>통계 초기화</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>초기화…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>모든 통계를 초기화할까요?</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>모든 사용량 카운터가 영구히 지워집니다. 받아쓰기 기록에는 영향이 없습니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>이전 모델 파일</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>이전 모델 파일을 삭제할까요?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} 확보</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>디스크 공간이 {} 늘어납니다.</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux 자체: 커널, 디스플레이 서버, 기타 시스템 프로세스를 합친 값입니다.</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU: {}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>메모리: {}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>에너지: {}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>프로세스: {}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>이 컴퓨터가 과열되어 Linux가 식히기 위해 속도를 낮추고 있습니다.</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>발열 상태: {}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>정상</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>심각</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>/ {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>메모리 압박: {}. 사용량이 아니라 압박 정도가 이 컴퓨터의 메모리가 충분한지를 말해 줍니다 — Linux는 나머지를 일부러 캐시로 씁니다.</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>캐시된 파일: {} — 앱이 필요로 하는 즉시 Linux가 돌려주는 메모리</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} / {} 사용, 압박 {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>받음 {} · 보냄 {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>{} 남음</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>거의 가득 참</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>사용 가능 {} / 전체 {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>읽기 {} · 쓰기 {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>팬 {}: {}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>팬 꺼짐</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>효율 코어: {}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>성능 코어: {}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>코어: {}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>가동 시간: {}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>시스템 프로세스</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>이 필드에는 숫자만 입력할 수 있습니다.</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>이 필드에는 최대 {count, plural, other {#자}}까지 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>지원자 면접</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>라벨</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>시간 종료</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} 타이머가 {}에 끝났습니다</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>나</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>상대방</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>이 질문에 답변</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>음성 모델이 아직 다운로드되지 않았습니다. 설정 ▸ 받아쓰기 ▸ 음성 모델을 열고 다운로드하세요.</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>텍스트가 너무 길어 처리할 수 없습니다.</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>번역 결과가 비어 있습니다.</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원문</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>복사됨</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>받아쓰기 번역 언어</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>번역 엔진</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>받아쓰기를 번역할 엔진을 고르세요. 온디바이스 모델 또는 엔진 모델에 추가한 모델 중 하나를 쓸 수 있습니다. 선택 영역 번역도 이 엔진을 사용합니다.</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>번역 단축키를 누르고 말하면 Korvane이 말한 내용을 이 언어로 넣습니다. 화면 위쪽의 빠른 제어 페이지에서도 언어를 고를 수 있습니다.</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>번역 단축키를 쓰려면 엔진 모델에서 선택한 엔진을 설정하세요.</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>편집 중지</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>번역 중지</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹음 중지</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>편집 중…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>번역 중…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>텍스트 변환 중…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>단축키 접근 허용…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>키보드 잠금 해제</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{} 중지</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>회의 노트</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>아일랜드 열기</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>AI 어시스턴트 숨기기</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>AI 어시스턴트 보기</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>설정…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Korvane 정보</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Korvane에 오신 것을 환영합니다…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>업데이트 확인…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>업데이트는 패키지 관리자가 제공합니다</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Korvane 종료</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>회의 연결 해제</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>업데이트 있음</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>미리 알림을 쓰지 못했습니다.</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane이 이 변경 사항을 미리 알림 파일에 쓰지 못해 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>이 미리 알림은 너무 커서 저장할 수 없어 파일은 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>그 미리 알림은 없어졌습니다.</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane이 미리 알림에 접근할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>음성 명령</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>받아쓰는 동안 이 영어 구절을 말해 텍스트를 제어하세요.</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>바꾸기 규칙</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>모델이 자주 틀리는 단어(이름, 브랜드, 전문 용어)를 고치세요. 받아쓴 텍스트에 말하는 구절이 있으면 텍스트를 넣기 전에 바꿉니다. 대소문자를 구분하지 않으며 단어 전체가 일치할 때만 적용됩니다.</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>아직 바꾸기 규칙 없음</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Korvane이 잘못 알아듣는 단어의 철자를 알려 주세요.</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>바꾸기 규칙 추가</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>예시</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>받아쓰기를 버립니다</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>화면 채우기</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>화면에 맞추기</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>늘려서 화면 채우기</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>내 그림</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>안 함</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>15분마다</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>1시간마다</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>깨어날 때</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>맑음</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>대체로 맑음</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>구름 조금</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>흐림</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>안개</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>어는 안개</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>약한 이슬비</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>이슬비</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>강한 이슬비</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>어는 이슬비</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>강한 어는 이슬비</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>약한 비</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>비</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>강한 비</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>어는 비</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>강한 어는 비</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>약한 눈</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>눈</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>강한 눈</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>싸락눈</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>약한 소나기</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>소나기</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>강한 소나기</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>소낙눈</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>강한 소낙눈</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>뇌우</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>우박을 동반한 뇌우</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>강한 우박을 동반한 뇌우</translation>
    </message>
    <message>
        <source>N</source>
        <translation>북</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>북북동</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>북동</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>동북동</translation>
    </message>
    <message>
        <source>E</source>
        <translation>동</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>동남동</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>남동</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>남남동</translation>
    </message>
    <message>
        <source>S</source>
        <translation>남</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>남남서</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>남서</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>서남서</translation>
    </message>
    <message>
        <source>W</source>
        <translation>서</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>서북서</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>북서</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>북북서</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>매우 높음</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>위험</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>날씨 서비스가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>날씨 서비스의 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>날씨 서비스의 주소가 안전한 웹 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>날씨 요청이 취소되었습니다.</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>날씨 서비스가 요청을 다른 곳으로 보냈습니다.</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>날씨 서비스에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>이 장소에는 올바른 좌표가 없습니다.</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>날씨 서비스가 요청을 거부했습니다.</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>날씨 서비스가 오류로 응답했습니다.</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Korvane과 함께한 한 주</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>타이핑 대신 말해서 {saved}을(를) 절약했습니다 — {sessions, plural, other {세션 #개}}에서 {words, plural, other {#단어}}.</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>지난주에 {sessions, plural, other {세션 #개}}에서 {words, plural, other {#단어}}를 받아썼습니다.</translation>
    </message>
</context>
</TS>
