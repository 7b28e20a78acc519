<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans" sourcelanguage="en">
<context>
    <name>ASRModel</name>
    <message>
        <source>The system&apos;s on-device transcription engine. Realtime, low-power, and system-maintained.</source>
        <translation>系统自带的本地转写引擎。实时、低功耗，由系统维护。</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s Parakeet v3, retrained by Moondream for higher accuracy across its 25 languages at the same speed.</source>
        <translation>NVIDIA 的 Parakeet v3，由 Moondream 重新训练，在 25 种语言上更准确，速度不变。</translation>
    </message>
    <message>
        <source>NVIDIA&apos;s newest-generation streaming ASR with automatic language detection and strong accuracy across 100+ languages.</source>
        <translation>NVIDIA 最新一代流式语音识别，可自动检测语言，在 100 多种语言上都有很高的准确度。</translation>
    </message>
    <message>
        <source>Fast, lightweight multilingual ASR with speech-emotion and audio-event detection. Great quality for its size.</source>
        <translation>快速、轻量的多语言语音识别，还能检测语音情绪和声音事件。以其体积而言质量出色。</translation>
    </message>
    <message>
        <source>Multilingual</source>
        <translation>多语言</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>English and other 24 European languages</source>
        <translation>英语及其他 24 种欧洲语言</translation>
    </message>
    <message>
        <source>632 MB</source>
        <translation>632 MB</translation>
    </message>
    <message>
        <source>Multilingual (100+ languages)</source>
        <translation>多语言（100 多种语言）</translation>
    </message>
    <message>
        <source>≈ 670 MB</source>
        <translation>≈ 670 MB</translation>
    </message>
    <message>
        <source>Chinese, English, Japanese, Korean, Cantonese</source>
        <translation>中文、英语、日语、韩语、粤语</translation>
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
        <translation>版本 {}（{}）</translation>
    </message>
    <message>
        <source>Korvane {} is ready to install.</source>
        <translation>Korvane {} 已可安装。</translation>
    </message>
    <message>
        <source>Checked {}</source>
        <translation>上次检查：{}</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
</context>
<context>
    <name>AboutPillar</name>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>AI</source>
        <translation>AI</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Dictate, translate and fix text in any app</source>
        <translation>在任何应用中听写、翻译和修改文字</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>用于通话、会议笔记和聊天的助手</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>屏幕顶部的日常桌面工具</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>AboutProduct</name>
    <message>
        <source>© 2026 Korvane. All rights reserved.</source>
        <translation>© 2026 Korvane。保留所有权利。</translation>
    </message>
    <message>
        <source>Speak anywhere you can type. Get help on any call. Keep everyday tools at the top of the screen.</source>
        <translation>能打字的地方就能说话。任何通话都能获得帮助。日常工具就在屏幕顶部。</translation>
    </message>
    <message>
        <source>Speech is recognized on this computer. Your voice is never uploaded.</source>
        <translation>语音在这台电脑上识别。你的声音绝不会上传。</translation>
    </message>
</context>
<context>
    <name>AboutViewModel</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy version and system details for support</source>
        <translation>复制版本和系统信息，用于技术支持</translation>
    </message>
</context>
<context>
    <name>AboutWindow</name>
    <message>
        <source>Privacy Details…</source>
        <translation>隐私详情…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>条款</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Privacy Details</source>
        <translation>隐私详情</translation>
    </message>
</context>
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Korvane</source>
        <translation>关于 Korvane</translation>
    </message>
</context>
<context>
    <name>Acknowledgements</name>
    <message>
        <source>Speech Recognition Models</source>
        <translation>语音识别模型</translation>
    </message>
    <message>
        <source>Downloaded as conversions by Tamberforge and run entirely on this computer. Each remains under its own license.</source>
        <translation>以 Tamberforge 转换的版本下载，完全在这台电脑上运行。各模型沿用各自的许可证。</translation>
    </message>
    <message>
        <source>Based on {}</source>
        <translation>基于 {}</translation>
    </message>
    <message>
        <source>Language Models</source>
        <translation>语言模型</translation>
    </message>
    <message>
        <source>Downloaded as GGUF quantizations published by Unsloth and run entirely on this computer. Each remains under its own license.</source>
        <translation>以 Unsloth 发布的 GGUF 量化版本下载，完全在这台电脑上运行。各模型沿用各自的许可证。</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>版本 {}</translation>
    </message>
    <message>
        <source>Open-Source Components</source>
        <translation>开源组件</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsSheet</name>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>View License</source>
        <translation>查看许可证</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>AppPermission</name>
    <message>
        <source>To hear you.</source>
        <translation>用于听到你的声音。</translation>
    </message>
    <message>
        <source>For the shortcut, and to type for you.</source>
        <translation>用于快捷键，以及替你输入文字。</translation>
    </message>
    <message>
        <source>To restore your clipboard after pasting.</source>
        <translation>用于在粘贴后恢复你的剪贴板。</translation>
    </message>
    <message>
        <source>To hear the other side of a call.</source>
        <translation>用于听到通话另一方的声音。</translation>
    </message>
    <message>
        <source>For screenshots, recordings and showing the AI your screen.</source>
        <translation>用于截图、录制，以及向 AI 展示你的屏幕。</translation>
    </message>
    <message>
        <source>To link recordings to meetings, and offer to record them.</source>
        <translation>用于将录音与会议关联，并提议录制会议。</translation>
    </message>
    <message>
        <source>For a banner when a timer ends.</source>
        <translation>用于在计时器结束时显示横幅。</translation>
    </message>
    <message>
        <source>Not available on this computer.</source>
        <translation>这台电脑上不可用。</translation>
    </message>
    <message>
        <source>No microphone found.</source>
        <translation>未找到麦克风。</translation>
    </message>
    <message>
        <source>PulseAudio offers no monitor of the output to listen to.</source>
        <translation>PulseAudio 没有提供可供收听的输出监视源。</translation>
    </message>
    <message>
        <source>No calendar folder found.</source>
        <translation>未找到日历文件夹。</translation>
    </message>
    <message>
        <source>No notification server runs on the session bus.</source>
        <translation>会话总线上没有运行通知服务器。</translation>
    </message>
