<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>システムに組み込まれたオンデバイスの文字起こしエンジンです。リアルタイムで低消費電力、システムによって管理されます。</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>NVIDIA の Parakeet v3 を Moondream が再学習したモデルです。同じ速度のまま、25 言語すべてで精度が向上しています。</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>NVIDIA の最新世代ストリーミング音声認識です。言語を自動で判別し、100 以上の言語で高い精度を発揮します。</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>高速で軽量な多言語音声認識です。声の感情や音のイベントも検出でき、サイズの割に高品質です。</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多言語</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>英語とほか 24 のヨーロッパ言語</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>多言語（100 以上の言語）</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>中国語、英語、日本語、韓国語、広東語</translation>
    </message>
    <message>
        <source>≈ 1.5 GB</source>
        <translation>≈ 1.5 GB</translation>
    </message>
</context>
<context>
    <name>AboutCard</name>
    <message>
        <source>Version {} ({})</source>
        <translation>バージョン {}（{}）</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} をインストールできます。</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>確認日時：{}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>どのアプリでも、音声で入力・翻訳・修正</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>通話、会議メモ、チャットのためのアシスタント</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>画面上部に日常のツールを</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane. All rights reserved.</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>文字を打てる場所なら、どこでも話して入力。どんな通話でもサポート。日常のツールを画面上部に。</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>音声はこのコンピューター上で認識されます。声がアップロードされることはありません。</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>サポート用にバージョンとシステムの詳細をコピー</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>プライバシーの詳細…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>利用規約</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>プライバシーの詳細</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>Korvane について</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>Tamberforge による変換版をダウンロードし、すべてこのコンピューター上で実行します。各モデルはそれぞれのライセンスに従います。</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>ベース：{}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>言語モデル</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>Unsloth が公開している GGUF 量子化版をダウンロードし、すべてこのコンピューター上で実行します。各モデルはそれぞれのライセンスに従います。</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>バージョン {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>オープンソースコンポーネント</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>ライセンスを表示</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>あなたの声を聞くため。</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>ショートカットのため、そしてあなたの代わりに入力するため。</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>貼り付けたあとにクリップボードを元に戻すため。</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>通話相手の声を聞くため。</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>スクリーンショット、収録、そして AI に画面を見せるため。</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>録音を会議に関連付け、会議の録音を提案するため。</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>タイマー終了時にバナーを表示するため。</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>このコンピューターでは使用できません。</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>マイクが見つかりません。</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio に、聞き取りに使える出力のモニターがありません。</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>カレンダーのフォルダが見つかりません。</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>セッションバスで通知サーバーが動作していません。</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>オンデバイスモデルはスクリーンショットを認識できません。設定で、アシスタントに画像を扱えるリモートモデルを選んでください。</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>クリップボードに画像がありません。</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>回答できません：オンデバイスモデルがまだダウンロードされていません。</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>オンデバイスモデルをダウンロードしています。完了したら質問をもう一度送信してください。</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>1 回の質問につき最大 {count, plural, other {# 枚の画像}}。</translation>
    </message>
</context>
<context>
    <name>AssistantAnswerControl</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop generating — nothing is kept</source>
        <translation>生成を停止（何も保存されません）</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
</context>
<context>
    <name>AssistantAnswersPane</name>
    <message>
        <source>Suggested Answer</source>
        <translation>回答の候補</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>前の回答</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>次の回答</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>続けて質問…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>追加の質問</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>この回答について質問</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>回答：{}</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>最後の質問に回答</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>この回答をコピー</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>自動モードがオンです。相手が質問するたびに、ここに回答が表示されます。</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>「回答」を押すと、最後の質問への返答案が表示されます。</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考えています…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>コンパクトモードを終了</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>回答を停止しました。</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>この画像には何が写っていますか？</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>これらの画像には何が写っていますか？</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>まだ何も話されていません。</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>音声認識を準備しています…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>音声認識を開始できませんでした。設定でアシスタントの言語を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>音声モデルをダウンロードしています…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>{}で文字起こししました。{}が聞き取りを始めたときの言語です。回答には引き続きこのタブの言語が使われます。</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>アシスタントにはマイクへのアクセスが必要です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>音声モデルをダウンロードできませんでした。インターネット接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>マイクを開始できませんでした。</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>システム音声がまだ届いていません。再試行しています。マイクは引き続き使えます。このコンピューターのサウンド設定を確認してください。</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>メモ · {} · {} · 直近の部分</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>メモ · {} · {} · セッション全体</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>この会議は 1 回分のメモでまとめきれない長さのため、直近の部分についてのメモになっています。リモートモデルならはるかに多くをカバーできます。</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>この会議は 1 回の処理でまとめきれない長さのため、直近の部分のみを対象にしています。コンテキストウィンドウの大きいモデルならはるかに多くをカバーできます。</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>セッションの種類を判断しています…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>オンデバイスモデルはスクリーンショットを認識できません。設定で、アシスタントに画像を扱えるリモートモデルを選んでください。</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>この図を描画できませんでした</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>図</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>図を表示</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>コードを表示</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>コードをコピー</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>実際のサイズで開く</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>図を描画しています…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>ラベルなし</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>すべてのセッションを表示</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>まだどのシリーズにも分類していないセッション</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>ラベルには文字、数字、記号のいずれかが 1 つ以上必要です。</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>ピンク</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>茶</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>ティール</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>表示するシリーズを減らす</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>ほかのシリーズを表示</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>シリーズはタブごとに管理されます。同じタブにあるシリーズと同じ名前に変更すると、2 つは統合されます。ラベルを削除しても、セッションがシリーズから外れるだけで、記録された内容は削除されません。</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>ラベルはまだありません</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>アシスタントパネルでセッションにラベルを付けると（デイリー、リファインメント、全社ミーティングなど）、ここにシリーズが表示されます。</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>色を変更</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>このシリーズの未完了項目を表示</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>このラベルを削除しますか？</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>セッション自体は残ります。このシリーズに属さなくなるだけです。</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>{count, plural, other {# 件の会議}}のうち {read, number} 件を読み込みました。残りには、認識できるアクションアイテムの見出しがありませんでした。</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>このシリーズに未完了のアクションアイテムはありません。</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, other {# 件のセッション}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>シリーズ名</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新規セッション</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>選択中：{}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>これらのセッションにラベルを付ける</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>このセッションにラベルを付ける</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>絞り込みまたは作成…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>「{}」を作成</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>選択したすべてのセッションをこのシリーズから外す</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>選択したすべてのセッションをこのシリーズに分類</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>このセッションをこのシリーズから外す</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>このセッションをこのシリーズに分類</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>1 つのセッションが属せるシリーズは最大 {count, plural, other {# 件}}です。</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>除外：{left, number}（すでに {count, plural, other {# 件のシリーズ}}に属しています）。</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>会話の言語</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>詳細な議事録</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>チャプター</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>要約、決定事項、アクションアイテムなど、セッションの成果</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>セッション全体を時系列の文書に。すべての論点・主張・数値を、元の約 3 分の 1 の長さで</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>話された内容すべてを、話された言語のまま、読みやすく整えたもの</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>セッションのタイムライン：いつ何が話し合われたかを時刻付きで</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>会議の成果（要約、決定事項、アクションアイテム）をまとめる</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>セッション全体を、起きた順に文書としてまとめる</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>話された内容すべてを読みやすい文字起こしに整える</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>セッションのタイムラインを作成：いつ何が話し合われたか</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>メモを作成しています…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>議事録を作成しています…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>文字起こしを整えています…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>チャプターを探しています…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>会議を読み込んでいます… パート {}</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>議事録を作成しています… パート {}</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>文字起こしを整えています… パート {}</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>チャプターを探しています… パート {}</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · 直近の部分</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · セッション全体</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>よく行う通話（顧客インタビュー、候補者の面接など）に名前を付けると、それぞれがシリーズとして見つけやすくなります。</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>定例の会議（デイリー、リファインメント、全社ミーティングなど）に名前を付けると、それぞれがシリーズとして見つけやすくなります。</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>繰り返し行うチャット（バグのトリアージ、リリース計画など）に名前を付けると、それぞれがシリーズとして見つけやすくなります。</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>例：顧客インタビュー</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例：デイリースタンドアップ</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>例：バグのトリアージ</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>モデルを管理…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>新しい会話</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>コンパクトモードを終了</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>コンパクトモード</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>会話を表示</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>会話を隠す</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>パネルのレイアウトをリセット</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>文字起こしをコピー</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>セッションの詳細…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>モデルを管理…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>アシスタントの設定…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>回答の文字を小さく</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>回答の文字を大きく</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>回答の文字サイズをリセット</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>講義・講演</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>1on1</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>面接</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>営業・顧客との通話</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
</context>
<context>
    <name>AssistantPanelAction</name>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>聞き取りの開始/停止</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>新しい会話</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>セッションにラベルを付ける</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>回答をコピー</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>前の回答</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>次の回答</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>コンパクトモード</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>セッションの表示/非表示</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>会話の表示/非表示</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>パネルを閉じる</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>回答の文字を大きく</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>回答の文字を小さく</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>回答の文字サイズをリセット</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>セッション一覧の表示/非表示</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>セッションのセットアップ：シナリオ、あなたの立場、このセッションの追加情報</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>このモードのモデル</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>会話の言語</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>相手が質問したら自動で回答</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>マイクオン</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>会話を隠す</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>会話を表示</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>あなたの声は文字起こしされていません（クリックでミュート解除）</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>あなたの声を文字起こししています（クリックでミュート）</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>この回答をコピー</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>コンパクトモードを終了</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>短く</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>詳しく</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>やさしく</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>アクションアイテム</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>トピック別</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>まとめメール</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>重要用語</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>学習ガイド</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>短くする</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>さらに詳しく説明する</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>この回答に具体例を加える</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>この回答をやさしい言葉で言い換える</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>担当者と期限付きのアクションアイテムだけを残す</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>トピックごとに見出しを付けてメモを整理し直す</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>メモを参加者向けのまとめメールに書き直す</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>用語とその定義だけを残す</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>メモを復習用の資料にする</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>一般的なサポート</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>就職面接</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>社内会議</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>営業電話</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>カスタマーサポート</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>試験・資格</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>プレゼンの質疑応答</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>スクリーンショットを削除</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>文字起こし内で見つかりました：{}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>回答内で見つかりました：{}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>テンプレート内で見つかりました：{}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>削除されたモデル</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>メモの作成をキャンセルしました。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>セッションを検索</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>セッションはまだありません</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>アシスタントとの会話がここに表示され、あとから質問と回答を見返せます。</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>アシスタントのセッションをすべて消去しますか？</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>保存されているアシスタントのセッションがすべて、このコンピューターから完全に削除されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>セッションを書き出せませんでした</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>セッションは削除するまで保持されます。1 つのセッションは、アシスタントパネルで内容を消去してから次に消去するまでです。</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>セッションは上で選んだ期間だけ保持されます。1 つのセッションは、アシスタントパネルで内容を消去してから次に消去するまでです。</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>{count, plural, other {# 件のセッション}}を {file} に書き出しました。</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>「{}」に一致するセッションはありません。</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Korvane アシスタントのセッション</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>無題のセッション</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 日</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>セッションの保持期間</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>古いセッションを今すぐ削除しますか？</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>選んだ期間内に使われていない保存済みセッションが、スクリーンショットとともに今すぐ削除されます。この操作は取り消せません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>セッションを削除</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>セッションを最後に使った日から数えます。期限切れのセッションはスクリーンショットとともに削除されますが、開いている間や録音中に削除されることはありません。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>会話を隠す</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>会話を表示</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>セッションの選択を終了</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>複数のセッションを選んでラベルを付けたり削除したりします（一覧のセッションを長押ししても選べます）</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新規セッション</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>現在の会話を保存して新しい会話を始める</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>セッションを検索</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>セッションはまだありません。アシスタントを使うと、ここに会話が表示されます。</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>このタブのセッションはすべてラベルが付いています。</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>セッションの保存はオフです。新しい会話は保存されません。設定 ▸ AIアシスタントでオンにしてください。</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>選択中：{}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>削除しました：{}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>文字起こし内で見つかりました：</translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>回答内で見つかりました：</translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>テンプレート内で見つかりました：</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>「{}」に一致するセッションはありません。</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>「{}」に一致するラベルなしのセッションはありません。</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>「{}」のラベルが付いたものはまだありません。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>一覧に表示されているセッションをすべてチェック</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>すべてのセッションのチェックを外す</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>ラベル…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>選択したセッションを削除しますか？</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>録音中のセッションは残ります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>これらのセッションを元に戻す</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>提案を閉じる</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>このモデルは、使う前にセットアップが必要です。</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>オンデバイスモデルがまだダウンロードされていません。</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>ゲスト：</translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>通話や面接でリアルタイムにサポートを受けたり、会議のメモを取ったりできます。アシスタントは会話をその場で文字起こしします。「アシスト」はパネルで話す内容を提案し、「会議メモ」は要約・決定事項・アクションアイテムをアイランドの「会議」ページにまとめます。モデルとの普通の会話は「チャット」で、これもアイランドにあります。</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>トレイアイコンのメニューの「AIアシスタントを表示」でアシストを開きます。会議はアイランドの「会議」ページにあります。</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>モードごとにモデルを選べます。オンデバイスモデルか、エンジンモデルに登録したモデルのいずれかです。大きなリモートモデルほど回答の質が明らかに高く、長い会話にも対応できます。スクリーンショットには画像を扱えるリモートモデルが必要です。モデルはパネルのツールバーからも切り替えられます。</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>アイランドのチャット</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>セッションテンプレート</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>テンプレートは、会話の種類、その中でのあなたの立場、追加情報など、セッションの内容をアシスタントに伝えます。アシスタントパネルで選ぶと、その項目がアシスタントへの指示に加わります。テンプレートなしでもセッションは使えます。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>テンプレートを追加…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>新しい会議の初期設定</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>あなた以外の参加者は 1 つのチャンネルで取り込まれるため、文字起こしでは声を区別できません。参加者の名前を入力しておくと、アクションアイテムに担当者を記載できます。メモに名前が使われるのは、会議の中で実際にその人の名前が出た場合だけで、それ以外は「未割り当て」と書かれます。各会議はこのセットアップのコピーをそれぞれ保持します。アイランドの「会議」ページで会議の「セットアップ」タブから変更しても、ほかの会議は録音されたときのままです。</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会議の出力</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>メモの形式</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定例のシリーズ</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例：デイリースタンドアップ</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>ほかの会議参加者</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>例：Maya（PM）、Jonas（バックエンド）、Lea（デザイン）</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>あなたの立場</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>例：決済チームのプロダクトマネージャー</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景情報</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>プロジェクト、議題、文字起こしで誤認識されやすい製品名やチーム名など。</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>音声ソース</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>あなたの声は上のマイクから取り込まれます。ほかの参加者の声は、このコンピューターの音声出力から取り込まれます。実際に通話を聞いているデバイス（ヘッドホンなど）を選ぶか、「システムのデフォルト」のままにして現在の出力に従います。3 つの設定はいずれも、次に聞き取りを開始したときに適用されます。</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>あなたの声（マイク）</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>ほかの参加者（システム音声）</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>スピーカーのエコーを除去</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>相手の声がスピーカーから出ている間はマイクを一時停止し、二重に文字起こしされるのを防ぎます。この間、相手と同時に話した内容は拾われません。ヘッドホンを使う場合は不要です。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>聞き取りモードはそれぞれ独自の言語で音声を文字起こしし、出力を書きます。話されている言語には左右されず、自動判別はありません。チャットは入力した言語にそのまま従います。</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>質問は文字起こしの句読点から検出されます。パネルの「自動」ボタンでも切り替えられます。自動回答のたびにアシスタントのエンジンが動くため、バッテリーや API クレジットの消費が増えます。</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>質問に自動で回答</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>相手が質問すると、アシスタントが自動で回答を提案します。「回答」を押す必要はありません。</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>セッション履歴</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>アシスタントのセッションを保存</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>文字起こし、回答、撮影したスクリーンショットはこのコンピューターにのみ保存され、セッションとともに削除されます。</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>ウインドウの不透明度</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>保存済みのセッションは「履歴」で確認・消去できます。</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>履歴を開く</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>セッションの詳細</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>あなたの立場</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>例：シニア Java 開発者、バックエンド経験 8 年</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>ここでの内容は、このセッションでのアシスタントの回答にだけ反映されます。繰り返し使う設定は、設定 ▸ AIアシスタントでテンプレートとして保存してください。</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>テンプレートを管理…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>テンプレートなし</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>例：Java の面接</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>シナリオ</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定例のシリーズ</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>このテンプレートから始めたセッションには自動でこのラベルが付き、1 年分でも 1 つのシリーズとして見つけられます。単発の場合は空欄のままにしてください。</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例：デイリースタンドアップ</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>あなたの立場</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>アシスタントはこの経歴（経験、スキル、視点）に基づいて回答します。</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>例：シニア Java 開発者、バックエンド経験 8 年</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>ほかの参加者</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>あなた以外の参加者は 1 つのチャンネルで取り込まれるため、文字起こしでは声を区別できません。ここで名前を入力しておくと、アシスタントが書く内容の中で参加者を区別できます。</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>例：Priya（PM）、Tom（バックエンド）、Lena（デザイン）</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>追加情報</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>アシスタントに知っておいてほしいこと、してほしいこと（会社、ポジション、強調したい話題や避けたい話題など）。アシスタントへの指示に加わります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新規テンプレート</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>テンプレートを編集</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>聞き取り中… 会話がここに表示されます。</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>聞き取りを開始すると、ここに会話が表示されます。</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>スクリーンショット（未保存）</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>開始したセッションで聞き取りを続けています。クリックするとそのセッションに戻ります。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>アシスタントが通話を文字起こししています。クリックで停止します。</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>聞き取りを続ける</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>この文字起こしの続きから再開します。新しい発言はこの文字起こしに追加されます。</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>聞き取りを開始</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>通話の聞き取りを開始します。</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>画面をキャプチャして、表示中のタスクをアシスタントに見せます</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>前面のウインドウをキャプチャして、その中のタスクをアシスタントに見せます</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>前面のウインドウをキャプチャ</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>予定日時</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>招待者</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>録音日時</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参加者</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>手動で編集</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>作成者</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>名前は最大 {count, plural, other {# 文字}}です。</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>貼り付けた内容が長すぎます。最初の {count, plural, other {# 文字}}に含まれる名前だけを追加しました。</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>会議の参加者を追加</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>クリックしてこの名前を変更</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>例：Maya（デザインリード）、Tom（バックエンド）、Priya（PM）</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>マイクを使用できません。</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane にマイクの使用が許可されていません。</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>充電していません</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>フル充電まで {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>ケース</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>ベータ</translation>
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
        <translation>{count, plural, other {# バイト}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>録音するか確認</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>自動で録音</translation>
    </message>
    <message>
        <source>15 Seconds</source>
        <translation>15 秒</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 秒</translation>
    </message>
    <message>
        <source>1 Minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>確認してから停止</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>1 時間後に確認</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>2 時間後に確認</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>3 時間後に確認</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane は各録音を該当する会議と照合し、ほかの参加者を記入します。情報はすべて、このコンピューターに設定済みのカレンダーから読み取ります。</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane は各録音を該当する会議と照合し、ほかの参加者を記入します。vdirsyncer などの同期ツールがこのコンピューターに保存しているカレンダー（{} 内にカレンダーごとに 1 フォルダ）を読み取り、Korvane 自身がどこかにサインインすることはありません。</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane のカレンダーへのアクセスはオフになっています。</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>{} にカレンダーのフォルダが見つかりませんでした。vdirsyncer などの同期ツールを設定してカレンダーをそこに保存してから、もう一度確認してください。</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>カレンダーが見つかりません。カレンダーアプリでアカウントを追加すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>{} にカレンダーが見つかりません。vdirsyncer などの同期ツールでカレンダーごとに 1 フォルダずつ保存すると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane が会議について確認したり、自動で録音したりすることはありません。アイランドの「会議」ページから手動で録音することはできます。</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>各会議の少し前にカウントダウンで確認し、「今すぐ録音」を押した場合だけ録音を開始します。応答しなければ何も録音されません。</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>各会議の少し前に録音が自動で始まり、Korvane がそのことを表示します。ある会議の録音を 30 秒以内に停止することが 2 回続くと、Korvane はその会議を自動で録音しなくなります。</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>あなたが自分で選んだ会議です。</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>確認を停止しました（2 回スキップされました）。</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>以前にこの会議を録音しています。</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>この会議はスキップされました。</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>会議</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>アクセス</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>カレンダーを接続…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane はカレンダーを読み取ることができます。書き込むことはありません。</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>監視するカレンダー</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>カレンダーのチェックを外すと、個人的な予定が会議と見なされなくなります。Korvane が会議名から推測することはありません（それでは 1 つの言語でしか機能しないためです）。</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>会議の前</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>会議が始まる前</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>待ち時間</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>録音が長引いたとき</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane は必ず先に確認し、録音を続けるかどうか 1 分間の猶予を設けます。録音を続けると答えると、さらに 1 時間待ってから再度確認します。どちらの場合もメモは作成されます。</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>会議が終わったとき</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>予定された会議がないとき</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>個別の会議</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>同じ会議を 2 回スキップすると、Korvane はその会議について確認しなくなります。ほかはすべてこれまでどおりです。</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>学習した内容を忘れる</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>どの会議か明らかな場合だけです。連続する 2 つの会議は通常判別できないため、何も関連付けずにあなたに選んでもらいます。会議が関連付けられていないセッションは 1 クリックで直せますが、間違った会議に関連付けられたセッションは気付かれません。あとから予定を変更・削除しても、作成済みの録音は変わりません。</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>録音停止時に会議を関連付ける</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>オフの場合、カレンダーの名前はこのコンピューター上で動作するモデルにしか渡りません。メールアドレスは一切保存しないため、それ以外に送信されるものはありません。</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>参加者の名前をリモートエンジンに送信</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane は会議の情報を読み取り、録音がどの会議のものかを判断し、メモに参加者を記載します。カレンダーに書き込むことはなく、会議の参加者の名前は、リモートエンジンへの送信を許可しない限り、このコンピューター上のモデルにしか渡りません。</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>会議が始まる前に、Korvane が録音するかどうかを確認します。応答しなければ何も録音されません。この設定はここでいつでも変更できます。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>今はしない</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>カメラミラーを隠す</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>カメラミラーを表示</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>ガイド線</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>カメラミラーの設定…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>カメラへのアクセスを待っています…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane はカメラを使用できません</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>カメラの設定を開く…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>カメラが起動しませんでした</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
</context>
<context>
    <name>CameraMirrorOptionsView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>画面共有では非表示</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>画面共有で表示</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>カメラミラーを移動</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>カメラミラーのサイズを変更</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>ファイルを読んでいます…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>ファイルを探しています…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>プロジェクトを検索しています…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>コマンドを実行しています…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>Web を検索しています…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>ページを取得しています…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>{} を読み込んでいます…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>{} を探しています…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>{} を検索しています…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>{} を実行しています…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>Web で {} を検索しています…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>{} を使用しています…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>コマンドをコピー</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>低（最速）</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>中（バランス）</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>高（より綿密）</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>最高（コード向け）</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>最大（最も遅い）</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>必要条件</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>Claude Code を探しています…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code はインストールされています。チェックがサインインエラーで失敗する場合は、ターミナルで「claude」を一度実行してサインインしてください。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>Claude Code はこのコンピューターにインストールされていません。</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>ターミナルで次のコマンドを実行してインストールし、「claude」を一度実行してサインインしてください：</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>インストール後にこのウインドウを開き直してください。</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Claude からまだ応答がありません。再試行しています…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude が混み合っています。再試行しています…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude のレート制限中です。再試行を待っています…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude でエラーが発生しました。再試行しています…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus は難しい推論に最も強く、Sonnet はより速く答えます。「労力」は、Claude が回答前にどれだけ読み、考えるかを決めます。深さが必要なら上げ、通話中にすぐ答えが欲しいときは下げてください。</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Claude のモデル</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>労力</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude は回答前にこのフォルダを読むため、アシスタントが実際のプロジェクトについて話せます。ファイルへのアクセスは読み取り専用で、Claude は読み取りと検索はできても、書き込みはできません。</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>プロジェクトフォルダ</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>このフォルダはもう存在しません。選び直してください。</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>Claude に読ませるプロジェクトフォルダを選んでください。</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>文字起こしを整形</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>言いよどみや言い直しを取り除き、句読点や大文字・小文字を直します。言葉づかいはそのままです。</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>整形エンジン</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>文字起こしを整形するものを選びます。オンデバイスモデルか、エンジンモデルに登録したモデルのいずれかです。「選択範囲を修正」と「選択範囲を編集」もこのエンジンを使います。</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>例</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>話した内容</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane が入力する内容</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>整形モデルを常に準備</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>起動時にモデルを読み込んでメモリに保持するため、整形付きの音声入力がすぐに始まります。Korvane の実行中はメモリの使用量が増えます。</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>整形を有効にするには、「エンジンモデル」で選択中のエンジンをセットアップしてください。</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>選択したモデルで整形します。結果が話した内容からずれた場合は、元の文字起こしが使われます。</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>このコンピューターにダウンロードしたモデルで整形します。結果が話した内容からずれた場合は、元の文字起こしが使われます。</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>えーと、なんか、あの、会議を会議を木曜日に移したほうがいいと思います、金曜日はほんとに詰まってるので</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>会議を木曜日に移したほうがいいと思います。金曜日はほんとに詰まっているので。</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>画像 {} {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>読み取り専用のツールすべて</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>チェックしたツールのみ</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>コネクタ</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>鉛筆マークの付いたツールは、課題の作成・編集やコメントの投稿など、変更を加えることができます。アシスタントは通話で聞いた内容をもとに回答するため、声に出した言葉で操作が実行されても構わない場合にだけ許可してください。</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>コネクタの許可方法</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>このツールは読み取りだけでなく、変更を加えることができます。</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>読み取り専用をすべて許可</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>このコンピューターに登録されていますが、まだサインインしていません。コネクタを追加しただけでは認可されません。ターミナルで「claude」を実行し、/mcp を開いて認可してから、もう一度ヘルスチェックを実行してください。</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>接続されていますが、そのツールはバックグラウンド実行に届きません。claude.ai で設定したコネクタは、Claude が実行時のツール一覧を確定する時点でまだ接続処理中です。</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>ターミナルでこれを実行し、「claude」を一度実行して /mcp でサインインしてください。その後、ヘルスチェックでツールが見つかります。</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>コネクタはまだ見つかっていません。ヘルスチェックを実行して、このフォルダから使えるものを確認してください。</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>下のコネクタの読み取り専用ツールはすべて許可されます。今後のアップデートでコネクタに追加されるものも含みます。アシスタントは通話で聞いた内容をもとに回答するため、声に出した一言で何を調べるかが決まることがあります。</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude が使えるのは、ここでチェックしたコネクタのツールだけです。回答の途中で使いたくなったものも含め、それ以外はすべて拒否されます。</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, other {読み取り専用 #}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, other {許可 #}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>テキストを入力できなかったため、クリップボードに入れました。</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>整形サーバーに接続できません。</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>先に {} をダウンロードしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM サーバーに接続できません。起動していますか？</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>先に翻訳モデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>先に整形モデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>音声入力を破棄しました。</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>音声が検出されませんでした。</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>マイクへのアクセスが拒否されています。</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>録音するにはマイクへのアクセスが必要です。</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>デスクトップ環境が、このアプリの選択範囲を Korvane に読み取らせません。</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>アプリが切り替わったため、何も修正されませんでした。</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>テキストが長すぎて処理できません。</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>先に Korvane をリマインダーに接続してください。</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>サイズが大きすぎて保存できません。設定全体で使える容量は最大 {} です。何も変更されていません。</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>スクロール領域とスクロールインジケーター</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>音声入力の内容はすべてこのコンピューターに残ります。</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>進行状況：途中、完了、割合不明</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>途中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>割合不明</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>記号ボタン：通常時、押下時</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>インスタントメッセージ</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>デバイスの取り外し</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>電源接続</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>電源切断</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>図</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>図</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>図</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>デフォルトのアプリで開く</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>「{}」に一致する文字起こしはありません。</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Korvane の履歴</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>ファイル {} を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>整形済み</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{} / {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, other {# 語}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>このコンピューターから {count, plural, other {# 件の文字起こし}}を完全に削除します。</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>前のアプリに挿入</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>元の文を隠す</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>元の文を表示（整形前）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>元の文</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>文字起こしの履歴を保存</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>このコンピューターにのみ保存され、アップロードされることはありません。整形や翻訳にクラウドのエンジンを選んだ場合は、処理対象のテキストがそのエンジンに送られます。</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>文字起こしの保持期間</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>文字起こしはまだありません</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>音声入力した内容がここに表示され、あとから探してコピーし直せます。</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>文字起こしを検索</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>文字起こしをすべて消去しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>履歴を書き出せませんでした</translation>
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
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>無音で停止</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>話すのをやめたら自動で録音を停止します。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>話している途中で録音が止まる場合は上げ、周囲の雑音で録音が続いてしまう場合は下げてください。音声が入力メーターの目盛りに届く必要があります。</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>停止までの時間</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>この秒数だけ無音が続くと録音を停止します。</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>最短の発話時間</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>自動停止が働くまでに、少なくともこの秒数は話す必要があります。</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>録音中の Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>効果音を再生</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>テキストの入力</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>貼り付けの代わりに入力</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>速度は遅くなります。貼り付けを禁止しているアプリ向けです。</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>音声入力したテキストをクリップボードに残す</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>オフの場合、Korvane が貼り付けたあとに、それまでコピーしていた内容が元に戻ります。</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>録音をキャンセル</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>停止して入力</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>何もしない</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc で録音を破棄します。文字起こしも入力も行われません。</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc で録音を停止し、ショートカットと同じように話した内容を入力します。</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc は使用中のアプリにそのまま送られ、録音は続きます。</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>未ダウンロード</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, other {# 件の置換}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, other {# 件を保存}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>{} を節約</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>話す言語を固定すると、モデルがほかの言語と取り違えて文字起こしすることがなくなります（英語がウクライナ語と認識されるなど）。「自動検出」は、音声入力ごとに言語を切り替える場合にだけ選んでください。</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>システムのパッケージで提供・更新されます。Korvane はシステムの言語で文字起こしします。</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>話している言語は自動で判別されます。</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>メインディスプレイ</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>オンになっている唯一のディスプレイはオフにできません。</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>このデスクトップ環境ではディスプレイをオフにできません。</translation>
    </message>
</context>
<context>
    <name>DownloadTexts</name>
    <message>
        <source>{}/s</source>
        <translation>{}/秒</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} / {}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>未完了</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>まだありません</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>アイランドに追加</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>「ダウンロード」ページに新しいファイルを表示するフォルダを選びます。</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane が読み取るのは、そこにあるファイルの名前、サイズ、種類と、ダウンロード元のサイトだけです。このコンピューターの外には何も送られません。</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>アイランドにダウンロードを表示</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>下のフォルダに届いたファイル（ダウンロード中のものは残り時間付き）が、画面上部の「ダウンロード」ページに一覧表示され、開いたり、任意のアプリにドラッグしたりできます。</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>アイランドに進行状況を表示</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>ファイルのダウンロード中、画面上部のリングに進み具合が表示されます。ポインタを合わせるとダウンロードを確認できます。</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>ダウンロード完了時に知らせる</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>ファイルが数秒間、画面上部から現れます。アイランドから任意のアプリにドラッグできます。</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>オンデバイスモデル</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma はすべてこのコンピューター上で動作し、テキストがデバイスの外に出ることはありません。下でリモートモデルを選んだ場合を除き、整形、翻訳、選択テキストのツール、AIアシスタントで使われます。</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>両方残しておいても構いません。メモリに読み込まれるのは「使用中」のモデルだけです。</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>以前のバージョンの Korvane のものです。これらを使う機能はありません。</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>リモートモデル</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>Claude Code を追加することもできます。Claude Code は回答前にこのコンピューター上のプロジェクトフォルダを読むため、AIアシスタントが実際のコードについて話せます。Claude Code をインストールしてサインインしておく必要があります。</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>リモートモデルはまだ追加されていません。</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>モデルを追加</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>コンテキスト {}</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} を解放</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>{} のディスク容量が空きます。</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>Ollama や LM Studio などの OpenAI 互換サーバーを、このコンピューター上またはネットワーク上のほかの場所に追加します。テキストは処理のためにそのサーバーへ送られます。完全にオンデバイスで使うには、このコンピューター上（{}）に置いてください。</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · 数秒〜数分</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>エンジンモデルを開く</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>このモデルは、使う前にセットアップが必要です。</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>オンデバイスモデルがまだダウンロードされていません。</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>音声入力したテキストと、修正・編集するテキストは {} に送信されます。</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>翻訳するテキスト（音声入力または選択したもの）は {} に送信されます。</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>通話の文字起こし、質問、スクリーンショットは {} に送信されます。</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>会議の文字起こしとそれについての質問は {} に送信されます。</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>チャットに書いた内容と追加した画像は {} に送信されます。</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>ホームフォルダ</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>「%1」はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新規フォルダ</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダ名</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>名前またはパス</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>おやすみモード</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>運転中</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>通知を減らす</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>パーソナル</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>仕事</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>フィットネス</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>マインドフルネス</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>読書</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>モデルファイルを書き込めませんでした（{}）。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>声を録音するために必要です。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>グローバルショートカットと、結果の貼り付け・入力に必要です。</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>ほかのアプリからの貼り付け</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>話した内容を貼り付けたあと、Korvane がクリップボードを元に戻せるようにします。許可しない場合、入力した言葉はクリップボードに残ります。</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>AIアシスタントと会議メモが、通話中のほかの参加者の声を聞けるようにします。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>アイランドからのスクリーンショットと画面収録、および AIアシスタントに画面を見せるために使います。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>読み取り専用。録音を該当する会議に関連付け、会議の開始前に録音を提案します。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>離席中に終了したタイマーがバナーを表示できるようにします。許可しない場合、Korvane のお知らせは通知一覧で静かに待ちます。</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>X11 セッションはすべてのプログラムにこれを与えています。許可する必要はありません。</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>セッションバス上の通知サーバーがバナーを表示します。許可する必要はありません。</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>PulseAudio の出力モニターが、コンピューターで再生している音を伝えます。許可する必要はありません。</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane は {} 内のカレンダーを読み取ります。</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>このセッションはプログラムにこれを与えていません。Korvane には X11 セッションが必要なので、X11 セッションでログインしてください。</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>{} にカレンダーのフォルダが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>{} を再試行</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>使用可能</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>使用不可</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>{} を確認</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane は {} 後に開き直します。</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>未許可</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>{}を許可</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>インターフェイスの言語</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>Korvane の表示言語を選びます。「システムのデフォルト」はコンピューターの言語に従います。変更すると Korvane が再起動します。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>状態を更新</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>言語を変更するために Korvane を再起動しますか？</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>今すぐ再起動</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>前のページ</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>次のページ</translation>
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
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>ウインドウに合わせる</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>それぞれ数秒間アイランドから表示されます。ポインタを合わせると表示されたままになります。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>電源アダプタを接続または取り外したとき：バッテリー残量と、持続時間。</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>バッテリーが下で選んだ残量に達したとき。電源を外すタイミングの目安に。</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>満充電の目安</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>{} と {} のときに、残り時間とともに表示します。</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>ワイヤレスヘッドフォン</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>接続したときに、バッテリー残量とともに表示します。</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>Caps Lock がオンまたはオフになるたびに表示します。</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>ドライブやカードを接続したときに、取り出しボタンとともに表示します。安全に取り外せるようになったときにも表示します。</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>考えています…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>アプリケーションを探しています…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>アプリケーションがインストールされていません。</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>アプリのメニュー</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>このコンピューターにありません</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>アイランドから削除</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>今すぐ開く</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>すべてのアプリ</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>このコンピューターにありません</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>クリックで開く · ドラッグで並べ替え · 右クリックでその他</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>アイランドから削除</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>入力して検索</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>クリックして検索</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>入力したキーでアプリを検索します。Esc で検索を消去し、もう一度押すとアプリ一覧に戻ります。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>ほかのプログラムがキーボードを占有しています。クリックして再試行してください。</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>クリックしてアプリ名を入力（日本語でも英語でも）</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter で追加・削除 · Esc で戻る</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>クリックでアプリを追加・削除</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>アプリをワンクリックで</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>よく使うアプリを追加しましょう。クリックすると開きます。すでに開いている場合は前面に表示されます。</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>お気に入りのアプリを追加</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>アプリを検索</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>追加済み</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>アプリを探しています…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>このバージョンの Korvane には「アプリ」ページが含まれていません。</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>アイランドに追加</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>「アプリ」ページ（アイランド中央のすぐ右にあるボタン）でクリックすると、アプリが開くか前面に表示されます。そこでドラッグすると順序を変えられます。</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>アプリはまだありません。ここで追加するか、アイランドの「アプリ」ページの「追加」で追加してください。</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>このコンピューターにありません</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>このコンピューターにありません</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>今すぐ開く</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>アプリをワンクリックで</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>AIアシスタントが聞き取り中（長押しで停止）</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>AIアシスタント（長押しで聞き取りを開始）</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>タブを選択</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>マイクオン</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{}を停止</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AIアシスタントの設定…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>マイクオン</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>デバイスなし</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>ワイヤレスのヘッドホン、キーボード、マウスは、接続するとここに表示されます。</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>修理サービス推奨</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>省電力モード</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>充放電回数</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>消費電力</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>電源アダプタ</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>デバイスなし</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>このコンピューター</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>ホバー</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>押下</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>コントラストを上げる</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>動きを減らす</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>キーボードフォーカス</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>角丸</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>タブ</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>カプセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>サーフェス</translation>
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
        <translation>結果</translation>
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
        <translation>x の 2 乗</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>x の 3 乗</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>x の y 乗</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>1 つ目の値を 2 つ目の値で累乗（または ^ キー）</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>x の y 乗根</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>値の平方根を計算（または Alt+V）</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>サイン</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>アークサイン</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>コサイン</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>アークコサイン</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>タンジェント</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>アークタンジェント</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>自然対数</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e の x 乗</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>常用対数</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 の x 乗</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>逆数</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>x の階乗</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>値の階乗を計算（または ! キー）</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>左かっこ</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>右かっこ</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>円周率</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>円周率（3.14159…）を入力（または p キー）</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>𝑒（2.71828…）を入力</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>符号を変更</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>値の符号を変更（または Alt+マイナス [-]）</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>パーセント（または % キー）</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>割り算</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>割り算（または / キー）</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>掛け算</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>掛け算（または * キー）</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>引き算</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>引き算（または - キー）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>足し算</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>足し算（または + キー）</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>イコール（または Enter キー）</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>オールクリア</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>すべて消去（または Esc キー）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>最後に入力した数字または演算を削除（長押しですべて削除）</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>第 2 機能</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>一部のボタンの別の機能を表示</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>角度の単位をラジアンに変更</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>角度の単位を度に変更</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>小数点</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorPage</name>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>0 で割ることはできません</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>実数ではありません</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>大きすぎて表示できません</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>計算が完了していません</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力中</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>入力を許可</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>クリックして入力</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>入力したキーは計算機に送られます。表示が空のときに Esc を押すか、ほかの場所をクリックすると元に戻ります。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>ほかのプログラムがキーボードを占有しているため、Korvane は入力を受け取れません。クリックして再試行してください。</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>計算機に入力：数字、+ − × ÷、Enter で =、↑ で直前の計算</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>作業中のアプリに結果を入力（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>結果を {} に入力（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>クリックして {} を使う</translation>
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
        <translation>度</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>ラジアン</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>履歴なし</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>結果をコピー</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>数値を貼り付け（Ctrl+V）</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>結果をコピー（Ctrl+C）</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>結果をコピー</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>カメラがオンになるのは、ミラーが画面に表示されている間だけです。このコンピューターがロックされている間はオンになりません。録画や保存は一切行われません。キーボードショートカットは設定 ▸ ショートカットにあります。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>カメラが接続されていません</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>鏡のように映します。通話相手には、これまでどおり正しい向きで映ります。</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>ガイド線</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>画面を 3 分割する線です。通話前に自分の位置を合わせるのに使います。</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>カメラへのアクセス</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>初めてミラーを開いたときに確認されます</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>カメラがあなたのアカウントを拒否しています。自分を video グループに追加してから、ログアウトしてもう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>アイランドの下に戻す</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>カメラミラーを表示</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>カメラミラーを隠す</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>このスクリーンショットはもう使えません</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>スクリーンショットなし</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>スクショ履歴はオフ</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>収録を停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>収録中</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>範囲を収録</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>収録を保存しています…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>デザインレビュー</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane に質問…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>クリップボードの画像を追加（Ctrl+V）</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>クリップボードの画像を追加</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>前面のウインドウをキャプチャして、Korvane に内容を見せる</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>画面をキャプチャして、Korvane に内容を見せる</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>前面のウインドウをキャプチャ</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>何でも質問してください。会話はここに表示されます。</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>別のセッションで回答を仕上げています…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>考えています…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane に質問…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>質問の %1 行目</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>ローンチについて何を決めましたか？</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane は別の回答を仕上げています…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>画像を追加しています…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>画像を追加</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>新しいチャット</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>チャット履歴</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>チャットを検索</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>検索をクリア</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>チャットはまだありません</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>「{}」に一致するチャットはありません。</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>最新のメッセージへ移動</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>スクリーンショット（未保存）</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane に質問…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>前の質問</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>次の質問</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtons</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>未読：{}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>期限：{}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>画面共有では非表示です。アイランドと AIアシスタントはあなたにしか見えません。クリックすると表示します。</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>画面共有で表示されています。ほかの人にもアイランドと AIアシスタントが見えます。クリックすると非表示にします。</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>画面共有で非表示にする</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>ホバー</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>このクリップはもう使えません</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>この画像にテキストは見つかりませんでした</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>テキストをコピーできませんでした</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>コピーしました — このデスクトップでは Korvane が貼り付けを入力できません</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>クリックして貼り付け</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>クリックして貼り付け、またはアプリにドラッグ</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>クリックしてコピー、またはアプリにドラッグ</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>{} から</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>プレーンテキストとして貼り付け</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>リンクを開く</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>テキストを読み取っています…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーされていません</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>ピン留めしたクリップはありません</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>まだ何もありません</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>クリップをピン留めすると、削除するまでここに残ります。</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>何かをコピーすると、ここに表示されます。</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>クリップボード履歴は一時停止中です。</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>コピーした内容の履歴を残す</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>コピーしたテキスト、リンク、画像、ファイル、色がこのコンピューター上に保存され、クリックひとつで貼り付け直せます。パスワードが保存されることはありません。</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>クリップボード履歴をオンにする</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>Korvane にクリップボードの読み取りを許可</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>このセッションでは、プログラムがコピーした内容を読み取れません。Korvane は X11 セッションで履歴を残します。履歴を残すには X11 セッションでログインしてください。</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>除外するアプリ</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>ピン留めしたクリップは、削除するまで残ります。</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>クリップボードの履歴を残す</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>コピーしたテキスト、リンク、画像、ファイル、カラーは、このコンピューター上のアイランドの「クリップボード」ページに残ります。パスワード（パスワードマネージャーが機密扱いにしたもの）は残りません。</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>クリップボードへのアクセス</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>クリップの保持期間</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 時間</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 日</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 日</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>無期限</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>クリップをクリックしたとき</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>貼り付ける</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>コピーする</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>履歴を消去…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>クリップボードの履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>ピン留めされていないクリップはすべて、このコンピューターから削除されます。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>これらのアプリでコピーしたものは残りません。パスワードマネージャーは最初からリストに入っています。</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>古いクリップ</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>新しいクリップ</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>コンパクトなカード</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>大きなカード</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>クリップボード履歴を一時停止</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>クリップボード履歴を再開</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>このセッションでは、Korvane がコピーした内容を読み取れません。履歴は X11 セッションで残せます。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>ピン留めしていないクリップをすべて削除します</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>クリックして貼り付け</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>クリックしてコピー</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>まだ何もコピーされていません</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>クリップボード履歴はオフです。</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>クリップボード履歴は一時停止中です。</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>コピー形式</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>取得した色は {} でコピーされます</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>取得した色を {} でコピー</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>%1 をコピー</translation>
    </message>
</context>
<context>
    <name>IslandColorHistoryColumn</name>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>ピン留めしていない色をすべて削除します</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>画面上の任意の場所から色を取得</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>色を表示</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>カラーピッカー（クリックで色を取得、長押しで保存した色）</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>コピー形式</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>選んだ色を毎回コピー</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>クリックした瞬間に、上で選んだ形式で色がクリップボードに入ります。</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>16 進数を小文字で</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>多くのスタイルシートと同じように、16 進数のコードを小文字で書きます。</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>選んだ色をアイランドに表示</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>色とその値を示すカードが、数秒間アイランドから表示されます。</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>カラー履歴を消去…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>カラー履歴を消去しますか？</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>ピン留めされていない色はすべて「カラー」ページから削除されます。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴を消去</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>色の取得に許可は要りません。ポインターが十字になり、Korvane が見るのはクリックした色だけです。キーボードショートカットは設定 ▸ ショートカットにあります。</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>色はまだなし</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>もう一度取得</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>画面上の任意の場所から色を取得</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>すべての色</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>取得したすべての色を、すべての形式で</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>{} でコピーしました</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>値をクリックするとコピーします</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>sRGB の範囲外です。HEX、RGB、HSL、HSB では最も近い sRGB の色になります。Display P3、OKLCH、Swift の形式では正確に保持されます。</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>クリックして {} でコピー</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>色はまだありません</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>画面上の任意の場所から色を取得できます。取得した色はすべてここに保存され、どの形式でもコピーできます。</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1 — WCAG AAA に適合</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1 — WCAG AA に適合</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1 — 大きな文字のみ（WCAG AA）</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1 — テキストには低すぎます</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>白い文字</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>黒い文字</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>編集中…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>リマインダーを追加中…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>聞き取り中（クリックで停止）</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>音声入力（長押しでクイックコントロール）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>マイクがミュートされています</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>IslandDictationStrip</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>ディスプレイをオフにできませんでした</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>Korvane で暗くしています</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>このディスプレイは明るさを直接設定できないため、Korvane が代わりに画面を暗くします。</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>このディスプレイの明るさは変更できません。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>オフのままにする</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, other {# 秒後にオン}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>オフにします。ウインドウはほかのディスプレイに移動します。ここでオンにするか、Korvane を終了すると再びオンになります。</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>ディスプレイが見つかりません</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>Korvane が表示できるディスプレイがデスクトップ環境から報告されていません。ディスプレイは接続するとここに表示されます。</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>{} の明るさ</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>{} をオフにする</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>{} をオンにする</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>ディスプレイをスリープ</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>すべてのディスプレイがスリープします。ポインタを動かすかキーを押すと復帰します。</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>ディスプレイの設定…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>ディスプレイの配置と解像度は設定で変更できます。</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>夜間モード</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>このファイルはもうありません</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>ファイルをコピーできませんでした</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>リンクをコピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>リンクをコピーできませんでした</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>ゴミ箱に移動しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>ゴミ箱に移動できませんでした</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>このファイルはまだダウンロード中です</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>ダウンロードを停止</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>ビデオ</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>書類</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>クリックで開く、またはアプリにドラッグ。Ctrl+クリックでファイルマネージャーに表示します。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>ダウンロードのメニュー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>ダウンロードリンクをコピー</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>ダウンロードを停止</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>ゴミ箱に移動</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>{} が見つかりません</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane は {} を参照できません</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>まだ存在しないか、移動・名前の変更・取り出しが行われました。フォルダが見つかり次第、Korvane に表示されます。監視するフォルダは設定 ▸ アイランド ▸ ダウンロードで選べます。</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane にこのフォルダの読み取りが許可されていません。監視するフォルダは設定 ▸ アイランド ▸ ダウンロードで選べます。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>届いたダウンロードをすぐに確認</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>ダウンロードフォルダに届いたファイル（ダウンロード中のものは速度付き）がここに表示され、開いたり、任意のアプリにドラッグしたりできます。</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>ダウンロードを表示</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>{} を確認しています…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>すべてのフォルダ</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>ダウンロードはまだありません</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>{} に届いたファイルがここに表示されます。ダウンロード中のものも表示されます。</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>ダウンロード中：{}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>新しいファイル</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>アイコンで表示</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>リストで表示</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>クリックで開く、またはアプリにドラッグ。Ctrl+クリックでファイルマネージャーに表示します。</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>届いたファイルをすぐに確認</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>まだありません</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>スクリーンショットのカード</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>1 項目をドラッグ中</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>3 項目をドラッグ中</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>絵文字が見つかりません</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>よく使う絵文字を消去</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>よく使う絵文字</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>スマイリーと人々</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>動物と自然</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>食べ物と飲み物</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>アクティビティ</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>旅行と場所</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>記号</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>旗</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>デフォルトの肌の色</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>明るい肌の色</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>やや明るい肌の色</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>中間の肌の色</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>やや濃い肌の色</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>濃い肌の色</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>入力して検索</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>クリックして検索</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>入力したキーで絵文字を検索します。Esc で検索を消去し、もう一度押すとキーボードを元に戻します。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>ほかのプログラムがキーボードを占有しています。クリックして再試行してください。</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>クリックして探したいものを入力（普段使う言語でも英語でも）</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter で挿入 · Shift+Enter で追加 · Ctrl+C でコピー</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>クリックで挿入 · Shift+クリックで追加 · Alt+クリックでコピー</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>絵文字を検索</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>肌の色</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>クリックで挿入 · Shift+クリックで追加 · Alt+クリックでコピー</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>絵文字を読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>フローティングカード</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>今日の午後の予定は？</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>14:00 にデザインレビュー、16:30 に Priya さんとの通話があります。</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>通話を明日の朝に移動して。</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>完了しました。通話は明日の 9:30 になりました。</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>ありがとう！</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>集中モードを選択</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>おやすみモード（長押しで集中モードを選択）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{}がオンです（クリックでオフ）</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>システム設定で {} を設定</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} をオフにする</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>おやすみモード</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>{} をオフにする</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>ホームのウィジェット、その順序とサイズを選びます。</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>ホームを Korvane の初期状態に戻します。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>先に設定で {} をオンにしてください</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>{} をホームから削除</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>すべてのウィジェットがホームにあります</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>その他のウィジェット</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>ドラッグで並べ替え · − で削除 · + で追加</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>ホームをリセットしますか？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>下のウィジェットの + をクリックすると、ホームに追加されます。</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>ホームにウィジェットがありません</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>よく使うものを追加すると、アイランドを開くたびにひと目で確認できます。</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>{} を開く</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>アイランドのホームページに、この順序で表示されるウィジェットです。ドラッグして並べ替えるか、アイランドのページの末尾にある「ウィジェットを編集」をクリックしてください。</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>オンにする…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>オフになっています。</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>「次の予定」ウィジェットには、Korvane がすでに確認しているカレンダーから、参加中の会議またはこれから参加する会議が表示されます。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>ロック画面はコンピューターの前にいる誰にでも見えるため、クリップボード、通知、ダウンロード、チャットなどプライベートな内容を含むウィジェットは表示されません。デスクトップでしか使えないツールも表示されません。コンピューターはアイランドの南京錠でロックできます。</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>ロック画面にウィジェットを表示</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>このコンピューターがロックされている間、ホームのウィジェットが同じ順序で時計の下に表示され、ホームと同じように使えます。ページを開く、通話に参加するなどデスクトップが必要な操作は、ロックを解除するとすぐに実行されます。</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>充電していません</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>安全に取り外せます</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>取り出せませんでした</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>メモができました</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>議事録ができました</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>文字起こしができました</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>チャプターができました</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>会議の終了に合わせて停止しました</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>長時間の録音のため停止しました</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock オン</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock オフ</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>マイクはオン</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {# 件のリマインダー}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>時間を選択</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>スリープ防止（長押しで時間を選択）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>アクティブと表示中（クリックで停止）</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>このコンピューターのスリープを防止中（クリックで停止）</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>停止するまで、アクティブと表示</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>残り {}、アクティブと表示中</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>アクティブを維持</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>スリープ防止の設定…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>スリープ防止がオンの間、Slack や Teams などのアプリにはアクティブと表示されます</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>「アクティブを維持」をオンにして「スリープ防止」を使っている間は、このコンピューターの自動ロックもかかりません。「スリープ防止」はアイランドのカップのアイコンです。</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>アクティブを維持</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>スリープ防止がオンの間、Slack や Teams などのアプリにはアクティブと表示されます</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>アクティブと表示中</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>停止するまで</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockButton</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>時間を選択</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>キーボードをロック（長押しで時間を選択）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>キーボードをロック中（クリックで解除）</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>ロック解除まで</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>そのまま押し続けてください…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>画面を掃除</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>拭いている間、すべての画面を黒くしてキーボードをロックします</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>Esc を長押しでロック解除</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>ロック解除まで</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>キーボードのロックを解除</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>「音声入力」はアイランドのツールの先頭にあり、長押しするとクイックコントロールが開きます。AIアシスタントは上の列の「チャット」と「会議」の後ろにあります。</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>音声入力をアイランドに表示</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>音声入力中は、Korvane が聞き取っていること（操作に応じた色で）、処理中であること、完了したことがアイランドに表示されます。ポインタを合わせると停止やキャンセルができます。表示先のアイランドやピルがない場合は、フローティングインジケーターが使われます。</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>会議と AIアシスタント</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>「チャット」の隣にある「会議」ページが、会議メモの場所です。その日の会議とそれ以前のすべての会議が、メモ、文字起こし、セットアップとともに表示されます。このページの内容は画面共有に映りません。また、アイランドが会議について確認している間や何かを録音・収録している間は、Korvane を映すことを許可していても、アイランドは画面共有や収録に映りません。</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>次の会議までのカウントダウン</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>会議の 5 分前から、アイランドがカウントダウンします。ポインタを合わせると、通話に参加したり録音したりできます。</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>会議についてアイランドで確認</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>会議の開始時に録音するかどうか、終了後に停止するかどうかを、通話の「参加」ボタンとともにアイランドから確認します。メモができあがるとアイランドで知らせます。オフにすると、確認は専用のウインドウで行われ、それ以外は通知リストで知らせます。</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>AIアシスタントをアイランドに表示</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>アシスタントが聞き取っている間、そのことと経過時間がアイランドに表示されます。ポインタを合わせると、自分側のミュート、アシスタントを開く、停止ができます。</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>音量と明るさ</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>明るさは、ポインタがあるディスプレイで変わります。内蔵ディスプレイ、対応していればケーブル経由でほかのモニター、それ以外は画面を暗くして調整します。キーボードのバックライトはデスクトップ環境のポップアップのままです。</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>音量と明るさをアイランドに表示</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>音量キーと明るさキーのレベルを、デスクトップ環境のポップアップの代わりにアイランドに表示します。Alt+Shift を押しながらキーを押すと、4 分の 1 段階ずつ変わります。</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>画面をロック</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>ロックを解除して続ける</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>歌詞を探しています…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>インストゥルメンタル</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>この曲の同期歌詞はありません</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>歌詞を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>歌詞を表示</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>歌詞を再読み込み</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>歌詞は無料の歌詞サイト {} で検索されます。サイトに伝わるのは、曲名、アーティスト、アルバム、曲の長さと、問い合わせている Korvane のバージョンだけです。</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>アートワークのない曲のアートワークは {} で検索され、曲名、アーティスト、あなたの地域が伝わります。</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>このコンピューター</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>バー</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>ドット</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>カプセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>A Long Title Stays on One Line</source>
        <translation>長いタイトルは 1 行に収まります</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>今日 · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>昨日 · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>明日 · {}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingCaptureControl</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop recording — the notes are written as soon as it has stopped</source>
        <translation>録音を停止（停止するとすぐにメモが作成されます）</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>開始したセッションで聞き取りを続けています。クリックするとそのセッションに戻ります。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>このセッションに会議を録音</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>録音を続ける</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>この文字起こしの続きから再開します。新しい発言はこの文字起こしに追加されます。</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>あなたの声は文字起こしされていません（クリックでミュート解除）</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>マイクオフ</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>あなたの声を文字起こししています（クリックでミュート）</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>マイクオン</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>開始時に、録音するかどうか Korvane が確認します。</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>開始時に Korvane が録音します。</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>未録音</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>何も録音されませんでした。</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>その時間の録音はありますが、この会議に関連付けられていません。</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>この会議について質問…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>この回答について質問</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>質問</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>関連付け</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>スクリーンショットを削除</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>{} に編集</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>作成：{}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>このメモをコピー</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>この議事録をコピー</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>この文字起こしをコピー</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>このチャプターをコピー</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>前のメモ</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>次のメモ</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>手動で編集（名前の修正、行の削除、モデルが拾い損ねた内容の追加など）</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>Markdown として保存…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>まとめはここに表示されます。録音を停止したとき、または上のボタンでいつでも作成できます。</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>別のセッションで回答を仕上げています…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown（「コピー」と「保存」で出力される内容そのもの）</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>変更を破棄して、モデルが作成した版に戻します</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>「{}」を保存できませんでした：{}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request}：このモデルのコンテキストより長いため、{count, plural, other {# 回}}に分けて読み込みました。ウィンドウの大きいモデルなら 1 回で済みます。</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>会議をまとめる</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>メモの形式</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, other {# 回}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>今すぐ録音</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>録音を続ける</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>実際のサイズで開く</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>スクリーンショットを削除</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>前の録音</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>次の録音</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>このセッションにラベルを付ける</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>ゲスト：{}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>録音は自動で開始されました。この会議は自動録音に設定されています。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>デフォルトとして保存</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>新しい会議をこのセットアップで始めます。このセッションにもそのまま残ります。</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>デフォルトを使用</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>新しい会議の初期セットアップに戻し、このセッション独自のセットアップを破棄します。</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会議の出力</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>録音を停止したとき、およびメモの上のボタンを押したときに Korvane が作成する内容です。</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>メモの形式</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>講義には決定事項も担当者もありませんが、会議にはあります。自動のままにすると、各セッションはその性質に合わせて読み取られ、どの形式を使ったかがメモに記されるので、判断が違っていても 1 回の変更で直せます。</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>ほかの会議参加者</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>カレンダーから</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>招待のほかの参加者について、カレンダーに名前がありませんでした</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>会議本来の参加者リストに戻す</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya（デザインリード）、Tom（バックエンド）、Priya（PM）</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>あなたの立場</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>例：決済チームのプロダクトマネージャー</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景情報</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>プロジェクト、議題、文字起こしで誤認識されやすい製品名やチーム名など。</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定例のシリーズ</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例：デイリースタンドアップ</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>新しい会議には自動でこのラベルが付き、1 年分のデイリーも 1 つのシリーズとして見つけられます。単発の会議なら消去してください。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>会議の関連付けを解除</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>この会議ではありません。このセッションの関連付けを解除</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>会話の言語</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>モデルを管理…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>このセットアップはこのセッション専用です。新しい会議はデフォルトから始まります。デフォルトは設定 ▸ AIアシスタントで変更できます。</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>アシスタントの設定…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{} / {}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>招待の一部にカレンダー上の名前がありません。メモにはリストが不完全であることが伝えられるため、ここに名前があるというだけでアクションアイテムが割り当てられることはありません。</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>あなた以外の全員が 1 つのチャンネルで取り込まれるため、文字起こしでは声を区別できません。アクションアイテムの担当者を示せるのは、これらの名前があるからです。メモでは、会議の中で実際にその人の名前が出た場合にだけ使われます。</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>マイデフォルト</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>この会議</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>このセッションはまだセットアップされていないため、デフォルトに従います。ここで何かを変更すると、このセッション独自のセットアップになります。</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>このセットアップはこのセッション専用です。新しい会議のデフォルトは変わりません。</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>{} 後</translation>
    </message>
    <message>
        <source>started</source>
        <translation>開始済み</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>「会議」ページを開く</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>録音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>あなた以外の全員の声を聞き取っています。自分の発言もメモに含めるには、マイクをオンにしてください。</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>聞き取りを開始すると会議を録音します。マイクをオンにするまで、あなたの声はオフです。</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>聞き取り中… 会議の内容がここに表示されます。</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>聞き取りを開始すると、ここに会議を録音します。</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>前面のウインドウをキャプチャして、その中のタスクをアシスタントに見せます</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>画面をキャプチャして、表示中のタスクをアシスタントに見せます</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>文字起こしをコピー</translation>
    </message>
</context>
<context>
    <name>IslandMeetingWriteButton</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop writing the notes — nothing is kept</source>
        <translation>メモの作成を停止（何も保存されません）</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>その他のまとめ</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>メモを作成しています…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>メモはまだありません</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>未録音</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>{} 後</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, other {# 件の録音}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>録音した会議のメモがここに表示されます。</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>会議を録音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>会議の履歴</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>前の日</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>次の日</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>会議はありません。</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>カレンダーを接続すると、ここに会議が表示されます。</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>すべてのマイクがミュートされています（クリックで解除）</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>すべてのマイクをミュート（長押しでその他）</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>音声入力に使うマイク</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>使用中のアプリ</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>マイクを使っているアプリはありません</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>マイクはオン</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>すべてのアプリで無音になります</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>すべてのアプリで一度にミュート</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>すべてのアプリで無音になります</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} は無音になっています</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} は無音になっています</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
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
        <translation>ディスク</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>測定中…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>サウンドミキサー</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>ミュージックの音量</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>プレーヤーを表示</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>{} で表示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>音楽プレーヤーを開く</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>再生中の曲を表示</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>音楽の再生中、アイランドの周りの細いストリップに曲が表示されます。ポインタを合わせるかクリックすると詳細が表示されます。</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>アートワークをオンラインで検索</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>プレーヤーがアートワークを送らない曲は、{} でアートワークを検索します。検索先には曲名とアーティスト名が送られます。「再生中の曲を表示」がオンのときだけです。アートワークがある曲は、どちらの場合もそれを表示します。</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>同期歌詞</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>歌詞は無料の歌詞サイト {} で検索します。送られるのは曲名、アーティスト、アルバム、曲の長さと、問い合わせている Korvane のバージョンだけです。</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>音楽へのアクセス</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
</context>
<context>
    <name>IslandNoticeView</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notification from {}</source>
        <translation>{} からの通知</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>充電していません</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>電源に接続しました</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>バッテリー駆動</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>電源アダプタを外せます</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>取り出す</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>安全に取り外せます</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>取り出せませんでした</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} はまだ使用中です</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>ダウンロード完了</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>Caps Lock オン</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>Caps Lock オフ</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>マイクはミュート中</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>マイクはオン</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>オフのままにする</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>計算中…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>フル充電まで {}</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · 接続済み</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsPage</name>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Notifications at the Top of the Screen Are Off</source>
        <translation>画面上部の通知はオフです</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>通知はありません</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>オンにすると、アプリの通知が画面上部に表示され、Korvane を終了するまでここで確認できます。通知はこのコンピューター上で読み取られ、送信されることはありません。</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>画面上部に表示された通知は、Korvane を終了するまでここに一覧表示されます。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>すべて既読にする</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>未読：{}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未読</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>未読にする</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>既読にする</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>隅に表示したままにするアプリ</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>表示される内容は、引き続きデスクトップ環境のおやすみモードの設定で決まります。返答を待つアラート、音声入力中やアイランドが開いている間に届いた通知は、画面の隅に表示されます。通知がディスクに書き込まれることはなく、アイランドは通知を画面共有に映しません。</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>通知をアイランドに表示</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>アプリのバナーがアイランドから表示されます。デスクトップ環境は自身のシェル内に独自のバナーを描画し、Korvane はそれを移動できないため、画面の隅にも表示されます。アイランドでバナーをクリックすると開き、ポインタを合わせると表示されたままになります。</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>アプリのバナーが、画面の隅ではなくアイランドから表示されます。クリックすると開き、ポインタを合わせると表示されたままになります。</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>通知のリストを残す</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>アイランド中央の右にあるベルで、Korvane の起動後に届いたすべての通知を新しい順に開けます。未読の通知には印が付くので、一度に複数届いても見落としません。メモリー上にだけ保持され、Korvane を終了するとリストは空になります。</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>これらのアプリの通知は、デスクトップ環境のバナーのまま画面の隅に表示されます。たとえば、バナーから返信することが多いアプリに。</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>新着はありません</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>サウンドミキサー</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>再生していません</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>サウンドミキサー</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>IslandPlaylistPicker</name>
    <message>
        <source>Playlists</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>再生できませんでした</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>プレイリストを読み込んでいます…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>プレイリストを読み込めませんでした。</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>プレイリストはまだありません。先に音楽プレーヤーで作成してください。</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>プレイリストはまだありません。先に {} で作成してください。</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>{} を再生中</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>Free</source>
        <extracomment>Where the island is on the screen: wherever the user drags it.</extracomment>
        <translation>自由</translation>
    </message>
</context>
<context>
    <name>IslandQuickControlsPage</name>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>Korvane に質問…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>表示/非表示</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>ピン留めを外す</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>画面を収録（長押しでその他のオプション）</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>収録を開始しています（クリックでキャンセル）</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>収録を一時停止中（クリックで停止して保存）</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>収録中（クリックで停止して保存）</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>収録を保存しています…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>画面収録の設定…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>クリックを表示</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>停止して保存</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>停止して破棄</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>収録を保存しています…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>プライバシーの設定を開く…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>フォルダを変更…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>フォルダを表示</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>収録中…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>マイク：オン</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>マイク：オフ</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>システム音声：オン</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>システム音声：オフ</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane には画面収録の許可が必要です</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>このセッションでは、プログラムが画面を読み取れません。Korvane は X11 セッションで画面を収録します。X11 セッションでログインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane はマイクを使用できません</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>マイクが接続されていません。マイクを接続するか、マイクなしで収録してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>画面を収録できませんでした</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>収録中に問題が発生しました。何も保存されていません。</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane が保存できない場所：</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>そのフォルダへの書き込み権限をユーザーに与えるか、設定 ▸ アイランド ▸ 画面収録で別のフォルダを選んでください。何も収録されていません。</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>そのフォルダへの書き込み権限をユーザーに与えてから、もう一度お試しください。何も収録されていません。</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>任意のアプリにドラッグ</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>クリックで再生、または任意のアプリにドラッグ</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF の準備完了</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>GIF を作成</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>削除（収録はゴミ箱に移動します）</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>収録の保存先：</translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}：オン</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}：オフ</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>すべて完了</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {# 件のリマインダー}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, other {ほか # 件…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>新規リマインダー</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>新しいリマインダー（例：「明日 5 時にアンに電話」）</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>日付なし（下で時刻を選択）</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>リマインダーを設定しました</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>スヌーズ中</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>日時を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>未完了に戻す</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>完了にする</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane はリマインダーを参照できません</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>リマインダーをアイランドに</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane はリマインダーのフォルダを読み取れません。フォルダを読み取れる状態にすると、リマインダーが再びここに表示されます。</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>期限の来たものを確認してチェックを付けたり、入力や音声でリマインダーを追加したりできます。すべてカレンダーファイルとしてリマインダーのフォルダに保存されるので、ほかのカレンダーアプリからも見えます。</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>リマインダーのフォルダを表示…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>リマインダーに接続</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>今日が期限のものはありません</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>予定はありません</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>覚えておくことはありません</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>上に入力するか、どこでも {} を押して話してください。</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>上に入力してください。日時を含めると、その日時に設定されます。</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, other {過去 # 日間に完了したものはありません}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane はリマインダーを 1 件ずつファイルとしてこのコンピューターに保存します。保存先のフォルダは、カレンダーアプリやスマートフォンと同期できます。</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>リマインダーへのアクセス</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>リマインダーに接続</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>リマインダーのフォルダを読み書きできません。フォルダの所有者があなたになっているか確認してください。</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>オフにしたリストはリマインダーに残りますが、アイランドでは除外されます（ページ、ウィジェット、期限のお知らせ）。</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>デフォルトのリスト</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>新しいリマインダーの追加先</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>リマインダーの期限になったとき</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>アイランドに表示</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>完了やスヌーズがワンクリックでできます。</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>サウンドを再生</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>リマインダーがアイランドから表示されるときに、短いチャイムを鳴らします。</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>音声で追加</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>キーを押し、覚えておきたいこととその日時を話して、もう一度キーを押します（話している間キーを押し続けても構いません）。Korvane が話すどの言語でも使え、認識した内容が「取り消す」ボタンとともにアイランドに表示されます。</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>明日 5 時にミアに電話</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>20 分後に洗濯物を取り込む</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>毎週月曜 9 時にレポートを送る</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>金曜に家賃を払う</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>変更…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>リマインダーを開く</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>期限の来たものを確認してチェック</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>リマインダーに接続</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>期限の来たものはありません</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>完了にする</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>期限の来たものはありません</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>リマインダーを読み込んでいます</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>何も開きませんでした：ファイルマネージャーがインストールされていません</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>ファイルマネージャーでフォルダを開けませんでした</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>{} に保存しました</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane には {} に保存する権限がありません</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>スクリーンショットを保存できませんでした</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>この画像にテキストは見つかりませんでした</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>このスクリーンショットはもう使えません</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>{} に保存しました（{} の代わりに）</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>収録の隣に GIF を保存しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>GIF を作成できませんでした</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>この収録はもう見つかりません</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>収録を破棄しました</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>まだコピーするものがありません</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>クリップボードに数値がありません</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>クリップボードの数値が長すぎます</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>{} が見つかりませんでした</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>{} を開けませんでした</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} がオンです</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>先にシステム設定で {} を設定してください</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>このコンピューターには「{}」の集中モードがありません</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>集中モードはオフです</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>集中モードを変更できませんでした</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>コピーしました — このデスクトップでは Korvane が貼り付けを入力できません</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>このディスプレイはキャプチャできません。Korvane がキャプチャできるのは X11 セッションです。スクリーンショットや収録を行うには X11 セッションを開始してください。</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>収録中は、アイランドに赤い点と経過時間が表示されます。ポインタを合わせると、一時停止、停止、破棄ができます。</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>マイクを録音</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>収録にあなたの声を重ねます（音声入力と同じマイクを使います）。</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>システム音声を録音</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>このコンピューターで再生中の音声です。Korvane 自身のサウンドは含まれません。</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>クリックを表示</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>クリックした場所にリングを表示します。チュートリアルやバグ報告に便利です。</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>収録前にカウントダウン</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>準備のための 3 秒間を、画面とアイランドでカウントダウンします。</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>その他のオプション</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>スクリーンショットを撮影しています（クリックでキャンセル）</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>スクリーンショット（長押しでその他のオプション）</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>テキストをコピーしました</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>クリックでマークアップ、または任意のアプリにドラッグ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>保存先：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>画面にピン留め</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>テキストをコピー</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>削除（保存したファイルはゴミ箱に移動します）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>テキストが見つかりません</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>画面のその部分に読み取れる文字がありません。もっと広い範囲を選択してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>スクリーンショットを撮れませんでした</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>画面のキャプチャ中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane には画面収録の許可が必要です</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>このセッションでは、プログラムが画面を読み取れません。Korvane は X11 セッションでスクリーンショットを撮ります。X11 セッションにログインしてから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>古いスクリーンショット</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>新しいスクリーンショット</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>{}後に画面全体をキャプチャ</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>キャプチャ</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>最近のスクリーンショットを消去</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>このページから削除します。フォルダに保存されたスクリーンショットはそのまま残ります。</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>最近のスクリーンショットを残す</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>スクリーンショットをクリップボードにコピーします（クリックで停止）</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>すべてのスクリーンショットをクリップボードにコピー</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>スクリーンショットを {} に保存します（クリックで停止）</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>すべてのスクリーンショットを {} に保存</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>スクリーンショットなし</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>撮ったスクリーンショットはここに表示され、そのままアプリにドラッグできます。</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>最近のスクリーンショットはオフです</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>クリックで貼り付け、またはアプリにドラッグ</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>クリックでコピー、またはアプリにドラッグ</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>変更するまでは、デスクトップ環境のスクリーンショットの設定に従います。キーボードショートカットは設定 ▸ ショートカットにあります。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>クリップボードにコピー</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>撮った瞬間から、スクリーンショットを貼り付けられます。</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>フォルダに保存</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>撮影日時の名前を付けて、すべてのスクリーンショットをファイルとしても保存します。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>スクリーンショットをアイランドに表示</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>画像を示すカードが数秒間アイランドから表示されます。アプリへのドラッグ、ピン留め、マークアップができます。</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>ウインドウの影を含める</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>1 つのウインドウをキャプチャするときに適用されます。</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>最近のスクリーンショットを残す</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, other {最近の # 枚}}がこのコンピューター上のアイランドの「スクリーンショット」ページに残り、もう一度ドラッグやコピーができます。</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>最近のスクリーンショットを消去…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>最近のスクリーンショットを消去しますか？</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>「スクリーンショット」ページから削除されます。フォルダに保存したスクリーンショットはそのまま残ります。</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>最近のスクリーンショットを消去</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>ホームの設定…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AIアシスタントの設定…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>リマインダーの設定…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>ミュージックの設定…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>バッテリーの設定…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>明るさの設定…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>天気の設定…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>壁紙の設定…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>カラーピッカーの設定…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>スクリーンショットの設定…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>クリップボードの設定…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>アプリの設定…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>ダウンロードの設定…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>音声入力の設定…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>通知の設定…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>アイランドの設定…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>アクセスが必要</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, other {# 個のウィジェット}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, other {# 個のアプリ}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane はまだキーボードを監視できません。XTest と XInput 拡張を備えた X11 セッションが必要で、ほかのプログラムがショートカットを占有していないことも必要です。</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>画面上部に日常のツールを</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>画面下部に日常のツールを</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>日常のツールを好きな場所に</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>「アイランド」は画面の上端から現れます。「ピル」は画面上端のすぐ下に浮かびます。</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>「アイランド」は画面の下端から、下部にパネルがある場合はパネルの上端から現れます。「ピル」は少し上に浮かびます。開くには、ポインタを下端の中央に置きます。</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>アイランドは上部をドラッグして画面上の好きな場所に移動でき、置いた場所にとどまります。開くのは、ショートカット（{}）で呼び出したときだけです。</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>ポインタを合わせて開く</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>オフのときは、アイランドをクリックして開きます。</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>自動で折りたたむ</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>ポインタが離れるとすぐにアイランドを閉じます。オフのときは、ほかの場所をクリックして閉じます。</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>フルスクリーンのアプリの上に表示</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>オフのときは、アイランドがフルスクリーンの動画、ゲーム、プレゼンテーションの邪魔をしません。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>ドラッグして並べ替え</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>ピル</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>会話の言語</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英語（アメリカ合衆国）</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>途中の文字が省略され末尾は省略されない、とても長いエンジン名</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>メモの形式</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>講義・講演</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>1on1</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>面接</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>営業・顧客との通話</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>あなたの役割</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>プロダクトマネージャー、面接官…</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>エンジニアリングリード</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>メモを作成できませんでした：エンジンが時間内に応答しませんでした。もう一度試すか、「セットアップ」で別のエンジンを選んでください。文字起こしは保持されています。</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>スクリーンショットを削除</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>文字起こしをコピー</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>サウンドミキサー</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>ストップウォッチ（クリックで開始）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>ストップウォッチ一時停止中（クリックで再開、長押しでリセット）</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>一時停止中、{}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>ストップウォッチ計測中（クリックで一時停止、長押しでリセット）</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>計測中、{}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>一時停止中、</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>計測中、</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>カーネル</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} / {} を使用中、負荷 {}</translation>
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
        <translation>メモリ</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>システムモニタ</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>IslandTimer</name>
    <message>
        <source>Timer — click to start {}, hold to choose how long</source>
        <translation>タイマー（クリックで {} を開始、長押しで時間を選択）</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>タイマー作動中（クリックで一時停止、長押しで別の時間を選択）</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{} に終了</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>タイマー一時停止中（クリックで再開、長押しで別の時間を選択）</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>一時停止中、{}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>時間になりました（クリックで停止）</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再スタート</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} のタイマーが {} に終了しました</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再スタート</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>時間を選択</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>最近使った項目</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>クイックスタート</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>数値を入力して Enter キーを押します</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>数値の上でスクロールするか、クリックして入力します</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>数値の上でスクロールすると変更できます</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{}に終了</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>残り {}</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>一時停止中、{}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>クリップボードにコピーしました</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>「デザインチームとの四半期計画」をダウンロードに保存しました</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>曲を認識</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>ピン留め</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>{} はこのバージョンの Korvane にはまだありません</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>このコンピューターは再びスリープできます</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>このコンピューターのスリープを防止できませんでした</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>アクティブと表示中</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>このコンピューターのスリープを防止中</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>{} の間、アクティブと表示します</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>{} の間、このコンピューターのスリープを防止します</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>キーボードのロックを解除しました</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>キーボードをロックできませんでした：ほかのプログラムが占有しています</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>キーボードをロックしました（Esc 長押しで解除）</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>{} の間、キーボードをロックしました</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>このコンピューターをロックできませんでした</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>{} のタイマーを設定しました（{} に終了）</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane はあなたを在席中として表示できません: このデスクトップではポインターを動かせません</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>晴れ時々曇り、22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>リピート</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>プレイリスト</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>入力を許可</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>予定はありません</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>明日 · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, other {# 分後}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>{} にカレンダーのフォルダが見つかりませんでした。vdirsyncer などの同期ツールでカレンダーをそこに保存してから、もう一度接続してください。</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane のカレンダーへのアクセスはオフになっています。</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>無題の会議</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>進行中</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, other {今日このあと +#}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
</context>
<context>
    <name>IslandVoiceWidgets</name>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>聞き取り中（クリックで停止）</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>すべてのアプリで無音になります</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>ミュート中</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムのデフォルト</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>聞き取っていません</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>聞き取りを開始</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>聞き取り中</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{}を停止</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>この画像は使用できませんでした</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>アイランドに追加</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>壁紙にする画像、または画像のフォルダを選んでください。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>ここには色がありません。</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>ここには画像がありません。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>すべてのディスプレイ</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>取り消す</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>前の壁紙に戻す</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>画像をクリックすると壁紙になります。</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>画像をクリックすると {} で使用します。</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>画像をクリックするとすべてのディスプレイで使用します。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>ピクチャ</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>このフォルダはもうありません。</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダを削除</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux が Korvane にこのフォルダの画像を見せていません。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>プライバシーの設定を開く…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>このフォルダにはまだ画像がありません。</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>アイランドに追加</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>壁紙にする画像、または画像のフォルダを選んでください。</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>「壁紙」ページに表示する画像のフォルダを選びます。</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>アイランド中央の左にある「壁紙」ページでは、デスクトップ環境の画像、カラー、あなた自身の画像を壁紙に設定できます。</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>すべてのワークスペースに表示</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>アイランドで選んだ画像は、表示中のワークスペースだけでなく、すべてのワークスペースに適用されます。</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>ディスプレイごとに、コレクションから新しい画像がランダムに選ばれます。壁紙が変わるのは Korvane の実行中だけです。</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>あなたのピクチャ</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>画像を追加…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>「壁紙」ページには、デスクトップ環境の画像の後に、これらのフォルダ内の画像が表示されます。Korvane が画像を読み込むのは縮小表示のためだけです。このコンピューターの外には何も送られません。</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>現在の壁紙</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>画像またはフォルダを追加…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>画像の表示方法</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>設定でその他の壁紙…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>許可されていません</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>気象データの出典</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>最高 {} 最低 {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>天気を取得しています…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>現在地を使う</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane の位置情報はオフになっています。</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>このビルドでは天気を利用できません。</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>降水確率 {}</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日の出</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日の入り</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>最高 {}、最低 {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>風 {}・風向 {}、最大瞬間風速 {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>風 {}・風向 {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>UV {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>UV 指数 {}（{}）</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>{} まで日焼け対策を</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>{}–{} は日焼け対策を</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>日の出 {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>日の入り {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>体感 {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>湿度 {}、露点 {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>今後 24 時間で {} の見込み</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>都市を選択…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>Korvane に位置情報の使用を許可するか、設定で都市を入力してください。</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>Korvane に位置情報の使用を許可してください。</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>現在地を使う</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane の位置情報はオフになっています。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>プライバシーの設定を開く…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>天気を取得できませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>このビルドでは天気を利用できません。</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>天気を取得しています…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>天気を取得しています…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, other {# 分後に雨が降り始めます}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, other {# 分後に雪が降り始めます}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, other {# 分後に降水が始まります}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, other {# 分後に雨がやみます}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, other {# 分後に雪がやみます}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, other {# 分後に降水がやみます}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>この 1 時間は雨</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>この 1 時間は雪</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>この 1 時間は降水あり</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>{} ごろ雨の可能性</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>{} ごろ雪の可能性</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>{} ごろ降水の可能性</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>1 時間ごとの予報</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>後の時間帯</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>前の時間帯</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>気象データの出典</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>たった今更新</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>{}に更新</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>現在地</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>{} の現地時刻</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane に位置情報が必要です。</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>現在地を使う</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane の位置情報はオフになっています。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>プライバシーの設定を開く…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>更新できませんでした。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>このビルドでは天気を利用できません。</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>天気を表示</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>現在地の天気を、ホームと専用のページに表示します。下で位置を接続するまで、何も問い合わせません。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>都市に固定</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>許可済み</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>現在地を使う</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Korvane の位置情報サービスはオフになっています。システム設定でオンにするか、下で都市を入力してください。</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>このコンピューターに合わせる</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>その場所が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>気象データの提供：Open-Meteo</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>ミュージックプレーヤーで再生中の曲と、その操作ボタン。</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>現在地の天気。</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>参加中の会議、または次の会議。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>Korvane に質問します。</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>AIアシスタントを開始・停止します。</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>クリックひとつで音声入力を開始します。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>すべてのマイクを一度にミュートします。</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>曲を認識</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>周りで流れている曲を調べます。</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>ストップウォッチ</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>ストップウォッチの開始、一時停止、リセット。</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>タイマー</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>タイマーを開始してカウントダウンを表示します。</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>このコンピューターがスリープしないようにします。</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>キーボードをロック</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>掃除する間キーボードをロックします。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>集中モード</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>集中モードのオン/オフを切り替えます。</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>画面の一部のスクリーンショットを撮ります。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>画面を収録します。</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>画面上の任意の場所から色を取得します。</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>通話の前にフローティングミラーで自分の姿を確認します。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>最後にコピーしたもの。</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>計算機</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>計算機の最後の結果をワンクリックで。</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>絵文字</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>よく使う絵文字。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>画面上部に置いているアプリ。</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>最新のダウンロード。開いたり任意のアプリにドラッグしたりできます。</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>システムモニタ</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>プロセッサとメモリの使用状況。</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>ディスプレイ</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>ディスプレイの明るさをドラッグで調整。</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>このコンピューターのバッテリー残量。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>未読の数と、どのアプリからの通知か。</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>クリックひとつでこのコンピューターをロックします。</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>壁紙と、クリックひとつで新しい壁紙に。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>今日が期限のものをワンクリックで。</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>設定でオフ</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>ホームから削除</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>前に移動</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>後ろに移動</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>設定でオフ</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>ホームに追加</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSize</name>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
</context>
<context>
    <name>IslandWidgetSmallLayout</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>停止するまで</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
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
        <translation>Space</translation>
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
        <translation>テンキー Enter</translation>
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
        <translation>テンキー 0</translation>
    </message>
    <message>
        <source>KP 1</source>
        <translation>テンキー 1</translation>
    </message>
    <message>
        <source>KP 2</source>
        <translation>テンキー 2</translation>
    </message>
    <message>
        <source>KP 3</source>
        <translation>テンキー 3</translation>
    </message>
    <message>
        <source>KP 4</source>
        <translation>テンキー 4</translation>
    </message>
    <message>
        <source>KP 5</source>
        <translation>テンキー 5</translation>
    </message>
    <message>
        <source>KP 6</source>
        <translation>テンキー 6</translation>
    </message>
    <message>
        <source>KP 7</source>
        <translation>テンキー 7</translation>
    </message>
    <message>
        <source>KP 8</source>
        <translation>テンキー 8</translation>
    </message>
    <message>
        <source>KP 9</source>
        <translation>テンキー 9</translation>
    </message>
    <message>
        <source>KP .</source>
        <translation>テンキー .</translation>
    </message>
    <message>
        <source>KP *</source>
        <translation>テンキー *</translation>
    </message>
    <message>
        <source>KP +</source>
        <translation>テンキー +</translation>
    </message>
    <message>
        <source>KP /</source>
        <translation>テンキー /</translation>
    </message>
    <message>
        <source>KP -</source>
        <translation>テンキー -</translation>
    </message>
    <message>
        <source>KP =</source>
        <translation>テンキー =</translation>
    </message>
    <message>
        <source>AudioRaiseVolume</source>
        <translation>音量を上げる</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>音量を下げる</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>ミュート</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>ロック解除まで</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>100 以上の言語</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, other {# 言語}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>システムのパッケージで提供・更新されます。Korvane はシステムの言語で文字起こしします。</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>話している言語は自動で判別されます。</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>ラテン文字、キリル文字、CJK などの文字体系で 100 以上の言語を文字起こしします。</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>角をドラッグして切り取り範囲を決め、Enter キーを押してください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>取り消す（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>やり直す（Shift+Ctrl+Z）</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>名前を付けて保存…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>画像をコピーできませんでした：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>「%1」を保存できませんでした：%2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>このスクリーンショットへの変更を残しますか？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>残さない場合、変更内容は失われます。</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>残さない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>変更を残す</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>画像を変換できませんでした。</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>切り取り範囲が画像の外にあります。</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>マークアップした画像を作成できませんでした。</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>矢印</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>線</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>ペン</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>番号付きステップ</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>モザイク</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り取り</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>細</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>録音中 — {}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>停止しました — {}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>{} 後に開始（録音するかどうか選んでください）</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>自動で録音するよう設定されています。設定で変更できます。</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>この会議を録音しています。</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>会議が終了しました。{} 後に停止します</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>予定されている会議はありません。{} 後に停止します</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>スキップしました。何も録音されていません。</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>応答がなかったため、何も録音されていません。</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>録音を続けています。1 時間後にもう一度確認します。</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>停止しました。今後、Korvane がこの会議を自動で録音する頻度は下がります。</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>録音を停止しました。メモは保存されています。</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>今すぐ録音</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>録音を続ける</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>録音中 — {}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>この会議は自動録音に設定されているため、Korvane が録音を開始しました。設定 ▸ カレンダーで変更できます。</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>録音を続けています</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>停止しました — {}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>長時間続いたため、Korvane はこの録音を停止しました。設定 ▸ カレンダーで変更できます。</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>会議が終了したため、Korvane はこの録音を停止しました。設定 ▸ カレンダーで変更できます。</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>入力レベルメーター</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>このモデルを再インストールする前に、現在の音声入力を終えてください。</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>ディスクの空き容量が足りません。{} の空きが必要ですが、使用可能なのは {} です。</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>現在 Korvane はモデルサーバーに接続できません。何も削除されていません。</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>対応言語</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 をダウンロード</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>再確認</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>%1 を再確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 をキャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 を再試行</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>%1 を選択</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>%1 を再インストール</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>このモデルのファイルを再ダウンロード</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>ダウンロードしたモデルを削除</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>モデルを再インストール</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>言語モデルはシステムのパッケージで提供されます。パッケージマネージャーで pocketsphinx-en-us（またはお使いの言語のパッケージ）をインストールしてから、再確認してください。</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{} を削除しますか？</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>{} のディスク容量が空きます。いつでも再ダウンロードできます。</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>{} を再インストールしますか？</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>現在のファイルを先に削除してから、{} をもう一度ダウンロードします。完了するまで音声認識は使えません。</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>使用中のモデルがデバイス上で声を文字起こしします。サーバーには何も送信されません。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Korvane が提供しなくなった音声モデルのファイルです。このコンピューター上のほかのアプリも使っている可能性があるため、削除するまで残しておきます。</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>以前のバージョンの Korvane のものです。Korvane ではもう使用しません。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>モデルを常に準備</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>起動時に使用中のモデルを読み込んでメモリに保持するため、最初の音声入力がすぐに始まります。Korvane の実行中はメモリの使用量が増えます。</translation>
    </message>
</context>
<context>
    <name>MonitorValueText</name>
    <message>
        <source>{}/s</source>
        <translation>{}/秒</translation>
    </message>
    <message>
        <source>{} rpm</source>
        <translation>{} rpm</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>やや高温</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>高温</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>高温すぎ</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>エネルギー</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>日の出までオン</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>明日までオン</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>今日のこのあとまでオン</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>Korvane へようこそ</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>日常のツールをアイランドに。入力できる場所ならどこでも話せます。どんな通話でもサポートを受けられます。</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>入力できる場所ならどこでも話せる</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>入力中の場所に、あなたの言葉が表示されます（どのアプリでも）</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>テキストを選択して、キーを押す</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>修正、音声での書き直し、翻訳がどのアプリでもできます</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>AIアシスタントのご紹介</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>通話、会議メモ、チャットのためのアシスタント</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>画面上部に日常のツールを</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>音声入力の準備</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>あなたの声を聞き、代わりに入力するために、Korvane には 2 つの許可が必要です。</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>試してみましょう</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>どのアプリでも同じように使えます。</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>準備が整いました！</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane はシステムトレイとアイランドにあります。</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>あなたの声を聞くために、Korvane にはマイクが必要です。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>音声入力を開始</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>ステップ {} / {}</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>続けるには、上の手順を完了してください。</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>会議を丁寧に断るにはどうすればいいですか？</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>何でも質問…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>回答の候補</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>アシスト</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>では、明日 9 時に。</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>3 時に集まって、ローンチの確認をしましょう。</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>昨日わ会議に行たけどノートお忘れた</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>明日の午後の会議ですが、残念ながら参加できそうにないことを取り急ぎお知らせしたく、ご連絡いたしました。</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>できました。選択範囲が修正されました。</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>できました。選択範囲が書き直されました。</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>できました！あなたの言葉がここに表示されます。</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>キーを押して文を話し、もう一度キーを押します。</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>キーをダブルタップして文を話し、もう一度ダブルタップします。</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>キーを長押ししたまま文を話し、指を離します。</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>キーを押して話し、もう一度キーを押します。翻訳が入力されます。</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>キーをダブルタップして話し、もう一度ダブルタップします。翻訳が入力されます。</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>キーを長押ししたまま話し、指を離します。翻訳が入力されます。</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>テキストを選択した状態で、キーを押します。</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>テキストを選択した状態で、キーをダブルタップします。</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>テキストを選択した状態で、キーを押します。</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>テキストを選択した状態でキーを押し、「短くして」と話して、もう一度キーを押します。</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>テキストを選択した状態でキーをダブルタップし、「短くして」と話して、もう一度ダブルタップします。</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>テキストを選択した状態でキーを長押しし、「短くして」と話して、指を離します。</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>ツアーをスキップ</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>アイランドを開きました。</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>画面の上端にポインタを合わせると開きます。</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>収録中…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>アクションアイテム</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>聞き取り中…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>練習用エディタ</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>これには AI モデルが必要です。</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>ショートカットを変更…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>ログインするとすぐにショートカットが使えます。</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>昨日わ会議に行たけどノートお忘れた</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>昨日は会議に行ったけど、ノートを忘れました。</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>明日の午後の会議ですが、残念ながら参加できそうにないことを取り急ぎお知らせしたく、ご連絡いたしました。</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>すみません、明日の午後は参加できません。</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>正午までにレポートを送っていただけますか？</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>短くして</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>ほかのアプリからの貼り付け</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>設定を開く…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>ダウンロードが完了しませんでした。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推奨</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>許可</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>このコンピューター上で、あなたの声をテキストに変換します。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI モデル</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>翻訳、テキストの修正、AIアシスタントに使われます。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>機能が初めて必要とするときに確認されます。今すぐ許可することもできます。</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>キーの組み合わせを押すと録音を開始・停止します。</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>修飾キーを 2 回タップで開始、もう一度 2 回タップで停止します。</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>修飾キーを長押しして録音し、離すとテキストを入力します。</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>押している間に翻訳する内容を録音し、離すと入力します。</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>押すと録音し、翻訳先の言語に翻訳します。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>押すと、選択中のテキストを修正します。（ここでは長押しも 1 回押しと同じです。）</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>押すと、選択中のテキストを修正します。</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>押している間に指示を話し、離すと適用します。</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>押して指示を話し、もう一度押すと適用します。</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>モデルサーバーがエラーを返しました（{}）。</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>ダウンロードしたファイルが、Korvane の想定と一致しませんでした。</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>ディスクの空き容量が足りません。{} の空きが必要ですが、使用可能なのは {} です。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>ダウンロードしたファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>ローカルネットワーク上の {} に接続できません。起動している場合は、このコンピューターのファイアウォールが Korvane からの接続を許可しているか確認してください。</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>LLM サーバーがエラーを返しました（{}）。</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>この会話はモデルのコンテキストウィンドウより長くなっています。設定 ▸ エンジンモデルでウィンドウを設定するか、より大きいモデルを選んでください。</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>LLM サーバーが設定されていません。設定で追加してください。</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>先にオンデバイスモデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM サーバーに接続できません。起動していますか？</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>LLM サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>LLM サーバーが API キーを拒否しました。</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>選択したモデルはサーバーで利用できません。</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>LLM サーバーから空の応答が返されました。</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>モデルが思考ですべてのトークンを使い切りました。推論をオフにするか、別のモデルを使ってください。</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>オンデバイスモデルはスクリーンショットを認識できません。設定で、アシスタントに画像を扱えるリモートモデルを選んでください。</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>テキストが長すぎて処理できません。</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>オンデバイスでの処理に失敗しました。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>Claude Code がインストールされていません。インストールしてから、設定 ▸ エンジンモデルでセットアップしてください。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code にサインインしていません。ターミナルを開いて「claude」を実行し、一度サインインしてください。</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>このモデルが読み込むフォルダが存在しなくなりました。設定 ▸ エンジンモデルで選び直してください。</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>現在 Claude が応答していません。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>現在 Claude が混み合っています。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>現在 Claude はレート制限中です。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude が時間内に完了しませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>LLM サーバーがストリーミング形式で応答しましたが、Korvane はこれを読み取れません。サーバー側でこのモデルのストリーミングをオフにしてください。</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>この会話はモデルのコンテキストウィンドウ（{count, plural, other {# トークン}}）より長くなっています。設定 ▸ エンジンモデルでより大きいウィンドウを設定するか、より大きいモデルを選んでください。</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>フィラーを取り除き、句読点を整えるオンデバイスのテキスト整形です。ほかのオンデバイスモデルが対応していない言語を含め、140 以上の言語に対応します。</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>140 以上の言語</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2.6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>E2B の 2 倍のサイズで、翻訳の精度と指示への追従性が向上しています。リクエストごとの処理は遅く、ダウンロードも大きくなります。</translation>
    </message>
    <message>
        <source>≈ 4.2 GB</source>
        <translation>≈ 4.2 GB</translation>
    </message>
</context>
<context>
    <name>PolishModelManager</name>
    <message>
        <source>The model folder could not be made ({}).</source>
        <translation>モデルのフォルダを作成できませんでした（{}）。</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>モデルを所定の場所に移動できませんでした（{}）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>アップデートできませんでした：{} 現在のモデルはそのままです。</translation>
    </message>
</context>
<context>
    <name>PolishModelRow</name>
    <message>
        <source>In Use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>%1 をキャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 を再試行</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>%1 をダウンロード</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>%1 をアップデート</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>%1 を使用</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>ダウンロードしたモデルを削除</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>ダウンロード中…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>モデルをアップデート</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>バージョン {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>バージョン不明</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>{} を削除しますか？</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>{} のディスク容量が空きます。いつでも再ダウンロードできます。</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>{} をアップデートしますか？</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>{} をダウンロードします。新しいバージョンが検証されるまでは、現在のバージョンがそのまま使えます。</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>従量制の接続を使用しています。</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>テキストが長すぎて処理できません。</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>このコンピューター上</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>音声認識</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>音声入力、AIアシスタント、会議はこのコンピューター上で文字起こしされます。声がアップロードされることはありません。</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Korvane が保存するもの</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>文字起こし、メモ、録音、スクリーンショット、クリップボード履歴、統計は、このコンピューターにのみ保存されます。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>このコンピューター上で読み取るだけで、変更はしません。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>リマインダーに接続すると、リマインダーのリストがこのコンピューター上で読み取られ、追加・完了・移動はあなたが頼んだときだけ行われます。ほかのデバイスには、すべてのリマインダーと同じく、リストを同期しているものを通じて届きます。それ以外に送信されるものはありません。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>カメラミラーは、画面上で開いている間だけこのコンピューターでカメラの映像を表示し、コンピューターのロック中は表示しません。録画、保存、送信は一切行いません。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>画面上部の通知をオンにすると、アプリのバナーがこのコンピューター上で読み取られ、そこに表示されます。「通知」ページは Korvane を終了するまで通知をメモリに保持します。ディスクへの書き込みや送信は行いません。</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>ダウンロードをオンにすると、選んだフォルダ内のファイルの名前、サイズ、種類と、ダウンロード元のサイトがこのコンピューター上で読み取られ、画面上部に一覧表示されます。何も送信されません。</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>「壁紙」ページは、このコンピューターで追加した画像やフォルダを読み取り、縮小表示します。何も送信されません。</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>AI エンジン</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>各機能は、設定でその機能に選んだエンジンで動作します。内蔵モデルや、Ollama、LM Studio などこのコンピューター上のサーバーは何も送信しません。クラウドのプロバイダには、その機能が処理するテキストが送られます。</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>参加者の名前</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>カレンダーの名前は、会議の情報とともに {} に送信されます。設定 ▸ カレンダーでオフにできます。</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>セッションのタイトル</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>セッションが終わると、タイトルと要約を付けるために、その文字起こしとシリーズ名が {} に送信されます。</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>回答のために、Claude は Web ページを検索したり開いたりすることもあります。ファイルを変更することはできません。Claude の処理がどこで実行されるか（Anthropic かほかのプロバイダか）は、Claude Code の設定で決まります。</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation> 起動時に、Korvane が使用できるコネクタを問い合わせることもあります。</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>オンライン機能</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>天気サービスには、天気を調べた場所が送信されます。地図サービスにも、町の名前とタイムゾーンを調べるために、または入力した町を探すために、同じ情報が送信されます。</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌詞</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB（{}）には、再生中の曲のタイトル、アーティスト、アルバム、長さと、問い合わせている Korvane のバージョンが送信されます。</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>アートワーク</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>プレーヤーにアートワークが表示されない曲については、アートワークを探すために iTunes Search サービス（{}）に曲名、アーティスト、あなたの地域が送信されます。</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>曲を認識</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>Shazam には音のフィンガープリントが送信されます。「曲を認識」を押したときだけです。「Shazam に追加」を使うと、曲が自分の Shazam ライブラリに保存されます。</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane 本体</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane は新しいバージョンがないか、{} に自動で問い合わせます。</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>Korvane は、あなたが確認したときだけ、新しいバージョンがないか {} に問い合わせます。</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>モデルのダウンロード</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>ダウンロードする音声モデルと言語モデルは Hugging Face から配信されます。システム付属の音声モデルは、システムのパッケージマネージャーでインストールされます。</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>何も送信されません：{} のサーバーはこのコンピューター上にあります。</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>何も送信されません：このコンピューター上で動作します。</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Claude が「{}」で読むファイルも同様です。</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>送信先：{}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>プライバシーの詳細</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>Korvane の現在の設定で、このコンピューターに残るもの、どこに何が送られるか。</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>AI もこのコンピューター上で動作します。</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>{} のテキストは {} に送信されます。</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>{} のテキストはこのコンピューターの外に送られます。</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>{} を開く</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>モデルに任せる</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · 未ダウンロード</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>LLM サーバーに接続できません。起動していますか？</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>先に音声モデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>先に翻訳モデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>先に整形モデルをダウンロードしてください。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>選択したテキスト</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>オンデバイス · アップデートあり</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>オンデバイス · すべての機能で共有</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>オンデバイス · 未ダウンロード</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>プロジェクトフォルダを読み取り · 数秒〜数分</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>翻訳の表示先</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>整形エンジン</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>翻訳の有無にかかわらず、すべての音声入力で使います。</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>すべての音声入力で使います。</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>整形、「選択範囲を修正」、「選択範囲を編集」で使います。</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>「音声入力を翻訳」と「選択範囲を翻訳」で使います。</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane はリマインダーに接続できません。</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>そのリマインダーはもうありません。</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>そのリストは変更できません。</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>期限切れ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>あとで</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>それ以前</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>日付なしでリマインダーを設定しました。</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>リマインダーを {} に設定しました</translation>
    </message>
</context>
<context>
    <name>ReminderList</name>
    <message>
        <source>{} ({})</source>
        <translation>{}（{}）</translation>
    </message>
</context>
<context>
    <name>ReminderQuickTime</name>
    <message>
        <source>This Evening</source>
        <translation>今夜</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明日</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>今週末</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>来週</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>日付なし</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>平日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>2 週間ごと</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>繰り返し</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>日時指定あり</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>「{}」を追加しました</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>「{}」を完了しました。次回は {}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>「{}」を完了しました</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>「{}」を {} に移動しました</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>「{}」の日付をなくしました</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>「{}」に名前を変更しました</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>「{}」を削除しました</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>「{}」を未完了にしました</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>リマインダー</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>サーバーまたはプロバイダを選ぶと、下のアドレスが入力されます。</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>プロバイダ</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>アシスタントのモデル選択でのこのエンジンの名前です。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>サーバーに表示されるモデル名（Ollama や LM Studio など）。</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>コンテキストウィンドウは、モデルが保持できる会話の量をトークン数で表したものです。サーバーが報告する場合は「接続をテスト」で入力されます。報告しない場合は入力するか、空欄のままにすると控えめなデフォルト値が使われます。正しく設定すると、長い会議をできるだけ少ない回数で要約できます。</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>このプロバイダには API キーが必要です。</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>モデル名</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>コンテキスト長</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>このモデルを削除しますか？</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>保存されている API キーを読み取れませんでした：{} 新しいキーを入力しない限り、そのまま保持されます。</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>ヘルスチェック</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>API キーに改行は含められません。</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>接続済み · {count, plural, other {# 個のモデル}} · {window, plural, other {コンテキスト # トークン}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>接続済み · {count, plural, other {# 個のモデル}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>接続できましたが、「{}」はサーバーに登録されていません。</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>準備完了 · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>準備完了 · {version} · {count, plural, other {# 個のコネクタ}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>API キーを保存できなかったため、何も保存していません：{}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>API キーを削除できなかったため、モデルはそのまま残しました：{}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>ローカルエージェント</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>ローカルサーバー</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>クラウドプロバイダ</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>モデルを追加</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>モデルを編集</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>ポートは 1～65535 の整数で指定してください。</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>コンテキストウィンドウは {least, number}～{most, number} の整数のトークン数で指定してください。</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>API キー（任意）</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code は、このコンピューターで {} を使うように設定されています。</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>会話と、このフォルダ内で Claude が読むファイルは、Anthropic、または Claude Code の設定で指定された送信先に送られます。</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>会話と、Claude が「{}」内で読むファイルは {} に送られます。</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude は Web ページの検索や表示もできます。このフォルダの読み取りと検索はできますが、ファイルを変更することはできません。</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>このサーバーはこのコンピューター上にないため、テキストはデバイスの外に送られます。しかも暗号化されていない接続で送信されます。</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>このサーバーはこのコンピューター上にないため、テキストはデバイスの外に送られます。</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>デフォルトに戻す</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>話すフレーズ</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>置き換え後</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>ルールを削除</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>そのまま押し続けてください…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>Esc をもう少し長く押してください</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>Esc を長押しで終了</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>画面の掃除</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>キーボードをロックし、画面を暗くしたので、両方をきれいに拭けます。汚れは黒い画面で最もよく見えます。</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>画面収録 {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4（互換性が最も高い）</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC（ファイルが小さい）</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>収録する範囲をドラッグして選択</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>収録するウインドウをクリック</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>画面全体を収録</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>収録するウインドウをクリック</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>収録する範囲をドラッグして選択</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>スペースキーで範囲のドラッグに切り替え</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>スペースキーでウインドウの選択に切り替え</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>画面全体を収録</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>ウインドウを収録</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>範囲を収録</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>画面収録の許可が必要です。このセッションでは、プログラムが画面を読み取れません。Korvane は X11 セッションで画面を収録するため、X11 セッションでログインしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>キャプチャするウインドウがありません。この画面には Korvane しか開いていません。</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>画面をキャプチャできませんでした。</translation>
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
        <translation>スクリーンショット {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>実際のサイズで開く</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>この画像の内容について回答</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>このスクリーンショットの内容について回答</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>マークアップ — </translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウインドウ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>キャプチャする範囲をドラッグ</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>キャプチャするウインドウをクリック</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>画面全体をキャプチャ</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>テキストをドラッグして選択し、コピー</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>ピン留めしたスクリーンショット</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>不透明にする</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>半透明にする</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>キャプチャのサイズ（ピクセル）</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>画像をコピー</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>画像を保存…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>読んでいるのは外国語のテキストなので、通常はあなたの母語です。選択したテキストが変更されることはありません。</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>選択したテキストの翻訳先</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>「選択範囲を修正」と「選択範囲を編集」は整形エンジン、「選択範囲を翻訳」は翻訳エンジンを使います。オンデバイスモデルなら、このコンピューターの外には何も送られません。</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>整形エンジン</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻訳エンジン</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未選択</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>セッション名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>このセッションにラベルを付ける</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>この会議ではありません。このセッションの関連付けを解除</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>会議の関連付けを解除</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>ラベル…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>ゲスト：</translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>録音中（会議の終了時に名前が付きます）</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>録音中（セッションの終了時に名前が付きます）</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>要約しています…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>選択中（クリックで選択解除）</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>クリックしてこのセッションを選択</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>この会話は開いていて、録音中です</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>この会話はまだ録音中です（クリックで戻る）</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>この会話はパネルで開いています</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>このセッションを開く</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>このセッションをこの会議に分類</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>このセッションをこのシリーズに分類</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>選択…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>アクセスが必要</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Korvane の設定</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>{} の設定は、このバージョンの Korvane にはまだありません。</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>オンデバイスモデルは、初めて必要になったときに質問バーからダウンロードされます。</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>音声モデル</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>音声認識モデル</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>モデルを常に準備</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>再インストール</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>録音中</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>無音で停止</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>感度</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>停止までの時間</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>微調整</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>最短の発話時間</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>録音中の Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>効果音を再生</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>貼り付けの代わりに入力</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>音声入力したテキストをクリップボードに残す</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>音声のしきい値</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>無音のタイムアウト</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>Esc キーで停止</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>Esc のあとに音声を処理</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>直接入力</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>テキストをクリップボードに保存</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>語彙</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>辞書</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>音声コマンド</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>新しい段落</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>話すフレーズ</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>文字起こしを整形</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>AI による整形</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>整形</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>言いよどみ</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>句読点</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>エンジン</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>整形エンジン</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>整形モデルを常に準備</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>音声入力の翻訳先</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>翻訳のショートカット</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>翻訳先の言語</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻訳先</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>文字起こしの履歴を保存</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>文字起こしの保持期間</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>保持期間</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>ピン留め</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>文字起こしを検索</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>文字起こし</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出す</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>節約した時間</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>音声入力した語数</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>音声入力の時間</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用状況</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>週間レポート</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>毎週通知する</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>統計をリセット</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>ホームとロック画面</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ミュージック</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天気</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁紙</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>スリープ防止</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>ライブアクティビティ</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>インターフェイスの言語</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>アクセス許可</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>システム音声</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Korvane アイランド</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>ポインタを合わせて開く</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>自動で折りたたむ</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>フルスクリーンのアプリの上に表示</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>ピル</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録音を開始</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>プッシュ・トゥ・トーク</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>入力デバイス</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>入力レベル</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>話す言語</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>音声入力の言語</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>選択したテキストの翻訳先</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>音声で編集</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>書き直し</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>翻訳の表示先</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>アシスタント</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>面接</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通話</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>質問に自動で回答</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>ウインドウの不透明度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>セッション履歴</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>アシスタントのセッションを保存</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>セッションの保持期間</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>アイランドのチャット</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>セッションテンプレート</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会議の出力</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>メモの形式</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定例のシリーズ</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>ほかの会議参加者</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>あなたの立場</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景情報</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>音声ソース</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>あなたの声（マイク）</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>スピーカーのエコーを除去</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自動モード</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会議</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>出席者</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>ほかの参加者</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google カレンダー</translation>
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
        <translation>関連付け</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>照合</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>定例</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>シリーズ</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>プライバシー</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>参加者の名前</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>カレンダーを接続</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>監視するカレンダー</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>会議が始まる前</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>会議が終わったとき</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>アシスタントのセッション</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>エンジンモデル</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>リモートモデル</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>LLM サーバー</translation>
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
        <translation>モデルを追加</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>オンデバイスモデル</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API キー</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>モデルのアップデート</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>ダブルタップ</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>聞き取りの開始/停止</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>パネルのショートカット</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>スクリーンショットと収録</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>テキストをキャプチャ</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>画面収録の開始/停止</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクをミュート</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>選択したテキスト</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>ウィジェット</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>ウィジェットを編集</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>次の予定</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ロック画面</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>ロック画面にウィジェットを表示</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>リマインダーへのアクセス</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>新しいリマインダーの追加先</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>リマインダーの期限になったとき</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>アイランドに表示</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>サウンドを再生</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>音声で追加</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>再生中の曲を表示</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>アートワークをオンラインで検索</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>同期歌詞</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>音楽へのアクセス</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>天気を表示</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>都市</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>すべてのワークスペースに表示</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>シャッフル</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>コレクション</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>あなたのピクチャ</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>画像を追加…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>フォルダを追加…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>デスクトップピクチャ</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>クリップボードの履歴を残す</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>クリップの保持期間</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>クリップをクリックしたとき</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>除外するアプリ</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>アプリを追加…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>アイランドにダウンロードを表示</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>アイランドに進行状況を表示</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>ダウンロード完了時に知らせる</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>アプリの通知</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>通知をアイランドに表示</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>通知のリストを残す</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>隅に表示したままにするアプリ</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>フォルダに保存</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>ウインドウの影を含める</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>最近のスクリーンショットを残す</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>画面収録</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>マイクを録音</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>システム音声を録音</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>クリックを表示</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>16 進数を小文字で</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>ガイド線</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>カメラへのアクセス</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>アイランドの下に戻す</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>アクティブを維持</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>音声入力をアイランドに表示</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>次の会議までのカウントダウン</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>会議についてアイランドで確認</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>AIアシスタントをアイランドに表示</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>音量と明るさ</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>バッテリー残量低下</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>ワイヤレスヘッドフォン</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Caps Lock</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>ドライブ</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>左{}</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>右{}</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>{} キー</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>ほかのアプリケーションで使用中です</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>このキーボードにはそのキーがありません</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>このキーボードには修飾キーの 1 つがありません</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>デスクトップ環境がこのショートカットを拒否しました</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>フィールドをクリックしてショートカットを押してください</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>デスクトップ環境で使用中 · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>入力と重ならないよう、修飾キー（Ctrl/Alt/Super）を追加してください</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>{} で使用中です</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>ヒント：片側だけ（例：右{}）を選ぶと、普段のショートカットでキーを押し続けても録音が始まりません</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>使用可能</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>このキーボード配列では使用できません</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>アプリケーションランチャー</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>絵文字ピッカー</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>アプリスイッチャー</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>スクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>選択部分のスクリーンショット</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>スクリーンショットツール</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>アプリを終了</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>ウインドウを閉じる</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>アプリを隠す</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>ShortcutMode</name>
    <message>
        <source>Key Combo</source>
        <translation>キーの組み合わせ</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>ダブルタップ</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>長押し</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{}（パネル内）</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録音を開始</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>アシスタント：回答</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>アシスタント：聞き取り</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>テキストをキャプチャ</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>画面収録の開始/停止</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>カメラミラーを表示</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクをミュート</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>説明：</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>デフォルトのショートカットに戻す</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>音声入力を翻訳</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>選択範囲を修正</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>選択範囲を編集</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>録音を開始</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>修飾キーを押している間だけ録音します（プッシュ・トゥ・トーク）。離すと停止してテキストを入力します。</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>ショートカットを押すと録音を開始し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>翻訳には準備済みのエンジンが必要です。設定 ▸ 音声入力 ▸ 翻訳でエンジンを設定してください。翻訳先の言語もそこで選べます。</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>文字起こしの代わりに、録音して翻訳先の言語に翻訳する専用のショートカットです。</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>押している間に翻訳する内容を録音し、離すと入力します。</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>押すと録音し、翻訳先の言語に翻訳します。</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>リマインダーを追加</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>覚えておくことと日時を話すと（「明日 5 時に Tolvi に電話」「20 分後に洗濯物を取り込む」など）、リマインダーに追加されます。アイランドが理解した内容を表示し、「取り消す」やワンクリックでの日時変更もできます。Korvane がリマインダーに接続できれば使えます。アイランドの「リマインダー」ページで接続してください。</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>ダブルタップして話し、もう一度ダブルタップします。</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>押している間に話して、離します。</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>押して話し、もう一度押します。話している間押し続けても構いません。</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>押して開始し、もう一度押して設定します。話している間押し続けても構いません。</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>選択範囲を翻訳</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>テキストを選択してこのショートカットを押すと、翻訳が表示されます。テキストは変更されません。</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>任意のアプリで選択したテキストを翻訳し、アイランドから出るカードに表示します（音声入力がアイランドに表示されない場合は専用のウインドウに表示）。翻訳はクリップボードにコピー済みです。元のテキストには一切手を加えません。翻訳先の言語は設定 ▸ 選択したテキストで選べます。翻訳エンジンを使い、オンデバイスモデルならこのコンピューターの外には何も送られません。テキストが選択されていない場合は何も起きません。</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>押すと、選択中のテキストを翻訳します。</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>押すと、選択中のテキストを翻訳します。（ここでは長押しも 1 回押しと同じです。）</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>テキストを選択してこのショートカットを押すと、文法・スペル・句読点をその場で修正します。</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>任意のアプリで選択したテキストの文法、スペル、句読点、大文字・小文字を修正し、その場で置き換えます。言語は自動で判別され、変更されることはありません。修正するのは明らかな誤りだけで、言葉づかいはそのまま残り、1 回の取り消し（Ctrl+Z）で元に戻せます。整形と同じエンジンを使い、オンデバイスモデルならこのコンピューターの外には何も送られません。テキストが選択されていない場合は何も起きません。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>押すと、選択中のテキストを修正します。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>押すと、選択中のテキストを修正します。（ここでは長押しも 1 回押しと同じです。）</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>テキストを選択してこのショートカットを押し、変えたい内容を話すと、書き直した文が選択範囲と置き換わります。</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>任意のアプリで選択したテキストを、話した指示に従って書き直します（「もっと短く」「箇条書きにして」「火曜日は無理だと返信して」など）。結果は選択範囲とその場で置き換わり、1 回の取り消し（Ctrl+Z）で元に戻せます。整形と同じエンジンを使い、オンデバイスモデルならこのコンピューターの外には何も送られません。テキストが選択されていない場合は何も起きません。</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>押して指示を話し、もう一度押すと適用します。</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>押している間に指示を話し、離すと適用します。</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AIアシスタント</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>押すと、AIアシスタントのパネルを表示/非表示にします。</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>AIアシスタントのパネルを表示/非表示にします。トレイメニューで「AIアシスタントを表示」を選ぶのと同じです。</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>押すと、通話を離れずに最後の質問に回答します。</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>どのアプリからでも使えるため、回答を得るためにパネルをクリックする必要がありません。カメラの前でアシスタントの存在に気付かれる一番の原因を避けられます。パネルが非表示だった場合は表示されます。</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>押すと、どのアプリからでも最後の質問に回答します。</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>聞き取りの開始/停止</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>押すと、どのアプリからでもアシスタントの聞き取りを開始/停止します。</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>パネルにフォーカスを移さずに、通話の文字起こしを開始/停止します。聞き取りの状態が見えるよう、パネルが表示されます。</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>押すと聞き取りを開始し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>会議を録音</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>押すと、どのアプリからでも会議を録音し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>予定にない会議を録音してアイランドの「会議」ページに開きます。会議の録音中に押すと、録音を停止してまとめを作成します。</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>押すと会議を録音し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>パネルが非表示でも、どのアプリからでも使えます。</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>スクリーンショットと収録</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>押すと、どのアプリからでも画面の一部のスクリーンショットを撮ります。</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>範囲選択を開きます。欲しい部分をドラッグするか、スペースキーを押してウインドウをクリックします。スクリーンショットは設定 ▸ アイランドで指定した場所に送られ、アイランドから現れます。開いているメニューをキャプチャするにはこの方法を使います（アイランドをクリックするとメニューが閉じるためです）。</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>押すと、画面の一部のスクリーンショットを撮ります。</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>テキストをキャプチャ</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>押してから画面上のテキストをドラッグすると、コピーします。</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>画面で選択した部分の文字を読み取り（画像、動画、文字を選択できないウインドウなど）、クリップボードに入れます。読み取りはすべてこのコンピューター上で行われます。</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>押してからテキストをドラッグすると、コピーします。</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>画面収録の開始/停止</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>押すと、どのアプリからでも画面を収録し、もう一度押すと停止して保存します。</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>収録範囲の選択を開きます。範囲をドラッグするかウインドウをクリックしてから、Enter キーを押します。収録中は同じキーで停止でき、収録は設定 ▸ アイランドで指定した場所に保存され、アイランドから現れます。</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>押すと収録を開始し、もう一度押すと停止します。</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>カラーピッカー</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>色を取得</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>押すと、画面上の任意の場所から色を取得します。</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>押すと色を取得します。</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>カメラミラー</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>カメラミラーを表示</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>押すと、どのアプリからでもフローティングミラーで自分の姿を確認でき、もう一度押すと閉じます。</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>カメラミラーをアイランドの下、または最後に置いた場所に開きます。好きな場所にドラッグでき、端をドラッグしてサイズを変え、ポインタを合わせるとオプションが表示されます。ミラーを閉じるとすぐにカメラはオフになります。</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>押すとミラーを表示/非表示にします。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>マイクをミュート</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>押すとすべてのマイクを一度にミュートし、もう一度押すと解除します。</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>このコンピューターのすべてのマイクをミュートします。どのアプリを使っていても、ビデオ通話やブラウザのタブなど、すべてのアプリで無音になります。ミュートを解除するまで、アイランドには斜線付きのマイクが表示されます。音声入力も無音になります。</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>押すと、すべてのマイクのミュートを切り替えます。</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>アイランド</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>押すと、どのアプリからでもアイランドを開閉します。</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>作業中の画面で、最後に表示していたページのアイランドを開きます。トレイメニューで「アイランドを開く」を選ぶのと同じです。もう一度押すと閉じます。</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>クイックコントロール</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>押すと、アイランドのクイックコントロールを表示/非表示にします。</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>アイランドをクイックコントロールのページで開きます。Korvane の各機能が 1 つずつタイルになっており、設定を開かずに、機能のオン/オフ、音声入力や翻訳の言語、モデルを切り替えられます。アイランドの「音声入力」ボタンを長押ししても開きます。</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>Korvane に質問</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>押すと、どのアプリからでも Korvane に質問できます。</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>アイランドをチャットのページで開き、すぐに質問できます。入力するか（録音ショートカットで音声入力も可）、Enter キーを押すと、進行中の会話のすぐ下に回答が表示されます。「新しいチャット」で新しい会話を始めます。アシスタントが録音中の通話はそのまま続きます。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>押すと、どのアプリからでも Korvane の設定を開きます。</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>どこからでも Korvane の設定ウインドウを開きます。トレイメニューで「設定…」を選ぶのと同じですが、ほかのアプリを使っている間でも使えます。</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>音声入力</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻訳</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>選択したテキスト</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation>（ここでは長押しも 1 回押しと同じです。）</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>このショートカットは、アシスタントパネルにフォーカスがあるときに使えます。</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>どこにいてもポインターを十字に変えます。ピクセルをクリックするとその色をコピーし、Esc で取り消します。開いているメニューから色を取るにはこの方法を使います: アイランドをクリックするとメニューが閉じてしまいます。</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>パネルのショートカット</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>アシスタントパネルにフォーカスがあるときと、アイランドの「会議」ページで使えます。</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>同じキーを使うグローバルショートカットは、パネルより優先されます。</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>パネルのデフォルトに戻す</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>%1 のショートカット</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>トリガー</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修飾キー</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>修飾キーを押してください…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>左右どちらでも反応</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>{} の音声認識はこのコンピューターにインストールされていません。システムのパッケージマネージャーでインストールしてください（PocketSphinx の言語モデル）。</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>音声解析エンジンがインストールされていません。</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>不明な音声エンジンです。</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>節約した時間</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>音声入力した語数</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>セッション</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, other {1 セッションあたり約 # 語}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>音声入力の時間</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>節約した時間は、音声入力にかかった時間と、同じ語数を 1 分あたり {count, plural, other {# 語}}で入力した場合の時間を比べたものです。保存されるのは数値だけで、テキストは保存されません。</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, other {# 語}} · {sessions, plural, other {# セッション}} · {saved} を節約</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>アクティビティはまだありません</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>何か音声入力すると、ここに使用状況が表示されます。</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>過去 14 日間</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>1 日あたりの語数</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>週間レポート</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>毎週通知する</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>毎週の短いまとめ：音声入力した語数と、タイピングの代わりに話して節約した時間。</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>先週</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>統計をリセット</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>リセット…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>すべての統計をリセットしますか？</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>使用状況のカウンターがすべて完全にリセットされます。文字起こしの履歴には影響しません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>古いモデルファイル</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>古いモデルファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>ファイルを削除</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>{} を解放</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>{} のディスク容量が空きます。</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux そのもの：カーネル、ディスプレイサーバー、その他のシステムプロセスを合計したものです。</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU：{}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>メモリー：{}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>エネルギー：{}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>プロセス：{}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>このコンピューターが高温になっているため、Linux が冷却のために動作を遅くしています。</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>温度状態：{}</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>危険</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>/ {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>メモリー負荷：{}。このコンピューターのメモリーが足りているかどうかは、使用量ではなく負荷でわかります。Linux は残りのメモリーを意図的にキャッシュとして使っています。</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>キャッシュされたファイル：{}（アプリが必要とするとすぐに Linux が解放するメモリー）</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>{} / {} を使用中、負荷 {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>受信 {} · 送信 {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>空き {}</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>ほぼいっぱい</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>使用可能 {} / {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>読み込み {} · 書き込み {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>ファン {}：{}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>ファン停止</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>高効率コア：{}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>高性能コア：{}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>コア：{}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>稼働時間：{}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>システムプロセス</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>このフィールドには数字のみ入力できます。</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>このフィールドには最大 {count, plural, other {# 文字}}まで入力できます。</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>候補者の面接</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>時間になりました</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} のタイマーが {} に終了しました</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>この質問に回答</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>音声モデルはまだダウンロードされていません。設定 ▸ 音声入力 ▸ 音声モデル を開いてダウンロードしてください。</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>テキストが長すぎて処理できません。</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>翻訳結果が空でした。</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>音声入力の翻訳先</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻訳エンジン</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>音声入力を翻訳するものを選びます。オンデバイスモデルか、エンジンモデルに登録したモデルのいずれかです。「選択範囲を翻訳」もこのエンジンを使います。</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>翻訳のショートカットを押して話すと、Korvane が話した内容をこの言語で入力します。言語は画面上部のクイックコントロールのページでも選べます。</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>翻訳のショートカットを有効にするには、選択したエンジンをエンジンモデルで設定してください。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>編集を停止</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>翻訳を停止</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>録音を停止</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>編集中…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>翻訳中…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>文字起こし中…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>ショートカットへのアクセスを有効にする…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>キーボードのロックを解除</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>{}を停止</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会議メモ</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>アイランドを開く</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>AIアシスタントを隠す</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>AIアシスタントを表示</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>Korvane について</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>Korvane へようこそ…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>アップデートを確認…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>アップデートはパッケージマネージャーから</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>Korvane を終了</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>会議の関連付けを解除</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>アップデートあり</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>リマインダーを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane はこの変更をリマインダーのファイルに書き込めなかったため、ファイルは元のままです。</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>このリマインダーは大きすぎて保存できないため、ファイルは元のままです。</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>そのリマインダーはもうありません。</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane はリマインダーに接続できません。</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>音声コマンド</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>音声入力中に次の英語のフレーズを話すと、テキストを操作できます。</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>モデルが聞き間違える言葉（名前、ブランド、専門用語など）を修正します。文字起こしに話すフレーズが含まれていると、テキストを入力する前に置き換えます。大文字・小文字は区別せず、単語全体にのみ一致します。</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>置き換えはまだありません</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>Korvane が聞き間違える言葉の正しい書き方を教えましょう。</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>置き換えを追加</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>例</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>音声入力を破棄</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>画面全体に拡大</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>画面に合わせて伸縮</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央に配置</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>ピクチャ</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>あなたのピクチャ</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>しない</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>15 分ごと</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>1 時間ごと</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>スリープ解除時</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>晴れ</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>おおむね晴れ</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>晴れ時々曇り</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>曇り</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>着氷性の霧</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>弱い霧雨</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>霧雨</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>強い霧雨</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>着氷性の霧雨</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>強い着氷性の霧雨</translation>
    </message>
    <message>
        <source>Light Rain</source>
        <translation>小雨</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Heavy Rain</source>
        <translation>大雨</translation>
    </message>
    <message>
        <source>Freezing Rain</source>
        <translation>着氷性の雨</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>強い着氷性の雨</translation>
    </message>
    <message>
        <source>Light Snow</source>
        <translation>小雪</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Heavy Snow</source>
        <translation>大雪</translation>
    </message>
    <message>
        <source>Snow Grains</source>
        <translation>霧雪</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>弱いにわか雨</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>にわか雨</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>強いにわか雨</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>にわか雪</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>強いにわか雪</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>雷雨</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>雷雨（ひょうを伴う）</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>雷雨（激しいひょうを伴う）</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>北北東</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>東北東</translation>
    </message>
    <message>
        <source>E</source>
        <translation>東</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>東南東</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南南東</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南南西</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西南西</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西北西</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北北西</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>非常に高い</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>極端に高い</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>気象サービスが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>気象サービスの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>気象サービスのアドレスが安全な Web アドレスではありません。</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>天気のリクエストがキャンセルされました。</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>気象サービスがリクエストを別の場所に転送しました。</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>気象サービスに接続できませんでした。</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>この場所には有効な座標がありません。</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>気象サービスがリクエストを拒否しました。</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>気象サービスがエラーを返しました。</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>Korvane との 1 週間</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>入力する代わりに話すことで {saved} を節約しました（{sessions, plural, other {# セッション}}で {words, plural, other {# 語}}）。</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>先週は {sessions, plural, other {# セッション}}で {words, plural, other {# 語}}を音声入力しました。</translation>
    </message>
</context>
</TS>