</context>
<context>
    <name>AskAttachmentChip</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>AskBarController</name>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>本地模型看不到截图。请在设置中为助手选择支持图像的远程模型。</translation>
    </message>
    <message>
        <source>There&apos;s no image on the clipboard.</source>
        <translation>剪贴板上没有图片。</translation>
    </message>
    <message>
        <source>Not answered: the on-device model isn&apos;t downloaded yet.</source>
        <translation>未回答：本地模型尚未下载。</translation>
    </message>
    <message>
        <source>Downloading the on-device model. Send the question again once it&apos;s done.</source>
        <translation>正在下载本地模型。下载完成后请重新发送问题。</translation>
    </message>
    <message>
        <source>Up to {count, plural, one {# image} other {# images}} per question.</source>
        <translation>每个问题最多 {count, plural, other {# 张图片}}。</translation>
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
        <translation>停止生成——不保留任何内容</translation>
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
        <translation>建议回答</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>上一个回答</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>下一个回答</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>继续追问…</translation>
    </message>
    <message>
        <source>Follow-up Question</source>
        <translation>追问</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>就此回答提问</translation>
    </message>
    <message>
        <source>Answered by {}</source>
        <translation>由 {} 回答</translation>
    </message>
    <message>
        <source>Answer the last question</source>
        <translation>回答上一个问题</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>复制此回答</translation>
    </message>
    <message>
        <source>Auto mode is on — an answer appears here whenever the other person asks a question.</source>
        <translation>自动模式已开启——每当对方提问，回答就会显示在这里。</translation>
    </message>
    <message>
        <source>Press Answer to get a suggested reply to the last question.</source>
        <translation>点击“回答”，即可获得对上一个问题的建议回复。</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>正在思考…</translation>
    </message>
</context>
<context>
    <name>AssistantCodeBlockView</name>
    <message>
        <source>Copy code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>AssistantCompactHeaderRow</name>
    <message>
        <source>Leave Compact Mode</source>
        <translation>退出紧凑模式</translation>
    </message>
</context>
<context>
    <name>AssistantCoordinator</name>
    <message>
        <source>The answer was stopped.</source>
        <translation>回答已停止。</translation>
    </message>
    <message>
        <source>What&apos;s in this image?</source>
        <translation>这张图片里有什么？</translation>
    </message>
    <message>
        <source>What&apos;s in these images?</source>
        <translation>这些图片里有什么？</translation>
    </message>
    <message>
        <source>Nothing has been said yet.</source>
        <translation>还没有人说话。</translation>
    </message>
    <message>
        <source>Preparing speech recognition…</source>
        <translation>正在准备语音识别…</translation>
    </message>
    <message>
        <source>Speech recognition couldn&apos;t start. Check the assistant language in Settings and try again.</source>
        <translation>无法启动语音识别。请在设置中检查助手语言，然后重试。</translation>
    </message>
    <message>
        <source>Downloading the speech model…</source>
        <translation>正在下载语音模型…</translation>
    </message>
    <message>
        <source>Transcribed in {} — the language {} started listening in. Answers still use this tab&apos;s own language.</source>
        <translation>已按 {} 转写——即 {} 开始收听时的语言。回答仍使用此标签页自己的语言。</translation>
    </message>
    <message>
        <source>Microphone access is needed for the assistant.</source>
        <translation>助手需要访问麦克风。</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the speech model. Check your internet connection and try again.</source>
        <translation>无法下载语音模型。请检查网络连接，然后重试。</translation>
    </message>
    <message>
        <source>Couldn&apos;t start the microphone.</source>
        <translation>无法启动麦克风。</translation>
    </message>
    <message>
        <source>No system audio yet — retrying. Your mic still works. Check the sound settings of this computer.</source>
        <translation>暂无系统音频——正在重试。你的麦克风仍可使用。请检查这台电脑的声音设置。</translation>
    </message>
    <message>
        <source>Notes · {} · {} · most recent part</source>
        <translation>笔记 · {} · {} · 最近部分</translation>
    </message>
    <message>
        <source>Notes · {} · {} · whole session</source>
        <translation>笔记 · {} · {} · 整个会话</translation>
    </message>
    <message>
        <source>This meeting is longer than one set of notes can cover — these describe its most recent stretch. A remote model covers far more.</source>
        <translation>这场会议太长，一份笔记无法涵盖——这些笔记描述的是最近的一段。远程模型能涵盖多得多的内容。</translation>
    </message>
    <message>
        <source>This meeting is longer than one run can cover — this covers its most recent stretch. A model with a larger context window covers far more.</source>
        <translation>这场会议太长，一次处理无法涵盖——这里涵盖的是最近的一段。上下文窗口更大的模型能涵盖多得多的内容。</translation>
    </message>
    <message>
        <source>Working out what kind of session this is…</source>
        <translation>正在判断会话类型…</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>设备上的模型看不到截图。请在“设置”中为助手选择一个支持视觉的远程模型。</translation>
    </message>
</context>
<context>
    <name>AssistantDiagramView</name>
    <message>
        <source>Couldn&apos;t draw this diagram</source>
        <translation>无法绘制此图表</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Show diagram</source>
        <translation>显示图表</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>Show code</source>
        <translation>显示代码</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>复制代码</translation>
    </message>
    <message>
        <source>Open Full Size</source>
        <translation>以原始大小打开</translation>
    </message>
    <message>
        <source>Drawing diagram…</source>
        <translation>正在绘制图表…</translation>
    </message>
</context>
<context>
    <name>AssistantFilterChip</name>
    <message>
        <source>Unlabeled</source>
        <translation>无标签</translation>
    </message>
    <message>
        <source>Show all sessions</source>
        <translation>显示所有会话</translation>
    </message>
    <message>
        <source>Sessions you haven&apos;t filed under a series yet</source>
        <translation>尚未归入系列的会话</translation>
    </message>
</context>
<context>
    <name>AssistantLabel</name>
    <message>
        <source>A label needs at least one letter, number or symbol.</source>
        <translation>标签至少需要一个字母、数字或符号。</translation>
    </message>
</context>
<context>
    <name>AssistantLabelColor</name>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>靛蓝</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
</context>
<context>
    <name>AssistantLabelFilterRow</name>
    <message>
        <source>Show fewer series</source>
        <translation>显示较少系列</translation>
    </message>
    <message>
        <source>Show the other series</source>
        <translation>显示其他系列</translation>
    </message>
</context>
<context>
    <name>AssistantLabelListSection</name>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.</source>
        <translation>每个标签页有自己的系列。把一个系列重命名为该标签页已有的系列名会合并两者；删除标签只会让会话离开该系列——录下的内容都不会被删除。</translation>
    </message>
    <message>
        <source>No Labels Yet</source>
        <translation>还没有标签</translation>
    </message>
    <message>
        <source>Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.</source>
        <translation>在助手面板中给会话加上标签（如每日站会、需求梳理会、全员大会），系列就会出现在这里。</translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>更改颜色</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Show what this series still owes</source>
        <translation>显示此系列尚未完成的事项</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete this label?</source>
        <translation>删除此标签？</translation>
    </message>
    <message>
        <source>The sessions themselves are kept — they just stop belonging to this series.</source>
        <translation>会话本身会保留——只是不再属于这个系列。</translation>
    </message>
    <message>
        <source>Read {read, number} of {count, plural, one {# meeting} other {# meetings}} — the rest had no action-items heading this could recognize.</source>
        <translation>已读取 {count, plural, other {# 场会议}}中的 {read, number} 场——其余会议没有可识别的待办事项标题。</translation>
    </message>
    <message>
        <source>No open action items in this series.</source>
        <translation>此系列中没有未完成的待办事项。</translation>
    </message>
    <message>
        <source>{count, plural, one {# session} other {# sessions}}</source>
        <translation>{count, plural, other {# 个会话}}</translation>
    </message>
</context>
<context>
    <name>AssistantLabelPicker</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Series Name</source>
        <translation>系列名称</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新建会话</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>已选择：{}</translation>
    </message>
    <message>
        <source>Label these sessions</source>
        <translation>给这些会话加标签</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>给此会话加标签</translation>
    </message>
    <message>
        <source>Filter or create…</source>
        <translation>筛选或新建…</translation>
    </message>
    <message>
        <source>Create “{}”</source>
        <translation>新建“{}”</translation>
    </message>
    <message>
        <source>Take this series off every selected session</source>
        <translation>从所有选中的会话中移除此系列</translation>
    </message>
    <message>
        <source>File every selected session under this series</source>
        <translation>将所有选中的会话归入此系列</translation>
    </message>
    <message>
        <source>Take this session off this series</source>
        <translation>将此会话移出此系列</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>将此会话归入此系列</translation>
    </message>
    <message>
        <source>A session can belong to {count, plural, one {# series} other {# series}} at most.</source>
        <translation>一个会话最多可属于 {count, plural, other {# 个系列}}。</translation>
    </message>
    <message>
        <source>Left out: {left, number} — already at {count, plural, one {# series} other {# series}}.</source>
        <translation>已跳过：{left, number} 个——已属于 {count, plural, other {# 个系列}}。</translation>
    </message>
</context>
<context>
    <name>AssistantLanguageCard</name>
    <message>
        <source>Conversation Language</source>
        <translation>对话语言</translation>
    </message>
</context>
<context>
    <name>AssistantListeningControl</name>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
</context>
<context>
    <name>AssistantMeetingOutput</name>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Full Minutes</source>
        <translation>完整纪要</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>文字记录</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Summary, decisions and action items — the outcome of the session</source>
        <translation>摘要、决定和待办事项——会话的结果</translation>
    </message>
    <message>
        <source>The whole session as a document, in order — every point, argument and figure, at about a third of its length</source>
        <translation>按顺序整理成文档的整个会话——每个要点、论据和数字，篇幅约为原来的三分之一</translation>
    </message>
    <message>
        <source>Everything that was said, cleaned up and readable, in the language it was spoken</source>
        <translation>说过的所有内容，经过润色、便于阅读，保持原本说的语言</translation>
    </message>
    <message>
        <source>A timeline of the session: what was discussed when, with times</source>
        <translation>会话的时间线：何时讨论了什么，附有时间</translation>
    </message>
    <message>
        <source>Summarize the meeting — the outcome: summary, decisions and action items</source>
        <translation>总结会议结果：摘要、决定和待办事项</translation>
    </message>
    <message>
        <source>Write the whole session up as a document, in the order it happened</source>
        <translation>按发生顺序把整个会话写成文档</translation>
    </message>
    <message>
        <source>Clean up everything that was said into a readable transcript</source>
        <translation>把说过的所有内容润色成便于阅读的文字记录</translation>
    </message>
    <message>
        <source>Lay out a timeline of the session: what was discussed when</source>
        <translation>列出会话的时间线：何时讨论了什么</translation>
    </message>
    <message>
        <source>Writing the notes…</source>
        <translation>正在撰写笔记…</translation>
    </message>
    <message>
        <source>Writing the minutes…</source>
        <translation>正在撰写纪要…</translation>
    </message>
    <message>
        <source>Cleaning up the transcript…</source>
        <translation>正在润色文字记录…</translation>
    </message>
    <message>
        <source>Finding the chapters…</source>
        <translation>正在查找章节…</translation>
    </message>
    <message>
        <source>Reading the meeting… part {}</source>
        <translation>正在阅读会议… 第 {} 部分</translation>
    </message>
    <message>
        <source>Writing the minutes… part {}</source>
        <translation>正在撰写纪要… 第 {} 部分</translation>
    </message>
    <message>
        <source>Cleaning up the transcript… part {}</source>
        <translation>正在润色文字记录… 第 {} 部分</translation>
    </message>
    <message>
        <source>Finding the chapters… part {}</source>
        <translation>正在查找章节… 第 {} 部分</translation>
    </message>
    <message>
        <source>{} · {} · most recent part</source>
        <translation>{} · {} · 最近部分</translation>
    </message>
    <message>
        <source>{} · {} · whole session</source>
        <translation>{} · {} · 整个会话</translation>
    </message>
</context>
<context>
    <name>AssistantMode</name>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Name a call you have often — customer interviews, candidate screens — and every one becomes findable as a series.</source>
        <translation>给经常进行的通话命名（如客户访谈、候选人初筛），每次通话都能作为系列找到。</translation>
    </message>
    <message>
        <source>Name a recurring meeting — a daily, a refinement, a town hall — and every one becomes findable as a series.</source>
        <translation>给定期会议命名（如每日站会、需求梳理会、全员大会），每次会议都能作为系列找到。</translation>
    </message>
    <message>
        <source>Name a kind of chat you keep coming back to — bug triage, release planning — and every one becomes findable as a series.</source>
        <translation>给常常回来的聊天类型命名（如缺陷分诊、版本规划），每次聊天都能作为系列找到。</translation>
    </message>
    <message>
        <source>e.g. Customer interviews</source>
        <translation>例如：客户访谈</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例如：每日站会</translation>
    </message>
    <message>
        <source>e.g. Bug triage</source>
        <translation>例如：缺陷分诊</translation>
    </message>
</context>
<context>
    <name>AssistantModelCard</name>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>管理模型…</translation>
    </message>
</context>
<context>
    <name>AssistantMoreCard</name>
    <message>
        <source>Text Size</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>新对话</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>退出紧凑模式</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>紧凑模式</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>显示对话</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>隐藏对话</translation>
    </message>
    <message>
        <source>Reset Panel Layout</source>
        <translation>重置面板布局</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>复制文字记录</translation>
    </message>
    <message>
        <source>Session Details…</source>
        <translation>会话详情…</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>管理模型…</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>助手设置…</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>缩小回答文字</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>放大回答文字</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>重置回答文字大小</translation>
    </message>
</context>
<context>
    <name>AssistantNotesFormat</name>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>讲座或演讲</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>一对一面谈</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>访谈</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>销售或客户通话</translation>
    </message>
</context>
<context>
    <name>AssistantPanel</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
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
        <translation>开始或停止收听</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>New Conversation</source>
        <translation>新对话</translation>
    </message>
    <message>
        <source>Label Session</source>
        <translation>给会话加标签</translation>
    </message>
    <message>
        <source>Copy Answer</source>
        <translation>复制回答</translation>
    </message>
    <message>
        <source>Previous Answer</source>
        <translation>上一个回答</translation>
    </message>
    <message>
        <source>Next Answer</source>
        <translation>下一个回答</translation>
    </message>
    <message>
        <source>Compact Mode</source>
        <translation>紧凑模式</translation>
    </message>
    <message>
        <source>Show or Hide Sessions</source>
        <translation>显示或隐藏会话</translation>
    </message>
    <message>
        <source>Show or Hide the Conversation</source>
        <translation>显示或隐藏对话</translation>
    </message>
    <message>
        <source>Close Panel</source>
        <translation>关闭面板</translation>
    </message>
    <message>
        <source>Bigger Answer Text</source>
        <translation>放大回答文字</translation>
    </message>
    <message>
        <source>Smaller Answer Text</source>
        <translation>缩小回答文字</translation>
    </message>
    <message>
        <source>Reset Answer Text Size</source>
        <translation>重置回答文字大小</translation>
    </message>
</context>
<context>
    <name>AssistantPanelHeader</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Show or Hide the Session List</source>
        <translation>显示或隐藏会话列表</translation>
    </message>
    <message>
        <source>Session setup — the scenario, who you are, and extra context for this session</source>
        <translation>会话准备——场景、你的身份以及此会话的额外背景</translation>
    </message>
    <message>
        <source>Model for this mode</source>
        <translation>此模式的模型</translation>
    </message>
    <message>
        <source>Conversation language</source>
        <translation>对话语言</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Answer automatically when the other person asks a question</source>
        <translation>对方提问时自动回答</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>麦克风已关</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>麦克风已开</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>隐藏对话</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>显示对话</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>你的声音未被转写——点击取消静音</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>你的声音正在被转写——点击静音</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <translation>复制此回答</translation>
    </message>
    <message>
        <source>Leave Compact Mode</source>
        <translation>退出紧凑模式</translation>
    </message>
</context>
<context>
    <name>AssistantPanelView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
</context>
<context>
    <name>AssistantRefinement</name>
    <message>
        <source>Shorter</source>
        <translation>更简短</translation>
    </message>
    <message>
        <source>More Detail</source>
        <translation>更详细</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Simpler</source>
        <translation>更简单</translation>
    </message>
    <message>
        <source>Action Items</source>
        <translation>待办事项</translation>
    </message>
    <message>
        <source>By Topic</source>
        <translation>按主题</translation>
    </message>
    <message>
        <source>Recap Email</source>
        <translation>总结邮件</translation>
    </message>
    <message>
        <source>Key Terms</source>
        <translation>关键术语</translation>
    </message>
    <message>
        <source>Study Guide</source>
        <translation>学习指南</translation>
    </message>
    <message>
        <source>Make this shorter</source>
        <translation>把这段写得更简短</translation>
    </message>
    <message>
        <source>Expand this with more detail</source>
        <translation>补充更多细节</translation>
    </message>
    <message>
        <source>Add a concrete example to this answer</source>
        <translation>为这个回答加一个具体例子</translation>
    </message>
    <message>
        <source>Rephrase this answer in simpler language</source>
        <translation>用更简单的语言重新表述这个回答</translation>
    </message>
    <message>
        <source>Keep only the action items, with owners and deadlines</source>
        <translation>只保留待办事项，附负责人和截止时间</translation>
    </message>
    <message>
        <source>Reorganize the notes under one heading per topic</source>
        <translation>按主题重新整理笔记，每个主题一个标题</translation>
    </message>
    <message>
        <source>Rewrite the notes as a recap email to the participants</source>
        <translation>把笔记改写成发给参会者的总结邮件</translation>
    </message>
    <message>
        <source>Keep only the terms and their definitions</source>
        <translation>只保留术语及其定义</translation>
    </message>
    <message>
        <source>Turn the notes into something to revise from</source>
        <translation>把笔记变成复习材料</translation>
    </message>
</context>
<context>
    <name>AssistantScenario</name>
    <message>
        <source>General Help</source>
        <translation>一般帮助</translation>
    </message>
    <message>
        <source>Job Interview</source>
        <translation>求职面试</translation>
    </message>
    <message>
        <source>Work Meeting</source>
        <translation>工作会议</translation>
    </message>
    <message>
        <source>Sales Call</source>
        <translation>销售电话</translation>
    </message>
    <message>
        <source>Customer Support</source>
        <translation>客户支持</translation>
    </message>
    <message>
        <source>Exam or Certification</source>
        <translation>考试或认证</translation>
    </message>
    <message>
        <source>Presentation Q&amp;A</source>
        <translation>演示问答</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshot</name>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>AssistantScreenshotPlaceholder</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>移除截图</translation>
    </message>
</context>
<context>
    <name>AssistantSearchSnippetView</name>
    <message>
        <source>Found in the transcript: {}</source>
        <translation>在文字记录中找到：{}</translation>
    </message>
    <message>
        <source>Found in an answer: {}</source>
        <translation>在回答中找到：{}</translation>
    </message>
    <message>
        <source>Found in the template: {}</source>
        <translation>在模板中找到：{}</translation>
    </message>
</context>
<context>
    <name>AssistantService</name>
    <message>
        <source>Removed model</source>
        <translation>已移除的模型</translation>
    </message>
    <message>
        <source>Writing the notes was canceled.</source>
        <translation>已取消撰写笔记。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionExport</name>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
</context>
<context>
    <name>AssistantSessionListSection</name>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>搜索会话</translation>
    </message>
    <message>
        <source>No Sessions Yet</source>
        <translation>还没有会话</translation>
    </message>
    <message>
        <source>Assistant conversations appear here so you can revisit questions and answers later.</source>
        <translation>与助手的对话会显示在这里，方便你之后回顾问题和回答。</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Clear all assistant sessions?</source>
        <translation>清除所有助手会话？</translation>
    </message>
    <message>
        <source>This permanently deletes all saved assistant sessions from this computer.</source>
        <translation>这会从这台电脑上永久删除所有已保存的助手会话。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The sessions could not be exported</source>
        <translation>无法导出会话</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Sessions are kept until you delete them. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>会话会一直保留，直到你删除它们。一个会话指助手面板从一次清空到下一次清空之间的内容。</translation>
    </message>
    <message>
        <source>Sessions are kept for as long as chosen above. A session runs from one Clean to the next in the assistant panel.</source>
        <translation>会话按上面选择的时长保留。一个会话指助手面板从一次清空到下一次清空之间的内容。</translation>
    </message>
    <message>
        <source>Exported {count, plural, one {# session} other {# sessions}} to {file}.</source>
        <translation>已将 {count, plural, other {# 个会话}}导出到 {file}。</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>没有与“{}”匹配的会话。</translation>
    </message>
    <message>
        <source>Korvane Assistant Sessions</source>
        <translation>Korvane 助手会话</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRecord</name>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>Untitled session</source>
        <translation>无标题会话</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetention</name>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>90 Days</source>
        <translation>90 天</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 年</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionPicker</name>
    <message>
        <source>Keep Sessions For</source>
        <translation>会话保留时长</translation>
    </message>
    <message>
        <source>Delete older sessions now?</source>
        <translation>立即删除较早的会话？</translation>
    </message>
    <message>
        <source>Saved sessions not used within the time you chose are deleted now, with their screenshots. This can&apos;t be undone.</source>
        <translation>在你选择的时长内未使用的已保存会话将连同截图立即删除。此操作无法撤销。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Sessions</source>
        <translation>删除会话</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRetentionSection</name>
    <message>
        <source>Counted from the last time a session was used. An expired session is deleted with its screenshots, but never while it is open or recording.</source>
        <translation>从会话最后一次使用时开始计算。过期的会话会连同截图一起删除，但正在打开或录音时绝不会删除。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionRow</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Hide the Conversation</source>
        <translation>隐藏对话</translation>
    </message>
    <message>
        <source>Show the Conversation</source>
        <translation>显示对话</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebar</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Stop selecting sessions</source>
        <translation>停止选择会话</translation>
    </message>
    <message>
        <source>Pick out several sessions to label or delete — or press and hold one in the list</source>
        <translation>选择多个会话来加标签或删除——也可以在列表中按住其中一个</translation>
    </message>
    <message>
        <source>New Session</source>
        <translation>新建会话</translation>
    </message>
    <message>
        <source>Save the current conversation and start a fresh one</source>
        <translation>保存当前对话并开始新对话</translation>
    </message>
    <message>
        <source>Search Sessions</source>
        <translation>搜索会话</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>No sessions yet — conversations appear here as you use the assistant.</source>
        <translation>还没有会话——使用助手时，对话会显示在这里。</translation>
    </message>
    <message>
        <source>Every session in this tab is filed under a label.</source>
        <translation>此标签页中的每个会话都已加上标签。</translation>
    </message>
    <message>
        <source>Session saving is off — new conversations aren&apos;t kept. Turn it on in Settings ▸ AI Assistant.</source>
        <translation>会话保存已关闭——新对话不会保留。请在“设置 ▸ AI 助手”中开启。</translation>
    </message>
    <message>
        <source>Selected: {}</source>
        <translation>已选择：{}</translation>
    </message>
    <message>
        <source>Deleted: {}</source>
        <translation>已删除：{}</translation>
    </message>
    <message>
        <source>Found in the transcript: </source>
        <translation>在文字记录中找到：</translation>
    </message>
    <message>
        <source>Found in an answer: </source>
        <translation>在回答中找到：</translation>
    </message>
    <message>
        <source>Found in the template: </source>
        <translation>在模板中找到：</translation>
    </message>
    <message>
        <source>No sessions match “{}”.</source>
        <translation>没有与“{}”匹配的会话。</translation>
    </message>
    <message>
        <source>No unlabeled sessions match “{}”.</source>
        <translation>没有与“{}”匹配的无标签会话。</translation>
    </message>
    <message>
        <source>Nothing is labeled “{}” yet.</source>
        <translation>还没有内容带有“{}”标签。</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSidebarBar</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Check every session the list is showing</source>
        <translation>勾选列表中显示的所有会话</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Uncheck every session</source>
        <translation>取消勾选所有会话</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>标签…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the selected sessions?</source>
        <translation>删除选中的会话？</translation>
    </message>
    <message>
        <source>A session that is still recording is kept.</source>
        <translation>仍在录音的会话会保留。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Put these sessions back</source>
        <translation>恢复这些会话</translation>
    </message>
</context>
<context>
    <name>AssistantSessionSuggestion</name>
    <message>
        <source>Dismiss the Suggestion</source>
        <translation>忽略建议</translation>
    </message>
</context>
<context>
    <name>AssistantSettings</name>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>此模型需要设置后才能使用。</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>本地模型尚未下载。</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>嘉宾：</translation>
    </message>
</context>
<context>
    <name>AssistantSettingsView</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Get live help during calls and interviews, or take notes on meetings. The assistant transcribes the conversation as it happens — Assist suggests what to say in its panel, and Meeting Notes writes up the summary, decisions and action items on the Meetings page in the Island. A plain conversation with the model is Chat, also in the Island.</source>
        <translation>在通话和面试中获得实时帮助，或为会议做笔记。助手会实时转写对话——“协助”在它的面板中提示你该说什么，“会议笔记”在浮岛的“会议”页面上写出摘要、决定和待办事项。与模型的普通对话是“聊天”，同样在浮岛中。</translation>
    </message>
    <message>
        <source>Open Assist with “Show AI Assistant” in the tray icon&apos;s menu. Your meetings are on the Meetings page in the Island.</source>
        <translation>在托盘图标菜单中选择“显示 AI 助手”即可打开“协助”。你的会议在浮岛的“会议”页面上。</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Each mode picks its own model — the on-device one, or one of your models from Engine Models. A larger remote model gives noticeably better answers and handles longer conversations; screenshots need a remote model with vision. You can also switch models from the panel&apos;s toolbar.</source>
        <translation>每种模式各自选择模型——本地模型，或你在“引擎模型”中添加的模型之一。更大的远程模型回答明显更好，也能处理更长的对话；截图需要支持图像的远程模型。你也可以在面板的工具栏中切换模型。</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>浮岛中的聊天</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>会话模板</translation>
    </message>
    <message>
        <source>A template describes the session to the assistant: the kind of conversation, who you are in it, and any extra context. Pick one in the assistant panel — its fields become part of the assistant&apos;s instructions. Sessions work without a template too.</source>
        <translation>模板向助手描述会话：对话的类型、你在其中的身份以及任何额外背景。在助手面板中选择一个模板——它的各个字段会成为助手指令的一部分。不用模板也可以进行会话。</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add Template…</source>
        <translation>添加模板…</translation>
    </message>
    <message>
        <source>New Meetings Start From</source>
        <translation>新会议的初始设置</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming the participants is what lets an action item say who owns it — the notes use a name only when the meeting actually names that person, and write “Unassigned” otherwise. Each meeting then keeps its own copy of this setup: change it for one meeting on its Setup tab, on the Meetings page in the Island, and every other meeting stays as it was recorded.</source>
        <translation>除你以外的所有人都在同一声道中录制，因此文字记录无法区分不同的声音。填写参会者姓名，待办事项才能写明负责人——只有会议中确实提到某人时笔记才会使用其姓名，否则写“未分配”。之后每场会议各自保留这份准备的副本：在浮岛“会议”页面中某场会议的“准备”标签页上修改，只影响这一场，其他会议都保持录制时的样子。</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会议产出</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>笔记形式</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定期系列</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例如：每日站会</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>会议中还有谁</translation>
    </message>
    <message>
        <source>e.g. Maya (PM), Jonas (backend), Lea (design)</source>
        <translation>例如：Maya（产品经理）、Jonas（后端）、Lea（设计）</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>你的身份</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>例如：支付团队的产品经理</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>项目、议程，以及转写时容易出错的产品或团队名称。</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>音频来源</translation>
    </message>
    <message>
        <source>Your voice is captured from the microphone above. The other participants are captured from this computer&apos;s audio output — pick the device you actually hear the call on (e.g. your headphones), or leave System Default to follow the current output. All three settings apply the next time you start listening.</source>
        <translation>你的声音从上面的麦克风采集。其他参与者的声音从这台电脑的音频输出采集——请选择你实际收听通话的设备（例如耳机），或保留“系统默认”以跟随当前输出。这三项设置在下次开始收听时生效。</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>你的声音（麦克风）</translation>
    </message>
    <message>
        <source>Other People (System Audio)</source>
        <translation>其他人（系统音频）</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>消除扬声器回声</translation>
    </message>
    <message>
        <source>Pauses the microphone while the other side is coming out of your speakers, so they aren&apos;t transcribed a second time. Talking over them isn&apos;t picked up while it&apos;s active; with headphones you don&apos;t need it.</source>
        <translation>当对方的声音从扬声器播出时暂停麦克风，避免被再次转写。开启时，你与对方同时说话的内容不会被采集；戴耳机则不需要此功能。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Each listening mode transcribes speech and writes its output in its own language, regardless of what&apos;s spoken — there&apos;s no auto-detection. Chat simply follows the language you type in.</source>
        <translation>每种收听模式都以自己的语言转写语音并输出结果，不论实际说的是什么语言——不会自动检测。“聊天”直接沿用你输入时使用的语言。</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Questions are detected from the transcript&apos;s punctuation. You can also toggle this from the panel with the Auto button. Every automatic answer runs the assistant engine, so this uses more battery or API credits.</source>
        <translation>根据文字记录的标点判断问题。你也可以在面板中用“自动”按钮切换。每次自动回答都会运行助手引擎，因此会消耗更多电量或 API 额度。</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>自动回答问题</translation>
    </message>
    <message>
        <source>When the other person asks a question, the assistant suggests an answer on its own — no need to press Answer.</source>
        <translation>对方提问时，助手会自动给出建议回答——无需点击“回答”。</translation>
    </message>
    <message>
        <source>Session History</source>
        <translation>会话历史</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>保存助手会话</translation>
    </message>
    <message>
        <source>Transcripts, answers, and captured screenshots are stored only on this computer, and are deleted with the session.</source>
        <translation>文字记录、回答和截取的截图只保存在这台电脑上，并随会话一起删除。</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>面板</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>窗口不透明度</translation>
    </message>
    <message>
        <source>Saved sessions can be browsed and cleared in History.</source>
        <translation>已保存的会话可以在“历史”中浏览和清除。</translation>
    </message>
    <message>
        <source>Open History</source>
        <translation>打开历史</translation>
    </message>
</context>
<context>
    <name>AssistantSetupCard</name>
    <message>
        <source>Session Details</source>
        <translation>会话详情</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>你的身份</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>例如：高级 Java 开发者，8 年后端经验</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>额外背景</translation>
    </message>
    <message>
        <source>These details shape the assistant&apos;s answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.</source>
        <translation>这些详情只影响助手在此会话中的回答。可在“设置 ▸ AI 助手”中把可重复使用的准备内容保存为模板。</translation>
    </message>
    <message>
        <source>Manage Templates…</source>
        <translation>管理模板…</translation>
    </message>
    <message>
        <source>No template</source>
        <translation>无模板</translation>
    </message>
</context>
<context>
    <name>AssistantTemplateEditorView</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>e.g. Java interviews</source>
        <translation>例如：Java 面试</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>场景</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定期系列</translation>
    </message>
    <message>
        <source>Sessions started from this template are filed under this label automatically, so a year of them stays findable as one series. Leave empty for a one-off.</source>
        <translation>从此模板开始的会话会自动加上这个标签，一年下来的会话也能作为一个系列找到。一次性的会话请留空。</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例如：每日站会</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>你的身份</translation>
    </message>
    <message>
        <source>The assistant answers from this background — experience, skills, and perspective.</source>
        <translation>助手会根据这份背景回答——经验、技能和视角。</translation>
    </message>
    <message>
        <source>e.g. Senior Java developer, 8 years of backend work</source>
        <translation>例如：高级 Java 开发者，8 年后端经验</translation>
    </message>
    <message>
        <source>Other Participants</source>
        <translation>其他参与者</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. Naming people here is what lets the assistant tell them apart in what it writes.</source>
        <translation>除你以外的所有人都在同一声道中录制，因此文字记录无法区分不同的声音。在这里填写他们的名字，助手写作时才能区分他们。</translation>
    </message>
    <message>
        <source>e.g. Priya (PM), Tom (backend), Lena (design)</source>
        <translation>例如：Priya（产品经理）、Tom（后端）、Lena（设计）</translation>
    </message>
    <message>
        <source>Extra Context</source>
        <translation>额外背景</translation>
    </message>
    <message>
        <source>Anything else the assistant should know or do — the company, the position, topics to emphasize or avoid. Becomes part of the assistant&apos;s instructions.</source>
        <translation>助手还应了解或要做的任何事——公司、职位、需要强调或回避的话题。会成为助手指令的一部分。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>New Template</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>编辑模板</translation>
    </message>
</context>
<context>
    <name>AssistantTranscript</name>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>AssistantTranscriptPane</name>
    <message>
        <source>Listening… the conversation will appear here.</source>
        <translation>正在收听… 对话会显示在这里。</translation>
    </message>
    <message>
        <source>Start listening to see the conversation here.</source>
        <translation>开始收听后，对话会显示在这里。</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>截图（未保存）</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>仍在开始时的会话中收听——点击即可回到该会话。</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The assistant is transcribing the call — click to stop.</source>
        <translation>助手正在转写通话——点击即可停止。</translation>
    </message>
    <message>
        <source>Continue Listening</source>
        <translation>继续收听</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>从这份文字记录中断的地方继续——新的语音会添加到其中。</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>开始收听</translation>
    </message>
    <message>
        <source>Start listening to the call.</source>
        <translation>开始收听通话。</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>截取屏幕，让助手看到屏幕上的任务</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>截取最前面的窗口，让助手看到窗口中的任务</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>截取最前面的窗口</translation>
    </message>
</context>
<context>
    <name>AssistantWriteUpDocument</name>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>计划时间</translation>
    </message>
    <message>
        <source>Invited</source>
        <translation>受邀人</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>录制时间</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>参与者</translation>
    </message>
    <message>
        <source>edited by hand</source>
        <translation>已手动编辑</translation>
    </message>
    <message>
        <source>Written by</source>
        <translation>撰写者</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsField</name>
    <message>
        <source>A name holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>名字最多 {count, plural, other {# 个字符}}。</translation>
    </message>
    <message>
        <source>The paste is too long: only the names in its first {count, plural, one {# character} other {# characters}} were added.</source>
        <translation>粘贴的内容太长：只添加了前 {count, plural, other {# 个字符}}中的名字。</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldModel</name>
    <message>
        <source>Add who&apos;s in the meeting</source>
        <translation>添加参会者</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>Click to change this name</source>
        <translation>点击以更改此名称</translation>
    </message>
</context>
<context>
    <name>AttendeeChipsFieldPreview</name>
    <message>
        <source>e.g. Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>例如：Maya（设计负责人）、Tom（后端）、Priya（产品经理）</translation>
    </message>
</context>
<context>
    <name>AudioCaptureEngine</name>
    <message>
        <source>Microphone is unavailable.</source>
        <translation>麦克风不可用。</translation>
    </message>
</context>
<context>
    <name>AudioRecorder</name>
    <message>
        <source>Korvane isn&apos;t allowed to use the microphone.</source>
        <translation>Korvane 没有使用麦克风的权限。</translation>
    </message>
</context>
<context>
    <name>BatteryTexts</name>
    <message>
        <source>On Battery</source>
        <translation>正在使用电池</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>未在充电</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{}后充满</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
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
        <translation>充电盒</translation>
    </message>
</context>
<context>
    <name>BetaBadge</name>
    <message>
        <source>Beta</source>
        <translation>测试版</translation>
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
        <translation>{count, plural, other {# 字节}}</translation>
    </message>
</context>
<context>
    <name>CalendarSettings</name>
    <message>
        <source>Do Nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Ask Whether to Record</source>
        <translation>询问是否录音</translation>
    </message>
    <message>
        <source>Record Automatically</source>
        <translation>自动录音</translation>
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
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>Ask, Then Stop</source>
        <translation>询问后停止</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Ask After 1 Hour</source>
        <translation>1 小时后询问</translation>
    </message>
    <message>
        <source>Ask After 2 Hours</source>
        <translation>2 小时后询问</translation>
    </message>
    <message>
        <source>Ask After 3 Hours</source>
        <translation>3 小时后询问</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. Everything is read from the calendars already set up on this computer.</source>
        <translation>Korvane 会把每段录音与对应的会议关联，并填写其他参会者。所有信息都从这台电脑上已设置的日历中读取。</translation>
    </message>
    <message>
        <source>Korvane matches each recording to the meeting it belongs to, and fills in who else was there. It reads the calendars that a sync tool such as vdirsyncer keeps on this computer, one folder per calendar in {}, and never signs in anywhere itself.</source>
        <translation>Korvane 会把每段录音与对应的会议关联，并填写其他参会者。它读取由 vdirsyncer 等同步工具保存在这台电脑上的日历（位于 {}，每个日历一个文件夹），自己从不登录任何地方。</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane 的日历访问已关闭。</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Set up a sync tool such as vdirsyncer to keep your calendars there, then look again.</source>
        <translation>在 {} 中未找到日历文件夹。请设置 vdirsyncer 等同步工具把日历保存在那里，然后再查找一次。</translation>
    </message>
    <message>
        <source>No calendars found. Add an account in your calendar program and they&apos;ll appear here.</source>
        <translation>未找到日历。在你的日历程序中添加帐户后，日历就会出现在这里。</translation>
    </message>
    <message>
        <source>No calendars found in {}. Keep your calendars there with a sync tool such as vdirsyncer, one folder per calendar, and they&apos;ll appear here.</source>
        <translation>在 {} 中未找到日历。用 vdirsyncer 等同步工具把日历保存在那里（每个日历一个文件夹），日历就会出现在这里。</translation>
    </message>
    <message>
        <source>Korvane won&apos;t ask about your meetings or record them by itself. You can still record one from the Meetings page in the Island.</source>
        <translation>Korvane 不会询问你的会议，也不会自行录音。你仍可以在浮岛的“会议”页面上录制会议。</translation>
    </message>
    <message>
        <source>A countdown asks shortly before each meeting, and only Record now starts a recording. If you don&apos;t answer, nothing is recorded.</source>
        <translation>每场会议开始前不久会有倒计时询问，只有点击“录音”才会开始录音。如果你不回应，就不会录音。</translation>
    </message>
    <message>
        <source>Recording starts by itself shortly before each meeting, and Korvane shows that it has. Stop a meeting&apos;s recording within 30 seconds twice in a row and Korvane won&apos;t record that one by itself any more.</source>
        <translation>每场会议开始前不久会自动开始录音，Korvane 会显示已开始录音。如果同一场会议连续两次在 30 秒内停止录音，Korvane 就不会再自行录制这场会议。</translation>
    </message>
    <message>
        <source>You chose this one yourself.</source>
        <translation>这是你自己选择的。</translation>
    </message>
    <message>
        <source>Stopped asking — you skipped it twice.</source>
        <translation>已停止询问——你跳过了两次。</translation>
    </message>
    <message>
        <source>You&apos;ve recorded this one before.</source>
        <translation>你以前录过这场会议。</translation>
    </message>
    <message>
        <source>You skipped this one.</source>
        <translation>你跳过了这场会议。</translation>
    </message>
    <message>
        <source>A meeting</source>
        <translation>一场会议</translation>
    </message>
</context>
<context>
    <name>CalendarSettingsView</name>
    <message>
        <source>Access</source>
        <translation>访问权限</translation>
    </message>
    <message>
        <source>Connect My Calendar…</source>
        <translation>连接我的日历…</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>重新查找</translation>
    </message>
    <message>
        <source>Korvane can read your calendar. It never writes to it.</source>
        <translation>Korvane 可以读取你的日历，但从不写入。</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>连接我的日历</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>要关注的日历</translation>
    </message>
    <message>
        <source>Unchecking a calendar is how a personal block stops looking like a meeting. Korvane never guesses from a meeting&apos;s name — that would only work in one language.</source>
        <translation>取消勾选某个日历，个人日程就不会再被当作会议。Korvane 从不根据会议名称来猜测——那样只适用于一种语言。</translation>
    </message>
    <message>
        <source>Before a Meeting</source>
        <translation>会议开始前</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>会议开始前</translation>
    </message>
    <message>
        <source>Give Me</source>
        <translation>倒计时时长</translation>
    </message>
    <message>
        <source>When a Recording Runs On</source>
        <translation>录音超时时</translation>
    </message>
    <message>
        <source>Korvane always asks first and gives you a minute to keep it running. Say keep recording and it waits another hour before asking again. Your notes are written either way.</source>
        <translation>Korvane 总会先询问，并给你一分钟决定是否继续录音。选择继续录音后，它会再等一小时才再次询问。无论如何都会写笔记。</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>会议结束时</translation>
    </message>
    <message>
        <source>With No Meeting Scheduled</source>
        <translation>没有安排会议时</translation>
    </message>
    <message>
        <source>Individual Meetings</source>
        <translation>单场会议</translation>
    </message>
    <message>
        <source>Skip a meeting twice and Korvane stops asking about that one — everything else carries on as before.</source>
        <translation>跳过一场会议两次，Korvane 就不再询问这场会议——其他一切照旧。</translation>
    </message>
    <message>
        <source>Forget What I&apos;ve Taught It</source>
        <translation>忘记已学到的内容</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Only when it&apos;s clear which meeting it was. Two meetings back to back usually aren&apos;t, so nothing is attached and you pick — a session with no meeting is one click to fix, one attached to the wrong meeting is never noticed. Changing or deleting an event later never changes a recording you already made.</source>
        <translation>只有在明确是哪场会议时才关联。两场会议紧挨着时通常无法确定，因此不会关联，由你来选择——没有关联会议的会话只需点击一下就能修正，而关联错了的会话却永远不会被发现。之后修改或删除日程，也绝不会改变已经完成的录音。</translation>
    </message>
    <message>
        <source>Attach the Meeting When a Recording Stops</source>
        <translation>录音停止时关联会议</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Off means names from your calendar only ever reach models running on this computer. Email addresses are never stored at all, so there&apos;s nothing else to send.</source>
        <translation>关闭时，日历中的姓名只会发送给在这台电脑上运行的模型。电子邮件地址从不保存，因此没有其他内容可发送。</translation>
    </message>
    <message>
        <source>Send Attendee Names to Remote Engines</source>
        <translation>将参会者姓名发送给远程引擎</translation>
    </message>
    <message>
        <source>Connect Your Calendar</source>
        <translation>连接你的日历</translation>
    </message>
    <message>
        <source>Korvane reads your meetings so a recording knows which one it belongs to, and so the notes can say who took part. It never writes to your calendar, and the names of the people in a meeting only reach models running on this computer unless you allow remote engines to have them.</source>
        <translation>Korvane 读取你的会议，让录音知道自己属于哪场会议，并让笔记写明参与者。它从不写入你的日历；除非你允许远程引擎获取，会议参与者的姓名只会发送给在这台电脑上运行的模型。</translation>
    </message>
    <message>
        <source>Before a meeting starts, Korvane asks whether to record it. If you don&apos;t answer, nothing is recorded. You can change this here at any time.</source>
        <translation>会议开始前，Korvane 会询问是否录音。如果你不回应，就不会录音。你可以随时在这里更改。</translation>
    </message>
    <message>
        <source>Not Now</source>
        <translation>以后再说</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>CameraMirror</name>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>隐藏摄像头镜像</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>显示摄像头镜像</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像画面</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>构图参考线</translation>
    </message>
    <message>
        <source>Camera Mirror Settings…</source>
        <translation>摄像头镜像设置…</translation>
    </message>
    <message>
        <source>Waiting for camera access…</source>
        <translation>正在等待摄像头访问权限…</translation>
    </message>
    <message>
        <source>Korvane can&apos;t use the camera</source>
        <translation>Korvane 无法使用摄像头</translation>
    </message>
    <message>
        <source>Open Camera Settings…</source>
        <translation>打开摄像头设置…</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>未连接摄像头</translation>
    </message>
    <message>
        <source>The camera didn&apos;t start</source>
        <translation>摄像头未能启动</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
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
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>未连接摄像头</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Hidden from screen sharing</source>
        <translation>屏幕共享时隐藏</translation>
    </message>
    <message>
        <source>Visible in screen sharing</source>
        <translation>屏幕共享时可见</translation>
    </message>
</context>
<context>
    <name>CameraMirrorView</name>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>Move Camera Mirror</source>
        <translation>移动摄像头镜像</translation>
    </message>
    <message>
        <source>Resize Camera Mirror</source>
        <translation>调整摄像头镜像大小</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeActivity</name>
    <message>
        <source>Reading a file…</source>
        <translation>正在读取文件…</translation>
    </message>
    <message>
        <source>Looking for files…</source>
        <translation>正在查找文件…</translation>
    </message>
    <message>
        <source>Searching the project…</source>
        <translation>正在搜索项目…</translation>
    </message>
    <message>
        <source>Running a command…</source>
        <translation>正在运行命令…</translation>
    </message>
    <message>
        <source>Searching the web…</source>
        <translation>正在搜索网页…</translation>
    </message>
    <message>
        <source>Fetching a page…</source>
        <translation>正在获取页面…</translation>
    </message>
    <message>
        <source>Reading {}…</source>
        <translation>正在读取 {}…</translation>
    </message>
    <message>
        <source>Looking for {}…</source>
        <translation>正在查找 {}…</translation>
    </message>
    <message>
        <source>Searching for {}…</source>
        <translation>正在搜索 {}…</translation>
    </message>
    <message>
        <source>Running {}…</source>
        <translation>正在运行 {}…</translation>
    </message>
    <message>
        <source>Searching the web for {}…</source>
        <translation>正在网上搜索 {}…</translation>
    </message>
    <message>
        <source>Using {}…</source>
        <translation>正在使用 {}…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeCommandRow</name>
    <message>
        <source>Copy Command</source>
        <translation>复制命令</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeEffort</name>
    <message>
        <source>Low — fastest</source>
        <translation>低——最快</translation>
    </message>
    <message>
        <source>Medium — balanced</source>
        <translation>中——均衡</translation>
    </message>
    <message>
        <source>High — more thorough</source>
        <translation>高——更周全</translation>
    </message>
    <message>
        <source>Very High — best for code</source>
        <translation>很高——最适合代码</translation>
    </message>
    <message>
        <source>Maximum — slowest</source>
        <translation>最高——最慢</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeInstallHelp</name>
    <message>
        <source>Requirements</source>
        <translation>要求</translation>
    </message>
    <message>
        <source>Looking for Claude Code…</source>
        <translation>正在查找 Claude Code…</translation>
    </message>
    <message>
        <source>Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.</source>
        <translation>Claude Code 已安装。如果检查因登录错误而失败，请在终端中运行一次“claude”并登录。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed on this computer.</source>
        <translation>这台电脑上没有安装 Claude Code。</translation>
    </message>
    <message>
        <source>Install it in a terminal with this, then run “claude” once and sign in:</source>
        <translation>在终端中用下面的命令安装，然后运行一次“claude”并登录：</translation>
    </message>
    <message>
        <source>npm</source>
        <translation>npm</translation>
    </message>
    <message>
        <source>Reopen this window after installing.</source>
        <translation>安装后请重新打开此窗口。</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeRetry</name>
    <message>
        <source>No reply from Claude yet — trying again…</source>
        <translation>Claude 尚未回复——正在重试…</translation>
    </message>
    <message>
        <source>Claude is overloaded — trying again…</source>
        <translation>Claude 负载过高——正在重试…</translation>
    </message>
    <message>
        <source>Claude is rate-limited — waiting to try again…</source>
        <translation>Claude 达到请求频率限制——正在等待重试…</translation>
    </message>
    <message>
        <source>Claude ran into an error — trying again…</source>
        <translation>Claude 出错了——正在重试…</translation>
    </message>
</context>
<context>
    <name>ClaudeCodeSetupSection</name>
    <message>
        <source>Opus is the strongest for hard reasoning; Sonnet answers sooner. Effort sets how much Claude reads and thinks before replying — raise it for depth, lower it when you need an answer mid-call.</source>
        <translation>Opus 最擅长复杂推理；Sonnet 回答更快。“投入程度”决定 Claude 回答前阅读和思考的多少——需要深度时调高，通话中需要马上回答时调低。</translation>
    </message>
    <message>
        <source>Claude Model</source>
        <translation>Claude 模型</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>投入程度</translation>
    </message>
    <message>
        <source>Claude reads this folder before answering, so the assistant can talk about your actual project. Access to your files is read-only — Claude can read and search, never write.</source>
        <translation>Claude 在回答前会读取此文件夹，让助手能谈论你真正的项目。对文件的访问是只读的——Claude 只能读取和搜索，绝不写入。</translation>
    </message>
    <message>
        <source>Project Folder</source>
        <translation>项目文件夹</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>This folder no longer exists. Choose it again.</source>
        <translation>此文件夹已不存在。请重新选择。</translation>
    </message>
    <message>
        <source>None chosen</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Choose the project folder Claude should read.</source>
        <translation>选择 Claude 要读取的项目文件夹。</translation>
    </message>
</context>
<context>
    <name>CleanupSettingsView</name>
    <message>
        <source>Polish Transcriptions</source>
        <translation>润色转写</translation>
    </message>
    <message>
        <source>Remove fillers and false starts, fix punctuation and capitalization. Your wording stays untouched.</source>
        <translation>去掉口头禅和重说，修正标点和大小写。你的措辞保持不变。</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>润色引擎</translation>
    </message>
    <message>
        <source>Choose what polishes your transcriptions — the on-device model, or one of your models from Engine Models. Correct Selection and Edit Selection use this engine too.</source>
        <translation>选择用什么来润色你的转写——本地模型，或你在“引擎模型”中添加的模型之一。“修正所选内容”和“编辑所选内容”也使用此引擎。</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>You Say</source>
        <translation>你说的</translation>
    </message>
    <message>
        <source>Korvane Inserts</source>
        <translation>Korvane 插入的</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>让润色模型保持就绪</translation>
    </message>
    <message>
        <source>Loads the model at launch and keeps it in memory, so polished dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>启动时加载模型并保留在内存中，润色后的听写可立即开始。Korvane 运行期间会占用更多内存。</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable polishing.</source>
        <translation>在“引擎模型”中设置所选引擎后即可启用润色。</translation>
    </message>
    <message>
        <source>Polished by your selected model. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>由你选择的模型润色。如果结果偏离了你说的内容，会保留原始转写记录。</translation>
    </message>
    <message>
        <source>Polished with the downloaded model on this computer. If a result drifts from what you said, the original transcription is kept.</source>
        <translation>使用这台电脑上已下载的模型润色。如果结果偏离了你说的内容，会保留原始转写记录。</translation>
    </message>
    <message>
        <source>um so basically I think we should uh move the the meeting to thursday because friday is really packed</source>
        <translation>嗯那个就是我觉得我们应该呃把把会议改到周四因为周五真的排得很满</translation>
    </message>
    <message>
        <source>I think we should move the meeting to Thursday because Friday is really packed.</source>
        <translation>我觉得我们应该把会议改到周四，因为周五真的排得很满。</translation>
    </message>
</context>
<context>
    <name>Clip</name>
    <message>
        <source>Image {} at {}</source>
        <translation>图片 {} {}</translation>
    </message>
</context>
<context>
    <name>ClipFilter</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>ClipKind</name>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>ConnectorAccess</name>
    <message>
        <source>All read-only tools</source>
        <translation>所有只读工具</translation>
    </message>
    <message>
        <source>Only the tools I check</source>
        <translation>仅限我勾选的工具</translation>
    </message>
</context>
<context>
    <name>ConnectorToolsSection</name>
    <message>
        <source>Connectors</source>
        <translation>连接器</translation>
    </message>
    <message>
        <source>Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you&apos;re comfortable with something said out loud leading to one.</source>
        <translation>标有铅笔的工具可以更改内容——创建或编辑问题单、发表评论。助手根据通话中听到的内容回答，因此只有在你能接受大声说出的话引发这类操作时才允许使用。</translation>
    </message>
    <message>
        <source>How Connectors Are Allowed</source>
        <translation>连接器的许可方式</translation>
    </message>
    <message>
        <source>This tool can change things, not just read them.</source>
        <translation>此工具不仅能读取，还能更改内容。</translation>
    </message>
    <message>
        <source>Allow All Read-Only</source>
        <translation>允许全部只读工具</translation>
    </message>
    <message>
        <source>Registered on this computer, but not signed in yet — adding a connector doesn&apos;t authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.</source>
        <translation>已在这台电脑上注册，但尚未登录——添加连接器并不会授权它。请在终端中运行“claude”，打开 /mcp 并在那里授权，然后再运行一次“状态检查”。</translation>
    </message>
    <message>
        <source>Connected, but its tools don&apos;t reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.</source>
        <translation>已连接，但它的工具无法用于后台运行：通过 claude.ai 配置的连接器在 Claude 确定本次运行的工具列表时仍在连接中。</translation>
    </message>
    <message>
        <source>claude</source>
        <translation>claude</translation>
    </message>
    <message>
        <source>Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.</source>
        <translation>在终端中运行它，然后运行一次“claude”并用 /mcp 登录。之后“状态检查”就会找到它的工具。</translation>
    </message>
    <message>
        <source>No connectors found yet. Run a Health Check to see what this folder can reach.</source>
        <translation>尚未找到连接器。运行“状态检查”看看此文件夹能访问什么。</translation>
    </message>
    <message>
        <source>Every read-only tool on the connectors below is allowed, including ones a connector adds in a later update. The assistant answers from what it hears on a call, so a sentence said out loud can decide what it looks up.</source>
        <translation>下方连接器中的所有只读工具都已允许，包括连接器在之后的更新中添加的工具。助手根据通话中听到的内容回答，因此一句大声说出的话就可能决定它去查什么。</translation>
    </message>
    <message>
        <source>Claude can use only the connector tools you check here. Everything else is refused, including anything it decides it wants mid-answer.</source>
        <translation>Claude 只能使用你在这里勾选的连接器工具。其他一切都会被拒绝，包括它在回答中途想用的任何工具。</translation>
    </message>
    <message>
        <source>{count, plural, one {# read-only} other {# read-only}}</source>
        <translation>{count, plural, other {# 个只读}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# allowed} other {# allowed}}</source>
        <translation>{count, plural, other {# 个已允许}}</translation>
    </message>
</context>
<context>
    <name>Coordinator</name>
    <message>
        <source>The text could not be typed; it is on the clipboard.</source>
        <translation>无法输入文字；文字已在剪贴板上。</translation>
    </message>
    <message>
        <source>Cleanup server unreachable.</source>
        <translation>无法连接润色服务器。</translation>
    </message>
    <message>
        <source>Download {} first.</source>
        <translation>请先下载 {}。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>无法连接 LLM 服务器。它在运行吗？</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>请先下载翻译模型。</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>请先下载润色模型。</translation>
    </message>
    <message>
        <source>Dictation discarded.</source>
        <translation>已放弃听写。</translation>
    </message>
    <message>
        <source>No speech detected.</source>
        <translation>未检测到语音。</translation>
    </message>
    <message>
        <source>Microphone access is denied.</source>
        <translation>麦克风访问被拒绝。</translation>
    </message>
    <message>
        <source>Microphone access is required to record.</source>
        <translation>录音需要麦克风访问权限。</translation>
    </message>
    <message>
        <source>The desktop isn&apos;t letting Korvane read this app&apos;s selection.</source>
        <translation>桌面环境不允许 Korvane 读取此应用中选中的内容。</translation>
    </message>
    <message>
        <source>You switched apps — nothing was corrected.</source>
        <translation>你切换了应用——未做任何修正。</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>文字太长，无法处理。</translation>
    </message>
    <message>
        <source>Connect Korvane to Reminders first.</source>
        <translation>请先将 Korvane 连接到提醒事项。</translation>
    </message>
</context>
<context>
    <name>DefaultsStore</name>
    <message>
        <source>This is too large to save: all settings together can take at most {}. Nothing was changed.</source>
        <translation>内容太大，无法保存：所有设置合计最多只能占用 {}。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>DesktopControlsPreview</name>
    <message>
        <source>Scroll area and scroll indicator</source>
        <translation>滚动区域和滚动指示器</translation>
    </message>
    <message>
        <source>Every dictation stays on this computer. </source>
        <translation>每次听写都留在这台电脑上。</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Progress: part way, done, share unknown</source>
        <translation>进度：部分完成、已完成、比例未知</translation>
    </message>
    <message>
        <source>Part Way</source>
        <translation>部分完成</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Share Unknown</source>
        <translation>比例未知</translation>
    </message>
    <message>
        <source>Symbol button: at rest, pressed</source>
        <translation>符号按钮：静止、按下</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>DesktopSound</name>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Instant Message</source>
        <translation>即时消息</translation>
    </message>
    <message>
        <source>Device Removed</source>
        <translation>设备已移除</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Plugged In</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>Unplugged</source>
        <translation>已断开电源</translation>
    </message>
</context>
<context>
    <name>DiagramViewer</name>
    <message>
        <source>Diagram</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>DiagramViewerController</name>
    <message>
        <source>Diagram</source>
        <translation>图表</translation>
    </message>
</context>
<context>
    <name>DiagramViewerView</name>
    <message>
        <source>Diagram</source>
        <translation>图表</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>在默认应用中打开</translation>
    </message>
</context>
<context>
    <name>DictationHistory</name>
    <message>
        <source>24 Hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>No transcriptions match “{}”.</source>
        <translation>没有与“{}”匹配的转写记录。</translation>
    </message>
    <message>
        <source>Korvane History</source>
        <translation>Korvane 历史</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>The file {} could not be written.</source>
        <translation>无法写入文件 {}。</translation>
    </message>
    <message>
        <source>Cleaned</source>
        <translation>已润色</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{}，共 {}</translation>
    </message>
    <message>
        <source>{count, plural, one {# word} other {# words}}</source>
        <translation>{count, plural, other {# 个字词}}</translation>
    </message>
    <message>
        <source>This permanently deletes {count, plural, one {# transcription} other {# transcriptions}} from this computer.</source>
        <translation>这将从这台电脑上永久删除 {count, plural, other {# 条转写记录}}。</translation>
    </message>
</context>
<context>
    <name>DictationHistoryRow</name>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Insert into the previous app</source>
        <translation>插入到上一个应用</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Hide original</source>
        <translation>隐藏原文</translation>
    </message>
    <message>
        <source>Show original (before cleanup)</source>
        <translation>显示原文（润色前）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ORIGINAL</source>
        <translation>原文</translation>
    </message>
</context>
<context>
    <name>DictationHistoryView</name>
    <message>
        <source>Save Transcription History</source>
        <translation>保存转写历史</translation>
    </message>
    <message>
        <source>Kept only on this computer and never uploaded. A cloud engine you picked for Cleanup or Translation still gets the text it works on.</source>
        <translation>只保存在这台电脑上，绝不上传。你为润色或翻译选择的云端引擎仍会收到它所处理的文字。</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>转写记录保留时长</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>转写记录</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>No Transcriptions Yet</source>
        <translation>还没有转写记录</translation>
    </message>
    <message>
        <source>Your dictations will appear here so you can find and copy them again.</source>
        <translation>你的听写会显示在这里，方便你再次查找和复制。</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>搜索转写记录</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Clear all transcriptions?</source>
        <translation>清除所有转写记录？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The history could not be exported</source>
        <translation>无法导出历史</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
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
        <translation>静音时停止</translation>
    </message>
    <message>
        <source>Automatically stop recording when you go quiet.</source>
        <translation>你停止说话时自动停止录音。</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Raise it if recording stops while you&apos;re still talking; lower it if background noise keeps it going. Speech has to reach the mark on the input meter.</source>
        <translation>如果你还在说话录音就停了，请调高；如果背景噪音让录音停不下来，请调低。语音需要达到输入电平表上的标记。</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>多久后停止</translation>
    </message>
    <message>
        <source>Recording stops after this many seconds of silence.</source>
        <translation>静音达到这么多秒后停止录音。</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>最短语音时长</translation>
    </message>
    <message>
        <source>Speak at least this many seconds before an automatic stop can trigger.</source>
        <translation>至少说这么多秒后，才可能触发自动停止。</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>录音时按 Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Inserting Text</source>
        <translation>插入文字</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>输入文字而非粘贴</translation>
    </message>
    <message>
        <source>Slower; for apps that block pasting.</source>
        <translation>较慢；适用于禁止粘贴的应用。</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>将听写的文字保留在剪贴板上</translation>
    </message>
    <message>
        <source>When this is off, what you&apos;d copied comes back after Korvane pastes.</source>
        <translation>关闭时，Korvane 粘贴后会恢复你之前复制的内容。</translation>
    </message>
    <message>
        <source>Cancel Recording</source>
        <translation>取消录音</translation>
    </message>
    <message>
        <source>Stop and Insert</source>
        <translation>停止并插入</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Esc throws the recording away — nothing is transcribed or typed.</source>
        <translation>Esc 会丢弃这段录音——不会转写或输入任何内容。</translation>
    </message>
    <message>
        <source>Esc stops the recording and inserts what you said, as your shortcut does.</source>
        <translation>Esc 会停止录音并插入你说的内容，与你的快捷键效果相同。</translation>
    </message>
    <message>
        <source>Esc goes on to the app you&apos;re in, and the recording carries on.</source>
        <translation>Esc 会传给你正在使用的应用，录音继续进行。</translation>
    </message>
</context>
<context>
    <name>DictationSettingsView</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>说话语言</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>{count, plural, one {# replacement} other {# replacements}}</source>
        <translation>{count, plural, other {# 条替换}}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>{count, plural, one {# saved} other {# saved}}</source>
        <translation>{count, plural, other {已保存 # 条}}</translation>
    </message>
    <message>
        <source>{} saved</source>
        <translation>节省 {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Pin the language you speak so the model doesn&apos;t mistranscribe it as another (for example, English heard as Ukrainian). Choose Detect Automatically only if you switch languages between dictations.</source>
        <translation>固定你所说的语言，以免模型把它误转写成另一种语言（例如把英语听成乌克兰语）。只有当你在不同听写之间切换语言时，才选择“自动检测”。</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>由系统软件包提供和更新。Korvane 使用你的系统语言转写。</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>自动检测说话的语言。</translation>
    </message>
</context>
<context>
    <name>DisplayEntry</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Main display</source>
        <translation>主显示器</translation>
    </message>
</context>
<context>
    <name>DisplayPowerRefusal</name>
    <message>
        <source>The only display that&apos;s on can&apos;t be turned off.</source>
        <translation>唯一开着的显示器无法关闭。</translation>
    </message>
    <message>
        <source>This desktop can&apos;t turn a display off.</source>
        <translation>此桌面环境无法关闭显示器。</translation>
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
        <translation>{}/{}</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>DownloadsSettings</name>
    <message>
        <source>Not There Yet</source>
        <translation>尚不存在</translation>
    </message>
    <message>
        <source>Can’t Be Read</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>添加到浮岛</translation>
    </message>
    <message>
        <source>Choose the folders whose new files the Downloads page shows.</source>
        <translation>选择“下载”页面要显示其中新文件的文件夹。</translation>
    </message>
</context>
<context>
    <name>DownloadsSettingsView</name>
    <message>
        <source>Korvane reads only the names, sizes and kinds of the files there, and the sites they were downloaded from. Nothing leaves this computer.</source>
        <translation>Korvane 只读取那里文件的名称、大小、类型以及下载来源网站。没有任何内容离开这台电脑。</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>在浮岛中显示下载</translation>
    </message>
    <message>
        <source>Files arriving in the folders below — and the ones still downloading, with how long is left — are listed on the Downloads page, at the top of the screen, to open or drag into any app.</source>
        <translation>进入下方文件夹的文件——以及仍在下载的文件和剩余时间——会列在屏幕顶部的“下载”页面上，可打开或拖到任何应用中。</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>在浮岛上显示进度</translation>
    </message>
    <message>
        <source>While a file downloads, a ring at the top of the screen shows how far along it is. Point at it to see your downloads.</source>
        <translation>文件下载时，屏幕顶部的圆环会显示进度。将指针移到上面即可查看你的下载。</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>下载完成时提醒</translation>
    </message>
    <message>
        <source>The file drops out of the top of the screen for a few seconds. Drag it off the Island into any app.</source>
        <translation>文件会从屏幕顶部落下几秒钟。把它从浮岛拖到任何应用中。</translation>
    </message>
</context>
<context>
    <name>EngineModelsView</name>
    <message>
        <source>On-Device Models</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>Gemma runs entirely on this computer — your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.</source>
        <translation>Gemma 完全在这台电脑上运行——你的文字绝不会离开设备。除你在下方选择了远程模型的地方外，它为润色、翻译、所选文字工具和 AI 助手提供支持。</translation>
    </message>
    <message>
        <source>Keep both if you like — only the model marked In Use is loaded into memory.</source>
        <translation>两个都可以保留——只有标为“使用中”的模型会载入内存。</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Nothing uses these.</source>
        <translation>来自旧版本的 Korvane。没有任何功能使用它们。</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>远程模型</translation>
    </message>
    <message>
        <source>You can also add Claude Code, which reads a project folder on this computer before answering — so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.</source>
        <translation>你还可以添加 Claude Code，它会在回答前读取这台电脑上的项目文件夹——这样 AI 助手就能谈论你真正的代码。需要先安装 Claude Code 并登录。</translation>
    </message>
    <message>
        <source>No remote models added yet.</source>
        <translation>尚未添加远程模型。</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>添加模型</translation>
    </message>
    <message>
        <source>{} context</source>
        <translation>{} 上下文</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>释放 {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>这将释放 {} 磁盘空间。</translation>
    </message>
    <message>
        <source>Add an OpenAI-compatible server such as Ollama or LM Studio, on this computer or elsewhere on your network. Your text is sent to it for processing — keep it on this computer ({}) to stay fully on-device.</source>
        <translation>添加兼容 OpenAI 的服务器，例如 Ollama 或 LM Studio，可以在这台电脑上，也可以在你网络中的其他位置。你的文字会发送给它处理——将它放在这台电脑上（{}）即可完全在本地运行。</translation>
    </message>
</context>
<context>
    <name>EnginePickerSection</name>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source> · seconds to minutes</source>
        <translation> · 数秒至数分钟</translation>
    </message>
</context>
<context>
    <name>EngineSetupHint</name>
    <message>
        <source>Open Engine Models</source>
        <translation>打开引擎模型</translation>
    </message>
    <message>
        <source>This model needs setting up before it can be used.</source>
        <translation>此模型需要设置后才能使用。</translation>
    </message>
    <message>
        <source>The on-device model isn&apos;t downloaded yet.</source>
        <translation>本地模型尚未下载。</translation>
    </message>
</context>
<context>
    <name>EngineSlot</name>
    <message>
        <source>Cleanup</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Your dictated text, and the text you correct or edit, goes to {}.</source>
        <translation>你听写的文字，以及你修正或编辑的文字，会发送到 {}。</translation>
    </message>
    <message>
        <source>The text you translate — dictated or selected — goes to {}.</source>
        <translation>你翻译的文字（听写的或选中的）会发送到 {}。</translation>
    </message>
    <message>
        <source>The call&apos;s transcript, what you ask and any screenshots go to {}.</source>
        <translation>通话的文字记录、你的提问和截图会发送到 {}。</translation>
    </message>
    <message>
        <source>The meeting&apos;s transcript and what you ask about it go to {}.</source>
        <translation>会议的文字记录和你对它的提问会发送到 {}。</translation>
    </message>
    <message>
        <source>What you write in Chat, and any pictures you add, go to {}.</source>
        <translation>你在“聊天”中写的内容和添加的图片会发送到 {}。</translation>
    </message>
</context>
<context>
    <name>FileChooser</name>
    <message>
        <source>Home</source>
        <translation>主文件夹</translation>
    </message>
    <message>
        <source>“%1” already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>FileChooserView</name>
    <message>
        <source>Up</source>
        <translation>上一级</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Name or Path</source>
        <translation>名称或路径</translation>
    </message>
</context>
<context>
    <name>FocusMode</name>
    <message>
        <source>Do Not Disturb</source>
        <translation>勿扰模式</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <source>Driving</source>
        <translation>驾驶</translation>
    </message>
    <message>
        <source>Reduce Interruptions</source>
        <translation>减少打扰</translation>
    </message>
    <message>
        <source>Personal</source>
        <translation>个人</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>工作</translation>
    </message>
    <message>
        <source>Fitness</source>
        <translation>健身</translation>
    </message>
    <message>
        <source>Mindfulness</source>
        <translation>正念</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>阅读</translation>
    </message>
    <message>
        <source>Gaming</source>
        <translation>游戏</translation>
    </message>
</context>
<context>
    <name>GGUFDownloader</name>
    <message>
        <source>The model file could not be written ({}).</source>
        <translation>无法写入模型文件（{}）。</translation>
    </message>
</context>
<context>
    <name>GeneralSettings</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Required to record your voice.</source>
        <translation>录制你的声音时需要。</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Required for the global shortcut and to paste/type the result.</source>
        <translation>全局快捷键以及粘贴或输入结果时需要。</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>从其他应用粘贴</translation>
    </message>
    <message>
        <source>Lets Korvane put your clipboard back after it pastes what you said. Without it, your words stay on the clipboard.</source>
        <translation>让 Korvane 在粘贴你说的话之后恢复剪贴板。没有此权限，你的话会留在剪贴板上。</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>Lets the AI Assistant and Meeting Notes hear the other people on a call.</source>
        <translation>让 AI 助手和会议笔记听到通话中的其他人。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>For screenshots and screen recordings from the Island, and for showing the AI Assistant your screen.</source>
        <translation>用于从浮岛截图和录屏，以及向 AI 助手展示你的屏幕。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Read-only. Links a recording to the meeting it belongs to, and offers to record meetings before they start.</source>
        <translation>只读。把录音与对应的会议关联，并在会议开始前询问是否录音。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Lets a timer that ends while you&apos;re away show a banner. Otherwise Korvane&apos;s notices wait quietly in the notification list.</source>
        <translation>让你不在时结束的计时器能显示横幅。否则 Korvane 的提示会静静地留在通知列表中。</translation>
    </message>
    <message>
        <source>The X11 session gives it to every program: nothing to grant.</source>
        <translation>X11 会话向所有程序提供此权限：无需授予。</translation>
    </message>
    <message>
        <source>A notification server on the session bus shows the banners: nothing to grant.</source>
        <translation>会话总线上的通知服务器负责显示横幅：无需授予。</translation>
    </message>
    <message>
        <source>PulseAudio&apos;s monitor of the output carries what the computer plays: nothing to grant.</source>
        <translation>PulseAudio 的输出监视器承载电脑播放的声音：无需授予。</translation>
    </message>
    <message>
        <source>Korvane reads the calendars in {}.</source>
        <translation>Korvane 读取 {} 中的日历。</translation>
    </message>
    <message>
        <source>This session doesn&apos;t give it to programs: Korvane needs an X11 session, so log in to one.</source>
        <translation>此会话不向程序提供此权限：Korvane 需要 X11 会话，请登录到 X11 会话。</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}.</source>
        <translation>在 {} 中未找到日历文件夹。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Try {} Again</source>
        <translation>再试一次 {}</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>不可用</translation>
    </message>
    <message>
        <source>Not Checked</source>
        <translation>未检查</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>检查</translation>
    </message>
    <message>
        <source>Check {}</source>
        <translation>检查 {}</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Korvane will reopen in {}.</source>
        <translation>Korvane 将以 {} 重新打开。</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>未允许</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Allow {}</source>
        <translation>允许{}</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsView</name>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Choose the language Korvane&apos;s interface is shown in. System Default follows your computer&apos;s language. Changing this relaunches Korvane.</source>
        <translation>选择 Korvane 界面显示的语言。“系统默认”跟随电脑的语言。更改后 Korvane 会重新启动。</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Refresh Status</source>
        <translation>刷新状态</translation>
    </message>
    <message>
        <source>Relaunch Korvane to change the language?</source>
        <translation>重新启动 Korvane 以更改语言？</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>立即重新启动</translation>
    </message>
</context>
<context>
    <name>HistoryPager</name>
    <message>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>{}–{} of {}</source>
        <translation>{}–{}，共 {}</translation>
    </message>
</context>
<context>
    <name>HistorySearchField</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>ImageZoomControls</name>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>适合窗口</translation>
    </message>
</context>
<context>
    <name>IslandAddAppsTile</name>
    <message>
        <source>Add Apps</source>
        <extracomment>Under the + that ends the Apps page&apos;s grid of apps. As short as it can be: the line is about 66 points wide at 11 points — a verb alone is fine.</extracomment>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>IslandAlertsSettings</name>
    <message>
        <source>Each drops out of the Island for a few seconds; point at one to keep it there.</source>
        <translation>每条提醒会从浮岛落下几秒钟；指向它即可让它停留。</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>When you plug in the adapter or unplug it: the charge, and how long it will last.</source>
        <translation>插上或拔下电源适配器时：显示电量和还能使用多久。</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>When the battery reaches the level below — for when to unplug.</source>
        <translation>电池达到下方设定的电量时——提示何时拔下电源。</translation>
    </message>
    <message>
        <source>Full At</source>
        <translation>充满标准</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>At {} and again at {}, with the time left.</source>
        <translation>在 {} 时以及 {} 时提醒，并显示剩余时间。</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>无线耳机</translation>
    </message>
    <message>
        <source>When they connect, with their charge.</source>
        <translation>连接时显示电量。</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>Whenever Caps Lock turns on or off.</source>
        <translation>每当大写锁定开启或关闭时。</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>When you plug in a drive or a card, with a button to eject it — and when it&apos;s safe to pull out.</source>
        <translation>插入驱动器或存储卡时显示，并附带弹出按钮——可以安全拔出时也会提示。</translation>
    </message>
</context>
<context>
    <name>IslandAnswerProgress</name>
    <message>
        <source>Thinking…</source>
        <translation>正在思考…</translation>
    </message>
</context>
<context>
    <name>IslandAppChooser</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Looking for applications…</source>
        <translation>正在查找应用程序…</translation>
    </message>
    <message>
        <source>No applications are installed.</source>
        <translation>未安装任何应用程序。</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>IslandAppMenu</name>
    <message>
        <source>App Menu</source>
        <translation>应用菜单</translation>
    </message>
</context>
<context>
    <name>IslandAppNotificationCard</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>IslandAppRows</name>
    <message>
        <source>Not on this computer</source>
        <translation>不在这台电脑上</translation>
    </message>
</context>
<context>
    <name>IslandAppTile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>从浮岛移除</translation>
    </message>
</context>
<context>
    <name>IslandApps</name>
    <message>
        <source>Open Now</source>
        <translation>立即打开</translation>
    </message>
    <message>
        <source>All Apps</source>
        <translation>所有应用</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>不在这台电脑上</translation>
    </message>
    <message>
        <source>Click to open · Drag to reorder · Right-click for more</source>
        <translation>点击打开 · 拖动重新排序 · 右键点击查看更多</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Remove from Island</source>
        <translation>从浮岛移除</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>输入以搜索</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>点击以搜索</translation>
    </message>
    <message>
        <source>The keys you type search for apps. Esc clears the search, then goes back to your apps.</source>
        <translation>你输入的按键用于搜索应用。按 Esc 清除搜索，再按一次返回你的应用。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>另一个程序占用了键盘。点击重试。</translation>
    </message>
    <message>
        <source>Click, then type an app&apos;s name — in your language, or in English</source>
        <translation>点击后输入应用名称——用你的语言或英语都可以</translation>
    </message>
    <message>
        <source>Enter to add or remove · Esc to go back</source>
        <translation>Enter 添加或移除 · Esc 返回</translation>
    </message>
    <message>
        <source>Click to add or remove an app</source>
        <translation>点击添加或移除应用</translation>
    </message>
</context>
<context>
    <name>IslandAppsEmpty</name>
    <message>
        <source>Your apps, a click away</source>
        <translation>你的应用，一点即开</translation>
    </message>
    <message>
        <source>Add the apps you use most. A click opens one — or brings it to the front when it&apos;s open already.</source>
        <translation>添加你最常用的应用。点击一下即可打开——如果已打开，则切换到前台。</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add Favorite Apps</source>
        <translation>添加常用应用</translation>
    </message>
</context>
<context>
    <name>IslandAppsPage</name>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>IslandAppsPicker</name>
    <message>
        <source>Search Apps</source>
        <translation>搜索应用</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>未找到应用</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>已添加</translation>
    </message>
    <message>
        <source>Looking for apps…</source>
        <translation>正在查找应用…</translation>
    </message>
</context>
<context>
    <name>IslandAppsSettings</name>
    <message>
        <source>The Apps page is not part of this copy of Korvane.</source>
        <translation>此版本的 Korvane 不包含“应用”页面。</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>添加到浮岛</translation>
    </message>
    <message>
        <source>A click on the Apps page — the first button right of the Island&apos;s middle — opens one, or brings it to the front. Drag them there to change their order.</source>
        <translation>在“应用”页面（浮岛中间右侧的第一个按钮）点击某个应用即可打开它或将它切换到前台。在那里拖动即可调整顺序。</translation>
    </message>
    <message>
        <source>No apps yet. Add them here, or with Add Apps on the Apps page in the Island.</source>
        <translation>还没有应用。可以在这里添加，或在浮岛“应用”页面中点击“添加”。</translation>
    </message>
    <message>
        <source>Not on this computer</source>
        <translation>不在这台电脑上</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
</context>
<context>
    <name>IslandAppsWidget</name>
    <message>
        <source>Not on this computer</source>
        <translation>不在这台电脑上</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>立即打开</translation>
    </message>
    <message>
        <source>Your apps, a click away</source>
        <translation>你的应用，一点即开</translation>
    </message>
    <message>
        <source>Add Apps</source>
        <translation>添加</translation>
    </message>
</context>
<context>
    <name>IslandAssistantButton</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>AI Assistant is listening — hold to stop</source>
        <translation>AI 助手正在收听——按住可停止</translation>
    </message>
    <message>
        <source>AI Assistant — hold to start listening</source>
        <translation>AI 助手——按住可开始收听</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Choose a Tab</source>
        <translation>选择标签页</translation>
    </message>
</context>
<context>
    <name>IslandAssistantGlance</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>麦克风已关</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>麦克风已开</translation>
    </message>
</context>
<context>
    <name>IslandAssistantMenu</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>停止{}</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AI 助手设置…</translation>
    </message>
</context>
<context>
    <name>IslandAssistantPeek</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>麦克风已关</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>麦克风已开</translation>
    </message>
</context>
<context>
    <name>IslandAssistantStripRow</name>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
</context>
<context>
    <name>IslandBatteryButton</name>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
</context>
<context>
    <name>IslandBatteryDevicesCard</name>
    <message>
        <source>Devices</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>No Devices</source>
        <translation>没有设备</translation>
    </message>
    <message>
        <source>Wireless headphones, keyboards and mice appear here when they&apos;re connected.</source>
        <translation>无线耳机、键盘和鼠标连接后会显示在这里。</translation>
    </message>
</context>
<context>
    <name>IslandBatteryPage</name>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>Service Recommended</source>
        <translation>建议维修</translation>
    </message>
    <message>
        <source>Low Power Mode</source>
        <translation>低电量模式</translation>
    </message>
    <message>
        <source>Maximum Capacity</source>
        <translation>最大容量</translation>
    </message>
    <message>
        <source>Cycle Count</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Power Draw</source>
        <translation>功耗</translation>
    </message>
    <message>
        <source>Power Adapter</source>
        <translation>电源适配器</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidget</name>
    <message>
        <source>No Devices</source>
        <translation>没有设备</translation>
    </message>
</context>
<context>
    <name>IslandBatteryWidgetLayout</name>
    <message>
        <source>This Computer</source>
        <translation>这台电脑</translation>
    </message>
</context>
<context>
    <name>IslandButtonStylePreview</name>
    <message>
        <source>Resting</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>悬停</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>按下</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已停用</translation>
    </message>
    <message>
        <source>More contrast</source>
        <translation>增强对比度</translation>
    </message>
    <message>
        <source>Less motion</source>
        <translation>减弱动态效果</translation>
    </message>
    <message>
        <source>Keyboard focus</source>
        <translation>键盘焦点</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆角</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>标签页</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>胶囊</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>表面</translation>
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
        <translation>结果</translation>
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
        <translation>X 的平方</translation>
    </message>
    <message>
        <source>X Cubed</source>
        <translation>X 的立方</translation>
    </message>
    <message>
        <source>X to the Y</source>
        <translation>X 的 Y 次方</translation>
    </message>
    <message>
        <source>Calculate a first value to the power of a second value (or press ^)</source>
        <translation>计算第一个值的第二个值次幂（或按 ^）</translation>
    </message>
    <message>
        <source>Y root of X</source>
        <translation>X 的 Y 次方根</translation>
    </message>
    <message>
        <source>Square Root</source>
        <translation>平方根</translation>
    </message>
    <message>
        <source>Calculate the square root of a value (or press Alt-V)</source>
        <translation>计算一个值的平方根（或按 Alt-V）</translation>
    </message>
    <message>
        <source>Cube Root</source>
        <translation>立方根</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>正弦</translation>
    </message>
    <message>
        <source>Inverse Sine</source>
        <translation>反正弦</translation>
    </message>
    <message>
        <source>Cosine</source>
        <translation>余弦</translation>
    </message>
    <message>
        <source>Inverse Cosine</source>
        <translation>反余弦</translation>
    </message>
    <message>
        <source>Tangent</source>
        <translation>正切</translation>
    </message>
    <message>
        <source>Inverse Tangent</source>
        <translation>反正切</translation>
    </message>
    <message>
        <source>Natural Log</source>
        <translation>自然对数</translation>
    </message>
    <message>
        <source>e to the X</source>
        <translation>e 的 X 次方</translation>
    </message>
    <message>
        <source>Log Base 10</source>
        <translation>以 10 为底的对数</translation>
    </message>
    <message>
        <source>10 to the X</source>
        <translation>10 的 X 次方</translation>
    </message>
    <message>
        <source>Reciprocal</source>
        <translation>倒数</translation>
    </message>
    <message>
        <source>X Factorial</source>
        <translation>X 的阶乘</translation>
    </message>
    <message>
        <source>Calculate the factorial of a value (or press !)</source>
        <translation>计算一个值的阶乘（或按 !）</translation>
    </message>
    <message>
        <source>Open Parenthesis</source>
        <translation>左括号</translation>
    </message>
    <message>
        <source>Close Parenthesis</source>
        <translation>右括号</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>圆周率</translation>
    </message>
    <message>
        <source>Enter pi (3.14159…) (or press p)</source>
        <translation>输入 π（3.14159…）（或按 p）</translation>
    </message>
    <message>
        <source>Enter 𝑒 (2.71828…)</source>
        <translation>输入 𝑒（2.71828…）</translation>
    </message>
    <message>
        <source>Change Sign</source>
        <translation>改变正负号</translation>
    </message>
    <message>
        <source>Change sign of a value (or press Alt-Minus [-])</source>
        <translation>改变一个值的正负号（或按 Alt-Minus [-]）</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Percent (or press %)</source>
        <translation>百分比（或按 %）</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除</translation>
    </message>
    <message>
        <source>Divide (or press /)</source>
        <translation>除（或按 /）</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>Multiply (or press *)</source>
        <translation>乘（或按 *）</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>减</translation>
    </message>
    <message>
        <source>Subtract (or press -)</source>
        <translation>减（或按 -）</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加</translation>
    </message>
    <message>
        <source>Add (or press +)</source>
        <translation>加（或按 +）</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Equals (or press Enter)</source>
        <translation>等于（或按 Enter）</translation>
    </message>
    <message>
        <source>All Clear</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Clear all (or press Esc)</source>
        <translation>全部清除（或按 Esc）</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete the last digit or operation entered (long press to delete all)</source>
        <translation>删除最后输入的数字或运算（长按可全部删除）</translation>
    </message>
    <message>
        <source>Secondary Functions</source>
        <translation>第二功能</translation>
    </message>
    <message>
        <source>Show alternate functions for some buttons</source>
        <translation>显示部分按键的替代功能</translation>
    </message>
    <message>
        <source>Degrees</source>
        <translation>角度制</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度制</translation>
    </message>
    <message>
        <source>Change angular units to radians</source>
        <translation>将角度单位切换为弧度</translation>
    </message>
    <message>
        <source>Change angular units to degrees</source>
        <translation>将角度单位切换为度</translation>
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
        <translation>计算器</translation>
    </message>
    <message>
        <source>Can&apos;t divide by zero</source>
        <translation>不能除以零</translation>
    </message>
    <message>
        <source>Not a real number</source>
        <translation>不是实数</translation>
    </message>
    <message>
        <source>Too large to show</source>
        <translation>太大，无法显示</translation>
    </message>
    <message>
        <source>Incomplete calculation</source>
        <translation>算式不完整</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>输入</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>允许输入</translation>
    </message>
    <message>
        <source>Click to Type</source>
        <translation>点击以输入</translation>
    </message>
    <message>
        <source>The keys you type go to the calculator. Esc on an empty display, or a click anywhere else, gives them back.</source>
        <translation>你输入的按键会传给计算器。显示为空时按 Esc，或点击其他任何地方，即可交还按键。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard, so Korvane can&apos;t take what you type. Click to try again.</source>
        <translation>另一个程序占用了键盘，Korvane 无法接收你的输入。点击重试。</translation>
    </message>
    <message>
        <source>Type into the calculator: digits, + − × ÷, Enter for =, ↑ for the last calculation</source>
        <translation>在计算器中输入：数字、+ − × ÷，按 Enter 得出 =，按 ↑ 调出上次计算</translation>
    </message>
    <message>
        <source>Type the result into the app you&apos;re working in (Ctrl+Enter)</source>
        <translation>将结果输入到你正在使用的应用（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Type the result into {} (Ctrl+Enter)</source>
        <translation>将结果输入到 {}（Ctrl+Enter）</translation>
    </message>
    <message>
        <source>Click to use {}</source>
        <translation>点击使用 {}</translation>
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
        <translation>角度制</translation>
    </message>
    <message>
        <source>Radians</source>
        <translation>弧度制</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTape</name>
    <message>
        <source>No History</source>
        <translation>没有历史</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorTapeRow</name>
    <message>
        <source>Copy Result</source>
        <translation>复制结果</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorToolbar</name>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Paste a Number (Ctrl+V)</source>
        <translation>粘贴数字（Ctrl+V）</translation>
    </message>
    <message>
        <source>Copy Result (Ctrl+C)</source>
        <translation>复制结果（Ctrl+C）</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
</context>
<context>
    <name>IslandCalculatorWidget</name>
    <message>
        <source>Copy Result</source>
        <translation>复制结果</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorButton</name>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorSettings</name>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>圆形</translation>
    </message>
    <message>
        <source>The camera is on only while the mirror is on screen, and never while this computer is locked. Nothing is recorded or saved. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>只有镜像显示在屏幕上时摄像头才会开启，这台电脑锁定时则绝不会开启。不会录制或保存任何内容。键盘快捷键位于“设置 ▸ 快捷键”。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>No camera connected</source>
        <translation>未连接摄像头</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像画面</translation>
    </message>
    <message>
        <source>Shows you the way a mirror does. Others on a call still see you the right way round.</source>
        <translation>像镜子一样显示你。通话中的其他人看到的你仍是正常方向。</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>构图参考线</translation>
    </message>
    <message>
        <source>Lines across the picture in thirds, to line yourself up for a call.</source>
        <translation>将画面三等分的参考线，方便你在通话前摆好位置。</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>摄像头访问</translation>
    </message>
    <message>
        <source>Asked the first time you open the mirror</source>
        <translation>第一次打开镜像时询问</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>The camera refuses your account. Add yourself to the video group, then log out and back in.</source>
        <translation>摄像头拒绝了你的账户。请将自己加入 video 组，然后注销并重新登录。</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>放回浮岛下方</translation>
    </message>
</context>
<context>
    <name>IslandCameraMirrorWidget</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>显示摄像头镜像</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Hide Camera Mirror</source>
        <translation>隐藏摄像头镜像</translation>
    </message>
</context>
<context>
    <name>IslandCaptureActions</name>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>此截图已无法使用</translation>
    </message>
</context>
<context>
    <name>IslandCaptureWidgets</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>还没有截图</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>最近的截图已关闭</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录制</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>录制区域</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>正在保存录制内容…</translation>
    </message>
</context>
<context>
    <name>IslandCardPreview</name>
    <message>
        <source>Up Next</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Design review</source>
        <translation>设计评审</translation>
    </message>
</context>
<context>
    <name>IslandChatAnswerRow</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>IslandChatComposer</name>
    <message>
        <source>Ask Korvane…</source>
        <translation>问问 Korvane…</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard (Ctrl+V)</source>
        <translation>添加剪贴板中的图片（Ctrl+V）</translation>
    </message>
    <message>
        <source>Add the Image on the Clipboard</source>
        <translation>添加剪贴板中的图片</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Capture the window in front so Korvane can see what&apos;s in it</source>
        <translation>截取最前面的窗口，让 Korvane 看到其中的内容</translation>
    </message>
    <message>
        <source>Capture the screen so Korvane can see what&apos;s on it</source>
        <translation>截取屏幕，让 Korvane 看到屏幕上的内容</translation>
    </message>
    <message>
        <source>Capture Front Window</source>
        <translation>截取最前面的窗口</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>截取屏幕</translation>
    </message>
</context>
<context>
    <name>IslandChatConversation</name>
    <message>
        <source>Ask anything — the conversation appears here.</source>
        <translation>随便问——对话会显示在这里。</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>正在另一个会话中完成回答…</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>正在思考…</translation>
    </message>
</context>
<context>
    <name>IslandChatField</name>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>问问 Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatFieldPreview</name>
    <message>
        <source>Line %1 of the question</source>
        <translation>问题的第 %1 行</translation>
    </message>
    <message>
        <source>What did we decide about the launch?</source>
        <translation>关于发布我们是怎么决定的？</translation>
    </message>
</context>
<context>
    <name>IslandChatFooter</name>
    <message>
        <source>Download It</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Korvane is finishing another answer…</source>
        <translation>Korvane 正在完成另一个回答…</translation>
    </message>
    <message>
        <source>Adding the image…</source>
        <translation>正在添加图片…</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Add image</source>
        <translation>添加图片</translation>
    </message>
</context>
<context>
    <name>IslandChatHeader</name>
    <message>
        <source>New Chat</source>
        <translation>新聊天</translation>
    </message>
    <message>
        <source>Chat History</source>
        <translation>聊天历史</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
</context>
<context>
    <name>IslandChatHistoryList</name>
    <message>
        <source>Search Chats</source>
        <translation>搜索聊天</translation>
    </message>
    <message>
        <source>Clear the Search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <source>No chats yet</source>
        <translation>还没有聊天</translation>
    </message>
    <message>
        <source>No chats match “{}”.</source>
        <translation>没有与“{}”匹配的聊天。</translation>
    </message>
</context>
<context>
    <name>IslandChatLatestButton</name>
    <message>
        <source>Jump to the Latest Message</source>
        <translation>跳到最新消息</translation>
    </message>
</context>
<context>
    <name>IslandChatMissingPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Screenshot (not saved)</source>
        <translation>截图（未保存）</translation>
    </message>
</context>
<context>
    <name>IslandChatPicture</name>
    <message>
        <source>Remove Image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>IslandChatPlaceholder</name>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>问问 Korvane…</translation>
    </message>
</context>
<context>
    <name>IslandChatStepButtons</name>
    <message>
        <source>Previous Question</source>
        <translation>上一个问题</translation>
    </message>
    <message>
        <source>Next Question</source>
        <translation>下一个问题</translation>
    </message>
</context>
<context>
    <name>IslandChatView</name>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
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
        <translation>未读：{}</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Due: {}</source>
        <translation>待办：{}</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Hidden from screen sharing — only you can see the Island and the AI Assistant. Click to show them.</source>
        <translation>屏幕共享时隐藏——只有你能看到浮岛和 AI 助手。点击即可显示。</translation>
    </message>
    <message>
        <source>Visible in screen sharing — others can see the Island and the AI Assistant. Click to hide them.</source>
        <translation>屏幕共享时可见——其他人能看到浮岛和 AI 助手。点击即可隐藏。</translation>
    </message>
    <message>
        <source>Hide from screen sharing</source>
        <translation>屏幕共享时隐藏</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>IslandChromeButtonsPreview</name>
    <message>
        <source>Resting</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>Hovered</source>
        <translation>悬停</translation>
    </message>
</context>
<context>
    <name>IslandClipActions</name>
    <message>
        <source>This clip can&apos;t be used any more</source>
        <translation>此条目已无法使用</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>这张图片中没有找到文字</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>文字已复制</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the text</source>
        <translation>无法复制文字</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>已复制——此桌面不允许 Korvane 输入粘贴内容</translation>
    </message>
</context>
<context>
    <name>IslandClipCard</name>
    <message>
        <source>Click to paste</source>
        <translation>点击即可粘贴</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>点击即可复制</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Click to paste, or drag into any app</source>
        <translation>点击即可粘贴，或拖到任何应用中</translation>
    </message>
    <message>
        <source>Click to copy, or drag into any app</source>
        <translation>点击即可复制，或拖到任何应用中</translation>
    </message>
    <message>
        <source>From {}</source>
        <translation>来自 {}</translation>
    </message>
</context>
<context>
    <name>IslandClipMenu</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>粘贴为纯文本</translation>
    </message>
    <message>
        <source>Open Link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>IslandClipPicture</name>
    <message>
        <source>Reading Text…</source>
        <translation>正在识别文字…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardEmpty</name>
    <message>
        <source>Nothing copied yet</source>
        <translation>还没有复制任何内容</translation>
    </message>
    <message>
        <source>No pinned clips</source>
        <translation>没有已固定的条目</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>这里还没有内容</translation>
    </message>
    <message>
        <source>Pin a clip to keep it here until you remove it.</source>
        <translation>固定一个条目，它就会一直留在这里，直到你移除它。</translation>
    </message>
    <message>
        <source>Copy something, and it shows up here.</source>
        <translation>复制点什么，它就会出现在这里。</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>剪贴板历史已暂停。</translation>
    </message>
</context>
<context>
    <name>IslandClipboardPage</name>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Keep a history of what you copy</source>
        <translation>保留你复制内容的历史</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.</source>
        <translation>你复制的文字、链接、图片、文件和颜色会在这台电脑上留在这里，点击一下即可再次粘贴。密码绝不会保留。</translation>
    </message>
    <message>
        <source>Turn On Clipboard History</source>
        <translation>开启剪贴板历史</translation>
    </message>
    <message>
        <source>Allow Korvane to read the clipboard</source>
        <translation>允许 Korvane 读取剪贴板</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read what you copy. Korvane keeps a history in an X11 session: log in to one to keep it.</source>
        <translation>此会话不允许程序读取你复制的内容。Korvane 在 X11 会话中保留历史：请登录到 X11 会话以保留历史。</translation>
    </message>
</context>
<context>
    <name>IslandClipboardSettings</name>
    <message>
        <source>Ignored Apps</source>
        <translation>忽略的应用</translation>
    </message>
    <message>
        <source>Pinned clips are kept until you remove them.</source>
        <translation>已固定的条目会一直保留，直到你将其移除。</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>保留剪贴板历史</translation>
    </message>
    <message>
        <source>Text, links, pictures, files and colors you copy are kept on this computer, on the Clipboard page in the Island. Passwords — anything a password manager marks as secret — are never kept.</source>
        <translation>你复制的文字、链接、图片、文件和颜色都保存在这台电脑上，位于浮岛的“剪贴板”页面。密码——即密码管理器标记为机密的任何内容——绝不会被保存。</translation>
    </message>
    <message>
        <source>Clipboard Access</source>
        <translation>剪贴板访问</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>条目保留时长</translation>
    </message>
    <message>
        <source>24 Hours</source>
        <translation>24 小时</translation>
    </message>
    <message>
        <source>7 Days</source>
        <translation>7 天</translation>
    </message>
    <message>
        <source>30 Days</source>
        <translation>30 天</translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>永久</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>点击条目时</translation>
    </message>
    <message>
        <source>Pastes It</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Copies It</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Clear History…</source>
        <translation>清除历史…</translation>
    </message>
    <message>
        <source>Clear the clipboard history?</source>
        <translation>要清除剪贴板历史吗？</translation>
    </message>
    <message>
        <source>Every clip that isn&apos;t pinned is removed from this computer.</source>
        <translation>所有未固定的条目都将从这台电脑上移除。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>What you copy in these apps is never kept. The password managers are on the list from the start.</source>
        <translation>在这些应用中复制的内容绝不会被保存。密码管理器从一开始就在列表中。</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
</context>
<context>
    <name>IslandClipboardStrip</name>
    <message>
        <source>Older Clips</source>
        <translation>较早的条目</translation>
    </message>
    <message>
        <source>Newer Clips</source>
        <translation>较新的条目</translation>
    </message>
</context>
<context>
    <name>IslandClipboardToolbar</name>
    <message>
        <source>Compact Cards</source>
        <translation>紧凑卡片</translation>
    </message>
    <message>
        <source>Large Cards</source>
        <translation>大卡片</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Pause Clipboard History</source>
        <translation>暂停剪贴板历史</translation>
    </message>
    <message>
        <source>Resume Clipboard History</source>
        <translation>恢复剪贴板历史</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let Korvane read what you copy: it keeps a history in an X11 session.</source>
        <translation>此会话不允许 Korvane 读取你复制的内容：历史需在 X11 会话中保留。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Removes every clip that isn&apos;t pinned</source>
        <translation>移除所有未固定的条目</translation>
    </message>
</context>
<context>
    <name>IslandClipboardWidget</name>
    <message>
        <source>Click to paste</source>
        <translation>点击即可粘贴</translation>
    </message>
    <message>
        <source>Click to copy</source>
        <translation>点击即可复制</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Nothing copied yet</source>
        <translation>还没有复制任何内容</translation>
    </message>
    <message>
        <source>Clipboard history is off.</source>
        <translation>剪贴板历史已关闭。</translation>
    </message>
    <message>
        <source>Clipboard history is paused.</source>
        <translation>剪贴板历史已暂停。</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatList</name>
    <message>
        <source>Copy As</source>
        <translation>复制格式</translation>
    </message>
    <message>
        <source>Colors you pick are copied as {}</source>
        <translation>取到的颜色会以 {} 格式复制</translation>
    </message>
    <message>
        <source>Copy colors you pick as {}</source>
        <translation>以 {} 格式复制取到的颜色</translation>
    </message>
</context>
<context>
    <name>IslandColorFormatRow</name>
    <message>
        <source>Copy %1</source>
        <translation>复制 %1</translation>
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
        <translation>清除</translation>
    </message>
    <message>
        <source>Removes every color that isn&apos;t pinned</source>
        <translation>移除所有未固定的颜色</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
</context>
<context>
    <name>IslandColorInHand</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>IslandColorPeek</name>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
</context>
<context>
    <name>IslandColorPickButton</name>
    <message>
        <source>Pick Color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>从屏幕任意位置取色</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerButton</name>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Show Colors</source>
        <translation>显示颜色</translation>
    </message>
    <message>
        <source>Color Picker — click to pick a color, hold for your colors</source>
        <translation>取色器——点击即可取色，按住可查看你的颜色</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerSettings</name>
    <message>
        <source>Copy As</source>
        <translation>复制格式</translation>
    </message>
    <message>
        <source>Copy Each Color You Pick</source>
        <translation>复制每个选取的颜色</translation>
    </message>
    <message>
        <source>The color is on the clipboard the moment you click, written the way chosen above.</source>
        <translation>点击的那一刻，颜色就会按上方选择的格式复制到剪贴板。</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>小写十六进制</translation>
    </message>
    <message>
        <source>Write hex codes in small letters, the way many stylesheets do.</source>
        <translation>像许多样式表那样，用小写字母书写十六进制代码。</translation>
    </message>
    <message>
        <source>Show Each Color on the Island</source>
        <translation>在浮岛上显示每个颜色</translation>
    </message>
    <message>
        <source>A card with the color and its values drops out of the Island for a few seconds.</source>
        <translation>一张显示颜色及其数值的卡片会从浮岛落下几秒钟。</translation>
    </message>
    <message>
        <source>Clear Color History…</source>
        <translation>清除颜色历史…</translation>
    </message>
    <message>
        <source>Clear the color history?</source>
        <translation>要清除颜色历史吗？</translation>
    </message>
    <message>
        <source>Every color that isn&apos;t pinned is removed from the Colors page.</source>
        <translation>所有未固定的颜色都将从“颜色”页面移除。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史</translation>
    </message>
    <message>
        <source>Picking needs no permission: the pointer becomes a crosshair, and Korvane sees only the color you click. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>取色无需任何权限：指针会变成十字准线，Korvane 只会看到你点击的颜色。键盘快捷键位于“设置 ▸ 快捷键”。</translation>
    </message>
</context>
<context>
    <name>IslandColorPickerWidget</name>
    <message>
        <source>Pick Color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>还没有颜色</translation>
    </message>
</context>
<context>
    <name>IslandColorResult</name>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>再次取色</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen</source>
        <translation>从屏幕任意位置取色</translation>
    </message>
    <message>
        <source>All Colors</source>
        <translation>所有颜色</translation>
    </message>
    <message>
        <source>Every color you&apos;ve picked, in every format</source>
        <translation>你取过的每种颜色，各种格式俱全</translation>
    </message>
    <message>
        <source>Copied as {}</source>
        <translation>已复制为 {}</translation>
    </message>
    <message>
        <source>Click a value to copy it</source>
        <translation>点击数值即可复制</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatch</name>
    <message>
        <source>Outside sRGB: HEX, RGB, HSL and HSB give the nearest sRGB color. Display P3, OKLCH and the Swift formats keep it exactly.</source>
        <translation>超出 sRGB 范围：HEX、RGB、HSL 和 HSB 给出最接近的 sRGB 颜色；Display P3、OKLCH 和 Swift 格式会精确保留。</translation>
    </message>
</context>
<context>
    <name>IslandColorSwatchButton</name>
    <message>
        <source>Click to copy as {}</source>
        <translation>点击即可复制为 {}</translation>
    </message>
</context>
<context>
    <name>IslandColorsPage</name>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>No Colors Yet</source>
        <translation>还没有颜色</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.</source>
        <translation>从屏幕任意位置取色。取到的每种颜色都会保留在这里，随时可按任意格式复制。</translation>
    </message>
</context>
<context>
    <name>IslandContrastChip</name>
    <message>
        <source>{}:1 — passes WCAG AAA</source>
        <translation>{}:1——符合 WCAG AAA</translation>
    </message>
    <message>
        <source>{}:1 — passes WCAG AA</source>
        <translation>{}:1——符合 WCAG AA</translation>
    </message>
    <message>
        <source>{}:1 — large text only (WCAG AA)</source>
        <translation>{}:1——仅适合大号文字（WCAG AA）</translation>
    </message>
    <message>
        <source>{}:1 — too low for text</source>
        <translation>{}:1——对文字来说太低</translation>
    </message>
    <message>
        <source>White text</source>
        <translation>白色文字</translation>
    </message>
    <message>
        <source>Black text</source>
        <translation>黑色文字</translation>
    </message>
</context>
<context>
    <name>IslandCopyButton</name>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>IslandDictateButton</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
    </message>
</context>
<context>
    <name>IslandDictation</name>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>正在编辑…</translation>
    </message>
    <message>
        <source>Adding Reminder…</source>
        <translation>正在添加提醒事项…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转写…</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>正在收听——点击停止</translation>
    </message>
    <message>
        <source>Dictate — hold for Quick Controls</source>
        <translation>听写——按住打开快捷控制</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Your microphone is muted</source>
        <translation>你的麦克风已静音</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
</context>
<context>
    <name>IslandDictationPeek</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>听写</translation>
    </message>
</context>
<context>
    <name>IslandDisplayActions</name>
    <message>
        <source>Couldn&apos;t turn the display off</source>
        <translation>无法关闭显示器</translation>
    </message>
</context>
<context>
    <name>IslandDisplayCard</name>
    <message>
        <source>Dimmed by Korvane</source>
        <translation>已由 Korvane 调暗</translation>
    </message>
    <message>
        <source>This display doesn&apos;t let its own brightness be set, so Korvane dims the picture instead.</source>
        <translation>此显示器不允许调节自身亮度，因此由 Korvane 调暗画面。</translation>
    </message>
    <message>
        <source>Brightness can&apos;t be changed on this display.</source>
        <translation>无法更改此显示器的亮度。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>保持关闭</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysLook</name>
    <message>
        <source>{count, plural, one {Back on in # s} other {Back on in # s}}</source>
        <translation>{count, plural, other {# 秒后重新开启}}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysPage</name>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Turn Off — its windows move to the other displays. It comes back on when you turn it on here, or when Korvane quits.</source>
        <translation>关闭——它的窗口会移到其他显示器上。在这里重新打开它或退出 Korvane 时，它会重新打开。</translation>
    </message>
    <message>
        <source>No Displays Found</source>
        <translation>未找到显示器</translation>
    </message>
    <message>
        <source>The desktop lists no display Korvane can show. Displays appear here once they&apos;re connected.</source>
        <translation>桌面环境没有列出 Korvane 可以显示的显示器。显示器连接后会出现在这里。</translation>
    </message>
    <message>
        <source>Brightness of {}</source>
        <translation>{} 的亮度</translation>
    </message>
    <message>
        <source>Turn Off {}</source>
        <translation>关闭 {}</translation>
    </message>
    <message>
        <source>Turn On {}</source>
        <translation>打开 {}</translation>
    </message>
</context>
<context>
    <name>IslandDisplaysSideColumn</name>
    <message>
        <source>Sleep Displays</source>
        <translation>让显示器睡眠</translation>
    </message>
    <message>
        <source>Every display goes to sleep. Move the pointer or press a key to wake them.</source>
        <translation>所有显示器都会进入睡眠。移动指针或按任意键即可唤醒。</translation>
    </message>
    <message>
        <source>Display Settings…</source>
        <translation>显示器设置…</translation>
    </message>
    <message>
        <source>Arrange the displays and change their resolution in Settings.</source>
        <translation>在设置中排列显示器并更改分辨率。</translation>
    </message>
    <message>
        <source>Night Shift</source>
        <translation>夜灯</translation>
    </message>
</context>
<context>
    <name>IslandDownloadActions</name>
    <message>
        <source>This file isn&apos;t there any more</source>
        <translation>这个文件已不在这里</translation>
    </message>
    <message>
        <source>Couldn&apos;t open the file</source>
        <translation>无法打开文件</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the file</source>
        <translation>无法复制文件</translation>
    </message>
    <message>
        <source>Link Copied</source>
        <translation>链接已复制</translation>
    </message>
    <message>
        <source>Couldn&apos;t copy the link</source>
        <translation>无法复制链接</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>已移到回收站</translation>
    </message>
    <message>
        <source>Couldn&apos;t move it to the Trash</source>
        <translation>无法移到回收站</translation>
    </message>
    <message>
        <source>This file is still on its way</source>
        <translation>这个文件还在下载中</translation>
    </message>
</context>
<context>
    <name>IslandDownloadButtons</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCell</name>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>压缩包</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>点击即可打开，或拖到任何应用中。按住 Ctrl 点击可在文件管理器中显示。</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
</context>
<context>
    <name>IslandDownloadCellArea</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>IslandDownloadMenu</name>
    <message>
        <source>Download Menu</source>
        <translation>下载菜单</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copy Download Link</source>
        <translation>复制下载链接</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>停止下载</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>移到回收站</translation>
    </message>
</context>
<context>
    <name>IslandDownloadStrip</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsPage</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Can&apos;t find {}</source>
        <translation>找不到 {}</translation>
    </message>
    <message>
        <source>Korvane can&apos;t see {}</source>
        <translation>Korvane 看不到 {}</translation>
    </message>
    <message>
        <source>It isn&apos;t there yet, or was moved, renamed or ejected: Korvane shows it once it&apos;s there. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>它还不存在，或已被移动、重命名或弹出：出现后 Korvane 就会显示它。要关注的文件夹可在“设置 ▸ 浮岛 ▸ 下载”中选择。</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to read it. Choose the folders to watch in Settings ▸ Island ▸ Downloads.</source>
        <translation>Korvane 无权读取它。要关注的文件夹可在“设置 ▸ 浮岛 ▸ 下载”中选择。</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>See your downloads as they arrive</source>
        <translation>下载一到就能看到</translation>
    </message>
    <message>
        <source>Files that arrive in your Downloads folder — and the ones still downloading, with how fast they come — wait here to be opened, or dragged into any app.</source>
        <translation>进入你的“下载”文件夹的文件——以及仍在下载的文件和下载速度——会在这里等你打开或拖到任何应用中。</translation>
    </message>
    <message>
        <source>Show Downloads</source>
        <translation>显示下载</translation>
    </message>
    <message>
        <source>Looking in {}…</source>
        <translation>正在 {} 中查找…</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>所有文件夹</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>No Downloads Yet</source>
        <translation>还没有下载</translation>
    </message>
    <message>
        <source>Files that arrive in {} appear here — the ones still downloading too.</source>
        <translation>进入 {} 的文件会显示在这里——仍在下载的文件也会显示。</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsTabButton</name>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Downloading: {}</source>
        <translation>正在下载：{}</translation>
    </message>
    <message>
        <source>New files</source>
        <translation>新文件</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsToolbar</name>
    <message>
        <source>View as Icons</source>
        <translation>以图标显示</translation>
    </message>
    <message>
        <source>View as List</source>
        <translation>以列表显示</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidget</name>
    <message>
        <source>Click to open, or drag into any app. Ctrl+click to show it in the file manager.</source>
        <translation>点击即可打开，或拖到任何应用中。按住 Ctrl 点击可在文件管理器中显示。</translation>
    </message>
    <message>
        <source>See files as they arrive</source>
        <translation>文件一到即可看到</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>还没有内容</translation>
    </message>
</context>
<context>
    <name>IslandDownloadsWidgetFile</name>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
</context>
<context>
    <name>IslandDragSourcePreview</name>
    <message>
        <source>Screenshot card</source>
        <translation>截图卡片</translation>
    </message>
    <message>
        <source>Dragging one item</source>
        <translation>正在拖动一个项目</translation>
    </message>
    <message>
        <source>Dragging three items</source>
        <translation>正在拖动三个项目</translation>
    </message>
</context>
<context>
    <name>IslandEmojiGrid</name>
    <message>
        <source>No Emoji Found</source>
        <translation>未找到表情符号</translation>
    </message>
</context>
<context>
    <name>IslandEmojiHeader</name>
    <message>
        <source>Clear Frequently Used</source>
        <translation>清除常用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>IslandEmojiPage</name>
    <message>
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>Frequently Used</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Smileys &amp; People</source>
        <translation>笑脸和人物</translation>
    </message>
    <message>
        <source>Animals &amp; Nature</source>
        <translation>动物和自然</translation>
    </message>
    <message>
        <source>Food &amp; Drink</source>
        <translation>食物和饮料</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>活动</translation>
    </message>
    <message>
        <source>Travel &amp; Places</source>
        <translation>旅行和地点</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>物品</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>符号</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>旗帜</translation>
    </message>
    <message>
        <source>Default Skin Tone</source>
        <translation>默认肤色</translation>
    </message>
    <message>
        <source>Light Skin Tone</source>
        <translation>浅肤色</translation>
    </message>
    <message>
        <source>Medium-Light Skin Tone</source>
        <translation>中等偏浅肤色</translation>
    </message>
    <message>
        <source>Medium Skin Tone</source>
        <translation>中等肤色</translation>
    </message>
    <message>
        <source>Medium-Dark Skin Tone</source>
        <translation>中等偏深肤色</translation>
    </message>
    <message>
        <source>Dark Skin Tone</source>
        <translation>深肤色</translation>
    </message>
    <message>
        <source>Type to Search</source>
        <translation>输入以搜索</translation>
    </message>
    <message>
        <source>Click to Search</source>
        <translation>点击以搜索</translation>
    </message>
    <message>
        <source>The keys you type search for emoji. Esc clears the search, then gives them back.</source>
        <translation>你输入的按键用于搜索表情符号。按 Esc 清除搜索，再按一次交还按键。</translation>
    </message>
    <message>
        <source>Another program holds the keyboard. Click to try again.</source>
        <translation>另一个程序占用了键盘。点击重试。</translation>
    </message>
    <message>
        <source>Click, then type what you&apos;re looking for — in any language you use, or in English</source>
        <translation>点击后输入你要找的内容——可以用你使用的任何语言，也可以用英语</translation>
    </message>
    <message>
        <source>Enter to insert · Shift+Enter to add more · Ctrl+C to copy</source>
        <translation>Enter 插入 · Shift+Enter 添加更多 · Ctrl+C 复制</translation>
    </message>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>点击插入 · Shift+点击添加更多 · Alt+点击复制</translation>
    </message>
</context>
<context>
    <name>IslandEmojiToolbar</name>
    <message>
        <source>Search Emoji</source>
        <translation>搜索表情符号</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>肤色</translation>
    </message>
</context>
<context>
    <name>IslandEmojiWidget</name>
    <message>
        <source>Click to insert · Shift+click to add more · Alt+click to copy</source>
        <translation>点击插入 · Shift+点击添加更多 · Alt+点击复制</translation>
    </message>
    <message>
        <source>Loading emoji…</source>
        <translation>正在加载表情符号…</translation>
    </message>
</context>
<context>
    <name>IslandFloatingCutoutsPreview</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Floating card</source>
        <translation>浮动卡片</translation>
    </message>
    <message>
        <source>What is on my calendar this afternoon?</source>
        <translation>我今天下午有什么安排？</translation>
    </message>
    <message>
        <source>A design review at 14:00 and a call with Priya at 16:30.</source>
        <translation>14:00 有一场设计评审，16:30 和 Priya 通话。</translation>
    </message>
    <message>
        <source>Move the call to tomorrow morning.</source>
        <translation>把通话改到明天上午。</translation>
    </message>
    <message>
        <source>Done: the call is now tomorrow at 9:30.</source>
        <translation>好了：通话改到了明天 9:30。</translation>
    </message>
    <message>
        <source>Thanks!</source>
        <translation>谢谢！</translation>
    </message>
</context>
<context>
    <name>IslandFocusButton</name>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Choose a Focus</source>
        <translation>选择专注模式</translation>
    </message>
    <message>
        <source>Do Not Disturb — hold to choose a Focus</source>
        <translation>勿扰模式——按住选择专注模式</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>{} is on — click to turn it off</source>
        <translation>{}已开启——点击关闭</translation>
    </message>
</context>
<context>
    <name>IslandFocusMenu</name>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Set up {} in system settings</source>
        <translation>在系统设置中设置{}</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>关闭{}</translation>
    </message>
    <message>
        <source>Not Set Up</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>IslandFocusWidget</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>勿扰模式</translation>
    </message>
    <message>
        <source>Turn off {}</source>
        <translation>关闭 {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditTile</name>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
    <message>
        <source>Choose the widgets on Home, their order and their sizes.</source>
        <translation>选择主页上的小组件、顺序和大小。</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditor</name>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
    <message>
        <source>Put Home back the way Korvane first had it.</source>
        <translation>将主页恢复为 Korvane 最初的样子。</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Switch on {} in Settings first</source>
        <translation>请先在设置中开启{}</translation>
    </message>
    <message>
        <source>Remove {} from Home</source>
        <translation>从主页移除{}</translation>
    </message>
    <message>
        <source>Every widget is on Home</source>
        <translation>所有小组件都已在主页上</translation>
    </message>
    <message>
        <source>More Widgets</source>
        <translation>更多小组件</translation>
    </message>
    <message>
        <source>Drag to reorder · − to remove · + to add</source>
        <translation>拖动重新排序 · − 移除 · + 添加</translation>
    </message>
    <message>
        <source>Drag to reorder</source>
        <translation>拖动以重新排序</translation>
    </message>
    <message>
        <source>Reset Home?</source>
        <translation>要重置主页吗？</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>IslandHomeEditorEmpty</name>
    <message>
        <source>Click + on a widget below to put it on Home.</source>
        <translation>点击下方小组件上的 + 即可将其放到主页上。</translation>
    </message>
</context>
<context>
    <name>IslandHomeEmpty</name>
    <message>
        <source>No widgets on Home</source>
        <translation>主页上没有小组件</translation>
    </message>
    <message>
        <source>Add the ones you use most, for a glance at them every time the Island opens.</source>
        <translation>添加你最常用的小组件，每次打开浮岛时都能一眼看到。</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
</context>
<context>
    <name>IslandHomePage</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Open {}</source>
        <translation>打开 {}</translation>
    </message>
</context>
<context>
    <name>IslandHomeSettings</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>The widgets on the Island&apos;s Home page, in this order. Drag them to reorder, or click Edit Widgets at the end of the page in the Island.</source>
        <translation>浮岛主页上的小组件，按此顺序排列。拖动即可重新排序，也可以在浮岛中点击页面末尾的“编辑小组件”。</translation>
    </message>
    <message>
        <source>Turn On…</source>
        <translation>开启…</translation>
    </message>
    <message>
        <source>Switched off.</source>
        <translation>已关闭。</translation>
    </message>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>The Up Next widget shows the meeting you&apos;re in, or the one you&apos;re heading into, from the calendars Korvane already watches.</source>
        <translation>“即将开始”小组件会从 Korvane 已关注的日历中，显示你正在参加或即将参加的会议。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>连接日历</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Anyone at your computer can see the lock screen, so widgets with private content, like Clipboard, Notifications, Downloads and Chat, never appear there, and neither do the tools you can only use on the desktop. Lock the computer with the padlock in the Island.</source>
        <translation>任何在你电脑前的人都能看到锁定屏幕，因此“剪贴板”“通知”“下载”“聊天”等含有隐私内容的小组件绝不会出现在那里，只能在桌面上使用的工具也不会出现。可以用浮岛中的锁形图标锁定电脑。</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>在锁定屏幕上显示小组件</translation>
    </message>
    <message>
        <source>Whenever this computer is locked, your Home widgets appear under the clock, in the same order, and work as they do on Home. What needs the desktop, like opening a page or joining a call, happens as soon as you unlock.</source>
        <translation>每当这台电脑锁定时，你的主页小组件会按相同顺序显示在时钟下方，并像在主页上一样工作。需要桌面的操作，例如打开页面或加入通话，会在你解锁后立即进行。</translation>
    </message>
</context>
<context>
    <name>IslandInlineNotice</name>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>未在充电</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>正在使用电池</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>可以安全断开</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>无法弹出</translation>
    </message>
    <message>
        <source>Your notes are ready</source>
        <translation>你的笔记已准备好</translation>
    </message>
    <message>
        <source>The minutes are ready</source>
        <translation>纪要已准备好</translation>
    </message>
    <message>
        <source>The transcript is ready</source>
        <translation>文字记录已准备好</translation>
    </message>
    <message>
        <source>The chapters are ready</source>
        <translation>章节已准备好</translation>
    </message>
    <message>
        <source>Stopped when the meeting ended</source>
        <translation>会议结束，已停止</translation>
    </message>
    <message>
        <source>Stopped after a long recording</source>
        <translation>录音过长，已停止</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>大写锁定已开启</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>大写锁定已关闭</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>麦克风已开</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {# 个提醒事项}}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeButton</name>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>选择时长</translation>
    </message>
    <message>
        <source>Keep Awake — hold to choose how long</source>
        <translation>防止休眠——按住选择时长</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Showing you as active — click to stop</source>
        <translation>正在将你显示为在线——点击停止</translation>
    </message>
    <message>
        <source>Keeping this computer awake — click to stop</source>
        <translation>正在防止这台电脑休眠——点击停止</translation>
    </message>
    <message>
        <source>Until Stopped, showing you as active</source>
        <translation>直到停止，显示为在线</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>直到停止</translation>
    </message>
    <message>
        <source>{} left, showing you as active</source>
        <translation>剩余 {}，显示为在线</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeMenu</name>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>保持在线状态</translation>
    </message>
    <message>
        <source>Keep Awake Settings…</source>
        <translation>防止休眠设置…</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>开启防止休眠时，Slack、Teams 等应用会把你显示为在线</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeSettings</name>
    <message>
        <source>While Keep Awake runs with Stay Active on, this computer doesn&apos;t lock itself either. Keep Awake itself is the cup in the Island.</source>
        <translation>在开启“保持在线状态”的情况下运行防止休眠时，这台电脑也不会自动锁定。防止休眠本身就是浮岛中的杯子图标。</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>保持在线状态</translation>
    </message>
    <message>
        <source>While Keep Awake is on, Slack, Teams and other apps see you as active</source>
        <translation>开启防止休眠时，Slack、Teams 等应用会把你显示为在线</translation>
    </message>
</context>
<context>
    <name>IslandKeepAwakeWidget</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>正在将你显示为在线</translation>
    </message>
    <message>
        <source>Until Stopped</source>
        <translation>直到停止</translation>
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
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>选择时长</translation>
    </message>
    <message>
        <source>Lock Keyboard — hold to choose how long</source>
        <translation>锁定键盘——按住选择时长</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Keyboard locked — click to unlock</source>
        <translation>键盘已锁定——点击解锁</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>直到解锁</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockEscapeRing</name>
    <message>
        <source>Keep holding…</source>
        <translation>继续按住…</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockMenu</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Clean Screen</source>
        <translation>清洁屏幕</translation>
    </message>
    <message>
        <source>Black out every screen and lock the keyboard while you wipe them</source>
        <translation>擦拭时让所有屏幕变黑并锁定键盘</translation>
    </message>
    <message>
        <source>Hold Esc to unlock</source>
        <translation>按住 Esc 解锁</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockStrip</name>
    <message>
        <source>Lock Keyboard</source>
        <translation>锁定键盘</translation>
    </message>
</context>
<context>
    <name>IslandKeyboardLockWidget</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Until Unlocked</source>
        <translation>直到解锁</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>解锁键盘</translation>
    </message>
</context>
<context>
    <name>IslandLiveActivitiesSettings</name>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Dictate is the first of the Island&apos;s tools — hold it for Quick Controls. The AI Assistant is in the top row, after Chat and Meetings.</source>
        <translation>“听写”是浮岛的第一个工具——按住可打开快捷控制。AI 助手位于顶行，在“聊天”和“会议”之后。</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>在浮岛上显示听写</translation>
    </message>
    <message>
        <source>While you dictate, the Island shows that Korvane is listening — in the color of what you&apos;re doing — then working, then done. Point at it to stop or cancel. Without an Island or pill to show it on, the floating indicator is used.</source>
        <translation>听写时，浮岛会以你正在进行的操作的颜色显示 Korvane 正在收听，然后显示处理中，最后显示完成。指向它即可停止或取消。如果没有浮岛或药丸形可供显示，则使用浮动指示器。</translation>
    </message>
    <message>
        <source>Meetings and AI Assistant</source>
        <translation>会议和 AI 助手</translation>
    </message>
    <message>
        <source>The Meetings page, beside Chat, is where Meeting Notes lives: the day&apos;s meetings and every one before, with their notes, transcripts and setup. What it shows never appears in a screen share, and while the Island asks about a meeting or anything is being recorded, it keeps out of screen shares and recordings too, even when you&apos;ve let them see Korvane.</source>
        <translation>“会议”页面在“聊天”旁边，是会议笔记所在之处：当天的会议以及之前的每一场会议，连同笔记、文字记录和准备内容。其中的内容绝不会出现在屏幕共享中；浮岛询问会议或正在录制任何内容时，即使你已允许屏幕共享和录制看到 Korvane，浮岛也会避开它们。</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>倒数到下一场会议</translation>
    </message>
    <message>
        <source>For the last five minutes before a meeting, the Island counts down to it. Point at it to join the call or record it.</source>
        <translation>会议开始前的最后五分钟，浮岛会为它倒数。指向浮岛即可加入通话或录制会议。</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>在浮岛上询问会议</translation>
    </message>
    <message>
        <source>Whether to record a meeting as it starts, and whether to stop once it has ended, is asked out of the Island — with the call&apos;s Join button — and the Island says when the notes are ready. Off, the questions use a window of their own and the notification list says the rest.</source>
        <translation>会议开始时是否录音、结束后是否停止，都会从浮岛询问——并附带通话的“加入”按钮——笔记准备好时浮岛也会告诉你。关闭后，问题会在单独的窗口中出现，其余信息则由通知列表告知。</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>在浮岛上显示 AI 助手</translation>
    </message>
    <message>
        <source>While the assistant listens, the Island shows it and for how long. Point at it to mute your side, open the assistant or stop.</source>
        <translation>助手收听时，浮岛会显示这一状态以及已持续的时间。指向它即可将你这一侧静音、打开助手或停止。</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>音量和亮度</translation>
    </message>
    <message>
        <source>Brightness changes the display the pointer is on — the built-in one, other monitors over their cable where they allow it, and any other by dimming it. The keyboard backlight keeps the desktop&apos;s own pop-up.</source>
        <translation>亮度调节的是指针所在的显示器——内置显示器、允许通过线缆调节的其他显示器，其余显示器则通过调暗画面来调节。键盘背光仍使用桌面自带的弹窗。</translation>
    </message>
    <message>
        <source>Show Volume and Brightness on the Island</source>
        <translation>在浮岛上显示音量和亮度</translation>
    </message>
    <message>
        <source>The volume and brightness keys show their level in the Island instead of the desktop&apos;s pop-up. Alt+Shift with a key moves a quarter step.</source>
        <translation>按音量和亮度键时，会在浮岛上显示级别，而不是桌面的弹窗。配合 Alt+Shift 按键可按四分之一级调节。</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenButton</name>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenCell</name>
    <message>
        <source>Nothing playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Unlock to continue</source>
        <translation>解锁以继续</translation>
    </message>
</context>
<context>
    <name>IslandLockScreenWidget</name>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
</context>
<context>
    <name>IslandLyrics</name>
    <message>
        <source>Looking up lyrics…</source>
        <translation>正在查找歌词…</translation>
    </message>
    <message>
        <source>Instrumental</source>
        <translation>纯音乐</translation>
    </message>
    <message>
        <source>No synced lyrics for this song</source>
        <translation>这首歌没有同步歌词</translation>
    </message>
    <message>
        <source>Couldn&apos;t load the lyrics.</source>
        <translation>无法加载歌词。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Show Lyrics</source>
        <translation>显示歌词</translation>
    </message>
    <message>
        <source>Reload Lyrics</source>
        <translation>重新加载歌词</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking, and nothing else.</source>
        <translation>歌词在免费歌词网站 {} 上查找。它只能看到歌曲的名称、艺人、专辑和时长，以及发出请求的 Korvane 版本，仅此而已。</translation>
    </message>
    <message>
        <source>Covers of songs that come without one are looked up on {}, which sees the song&apos;s title and artist and your region.</source>
        <translation>没有封面的歌曲会在 {} 上查找封面，它能看到歌曲名称、艺人以及你所在的地区。</translation>
    </message>
</context>
<context>
    <name>IslandMacBatteryCard</name>
    <message>
        <source>This Computer</source>
        <translation>这台电脑</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
</context>
<context>
    <name>IslandMarksPreview</name>
    <message>
        <source>Bars</source>
        <translation>条形</translation>
    </message>
    <message>
        <source>Dots</source>
        <translation>圆点</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Capsule</source>
        <translation>胶囊</translation>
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
        <translation>长标题保持在一行内</translation>
    </message>
</context>
<context>
    <name>IslandMeetingAgenda</name>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>Today · {}</source>
        <translation>今天 · {}</translation>
    </message>
    <message>
        <source>Yesterday · {}</source>
        <translation>昨天 · {}</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>明天 · {}</translation>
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
        <translation>停止录音——停止后立即撰写笔记</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Still listening in the session it started in — click to go back to it.</source>
        <translation>仍在开始时的会话中收听——点击即可回到该会话。</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
    <message>
        <source>Record the meeting into this session</source>
        <translation>将会议录入此会话</translation>
    </message>
    <message>
        <source>Continue Recording</source>
        <translation>继续录音</translation>
    </message>
    <message>
        <source>Carry on where this transcript left off — new speech is added to it.</source>
        <translation>从这份文字记录中断的地方继续——新的语音会添加到其中。</translation>
    </message>
    <message>
        <source>Your voice isn&apos;t being transcribed — click to unmute</source>
        <translation>你的声音未被转写——点击取消静音</translation>
    </message>
    <message>
        <source>Mic Off</source>
        <translation>麦克风已关</translation>
    </message>
    <message>
        <source>Your voice is being transcribed — click to mute</source>
        <translation>你的声音正在被转写——点击静音</translation>
    </message>
    <message>
        <source>Mic On</source>
        <translation>麦克风已开</translation>
    </message>
</context>
<context>
    <name>IslandMeetingComingDetail</name>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetailView</name>
    <message>
        <source>Not available</source>
        <translation>不可用</translation>
    </message>
</context>
<context>
    <name>IslandMeetingDetails</name>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>Korvane will ask whether to record it when it starts.</source>
        <translation>会议开始时，Korvane 会询问是否录音。</translation>
    </message>
    <message>
        <source>Korvane will record it when it starts.</source>
        <translation>会议开始时，Korvane 会录音。</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>未录音</translation>
    </message>
    <message>
        <source>Nothing was recorded.</source>
        <translation>没有录下任何内容。</translation>
    </message>
    <message>
        <source>A recording from that time isn&apos;t linked to it.</source>
        <translation>那段时间的录音没有与它关联。</translation>
    </message>
</context>
<context>
    <name>IslandMeetingFollowUpBar</name>
    <message>
        <source>Ask about this meeting…</source>
        <translation>就这场会议提问…</translation>
    </message>
    <message>
        <source>Ask About This Answer</source>
        <translation>就此回答提问</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>提问</translation>
    </message>
</context>
<context>
    <name>IslandMeetingListRow</name>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissedDetail</name>
    <message>
        <source>Attach</source>
        <translation>关联</translation>
    </message>
</context>
<context>
    <name>IslandMeetingMissingScreenshot</name>
    <message>
        <source>Remove Screenshot</source>
        <translation>移除截图</translation>
    </message>
</context>
<context>
    <name>IslandMeetingNotesTab</name>
    <message>
        <source>Edited {}</source>
        <translation>编辑于 {}</translation>
    </message>
    <message>
        <source>Written by {}</source>
        <translation>撰写者：{}</translation>
    </message>
    <message>
        <source>Copy these notes</source>
        <translation>复制这些笔记</translation>
    </message>
    <message>
        <source>Copy these minutes</source>
        <translation>复制这份纪要</translation>
    </message>
    <message>
        <source>Copy this transcript</source>
        <translation>复制这份文字记录</translation>
    </message>
    <message>
        <source>Copy these chapters</source>
        <translation>复制这些章节</translation>
    </message>
    <message>
        <source>Previous notes</source>
        <translation>上一份笔记</translation>
    </message>
    <message>
        <source>Next notes</source>
        <translation>下一份笔记</translation>
    </message>
    <message>
        <source>Edit this by hand — fix a name, drop a line, add what the model missed</source>
        <translation>手动编辑——改正名字、删掉一行、补上模型漏掉的内容</translation>
    </message>
    <message>
        <source>Save as Markdown…</source>
        <translation>保存为 Markdown…</translation>
    </message>
    <message>
        <source>The write-up appears here — made when you stop recording, or anytime with the button above.</source>
        <translation>总结会显示在这里——在你停止录音时生成，也可以随时用上方的按钮生成。</translation>
    </message>
    <message>
        <source>Finishing an answer in another session…</source>
        <translation>正在另一个会话中完成回答…</translation>
    </message>
    <message>
        <source>Markdown — exactly what Copy and Save produce</source>
        <translation>Markdown——与“复制”和“保存”生成的内容完全相同</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Put the model&apos;s own version back, discarding your changes</source>
        <translation>恢复模型原本的版本，放弃你的更改</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “{}”: {}</source>
        <translation>无法保存“{}”：{}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingOutputChooser</name>
    <message>
        <source>{request} — read in {count, plural, one {# pass} other {# passes}}, because it&apos;s longer than this model&apos;s context. A model with a larger window does it in one.</source>
        <translation>{request}——由于内容超出此模型的上下文长度，分 {count, plural, other {# 次}}读取。窗口更大的模型一次即可完成。</translation>
    </message>
    <message>
        <source>Write Up the Meeting</source>
        <translation>撰写会议总结</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>笔记形式</translation>
    </message>
    <message>
        <source>{count, plural, one {# pass} other {# passes}}</source>
        <translation>{count, plural, other {# 次}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingPrompt</name>
    <message>
        <source>Record now</source>
        <translation>立即录音</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>继续录音</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
</context>
<context>
    <name>IslandMeetingScreenshotLine</name>
    <message>
        <source>Open Full Size</source>
        <translation>以原始大小打开</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>移除截图</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionHeader</name>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Previous Recording</source>
        <translation>上一段录音</translation>
    </message>
    <message>
        <source>Next Recording</source>
        <translation>下一段录音</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>给此会话加标签</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>Guests: {}</source>
        <translation>嘉宾：{}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSessionView</name>
    <message>
        <source>Recording started by itself: this meeting is set to record automatically.</source>
        <translation>已自动开始录音：这场会议设置为自动录音。</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSetupTab</name>
    <message>
        <source>Save as My Defaults</source>
        <translation>存为我的默认设置</translation>
    </message>
    <message>
        <source>Start new meetings from this setup. It stays on this session too.</source>
        <translation>新会议将从这份准备开始。此会话也会保留它。</translation>
    </message>
    <message>
        <source>Use My Defaults</source>
        <translation>使用我的默认设置</translation>
    </message>
    <message>
        <source>Go back to the setup new meetings start from, dropping this session&apos;s own.</source>
        <translation>回到新会议的初始准备，放弃此会话自己的准备。</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会议产出</translation>
    </message>
    <message>
        <source>What Korvane writes when you stop recording, and when you press the button over the notes.</source>
        <translation>停止录音时，以及按下笔记上方的按钮时，Korvane 要写的内容。</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>笔记形式</translation>
    </message>
    <message>
        <source>A lecture has no decisions and no owners; a meeting does. Left on automatic, each session is read for what it is — and the notes say which shape they used, so a wrong guess is one change away.</source>
        <translation>讲座没有决定也没有负责人；会议则有。设为自动时，每个会话都会按其实际类型来处理——笔记也会注明使用了哪种形式，猜错时只需改一处即可。</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>会议中还有谁</translation>
    </message>
    <message>
        <source>From Calendar</source>
        <translation>来自日历</translation>
    </message>
    <message>
        <source>The calendar gave no name for the rest of the invitation</source>
        <translation>日历没有提供其余受邀人的姓名</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Put the meeting&apos;s own list of people back</source>
        <translation>恢复会议本身的参与者名单</translation>
    </message>
    <message>
        <source>Maya (design lead), Tom (backend), Priya (PM)</source>
        <translation>Maya（设计负责人）、Tom（后端）、Priya（产品经理）</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>你的身份</translation>
    </message>
    <message>
        <source>e.g. Product manager on the Payments team</source>
        <translation>例如：支付团队的产品经理</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>The project, the agenda, product or team names the transcriber tends to mangle.</source>
        <translation>项目、议程，以及转写时容易出错的产品或团队名称。</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定期系列</translation>
    </message>
    <message>
        <source>e.g. Daily standup</source>
        <translation>例如：每日站会</translation>
    </message>
    <message>
        <source>New meetings are filed under this label automatically, so a year of dailies stays findable as one series. Clear it for a one-off.</source>
        <translation>新会议会自动加上这个标签，一年的每日站会也能作为一个系列找到。一次性的会议请清空。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>取消关联会议</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>不是这场会议——取消此会话的关联</translation>
    </message>
    <message>
        <source>Conversation Language</source>
        <translation>对话语言</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Manage Models…</source>
        <translation>管理模型…</translation>
    </message>
    <message>
        <source>This setup belongs to this session. New meetings start from your defaults, which you can change in Settings ▸ AI Assistant.</source>
        <translation>这份准备属于此会话。新会议从你的默认设置开始，默认设置可在“设置 ▸ AI 助手”中更改。</translation>
    </message>
    <message>
        <source>Assistant Settings…</source>
        <translation>助手设置…</translation>
    </message>
    <message>
        <source>{} of {}</source>
        <translation>{}/{}</translation>
    </message>
    <message>
        <source>Some of the invitation has no name in the calendar. The notes are told the list is incomplete, so they won&apos;t hand an action item to someone just because they&apos;re named here.</source>
        <translation>部分受邀者在日历中没有名字。笔记会被告知名单不完整，因此不会仅因某人出现在这里就把待办事项交给他。</translation>
    </message>
    <message>
        <source>Everyone but you is captured on one channel, so the transcript can&apos;t tell voices apart. These names are what lets an action item say who owns it — the notes use one only when the meeting actually names that person.</source>
        <translation>除你之外的所有人都在同一个声道中录音，因此文字记录无法区分不同的声音。正是这些名字让待办事项能写明负责人——只有当会议中确实提到某人时，笔记才会使用其名字。</translation>
    </message>
    <message>
        <source>My Defaults</source>
        <translation>我的默认设置</translation>
    </message>
    <message>
        <source>This Meeting</source>
        <translation>这场会议</translation>
    </message>
    <message>
        <source>This session hasn&apos;t been set up yet, so it follows your defaults. Changing anything here makes the setup its own.</source>
        <translation>此会话尚未准备，因此沿用你的默认设置。在这里做任何更改，都会让它拥有自己的准备内容。</translation>
    </message>
    <message>
        <source>This setup belongs to this session alone. Your defaults for new meetings are unchanged.</source>
        <translation>这份准备只属于此会话。你对新会议的默认设置保持不变。</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoon</name>
    <message>
        <source>in {}</source>
        <translation>{}后</translation>
    </message>
    <message>
        <source>started</source>
        <translation>已开始</translation>
    </message>
</context>
<context>
    <name>IslandMeetingSoonPeek</name>
    <message>
        <source>Open the Meetings page</source>
        <translation>打开“会议”页面</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录音</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTab</name>
    <message>
        <source>Transcript</source>
        <translation>文字记录</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>准备</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTab</name>
    <message>
        <source>Listening to everyone but you — turn on Mic to include what you say in the notes.</source>
        <translation>正在收听除你以外的所有人——打开“麦克风”即可把你说的话也记入笔记。</translation>
    </message>
    <message>
        <source>Start listening to record the meeting. Your own voice is off until you turn on Mic.</source>
        <translation>开始收听即可录制会议。在你打开“麦克风”之前，你自己的声音是关闭的。</translation>
    </message>
    <message>
        <source>Listening… the meeting will appear here.</source>
        <translation>正在收听…会议内容将显示在这里。</translation>
    </message>
    <message>
        <source>Start listening to record the meeting here.</source>
        <translation>开始收听，即可在这里录制会议。</translation>
    </message>
    <message>
        <source>Capture the window in front so the assistant can see the task in it</source>
        <translation>截取最前面的窗口，让助手看到窗口中的任务</translation>
    </message>
    <message>
        <source>Capture the screen so the assistant can see the task on it</source>
        <translation>截取屏幕，让助手看到屏幕上的任务</translation>
    </message>
</context>
<context>
    <name>IslandMeetingTranscriptTools</name>
    <message>
        <source>Copy Transcript</source>
        <translation>复制文字记录</translation>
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
        <translation>停止撰写笔记——不保留任何内容</translation>
    </message>
    <message>
        <source>Other Write-ups</source>
        <translation>其他文稿</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsDayList</name>
    <message>
        <source>Writing the notes…</source>
        <translation>正在撰写笔记…</translation>
    </message>
    <message>
        <source>No notes yet</source>
        <translation>还没有笔记</translation>
    </message>
    <message>
        <source>Not recorded</source>
        <translation>未录音</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>in {}</source>
        <translation>{}后</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>{count, plural, one {# recording} other {# recordings}}</source>
        <translation>{count, plural, other {# 段录音}}</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsEmptyDetail</name>
    <message>
        <source>Meeting notes you record show up here.</source>
        <translation>你录下的会议笔记会显示在这里。</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>录制会议</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsListColumn</name>
    <message>
        <source>Meeting History</source>
        <translation>会议历史</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Previous Day</source>
        <translation>前一天</translation>
    </message>
    <message>
        <source>Next Day</source>
        <translation>后一天</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>录制会议</translation>
    </message>
    <message>
        <source>No meetings.</source>
        <translation>没有会议。</translation>
    </message>
    <message>
        <source>Connect your calendar to see your meetings here.</source>
        <translation>连接日历后，你的会议会显示在这里。</translation>
    </message>
    <message>
        <source>Connect Calendar</source>
        <translation>连接日历</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsPlaceholder</name>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWindow</name>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
</context>
<context>
    <name>IslandMeetingsWorkspaceView</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneButton</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Every microphone is muted — click to unmute</source>
        <translation>所有麦克风都已静音——点击取消静音</translation>
    </message>
    <message>
        <source>Mute every microphone — hold for more</source>
        <translation>将所有麦克风静音——按住查看更多</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePage</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Dictate With</source>
        <translation>听写使用</translation>
    </message>
    <message>
        <source>Listening Now</source>
        <translation>正在收听的应用</translation>
    </message>
    <message>
        <source>No app is using a microphone</source>
        <translation>没有应用在使用麦克风</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>麦克风已开</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>所有应用都只听到静音</translation>
    </message>
    <message>
        <source>Mute it for every app at once</source>
        <translation>一次为所有应用静音</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
</context>
<context>
    <name>IslandMicrophonePeek</name>
    <message>
        <source>Microphone Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>所有应用都只听到静音</translation>
    </message>
    <message>
        <source>{} hears silence</source>
        <translation>{} 只听到静音</translation>
    </message>
    <message>
        <source>{} hear silence</source>
        <translation>{} 只听到静音</translation>
    </message>
</context>
<context>
    <name>IslandMicrophoneStrip</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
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
        <translation>磁盘</translation>
    </message>
</context>
<context>
    <name>IslandMonitorMemoryCard</name>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>IslandMonitorNetworkTile</name>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
</context>
<context>
    <name>IslandMonitorPowerTile</name>
    <message>
        <source>Power</source>
        <translation>电源</translation>
    </message>
</context>
<context>
    <name>IslandMonitorTopAppsCard</name>
    <message>
        <source>Measuring…</source>
        <translation>正在测量…</translation>
    </message>
</context>
<context>
    <name>IslandMusicPage</name>
    <message>
        <source>Nothing playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>混音器</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Music Volume</source>
        <translation>音乐音量</translation>
    </message>
    <message>
        <source>Show the Player</source>
        <translation>显示播放器</translation>
    </message>
    <message>
        <source>Show in {}</source>
        <translation>在 {} 中显示</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Open Music Player</source>
        <translation>打开音乐播放器</translation>
    </message>
</context>
<context>
    <name>IslandMusicSettings</name>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>显示正在播放的内容</translation>
    </message>
    <message>
        <source>While music plays, a small strip around the Island shows the song. Point at it or click it for the details.</source>
        <translation>播放音乐时，浮岛周围的一条细条会显示歌曲。指向或点击它即可查看详情。</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>在线查找封面</translation>
    </message>
    <message>
        <source>For songs whose player sends no cover, the cover is looked up on {}, which sees the song&apos;s title and artist. Only while “Show What&apos;s Playing” is on; songs with a cover of their own show it either way.</source>
        <translation>对于播放器未提供封面的歌曲，会在 {} 上查找封面，对方会看到歌曲的标题和艺人。仅在“显示正在播放的内容”开启时进行；自带封面的歌曲无论如何都会显示自己的封面。</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>同步歌词</translation>
    </message>
    <message>
        <source>Lyrics are looked up on {}, a free lyrics website. It sees the song&apos;s name, artist, album and length, and which version of Korvane is asking — nothing else.</source>
        <translation>歌词会在免费歌词网站 {} 上查找。它能看到歌曲的名称、艺人、专辑和时长，以及发出请求的 Korvane 版本——仅此而已。</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>音乐访问</translation>
    </message>
</context>
<context>
    <name>IslandNoticeTranslationCard</name>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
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
        <translation>亮度</translation>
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
        <translation>来自 {} 的通知</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Not Charging</source>
        <translation>未在充电</translation>
    </message>
    <message>
        <source>Connected to power</source>
        <translation>已接通电源</translation>
    </message>
    <message>
        <source>On Battery</source>
        <translation>正在使用电池</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>You can unplug the adapter</source>
        <translation>可以拔下电源适配器了</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>Eject</source>
        <translation>弹出</translation>
    </message>
    <message>
        <source>Safe to Disconnect</source>
        <translation>可以安全断开</translation>
    </message>
    <message>
        <source>Couldn&apos;t Eject</source>
        <translation>无法弹出</translation>
    </message>
    <message>
        <source>{} is still in use</source>
        <translation>{} 仍在使用中</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Caps Lock On</source>
        <translation>大写锁定已开启</translation>
    </message>
    <message>
        <source>Caps Lock Off</source>
        <translation>大写锁定已关闭</translation>
    </message>
    <message>
        <source>Microphone Muted</source>
        <translation>麦克风已静音</translation>
    </message>
    <message>
        <source>Microphone On</source>
        <translation>麦克风已开</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Keep Off</source>
        <translation>保持关闭</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>{} until full</source>
        <translation>{}后充满</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
    <message>
        <source>{} · Connected</source>
        <translation>{} · 已连接</translation>
    </message>
</context>
<context>
    <name>IslandNotificationRow</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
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
        <translation>屏幕顶部的通知已关闭</translation>
    </message>
    <message>
        <source>No Notifications</source>
        <translation>没有通知</translation>
    </message>
    <message>
        <source>Turn them on to see your apps&apos; notifications at the top of the screen and find them here until Korvane quits. They are read on this computer and never sent.</source>
        <translation>开启后，应用的通知会显示在屏幕顶部，并一直留在这里直到 Korvane 退出。通知在这台电脑上读取，绝不会发送出去。</translation>
    </message>
    <message>
        <source>Notifications that come to the top of the screen are listed here until Korvane quits.</source>
        <translation>来到屏幕顶部的通知会列在这里，直到 Korvane 退出。</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Mark All as Read</source>
        <translation>全部标为已读</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Unread: {}</source>
        <translation>未读：{}</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Unread</source>
        <translation>未读</translation>
    </message>
    <message>
        <source>Mark as Unread</source>
        <translation>标记为未读</translation>
    </message>
    <message>
        <source>Mark as Read</source>
        <translation>标记为已读</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsSettings</name>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>留在角落的应用</translation>
    </message>
    <message>
        <source>Your desktop&apos;s do-not-disturb setting still decides what you see. Alerts that wait for an answer stay in the corner, and so does anything that arrives while you dictate or while the Island is open. Notifications are never written to disk, and the Island keeps them out of screen shares.</source>
        <translation>你看到的内容仍由桌面的勿扰设置决定。等待回复的提醒会留在角落，你听写时或浮岛打开时到达的通知也是如此。通知绝不会写入磁盘，浮岛也会让它们避开屏幕共享。</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>在浮岛上显示通知</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island. Your desktop draws its own banners inside its shell, where Korvane can&apos;t move them, so they still show in the corner too. Click one on the Island to open it, or point at it to keep it there.</source>
        <translation>应用的横幅会从浮岛落下。桌面会在其外壳中绘制自己的横幅，Korvane 无法移动它们，因此它们仍会同时出现在角落。点击浮岛上的横幅即可打开，指向它即可让它停留。</translation>
    </message>
    <message>
        <source>Banners from your apps drop out of the Island instead of the corner of the screen. Click one to open it, or point at it to keep it there.</source>
        <translation>应用的横幅会从浮岛落下，而不是出现在屏幕角落。点击横幅即可打开，指向它即可让它停留。</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>保留通知列表</translation>
    </message>
    <message>
        <source>The bell right of the Island&apos;s middle opens every notification since Korvane started, newest first, with the ones you haven&apos;t read marked, so none is lost when several arrive at once. Kept only in memory: quitting Korvane empties the list.</source>
        <translation>浮岛中间右侧的铃铛会打开自 Korvane 启动以来的所有通知，最新的排在最前面，并标出你未读的通知，这样多条通知同时到达时也不会遗漏。仅保存在内存中：退出 Korvane 会清空列表。</translation>
    </message>
    <message>
        <source>Notifications from these apps keep the desktop&apos;s own banner, in the corner of the screen — for an app you often reply to from its banner, say.</source>
        <translation>这些应用的通知会保留桌面自带的横幅，显示在屏幕角落——例如你经常直接在横幅中回复的应用。</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
</context>
<context>
    <name>IslandNotificationsWidget</name>
    <message>
        <source>Nothing new</source>
        <translation>没有新内容</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingCard</name>
    <message>
        <source>Sound Mixer</source>
        <translation>混音器</translation>
    </message>
</context>
<context>
    <name>IslandNowPlayingWidget</name>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Nothing playing</source>
        <translation>没有正在播放的内容</translation>
    </message>
</context>
<context>
    <name>IslandPeekCard</name>
    <message>
        <source>Open the Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Sound Mixer</source>
        <translation>混音器</translation>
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
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Couldn&apos;t play</source>
        <translation>无法播放</translation>
    </message>
    <message>
        <source>Reading your playlists…</source>
        <translation>正在读取你的播放列表…</translation>
    </message>
    <message>
        <source>Couldn&apos;t read your playlists.</source>
        <translation>无法读取你的播放列表。</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in your music player first.</source>
        <translation>还没有播放列表。请先在你的音乐播放器中创建一个。</translation>
    </message>
    <message>
        <source>No playlists yet. Make one in {} first.</source>
        <translation>还没有播放列表。请先在 {} 中创建一个。</translation>
    </message>
    <message>
        <source>Playing {}</source>
        <translation>正在播放 {}</translation>
    </message>
</context>
<context>
    <name>IslandPosition</name>
    <message>
        <source>Top</source>
        <extracomment>Where the island is on the screen: along its top edge.</extracomment>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <extracomment>Where the island is on the screen: along its bottom edge.</extracomment>
        <translation>底部</translation>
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
        <translation>快捷控制</translation>
    </message>
    <message>
        <source>Ask Korvane…</source>
        <translation>问问 Korvane…</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Show or hide</source>
        <translation>显示或隐藏</translation>
    </message>
</context>
<context>
    <name>IslandQuickListView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Unpin</source>
        <translation>取消固定</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
</context>
<context>
    <name>IslandQuickTile</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>IslandRecordButton</name>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Record the Screen — hold for more options</source>
        <translation>录制屏幕——按住查看更多选项</translation>
    </message>
    <message>
        <source>Starting to record — click to cancel</source>
        <translation>正在开始录制——点击取消</translation>
    </message>
    <message>
        <source>Recording paused — click to stop and save</source>
        <translation>录制已暂停——点击停止并保存</translation>
    </message>
    <message>
        <source>Recording — click to stop and save</source>
        <translation>正在录制——点击停止并保存</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>正在保存录制内容…</translation>
    </message>
</context>
<context>
    <name>IslandRecordMenu</name>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Screen Recording Settings…</source>
        <translation>录屏设置…</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>显示点击</translation>
    </message>
</context>
<context>
    <name>IslandRecordingContent</name>
    <message>
        <source>Stop and Save</source>
        <translation>停止并保存</translation>
    </message>
    <message>
        <source>Stop and Discard</source>
        <translation>停止并放弃</translation>
    </message>
    <message>
        <source>Saving the recording…</source>
        <translation>正在保存录制内容…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>打开隐私设置…</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>更改文件夹…</translation>
    </message>
    <message>
        <source>Show Folder</source>
        <translation>显示文件夹</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Recording…</source>
        <translation>正在录制…</translation>
    </message>
    <message>
        <source>Microphone: On</source>
        <translation>麦克风：开</translation>
    </message>
    <message>
        <source>Microphone: Off</source>
        <translation>麦克风：关</translation>
    </message>
    <message>
        <source>System Audio: On</source>
        <translation>系统音频：开</translation>
    </message>
    <message>
        <source>System Audio: Off</source>
        <translation>系统音频：关</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane 需要录屏权限</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane records it in an X11 session: log in to one, then try again.</source>
        <translation>此会话不允许程序读取屏幕。Korvane 在 X11 会话中录屏：请登录到 X11 会话，然后重试。</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Use the Microphone</source>
        <translation>Korvane 无法使用麦克风</translation>
    </message>
    <message>
        <source>No microphone is connected. Connect one, or record without it.</source>
        <translation>没有连接麦克风。请连接麦克风，或不用麦克风录制。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Record the Screen</source>
        <translation>无法录制屏幕</translation>
    </message>
    <message>
        <source>Something went wrong while recording. Nothing was saved.</source>
        <translation>录制时出了问题。没有保存任何内容。</translation>
    </message>
    <message>
        <source>Korvane Can&apos;t Save to </source>
        <translation>Korvane 无法保存到 </translation>
    </message>
    <message>
        <source>Give your user write access to that folder, or choose another in Settings ▸ Island ▸ Screen Recording. Nothing was recorded.</source>
        <translation>请授予你的用户对该文件夹的写入权限，或在“设置 ▸ 浮岛 ▸ 录屏”中另选一个。没有录制任何内容。</translation>
    </message>
    <message>
        <source>Give your user write access to that folder, then try again. Nothing was recorded.</source>
        <translation>请授予你的用户对该文件夹的写入权限，然后重试。没有录制任何内容。</translation>
    </message>
</context>
<context>
    <name>IslandRecordingPoster</name>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
</context>
<context>
    <name>IslandRecordingResultView</name>
    <message>
        <source>Drag it into any app</source>
        <translation>拖到任何应用中</translation>
    </message>
    <message>
        <source>Click to play it, or drag it into any app</source>
        <translation>点击即可播放，或拖到任何应用中</translation>
    </message>
    <message>
        <source>GIF Ready</source>
        <translation>GIF 已就绪</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Make a GIF</source>
        <translation>制作 GIF</translation>
    </message>
    <message>
        <source>Delete — the recording goes to the Trash</source>
        <translation>删除——录制内容会移到回收站</translation>
    </message>
    <message>
        <source>Recording saved to </source>
        <translation>录制内容已保存到 </translation>
    </message>
</context>
<context>
    <name>IslandRecordingStrip</name>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
</context>
<context>
    <name>IslandRecordingToggle</name>
    <message>
        <source>{}: On</source>
        <translation>{}：开</translation>
    </message>
    <message>
        <source>{}: Off</source>
        <translation>{}：关</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>IslandReminderDueCard</name>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>标为已完成</translation>
    </message>
    <message>
        <source>All Done</source>
        <translation>全部完成</translation>
    </message>
    <message>
        <source>{count, plural, one {# Reminder} other {# Reminders}}</source>
        <translation>{count, plural, other {# 个提醒事项}}</translation>
    </message>
    <message>
        <source>{count, plural, one {and # more…} other {and # more…}}</source>
        <translation>{count, plural, other {还有 # 项…}}</translation>
    </message>
</context>
<context>
    <name>IslandReminderField</name>
    <message>
        <source>New Reminder</source>
        <translation>新提醒事项</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>New Reminder — try “Call Ann tomorrow at 5”</source>
        <translation>新提醒事项——试试“明天 5 点给 Ann 打电话”</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceipt</name>
    <message>
        <source>No date — pick a time below</source>
        <translation>没有日期——请在下方选择时间</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>Reminder Set</source>
        <translation>提醒事项已设置</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Snoozed</source>
        <translation>已推迟</translation>
    </message>
</context>
<context>
    <name>IslandReminderReceiptCard</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>IslandReminderRow</name>
    <message>
        <source>Reschedule</source>
        <translation>重新安排</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Mark as Incomplete</source>
        <translation>标为未完成</translation>
    </message>
    <message>
        <source>Mark as Completed</source>
        <translation>标为已完成</translation>
    </message>
</context>
<context>
    <name>IslandReminderUndoBar</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
</context>
<context>
    <name>IslandRemindersAccessCard</name>
    <message>
        <source>Korvane can&apos;t see your reminders</source>
        <translation>Korvane 看不到你的提醒事项</translation>
    </message>
    <message>
        <source>Your reminders, in the Island</source>
        <translation>浮岛中的提醒事项</translation>
    </message>
    <message>
        <source>Korvane can&apos;t read your reminders folder. Make sure the folder can be read, and your reminders show here again.</source>
        <translation>Korvane 无法读取你的提醒事项文件夹。确认该文件夹可以读取后，提醒事项就会重新显示在这里。</translation>
    </message>
    <message>
        <source>See what&apos;s due, check it off, and add a reminder by typing it or saying it. Everything stays in your reminders folder as calendar files, so your other calendar apps see it too.</source>
        <translation>查看到期事项、勾选完成，并通过输入或说话来添加提醒事项。所有内容都以日历文件的形式保存在你的提醒事项文件夹中，其他日历应用也能看到。</translation>
    </message>
    <message>
        <source>Show Reminders Folder…</source>
        <translation>显示提醒事项文件夹…</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>连接到提醒事项</translation>
    </message>
</context>
<context>
    <name>IslandRemindersList</name>
    <message>
        <source>Nothing due today</source>
        <translation>今天没有到期事项</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>没有已安排的事项</translation>
    </message>
    <message>
        <source>Nothing to remember</source>
        <translation>没有要记的事</translation>
    </message>
    <message>
        <source>Type one above, or press {} anywhere and say it.</source>
        <translation>在上方输入，或在任意位置按 {} 然后说出来。</translation>
    </message>
    <message>
        <source>Type one above — say when, and it&apos;s set for then.</source>
        <translation>在上方输入——说明时间，就会设置在那个时间。</translation>
    </message>
    <message>
        <source>{count, plural, one {Nothing completed in the last day} other {Nothing completed in the last # days}}</source>
        <translation>{count, plural, other {过去 # 天内没有已完成的事项}}</translation>
    </message>
</context>
<context>
    <name>IslandRemindersPlaceholder</name>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSettings</name>
    <message>
        <source>Korvane keeps your reminders on this computer, one file each, in folders that calendar programs and phones can sync.</source>
        <translation>Korvane 会将你的提醒事项保存在这台电脑上，每条一个文件，存放在日历程序和手机可以同步的文件夹中。</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>提醒事项访问</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>连接到提醒事项</translation>
    </message>
    <message>
        <source>The reminders folder can&apos;t be read or written. Check that it belongs to you.</source>
        <translation>无法读写提醒事项文件夹。请确认该文件夹归你所有。</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>A list switched off stays in Reminders, but the Island leaves it out: its page, its widget and the reminders it says when they&apos;re due.</source>
        <translation>关闭的列表仍保留在提醒事项中，但浮岛会略过它：它的页面、小组件，以及到期时的提醒都不会出现。</translation>
    </message>
    <message>
        <source>The Default List</source>
        <translation>默认列表</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>新提醒事项存放到</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>提醒事项到期时</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>在浮岛上显示</translation>
    </message>
    <message>
        <source>With Done and Snooze a click away.</source>
        <translation>“完成”和“推迟”一键可达。</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>A short chime as the reminder drops out of the Island.</source>
        <translation>提醒事项从浮岛落下时响起一声短促的提示音。</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>语音添加</translation>
    </message>
    <message>
        <source>Press the key, say what to remember and when, and press it again — or hold it while you speak. It works in every language Korvane speaks, and the Island shows what it understood, with Undo.</source>
        <translation>按下按键，说出要记住的事和时间，再按一次——或在说话时按住。它支持 Korvane 能说的每一种语言，浮岛会显示它的理解，并提供“撤销”。</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>添加提醒事项</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Call Mia tomorrow at 5</source>
        <translation>明天 5 点给 Mia 打电话</translation>
    </message>
    <message>
        <source>In 20 minutes take the laundry out</source>
        <translation>20 分钟后把衣服从洗衣机里拿出来</translation>
    </message>
    <message>
        <source>Every Monday at 9 send the report</source>
        <translation>每周一 9 点发送报告</translation>
    </message>
    <message>
        <source>Pay the rent on Friday</source>
        <translation>周五交房租</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>更改…</translation>
    </message>
</context>
<context>
    <name>IslandRemindersSidebar</name>
    <message>
        <source>Open Reminders</source>
        <translation>打开提醒事项</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidget</name>
    <message>
        <source>See what&apos;s due, and check it off</source>
        <translation>查看到期事项并勾选完成</translation>
    </message>
    <message>
        <source>Connect to Reminders</source>
        <translation>连接到提醒事项</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>没有到期事项</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWidgetLayout</name>
    <message>
        <source>Mark as Completed</source>
        <translation>标为已完成</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>没有到期事项</translation>
    </message>
</context>
<context>
    <name>IslandRemindersWorkspace</name>
    <message>
        <source>Loading reminders</source>
        <translation>正在加载提醒事项</translation>
    </message>
</context>
<context>
    <name>IslandReport</name>
    <message>
        <source>Nothing opened: no file manager is installed</source>
        <translation>未打开任何内容：没有安装文件管理器</translation>
    </message>
    <message>
        <source>The file manager couldn&apos;t open the folder</source>
        <translation>文件管理器无法打开该文件夹</translation>
    </message>
    <message>
        <source>Saved to {}</source>
        <translation>已保存到 {}</translation>
    </message>
    <message>
        <source>Korvane isn&apos;t allowed to save to {}</source>
        <translation>Korvane 无权保存到 {}</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the screenshot</source>
        <translation>无法保存截图</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>文字已复制</translation>
    </message>
    <message>
        <source>No text found in this picture</source>
        <translation>这张图片中没有找到文字</translation>
    </message>
    <message>
        <source>This screenshot can&apos;t be used any more</source>
        <translation>此截图已无法使用</translation>
    </message>
    <message>
        <source>Saved to {} instead of {}</source>
        <translation>已保存到 {}，而不是 {}</translation>
    </message>
    <message>
        <source>GIF saved beside the recording</source>
        <translation>GIF 已保存在录制文件旁边</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the GIF</source>
        <translation>无法制作 GIF</translation>
    </message>
    <message>
        <source>This recording can&apos;t be found any more</source>
        <translation>已找不到此录制文件</translation>
    </message>
    <message>
        <source>Recording discarded</source>
        <translation>已丢弃录制内容</translation>
    </message>
    <message>
        <source>Nothing to copy yet</source>
        <translation>还没有可复制的内容</translation>
    </message>
    <message>
        <source>No number on the clipboard</source>
        <translation>剪贴板中没有数字</translation>
    </message>
    <message>
        <source>The number on the clipboard is too long</source>
        <translation>剪贴板中的数字太长</translation>
    </message>
    <message>
        <source>Couldn&apos;t find {}</source>
        <translation>找不到 {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t open {}</source>
        <translation>无法打开 {}</translation>
    </message>
    <message>
        <source>{} is on</source>
        <translation>{} 已开启</translation>
    </message>
    <message>
        <source>Set up {} in system settings first</source>
        <translation>请先在系统设置中设置 {}</translation>
    </message>
    <message>
        <source>There&apos;s no {} Focus on this computer</source>
        <translation>这台电脑上没有“{}”专注模式</translation>
    </message>
    <message>
        <source>Focus is off</source>
        <translation>专注模式已关闭</translation>
    </message>
    <message>
        <source>Couldn&apos;t change Focus</source>
        <translation>无法更改专注模式</translation>
    </message>
    <message>
        <source>Copied — this desktop doesn&apos;t let Korvane type the paste</source>
        <translation>已复制——此桌面不允许 Korvane 输入粘贴内容</translation>
    </message>
</context>
<context>
    <name>IslandScreenRecordingSettings</name>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>This display can&apos;t be captured. Korvane captures X11 sessions; start one to take screenshots and recordings.</source>
        <translation>无法截取此显示器。Korvane 截取的是 X11 会话；请启动一个 X11 会话来截图和录屏。</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>While a recording runs, the Island shows a red dot and the time: point at it to pause, stop or discard.</source>
        <translation>录制期间，浮岛会显示一个红点和时间：指向它即可暂停、停止或丢弃。</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>录制麦克风</translation>
    </message>
    <message>
        <source>Your voice over the recording — the microphone dictation uses.</source>
        <translation>录制内容上叠加你的声音——使用听写所用的麦克风。</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>录制系统音频</translation>
    </message>
    <message>
        <source>What this computer is playing. Korvane&apos;s own sounds are left out.</source>
        <translation>这台电脑正在播放的声音。Korvane 自己的声音不会录入。</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>显示点击</translation>
    </message>
    <message>
        <source>A ring where each click lands — for tutorials and bug reports.</source>
        <translation>在每次点击的位置显示一个圆环——适合教程和错误报告。</translation>
    </message>
    <message>
        <source>Count Down Before Recording</source>
        <translation>录制前倒数</translation>
    </message>
    <message>
        <source>Three seconds to get ready, counted down on the screen and on the Island.</source>
        <translation>在屏幕和浮岛上倒数三秒，让你做好准备。</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotButton</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>更多选项</translation>
    </message>
    <message>
        <source>Taking a screenshot — click to cancel</source>
        <translation>正在截图——点击取消</translation>
    </message>
    <message>
        <source>Screenshot — hold for more options</source>
        <translation>截图——按住查看更多选项</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotPeek</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotResult</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Text copied</source>
        <translation>文字已复制</translation>
    </message>
    <message>
        <source>Click to mark it up, or drag it into any app</source>
        <translation>点击即可标注，或拖到任何应用中</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Saved to </source>
        <translation>已保存到 </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Pin to Screen</source>
        <translation>固定到屏幕</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>复制文字</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Delete — the saved file goes to the Trash</source>
        <translation>删除——已保存的文件会移到回收站</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No Text Found</source>
        <translation>未找到文字</translation>
    </message>
    <message>
        <source>Nothing readable in that part of the screen. Try a larger selection.</source>
        <translation>屏幕的那个部分没有可读的内容。请尝试选择更大的区域。</translation>
    </message>
    <message>
        <source>Couldn&apos;t Take the Screenshot</source>
        <translation>无法截图</translation>
    </message>
    <message>
        <source>Something went wrong while capturing the screen.</source>
        <translation>截取屏幕时出错。</translation>
    </message>
    <message>
        <source>Korvane Needs Screen Recording</source>
        <translation>Korvane 需要录屏权限</translation>
    </message>
    <message>
        <source>This session doesn&apos;t let programs read the screen. Korvane takes screenshots in an X11 session: log in to one, then try again.</source>
        <translation>此会话不允许程序读取屏幕。Korvane 在 X11 会话中截图：请登录 X11 会话后重试。</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfCard</name>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotShelfStrip</name>
    <message>
        <source>Older Screenshots</source>
        <translation>较早的截图</translation>
    </message>
    <message>
        <source>Newer Screenshots</source>
        <translation>较新的截图</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotStrip</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotThumbnail</name>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotTimerRow</name>
    <message>
        <source>Timer</source>
        <translation>延时</translation>
    </message>
    <message>
        <source>Capture the whole screen in {}</source>
        <translation>{}后截取整个屏幕</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsPage</name>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>截取</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>清除最近的截图</translation>
    </message>
    <message>
        <source>Removes them from this page. Screenshots saved in a folder stay where they are.</source>
        <translation>只从此页面中移除。保存在文件夹中的截图会留在原处。</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>保留最近的截图</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Screenshots are copied to the clipboard — click to stop</source>
        <translation>截图会复制到剪贴板——点击停止</translation>
    </message>
    <message>
        <source>Copy every screenshot to the clipboard</source>
        <translation>将每张截图复制到剪贴板</translation>
    </message>
    <message>
        <source>Screenshots are saved to {} — click to stop</source>
        <translation>截图会保存到 {}——点击停止</translation>
    </message>
    <message>
        <source>Save every screenshot to {}</source>
        <translation>将每张截图保存到 {}</translation>
    </message>
    <message>
        <source>No Screenshots Yet</source>
        <translation>还没有截图</translation>
    </message>
    <message>
        <source>The ones you take land here, ready to drag into any app.</source>
        <translation>你截取的图片会出现在这里，可以随时拖到任何应用中。</translation>
    </message>
    <message>
        <source>Recent Screenshots Are Off</source>
        <translation>最近的截图已关闭</translation>
    </message>
    <message>
        <source>Click to paste, or drag it into any app</source>
        <translation>点击粘贴，或拖到任何应用中</translation>
    </message>
    <message>
        <source>Click to copy, or drag it into any app</source>
        <translation>点击复制，或拖到任何应用中</translation>
    </message>
</context>
<context>
    <name>IslandScreenshotsSettings</name>
    <message>
        <source>Until you change them, these follow your desktop&apos;s screenshot settings. Keyboard shortcuts are in Settings ▸ Shortcut.</source>
        <translation>在你更改之前，这些选项沿用桌面的截图设置。键盘快捷键位于“设置 ▸ 快捷键”。</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Every screenshot is ready to paste the moment it&apos;s taken.</source>
        <translation>每张截图在截取的那一刻就可以粘贴。</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message>
        <source>Also keep every screenshot as a file, named by the moment it was taken.</source>
        <translation>同时将每张截图保存为文件，以截取时刻命名。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Show Each Screenshot on the Island</source>
        <translation>在浮岛上显示每张截图</translation>
    </message>
    <message>
        <source>A card with the picture drops out of the Island for a few seconds — drag it into any app, pin it, or mark it up.</source>
        <translation>一张带有图片的卡片会从浮岛落下几秒钟——可以把它拖到任何应用中、固定它或进行标注。</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>包含窗口阴影</translation>
    </message>
    <message>
        <source>When you capture a single window.</source>
        <translation>截取单个窗口时。</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>保留最近的截图</translation>
    </message>
    <message>
        <source>{count, plural, one {The last one stays} other {The last # stay}} on this computer, on the Screenshots page in the Island, to drag or copy again.</source>
        <translation>{count, plural, other {最近的 # 张}}会保留在这台电脑上浮岛的“截图”页面中，方便再次拖动或复制。</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots…</source>
        <translation>清除最近的截图…</translation>
    </message>
    <message>
        <source>Clear the recent screenshots?</source>
        <translation>要清除最近的截图吗？</translation>
    </message>
    <message>
        <source>They&apos;re removed from the Screenshots page. Screenshots saved in a folder stay where they are.</source>
        <translation>它们会从“截图”页面移除。保存在文件夹中的截图保持不变。</translation>
    </message>
    <message>
        <source>Clear Recent Screenshots</source>
        <translation>清除最近的截图</translation>
    </message>
</context>
<context>
    <name>IslandSettingsFormRow</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>IslandSettingsLink</name>
    <message>
        <source>Home Settings…</source>
        <translation>主页设置…</translation>
    </message>
    <message>
        <source>AI Assistant Settings…</source>
        <translation>AI 助手设置…</translation>
    </message>
    <message>
        <source>Reminders Settings…</source>
        <translation>提醒事项设置…</translation>
    </message>
    <message>
        <source>Music Settings…</source>
        <translation>音乐设置…</translation>
    </message>
    <message>
        <source>Battery Settings…</source>
        <translation>电池设置…</translation>
    </message>
    <message>
        <source>Brightness Settings…</source>
        <translation>亮度设置…</translation>
    </message>
    <message>
        <source>Weather Settings…</source>
        <translation>天气设置…</translation>
    </message>
    <message>
        <source>Wallpaper Settings…</source>
        <translation>壁纸设置…</translation>
    </message>
    <message>
        <source>Color Picker Settings…</source>
        <translation>取色器设置…</translation>
    </message>
    <message>
        <source>Screenshot Settings…</source>
        <translation>截图设置…</translation>
    </message>
    <message>
        <source>Clipboard Settings…</source>
        <translation>剪贴板设置…</translation>
    </message>
    <message>
        <source>Apps Settings…</source>
        <translation>应用设置…</translation>
    </message>
    <message>
        <source>Downloads Settings…</source>
        <translation>下载设置…</translation>
    </message>
    <message>
        <source>Dictation Settings…</source>
        <translation>听写设置…</translation>
    </message>
    <message>
        <source>Notification Settings…</source>
        <translation>通知设置…</translation>
    </message>
    <message>
        <source>Island Settings…</source>
        <translation>浮岛设置…</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPageValue</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Needs Access</source>
        <translation>需要权限</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>{count, plural, one {# widget} other {# widgets}}</source>
        <translation>{count, plural, other {# 个小组件}}</translation>
    </message>
    <message>
        <source>{count, plural, one {# app} other {# apps}}</source>
        <translation>{count, plural, other {# 个应用}}</translation>
    </message>
</context>
<context>
    <name>IslandSettingsPermission</name>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Korvane can&apos;t watch the keyboard yet. It needs an X11 session with the XTest and XInput extensions, and no other program holding its shortcuts.</source>
        <translation>Korvane 暂时无法监视键盘。它需要带有 XTest 和 XInput 扩展的 X11 会话，并且没有其他程序占用它的快捷键。</translation>
    </message>
</context>
<context>
    <name>IslandSettingsView</name>
    <message>
        <source>Everyday tools at the top of your screen</source>
        <translation>屏幕顶部的日常工具</translation>
    </message>
    <message>
        <source>Everyday tools at the bottom of your screen</source>
        <translation>屏幕底部的日常工具</translation>
    </message>
    <message>
        <source>Everyday tools, wherever you put them</source>
        <translation>随处摆放的日常工具</translation>
    </message>
    <message>
        <source>Island grows out of the top edge of the screen. Pill floats just below the top of the screen.</source>
        <translation>浮岛从屏幕顶部边缘伸出。药丸形悬浮在屏幕顶部稍下方。</translation>
    </message>
    <message>
        <source>Island grows out of the bottom edge of the screen, or out of the top of the panel when a panel runs along the bottom. Pill floats a little higher. To open it, rest the pointer on the middle of the bottom edge.</source>
        <translation>浮岛从屏幕底部边缘伸出；如果屏幕底部有面板，则从面板顶部伸出。药丸形悬浮得稍高一些。要打开它，请将指针停在底部边缘的中间。</translation>
    </message>
    <message>
        <source>Drag the Island by its top to anywhere on the screen, and it stays where you leave it. It opens only when you ask — with its shortcut, {}.</source>
        <translation>按住浮岛顶部可将它拖到屏幕上的任意位置，松开后它会留在原处。它只在你需要时打开——使用它的快捷键 {}。</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>行为</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>悬停时打开</translation>
    </message>
    <message>
        <source>When this is off, click the Island to open it.</source>
        <translation>关闭此项后，点击浮岛才能打开它。</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>自动收起</translation>
    </message>
    <message>
        <source>Closes the Island as soon as the pointer leaves it. When this is off, click anywhere else to close it.</source>
        <translation>指针一离开浮岛就将其关闭。关闭此项后，点击其他任何地方才能关闭它。</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>在全屏应用上方显示</translation>
    </message>
    <message>
        <source>When this is off, the Island stays out of the way of full-screen videos, games and presentations.</source>
        <translation>关闭此项后，浮岛会避开全屏视频、游戏和演示文稿。</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>IslandSettingsWidgetRow</name>
    <message>
        <source>Drag to reorder</source>
        <translation>拖动以重新排序</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
</context>
<context>
    <name>IslandShapeStyle</name>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>药丸形</translation>
    </message>
</context>
<context>
    <name>IslandSmallControlsPreview</name>
    <message>
        <source>Conversation Language</source>
        <translation>对话语言</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>English (United States)</source>
        <translation>英语（美国）</translation>
    </message>
    <message>
        <source>A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End</source>
        <translation>一个很长很长的引擎名称，省略的是中间的字而不是末尾</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>笔记形式</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Lecture or Talk</source>
        <translation>讲座或演讲</translation>
    </message>
    <message>
        <source>One-on-One</source>
        <translation>一对一面谈</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>访谈</translation>
    </message>
    <message>
        <source>Sales or Customer Call</source>
        <translation>销售或客户通话</translation>
    </message>
    <message>
        <source>Your Role</source>
        <translation>你的角色</translation>
    </message>
    <message>
        <source>Product manager, interviewer, …</source>
        <translation>产品经理、面试官、…</translation>
    </message>
    <message>
        <source>Engineering lead</source>
        <translation>工程负责人</translation>
    </message>
    <message>
        <source>The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.</source>
        <translation>无法撰写笔记：引擎没有及时响应。请重试，或在“准备”中选择其他引擎；文字记录已保留。</translation>
    </message>
    <message>
        <source>Remove Screenshot</source>
        <translation>移除截图</translation>
    </message>
    <message>
        <source>Copy Transcript</source>
        <translation>复制文字记录</translation>
    </message>
</context>
<context>
    <name>IslandSoundMixer</name>
    <message>
        <source>Sound Mixer</source>
        <translation>混音器</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchButton</name>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Stopwatch — click to start</source>
        <translation>秒表——点击开始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Stopwatch paused — click to continue, hold to reset</source>
        <translation>秒表已暂停——点击继续，按住重置</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>已暂停，{}</translation>
    </message>
    <message>
        <source>Stopwatch running — click to pause, hold to reset</source>
        <translation>秒表正在运行——点击暂停，按住重置</translation>
    </message>
    <message>
        <source>Running, {}</source>
        <translation>正在运行，{}</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchStrip</name>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
</context>
<context>
    <name>IslandStopwatchWidget</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Paused, </source>
        <translation>已暂停，</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Running, </source>
        <translation>正在运行，</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorPage</name>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>内核</translation>
    </message>
    <message>
        <source>Zswap</source>
        <translation>Zswap</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换空间</translation>
    </message>
</context>
<context>
    <name>IslandSystemMonitorWidget</name>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>已用 {}/{}，压力 {}</translation>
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
        <translation>内存</translation>
    </message>
</context>
<context>
    <name>IslandTab</name>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系统监视器</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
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
        <translation>计时器——点击开始 {}，按住选择时长</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
    <message>
        <source>Timer running — click to pause, hold to choose another length</source>
        <translation>计时器正在运行——点击暂停，按住选择其他时长</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{}结束</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Timer paused — click to continue, hold to choose another length</source>
        <translation>计时器已暂停——点击继续，按住选择其他时长</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>已暂停，{}</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Time&apos;s Up — click to stop</source>
        <translation>时间到——点击停止</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} 计时器已于 {} 结束</translation>
    </message>
</context>
<context>
    <name>IslandTimerAlert</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>重新开始</translation>
    </message>
</context>
<context>
    <name>IslandTimerButton</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Choose How Long</source>
        <translation>选择时长</translation>
    </message>
</context>
<context>
    <name>IslandTimerFace</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>IslandTimerLengths</name>
    <message>
        <source>Recently Used</source>
        <translation>最近使用</translation>
    </message>
</context>
<context>
    <name>IslandTimerPage</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>快速开始</translation>
    </message>
    <message>
        <source>Type the number, then press Enter</source>
        <translation>输入数字，然后按 Enter</translation>
    </message>
    <message>
        <source>Scroll over a number, or click it and type</source>
        <translation>在数字上滚动，或点击后输入</translation>
    </message>
    <message>
        <source>Scroll over a number to change it</source>
        <translation>在数字上滚动即可更改</translation>
    </message>
</context>
<context>
    <name>IslandTimerRing</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>IslandTimerStrip</name>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
</context>
<context>
    <name>IslandTimerWidget</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Time&apos;s Up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ends at {}</source>
        <translation>{}结束</translation>
    </message>
    <message>
        <source>{} left</source>
        <translation>剩余 {}</translation>
    </message>
    <message>
        <source>Paused, {}</source>
        <translation>已暂停，{}</translation>
    </message>
</context>
<context>
    <name>IslandToastPreview</name>
    <message>
        <source>Copied to Clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
    <message>
        <source>Saved “Quarterly planning with the design team” to Downloads</source>
        <translation>已将“与设计团队的季度规划”保存到“下载”</translation>
    </message>
</context>
<context>
    <name>IslandTool</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>识别歌曲</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Pin</source>
        <translation>固定</translation>
    </message>
</context>
<context>
    <name>IslandToolMessage</name>
    <message>
        <source>{} is not in this version of Korvane yet</source>
        <translation>此版本的 Korvane 尚未提供{}</translation>
    </message>
    <message>
        <source>This computer can sleep again</source>
        <translation>这台电脑可以再次休眠</translation>
    </message>
    <message>
        <source>Couldn&apos;t keep this computer awake</source>
        <translation>无法防止这台电脑休眠</translation>
    </message>
    <message>
        <source>Showing you as active</source>
        <translation>正在将你显示为在线</translation>
    </message>
    <message>
        <source>Keeping this computer awake</source>
        <translation>正在防止这台电脑休眠</translation>
    </message>
    <message>
        <source>Showing you as active for {}</source>
        <translation>将你显示为在线，持续 {}</translation>
    </message>
    <message>
        <source>Keeping this computer awake for {}</source>
        <translation>防止这台电脑休眠，持续 {}</translation>
    </message>
    <message>
        <source>Keyboard unlocked</source>
        <translation>键盘已解锁</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock the keyboard: another program is holding it</source>
        <translation>无法锁定键盘：另一个程序正在占用它</translation>
    </message>
    <message>
        <source>Keyboard locked — hold Esc to unlock</source>
        <translation>键盘已锁定——按住 Esc 解锁</translation>
    </message>
    <message>
        <source>Keyboard locked for {}</source>
        <translation>键盘已锁定 {}</translation>
    </message>
    <message>
        <source>Couldn&apos;t lock this computer</source>
        <translation>无法锁定这台电脑</translation>
    </message>
    <message>
        <source>Timer set for {} — ends at {}</source>
        <translation>已设置 {} 计时器——{}结束</translation>
    </message>
    <message>
        <source>Korvane can&apos;t show you as active: this desktop doesn&apos;t let it move the pointer</source>
        <translation>Korvane 无法将你显示为活跃：此桌面不允许它移动指针</translation>
    </message>
</context>
<context>
    <name>IslandToolTipPreview</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Partly Cloudy, 71°</source>
        <translation>局部多云，22°</translation>
    </message>
</context>
<context>
    <name>IslandTransportRow</name>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
</context>
<context>
    <name>IslandTypingSearchField</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Allow Typing</source>
        <translation>允许输入</translation>
    </message>
</context>
<context>
    <name>IslandUpNextCard</name>
    <message>
        <source>Connect Calendar</source>
        <translation>连接日历</translation>
    </message>
    <message>
        <source>Nothing scheduled</source>
        <translation>没有已安排的事项</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Tomorrow · {}</source>
        <translation>明天 · {}</translation>
    </message>
    <message>
        <source>{count, plural, one {in # min} other {in # min}}</source>
        <translation>{count, plural, other {# 分钟后}}</translation>
    </message>
    <message>
        <source>No calendar folder was found in {}. Keep your calendars there with a sync tool such as vdirsyncer, then connect again.</source>
        <translation>在 {} 中未找到日历文件夹。请用 vdirsyncer 等同步工具将日历保存在那里，然后重新连接。</translation>
    </message>
    <message>
        <source>Calendar access is turned off for Korvane.</source>
        <translation>Korvane 的日历访问已关闭。</translation>
    </message>
    <message>
        <source>Untitled meeting</source>
        <translation>无标题会议</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>{count, plural, one {+# later today} other {+# later today}}</source>
        <translation>{count, plural, other {今天稍后还有 # 项}}</translation>
    </message>
</context>
<context>
    <name>IslandView</name>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
</context>
<context>
    <name>IslandVoiceWidgets</name>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Listening — click to stop</source>
        <translation>正在收听——点击停止</translation>
    </message>
    <message>
        <source>Every app hears silence</source>
        <translation>所有应用都只听到静音</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>已静音</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Not listening</source>
        <translation>未在收听</translation>
    </message>
    <message>
        <source>Start Listening</source>
        <translation>开始收听</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>正在收听</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>停止{}</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperCommands</name>
    <message>
        <source>Couldn&apos;t use this picture</source>
        <translation>无法使用这张图片</translation>
    </message>
    <message>
        <source>Add to Island</source>
        <translation>添加到浮岛</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>选择用作壁纸的图片，或包含图片的文件夹。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperContent</name>
    <message>
        <source>There are no colors here.</source>
        <translation>这里没有颜色。</translation>
    </message>
    <message>
        <source>There are no pictures here.</source>
        <translation>这里没有图片。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperDisplays</name>
    <message>
        <source>All Displays</source>
        <translation>所有显示器</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperFooter</name>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Put Back the Previous Wallpaper</source>
        <translation>恢复之前的壁纸</translation>
    </message>
    <message>
        <source>Click a picture to make it your wallpaper.</source>
        <translation>点击图片即可设为壁纸。</translation>
    </message>
    <message>
        <source>Click a picture to use it on {}.</source>
        <translation>点击图片即可用于 {}。</translation>
    </message>
    <message>
        <source>Click a picture to use it on all displays.</source>
        <translation>点击图片即可用于所有显示器。</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperGrid</name>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperNote</name>
    <message>
        <source>This folder isn&apos;t there any more.</source>
        <translation>此文件夹已不存在。</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>移除文件夹</translation>
    </message>
    <message>
        <source>Linux isn&apos;t letting Korvane see the pictures in this folder.</source>
        <translation>Linux 不允许 Korvane 查看此文件夹中的图片。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>打开隐私设置…</translation>
    </message>
    <message>
        <source>There are no pictures in this folder yet.</source>
        <translation>此文件夹中还没有图片。</translation>
    </message>
    <message>
        <source>Open in File Manager</source>
        <translation>在文件管理器中打开</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperPage</name>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperSettings</name>
    <message>
        <source>Add to Island</source>
        <translation>添加到浮岛</translation>
    </message>
    <message>
        <source>Choose pictures for your wallpaper, or folders of them.</source>
        <translation>选择用作壁纸的图片，或包含图片的文件夹。</translation>
    </message>
    <message>
        <source>Choose the folders of pictures the Wallpaper page shows.</source>
        <translation>选择“壁纸”页面要显示的图片文件夹。</translation>
    </message>
    <message>
        <source>The Wallpaper page, left of the Island&apos;s middle, sets the desktop&apos;s own pictures, its colors and your own pictures.</source>
        <translation>“壁纸”页面位于浮岛中间左侧，可以设置桌面自带的图片、颜色以及你自己的图片。</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>在所有工作区显示</translation>
    </message>
    <message>
        <source>A picture you pick in the Island goes to each of your workspaces, not only to the one on screen.</source>
        <translation>在浮岛中选择的图片会应用到你的每个工作区，而不仅是屏幕上的那个。</translation>
    </message>
    <message>
        <source>Every display gets a new picture at random from the collection. The wallpaper changes only while Korvane is running.</source>
        <translation>每台显示器都会从收藏中随机获得一张新图片。壁纸仅在 Korvane 运行时更换。</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>你的图片</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>添加图片…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>The Wallpaper page shows the pictures in these folders after the desktop&apos;s own. Korvane only reads the pictures to show them small. Nothing leaves this computer.</source>
        <translation>“壁纸”页面会在桌面自带的图片之后显示这些文件夹中的图片。Korvane 读取图片只是为了显示缩略图。任何内容都不会离开这台电脑。</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>在文件管理器中显示</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperTile</name>
    <message>
        <source>Current Wallpaper</source>
        <translation>当前壁纸</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperToolbar</name>
    <message>
        <source>Add Pictures or Folders…</source>
        <translation>添加图片或文件夹…</translation>
    </message>
    <message>
        <source>How the Picture Fits</source>
        <translation>图片填充方式</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>More Wallpapers in Settings…</source>
        <translation>在设置中查看更多壁纸…</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
</context>
<context>
    <name>IslandWallpaperWidget</name>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
</context>
<context>
    <name>IslandWeatherAttribution</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>天气数据来源</translation>
    </message>
</context>
<context>
    <name>IslandWeatherCard</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>H:{} L:{}</source>
        <translation>最高 {} 最低 {}</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>正在获取天气…</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>使用我的位置</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane 的位置访问已关闭。</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>此版本不提供天气功能。</translation>
    </message>
</context>
<context>
    <name>IslandWeatherColumns</name>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>{} chance of precipitation</source>
        <translation>降水概率 {}</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>日出</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>日落</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>High {}, low {}</source>
        <translation>最高 {}，最低 {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherDetailsGrid</name>
    <message>
        <source>Wind {} from {}, gusts up to {}</source>
        <translation>风速 {}，风向 {}，阵风最高 {}</translation>
    </message>
    <message>
        <source>Wind {} from {}</source>
        <translation>风速 {}，风向 {}</translation>
    </message>
    <message>
        <source>UV {}</source>
        <translation>紫外线 {}</translation>
    </message>
    <message>
        <source>UV index {}, {}</source>
        <translation>紫外线指数 {}，{}</translation>
    </message>
    <message>
        <source>Use sun protection until {}</source>
        <translation>{} 之前请注意防晒</translation>
    </message>
    <message>
        <source>Use sun protection {}–{}</source>
        <translation>{}–{} 请注意防晒</translation>
    </message>
    <message>
        <source>Sunrise {}</source>
        <translation>日出 {}</translation>
    </message>
    <message>
        <source>Sunset {}</source>
        <translation>日落 {}</translation>
    </message>
    <message>
        <source>Feels like {}</source>
        <translation>体感温度 {}</translation>
    </message>
    <message>
        <source>Humidity {}, dew point {}</source>
        <translation>湿度 {}，露点 {}</translation>
    </message>
    <message>
        <source>{} expected in the next 24 hours</source>
        <translation>未来 24 小时预计 {}</translation>
    </message>
</context>
<context>
    <name>IslandWeatherEmptyState</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Choose a Town…</source>
        <translation>选择城市…</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location, or type a town in Settings.</source>
        <translation>允许 Korvane 使用你的位置，或在设置中输入城市。</translation>
    </message>
    <message>
        <source>Allow Korvane to use your location.</source>
        <translation>允许 Korvane 使用你的位置。</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>使用我的位置</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane 的位置访问已关闭。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>打开隐私设置…</translation>
    </message>
    <message>
        <source>Couldn&apos;t get the weather.</source>
        <translation>无法获取天气。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>此版本不提供天气功能。</translation>
    </message>
    <message>
        <source>Getting the weather…</source>
        <translation>正在获取天气…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherForecastCard</name>
    <message>
        <source>Getting the weather…</source>
        <translation>正在获取天气…</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHeadline</name>
    <message>
        <source>{count, plural, one {Rain starting in # min} other {Rain starting in # min}}</source>
        <translation>{count, plural, other {# 分钟后开始下雨}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow starting in # min} other {Snow starting in # min}}</source>
        <translation>{count, plural, other {# 分钟后开始下雪}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation starting in # min} other {Precipitation starting in # min}}</source>
        <translation>{count, plural, other {# 分钟后开始降水}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Rain stopping in # min} other {Rain stopping in # min}}</source>
        <translation>{count, plural, other {# 分钟后雨停}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Snow stopping in # min} other {Snow stopping in # min}}</source>
        <translation>{count, plural, other {# 分钟后雪停}}</translation>
    </message>
    <message>
        <source>{count, plural, one {Precipitation stopping in # min} other {Precipitation stopping in # min}}</source>
        <translation>{count, plural, other {# 分钟后降水停止}}</translation>
    </message>
    <message>
        <source>Rain for the next hour</source>
        <translation>未来一小时有雨</translation>
    </message>
    <message>
        <source>Snow for the next hour</source>
        <translation>未来一小时有雪</translation>
    </message>
    <message>
        <source>Precipitation for the next hour</source>
        <translation>未来一小时有降水</translation>
    </message>
    <message>
        <source>Rain likely around {}</source>
        <translation>{}前后可能下雨</translation>
    </message>
    <message>
        <source>Snow likely around {}</source>
        <translation>{}前后可能下雪</translation>
    </message>
    <message>
        <source>Precipitation likely around {}</source>
        <translation>{}前后可能有降水</translation>
    </message>
    <message>
        <source>Hourly Forecast</source>
        <translation>逐小时预报</translation>
    </message>
</context>
<context>
    <name>IslandWeatherHourlyStrip</name>
    <message>
        <source>Later Hours</source>
        <translation>之后的时段</translation>
    </message>
    <message>
        <source>Earlier Hours</source>
        <translation>之前的时段</translation>
    </message>
</context>
<context>
    <name>IslandWeatherNowCard</name>
    <message>
        <source>Weather Data Attribution</source>
        <translation>天气数据来源</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Updated just now</source>
        <translation>刚刚更新</translation>
    </message>
    <message>
        <source>Updated {}</source>
        <translation>更新于 {}</translation>
    </message>
    <message>
        <source>My Location</source>
        <translation>我的位置</translation>
    </message>
    <message>
        <source>Local time in {}</source>
        <translation>{} 当地时间</translation>
    </message>
</context>
<context>
    <name>IslandWeatherPage</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>IslandWeatherProblem</name>
    <message>
        <source>Korvane needs your location.</source>
        <translation>Korvane 需要你的位置。</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>使用我的位置</translation>
    </message>
    <message>
        <source>Location is off for Korvane.</source>
        <translation>Korvane 的位置访问已关闭。</translation>
    </message>
    <message>
        <source>Open Privacy Settings…</source>
        <translation>打开隐私设置…</translation>
    </message>
    <message>
        <source>Couldn&apos;t update.</source>
        <translation>无法更新。</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Weather isn&apos;t available in this build.</source>
        <translation>此版本不提供天气功能。</translation>
    </message>
</context>
<context>
    <name>IslandWeatherSettings</name>
    <message>
        <source>Show the Weather</source>
        <translation>显示天气</translation>
    </message>
    <message>
        <source>The weather where you are, on the home page and on a page of its own. Nothing is looked up until you connect a location below.</source>
        <translation>在主页和单独的页面上显示你所在地的天气。在下方连接位置之前，不会查询任何内容。</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Pinned to a town</source>
        <translation>固定到某个城市</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>已允许</translation>
    </message>
    <message>
        <source>Use My Location</source>
        <translation>使用我的位置</translation>
    </message>
    <message>
        <source>Location services are off for Korvane. Turn them on in your system settings, or type a town below.</source>
        <translation>Korvane 的定位服务已关闭。请在系统设置中开启，或在下方输入城市。</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Follow this computer</source>
        <translation>跟随这台电脑</translation>
    </message>
    <message>
        <source>Couldn&apos;t find that place.</source>
        <translation>找不到那个地点。</translation>
    </message>
    <message>
        <source>Weather data provided by Open-Meteo.</source>
        <translation>天气数据由 Open-Meteo 提供。</translation>
    </message>
</context>
<context>
    <name>IslandWeatherTabButton</name>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
</context>
<context>
    <name>IslandWidget</name>
    <message>
        <source>Now Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>The song playing in your music player, with its controls.</source>
        <translation>音乐播放器中正在播放的歌曲及其控制按钮。</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>The weather where you are.</source>
        <translation>你所在地的天气。</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>The meeting you&apos;re in, or the next one.</source>
        <translation>你正在参加的会议，或下一场会议。</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Ask Korvane a question.</source>
        <translation>向 Korvane 提问。</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Start or stop the AI Assistant.</source>
        <translation>开始或停止 AI 助手。</translation>
    </message>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Start dictating with a click.</source>
        <translation>点击一下即可开始听写。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Mute every microphone at once.</source>
        <translation>一次将所有麦克风静音。</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>识别歌曲</translation>
    </message>
    <message>
        <source>Find out what&apos;s playing around you.</source>
        <translation>识别周围正在播放的歌曲。</translation>
    </message>
    <message>
        <source>Stopwatch</source>
        <translation>秒表</translation>
    </message>
    <message>
        <source>Start, pause and reset a stopwatch.</source>
        <translation>开始、暂停和重置秒表。</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Start a timer and watch it count down.</source>
        <translation>启动计时器并查看倒计时。</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Keep this computer from going to sleep.</source>
        <translation>让这台电脑不进入睡眠。</translation>
    </message>
    <message>
        <source>Lock Keyboard</source>
        <translation>锁定键盘</translation>
    </message>
    <message>
        <source>Lock the keyboard while you clean it.</source>
        <translation>清洁键盘时将其锁定。</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>专注模式</translation>
    </message>
    <message>
        <source>Switch a Focus on or off.</source>
        <translation>开启或关闭专注模式。</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Take a screenshot of part of the screen.</source>
        <translation>截取屏幕的一部分。</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Record the screen.</source>
        <translation>录制屏幕。</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Pick a color from anywhere on the screen.</source>
        <translation>从屏幕任意位置取色。</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>See yourself in a floating mirror before a call.</source>
        <translation>通话前在浮动镜子中看看自己。</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>What you copied last.</source>
        <translation>你最后复制的内容。</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>The last result, a click from the calculator.</source>
        <translation>计算器的最新结果，一点即得。</translation>
    </message>
    <message>
        <source>Emoji</source>
        <translation>表情符号</translation>
    </message>
    <message>
        <source>The emoji you use most.</source>
        <translation>你最常用的表情符号。</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>The apps you keep at the top of the screen.</source>
        <translation>放在屏幕顶部的应用。</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Your newest downloads, to open or drag into any app.</source>
        <translation>最新的下载，可打开或拖到任何应用中。</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>系统监视器</translation>
    </message>
    <message>
        <source>How busy the processor and memory are.</source>
        <translation>处理器和内存的繁忙程度。</translation>
    </message>
    <message>
        <source>Displays</source>
        <translation>显示器</translation>
    </message>
    <message>
        <source>Your displays&apos; brightness, a drag away.</source>
        <translation>拖动一下即可调节显示器亮度。</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>This computer&apos;s charge.</source>
        <translation>这台电脑的电量。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>How many you haven&apos;t read, and from which apps.</source>
        <translation>有多少条未读，来自哪些应用。</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Lock this computer with a click.</source>
        <translation>点击一下即可锁定这台电脑。</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Your wallpaper, and a new one with a click.</source>
        <translation>你的壁纸，点击一下即可换新。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>What&apos;s due today, a click away.</source>
        <translation>今天到期的事项，一点即看。</translation>
    </message>
</context>
<context>
    <name>IslandWidgetCell</name>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
</context>
<context>
    <name>IslandWidgetPreview</name>
    <message>
        <source>Off in Settings</source>
        <translation>已在设置中关闭</translation>
    </message>
    <message>
        <source>Remove from Home</source>
        <translation>从主页移除</translation>
    </message>
    <message>
        <source>Move Earlier</source>
        <translation>前移</translation>
    </message>
    <message>
        <source>Move Later</source>
        <translation>后移</translation>
    </message>
</context>
<context>
    <name>IslandWidgetShelfTile</name>
    <message>
        <source>Off in Settings</source>
        <translation>已在设置中关闭</translation>
    </message>
    <message>
        <source>Add to Home</source>
        <translation>添加到主页</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
</context>
<context>
    <name>KeepAwakeDuration</name>
    <message>
        <source>Until Stopped</source>
        <translation>直到停止</translation>
    </message>
</context>
<context>
    <name>KeepAwakeService</name>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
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
        <translation>空格键</translation>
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
        <translation>调高音量</translation>
    </message>
    <message>
        <source>AudioLowerVolume</source>
        <translation>调低音量</translation>
    </message>
    <message>
        <source>AudioMute</source>
        <translation>静音</translation>
    </message>
</context>
<context>
    <name>KeyboardLockDuration</name>
    <message>
        <source>Until Unlocked</source>
        <translation>直到解锁</translation>
    </message>
</context>
<context>
    <name>KeycapView</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>LanguagesChip</name>
    <message>
        <source>100+ Languages</source>
        <translation>100 多种语言</translation>
    </message>
    <message>
        <source>System Languages</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>{count, plural, one {# Language} other {# Languages}}</source>
        <translation>{count, plural, other {# 种语言}}</translation>
    </message>
</context>
<context>
    <name>LanguagesPopover</name>
    <message>
        <source>Supported Languages</source>
        <translation>支持的语言</translation>
    </message>
    <message>
        <source>Provided and updated by the system&apos;s packages. Korvane transcribes using your system language.</source>
        <translation>由系统软件包提供和更新。Korvane 使用你的系统语言转写。</translation>
    </message>
    <message>
        <source>The spoken language is detected automatically.</source>
        <translation>自动检测说话的语言。</translation>
    </message>
    <message>
        <source>Transcribes more than 100 languages across Latin, Cyrillic, CJK, and other scripts.</source>
        <translation>可转写 100 多种语言，涵盖拉丁字母、西里尔字母、中日韩文字等多种书写系统。</translation>
    </message>
</context>
<context>
    <name>MarkupCanvas</name>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
</context>
<context>
    <name>MarkupColor</name>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
</context>
<context>
    <name>MarkupEditor</name>
    <message>
        <source>Drag the corners to crop, then press Enter.</source>
        <translation>拖动四角进行裁剪，然后按 Enter。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>好</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>撤销（Ctrl+Z）</translation>
    </message>
    <message>
        <source>Redo (Shift+Ctrl+Z)</source>
        <translation>重做（Shift+Ctrl+Z）</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Save As…</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>MarkupEditorModel</name>
    <message>
        <source>Couldn&apos;t copy the picture: %1</source>
        <translation>无法复制图片：%1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save “%1”: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
</context>
<context>
    <name>MarkupEditorWindow</name>
    <message>
        <source>Keep the changes to this screenshot?</source>
        <translation>保留对此截图的更改？</translation>
    </message>
    <message>
        <source>Your changes will be lost if you don’t keep them.</source>
        <translation>如果不保留，你的更改将会丢失。</translation>
    </message>
    <message>
        <source>Don’t Keep</source>
        <translation>不保留</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Keep Changes</source>
        <translation>保留更改</translation>
    </message>
</context>
<context>
    <name>MarkupExport</name>
    <message>
        <source>The picture couldn&apos;t be converted.</source>
        <translation>无法转换图片。</translation>
    </message>
</context>
<context>
    <name>MarkupSession</name>
    <message>
        <source>The crop lies outside the picture.</source>
        <translation>裁剪区域在图片之外。</translation>
    </message>
    <message>
        <source>The marked-up picture couldn’t be made.</source>
        <translation>无法生成标注后的图片。</translation>
    </message>
</context>
<context>
    <name>MarkupTool</name>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>箭头</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Oval</source>
        <translation>椭圆</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Highlight</source>
        <translation>高亮</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Numbered Step</source>
        <translation>编号步骤</translation>
    </message>
    <message>
        <source>Pixelate</source>
        <translation>像素化</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
</context>
<context>
    <name>MarkupWeight</name>
    <message>
        <source>Thin</source>
        <translation>细</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗</translation>
    </message>
</context>
<context>
    <name>MeetingCountdownView</name>
    <message>
        <source>Recording — {}</source>
        <translation>正在录音——{}</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>已停止——{}</translation>
    </message>
    <message>
        <source>Starting in {} — say if you want this recorded</source>
        <translation>{}后开始——请告诉我是否要录音</translation>
    </message>
    <message>
        <source>Set to record automatically. You can change that in Settings.</source>
        <translation>已设为自动录音。你可以在设置中更改。</translation>
    </message>
    <message>
        <source>Recording this meeting.</source>
        <translation>正在录制这场会议。</translation>
    </message>
    <message>
        <source>The meeting has ended. Stopping in {}</source>
        <translation>会议已结束。{}后停止</translation>
    </message>
    <message>
        <source>No meeting is scheduled. Stopping in {}</source>
        <translation>没有安排会议。{}后停止</translation>
    </message>
    <message>
        <source>Skipped — nothing was recorded.</source>
        <translation>已跳过——没有录下任何内容。</translation>
    </message>
    <message>
        <source>No answer, so nothing was recorded.</source>
        <translation>没有回应，因此没有录音。</translation>
    </message>
    <message>
        <source>Still recording. Korvane will ask again in an hour.</source>
        <translation>仍在录音。Korvane 会在一小时后再次询问。</translation>
    </message>
    <message>
        <source>Stopped. Korvane will record this meeting by itself less often.</source>
        <translation>已停止。Korvane 以后会减少自动录制这场会议。</translation>
    </message>
    <message>
        <source>Recording stopped. Your notes are saved.</source>
        <translation>录音已停止。你的笔记已保存。</translation>
    </message>
    <message>
        <source>Record now</source>
        <translation>立即录音</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Keep recording</source>
        <translation>继续录音</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>MeetingNudge</name>
    <message>
        <source>Recording — {}</source>
        <translation>正在录音——{}</translation>
    </message>
    <message>
        <source>Korvane started this because this meeting is set to record automatically. Change it in Settings ▸ Calendar.</source>
        <translation>Korvane 开始了录音，因为这场会议设置为自动录音。可在“设置 ▸ 日历”中更改。</translation>
    </message>
</context>
<context>
    <name>MeetingStopService</name>
    <message>
        <source>Still recording</source>
        <translation>仍在录音</translation>
    </message>
    <message>
        <source>Stopped — {}</source>
        <translation>已停止——{}</translation>
    </message>
    <message>
        <source>Korvane stopped this recording after it had run for a long time. Change it in Settings ▸ Calendar.</source>
        <translation>这段录音持续了很长时间，Korvane 已将其停止。可在“设置 ▸ 日历”中更改。</translation>
    </message>
    <message>
        <source>Korvane stopped this recording because the meeting had ended. Change it in Settings ▸ Calendar.</source>
        <translation>会议已经结束，Korvane 已停止这段录音。可在“设置 ▸ 日历”中更改。</translation>
    </message>
</context>
<context>
    <name>MicrophoneLevelTest</name>
    <message>
        <source>Input level meter</source>
        <translation>输入电平表</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
</context>
<context>
    <name>ModelManager</name>
    <message>
        <source>Finish the current dictation before reinstalling this model.</source>
        <translation>重新安装此模型前，请先完成当前的听写。</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>磁盘空间不足。需要 {} 可用空间；当前可用 {}。</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach the model server right now. Nothing was removed.</source>
        <translation>Korvane 现在无法连接模型服务器。未移除任何内容。</translation>
    </message>
</context>
<context>
    <name>ModelRow</name>
    <message>
        <source>Active</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>Supported Languages</source>
        <translation>支持的语言</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>Look Again</source>
        <translation>重新查找</translation>
    </message>
    <message>
        <source>Look Again for %1</source>
        <translation>重新查找 %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>取消 %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>重试 %1</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>选择 %1</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>Reinstall %1</source>
        <translation>重新安装 %1</translation>
    </message>
    <message>
        <source>Download this model&apos;s files again</source>
        <translation>重新下载此模型的文件</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>删除已下载的模型</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Reinstall Model</source>
        <translation>重新安装模型</translation>
    </message>
    <message>
        <source>Its language models come with the system&apos;s packages: install pocketsphinx-en-us (or the package of your language) with the package manager, then look again.</source>
        <translation>它的语言模型随系统软件包提供：请用软件包管理器安装 pocketsphinx-en-us（或你所用语言的软件包），然后重新查找。</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>要删除 {} 吗？</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>这将释放 {} 磁盘空间。你可以随时重新下载。</translation>
    </message>
    <message>
        <source>Reinstall {}?</source>
        <translation>要重新安装 {} 吗？</translation>
    </message>
    <message>
        <source>This removes the current files first, then downloads {} again. Speech recognition won&apos;t be available until it finishes.</source>
        <translation>这会先移除当前文件，然后重新下载 {}。完成之前无法使用语音识别。</translation>
    </message>
</context>
<context>
    <name>ModelSettingsView</name>
    <message>
        <source>Speech Recognition Model</source>
        <translation>语音识别模型</translation>
    </message>
    <message>
        <source>The active model transcribes your voice on-device. Nothing is sent to a server.</source>
        <translation>当前模型在本机转写你的声音，不会向服务器发送任何内容。</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Files from a speech model Korvane no longer offers. They&apos;re kept until you remove them, since other apps on this computer may use them too.</source>
        <translation>Korvane 已不再提供的语音模型的文件。这台电脑上的其他应用也可能在用，因此会一直保留，直到你移除。</translation>
    </message>
    <message>
        <source>From a previous version of Korvane. Korvane no longer uses them.</source>
        <translation>来自旧版本的 Korvane。Korvane 已不再使用它们。</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>让模型保持就绪</translation>
    </message>
    <message>
        <source>Loads the active model at launch and keeps it in memory, so your first dictation starts instantly. Uses more RAM while Korvane is running.</source>
        <translation>启动时加载当前模型并保留在内存中，第一次听写就能立即开始。Korvane 运行期间会占用更多内存。</translation>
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
        <translation>{} 转/分</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Warm</source>
        <translation>温热</translation>
    </message>
    <message>
        <source>Hot</source>
        <translation>热</translation>
    </message>
    <message>
        <source>Too Hot</source>
        <translation>过热</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>内存</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>能耗</translation>
    </message>
</context>
<context>
    <name>NightShiftStatus</name>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On Until Sunrise</source>
        <translation>开启至日出</translation>
    </message>
    <message>
        <source>On Until Tomorrow</source>
        <translation>开启至明天</translation>
    </message>
    <message>
        <source>On Until Later Today</source>
        <translation>开启至今天稍晚</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Welcome to Korvane</source>
        <translation>欢迎使用 Korvane</translation>
    </message>
    <message>
        <source>Keep everyday tools in your Island. Speak anywhere you can type. Get help on any call.</source>
        <translation>把日常工具放在浮岛中。能打字的地方就能说话。任何通话都能获得帮助。</translation>
    </message>
    <message>
        <source>Speak anywhere you type</source>
        <translation>能打字的地方就能说话</translation>
    </message>
    <message>
        <source>Your words appear wherever you&apos;re typing — in any app</source>
        <translation>你的话会出现在你正在输入的地方——任何应用都可以</translation>
    </message>
    <message>
        <source>Select text, press a key</source>
        <translation>选中文字，按一个键</translation>
    </message>
    <message>
        <source>Correct it, rewrite it by voice, or translate it — in any app</source>
        <translation>用语音修正、改写或翻译——任何应用都可以</translation>
    </message>
    <message>
        <source>Meet the AI Assistant</source>
        <translation>认识 AI 助手</translation>
    </message>
    <message>
        <source>An assistant for calls, meeting notes and chat</source>
        <translation>用于通话、会议笔记和聊天的助手</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Everyday desktop tools at the top of your screen</source>
        <translation>屏幕顶部的日常桌面工具</translation>
    </message>
    <message>
        <source>Get ready to dictate</source>
        <translation>准备开始听写</translation>
    </message>
    <message>
        <source>Korvane needs two permissions to hear you and type for you.</source>
        <translation>Korvane 需要两项权限才能听到你的声音并替你输入。</translation>
    </message>
    <message>
        <source>Try it now</source>
        <translation>现在试试</translation>
    </message>
    <message>
        <source>It works the same in every app.</source>
        <translation>在每个应用中效果都一样。</translation>
    </message>
    <message>
        <source>You&apos;re all set!</source>
        <translation>一切就绪！</translation>
    </message>
    <message>
        <source>Korvane lives in your system tray and your Island.</source>
        <translation>Korvane 位于你的系统托盘和浮岛中。</translation>
    </message>
    <message>
        <source>Korvane needs your microphone to hear you.</source>
        <translation>Korvane 需要你的麦克风才能听到你的声音。</translation>
    </message>
    <message>
        <source>Get Started</source>
        <translation>开始使用</translation>
    </message>
    <message>
        <source>Start Dictating</source>
        <translation>开始听写</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Step {} of {}</source>
        <translation>第 {} 步，共 {} 步</translation>
    </message>
    <message>
        <source>Finish the steps above to continue.</source>
        <translation>完成上方步骤后即可继续。</translation>
    </message>
</context>
<context>
    <name>OnboardingAskFilm</name>
    <message>
        <source>How do I politely decline a meeting?</source>
        <translation>怎样礼貌地拒绝一场会议？</translation>
    </message>
    <message>
        <source>Ask anything…</source>
        <translation>随便问…</translation>
    </message>
</context>
<context>
    <name>OnboardingAssistFilm</name>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Suggested Answer</source>
        <translation>建议回答</translation>
    </message>
</context>
<context>
    <name>OnboardingDemo</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Assist</source>
        <translation>协助</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
</context>
<context>
    <name>OnboardingDemoCard</name>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
</context>
<context>
    <name>OnboardingDictationFilm</name>
    <message>
        <source>See you tomorrow at nine.</source>
        <translation>明天九点见。</translation>
    </message>
    <message>
        <source>Let&apos;s meet at three to go over the launch.</source>
        <translation>我们三点碰个头，过一下发布的事。</translation>
    </message>
</context>
<context>
    <name>OnboardingExercise</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>我昨天去了会议然后忘记带我的笔计了</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>我只是想快速跟你说一声，很遗憾我明天下午没办法参加会议了。</translation>
    </message>
    <message>
        <source>Nice — your selection was corrected.</source>
        <translation>很好——你选中的文字已修正。</translation>
    </message>
    <message>
        <source>Nice — your selection was rewritten.</source>
        <translation>很好——你选中的文字已改写。</translation>
    </message>
    <message>
        <source>Nice — it works! Your words appear right here.</source>
        <translation>很好——成功了！你的话就出现在这里。</translation>
    </message>
    <message>
        <source>Press the keys, say a sentence, then press them again.</source>
        <translation>按下按键，说一句话，然后再按一次。</translation>
    </message>
    <message>
        <source>Double-tap the key, say a sentence, then double-tap again.</source>
        <translation>连按两次按键，说一句话，然后再连按两次。</translation>
    </message>
    <message>
        <source>Hold the key, say a sentence, then let go.</source>
        <translation>按住按键，说一句话，然后松开。</translation>
    </message>
    <message>
        <source>Press the keys, speak, then press them again — the translation is typed for you.</source>
        <translation>按下按键，开始说话，然后再按一次——译文会替你输入。</translation>
    </message>
    <message>
        <source>Double-tap the key, speak, then double-tap again — the translation is typed for you.</source>
        <translation>连按两次按键，开始说话，然后再连按两次——译文会替你输入。</translation>
    </message>
    <message>
        <source>Hold the key, speak, then let go — the translation is typed for you.</source>
        <translation>按住按键，开始说话，然后松开——译文会替你输入。</translation>
    </message>
    <message>
        <source>With the text selected, press the keys.</source>
        <translation>选中文字后，按下按键。</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key.</source>
        <translation>选中文字后，连按两次按键。</translation>
    </message>
    <message>
        <source>With the text selected, press the key.</source>
        <translation>选中文字后，按下按键。</translation>
    </message>
    <message>
        <source>With the text selected, press the keys, say “make it shorter”, then press them again.</source>
        <translation>选中文字后，按下按键，说“写短一点”，然后再按一次。</translation>
    </message>
    <message>
        <source>With the text selected, double-tap the key, say “make it shorter”, then double-tap again.</source>
        <translation>选中文字后，连按两次按键，说“写短一点”，然后再连按两次。</translation>
    </message>
    <message>
        <source>With the text selected, hold the key, say “make it shorter”, then let go.</source>
        <translation>选中文字后，按住按键，说“写短一点”，然后松开。</translation>
    </message>
</context>
<context>
    <name>OnboardingFooter</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>跳过导览</translation>
    </message>
</context>
<context>
    <name>OnboardingIslandHint</name>
    <message>
        <source>You opened the Island.</source>
        <translation>你打开了浮岛。</translation>
    </message>
    <message>
        <source>Point at the top of the screen to open it.</source>
        <translation>指向屏幕顶部即可打开它。</translation>
    </message>
</context>
<context>
    <name>OnboardingKeySheet</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
    </message>
</context>
<context>
    <name>OnboardingKeys</name>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
</context>
<context>
    <name>OnboardingNotesFilm</name>
    <message>
        <source>Recording…</source>
        <translation>正在录音…</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>待办事项</translation>
    </message>
</context>
<context>
    <name>OnboardingPracticePage</name>
    <message>
        <source>Listening…</source>
        <translation>正在收听…</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>Practice Editor</source>
        <translation>练习编辑器</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>This one needs the AI model.</source>
        <translation>这项功能需要 AI 模型。</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 模型</translation>
    </message>
    <message>
        <source>Change Shortcut…</source>
        <translation>更改快捷键…</translation>
    </message>
</context>
<context>
    <name>OnboardingReadyPage</name>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Your shortcuts are ready as soon as you log in.</source>
        <translation>登录后即可使用你的快捷键。</translation>
    </message>
</context>
<context>
    <name>OnboardingSelectionFilm</name>
    <message>
        <source>i has went to the meeting yesterday and forgot my notes</source>
        <translation>我昨天去了会议然后忘记带我的笔计了</translation>
    </message>
    <message>
        <source>I went to the meeting yesterday and forgot my notes.</source>
        <translation>我昨天去开会，忘了带笔记。</translation>
    </message>
    <message>
        <source>I just wanted to quickly let you know that I unfortunately won&apos;t be able to make it to the meeting tomorrow afternoon.</source>
        <translation>我只是想快速跟你说一声，很遗憾我明天下午没办法参加会议了。</translation>
    </message>
    <message>
        <source>Sorry, I can&apos;t make it tomorrow afternoon.</source>
        <translation>抱歉，我明天下午去不了。</translation>
    </message>
    <message>
        <source>Could you send me the report before noon?</source>
        <translation>你能在中午前把报告发给我吗？</translation>
    </message>
    <message>
        <source>Make it shorter</source>
        <translation>写短一点</translation>
    </message>
</context>
<context>
    <name>OnboardingSetup</name>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Paste from Other Apps</source>
        <translation>从其他应用粘贴</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Open Settings…</source>
        <translation>打开设置…</translation>
    </message>
    <message>
        <source>The download didn&apos;t finish.</source>
        <translation>下载未完成。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必需</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>推荐</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>允许</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Turns your voice into text, on this computer.</source>
        <translation>在这台电脑上把你的声音转成文字。</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>AI Model</source>
        <translation>AI 模型</translation>
    </message>
    <message>
        <source>Powers translation, text fixes and the AI Assistant.</source>
        <translation>为翻译、文字修正和 AI 助手提供支持。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupPage</name>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Asked for when a feature first needs them — or allow them now.</source>
        <translation>在功能首次需要时请求——也可以现在就允许。</translation>
    </message>
</context>
<context>
    <name>OnboardingSetupRow</name>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>OnboardingShortcutEditor</name>
    <message>
        <source>Press your key combination to start and stop recording.</source>
        <translation>按下你的组合键即可开始和停止录音。</translation>
    </message>
    <message>
        <source>Tap the modifier twice to start; twice again to stop.</source>
        <translation>连按两次修饰键开始；再连按两次停止。</translation>
    </message>
    <message>
        <source>Hold the modifier to record; release to insert the text.</source>
        <translation>按住修饰键录音；松开即插入文字。</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>按住录制要翻译的内容；松开即插入译文。</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>按下即可录音并翻译成你的目标语言。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>按下即可修正当前选中的文字。（此处按住等同于按一下。）</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>按下即可修正当前选中的文字。</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>说出指令时按住；松开即可应用。</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>按一下，说出指令，再按一下即可应用。</translation>
    </message>
</context>
<context>
    <name>PolishDownloadError</name>
    <message>
        <source>The model server returned an error ({}).</source>
        <translation>模型服务器返回了错误（{}）。</translation>
    </message>
    <message>
        <source>The downloaded file didn&apos;t match what Korvane expected.</source>
        <translation>下载的文件与 Korvane 预期的不符。</translation>
    </message>
    <message>
        <source>Not enough disk space. Needs {} free; {} available.</source>
        <translation>磁盘空间不足。需要 {} 可用空间；当前可用 {}。</translation>
    </message>
    <message>
        <source>Couldn&apos;t read the downloaded file.</source>
        <translation>无法读取下载的文件。</translation>
    </message>
</context>
<context>
    <name>PolishEngineError</name>
    <message>
        <source>Can&apos;t reach {} on your local network. If it&apos;s running, check that the firewall on this computer lets Korvane reach it.</source>
        <translation>无法在本地网络上连接到 {}。如果它正在运行，请检查这台电脑的防火墙是否允许 Korvane 连接它。</translation>
    </message>
    <message>
        <source>The LLM server returned an error ({}).</source>
        <translation>LLM 服务器返回了错误（{}）。</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window. Set the window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>此对话超出了模型的上下文窗口。请在“设置 ▸ 引擎模型”中为它设置窗口，或选择窗口更大的模型。</translation>
    </message>
    <message>
        <source>No LLM server configured. Add one in Settings.</source>
        <translation>未配置 LLM 服务器。请在设置中添加一个。</translation>
    </message>
    <message>
        <source>Download the on-device model first.</source>
        <translation>请先下载本地模型。</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>无法连接 LLM 服务器。它在运行吗？</translation>
    </message>
    <message>
        <source>The LLM server didn&apos;t respond in time.</source>
        <translation>LLM 服务器未及时响应。</translation>
    </message>
    <message>
        <source>The LLM server rejected the API key.</source>
        <translation>LLM 服务器拒绝了 API 密钥。</translation>
    </message>
    <message>
        <source>The selected model isn&apos;t available on the server.</source>
        <translation>所选模型在服务器上不可用。</translation>
    </message>
    <message>
        <source>The LLM server returned an empty response.</source>
        <translation>LLM 服务器返回了空响应。</translation>
    </message>
    <message>
        <source>The model spent all its tokens thinking. Try disabling reasoning or use another model.</source>
        <translation>模型把所有 token 都用在了思考上。请尝试关闭推理，或换用其他模型。</translation>
    </message>
    <message>
        <source>The on-device model can&apos;t see screenshots. Pick a vision-capable remote model for the assistant in Settings.</source>
        <translation>本地模型看不到截图。请在设置中为助手选择支持图像的远程模型。</translation>
    </message>
    <message>
        <source>The text is too long to process.</source>
        <translation>文字太长，无法处理。</translation>
    </message>
    <message>
        <source>On-device processing failed.</source>
        <translation>本地处理失败。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t installed. Install it, then set it up in Settings ▸ Engine Models.</source>
        <translation>未安装 Claude Code。请先安装，然后在“设置 ▸ 引擎模型”中进行设置。</translation>
    </message>
    <message>
        <source>Claude Code isn&apos;t signed in. Open Terminal, run “claude”, and sign in once.</source>
        <translation>Claude Code 尚未登录。请打开终端，运行“claude”并登录一次。</translation>
    </message>
    <message>
        <source>The folder this model reads no longer exists. Pick it again in Settings ▸ Engine Models.</source>
        <translation>此模型读取的文件夹已不存在。请在“设置 ▸ 引擎模型”中重新选择。</translation>
    </message>
    <message>
        <source>Claude isn&apos;t responding right now. Try again in a moment.</source>
        <translation>Claude 目前没有响应。请稍后重试。</translation>
    </message>
    <message>
        <source>Claude is overloaded right now. Try again in a moment.</source>
        <translation>Claude 目前负载过高。请稍后重试。</translation>
    </message>
    <message>
        <source>Claude is rate-limited right now. Try again shortly.</source>
        <translation>Claude 目前受到速率限制。请稍后重试。</translation>
    </message>
    <message>
        <source>Claude didn&apos;t finish in time. Try again.</source>
        <translation>Claude 未能及时完成。请重试。</translation>
    </message>
    <message>
        <source>The LLM server sent its reply as a stream, which Korvane can&apos;t read. Turn streaming off for this model on the server.</source>
        <translation>LLM 服务器以流式方式发送了回复，Korvane 无法读取。请在服务器上为此模型关闭流式传输。</translation>
    </message>
    <message>
        <source>This conversation is longer than the model&apos;s context window ({count, plural, one {# token} other {# tokens}}). Set a larger window for it in Settings ▸ Engine Models, or pick a model with more.</source>
        <translation>此对话超出了模型的上下文窗口（{count, plural, other {# 个 token}}）。请在“设置 ▸ 引擎模型”中为它设置更大的窗口，或选择窗口更大的模型。</translation>
    </message>
</context>
<context>
    <name>PolishModel</name>
    <message>
        <source>On-device text polish that removes fillers and fixes punctuation across 140+ languages, including those other on-device models don&apos;t cover.</source>
        <translation>本地文字润色，可去除口头禅并修正 140 多种语言的标点，包括其他本地模型不支持的语言。</translation>
    </message>
    <message>
        <source>140+ languages</source>
        <translation>140 多种语言</translation>
    </message>
    <message>
        <source>≈ 2.6 GB</source>
        <translation>≈ 2.6 GB</translation>
    </message>
    <message>
        <source>Twice the size of E2B, for stronger translation and better instruction following. Slower on each request, and a larger download.</source>
        <translation>大小是 E2B 的两倍，翻译更强，也更能遵循指令。每次请求更慢，下载也更大。</translation>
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
        <translation>无法创建模型文件夹（{}）。</translation>
    </message>
    <message>
        <source>The model could not be moved into place ({}).</source>
        <translation>无法将模型移到位（{}）。</translation>
    </message>
    <message>
        <source>Couldn&apos;t update: {} Your current model is untouched.</source>
        <translation>无法更新：{} 你当前的模型没有变动。</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel %1</source>
        <translation>取消 %1</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>重试 %1</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Download %1</source>
        <translation>下载 %1</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Update %1</source>
        <translation>更新 %1</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>使用 %1</translation>
    </message>
    <message>
        <source>Delete %1</source>
        <translation>删除 %1</translation>
    </message>
    <message>
        <source>Delete downloaded model</source>
        <translation>删除已下载的模型</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Update Model</source>
        <translation>更新模型</translation>
    </message>
    <message>
        <source>Version {}</source>
        <translation>版本 {}</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>Delete {}?</source>
        <translation>要删除 {} 吗？</translation>
    </message>
    <message>
        <source>This frees {} of disk space. You can download it again anytime.</source>
        <translation>这将释放 {} 磁盘空间。你可以随时重新下载。</translation>
    </message>
    <message>
        <source>Update {}?</source>
        <translation>要更新 {} 吗？</translation>
    </message>
    <message>
        <source>Downloads {}. Your current version keeps working until the new one is verified.</source>
        <translation>将下载 {}。在新版本验证完成之前，当前版本会继续工作。</translation>
    </message>
    <message>
        <source>You&apos;re on a metered connection.</source>
        <translation>你正在使用按流量计费的连接。</translation>
    </message>
</context>
<context>
    <name>PolishPasses</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>文字太长，无法处理。</translation>
    </message>
</context>
<context>
    <name>PrivacyDetails</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>On This Computer</source>
        <translation>在这台电脑上</translation>
    </message>
    <message>
        <source>Speech Recognition</source>
        <translation>语音识别</translation>
    </message>
    <message>
        <source>Dictation, the AI Assistant and meetings are transcribed on this computer. Your voice is never uploaded.</source>
        <translation>听写、AI 助手和会议都在这台电脑上转写。你的声音绝不会上传。</translation>
    </message>
    <message>
        <source>What Korvane Keeps</source>
        <translation>Korvane 保存的内容</translation>
    </message>
    <message>
        <source>Transcriptions, notes, recordings, screenshots, clipboard history and statistics are stored only on this computer.</source>
        <translation>转写记录、笔记、录音、截图、剪贴板历史和统计数据只保存在这台电脑上。</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Read on this computer and never changed.</source>
        <translation>在这台电脑上读取，绝不更改。</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>With Reminders connected, your reminder lists are read on this computer, and added, checked off or moved only when you ask. Your other devices get them through whatever syncs those lists, as they get every reminder. Nothing else is sent.</source>
        <translation>连接提醒事项后，你的提醒列表在这台电脑上读取，只有在你要求时才会添加、勾选完成或移动。你的其他设备通过同步这些列表的方式获得它们，与获得所有提醒事项一样。不会发送其他任何内容。</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>The camera mirror shows your camera on this computer while it&apos;s open on screen, and never while the computer is locked. Nothing is recorded, saved or sent.</source>
        <translation>摄像头镜像在屏幕上打开时，在这台电脑上显示你的摄像头画面；电脑锁定时绝不显示。不会录制、保存或发送任何内容。</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>With notifications at the top of the screen, each banner from your apps is read on this computer to show it there. The Notifications page keeps them in memory until Korvane quits. Nothing is written to disk or sent.</source>
        <translation>开启屏幕顶部通知后，应用的每条横幅都会在这台电脑上读取，以便显示在那里。“通知”页面会把它们保留在内存中，直到 Korvane 退出。不会写入磁盘或发送。</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>With Downloads on, the names, sizes and kinds of the files in the folders you chose, and the sites they came from, are read on this computer to list them at the top of the screen. Nothing is sent.</source>
        <translation>开启“下载”后，你所选文件夹中文件的名称、大小、类型及其来源网站会在这台电脑上读取，以便列在屏幕顶部。不会发送任何内容。</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>The Wallpaper page reads the pictures and folders you added on this computer, to show them small. Nothing is sent.</source>
        <translation>“壁纸”页面在这台电脑上读取你添加的图片和文件夹，以缩略图显示。不会发送任何内容。</translation>
    </message>
    <message>
        <source>AI Engines</source>
        <translation>AI 引擎</translation>
    </message>
    <message>
        <source>Each feature runs on the engine picked for it in Settings. The built-in model, or a server on this computer such as Ollama or LM Studio, sends nothing; a cloud provider receives the text the feature works on.</source>
        <translation>每项功能都在设置中为其选择的引擎上运行。内置模型，或在这台电脑上运行的服务器（如 Ollama 或 LM Studio）不会发送任何内容；云服务商会收到功能所处理的文字。</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>参会者姓名</translation>
    </message>
    <message>
        <source>Names from your calendar go to {} along with the meeting. Turn this off in Settings ▸ Calendar.</source>
        <translation>日历中的姓名会随会议一起发送到 {}。可在“设置 ▸ 日历”中关闭。</translation>
    </message>
    <message>
        <source>Session Titles</source>
        <translation>会话标题</translation>
    </message>
    <message>
        <source>When a session ends, its transcript and the names of your series go to {} to give it a title and summary.</source>
        <translation>会话结束时，它的文字记录和你的系列名称会发送到 {}，以生成标题和摘要。</translation>
    </message>
    <message>
        <source>To answer, Claude can also search and open web pages. It can&apos;t change your files. Your Claude Code settings decide where its runs go — Anthropic or another provider.</source>
        <translation>为了回答，Claude 还可以搜索和打开网页。它不能更改你的文件。Claude Code 自己的设置决定它的运行请求发往何处——Anthropic 或其他服务商。</translation>
    </message>
    <message>
        <source> At launch, Korvane may also ask it which connectors it can use.</source>
        <translation>启动时，Korvane 也可能询问它可以使用哪些连接器。</translation>
    </message>
    <message>
        <source>Claude Code</source>
        <translation>Claude Code</translation>
    </message>
    <message>
        <source>Online Features</source>
        <translation>在线功能</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>The weather service gets the location you asked for the weather at. So does the map service, to name the town and its time zone — or the town you typed, to find it.</source>
        <translation>天气服务会收到你查询天气的位置。地图服务也会收到，以给出城镇名称和时区——或收到你输入的城镇，以便找到它。</translation>
    </message>
    <message>
        <source>Lyrics</source>
        <translation>歌词</translation>
    </message>
    <message>
        <source>LRCLIB ({}) gets the title, artist, album and length of the song that&apos;s playing, and which version of Korvane is asking.</source>
        <translation>LRCLIB（{}）会收到正在播放的歌曲的标题、艺人、专辑和时长，以及发出请求的 Korvane 版本。</translation>
    </message>
    <message>
        <source>Cover Art</source>
        <translation>封面</translation>
    </message>
    <message>
        <source>For a song whose player shows no cover, the iTunes Search service ({}) gets its title and artist, and your region, to find one.</source>
        <translation>如果播放器没有显示歌曲封面，iTunes Search 服务（{}）会收到歌曲标题、艺人和你所在的地区，用来查找封面。</translation>
    </message>
    <message>
        <source>Recognize Song</source>
        <translation>识别歌曲</translation>
    </message>
    <message>
        <source>Shazam gets a fingerprint of the sound — only when you press Recognize Song. Add to Shazam saves the song to your own Shazam library.</source>
        <translation>只有在你按下“识别歌曲”时，Shazam 才会收到声音的指纹。“添加到 Shazam”会把歌曲保存到你自己的 Shazam 资料库。</translation>
    </message>
    <message>
        <source>Korvane Itself</source>
        <translation>Korvane 本身</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version automatically.</source>
        <translation>Korvane 会自动向 {} 查询是否有新版本。</translation>
    </message>
    <message>
        <source>Korvane asks {} for a newer version only when you check.</source>
        <translation>只有在你检查时，Korvane 才会向 {} 查询是否有新版本。</translation>
    </message>
    <message>
        <source>Model Downloads</source>
        <translation>模型下载</translation>
    </message>
    <message>
        <source>Hugging Face serves the speech and language models you download. The system&apos;s own speech model is installed by its package manager.</source>
        <translation>你下载的语音模型和语言模型由 Hugging Face 提供。系统自带的语音模型由系统的软件包管理器安装。</translation>
    </message>
    <message>
        <source>Nothing is sent: the server at {} is on this computer.</source>
        <translation>不会发送任何内容：位于 {} 的服务器就在这台电脑上。</translation>
    </message>
    <message>
        <source>Nothing is sent: it runs on this computer.</source>
        <translation>不会发送任何内容：它在这台电脑上运行。</translation>
    </message>
    <message>
        <source>So do the files Claude reads in “{}”.</source>
        <translation>Claude 在“{}”中读取的文件也是如此。</translation>
    </message>
    <message>
        <source>Not in Use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Sent to {}</source>
        <translation>发送到 {}</translation>
    </message>
</context>
<context>
    <name>PrivacyDetailsSheet</name>
    <message>
        <source>Privacy Details</source>
        <translation>隐私详情</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>What stays on this computer, and what goes where, as Korvane is set up right now.</source>
        <translation>按 Korvane 当前的设置，哪些内容留在这台电脑上，哪些内容发往何处。</translation>
    </message>
</context>
<context>
    <name>PrivacyReport</name>
    <message>
        <source>AI runs on this computer too.</source>
        <translation>AI 也在这台电脑上运行。</translation>
    </message>
    <message>
        <source>Text for {} goes to {}.</source>
        <translation>{} 的文字会发送到 {}。</translation>
    </message>
    <message>
        <source>Text for {} leaves this computer.</source>
        <translation>{} 的文字会离开这台电脑。</translation>
    </message>
</context>
<context>
    <name>ProcessMonitorApp</name>
    <message>
        <source>Open {}</source>
        <translation>打开 {}</translation>
    </message>
</context>
<context>
    <name>QuickChoice</name>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Let the model decide</source>
        <translation>让模型决定</translation>
    </message>
    <message>
        <source>{} · Not downloaded</source>
        <translation>{} · 未下载</translation>
    </message>
</context>
<context>
    <name>QuickControl</name>
    <message>
        <source>Dictate</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Can&apos;t reach the LLM server. Is it running?</source>
        <translation>无法连接 LLM 服务器。它在运行吗？</translation>
    </message>
    <message>
        <source>Download the speech model first.</source>
        <translation>请先下载语音模型。</translation>
    </message>
    <message>
        <source>Download the translation model first.</source>
        <translation>请先下载翻译模型。</translation>
    </message>
    <message>
        <source>Download the cleanup model first.</source>
        <translation>请先下载润色模型。</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
</context>
<context>
    <name>QuickControlGroup</name>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>所选文字</translation>
    </message>
</context>
<context>
    <name>QuickEngineOption</name>
    <message>
        <source>On device · Update available</source>
        <translation>本地 · 有可用更新</translation>
    </message>
    <message>
        <source>On device · shared by all features</source>
        <translation>本地 · 所有功能共用</translation>
    </message>
    <message>
        <source>On device · Not downloaded</source>
        <translation>本地 · 未下载</translation>
    </message>
    <message>
        <source>Reads a project folder · seconds to minutes</source>
        <translation>读取项目文件夹 · 数秒至数分钟</translation>
    </message>
</context>
<context>
    <name>QuickPicker</name>
    <message>
        <source>Spoken Language</source>
        <translation>说话语言</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>翻译显示位置</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>润色引擎</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻译引擎</translation>
    </message>
    <message>
        <source>Used for every dictation, translated or not.</source>
        <translation>用于每次听写，无论是否翻译。</translation>
    </message>
    <message>
        <source>Used for every dictation.</source>
        <translation>用于每次听写。</translation>
    </message>
    <message>
        <source>Used by Cleanup, Correct Selection and Edit Selection.</source>
        <translation>用于润色、修正所选内容和编辑所选内容。</translation>
    </message>
    <message>
        <source>Used by Translate Dictation and Translate Selection.</source>
        <translation>用于翻译听写和翻译所选内容。</translation>
    </message>
</context>
<context>
    <name>QuickTile</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>QuickTileKey</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>RecordingHUD</name>
    <message>
        <source>Reminder</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
</context>
<context>
    <name>ReminderAccess</name>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane 无法访问你的提醒事项。</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>那条提醒事项已不存在。</translation>
    </message>
    <message>
        <source>That list can&apos;t be changed.</source>
        <translation>那个列表无法更改。</translation>
    </message>
</context>
<context>
    <name>ReminderAgenda</name>
    <message>
        <source>Overdue</source>
        <translation>已逾期</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>以后</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>更早</translation>
    </message>
</context>
<context>
    <name>ReminderConfirmation</name>
    <message>
        <source>Reminder set, with no date.</source>
        <translation>提醒事项已设置，无日期。</translation>
    </message>
    <message>
        <source>Reminder set for {}</source>
        <translation>已设置提醒：{}</translation>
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
        <translation>今晚</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>明天</translation>
    </message>
    <message>
        <source>This Weekend</source>
        <translation>本周末</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>下周</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>无日期</translation>
    </message>
</context>
<context>
    <name>ReminderRepeat</name>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>工作日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>每两周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>重复</translation>
    </message>
</context>
<context>
    <name>ReminderScope</name>
    <message>
        <source>Scheduled</source>
        <translation>已安排</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>ReminderUndo</name>
    <message>
        <source>Added “{}”</source>
        <translation>已添加“{}”</translation>
    </message>
    <message>
        <source>Completed “{}” — next {}</source>
        <translation>已完成“{}”——下次：{}</translation>
    </message>
    <message>
        <source>Completed “{}”</source>
        <translation>已完成“{}”</translation>
    </message>
    <message>
        <source>Moved “{}” to {}</source>
        <translation>已将“{}”移到{}</translation>
    </message>
    <message>
        <source>“{}” has no date now</source>
        <translation>“{}”现在没有日期</translation>
    </message>
    <message>
        <source>Renamed to “{}”</source>
        <translation>已重命名为“{}”</translation>
    </message>
    <message>
        <source>Deleted “{}”</source>
        <translation>已删除“{}”</translation>
    </message>
    <message>
        <source>“{}” marked as incomplete</source>
        <translation>已将“{}”标记为未完成</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <source>Reminder</source>
        <translation>提醒事项</translation>
    </message>
</context>
<context>
    <name>RemoteModelEditView</name>
    <message>
        <source>Pick your server or provider to prefill the address below.</source>
        <translation>选择你的服务器或服务商，以预先填写下方的地址。</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>服务商</translation>
    </message>
    <message>
        <source>What this engine is called in the assistant&apos;s model pickers.</source>
        <translation>此引擎在助手的模型选择器中显示的名称。</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>The model name as your server lists it (e.g. in Ollama or LM Studio).</source>
        <translation>服务器列出的模型名称（例如在 Ollama 或 LM Studio 中）。</translation>
    </message>
    <message>
        <source>The context window is how much conversation the model can hold, in tokens. Test Connection fills it in when the server reports it; otherwise enter it, or leave it blank and a cautious default is assumed. Getting it right is what lets long meetings be summarized in as few passes as possible.</source>
        <translation>上下文窗口是模型能容纳的对话量，以 token 计。服务器报告时，“测试连接”会自动填写；否则请手动输入，或留空以采用保守的默认值。填对了，长会议才能用尽可能少的轮次总结完。</translation>
    </message>
    <message>
        <source>This provider requires an API key.</source>
        <translation>此服务商需要 API 密钥。</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>模型名称</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Context Window</source>
        <translation>上下文窗口</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>删除此模型？</translation>
    </message>
    <message>
        <source>Delete Model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>The saved API key couldn&apos;t be read: {} It is kept as it is unless you type a new one.</source>
        <translation>无法读取已保存的 API 密钥：{} 除非你输入新的密钥，否则它会原样保留。</translation>
    </message>
    <message>
        <source>Health Check</source>
        <translation>状态检查</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>An API key can&apos;t contain a line break.</source>
        <translation>API 密钥不能包含换行符。</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}} · {window, plural, one {# token context} other {# token context}}</source>
        <translation>已连接 · {count, plural, other {# 个模型}} · {window, plural, other {上下文 # 个 token}}</translation>
    </message>
    <message>
        <source>Connected · {count, plural, one {# model} other {# models}}</source>
        <translation>已连接 · {count, plural, other {# 个模型}}</translation>
    </message>
    <message>
        <source>Reachable, but “{}” isn&apos;t listed on the server.</source>
        <translation>可以连接，但服务器上没有列出“{}”。</translation>
    </message>
    <message>
        <source>Ready · {} · {}</source>
        <translation>就绪 · {} · {}</translation>
    </message>
    <message>
        <source>Ready · {version} · {count, plural, one {# connector} other {# connectors}} · {latency}</source>
        <translation>就绪 · {version} · {count, plural, other {# 个连接器}} · {latency}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be saved, so nothing was: {}</source>
        <translation>无法保存 API 密钥，因此未保存任何内容：{}</translation>
    </message>
    <message>
        <source>The API key couldn&apos;t be removed, so the model was kept: {}</source>
        <translation>无法移除 API 密钥，因此保留了该模型：{}</translation>
    </message>
    <message>
        <source>Local Agents</source>
        <translation>本地代理</translation>
    </message>
    <message>
        <source>Local Servers</source>
        <translation>本地服务器</translation>
    </message>
    <message>
        <source>Cloud Providers</source>
        <translation>云服务商</translation>
    </message>
    <message>
        <source>Add Model</source>
        <translation>添加模型</translation>
    </message>
    <message>
        <source>Edit Model</source>
        <translation>编辑模型</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>The port must be a whole number from 1 to 65535.</source>
        <translation>端口必须是 1 到 65535 之间的整数。</translation>
    </message>
    <message>
        <source>The context window must be a whole number of tokens from {least, number} to {most, number}.</source>
        <translation>上下文窗口必须是 {least, number} 到 {most, number} 之间的整数个 token。</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>API Key (optional)</source>
        <translation>API 密钥（可选）</translation>
    </message>
    <message>
        <source>Claude Code is set up to use {} on this computer.</source>
        <translation>Claude Code 已设置为在这台电脑上使用 {}。</translation>
    </message>
    <message>
        <source>Your conversation and the files Claude reads in this folder go to Anthropic, or wherever your Claude Code settings send them.</source>
        <translation>你的对话以及 Claude 在此文件夹中读取的文件会发送给 Anthropic，或你的 Claude Code 设置指定的任何地方。</translation>
    </message>
    <message>
        <source>Your conversation, and the files Claude reads in “{}”, go to {}.</source>
        <translation>你的对话以及 Claude 在“{}”中读取的文件会发送到 {}。</translation>
    </message>
    <message>
        <source>Claude can also search and open web pages. It can read and search this folder, but can&apos;t change your files.</source>
        <translation>Claude 还可以搜索和打开网页。它可以读取和搜索此文件夹，但不能更改你的文件。</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device — and it&apos;s sent over an unencrypted connection.</source>
        <translation>此服务器不在这台电脑上，因此你的文字会离开你的设备——而且是通过未加密的连接发送的。</translation>
    </message>
    <message>
        <source>This server isn&apos;t on this computer, so your text leaves your device.</source>
        <translation>此服务器不在这台电脑上，因此你的文字会离开你的设备。</translation>
    </message>
</context>
<context>
    <name>ResetButton</name>
    <message>
        <source>Reset to Default</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>RuleRow</name>
    <message>
        <source>Spoken Phrase</source>
        <translation>说出的短语</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Delete Rule</source>
        <translation>删除规则</translation>
    </message>
</context>
<context>
    <name>ScreenCleaning</name>
    <message>
        <source>Keep holding…</source>
        <translation>继续按住…</translation>
    </message>
    <message>
        <source>Hold Esc a little longer</source>
        <translation>再多按住 Esc 一会儿</translation>
    </message>
    <message>
        <source>Hold Esc to finish</source>
        <translation>按住 Esc 结束</translation>
    </message>
</context>
<context>
    <name>ScreenCleaningView</name>
    <message>
        <source>Screen Cleaning</source>
        <translation>清洁屏幕</translation>
    </message>
    <message>
        <source>The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.</source>
        <translation>键盘已锁定、屏幕已变黑，你可以把两者都擦干净。在黑色背景上最容易看出污迹。</translation>
    </message>
    <message>
        <source>esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFileName</name>
    <message>
        <source>Screen Recording {} at {}</source>
        <translation>录屏 {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingFormat</name>
    <message>
        <source>MP4 — Most Compatible</source>
        <translation>MP4——兼容性最好</translation>
    </message>
    <message>
        <source>HEVC — Smaller Files</source>
        <translation>HEVC——文件更小</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingMode</name>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>拖动选择要录制的屏幕区域</translation>
    </message>
    <message>
        <source>Click the window to record</source>
        <translation>点击要录制的窗口</translation>
    </message>
    <message>
        <source>Record the whole screen</source>
        <translation>录制整个屏幕</translation>
    </message>
</context>
<context>
    <name>ScreenRecordingSelector</name>
    <message>
        <source>Click the window to record</source>
        <translation>点击要录制的窗口</translation>
    </message>
    <message>
        <source>Drag across the part of the screen to record</source>
        <translation>拖动选择要录制的屏幕区域</translation>
    </message>
    <message>
        <source>Press Space to drag an area</source>
        <translation>按空格键拖动选择区域</translation>
    </message>
    <message>
        <source>Press Space to pick a window</source>
        <translation>按空格键选择窗口</translation>
    </message>
    <message>
        <source>Record Entire Screen</source>
        <translation>录制整个屏幕</translation>
    </message>
    <message>
        <source>Record Window</source>
        <translation>录制窗口</translation>
    </message>
    <message>
        <source>Record Area</source>
        <translation>录制区域</translation>
    </message>
</context>
<context>
    <name>ScreenshotCaptureService</name>
    <message>
        <source>Screen Recording permission is needed. This session doesn&apos;t let programs read the screen: Korvane records it in an X11 session, so log in to one, then try again.</source>
        <translation>需要录屏权限。此会话不允许程序读取屏幕：Korvane 在 X11 会话中录屏，请登录到 X11 会话，然后重试。</translation>
    </message>
    <message>
        <source>No window to capture — nothing but Korvane is open on this screen.</source>
        <translation>没有可截取的窗口——此屏幕上只打开了 Korvane。</translation>
    </message>
    <message>
        <source>Couldn&apos;t capture the screen.</source>
        <translation>无法截取屏幕。</translation>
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
        <translation>截图 {} {}</translation>
    </message>
</context>
<context>
    <name>ScreenshotLineView</name>
    <message>
        <source>Open Full Size</source>
        <translation>以原始大小打开</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>移除图片</translation>
    </message>
    <message>
        <source>Answer what&apos;s in this image</source>
        <translation>回答这张图片中的内容</translation>
    </message>
    <message>
        <source>Answer what&apos;s on this screenshot</source>
        <translation>回答这张截图中的内容</translation>
    </message>
</context>
<context>
    <name>ScreenshotMarkupController</name>
    <message>
        <source>Markup — </source>
        <translation>标注——</translation>
    </message>
</context>
<context>
    <name>ScreenshotMode</name>
    <message>
        <source>Area</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Drag across what you want to capture</source>
        <translation>拖动选择要截取的内容</translation>
    </message>
    <message>
        <source>Click the window you want to capture</source>
        <translation>点击要截取的窗口</translation>
    </message>
    <message>
        <source>Capture the whole screen</source>
        <translation>截取整个屏幕</translation>
    </message>
    <message>
        <source>Drag across text to copy it</source>
        <translation>拖动选择要复制的文字</translation>
    </message>
</context>
<context>
    <name>ScreenshotPin</name>
    <message>
        <source>Pinned Screenshot</source>
        <translation>已固定的截图</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Markup</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Make Opaque</source>
        <translation>设为不透明</translation>
    </message>
    <message>
        <source>Make See-Through</source>
        <translation>设为半透明</translation>
    </message>
</context>
<context>
    <name>ScreenshotViewerView</name>
    <message>
        <source>Capture size in pixels</source>
        <translation>截取尺寸（像素）</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>复制图片</translation>
    </message>
    <message>
        <source>Save Image…</source>
        <translation>保存图片…</translation>
    </message>
</context>
<context>
    <name>SelectedTextSettingsView</name>
    <message>
        <source>Usually your own language, since it&apos;s foreign text you&apos;re reading. Your selected text is never changed.</source>
        <translation>通常选你自己的语言，因为你读的是外语文字。所选文字本身绝不会被更改。</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>所选文字翻译为</translation>
    </message>
    <message>
        <source>Correct Selection and Edit Selection use the Cleanup engine, and Translate Selection the Translation engine. With the on-device model, nothing leaves this computer.</source>
        <translation>“修正所选内容”和“编辑所选内容”使用润色引擎，“翻译所选内容”使用翻译引擎。使用本地模型时，没有任何内容离开这台电脑。</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>润色引擎</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻译引擎</translation>
    </message>
</context>
<context>
    <name>SessionRow</name>
    <message>
        <source>Selected</source>
        <translation>已选中</translation>
    </message>
    <message>
        <source>Not selected</source>
        <translation>未选中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>会话名称</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Label This Session</source>
        <translation>给此会话加标签</translation>
    </message>
    <message>
        <source>This isn&apos;t the right meeting — unfile this session</source>
        <translation>不是这场会议——取消此会话的关联</translation>
    </message>
    <message>
        <source>Unlink Meeting</source>
        <translation>取消关联会议</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Labels…</source>
        <translation>标签…</translation>
    </message>
    <message>
        <source>Guests: </source>
        <translation>嘉宾：</translation>
    </message>
    <message>
        <source>Recording — named when the meeting ends</source>
        <translation>正在录音——会议结束时命名</translation>
    </message>
    <message>
        <source>Recording — named when the session ends</source>
        <translation>正在录音——会话结束时命名</translation>
    </message>
    <message>
        <source>Summarizing…</source>
        <translation>正在总结…</translation>
    </message>
    <message>
        <source>Selected — click to unselect</source>
        <translation>已选中——点击取消选择</translation>
    </message>
    <message>
        <source>Click to select this session</source>
        <translation>点击选择此会话</translation>
    </message>
    <message>
        <source>This conversation is open and recording</source>
        <translation>此对话已打开，正在录音</translation>
    </message>
    <message>
        <source>This conversation is still recording — click to go back to it</source>
        <translation>此对话仍在录音——点击即可回到它</translation>
    </message>
    <message>
        <source>This conversation is open in the panel</source>
        <translation>此对话已在面板中打开</translation>
    </message>
    <message>
        <source>Open this session</source>
        <translation>打开此会话</translation>
    </message>
    <message>
        <source>File this session under this meeting</source>
        <translation>将此会话归入这场会议</translation>
    </message>
    <message>
        <source>File this session under this series</source>
        <translation>将此会话归入此系列</translation>
    </message>
</context>
<context>
    <name>SettingsFolderControl</name>
    <message>
        <source>Choose…</source>
        <translation>选择…</translation>
    </message>
</context>
<context>
    <name>SettingsNeedsAccess</name>
    <message>
        <source>Needs Access</source>
        <translation>需要权限</translation>
    </message>
</context>
<context>
    <name>SettingsOnOff</name>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
</context>
<context>
    <name>SettingsRemoveButton</name>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Korvane Settings</source>
        <translation>Korvane 设置</translation>
    </message>
    <message>
        <source>The {} settings are not in this version of Korvane yet.</source>
        <translation>此版本的 Korvane 尚未提供“{}”设置。</translation>
    </message>
    <message>
        <source>The on-device model downloads from the ask bar when you first need it.</source>
        <translation>首次需要时，本地模型会从提问栏下载。</translation>
    </message>
    <message>
        <source>Speech Model</source>
        <translation>语音模型</translation>
    </message>
    <message>
        <source>Speech Recognition Model</source>
        <translation>语音识别模型</translation>
    </message>
    <message>
        <source>Keep Model Ready</source>
        <translation>让模型保持就绪</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Reinstall</source>
        <translation>重新安装</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>正在录音</translation>
    </message>
    <message>
        <source>Stop on Silence</source>
        <translation>静音时停止</translation>
    </message>
    <message>
        <source>Sensitivity</source>
        <translation>灵敏度</translation>
    </message>
    <message>
        <source>Stop After</source>
        <translation>多久后停止</translation>
    </message>
    <message>
        <source>Fine-tune</source>
        <translation>微调</translation>
    </message>
    <message>
        <source>Min Speech Duration</source>
        <translation>最短语音时长</translation>
    </message>
    <message>
        <source>Esc While Recording</source>
        <translation>录音时按 Esc</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Play Sound Effect</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Type Text Instead of Pasting</source>
        <translation>输入文字而非粘贴</translation>
    </message>
    <message>
        <source>Keep Dictated Text on the Clipboard</source>
        <translation>将听写的文字保留在剪贴板上</translation>
    </message>
    <message>
        <source>Voice Threshold</source>
        <translation>语音阈值</translation>
    </message>
    <message>
        <source>Silence Timeout</source>
        <translation>静音超时</translation>
    </message>
    <message>
        <source>Stop with ESC Key</source>
        <translation>用 Esc 键停止</translation>
    </message>
    <message>
        <source>ESC</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Process Audio After ESC</source>
        <translation>按 Esc 后处理音频</translation>
    </message>
    <message>
        <source>Direct Input</source>
        <translation>直接输入</translation>
    </message>
    <message>
        <source>Save Text to Clipboard</source>
        <translation>将文字保存到剪贴板</translation>
    </message>
    <message>
        <source>Vocabulary</source>
        <translation>词汇</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>替换规则</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>Voice Commands</source>
        <translation>语音命令</translation>
    </message>
    <message>
        <source>New Line</source>
        <translation>换行</translation>
    </message>
    <message>
        <source>New Paragraph</source>
        <translation>新段落</translation>
    </message>
    <message>
        <source>Scratch That</source>
        <translation>Scratch That</translation>
    </message>
    <message>
        <source>Spoken Phrase</source>
        <translation>说出的短语</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Polish Transcriptions</source>
        <translation>润色转写</translation>
    </message>
    <message>
        <source>AI Cleanup</source>
        <translation>AI 润色</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>润色</translation>
    </message>
    <message>
        <source>Fillers</source>
        <translation>口头禅</translation>
    </message>
    <message>
        <source>Punctuation</source>
        <translation>标点</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>引擎</translation>
    </message>
    <message>
        <source>Cleanup Engine</source>
        <translation>润色引擎</translation>
    </message>
    <message>
        <source>Keep Cleanup Model Ready</source>
        <translation>让润色模型保持就绪</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Translate Dictation Into</source>
        <translation>听写翻译为</translation>
    </message>
    <message>
        <source>Translate</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Translation Shortcut</source>
        <translation>翻译快捷键</translation>
    </message>
    <message>
        <source>Target Language</source>
        <translation>目标语言</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻译引擎</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Translate to</source>
        <translation>翻译为</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Save Transcription History</source>
        <translation>保存转写历史</translation>
    </message>
    <message>
        <source>Keep Transcriptions For</source>
        <translation>转写记录保留时长</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>保留时长</translation>
    </message>
    <message>
        <source>Pinned</source>
        <translation>已固定</translation>
    </message>
    <message>
        <source>Search transcriptions</source>
        <translation>搜索转写记录</translation>
    </message>
    <message>
        <source>Transcriptions</source>
        <translation>转写记录</translation>
    </message>
    <message>
        <source>Dictations</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Time Saved</source>
        <translation>节省的时间</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>听写字词数</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>听写时间</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>使用情况</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>每周报告</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>每周通知我</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Home &amp; Lock Screen</source>
        <translation>主页和锁定屏幕</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>天气</translation>
    </message>
    <message>
        <source>Wallpaper</source>
        <translation>壁纸</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>通知</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Screen Recording</source>
        <translation>录屏</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>Keep Awake</source>
        <translation>防止休眠</translation>
    </message>
    <message>
        <source>Live Activities</source>
        <translation>实时活动</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Interface Language</source>
        <translation>界面语言</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>辅助功能</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>System Audio</source>
        <translation>系统音频</translation>
    </message>
    <message>
        <source>Korvane Island</source>
        <translation>Korvane 浮岛</translation>
    </message>
    <message>
        <source>Dynamic Island</source>
        <translation>Dynamic Island</translation>
    </message>
    <message>
        <source>Hover to Open</source>
        <translation>悬停时打开</translation>
    </message>
    <message>
        <source>Auto-Collapse</source>
        <translation>自动收起</translation>
    </message>
    <message>
        <source>Show Over Full-Screen Apps</source>
        <translation>在全屏应用上方显示</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Pill</source>
        <translation>药丸形</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>Push to Talk</source>
        <translation>按住说话</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>输入设备</translation>
    </message>
    <message>
        <source>Input Level</source>
        <translation>输入电平</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Spoken Language</source>
        <translation>说话语言</translation>
    </message>
    <message>
        <source>Detect Automatically</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Dictation Language</source>
        <translation>听写语言</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Translate Selected Text Into</source>
        <translation>所选文字翻译为</translation>
    </message>
    <message>
        <source>Voice Edit</source>
        <translation>语音编辑</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>改写</translation>
    </message>
    <message>
        <source>Show Translation In</source>
        <translation>翻译显示位置</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>助手</translation>
    </message>
    <message>
        <source>Interview</source>
        <translation>访谈</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>通话</translation>
    </message>
    <message>
        <source>Answer Questions Automatically</source>
        <translation>自动回答问题</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Window Opacity</source>
        <translation>窗口不透明度</translation>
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
        <translation>会话历史</translation>
    </message>
    <message>
        <source>Save Assistant Sessions</source>
        <translation>保存助手会话</translation>
    </message>
    <message>
        <source>Keep Sessions For</source>
        <translation>会话保留时长</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Chat in the Island</source>
        <translation>浮岛中的聊天</translation>
    </message>
    <message>
        <source>Session Templates</source>
        <translation>会话模板</translation>
    </message>
    <message>
        <source>Meeting Output</source>
        <translation>会议产出</translation>
    </message>
    <message>
        <source>Notes Shape</source>
        <translation>笔记形式</translation>
    </message>
    <message>
        <source>Recurring Series</source>
        <translation>定期系列</translation>
    </message>
    <message>
        <source>Who Else Is in the Meeting</source>
        <translation>会议中还有谁</translation>
    </message>
    <message>
        <source>Who You Are</source>
        <translation>你的身份</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Audio Sources</source>
        <translation>音频来源</translation>
    </message>
    <message>
        <source>Your Voice (Microphone)</source>
        <translation>你的声音（麦克风）</translation>
    </message>
    <message>
        <source>Cancel Speaker Echo</source>
        <translation>消除扬声器回声</translation>
    </message>
    <message>
        <source>Auto Mode</source>
        <translation>自动模式</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Meetings</source>
        <translation>会议</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>Attendees</source>
        <translation>参会者</translation>
    </message>
    <message>
        <source>Who else</source>
        <translation>还有谁</translation>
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
        <translation>关联</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>匹配</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>定期</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>系列</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>隐私</translation>
    </message>
    <message>
        <source>Attendee Names</source>
        <translation>参会者姓名</translation>
    </message>
    <message>
        <source>Connect My Calendar</source>
        <translation>连接我的日历</translation>
    </message>
    <message>
        <source>Calendars to Watch</source>
        <translation>要关注的日历</translation>
    </message>
    <message>
        <source>Before a Meeting Starts</source>
        <translation>会议开始前</translation>
    </message>
    <message>
        <source>When the Meeting Ends</source>
        <translation>会议结束时</translation>
    </message>
    <message>
        <source>Assistant Sessions</source>
        <translation>助手会话</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Engine Models</source>
        <translation>引擎模型</translation>
    </message>
    <message>
        <source>Remote Models</source>
        <translation>远程模型</translation>
    </message>
    <message>
        <source>LLM</source>
        <translation>LLM</translation>
    </message>
    <message>
        <source>LLM Server</source>
        <translation>LLM 服务器</translation>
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
        <translation>添加模型</translation>
    </message>
    <message>
        <source>Gemma</source>
        <translation>Gemma</translation>
    </message>
    <message>
        <source>On-Device Model</source>
        <translation>本地模型</translation>
    </message>
    <message>
        <source>API Key</source>
        <translation>API 密钥</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Model Update</source>
        <translation>模型更新</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Key Combo</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>连按两次</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>开始或停止收听</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>录制会议</translation>
    </message>
    <message>
        <source>Panel Shortcuts</source>
        <translation>面板快捷键</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>截图和录屏</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>截取文字</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>开始或停止录屏</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>通用</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>所选文字</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Widgets</source>
        <translation>小组件</translation>
    </message>
    <message>
        <source>Edit Widgets</source>
        <translation>编辑小组件</translation>
    </message>
    <message>
        <source>Up Next</source>
        <translation>即将开始</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Show Widgets on the Lock Screen</source>
        <translation>在锁定屏幕上显示小组件</translation>
    </message>
    <message>
        <source>Reminders Access</source>
        <translation>提醒事项访问</translation>
    </message>
    <message>
        <source>New Reminders Go To</source>
        <translation>新提醒事项存放到</translation>
    </message>
    <message>
        <source>Lists</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>When a Reminder Is Due</source>
        <translation>提醒事项到期时</translation>
    </message>
    <message>
        <source>Show It on the Island</source>
        <translation>在浮岛上显示</translation>
    </message>
    <message>
        <source>Play a Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Adding by Voice</source>
        <translation>语音添加</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>添加提醒事项</translation>
    </message>
    <message>
        <source>Now Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Show What&apos;s Playing</source>
        <translation>显示正在播放的内容</translation>
    </message>
    <message>
        <source>Find Cover Art Online</source>
        <translation>在线查找封面</translation>
    </message>
    <message>
        <source>Synced Lyrics</source>
        <translation>同步歌词</translation>
    </message>
    <message>
        <source>Music Access</source>
        <translation>音乐访问</translation>
    </message>
    <message>
        <source>Show the Weather</source>
        <translation>显示天气</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>城市</translation>
    </message>
    <message>
        <source>Show on All Workspaces</source>
        <translation>在所有工作区显示</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Collection</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>你的图片</translation>
    </message>
    <message>
        <source>Add Pictures…</source>
        <translation>添加图片…</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>添加文件夹…</translation>
    </message>
    <message>
        <source>Desktop Picture</source>
        <translation>桌面图片</translation>
    </message>
    <message>
        <source>Keep a Clipboard History</source>
        <translation>保留剪贴板历史</translation>
    </message>
    <message>
        <source>Keep Clips For</source>
        <translation>条目保留时长</translation>
    </message>
    <message>
        <source>Clicking a Clip</source>
        <translation>点击条目时</translation>
    </message>
    <message>
        <source>Ignored Apps</source>
        <translation>忽略的应用</translation>
    </message>
    <message>
        <source>Add App…</source>
        <translation>添加应用…</translation>
    </message>
    <message>
        <source>Show Downloads in the Island</source>
        <translation>在浮岛中显示下载</translation>
    </message>
    <message>
        <source>Show Progress on the Island</source>
        <translation>在浮岛上显示进度</translation>
    </message>
    <message>
        <source>Say When a Download Finishes</source>
        <translation>下载完成时提醒</translation>
    </message>
    <message>
        <source>App Notifications</source>
        <translation>应用通知</translation>
    </message>
    <message>
        <source>Show Notifications on the Island</source>
        <translation>在浮岛上显示通知</translation>
    </message>
    <message>
        <source>Keep a List of Notifications</source>
        <translation>保留通知列表</translation>
    </message>
    <message>
        <source>Apps That Stay in the Corner</source>
        <translation>留在角落的应用</translation>
    </message>
    <message>
        <source>Save to a Folder</source>
        <translation>保存到文件夹</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Include the Window&apos;s Shadow</source>
        <translation>包含窗口阴影</translation>
    </message>
    <message>
        <source>Keep Recent Screenshots</source>
        <translation>保留最近的截图</translation>
    </message>
    <message>
        <source>Screen Recordings</source>
        <translation>录屏文件</translation>
    </message>
    <message>
        <source>Record the Microphone</source>
        <translation>录制麦克风</translation>
    </message>
    <message>
        <source>Record System Audio</source>
        <translation>录制系统音频</translation>
    </message>
    <message>
        <source>Show Clicks</source>
        <translation>显示点击</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Lowercase Hex</source>
        <translation>小写十六进制</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像头</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>镜像画面</translation>
    </message>
    <message>
        <source>Framing Guides</source>
        <translation>构图参考线</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>摄像头访问</translation>
    </message>
    <message>
        <source>Put Back Under the Island</source>
        <translation>放回浮岛下方</translation>
    </message>
    <message>
        <source>Stay Active</source>
        <translation>保持在线状态</translation>
    </message>
    <message>
        <source>Show Dictation on the Island</source>
        <translation>在浮岛上显示听写</translation>
    </message>
    <message>
        <source>Count Down to the Next Meeting</source>
        <translation>倒数到下一场会议</translation>
    </message>
    <message>
        <source>Ask About Meetings on the Island</source>
        <translation>在浮岛上询问会议</translation>
    </message>
    <message>
        <source>Show the AI Assistant on the Island</source>
        <translation>在浮岛上显示 AI 助手</translation>
    </message>
    <message>
        <source>Volume and Brightness</source>
        <translation>音量和亮度</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Fully Charged</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>电量不足</translation>
    </message>
    <message>
        <source>Wireless Headphones</source>
        <translation>无线耳机</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>驱动器</translation>
    </message>
</context>
<context>
    <name>SettingsWindowView</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>No Results</source>
        <translation>无结果</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>Shortcut</name>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
    <message>
        <source>Left {}</source>
        <translation>左 {}</translation>
    </message>
    <message>
        <source>Right {}</source>
        <translation>右 {}</translation>
    </message>
    <message>
        <source>Key {}</source>
        <translation>{} 键</translation>
    </message>
</context>
<context>
    <name>ShortcutAvailability</name>
    <message>
        <source>Already used by another application</source>
        <translation>已被其他应用程序使用</translation>
    </message>
    <message>
        <source>This keyboard has no such key</source>
        <translation>此键盘没有这个键</translation>
    </message>
    <message>
        <source>This keyboard has no key for one of the modifiers</source>
        <translation>此键盘没有其中一个修饰键</translation>
    </message>
    <message>
        <source>The desktop refused this shortcut</source>
        <translation>桌面环境拒绝了此快捷键</translation>
    </message>
    <message>
        <source>Click the field and press your shortcut</source>
        <translation>点击输入框，然后按下你的快捷键</translation>
    </message>
    <message>
        <source>Already used by the desktop · {}</source>
        <translation>已被桌面环境使用 · {}</translation>
    </message>
    <message>
        <source>Add a modifier (Ctrl/Alt/Super) to avoid clashing with typing</source>
        <translation>请加上修饰键（Ctrl/Alt/Super），以免与打字冲突</translation>
    </message>
    <message>
        <source>Already used by {}</source>
        <translation>已被 {} 使用</translation>
    </message>
    <message>
        <source>Tip: pick one side (e.g. Right {}) so holding the key in everyday shortcuts never starts a recording</source>
        <translation>提示：只选一侧（例如右 {}），这样在日常快捷键中按住该键就不会开始录音</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Unavailable on this keyboard layout</source>
        <translation>在此键盘布局上不可用</translation>
    </message>
</context>
<context>
    <name>ShortcutConflicts</name>
    <message>
        <source>Application Launcher</source>
        <translation>应用程序启动器</translation>
    </message>
    <message>
        <source>Emoji Picker</source>
        <translation>表情选择器</translation>
    </message>
    <message>
        <source>App Switcher</source>
        <translation>应用切换器</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Screenshot Selection</source>
        <translation>截取所选区域</translation>
    </message>
    <message>
        <source>Screenshot Tools</source>
        <translation>截图工具</translation>
    </message>
    <message>
        <source>Quit App</source>
        <translation>退出应用</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <source>Hide App</source>
        <translation>隐藏应用</translation>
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
        <translation>组合键</translation>
    </message>
    <message>
        <source>Double-Tap</source>
        <translation>连按两次</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>按住</translation>
    </message>
</context>
<context>
    <name>ShortcutOwner</name>
    <message>
        <source>{} (in panel)</source>
        <translation>{}（在面板中）</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Assistant: Answer</source>
        <translation>助手：回答</translation>
    </message>
    <message>
        <source>Assistant: Listen</source>
        <translation>助手：收听</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>录制会议</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>截取文字</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>开始或停止录屏</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>显示摄像头镜像</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>添加提醒事项</translation>
    </message>
</context>
<context>
    <name>ShortcutRecorderButton</name>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
</context>
<context>
    <name>ShortcutRowView</name>
    <message>
        <source>About</source>
        <translation>说明：</translation>
    </message>
    <message>
        <source>Restore the Default Shortcut</source>
        <translation>恢复默认快捷键</translation>
    </message>
</context>
<context>
    <name>ShortcutSettings</name>
    <message>
        <source>Translate Dictation</source>
        <translation>翻译听写</translation>
    </message>
    <message>
        <source>Correct Selection</source>
        <translation>修正所选内容</translation>
    </message>
    <message>
        <source>Edit Selection</source>
        <translation>编辑所选内容</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录音</translation>
    </message>
    <message>
        <source>Hold the modifier to record, push-to-talk style; release to stop and insert the text.</source>
        <translation>按住修饰键录音，像对讲机一样；松开即停止并插入文字。</translation>
    </message>
    <message>
        <source>Press your shortcut to start recording; press it again to stop.</source>
        <translation>按下快捷键开始录音；再按一次停止。</translation>
    </message>
    <message>
        <source>Translation needs a ready engine — set one up in Settings ▸ Dictation ▸ Translation, where you also pick the language to translate into.</source>
        <translation>翻译需要一个已就绪的引擎——请在“设置 ▸ 听写 ▸ 翻译”中设置，并在那里选择要翻译成的语言。</translation>
    </message>
    <message>
        <source>A separate hotkey that records and translates into your target language, instead of transcribing.</source>
        <translation>一个单独的快捷键，录音后翻译成你的目标语言，而不是转写。</translation>
    </message>
    <message>
        <source>Hold to record a translation; release to insert it.</source>
        <translation>按住录制要翻译的内容；松开即插入译文。</translation>
    </message>
    <message>
        <source>Press to record and translate into your target language.</source>
        <translation>按下即可录音并翻译成你的目标语言。</translation>
    </message>
    <message>
        <source>Add a Reminder</source>
        <translation>添加提醒事项</translation>
    </message>
    <message>
        <source>Say what to remember and when — “call Tolvi tomorrow at 5”, “in 20 minutes take the laundry out” — and it goes to your reminders. The Island shows what it understood, with Undo and a click to another time. It works once Korvane can reach your reminders: connect on the Reminders page in the Island.</source>
        <translation>说出要记住什么以及什么时候——“明天 5 点给 Tolvi 打电话”“20 分钟后把衣服从洗衣机里拿出来”——它就会进入你的提醒事项。浮岛会显示它的理解，并提供“撤销”和一键改到其他时间。需要 Korvane 能访问你的提醒事项：请在浮岛的“提醒事项”页面上连接。</translation>
    </message>
    <message>
        <source>Double-tap, say it, double-tap again.</source>
        <translation>连按两次，说话，再连按两次。</translation>
    </message>
    <message>
        <source>Hold while you say it, and let go.</source>
        <translation>说话时按住，说完松开。</translation>
    </message>
    <message>
        <source>Press, say it, press again — or hold while you speak.</source>
        <translation>按一下，说话，再按一下——或者说话时按住。</translation>
    </message>
    <message>
        <source>Press to start, press again to set it — or hold while you speak.</source>
        <translation>按一下开始，再按一下设置——或者说话时按住。</translation>
    </message>
    <message>
        <source>Translate Selection</source>
        <translation>翻译所选内容</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to see its translation — your text is never changed.</source>
        <translation>选中任意文字并按此快捷键即可查看译文——你的文字绝不会被更改。</translation>
    </message>
    <message>
        <source>Translates the text you&apos;ve selected in any app and shows it on a card from the Island — in a window of its own when dictation doesn&apos;t show there — already copied to the clipboard. The original is never touched. Pick the language to translate into in Settings ▸ Selected Text. It uses the Translation engine; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>翻译你在任何应用中选中的文字，并显示在从浮岛弹出的卡片上（听写不在浮岛中显示时，则显示在单独的窗口中），译文已复制到剪贴板。原文绝不会被改动。要翻译成的语言可在“设置 ▸ 所选文字”中选择。使用翻译引擎；使用本地模型时，没有任何内容离开这台电脑。如果没有选中文字，则什么也不会发生。</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text.</source>
        <translation>按下即可翻译当前选中的文字。</translation>
    </message>
    <message>
        <source>Press to translate the currently selected text. (Hold acts as a single press here.)</source>
        <translation>按下即可翻译当前选中的文字。（此处按住等同于按一下。）</translation>
    </message>
    <message>
        <source>Select any text and press this hotkey to fix its grammar, spelling, and punctuation in place.</source>
        <translation>选中任意文字并按此快捷键，即可就地修正语法、拼写和标点。</translation>
    </message>
    <message>
        <source>Corrects the text you&apos;ve selected in any app — fixing grammar, spelling, punctuation, and capitalization — and replaces it in place. The language is detected automatically and never changed; only clear mistakes are touched, your wording is kept, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>修正你在任何应用中选中的文字——语法、拼写、标点和大小写——并就地替换。语言会自动检测且绝不会被改变；只修正明显的错误，保留你的措辞，一次撤销（Ctrl+Z）即可还原。使用与润色相同的引擎；使用本地模型时，没有任何内容离开这台电脑。如果没有选中文字，则什么也不会发生。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text.</source>
        <translation>按下即可修正当前选中的文字。</translation>
    </message>
    <message>
        <source>Press to correct the currently selected text. (Hold acts as a single press here.)</source>
        <translation>按下即可修正当前选中的文字。（此处按住等同于按一下。）</translation>
    </message>
    <message>
        <source>Select any text, press this hotkey, and say what to change — the rewrite replaces your selection.</source>
        <translation>选中任意文字，按此快捷键，然后说出要改什么——改写后的文字会替换所选内容。</translation>
    </message>
    <message>
        <source>Rewrites the text you&apos;ve selected in any app following your spoken instruction — “make it shorter”, “turn into bullet points”, “reply saying I can&apos;t make Tuesday”. The result replaces the selection in place, and a single Undo (Ctrl+Z) reverts it. It uses the same engine as Cleanup; with the on-device model nothing leaves this computer. If no text is selected, nothing happens.</source>
        <translation>按照你说出的指令改写你在任何应用中选中的文字——“写短一点”“改成要点列表”“回复说我周二来不了”。结果会就地替换所选内容，一次撤销（Ctrl+Z）即可还原。使用与润色相同的引擎；使用本地模型时，没有任何内容离开这台电脑。如果没有选中文字，则什么也不会发生。</translation>
    </message>
    <message>
        <source>Press, speak your instruction, then press again to apply it.</source>
        <translation>按一下，说出指令，再按一下即可应用。</translation>
    </message>
    <message>
        <source>Hold while speaking your instruction; release to apply it.</source>
        <translation>说出指令时按住；松开即可应用。</translation>
    </message>
    <message>
        <source>AI Assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <source>Press to show or hide the AI Assistant panel.</source>
        <translation>按下即可显示或隐藏 AI 助手面板。</translation>
    </message>
    <message>
        <source>Shows or hides the AI Assistant panel — the same as choosing “Show AI Assistant” in the tray menu.</source>
        <translation>显示或隐藏 AI 助手面板——与在托盘图标菜单中选择“显示 AI 助手”相同。</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>回答</translation>
    </message>
    <message>
        <source>Press to answer the last question without leaving the call.</source>
        <translation>按下即可回答上一个问题，而无需离开通话。</translation>
    </message>
    <message>
        <source>Works from any app, so you never have to click into the panel to get an answer — the thing most likely to give the assistant away on camera. The panel appears if it was hidden.</source>
        <translation>在任何应用中都能使用，所以你永远不必点进面板才能得到回答——而点进面板最容易在镜头前暴露助手。如果面板已隐藏，它会显示出来。</translation>
    </message>
    <message>
        <source>Press to answer the last question from any app.</source>
        <translation>在任何应用中按下即可回答上一个问题。</translation>
    </message>
    <message>
        <source>Start or Stop Listening</source>
        <translation>开始或停止收听</translation>
    </message>
    <message>
        <source>Press to start or stop the assistant&apos;s listening from any app.</source>
        <translation>在任何应用中按下即可开始或停止助手的收听。</translation>
    </message>
    <message>
        <source>Starts or stops the transcription of the call without focusing the panel. The panel appears so the listening state is visible.</source>
        <translation>开始或停止通话的转写，而不把焦点移到面板上。面板会出现，以便看到收听状态。</translation>
    </message>
    <message>
        <source>Press to start listening; press again to stop.</source>
        <translation>按下开始收听；再按一次停止。</translation>
    </message>
    <message>
        <source>Record a Meeting</source>
        <translation>录制会议</translation>
    </message>
    <message>
        <source>Press to record a meeting from any app; press again to stop.</source>
        <translation>在任何应用中按下即可录制会议；再按一次停止。</translation>
    </message>
    <message>
        <source>Records a meeting nobody scheduled and opens it on the Meetings page in the Island — or, while a meeting is being recorded, stops it and writes it up.</source>
        <translation>录制一场没有安排的会议，并在浮岛的“会议”页面中打开——如果正在录制会议，则停止录音并写出笔记。</translation>
    </message>
    <message>
        <source>Press to record a meeting; press again to stop.</source>
        <translation>按下即可录制会议；再按一次停止。</translation>
    </message>
    <message>
        <source>These work from any app, even while the panel is hidden.</source>
        <translation>即使面板已隐藏，这些快捷键在任何应用中都能使用。</translation>
    </message>
    <message>
        <source>Screenshots and Recordings</source>
        <translation>截图和录屏</translation>
    </message>
    <message>
        <source>Capture Area</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen from any app.</source>
        <translation>在任何应用中按下即可截取屏幕的一部分。</translation>
    </message>
    <message>
        <source>Opens the selector — drag across what you want, or press Space and click a window. The screenshot goes where Settings ▸ Island sends it, and drops out of the Island. It&apos;s the way to capture a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>打开选择器——拖动选择你想要的内容，或按空格键后点击一个窗口。截图会发送到“设置 ▸ 浮岛”中指定的位置，并从浮岛落下。这是截取已打开菜单的方法：点击浮岛会让菜单关闭。</translation>
    </message>
    <message>
        <source>Press to take a screenshot of part of the screen.</source>
        <translation>按下即可截取屏幕的一部分。</translation>
    </message>
    <message>
        <source>Capture Text</source>
        <translation>截取文字</translation>
    </message>
    <message>
        <source>Press, then drag across any text on the screen to copy it.</source>
        <translation>按下后，拖动选择屏幕上的任意文字即可复制。</translation>
    </message>
    <message>
        <source>Reads the words in the part of the screen you select — in a picture, a video, a window that won&apos;t let you select them — and puts them on the clipboard. Everything is read on this computer.</source>
        <translation>识别你所选屏幕区域中的文字——图片、视频或不允许选择文字的窗口中的文字——并放到剪贴板上。所有内容都在这台电脑上识别。</translation>
    </message>
    <message>
        <source>Press, then drag across text to copy it.</source>
        <translation>按下后，拖动选择文字即可复制。</translation>
    </message>
    <message>
        <source>Start or Stop Screen Recording</source>
        <translation>开始或停止录屏</translation>
    </message>
    <message>
        <source>Press to record the screen from any app; press again to stop and save.</source>
        <translation>在任何应用中按下即可录制屏幕；再按一次停止并保存。</translation>
    </message>
    <message>
        <source>Opens the recording selector — drag across an area or click a window, then press Enter. While it records, the same keys stop it, and the recording drops out of the Island, saved where Settings ▸ Island says.</source>
        <translation>打开录制选择器——拖动选择一个区域或点击一个窗口，然后按 Enter。录制期间，按同样的键即可停止，录制内容会从浮岛落下，并保存到“设置 ▸ 浮岛”中指定的位置。</translation>
    </message>
    <message>
        <source>Press to start recording; press again to stop.</source>
        <translation>按下开始录制；再按一次停止。</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Pick Color</source>
        <translation>取色</translation>
    </message>
    <message>
        <source>Press to pick a color from anywhere on the screen.</source>
        <translation>按下即可从屏幕任意位置取色。</translation>
    </message>
    <message>
        <source>Press to pick a color.</source>
        <translation>按下即可取色。</translation>
    </message>
    <message>
        <source>Camera Mirror</source>
        <translation>摄像头镜像</translation>
    </message>
    <message>
        <source>Show Camera Mirror</source>
        <translation>显示摄像头镜像</translation>
    </message>
    <message>
        <source>Press to see yourself in a floating mirror from any app; press again to close it.</source>
        <translation>在任何应用中按下即可在浮动镜子中看看自己；再按一次关闭。</translation>
    </message>
    <message>
        <source>Opens the camera mirror under the Island, or wherever you last left it. Drag it anywhere, resize it by its edges, and point at it for its options. The camera turns off the moment the mirror closes.</source>
        <translation>在浮岛下方或你上次放置的位置打开摄像头镜像。可以拖到任何位置，拖动边缘调整大小，将指针移到上面查看选项。镜像关闭的那一刻摄像头就会关闭。</translation>
    </message>
    <message>
        <source>Press to show or close the mirror.</source>
        <translation>按下即可显示或关闭镜子。</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <source>Mute Microphone</source>
        <translation>麦克风静音</translation>
    </message>
    <message>
        <source>Press to mute every microphone at once; press again to unmute.</source>
        <translation>按下即可一次将所有麦克风静音；再按一次取消静音。</translation>
    </message>
    <message>
        <source>Mutes every microphone this computer has, so every app — a video call, a browser tab — hears silence, whichever one you&apos;re in. The Island shows the microphone crossed out until you unmute it. Dictation hears the silence too.</source>
        <translation>将这台电脑的所有麦克风静音，无论你在用哪个应用，所有应用——视频通话、浏览器标签页——都只听到静音。在你取消静音之前，浮岛会显示划掉的麦克风。听写也只会听到静音。</translation>
    </message>
    <message>
        <source>Press to mute or unmute every microphone.</source>
        <translation>按下即可将所有麦克风静音或取消静音。</translation>
    </message>
    <message>
        <source>Island</source>
        <translation>浮岛</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Press to open or close the Island from any app.</source>
        <translation>在任何应用中按下即可打开或关闭浮岛。</translation>
    </message>
    <message>
        <source>Opens the Island on the screen you&apos;re working on, on the page it was last on — the same as choosing “Open Island” in the tray menu. Press again to close it.</source>
        <translation>在你正在使用的屏幕上打开浮岛，并停在上次所在的页面——与在托盘图标菜单中选择“打开浮岛”相同。再按一次关闭。</translation>
    </message>
    <message>
        <source>Quick Controls</source>
        <translation>快捷控制</translation>
    </message>
    <message>
        <source>Press to show or hide Quick Controls in the Island.</source>
        <translation>按下即可显示或隐藏浮岛中的快捷控制。</translation>
    </message>
    <message>
        <source>Opens the Island on its Quick Controls page, with every Korvane feature as one tile — switch each on or off, and change the language you dictate in or translate into, or the model, without opening Settings. Holding the Dictate button in the Island opens it too.</source>
        <translation>在“快捷控制”页面打开浮岛，Korvane 的每项功能各占一个磁贴——无需打开设置，就能开启或关闭各项功能，更改听写或翻译的语言，或更换模型。在浮岛中按住“听写”按钮也能打开此页面。</translation>
    </message>
    <message>
        <source>Ask Korvane</source>
        <translation>问问 Korvane</translation>
    </message>
    <message>
        <source>Press to ask Korvane a question from any app.</source>
        <translation>在任何应用中按下即可向 Korvane 提问。</translation>
    </message>
    <message>
        <source>Opens the Island on its Chat page, ready for a question. Type — or dictate with your recording shortcut — and press Enter: the answer appears right under it, in the conversation you had going. New Chat starts a fresh one. A call the assistant is recording keeps running.</source>
        <translation>在“聊天”页面打开浮岛，随时可以提问。输入——或用录音快捷键听写——然后按 Enter：回答会直接显示在下方，接着当前的对话。“新聊天”会开始一段新对话。助手正在录音的通话会继续进行。</translation>
    </message>
    <message>
        <source>App</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>打开设置</translation>
    </message>
    <message>
        <source>Press to open Korvane Settings from any app.</source>
        <translation>在任何应用中按下即可打开 Korvane 设置。</translation>
    </message>
    <message>
        <source>Opens the Korvane Settings window from anywhere — the same as choosing “Settings…” in the tray menu, but it works while another app is active.</source>
        <translation>在任何地方打开 Korvane 设置窗口——与在托盘图标菜单中选择“设置…”相同，但在其他应用处于活动状态时也能使用。</translation>
    </message>
    <message>
        <source>Dictation</source>
        <translation>听写</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Selected Text</source>
        <translation>所选文字</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>提醒事项</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source> (Hold acts as a single press here.)</source>
        <translation>（此处按住等同于按一下。）</translation>
    </message>
    <message>
        <source>This shortcut works while the assistant panel is focused.</source>
        <translation>助手面板获得焦点时，此快捷键生效。</translation>
    </message>
    <message>
        <source>Turns the pointer into a crosshair wherever you are — click a pixel to copy its color, or press Esc. It&apos;s the way to pick a color from a menu that&apos;s open: clicking the Island would close it.</source>
        <translation>无论你在哪里，都会把指针变成十字准线——点击一个像素即可复制其颜色，或按 Esc 取消。这是从已打开的菜单中取色的方法：点击浮岛会把菜单关闭。</translation>
    </message>
</context>
<context>
    <name>ShortcutSettingsView</name>
    <message>
        <source>Panel Shortcuts</source>
        <translation>面板快捷键</translation>
    </message>
    <message>
        <source>Work while the assistant panel is focused, and on the Meetings page in the Island.</source>
        <translation>在助手面板获得焦点时，以及在浮岛的“会议”页面上可用。</translation>
    </message>
    <message>
        <source>A global hotkey using the same keys takes priority over the panel.</source>
        <translation>使用相同按键的全局快捷键优先于面板快捷键。</translation>
    </message>
    <message>
        <source>Restore Panel Defaults</source>
        <translation>恢复面板默认设置</translation>
    </message>
</context>
<context>
    <name>ShortcutWell</name>
    <message>
        <source>%1 Shortcut</source>
        <translation>%1快捷键</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发方式</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Press keys…</source>
        <translation>按下按键…</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>修饰键</translation>
    </message>
    <message>
        <source>Press a modifier key…</source>
        <translation>按下一个修饰键…</translation>
    </message>
    <message>
        <source>Trigger on Either Side</source>
        <translation>两侧均可触发</translation>
    </message>
</context>
<context>
    <name>SpeechLocale</name>
    <message>
        <source>Speech recognition for {} isn&apos;t installed on this computer. Install it with the system&apos;s package manager (PocketSphinx language models).</source>
        <translation>这台电脑上没有安装 {} 的语音识别。请用系统的软件包管理器安装（PocketSphinx 语言模型）。</translation>
    </message>
</context>
<context>
    <name>SpeechModelFiles</name>
    <message>
        <source>No speech analyzer is installed.</source>
        <translation>未安装语音分析器。</translation>
    </message>
    <message>
        <source>Unknown speech engine.</source>
        <translation>未知的语音引擎。</translation>
    </message>
</context>
<context>
    <name>StatsSettings</name>
    <message>
        <source>Time Saved</source>
        <translation>节省的时间</translation>
    </message>
    <message>
        <source>Words Dictated</source>
        <translation>听写字词数</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>会话</translation>
    </message>
    <message>
        <source>{count, plural, one {≈ # word each} other {≈ # words each}}</source>
        <translation>{count, plural, other {每次约 # 个字词}}</translation>
    </message>
    <message>
        <source>Dictation Time</source>
        <translation>听写时间</translation>
    </message>
    <message>
        <source>Time saved compares your dictation time with typing the same words at {count, plural, one {# word} other {# words}} per minute. Only counts are stored — never your text.</source>
        <translation>节省的时间是将你的听写时间与以每分钟 {count, plural, other {# 个字词}}的速度打出相同字词所需的时间相比较。只存储数量——绝不存储你的文字。</translation>
    </message>
    <message>
        <source>{words, plural, one {# word} other {# words}} · {sessions, plural, one {# session} other {# sessions}} · {saved} saved</source>
        <translation>{words, plural, other {# 个字词}} · {sessions, plural, other {# 个会话}} · 节省 {saved}</translation>
    </message>
</context>
<context>
    <name>StatsSettingsView</name>
    <message>
        <source>All Time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>No Activity Yet</source>
        <translation>还没有活动</translation>
    </message>
    <message>
        <source>Dictate something and your usage will show up here.</source>
        <translation>听写一些内容，使用情况就会显示在这里。</translation>
    </message>
    <message>
        <source>Last 14 Days</source>
        <translation>最近 14 天</translation>
    </message>
    <message>
        <source>Words per day</source>
        <translation>每天字词数</translation>
    </message>
    <message>
        <source>Weekly Report</source>
        <translation>每周报告</translation>
    </message>
    <message>
        <source>Notify Me Each Week</source>
        <translation>每周通知我</translation>
    </message>
    <message>
        <source>A short summary every week — words dictated and time saved by speaking instead of typing.</source>
        <translation>每周一份简短总结——听写的字词数，以及用说话代替打字节省的时间。</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>上周</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>重置统计</translation>
    </message>
    <message>
        <source>Reset…</source>
        <translation>重置…</translation>
    </message>
    <message>
        <source>Reset all statistics?</source>
        <translation>重置所有统计？</translation>
    </message>
    <message>
        <source>This permanently clears all usage counters. Your transcription history is not affected.</source>
        <translation>这会永久清除所有使用计数。你的转写历史不受影响。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>StrayInstallRow</name>
    <message>
        <source>Older Model Files</source>
        <translation>旧模型文件</translation>
    </message>
    <message>
        <source>Delete older model files?</source>
        <translation>删除旧模型文件？</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Reclaim {}</source>
        <translation>释放 {}</translation>
    </message>
    <message>
        <source>This frees {} of disk space.</source>
        <translation>这将释放 {} 磁盘空间。</translation>
    </message>
</context>
<context>
    <name>SystemMonitorCards</name>
    <message>
        <source>Linux itself: the kernel, the display server and the other system processes, counted together.</source>
        <translation>Linux 本身：内核、显示服务器和其他系统进程的合计。</translation>
    </message>
    <message>
        <source>CPU: {}</source>
        <translation>CPU：{}</translation>
    </message>
    <message>
        <source>Memory: {}</source>
        <translation>内存：{}</translation>
    </message>
    <message>
        <source>Energy: {}</source>
        <translation>能耗：{}</translation>
    </message>
    <message>
        <source>Processes: {}</source>
        <translation>进程：{}</translation>
    </message>
    <message>
        <source>GPU {}</source>
        <translation>GPU {}</translation>
    </message>
    <message>
        <source>This computer is running hot, and Linux is slowing it down to cool it.</source>
        <translation>这台电脑温度过高，Linux 正在降低它的速度来为它降温。</translation>
    </message>
    <message>
        <source>Thermal state: {}</source>
        <translation>散热状态：{}</translation>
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
        <translation>严重</translation>
    </message>
    <message>
        <source>of {}</source>
        <translation>/ {}</translation>
    </message>
    <message>
        <source>Memory pressure: {}. Pressure, not the amount used, says whether this computer has enough memory — Linux keeps the rest busy as cache on purpose.</source>
        <translation>内存压力：{}。判断这台电脑的内存是否够用要看压力，而不是用量——Linux 会特意把其余内存用作缓存。</translation>
    </message>
    <message>
        <source>Cached files: {} — memory Linux gives back the moment an app needs it</source>
        <translation>缓存文件：{}——一旦应用需要，Linux 会立即归还这部分内存</translation>
    </message>
    <message>
        <source>{} of {} used, pressure {}</source>
        <translation>已用 {}/{}，压力 {}</translation>
    </message>
    <message>
        <source>Received {} · Sent {}</source>
        <translation>已接收 {} · 已发送 {}</translation>
    </message>
    <message>
        <source>{} free</source>
        <translation>可用 {}</translation>
    </message>
    <message>
        <source>Almost Full</source>
        <translation>快满了</translation>
    </message>
    <message>
        <source>{} available of {}</source>
        <translation>可用 {}，共 {}</translation>
    </message>
    <message>
        <source>Reading {} · Writing {}</source>
        <translation>读取 {} · 写入 {}</translation>
    </message>
    <message>
        <source>Fan {}: {}</source>
        <translation>风扇 {}：{}</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Fans off</source>
        <translation>风扇已关闭</translation>
    </message>
    <message>
        <source>Efficiency cores: {}</source>
        <translation>能效核心：{}</translation>
    </message>
    <message>
        <source>Performance cores: {}</source>
        <translation>性能核心：{}</translation>
    </message>
    <message>
        <source>Cores: {}</source>
        <translation>核心：{}</translation>
    </message>
    <message>
        <source>Uptime: {}</source>
        <translation>运行时间：{}</translation>
    </message>
</context>
<context>
    <name>SystemSnapshot</name>
    <message>
        <source>System Processes</source>
        <translation>系统进程</translation>
    </message>
</context>
<context>
    <name>TextBound</name>
    <message>
        <source>This field takes only digits.</source>
        <translation>此字段只接受数字。</translation>
    </message>
    <message>
        <source>This field holds at most {count, plural, one {# character} other {# characters}}.</source>
        <translation>此字段最多可输入 {count, plural, other {# 个字符}}。</translation>
    </message>
</context>
<context>
    <name>TextBoundTipPreview</name>
    <message>
        <source>Candidate Screens</source>
        <translation>候选人初筛</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>TimerService</name>
    <message>
        <source>Time&apos;s Up</source>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Timer for {} ended at {}</source>
        <translation>{} 计时器已于 {} 结束</translation>
    </message>
</context>
<context>
    <name>TranscriptLineView</name>
    <message>
        <source>You</source>
        <translation>你</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>对方</translation>
    </message>
    <message>
        <source>Answer this question</source>
        <translation>回答这个问题</translation>
    </message>
</context>
<context>
    <name>TranscriptionError</name>
    <message>
        <source>The speech model isn&apos;t downloaded yet. Open Settings ▸ Dictation ▸ Speech Model and download it.</source>
        <translation>语音模型尚未下载。请打开“设置 ▸ 听写 ▸ 语音模型”并下载。</translation>
    </message>
</context>
<context>
    <name>TranslationPass</name>
    <message>
        <source>The text is too long to process.</source>
        <translation>文字太长，无法处理。</translation>
    </message>
    <message>
        <source>The translation came back empty.</source>
        <translation>翻译结果为空。</translation>
    </message>
</context>
<context>
    <name>TranslationResultView</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原文</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>TranslationSettingsView</name>
    <message>
        <source>Translate Dictation Into</source>
        <translation>听写翻译为</translation>
    </message>
    <message>
        <source>Translation Engine</source>
        <translation>翻译引擎</translation>
    </message>
    <message>
        <source>Choose what translates your dictation — the on-device model, or one of your models from Engine Models. Translate Selection uses this engine too.</source>
        <translation>选择用什么来翻译你的听写——本地模型，或你在“引擎模型”中添加的模型之一。“翻译所选内容”也使用此引擎。</translation>
    </message>
    <message>
        <source>Press your translate shortcut and speak — Korvane inserts what you said in this language. You can also pick the language on the Quick Controls page at the top of the screen.</source>
        <translation>按下翻译快捷键并说话——Korvane 会以这种语言插入你说的内容。你也可以在屏幕顶部的“快捷控制”页面上选择语言。</translation>
    </message>
    <message>
        <source>Set up the selected engine in Engine Models to enable the translate shortcut.</source>
        <translation>在“引擎模型”中设置所选引擎，即可启用翻译快捷键。</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Stop Editing</source>
        <translation>停止编辑</translation>
    </message>
    <message>
        <source>Stop Translation</source>
        <translation>停止翻译</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录音</translation>
    </message>
    <message>
        <source>Editing…</source>
        <translation>正在编辑…</translation>
    </message>
    <message>
        <source>Translating…</source>
        <translation>正在翻译…</translation>
    </message>
    <message>
        <source>Transcribing…</source>
        <translation>正在转写…</translation>
    </message>
    <message>
        <source>Enable Shortcut Access…</source>
        <translation>启用快捷键访问…</translation>
    </message>
    <message>
        <source>Unlock Keyboard</source>
        <translation>解锁键盘</translation>
    </message>
    <message>
        <source>Stop {}</source>
        <translation>停止{}</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>会议笔记</translation>
    </message>
    <message>
        <source>Open Island</source>
        <translation>打开浮岛</translation>
    </message>
    <message>
        <source>Hide AI Assistant</source>
        <translation>隐藏 AI 助手</translation>
    </message>
    <message>
        <source>Show AI Assistant</source>
        <translation>显示 AI 助手</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>About Korvane</source>
        <translation>关于 Korvane</translation>
    </message>
    <message>
        <source>Welcome to Korvane…</source>
        <translation>欢迎使用 Korvane…</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Updates Come from the Package Manager</source>
        <translation>更新由软件包管理器提供</translation>
    </message>
    <message>
        <source>Quit Korvane</source>
        <translation>退出 Korvane</translation>
    </message>
</context>
<context>
    <name>UnlinkMeetingAction</name>
    <message>
        <source>Unlink Meeting</source>
        <translation>取消关联会议</translation>
    </message>
</context>
<context>
    <name>UpdateBadge</name>
    <message>
        <source>Update available</source>
        <translation>有可用更新</translation>
    </message>
</context>
<context>
    <name>VdirReminderStore</name>
    <message>
        <source>The reminder could not be written.</source>
        <translation>无法写入提醒事项。</translation>
    </message>
    <message>
        <source>Korvane couldn&apos;t write this change into the reminder&apos;s file, so the file was left as it was.</source>
        <translation>Korvane 无法把此更改写入提醒事项的文件，因此文件保持原样。</translation>
    </message>
    <message>
        <source>This reminder is too large to save, so its file was left as it was.</source>
        <translation>此提醒事项太大，无法保存，因此它的文件保持原样。</translation>
    </message>
    <message>
        <source>That reminder is gone.</source>
        <translation>那条提醒事项已不存在。</translation>
    </message>
    <message>
        <source>Korvane can&apos;t reach your reminders.</source>
        <translation>Korvane 无法访问你的提醒事项。</translation>
    </message>
</context>
<context>
    <name>VocabularySettingsView</name>
    <message>
        <source>Voice Commands</source>
        <translation>语音命令</translation>
    </message>
    <message>
        <source>Say these English phrases while dictating to control the text.</source>
        <translation>听写时说出这些英文短语即可控制文字。</translation>
    </message>
    <message>
        <source>Replacements</source>
        <translation>替换规则</translation>
    </message>
    <message>
        <source>Fix words the model gets wrong — names, brands, technical terms. When a transcription contains the spoken phrase, it&apos;s replaced before the text is inserted. Matching is case-insensitive and applies to whole words only.</source>
        <translation>修正模型听错的词——人名、品牌、专业术语。转写结果中包含说出的短语时，会在插入文字前替换掉。匹配不区分大小写，且只针对完整的词。</translation>
    </message>
    <message>
        <source>No Replacements Yet</source>
        <translation>还没有替换规则</translation>
    </message>
    <message>
        <source>Teach Korvane how to spell the words it mishears.</source>
        <translation>教 Korvane 如何拼写它听错的词。</translation>
    </message>
    <message>
        <source>Add Replacement</source>
        <translation>添加替换规则</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
</context>
<context>
    <name>VoiceCommands</name>
    <message>
        <source>discards the dictation</source>
        <translation>放弃此次听写</translation>
    </message>
</context>
<context>
    <name>WallpaperPlacement</name>
    <message>
        <source>Fill Screen</source>
        <translation>填充屏幕</translation>
    </message>
    <message>
        <source>Fit to Screen</source>
        <translation>适应屏幕</translation>
    </message>
    <message>
        <source>Stretch to Fill Screen</source>
        <translation>拉伸以填充屏幕</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
</context>
<context>
    <name>WallpaperService</name>
    <message>
        <source>Pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Your Pictures</source>
        <translation>你的图片</translation>
    </message>
</context>
<context>
    <name>WallpaperShuffleInterval</name>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Every 15 Minutes</source>
        <translation>每 15 分钟</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>On Wakeup</source>
        <translation>唤醒时</translation>
    </message>
</context>
<context>
    <name>WeatherConditions</name>
    <message>
        <source>Clear</source>
        <translation>晴</translation>
    </message>
    <message>
        <source>Mostly Clear</source>
        <translation>大部晴朗</translation>
    </message>
    <message>
        <source>Partly Cloudy</source>
        <translation>局部多云</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>多云</translation>
    </message>
    <message>
        <source>Foggy</source>
        <translation>雾</translation>
    </message>
    <message>
        <source>Freezing Fog</source>
        <translation>冻雾</translation>
    </message>
    <message>
        <source>Light Drizzle</source>
        <translation>小毛毛雨</translation>
    </message>
    <message>
        <source>Drizzle</source>
        <translation>毛毛雨</translation>
    </message>
    <message>
        <source>Heavy Drizzle</source>
        <translation>大毛毛雨</translation>
    </message>
    <message>
        <source>Freezing Drizzle</source>
        <translation>冻毛毛雨</translation>
    </message>
    <message>
        <source>Heavy Freezing Drizzle</source>
        <translation>强冻毛毛雨</translation>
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
        <translation>冻雨</translation>
    </message>
    <message>
        <source>Heavy Freezing Rain</source>
        <translation>强冻雨</translation>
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
        <translation>米雪</translation>
    </message>
    <message>
        <source>Light Showers</source>
        <translation>小阵雨</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>阵雨</translation>
    </message>
    <message>
        <source>Heavy Showers</source>
        <translation>强阵雨</translation>
    </message>
    <message>
        <source>Snow Showers</source>
        <translation>阵雪</translation>
    </message>
    <message>
        <source>Heavy Snow Showers</source>
        <translation>强阵雪</translation>
    </message>
    <message>
        <source>Thunderstorms</source>
        <translation>雷暴</translation>
    </message>
    <message>
        <source>Thunderstorms with Hail</source>
        <translation>雷暴伴有冰雹</translation>
    </message>
    <message>
        <source>Thunderstorms with Heavy Hail</source>
        <translation>雷暴伴有强冰雹</translation>
    </message>
    <message>
        <source>N</source>
        <translation>北</translation>
    </message>
    <message>
        <source>NNE</source>
        <translation>北东北</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>ENE</source>
        <translation>东东北</translation>
    </message>
    <message>
        <source>E</source>
        <translation>东</translation>
    </message>
    <message>
        <source>ESE</source>
        <translation>东东南</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>SSE</source>
        <translation>南东南</translation>
    </message>
    <message>
        <source>S</source>
        <translation>南</translation>
    </message>
    <message>
        <source>SSW</source>
        <translation>南西南</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>WSW</source>
        <translation>西西南</translation>
    </message>
    <message>
        <source>W</source>
        <translation>西</translation>
    </message>
    <message>
        <source>WNW</source>
        <translation>西西北</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>NNW</source>
        <translation>北西北</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Moderate</source>
        <translation>中等</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Very High</source>
        <translation>很高</translation>
    </message>
    <message>
        <source>Extreme</source>
        <translation>极高</translation>
    </message>
</context>
<context>
    <name>WeatherService</name>
    <message>
        <source>The weather service did not answer in time.</source>
        <translation>天气服务未及时响应。</translation>
    </message>
    <message>
        <source>The weather service&apos;s answer is too large.</source>
        <translation>天气服务的响应过大。</translation>
    </message>
    <message>
        <source>The weather service&apos;s address is not a secure web address.</source>
        <translation>天气服务的地址不是安全的网址。</translation>
    </message>
    <message>
        <source>The weather request was canceled.</source>
        <translation>天气请求已取消。</translation>
    </message>
    <message>
        <source>The weather service sent the request elsewhere.</source>
        <translation>天气服务将请求转到了别处。</translation>
    </message>
    <message>
        <source>The weather service could not be reached.</source>
        <translation>无法连接天气服务。</translation>
    </message>
    <message>
        <source>The place has no valid coordinates.</source>
        <translation>该地点没有有效的坐标。</translation>
    </message>
    <message>
        <source>The weather service refused the request.</source>
        <translation>天气服务拒绝了请求。</translation>
    </message>
    <message>
        <source>The weather service answered with an error.</source>
        <translation>天气服务返回了错误。</translation>
    </message>
</context>
<context>
    <name>WeeklyReport</name>
    <message>
        <source>Your Week with Korvane</source>
        <translation>你与 Korvane 的一周</translation>
    </message>
    <message>
        <source>You saved {saved} by speaking instead of typing — {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}}.</source>
        <translation>你通过说话代替打字节省了 {saved}——{sessions, plural, other {# 个会话}}中共 {words, plural, other {# 个字词}}。</translation>
    </message>
    <message>
        <source>You dictated {words, plural, one {# word} other {# words}} in {sessions, plural, one {# session} other {# sessions}} last week.</source>
        <translation>上周你在 {sessions, plural, other {# 个会话}}中听写了 {words, plural, other {# 个字词}}。</translation>
    </message>
</context>
</TS>
